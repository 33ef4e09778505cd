<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(сборка %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>О программе %@</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>Оценка…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>Завершение…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Готово. Просканируйте обучающий набор данных ScorvaneLive.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Ожидание</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Выберите обучающий набор данных ИИ Scorvane</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>Набор данных новых попаданий не найден (ожидались images/train и labels/train).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>Набор данных всех пробоин пока не найден. Создайте его в ScorvaneLive: Модель обучения &gt; Все видимые пробоины.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Набор данных не найден или пуст.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Включите хотя бы один источник данных и проверьте его папку.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>Набор данных готов к обучению в Create ML.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Набор данных просканирован; возможно, нужно больше корректных образцов.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>Найдено изображений: %@. Положительных образцов с пробоинами: %@, отрицательных/фоновых образцов: %@, ошибочных или отсутствующих разметок: %@. Набор данных всех пробоин — изображений: %@.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Подтверждение выстрелов: образцов со снимком до выстрела: %@ (с новой пробоиной: %@).</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>Выберите папку для демонстрационного набора данных</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>Демонстрационный набор данных не создан.</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>В %@ уже есть другие файлы. Выберите пустую папку, чтобы ничего вашего не было перезаписано.</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>Создание демонстрационного набора данных…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>Запись в %@ снимков пяти мишеней за три дня стрельбы.</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>Не удалось создать демонстрационный набор данных.</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>Демонстрационный набор данных создан.</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>Архивы ZIP</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>Инструменты RT-DETR ещё не установлены. Нажмите «Установить инструменты RT-DETR» (один раз, около 1 ГБ).</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] Не удалось подготовить инструменты RT-DETR: %@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>Инструменты RT-DETR не запускались.</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>Скрипты в папке RT-DETR не совпадают со скриптами внутри тренера, и заменить их не удалось. Проверьте, что в папку можно записывать («Открыть папку RT-DETR»), и повторите попытку.</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>Установка инструментов RT-DETR…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>Загружает PyTorch, Hugging Face Transformers и coremltools (около 1 ГБ) в собственную папку тренера. Это займёт несколько минут, один раз.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>Инструменты RT-DETR установлены.</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>Теперь можно обучать детекторы RT-DETR Float16 и Float32.</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>Не удалось установить инструменты RT-DETR.</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>См. журнал обучения. Нужен Python 3.11, 3.12 или 3.13 (%@ или Homebrew) и подключение к интернету. Для Mac с процессором Intel нужен Python от 3.9 до 3.12.</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>Обучение пока нельзя начать.</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>Пока нет обучения RT-DETR для преобразования.</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>Обучите детектор RT-DETR один раз; после этого его можно за минуту преобразовать в другую точность.</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>Преобразование последнего обучения RT-DETR…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>Обучение детектора RT-DETR…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>Запускает на этом Mac встроенные инструменты RT-DETR тренера (Python, веса RT-DETR по лицензии Apache-2.0). Сведения о лицензии: NOTICE.md в папке RT-DETR.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>Детектор RT-DETR (Float32) установлен.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>Детектор RT-DETR (Float16) установлен.</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>ScorvaneLive на этом Mac теперь использует его, и он есть в библиотеке моделей Core ML приложения ScorvaneLive рядом с другими вашими моделями: нажмите там «Обновить модель Core ML», затем «Использовать», чтобы переключаться между ними. Для iPhone или iPad нажмите «Показать модель для iPhone/iPad» и импортируйте .mlpackage в ScorvaneLive. Для RT-DETR нужна macOS 14 или iOS 17 либо новее.</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>Обучение отменено.</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>Новая модель не установлена.</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>Обучение не удалось.</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>Нужно больше образцов/исправлений</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Экспорт набора данных для Windows</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>Не удалось экспортировать набор данных.</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>Python не найден. Установите Python 3.12 с %@ или нажмите «Установить инструменты RT-DETR».</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Экспорт набора данных для Windows…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Набор данных экспортирован для Windows.</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>Скопируйте ZIP-файл на ПК с Windows и откройте его в ScorvaneLive AI Trainer для Windows. Когда обучение там завершится, перенесите его ZIP-файл обратно и нажмите «Импорт обучения из Windows…»</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>Отменено</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Импорт обучения из Windows</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Импорт обучения из Windows…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>Не удалось импортировать обучение из Windows.</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>Для подтверждения выстрелов нужно не менее 5 образцов новых попаданий со снимком до выстрела и без ошибочной разметки. Соберите их в режиме обучения ИИ в ScorvaneLive.</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>Рекомендуется не менее 10 корректных изображений и 5 положительных образцов без ошибочной разметки.</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Модель подтверждения выстрелов учится на небольших снимках «до/после» вокруг каждого выстрела. Ничего не загружается, и на модель не распространяются сторонние лицензии.</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML обучает на этом Mac собственной сетью Apple для обнаружения объектов. Ничего не загружается, и на модель не распространяются сторонние лицензии.</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Подготовка процесса обучения Apple Create ML…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>Этот вид обучения недоступен.</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>Отмена…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>Отмена обучения…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>Запуск</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Готово</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Остановлено</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>Не удалось создать папку %@.</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>Образцы новых попаданий со снимком до выстрела: %@ (пропущено без снимка: %@).</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>Изображения всех пробоин в качестве примеров неизменившихся пробоин: %@.</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>Не удалось разделить этот набор данных на обучающую и проверочную части.</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>В части «%@» нет размеченных пробоин. Соберите больше положительных образцов, лучше в другой день стрельб.</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@: снимков с новой пробоиной: %@, снимков без новой пробоины: %@.</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>Создание снимков «до/после»</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] Обучение модели подтверждения выстрелов начато (итераций: %@).</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>Обучение: %@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>Проверка: %@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>Модель подтверждения выстрелов обучена и установлена (точность на проверке %@).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>ScorvaneLive на этом Mac теперь использует модель подтверждения выстрелов в режиме «Взведено»; прежняя модель перемещена в папку Backup. Для iPhone или iPad нажмите «Показать модель для iPhone/iPad», чтобы найти BulletHoleConfirmer.mlmodel, затем импортируйте её в ScorvaneLive. Если ScorvaneLive открыт, нажмите «Обновить модель Core ML».</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>Набор данных подготовлен.</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Обучение в Apple Create ML</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] Обучение завершено за %@ с.</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Сохранение и установка модели Core ML</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>Модель обучена и сохранена.</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>Сохранено: %@. Для ScorvaneLive ничего не установлено.</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>Подготовка разделения на обучающую и проверочную части</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Обучение Create ML начато (итераций: %@). Оно выполняется на GPU и Neural Engine этого Mac.</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>Модель успешно обучена и установлена.</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>BulletHoleDetector.mlmodel установлен для ScorvaneLive на этом Mac. Для iPhone или iPad нажмите «Показать модель для iPhone/iPad» и отправьте файл через AirDrop или сохраните в iCloud Drive, затем импортируйте его в ScorvaneLive. Если ScorvaneLive открыт, нажмите «Обновить модель Core ML».</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>Не удалось скопировать «%@», так как объект с таким именем уже существует.</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>Не удалось скопировать «%@»: %@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>Не удалось записать «%@»: %@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>Образцы новых попаданий: %@ (размечена только самая новая пробоина).</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>Образцы всех пробоин: %@ (размечена каждая видимая пробоина).</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>Для выбранной модели мишени пока недостаточно примеров. Соберите не менее 10 изображений, среди них не менее 5 положительных образцов с пробоинами.</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@: изображений: %@, пробоин: %@ (пропущено изображений только с фоном: %@).</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>Слишком большие рамки новых попаданий на мишенях Normal: %@, уменьшены до %@ px.</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@: проверка = сессия %@ (%@ из %@ изображений, другой день стрельб).</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@: только одна сессия стрельбы, поэтому проверка = самые новые ~20%% выстрелов (оценка будет завышенной; для настоящей проверки соберите данные в другой день).</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>Экспортированной модели пока нет.</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>Сначала обучите модель. Она сохраняется как BulletHoleDetector.mlmodel для ScorvaneLive на Mac, iPhone и iPad.</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>Не удалось создать папку %@: %@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>Не удалось переместить модель в %@: %@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ — не файл модели, который может загрузить ScorvaneLive.</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>Не удалось скопировать модель в %@: %@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>Не удалось открыть папку.</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>Ни один файловый менеджер не ответил. Откройте её вручную: %@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>найдено %@, пропущено %@, ложных срабатываний %@</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>Новая пробоина, оценка %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>Нет новой пробоины, оценка %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>Не удалось прочитать изображение %@.</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>Папка %@ не существует.</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>Не удалось запустить %@: %@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>Не удалось удалить %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>Не удалось скопировать %@ в %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>Не удалось скопировать %@ в %@: %@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>Не удалось прочитать папку %@.</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] Проход %@: найдено пробоин %@, принято ложных объектов %@.</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>(Строка выше обрезана после %@ символов; ещё %@ символов опущено.)</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>Не удалось прочитать вывод инструментов RT-DETR: %@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>Набор RT-DETR остановился с ошибкой (%@). См. журнал обучения.</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>Обучение RT-DETR (GPU Mac)</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Преобразование в Core ML</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>Упаковка ZIP-файла</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Распаковка обучения из Windows</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. Обучающий набор данных</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. Обучение модели пробоин</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. Интеграция со ScorvaneLive</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Состояние</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>Журнал обучения</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>Папка набора данных</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>Выбрать…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>Сканировать</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Изображения</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>Положительные</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>Отрицательные</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>Ошибочные</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>Модели мишеней:</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>Включить образцы новых попаданий (размечена новейшая пробоина)</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>На этих изображениях размечена только самая новая пробоина; более старые пробоины на том же изображении не размечены и приучают модель считать пробоины фоном. Отключите, когда наберёте достаточно образцов всех пробоин.</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>Включить набор данных всех пробоин (размечена каждая пробоина)</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>Папка набора данных всех пробоин</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Уменьшить рамки новых попаданий на мишенях Normal</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>Прежние рамки составляли 1,8 × от настройки размера пробоины в приложении (напр., 65 px вокруг пробоин 8–12 px). Рамки уменьшаются вокруг своего центра в подготовленной копии; файлы вашего набора данных не изменяются. Рамки VisiColor остаются как есть.</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>Открыть папку набора данных</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>Обучающие снимки не найдены. Чтобы попробовать тренер без ScorvaneLive, создайте демонстрационный набор данных через %@ &gt; %@.</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Файл</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>Создать демонстрационный набор данных…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>Создан в ScorvaneLive через «Модель обучения &gt; Все видимые пробоины». Рекомендуется: это лучшие обучающие данные для детектора пробоин. Найдено изображений: %@, с пробоинами: %@.</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>Размер рамки: %@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>Подтверждение выстрелов: образцов новых попаданий со снимком до выстрела: %@, из них с новой пробоиной: %@. Изображения всех пробоин используются как примеры пробоин, которые уже были.</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>Готово к обучению</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · автоматическое обучение и установка</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>После обучения модель устанавливается для ScorvaneLive на этом Mac:</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>Прежняя модель перемещается в папку Backup. Каждая обученная модель также добавляется в библиотеку моделей Core ML приложения ScorvaneLive, где можно переключаться между моделями Create ML и RT-DETR кнопкой «Использовать». Если ScorvaneLive уже открыт, нажмите «Обновить модель Core ML».</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>Для iPhone или iPad: нажмите «Показать модель для iPhone/iPad», затем отправьте файл через AirDrop или сохраните его в iCloud Drive и импортируйте в библиотеку моделей ScorvaneLive.</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>Открыть папку установленной модели</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>Показать модель для iPhone/iPad</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>Установлено</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Язык</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>Как в системе</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>Язык интерфейса. Текст окна меняется сразу; меню macOS изменятся после перезапуска тренера.</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Открыть ещё один AI Trainer</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>Завершить %@</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Справка</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · Классификатор изображений</translation>
    </message>
    <message>
      <source>RT-DETR · Float16</source>
      <translation>RT-DETR · Float16</translation>
    </message>
    <message>
      <source>RT-DETR · Float32</source>
      <translation>RT-DETR · Float32</translation>
    </message>
    <message>
      <source>Apple Create ML · Object Detector</source>
      <translation>Apple Create ML · Детектор объектов</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>Тип модели</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>Подтверждение выстрелов · рекомендуется для режима «Взведено»</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>Детектор пробоин · находит каждую пробоину на мишени</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>Движок</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>Результат</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>Обучающий набор</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>‘All Target Models’ обучает один общий детектор на всех собранных моделях мишеней. Вместо этого можно обучить специализированный детектор для B9, Dart Board, Fox, Deer, 5 circles или своей модели.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Дополнительно</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50 — хорошее начало. Большая часть времени уходит на чтение снимков, поэтому больше итераций почти не добавляют времени.</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>Больше итераций может повысить точность, но занимает больше времени. 2000 — хорошее начало для нескольких сотен изображений. Create ML автоматически использует GPU и Neural Engine этого Mac.</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>Обучить и установить</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Отменить</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>Детектор пробоин просматривает всю мишень и находит каждую пробоину. Используйте его для повторного сканирования всех пробоин; ему нужно гораздо больше образцов, и обучается он намного дольше.</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive сначала находит кандидата по звуку выстрела и изменению на снимке. Затем модель подтверждения выстрелов смотрит только на небольшой снимок «до/после» вокруг этого места и отвечает «новая пробоина» или «нет новой пробоины». Ей нужно гораздо меньше образцов, и обучается она за минуты.</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac, iPhone, iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>Обучено на этом Mac встроенными инструментами RT-DETR тренера (PyTorch) на основе весов RT-DETR по лицензии Apache-2.0, обученных на COCO. Прочитайте NOTICE.md в папке RT-DETR, прежде чем делиться моделью.</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Обучено на этом Mac с помощью Create ML от Apple. Ничего не загружается, и на модель не распространяются сторонние лицензии.</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>Итерации: %lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>Тренер делит образцы по дням стрельб, создаёт снимок «до/после» вокруг каждой новой пробоины и вокруг мест без новой пробоины, обучает классификатор изображений Apple и устанавливает модель для ScorvaneLive. Образцы без снимка до выстрела пропускаются.</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>Набор RT-DETR копирует набор данных с тем же разделением по дням стрельб, дообучает RT-DETR на GPU этого Mac, преобразует его в Core ML и сверяет с оригиналом. Затем тренер устанавливает его для ScorvaneLive. Снимки без пробоин сохраняются как примеры того, что не является пробоиной.</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>Тренер разделяет данные на обучающую и проверочную части по дням стрельб, преобразует рамки в формат Create ML, дообучает детектор объектов Apple и устанавливает модель для ScorvaneLive. Изображения без пробоин пропускаются, так как Create ML требуется хотя бы одна рамка на изображение.</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>Загрузка…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>Изображение не читается.</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>Завершено</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>Прошло %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>Осталось %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>Оценка</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>Ход RT-DETR</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Ход Create ML</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>Преобразовать последнее обучение RT-DETR</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>Создаёт выбранную точность (Float16 или Float32) из последнего обучения RT-DETR без повторного обучения.</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>Файлы лицензии не найдены в инструментах RT-DETR тренера. Это NOTICE.md и LICENSE-Apache-2.0.txt в папке RT-DETR установки тренера.</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>Лицензия RT-DETR (Apache 2.0)</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>Архитектура модели RT-DETR, её начальные веса и часть инструментов RT-DETR тренера распространяются по лицензии Apache License 2.0. Модель, обученная с RT-DETR, указывает эту лицензию в своих сведениях. Примечания и лицензия ниже приведены на английском языке.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Закрыть</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>Сохраняется проход с лучшей оценкой на проверочных снимках, поэтому дополнительные проходы стоят времени, но не точности. Около 20–30 секунд на проход для нескольких сотен снимков.</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>Проходов по снимкам: %lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>Движок детектора</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML (текущий)</translation>
    </message>
    <message>
      <source>RT-DETR Float16 · Neural Engine</source>
      <translation>RT-DETR Float16 · Neural Engine</translation>
    </message>
    <message>
      <source>RT-DETR Float32 · GPU</source>
      <translation>RT-DETR Float32 · GPU</translation>
    </message>
    <message>
      <source>RT-DETR is a transformer detector fine-tuned outside Create ML by the trainer’s built-in RT-DETR tools. Float16 is faster and can use the Neural Engine; Float32 matches the trained model exactly but runs on the GPU. Both need macOS 14 or iOS 17 or later in ScorvaneLive. Training takes about 20–40 minutes.</source>
      <translation>RT-DETR — детектор-трансформер, который дообучается вне Create ML встроенными инструментами RT-DETR тренера. Float16 быстрее и может использовать Neural Engine; Float32 в точности соответствует обученной модели, но работает на GPU. Обоим нужна macOS 14 или iOS 17 либо новее в ScorvaneLive. Обучение занимает около 20–40 минут.</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>Установить инструменты RT-DETR (около 1 ГБ)</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>Открыть папку RT-DETR</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Обучение на ПК с Windows</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>Видеокарта NVIDIA обучает RT-DETR в несколько раз быстрее. Экспортируйте набор данных, обучите его в ScorvaneLive AI Trainer для Windows, затем импортируйте обучение сюда: этот Mac преобразует его в Core ML и установит.</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Экспорт набора данных для Windows…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Импорт обучения из Windows…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Однократная загрузка PyTorch, Hugging Face Transformers и coremltools в собственную папку тренера. Нужен Python 3.11, 3.12 или 3.13 (%@ или Homebrew). Для Mac с процессором Intel нужен Python от 3.9 до 3.12.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>Инструменты RT-DETR установлены</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>Инструменты RT-DETR ещё не установлены</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>Потери</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>AP@0.5 на проверке</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>Найдено пробоин</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>Принято ложных объектов</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>Проход</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>Итерация</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>Следить за новым выводом</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>Отключите, чтобы читать прежний вывод без автопрокрутки.</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>Вывод обучения появится здесь, когда начнётся обучение.</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>Результаты проверки</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>Проверка изображений… %@ из %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>Не удалось записать файлы результатов: %@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>Не удалось получить результаты проверки: %@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>Порог оценки</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Найдено</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>Пропущено</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>Ложное срабатывание</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>Проверочные изображения, худшие первыми</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>Снимки «до/после», в которых ошиблось подтверждение выстрелов</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>Сохранено как %@ и %@ в %@</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>Изображений: %@, пробоин: %@, AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>Модель мишени</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Изображения</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>Пробоины</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>Изображений: %@, точность %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>Новые пробоины</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>Точность</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@ (сохранено %@)</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>Полнота %@ · Прецизионность %@ · найдено %@, пропущено %@, ложных срабатываний %@</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>Точность %@ · Полнота %@ · Прецизионность %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@; только снимки со всеми пробоинами: %@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>Детектор пробоин начинает с весов ImageNet сети EfficientNet-Lite0 (Apache License 2.0, авторы timm, из Hugging Face Hub: timm/efficientnet_lite0.ra_in1k). Его начальная сеть обучена на сгенерированных мишенях и на фотографиях мишеней Shootsoft (CC BY 4.0, авторы Shootsoft).</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@ (не удаётся прочитать или декодировать как изображение)</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@ (слишком велико для памяти)</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>Часть «%@» не включает %@ образц(а/ов), изображения которых нельзя использовать: %@.</translation>
    </message>
  </context>
</TS>
