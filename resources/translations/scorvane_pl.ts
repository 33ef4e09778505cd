<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(kompilacja %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>%@ — informacje</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>Szacowanie…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>Kończenie…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Gotowe. Przeskanuj zbiór danych treningowych ScorvaneLive.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Bezczynny</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Wybierz zbiór danych treningowych AI Scorvane</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>Nie znaleziono zbioru danych nowych trafień (oczekiwano images/train i labels/train).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>Nie znaleziono jeszcze zbioru danych wszystkich przestrzelin. Utwórz go w ScorvaneLive: Model treningowy &gt; Wszystkie widoczne przestrzeliny.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Nie znaleziono zbioru danych lub jest pusty.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Włącz co najmniej jedno źródło danych i sprawdź jego folder.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>Zbiór danych jest gotowy do treningu w Create ML.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Zbiór danych przeskanowany; może być potrzebnych więcej poprawnych próbek.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>Znaleziono obrazy: %@. Pozytywne próbki przestrzelin: %@, próbki negatywne/tła: %@, błędne lub brakujące etykiety: %@. Zbiór danych wszystkich przestrzelin – obrazy: %@.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Weryfikator strzałów: próbki z obrazem sprzed strzału: %@ (z nową przestrzeliną: %@).</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>Wybierz folder na demonstracyjny zbiór danych</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>Demonstracyjny zbiór danych nie został utworzony.</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>%@ zawiera już inne pliki. Wybierz pusty folder, aby nic Twojego nie zostało nadpisane.</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>Tworzenie demonstracyjnego zbioru danych…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>Zapisywanie w %@ zdjęć pięciu tarcz z trzech dni strzelania.</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>Nie udało się utworzyć demonstracyjnego zbioru danych.</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>Utworzono demonstracyjny zbiór danych.</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>Archiwa ZIP</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>Narzędzia RT-DETR nie są jeszcze zainstalowane. Kliknij Zainstaluj narzędzia RT-DETR (jednorazowo, ok. 1 GB).</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] Nie można przygotować narzędzi RT-DETR: %@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>Narzędzia RT-DETR nie zostały uruchomione.</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>Skrypty w folderze RT-DETR nie zgadzają się z tymi wbudowanymi w trenera i nie udało się ich zastąpić. Sprawdź, czy do folderu można zapisywać (Otwórz folder RT-DETR), a potem spróbuj ponownie.</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>Instalowanie narzędzi RT-DETR…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>Pobiera PyTorch, Hugging Face Transformers i coremltools (ok. 1 GB) do własnego folderu trenera. Trwa to kilka minut, jednorazowo.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>Narzędzia RT-DETR zainstalowane.</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>Możesz teraz trenować detektory RT-DETR Float16 i Float32.</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>Nie udało się zainstalować narzędzi RT-DETR.</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Zobacz dziennik treningu. Potrzebny jest Python 3.11, 3.12 lub 3.13 (%@ lub Homebrew) oraz połączenie z internetem. Mac z procesorem Intel wymaga zamiast tego Pythona od 3.9 do 3.12.</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>Trening nie może się jeszcze rozpocząć.</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>Nie ma jeszcze treningu RT-DETR do konwersji.</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>Wytrenuj raz detektor RT-DETR; potem można go w minutę przekonwertować do drugiej precyzji.</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>Konwertowanie ostatniego treningu RT-DETR…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>Trenowanie detektora RT-DETR…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>Uruchamia na tym Macu wbudowane narzędzia RT-DETR trenera (Python, wagi RT-DETR na licencji Apache-2.0). Informacje o licencji: NOTICE.md w folderze RT-DETR.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>Zainstalowano detektor RT-DETR (Float32).</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>Zainstalowano detektor RT-DETR (Float16).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>ScorvaneLive na tym Macu już go używa, a model znajduje się w bibliotece modeli Core ML w ScorvaneLive obok innych Twoich modeli: kliknij tam Odśwież model Core ML, a potem Użyj, aby przełączać się między nimi. Na iPhone’a lub iPada kliknij „Pokaż model dla iPhone’a/iPada” i zaimportuj plik .mlpackage w ScorvaneLive. RT-DETR wymaga systemu macOS 14 lub iOS 17 albo nowszego.</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>Trening anulowany.</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>Nie zainstalowano nowego modelu.</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>Trening nie powiódł się.</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>Potrzeba więcej próbek/poprawek</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Eksportuj zbiór danych dla Windows</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>Nie udało się wyeksportować zbioru danych.</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>Nie znaleziono Pythona. Zainstaluj Python 3.12 z %@ lub kliknij Zainstaluj narzędzia RT-DETR.</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Eksportowanie zbioru danych dla Windows…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Wyeksportowano zbiór danych dla Windows.</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>Skopiuj plik ZIP na komputer z Windows i otwórz go w ScorvaneLive AI Trainer dla Windows. Gdy trening tam się zakończy, przenieś jego plik ZIP z powrotem i kliknij Importuj trening z Windows…</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>Anulowano</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Importuj trening z Windows</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Importowanie treningu z Windows…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>Nie udało się zaimportować treningu z Windows.</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>Weryfikator strzałów potrzebuje co najmniej 5 próbek nowych trafień z obrazem sprzed strzału i bez błędnych etykiet. Zbierz je w trybie treningu AI w ScorvaneLive.</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>Zalecane jest co najmniej 10 poprawnych obrazów i 5 próbek pozytywnych, bez błędnych etykiet.</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Weryfikator strzałów uczy się na małych obrazach przed/po wokół każdego strzału. Nic nie jest pobierane, a model nie podlega licencji stron trzecich.</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML trenuje na tym Macu przy użyciu własnej sieci wykrywania obiektów Apple. Nic nie jest pobierane, a model nie podlega licencji stron trzecich.</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Przygotowywanie procesu treningu Apple Create ML…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>Ten rodzaj treningu jest niedostępny.</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>Anulowanie…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>Anulowanie treningu…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>Uruchamianie</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Ukończono</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Zatrzymano</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>Nie można utworzyć folderu %@.</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>Próbki nowych trafień z obrazem sprzed strzału: %@ (pominięto %@ bez takiego obrazu).</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>Obrazy wszystkich przestrzelin użyte jako przykłady niezmienionych przestrzelin: %@.</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>Nie można utworzyć podziału na część treningową i walidacyjną z tego zbioru danych.</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>Część „%@” nie ma oznaczonych przestrzelin. Zbierz więcej próbek pozytywnych, najlepiej innego dnia strzelania.</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@: obrazy z nową przestrzeliną: %@, obrazy bez nowej przestrzeliny: %@.</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>Tworzenie obrazów przed/po</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] Rozpoczęto trening weryfikatora strzałów (iteracje: %@).</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>Trening: %@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>Walidacja: %@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>Weryfikator strzałów wytrenowany i zainstalowany (dokładność walidacji %@).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>ScorvaneLive na tym Macu używa teraz weryfikatora strzałów w trybie Uzbrojony; poprzedni model przeniesiono do folderu Backup. Na iPhone’a lub iPada kliknij „Pokaż model dla iPhone’a/iPada”, aby znaleźć BulletHoleConfirmer.mlmodel, a potem zaimportuj go w ScorvaneLive. Jeśli ScorvaneLive jest otwarty, kliknij „Odśwież model Core ML”.</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>Zbiór danych przygotowany.</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Trenowanie w Apple Create ML</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] Trening zakończony w %@ s.</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Zapisywanie i instalowanie modelu Core ML</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>Model został wytrenowany i zapisany.</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>Zapisano %@. Dla ScorvaneLive niczego nie zainstalowano.</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>Przygotowywanie podziału na trening/walidację</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Rozpoczęto trening Create ML (iteracje: %@). Działa na GPU i Neural Engine tego Maca.</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>Model wytrenowany i zainstalowany pomyślnie.</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>Zainstalowano BulletHoleDetector.mlmodel dla ScorvaneLive na tym Macu. Na iPhone’a lub iPada kliknij „Pokaż model dla iPhone’a/iPada” i wyślij go przez AirDrop albo zapisz na iCloud Drive, a potem zaimportuj w ScorvaneLive. Jeśli ScorvaneLive jest otwarty, kliknij „Odśwież model Core ML”.</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>Nie można skopiować „%@”, ponieważ istnieje już element o tej samej nazwie.</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>Nie można skopiować „%@”: %@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>Nie można zapisać „%@”: %@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>Próbki nowych trafień: %@ (oznaczona tylko najnowsza przestrzelina).</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>Próbki wszystkich przestrzelin: %@ (oznaczona każda widoczna przestrzelina).</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>Wybrany model tarczy nie ma jeszcze wystarczającej liczby przykładów. Zbierz co najmniej 10 obrazów, w tym co najmniej 5 pozytywnych próbek przestrzelin.</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@: obrazy: %@, przestrzeliny: %@ (pominięte obrazy z samym tłem: %@).</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>Za duże ramki nowych trafień na tarczach Normal: %@, zmniejszono do %@ px.</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@: walidacja = sesja %@ (%@ z %@ obrazów, inny dzień strzelania).</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@: tylko jedna sesja strzelecka, więc walidacja = najnowsze ~20%% strzałów (wynik będzie zbyt optymistyczny; zbierz dane innego dnia, aby przeprowadzić prawdziwy test).</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>Nie ma jeszcze wyeksportowanego modelu.</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>Najpierw wytrenuj model. Zostanie zapisany jako BulletHoleDetector.mlmodel dla ScorvaneLive na Macu, iPhonie i iPadzie.</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>Nie można utworzyć folderu %@: %@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>Nie można przenieść modelu do %@: %@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ nie jest plikiem modelu, który ScorvaneLive może wczytać.</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>Nie można skopiować modelu do %@: %@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>Nie udało się otworzyć folderu.</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>Żaden menedżer plików nie odpowiedział. Otwórz go ręcznie: %@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>znalezione: %@, pominięte: %@, fałszywe alarmy: %@</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>Nowa przestrzelina, wynik %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>Brak nowej przestrzeliny, wynik %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>Nie można odczytać obrazu %@.</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>Folder %@ nie istnieje.</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>Nie można uruchomić %@: %@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>Nie można usunąć %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>Nie można skopiować %@ do %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>Nie można skopiować %@ do %@: %@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>Nie można odczytać folderu %@.</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] Przebieg %@: znalezione przestrzeliny %@, zaakceptowane fałszywe obiekty %@.</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>(Powyższy wiersz obcięto po %@ znakach; pominięto jeszcze %@ znaków.)</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>Nie można odczytać wyjścia narzędzi RT-DETR: %@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>Zestaw RT-DETR zatrzymał się z błędem (%@). Zobacz dziennik treningu.</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>Trenowanie RT-DETR (GPU Maca)</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Konwertowanie do Core ML</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>Pakowanie pliku ZIP</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Rozpakowywanie treningu z Windows</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. Zbiór danych treningowych</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. Trenuj model przestrzelin</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. Integracja ze ScorvaneLive</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Stan</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>Dziennik treningu</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>Folder zbioru danych</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>Wybierz…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>Skanuj</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Obrazy</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>Pozytywne</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>Negatywne</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>Błędne</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>Modele tarcz:</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>Uwzględnij próbki nowych trafień (oznaczona najnowsza przestrzelina)</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>Te obrazy oznaczają tylko najnowszą przestrzelinę; starsze przestrzeliny na tym samym obrazie nie są oznaczone i uczą model, że przestrzeliny są tłem. Wyłącz, gdy będziesz mieć dość próbek wszystkich przestrzelin.</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>Uwzględnij zbiór danych wszystkich przestrzelin (każda przestrzelina oznaczona)</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>Folder zbioru danych wszystkich przestrzelin</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Zmniejsz ramki nowych trafień na tarczach Normal</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>Wcześniejsze ramki miały 1,8 × ustawienia rozmiaru przestrzeliny w aplikacji (np. 65 px wokół przestrzelin 8–12 px). Ramki są zmniejszane wokół środka w przygotowanej kopii; Twoje pliki zbioru danych nie są zmieniane. Ramki VisiColor pozostają bez zmian.</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>Otwórz folder zbioru danych</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>Nie znaleziono zdjęć treningowych. Aby wypróbować trenera bez ScorvaneLive, wygeneruj demonstracyjny zbiór danych poleceniem %@ &gt; %@.</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Plik</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>Utwórz demonstracyjny zbiór danych…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>Utworzony w ScorvaneLive przez Model treningowy &gt; Wszystkie widoczne przestrzeliny. Zalecane: to najlepsze dane treningowe dla detektora przestrzelin. Znalezione obrazy: %@, z przestrzelinami: %@.</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>Rozmiar ramki: %@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>Weryfikator strzałów: próbki nowych trafień z obrazem sprzed strzału: %@, w tym z nową przestrzeliną: %@. Obrazy wszystkich przestrzelin służą jako przykłady przestrzelin, które już były.</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>Gotowe do treningu</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · automatyczny trening i instalacja</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>Po treningu model zostanie zainstalowany dla ScorvaneLive na tym Macu:</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>Poprzedni model zostaje przeniesiony do folderu Backup. Każdy wytrenowany model jest też dodawany do biblioteki modeli Core ML w ScorvaneLive, gdzie możesz przełączać się między modelami Create ML i RT-DETR za pomocą Użyj. Jeśli ScorvaneLive jest już otwarty, kliknij Odśwież model Core ML.</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>Na iPhone’a lub iPada: kliknij Pokaż model dla iPhone’a/iPada, wyślij plik przez AirDrop lub zapisz go na iCloud Drive i zaimportuj do biblioteki modeli w ScorvaneLive.</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>Otwórz folder zainstalowanego modelu</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>Pokaż model dla iPhone’a/iPada</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>Zainstalowano</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Język</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>Domyślny systemowy</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>Język interfejsu. Tekst okna zmienia się od razu; menu systemu macOS zmienią się po ponownym uruchomieniu trenera.</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Otwórz kolejny AI Trainer</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>Zakończ %@</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Pomoc</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · Klasyfikator obrazów</translation>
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
      <translation>Apple Create ML · Detektor obiektów</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>Typ modelu</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>Weryfikator strzałów · zalecany w trybie Uzbrojony</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>Detektor przestrzelin · znajduje każdą przestrzelinę na tarczy</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>Silnik</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>Wynik</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>Zbiór treningowy</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>‘All Target Models’ trenuje jeden ogólny detektor na wszystkich zebranych modelach tarcz. Możesz też wytrenować wyspecjalizowany detektor dla B9, Dart Board, Fox, Deer, 5 circles lub własnego modelu.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Zaawansowane</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50 to dobry początek. Większość czasu zajmuje odczyt obrazów, więc dodatkowe iteracje wydłużają trening niewiele.</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>Więcej iteracji może poprawić dokładność, ale trwa dłużej. 2000 to dobry początek dla kilkuset obrazów. Create ML automatycznie korzysta z GPU i Neural Engine tego Maca.</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>Trenuj i zainstaluj</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Anuluj</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>Detektor przestrzelin analizuje całą tarczę i znajduje każdą przestrzelinę. Używaj go do ponownego skanowania wszystkich przestrzelin; potrzebuje znacznie więcej próbek i trenuje dużo dłużej.</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive najpierw znajduje kandydata na podstawie dźwięku strzału i zmiany w obrazie. Weryfikator strzałów patrzy potem tylko na mały obraz przed/po wokół tego miejsca i odpowiada „nowa przestrzelina” albo „brak nowej przestrzeliny”. Potrzebuje dużo mniej próbek i trenuje w kilka minut.</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac, iPhone, iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>Wytrenowany na tym Macu przez wbudowane narzędzia RT-DETR trenera (PyTorch), na bazie wag RT-DETR na licencji Apache-2.0 wytrenowanych na COCO. Przeczytaj NOTICE.md w folderze RT-DETR, zanim udostępnisz model.</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Wytrenowany na tym Macu za pomocą Create ML firmy Apple. Nic nie jest pobierane, a model nie podlega licencji stron trzecich.</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>Iteracje: %lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>Trener dzieli próbki według dnia strzelania, tworzy obraz przed/po wokół każdej nowej przestrzeliny i wokół miejsc bez nowej przestrzeliny, trenuje klasyfikator obrazów Apple i instaluje model dla ScorvaneLive. Próbki bez obrazu sprzed strzału są pomijane.</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>Zestaw RT-DETR kopiuje zbiór danych z tym samym podziałem według dnia strzelania, dostraja RT-DETR na GPU tego Maca, konwertuje go do Core ML i porównuje z oryginałem. Następnie trener instaluje go dla ScorvaneLive. Obrazy bez przestrzelin są zachowywane jako przykłady tego, co nie jest przestrzeliną.</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>Trener tworzy podział na trening/walidację według dnia strzelania, konwertuje ramki do formatu Create ML, dostraja detektor obiektów Apple i instaluje model dla ScorvaneLive. Obrazy bez przestrzelin są pomijane, ponieważ Create ML wymaga co najmniej jednej ramki na obraz.</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>Wczytywanie…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>Nie można odczytać obrazu.</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>Zakończono</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>Upłynęło %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>Pozostało %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>Szacowany</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>Postęp RT-DETR</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Postęp Create ML</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>Konwertuj ostatni trening RT-DETR</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>Tworzy wybraną precyzję (Float16 lub Float32) z ostatniego treningu RT-DETR bez ponownego trenowania.</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>Nie znaleziono plików licencji w narzędziach RT-DETR trenera. Są to NOTICE.md i LICENSE-Apache-2.0.txt w folderze RT-DETR instalacji trenera.</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>Licencja RT-DETR (Apache 2.0)</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>Konstrukcja modelu RT-DETR, jego wagi początkowe i część narzędzi RT-DETR trenera są objęte licencją Apache License 2.0. Model wytrenowany z RT-DETR zawiera tę licencję w swoich szczegółach. Poniższe informacje i licencja są w języku angielskim.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Zamknij</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>Zachowywany jest przebieg z najlepszym wynikiem na obrazach walidacyjnych, więc dodatkowe przebiegi kosztują czas, ale nie dokładność. Około 20–30 sekund na przebieg dla kilkuset obrazów.</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>Przebiegi po obrazach: %lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>Silnik detektora</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML (bieżący)</translation>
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
      <translation>RT-DETR to detektor typu transformer dostrajany poza Create ML przez wbudowane narzędzia RT-DETR trenera. Float16 jest szybszy i może korzystać z Neural Engine; Float32 dokładnie odpowiada wytrenowanemu modelowi, ale działa na GPU. Oba wymagają w ScorvaneLive systemu macOS 14 lub iOS 17 albo nowszego. Trening trwa około 20–40 minut.</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>Zainstaluj narzędzia RT-DETR (ok. 1 GB)</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>Otwórz folder RT-DETR</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Trenuj na komputerze z Windows</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>Karta graficzna NVIDIA trenuje RT-DETR kilka razy szybciej. Wyeksportuj zbiór danych, wytrenuj go w ScorvaneLive AI Trainer dla Windows, a potem zaimportuj trening tutaj: ten Mac skonwertuje go do Core ML i zainstaluje.</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Eksportuj zbiór danych dla Windows…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Importuj trening z Windows…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Jednorazowe pobranie PyTorch, Hugging Face Transformers i coremltools do własnego folderu trenera. Wymaga Pythona 3.11, 3.12 lub 3.13 (%@ lub Homebrew). Mac z procesorem Intel wymaga zamiast tego Pythona od 3.9 do 3.12.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>Narzędzia RT-DETR zainstalowane</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>Narzędzia RT-DETR nie są jeszcze zainstalowane</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>Strata</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>AP@0.5 walidacji</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>Znalezione przestrzeliny</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>Zaakceptowane fałszywe obiekty</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>Przebieg</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>Iteracja</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>Śledź najnowsze wyjście</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>Wyłącz, aby czytać wcześniejsze wyjście bez automatycznego przewijania.</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>Wyjście treningu pojawi się tutaj po rozpoczęciu treningu.</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>Wyniki walidacji</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>Sprawdzanie obrazów walidacyjnych… %@ z %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>Nie można zapisać plików wyników: %@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>Nie można przygotować wyników walidacji: %@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>Próg wyniku</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Znalezione</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>Pominięte</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>Fałszywy alarm</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>Obrazy walidacyjne, najgorsze najpierw</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>Obrazy przed/po, w których weryfikator strzałów się pomylił</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>Zapisano jako %@ i %@ w %@</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>Obrazy: %@, przestrzeliny: %@, AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>Model tarczy</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Obrazy</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>Przestrzeliny</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>Obrazy: %@, dokładność %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>Nowe przestrzeliny</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>Dokładność</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@ (zapisany %@)</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>Czułość %@ · Precyzja %@ · znalezione: %@, pominięte: %@, fałszywe alarmy: %@</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>Dokładność %@ · Czułość %@ · Precyzja %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@; tylko zdjęcia ze wszystkimi przestrzelinami: %@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>Detektor przestrzelin zaczyna od wag ImageNet sieci EfficientNet-Lite0 (licencja Apache 2.0, autorzy timm, z Hugging Face Hub jako timm/efficientnet_lite0.ra_in1k). Jego sieć startową wytrenowano na generowanych tarczach i na zdjęciach tarcz Shootsoft (CC BY 4.0, autorzy Shootsoft).</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@ (nie można odczytać ani zdekodować jako obrazu)</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@ (za duży dla pamięci)</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>Część „%@” pomija %@ próbek, których obrazów nie można użyć: %@.</translation>
    </message>
  </context>
</TS>
