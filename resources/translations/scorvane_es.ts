<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(compilación %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>Acerca de %@</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>Estimando…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>Finalizando…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Listo. Analiza el conjunto de datos de entrenamiento de ScorvaneLive.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Inactivo</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Seleccionar el conjunto de datos de entrenamiento de IA de Scorvane</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>No se encontró el conjunto de datos de impactos nuevos (se esperaban images/train y labels/train).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>Aún no se encontró el conjunto de datos de todos los agujeros. Créalo en ScorvaneLive: Modelo de entrenamiento &gt; Todos los agujeros visibles.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Conjunto de datos no encontrado o vacío.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Activa al menos una fuente de datos y comprueba su carpeta.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>El conjunto de datos está listo para el entrenamiento con Create ML.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Conjunto de datos analizado; puede que se necesiten más muestras válidas.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>Se encontraron %@ imágenes: %@ muestras positivas de agujeros de bala, %@ muestras negativas/de fondo, %@ etiquetas incorrectas o ausentes. Conjunto de datos de todos los agujeros: %@ imágenes.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Confirmador de disparos: %@ muestras tienen una imagen previa al disparo (%@ con un agujero nuevo).</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>Elegir una carpeta para el conjunto de datos de demostración</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>No se creó el conjunto de datos de demostración.</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>%@ ya contiene otros archivos. Elige una carpeta vacía para que no se sobrescriba nada tuyo.</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>Creando el conjunto de datos de demostración…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>Escribiendo imágenes de cinco blancos en tres días de tiro en %@.</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>No se pudo crear el conjunto de datos de demostración.</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>Conjunto de datos de demostración creado.</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>Archivos ZIP</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>Las herramientas RT-DETR aún no están instaladas. Pulsa Instalar herramientas RT-DETR (una sola vez, aprox. 1 GB).</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] No se pudieron preparar las herramientas RT-DETR: %@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>Las herramientas RT-DETR no se ejecutaron.</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>Los scripts de la carpeta RT-DETR no coinciden con los del entrenador y no se pudieron reemplazar. Comprueba que se pueda escribir en la carpeta (Abrir carpeta RT-DETR) y vuelve a intentarlo.</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>Instalando las herramientas RT-DETR…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>Descarga PyTorch, Hugging Face Transformers y coremltools (aprox. 1 GB) en la carpeta propia del entrenador. Tarda unos minutos, una sola vez.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>Herramientas RT-DETR instaladas.</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>Ahora puedes entrenar detectores RT-DETR Float16 y Float32.</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>No se pudieron instalar las herramientas RT-DETR.</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Consulta el registro de entrenamiento. Se necesita Python 3.11, 3.12 o 3.13 (%@ o Homebrew) y conexión a internet. Un Mac con Intel necesita en su lugar Python 3.9 a 3.12.</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>El entrenamiento aún no puede empezar.</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>Todavía no hay ningún entrenamiento RT-DETR que convertir.</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>Entrena una vez un detector RT-DETR; después podrá convertirse a la otra precisión en un minuto.</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>Convirtiendo el último entrenamiento RT-DETR…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>Entrenando el detector RT-DETR…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>Ejecuta en este Mac las herramientas RT-DETR integradas en el entrenador (Python, pesos RT-DETR con licencia Apache-2.0). Avisos de licencia: NOTICE.md en la carpeta RT-DETR.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>Detector RT-DETR (Float32) instalado.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>Detector RT-DETR (Float16) instalado.</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>ScorvaneLive en este Mac ya lo usa, y aparece en la biblioteca de modelos Core ML de ScorvaneLive junto a tus otros modelos: pulsa allí Actualizar modelo Core ML y luego Usar para cambiar entre ellos. Para iPhone o iPad, pulsa «Mostrar modelo para iPhone/iPad» e importa el .mlpackage en ScorvaneLive. RT-DETR necesita macOS 14 o iOS 17 o posterior.</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>Entrenamiento cancelado.</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>No se instaló ningún modelo nuevo.</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>El entrenamiento falló.</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>Se necesitan más muestras/correcciones</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Exportar conjunto de datos para Windows</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>No se pudo exportar el conjunto de datos.</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>No se encontró Python. Instala Python 3.12 desde %@ o pulsa Instalar herramientas RT-DETR.</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Exportando el conjunto de datos para Windows…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Conjunto de datos exportado para Windows.</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>Copia el archivo ZIP al PC con Windows y ábrelo en ScorvaneLive AI Trainer para Windows. Cuando termine allí el entrenamiento, trae de vuelta su archivo ZIP y pulsa Importar entrenamiento de Windows…</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>Cancelado</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Importar entrenamiento de Windows</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Importando el entrenamiento de Windows…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>No se pudo importar el entrenamiento de Windows.</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>El confirmador de disparos necesita al menos 5 muestras de impactos nuevos con imagen previa al disparo y sin etiquetas incorrectas. Recógelas con el modo de entrenamiento de IA en ScorvaneLive.</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>Se recomiendan al menos 10 imágenes válidas y 5 muestras positivas, sin etiquetas incorrectas.</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>El confirmador de disparos aprende de pequeñas imágenes de antes/después alrededor de cada disparo. No se descarga nada y el modelo no tiene licencia de terceros.</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML entrena en este Mac con la red de detección de objetos propia de Apple. No se descarga nada y el modelo no tiene licencia de terceros.</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Preparando el flujo de entrenamiento de Apple Create ML…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>Este tipo de entrenamiento no está disponible.</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>Cancelando…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>Cancelando el entrenamiento…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>Iniciando</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Completado</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Detenido</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>No se pudo crear la carpeta %@.</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>Muestras de impactos nuevos con imagen previa al disparo: %@ (se omitieron %@ sin ella).</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>Imágenes de todos los agujeros usadas como ejemplos de agujeros sin cambios: %@.</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>No se puede crear una división de entrenamiento/validación con este conjunto de datos.</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>La parte «%@» no tiene agujeros etiquetados. Recoge más muestras positivas, idealmente en otro día de tiro.</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@: %@ imágenes con agujero nuevo, %@ imágenes sin agujero nuevo.</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>Creando imágenes de antes/después</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] Entrenamiento del confirmador de disparos iniciado (%@ iteraciones).</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>Entrenamiento: %@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>Validación: %@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>Confirmador de disparos entrenado e instalado (precisión de validación %@).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>ScorvaneLive en este Mac ya usa el confirmador de disparos en el modo Armado; el modelo anterior se movió a la carpeta Backup. Para iPhone o iPad, pulsa «Mostrar modelo para iPhone/iPad» para encontrar BulletHoleConfirmer.mlmodel y luego impórtalo en ScorvaneLive. Si ScorvaneLive está abierto, pulsa «Actualizar modelo Core ML».</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>Conjunto de datos preparado.</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Entrenando con Apple Create ML</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] Entrenamiento terminado en %@ s.</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Guardando e instalando el modelo Core ML</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>Modelo entrenado y guardado.</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>Se guardó %@. No se instaló nada para ScorvaneLive.</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>Preparando la división de entrenamiento/validación</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Entrenamiento con Create ML iniciado (%@ iteraciones). Se ejecuta en la GPU y el Neural Engine de este Mac.</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>Modelo entrenado e instalado correctamente.</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>Se instaló BulletHoleDetector.mlmodel para ScorvaneLive en este Mac. Para iPhone o iPad, pulsa «Mostrar modelo para iPhone/iPad» y envíalo por AirDrop o guárdalo en iCloud Drive; después impórtalo en ScorvaneLive. Si ScorvaneLive está abierto, pulsa «Actualizar modelo Core ML».</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>No se pudo copiar «%@» porque ya existe un elemento con el mismo nombre.</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>No se pudo copiar «%@»: %@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>No se pudo escribir «%@»: %@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>Muestras de impactos nuevos: %@ (solo está etiquetado el agujero más reciente).</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>Muestras de todos los agujeros: %@ (cada agujero visible está etiquetado).</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>El modelo de blanco seleccionado aún no tiene suficientes ejemplos. Recoge al menos 10 imágenes, incluidas al menos 5 muestras positivas de agujeros de bala.</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@: %@ imágenes, %@ agujeros (se omitieron %@ imágenes solo de fondo).</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>Se redujeron %@ recuadros sobredimensionados de impactos nuevos en blancos Normal a %@ px.</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@: validación = sesión %@ (%@ de %@ imágenes, otro día de tiro).</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@: solo hay una sesión de tiro, así que validación = el ~20%% de disparos más reciente (la puntuación será optimista; recoge datos otro día para una prueba real).</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>Aún no hay ningún modelo exportado.</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>Entrena primero un modelo. Se guarda como BulletHoleDetector.mlmodel para ScorvaneLive en Mac, iPhone y iPad.</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>No se pudo crear la carpeta %@: %@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>No se pudo mover el modelo a %@: %@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ no es un archivo de modelo que ScorvaneLive pueda cargar.</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>No se pudo copiar el modelo a %@: %@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>No se pudo abrir la carpeta.</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>Ningún gestor de archivos respondió. Ábrela manualmente: %@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>%@ encontrados, %@ omitidos, %@ falsas alarmas</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>Agujero nuevo, puntuación %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>Sin agujero nuevo, puntuación %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>No se pudo leer la imagen %@.</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>La carpeta %@ no existe.</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>No se pudo iniciar %@: %@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>No se pudo eliminar %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>No se pudo copiar %@ a %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>No se pudo copiar %@ a %@: %@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>No se pudo leer la carpeta %@.</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] Pasada %@: agujeros encontrados %@, objetos falsos aceptados %@.</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>(La línea anterior se cortó tras %@ caracteres; se omitieron %@ caracteres más.)</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>No se pudo leer la salida de las herramientas RT-DETR: %@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>El kit RT-DETR se detuvo con un error (%@). Consulta el registro de entrenamiento.</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>Entrenando RT-DETR (GPU del Mac)</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Convirtiendo a Core ML</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>Empaquetando el archivo ZIP</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Desempaquetando el entrenamiento de Windows</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. Conjunto de datos de entrenamiento</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. Entrenar el modelo de agujeros de bala</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. Integración con ScorvaneLive</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Estado</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>Registro de entrenamiento</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>Carpeta del conjunto de datos</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>Elegir…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>Analizar</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Imágenes</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>Positivas</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>Negativas</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>Incorrectas</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>Modelos de blanco:</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>Incluir muestras de impactos nuevos (agujero más reciente etiquetado)</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>Estas imágenes etiquetan solo el agujero más reciente; los agujeros anteriores de la misma imagen no están etiquetados y enseñan al modelo que los agujeros son fondo. Desactívalo cuando tengas suficientes muestras de todos los agujeros.</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>Incluir conjunto de datos de todos los agujeros (cada agujero etiquetado)</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>Carpeta del conjunto de datos de todos los agujeros</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Ajustar los recuadros de impactos nuevos en blancos Normal</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>Los recuadros anteriores medían 1,8 × el ajuste de tamaño de agujero de la app (p. ej., 65 px alrededor de agujeros de 8–12 px). Los recuadros se reducen alrededor de su centro en una copia preparada; tus archivos de datos no se modifican. Los recuadros VisiColor se dejan como están.</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>Abrir carpeta del conjunto de datos</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>No se encontraron imágenes de entrenamiento. Para probar el entrenador sin ScorvaneLive, usa %@ &gt; %@ para generar un conjunto de datos de demostración.</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Archivo</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>Crear conjunto de datos de demostración…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>Creado en ScorvaneLive con Modelo de entrenamiento &gt; Todos los agujeros visibles. Recomendado: son los mejores datos de entrenamiento para un detector de agujeros. Se encontraron %@ imágenes, %@ con agujeros.</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>Tamaño del recuadro: %@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>Confirmador de disparos: %@ muestras de impactos nuevos tienen imagen previa al disparo, %@ de ellas con un agujero nuevo. Las imágenes de todos los agujeros se usan como ejemplos de agujeros que ya estaban.</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>Listo para entrenar</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · entrenamiento e instalación automáticos</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>Tras el entrenamiento, el modelo se instala para ScorvaneLive en este Mac:</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>Cualquier modelo anterior se mueve a la carpeta Backup. Cada modelo entrenado también se añade a la biblioteca de modelos Core ML de ScorvaneLive, donde puedes cambiar entre modelos Create ML y RT-DETR con Usar. Si ScorvaneLive ya está abierto, pulsa Actualizar modelo Core ML.</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>Para iPhone o iPad: pulsa Mostrar modelo para iPhone/iPad, envía el archivo por AirDrop o guárdalo en iCloud Drive e impórtalo en la biblioteca de modelos de ScorvaneLive.</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>Abrir carpeta del modelo instalado</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>Mostrar modelo para iPhone/iPad</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>Instalado</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Idioma</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>Predeterminado del sistema</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>Idioma de la interfaz. El texto de la ventana cambia al instante; los menús de macOS cambian al reiniciar el entrenador.</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Abrir otro entrenador de IA</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>Salir de %@</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Ayuda</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · Clasificador de imágenes</translation>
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
      <translation>Apple Create ML · Detector de objetos</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>Tipo de modelo</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>Confirmador de disparos · recomendado para el modo Armado</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>Detector de agujeros · encuentra todos los agujeros del blanco</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>Motor</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>Salida</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>Datos de entrenamiento</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>‘All Target Models’ entrena un detector general con todos los modelos de blanco recogidos. También puedes entrenar un detector especializado para B9, Dart Board, Fox, Deer, 5 circles o un modelo personalizado.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Avanzado</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50 es un buen comienzo. La mayor parte del tiempo se dedica a leer las imágenes, así que más iteraciones añaden poco tiempo.</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>Más iteraciones pueden mejorar la precisión, pero tardan más. 2000 es un buen comienzo para unos cientos de imágenes. Create ML usa automáticamente la GPU y el Neural Engine de este Mac.</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>Entrenar e instalar</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>El detector de agujeros examina todo el blanco y encuentra todos los agujeros. Úsalo para volver a analizar todos los agujeros; necesita muchas más muestras y tarda mucho más en entrenar.</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive primero encuentra un candidato a partir del sonido del disparo y del cambio en la imagen. Después, el confirmador de disparos solo mira una pequeña imagen de antes/después alrededor de ese punto y responde «agujero nuevo» o «ningún agujero nuevo». Necesita muchas menos muestras y entrena en minutos.</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac, iPhone, iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>Entrenado en este Mac con las herramientas RT-DETR integradas en el entrenador (PyTorch), a partir de pesos RT-DETR con licencia Apache-2.0 entrenados con COCO. Lee NOTICE.md en la carpeta RT-DETR antes de compartir un modelo.</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Entrenado en este Mac con Create ML de Apple. No se descarga nada y el modelo no tiene licencia de terceros.</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>Iteraciones: %lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>El entrenador divide las muestras por día de tiro, crea una imagen de antes/después alrededor de cada agujero nuevo y de puntos sin agujero nuevo, entrena el clasificador de imágenes de Apple e instala el modelo para ScorvaneLive. Las muestras sin imagen previa al disparo se omiten.</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>El kit RT-DETR copia el conjunto de datos con la misma división por día de tiro, ajusta RT-DETR en la GPU de este Mac, lo convierte a Core ML y lo comprueba con el original. Después, el entrenador lo instala para ScorvaneLive. Las imágenes sin agujeros se conservan como ejemplos de lo que no es un agujero.</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>El entrenador crea una división de entrenamiento/validación por día de tiro, convierte los recuadros al formato de Create ML, ajusta el detector de objetos de Apple e instala el modelo para ScorvaneLive. Las imágenes sin agujeros se omiten, porque Create ML necesita al menos un recuadro por imagen.</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>Cargando…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>No se puede leer la imagen.</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>Terminado</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>Transcurrido %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>Restante %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>Estimado</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>Progreso de RT-DETR</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Progreso de Create ML</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>Convertir el último entrenamiento RT-DETR</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>Genera la precisión seleccionada (Float16 o Float32) a partir del último entrenamiento RT-DETR, sin volver a entrenar.</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>No se encontraron los archivos de licencia en las herramientas RT-DETR del entrenador. Son NOTICE.md y LICENSE-Apache-2.0.txt en la carpeta RT-DETR de la instalación del entrenador.</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>Licencia de RT-DETR (Apache 2.0)</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>El diseño del modelo RT-DETR, sus pesos iniciales y parte de las herramientas RT-DETR del entrenador están bajo la Apache License 2.0. Un modelo entrenado con RT-DETR lleva esa licencia en sus detalles. Los avisos y la licencia de abajo están en inglés.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Cerrar</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>Se conserva la pasada con mejor puntuación en las imágenes de validación, así que las pasadas adicionales cuestan tiempo, pero no precisión. Unos 20–30 segundos por pasada para unos cientos de imágenes.</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>Pasadas sobre las imágenes: %lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>Motor del detector</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML (actual)</translation>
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
      <translation>RT-DETR es un detector de tipo transformer que se ajusta fuera de Create ML con las herramientas RT-DETR integradas en el entrenador. Float16 es más rápido y puede usar el Neural Engine; Float32 coincide exactamente con el modelo entrenado, pero se ejecuta en la GPU. Ambos necesitan macOS 14 o iOS 17 o posterior en ScorvaneLive. El entrenamiento tarda unos 20–40 minutos.</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>Instalar herramientas RT-DETR (aprox. 1 GB)</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>Abrir carpeta RT-DETR</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Entrenar en un PC con Windows</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>Una tarjeta gráfica NVIDIA entrena RT-DETR varias veces más rápido. Exporta el conjunto de datos, entrénalo en ScorvaneLive AI Trainer para Windows y luego importa aquí el entrenamiento: este Mac lo convierte a Core ML y lo instala.</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Exportar conjunto de datos para Windows…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Importar entrenamiento de Windows…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Una descarga única de PyTorch, Hugging Face Transformers y coremltools en la carpeta propia del entrenador. Necesita Python 3.11, 3.12 o 3.13 (%@ o Homebrew). Un Mac con Intel necesita en su lugar Python 3.9 a 3.12.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>Herramientas RT-DETR instaladas</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>Herramientas RT-DETR aún no instaladas</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>Pérdida</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>AP@0.5 de validación</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>Agujeros encontrados</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>Objetos falsos aceptados</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>Pasada</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>Iteración</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>Seguir la salida más reciente</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>Desactívalo para leer la salida anterior sin desplazamiento automático.</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>La salida del entrenamiento aparecerá aquí cuando empiece el entrenamiento.</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>Resultados de validación</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>Comprobando las imágenes de validación… %@ de %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>No se pudieron escribir los archivos de resultados: %@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>No se pudieron obtener los resultados de validación: %@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>Umbral de puntuación</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Encontrado</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>Omitido</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>Falsa alarma</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>Imágenes de validación, las peores primero</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>Imágenes antes/después en las que falló el confirmador de disparos</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>Guardado como %@ y %@ en %@</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>%@ imágenes, %@ agujeros, AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>Modelo de blanco</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Imágenes</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>Agujeros</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>%@ imágenes, exactitud %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>Agujeros nuevos</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>Exactitud</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@ (guardado %@)</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>Exhaustividad %@ · Precisión %@ · %@ encontrados, %@ omitidos, %@ falsas alarmas</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>Exactitud %@ · Exhaustividad %@ · Precisión %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@; solo imágenes con todos los agujeros: %@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>El detector de agujeros parte de los pesos ImageNet de EfficientNet-Lite0 (licencia Apache 2.0, de los autores de timm, del Hugging Face Hub como timm/efficientnet_lite0.ra_in1k). Su red inicial se entrenó con blancos generados y con las fotos de blancos de Shootsoft (CC BY 4.0, de los autores de Shootsoft).</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@ (no se puede leer ni decodificar como imagen)</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@ (demasiado grande para la memoria)</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>La parte «%@» omite %@ muestra(s) cuyas imágenes no se pueden usar: %@.</translation>
    </message>
  </context>
</TS>
