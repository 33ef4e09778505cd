<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(Build %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>Über %@</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>Wird geschätzt…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>Wird abgeschlossen…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Bereit. Scanne den ScorvaneLive-Trainingsdatensatz.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Inaktiv</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Scorvane-KI-Trainingsdatensatz auswählen</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>Datensatz neuer Einschüsse nicht gefunden (erwartet: images/train und labels/train).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>Datensatz aller Löcher noch nicht gefunden. Lege ihn in ScorvaneLive an: Trainingsmodell &gt; Alle sichtbaren Löcher.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Datensatz nicht gefunden oder leer.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Aktiviere mindestens eine Datenquelle und prüfe ihren Ordner.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>Der Datensatz ist bereit für das Create-ML-Training.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Datensatz gescannt; möglicherweise werden mehr gültige Beispiele benötigt.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>%@ Bilder gefunden: %@ positive Einschussloch-Beispiele, %@ negative/Hintergrund-Beispiele, %@ fehlerhafte oder fehlende Labels. Datensatz aller Löcher: %@ Bilder.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Schussbestätiger: %@ Beispiele haben ein Bild vor dem Schuss (%@ mit neuem Loch).</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>Ordner für den Demo-Datensatz wählen</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>Der Demo-Datensatz wurde nicht erstellt.</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>%@ enthält bereits andere Dateien. Wähle einen leeren Ordner, damit nichts von dir überschrieben wird.</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>Demo-Datensatz wird erstellt…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>Bilder von fünf Zielscheiben an drei Schießtagen werden nach %@ geschrieben.</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>Der Demo-Datensatz konnte nicht erstellt werden.</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>Demo-Datensatz erstellt.</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>ZIP-Archive</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>Die RT-DETR-Werkzeuge sind noch nicht installiert. Klicke auf „RT-DETR-Werkzeuge installieren“ (einmalig, etwa 1 GB).</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] Die RT-DETR-Werkzeuge konnten nicht vorbereitet werden: %@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>Die RT-DETR-Werkzeuge wurden nicht ausgeführt.</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>Die Skripte im RT-DETR-Ordner stimmen nicht mit denen im Trainer überein und konnten nicht ersetzt werden. Prüfe, ob der Ordner beschreibbar ist (RT-DETR-Ordner öffnen), und versuche es dann erneut.</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>RT-DETR-Werkzeuge werden installiert…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>Lädt PyTorch, Hugging Face Transformers und coremltools (etwa 1 GB) in den eigenen Ordner des Trainers. Das dauert einmalig einige Minuten.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>RT-DETR-Werkzeuge installiert.</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>Du kannst jetzt RT-DETR-Detektoren mit Float16 und Float32 trainieren.</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>Die RT-DETR-Werkzeuge konnten nicht installiert werden.</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Siehe Trainingsprotokoll. Benötigt werden Python 3.11, 3.12 oder 3.13 (%@ oder Homebrew) und eine Internetverbindung. Ein Intel-Mac benötigt stattdessen Python 3.9 bis 3.12.</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>Das Training kann noch nicht starten.</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>Noch kein RT-DETR-Training zum Konvertieren vorhanden.</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>Trainiere einmal einen RT-DETR-Detektor; danach lässt er sich in einer Minute in die andere Genauigkeit konvertieren.</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>Das letzte RT-DETR-Training wird konvertiert…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>Der RT-DETR-Detektor wird trainiert…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>Führt die integrierten RT-DETR-Werkzeuge des Trainers (Python, RT-DETR-Gewichte unter Apache-2.0) auf diesem Mac aus. Lizenzhinweise: NOTICE.md im RT-DETR-Ordner.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>RT-DETR-Detektor (Float32) installiert.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>RT-DETR-Detektor (Float16) installiert.</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>ScorvaneLive auf diesem Mac verwendet ihn jetzt, und er steht in der Core-ML-Modellbibliothek von ScorvaneLive neben deinen anderen Modellen: Klicke dort auf „Core-ML-Modell aktualisieren“ und dann auf „Verwenden“, um zwischen ihnen zu wechseln. Für iPhone oder iPad klicke auf „Modell für iPhone/iPad zeigen“ und importiere das .mlpackage in ScorvaneLive. RT-DETR benötigt macOS 14 oder iOS 17 oder neuer.</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>Training abgebrochen.</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>Es wurde kein neues Modell installiert.</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>Training fehlgeschlagen.</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>Mehr Beispiele/Korrekturen nötig</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Datensatz für Windows exportieren</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>Der Datensatz konnte nicht exportiert werden.</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>Kein Python gefunden. Installiere Python 3.12 von %@ oder klicke auf „RT-DETR-Werkzeuge installieren“.</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Datensatz wird für Windows exportiert…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Datensatz für Windows exportiert.</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>Kopiere die ZIP-Datei auf den Windows-PC und öffne sie in ScorvaneLive AI Trainer für Windows. Wenn das Training dort fertig ist, bring dessen ZIP-Datei zurück und klicke auf „Windows-Training importieren…“</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>Abgebrochen</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Windows-Training importieren</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Windows-Training wird importiert…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>Das Windows-Training konnte nicht importiert werden.</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>Der Schussbestätiger braucht mindestens 5 Beispiele neuer Einschüsse mit einem Bild vor dem Schuss und ohne fehlerhafte Labels. Sammle sie mit dem KI-Trainingsmodus in ScorvaneLive.</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>Empfohlen sind mindestens 10 gültige Bilder und 5 positive Beispiele, ohne fehlerhafte Labels.</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Der Schussbestätiger lernt aus kleinen Vorher/Nachher-Bildern rund um jeden Schuss. Es wird nichts heruntergeladen, und das Modell unterliegt keiner Lizenz Dritter.</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML trainiert auf diesem Mac mit Apples eigenem Objekterkennungsnetz. Es wird nichts heruntergeladen, und das Modell unterliegt keiner Lizenz Dritter.</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Der Trainingsablauf mit Apple Create ML wird vorbereitet…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>Diese Art von Training ist nicht verfügbar.</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>Wird abgebrochen…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>Training wird abgebrochen…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>Wird gestartet</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Fertig</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Gestoppt</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>Der Ordner %@ konnte nicht erstellt werden.</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>Beispiele neuer Einschüsse mit einem Bild vor dem Schuss: %@ (%@ ohne ein solches Bild wurden übersprungen).</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>Bilder aller Löcher als Beispiele für unveränderte Löcher: %@.</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>Aus diesem Datensatz lässt sich keine Aufteilung in Training und Validierung bilden.</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>Der Teil „%@“ enthält keine gelabelten Löcher. Sammle mehr positive Beispiele, am besten an einem anderen Schießtag.</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@: %@ Bilder mit neuem Loch, %@ Bilder ohne neues Loch.</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>Vorher/Nachher-Bilder werden erstellt</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] Training des Schussbestätigers gestartet (%@ Iterationen).</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>Training: %@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>Validierung: %@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>Schussbestätiger trainiert und installiert (Validierungsgenauigkeit %@).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>ScorvaneLive auf diesem Mac verwendet den Schussbestätiger jetzt im Scharf-Modus; das vorherige Modell wurde in den Ordner „Backup“ verschoben. Für iPhone oder iPad klicke auf „Modell für iPhone/iPad zeigen“, um BulletHoleConfirmer.mlmodel zu finden, und importiere es dann in ScorvaneLive. Wenn ScorvaneLive geöffnet ist, klicke auf „Core-ML-Modell aktualisieren“.</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>Datensatz vorbereitet.</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Training mit Apple Create ML</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] Training nach %@ s abgeschlossen.</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Core-ML-Modell wird gespeichert und installiert</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>Modell trainiert und gespeichert.</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>%@ wurde gespeichert. Für ScorvaneLive wurde nichts installiert.</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>Aufteilung in Training und Validierung wird vorbereitet</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Create-ML-Training gestartet (%@ Iterationen). Es läuft auf der GPU und der Neural Engine dieses Macs.</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>Modell erfolgreich trainiert und installiert.</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>BulletHoleDetector.mlmodel wurde für ScorvaneLive auf diesem Mac installiert. Für iPhone oder iPad klicke auf „Modell für iPhone/iPad zeigen“ und sende es per AirDrop oder sichere es in iCloud Drive; importiere es dann in ScorvaneLive. Wenn ScorvaneLive geöffnet ist, klicke auf „Core-ML-Modell aktualisieren“.</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>„%@“ konnte nicht kopiert werden, weil bereits ein Objekt mit demselben Namen existiert.</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>„%@“ konnte nicht kopiert werden: %@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>„%@“ konnte nicht geschrieben werden: %@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>Beispiele neuer Einschüsse: %@ (nur das neueste Loch gelabelt).</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>Beispiele aller Löcher: %@ (jedes sichtbare Loch gelabelt).</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>Das gewählte Scheibenmodell hat noch nicht genug Beispiele. Sammle mindestens 10 Bilder, darunter mindestens 5 positive Einschussloch-Beispiele.</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@: %@ Bilder, %@ Löcher (%@ Bilder nur mit Hintergrund ausgelassen).</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>%@ übergroße Boxen neuer Einschüsse auf Normal-Scheiben auf %@ px verkleinert.</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@: Validierung = Sitzung %@ (%@ von %@ Bildern, ein anderer Schießtag).</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@: nur eine Schießsitzung, daher Validierung = neueste ~20%% der Schüsse (die Bewertung fällt zu optimistisch aus; sammle an einem weiteren Tag für einen echten Test).</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>Noch kein exportiertes Modell.</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>Trainiere zuerst ein Modell. Es wird als BulletHoleDetector.mlmodel für ScorvaneLive auf Mac, iPhone und iPad gespeichert.</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>Der Ordner %@ konnte nicht erstellt werden: %@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>Das Modell konnte nicht nach %@ verschoben werden: %@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ ist keine Modelldatei, die ScorvaneLive laden kann.</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>Das Modell konnte nicht nach %@ kopiert werden: %@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>Der Ordner konnte nicht geöffnet werden.</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>Kein Dateimanager hat geantwortet. Öffne ihn selbst: %@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>%@ gefunden, %@ übersehen, %@ Fehlalarme</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>Neues Loch, Wert %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>Kein neues Loch, Wert %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>Das Bild %@ konnte nicht gelesen werden.</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>Der Ordner %@ existiert nicht.</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>%@ konnte nicht gestartet werden: %@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>%@ konnte nicht entfernt werden.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>%@ konnte nicht nach %@ kopiert werden.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>%@ konnte nicht nach %@ kopiert werden: %@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>Der Ordner %@ konnte nicht gelesen werden.</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] Durchgang %@: gefundene Löcher %@, akzeptierte Fehlobjekte %@.</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>(Die Zeile oben wurde nach %@ Zeichen abgeschnitten; %@ weitere Zeichen wurden ausgelassen.)</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>Die Ausgabe der RT-DETR-Werkzeuge konnte nicht gelesen werden: %@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>Das RT-DETR-Kit wurde mit einem Fehler beendet (%@). Siehe Trainingsprotokoll.</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>RT-DETR wird trainiert (Mac-GPU)</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Konvertierung in Core ML</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>ZIP-Datei wird gepackt</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Windows-Training wird entpackt</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. Trainingsdatensatz</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. Einschussloch-Modell trainieren</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. ScorvaneLive-Integration</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>Trainingsprotokoll</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>Datensatzordner</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>Auswählen…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>Scannen</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Bilder</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>Positiv</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>Negativ</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>Fehlerhaft</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>Scheibenmodelle:</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>Beispiele neuer Einschüsse einbeziehen (neuestes Loch gelabelt)</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>Diese Bilder labeln nur das neueste Loch; ältere Löcher im selben Bild sind nicht gelabelt und bringen dem Modell bei, dass Löcher Hintergrund sind. Schalte dies aus, sobald du genug Beispiele aller Löcher hast.</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>Datensatz aller Löcher einbeziehen (jedes Loch gelabelt)</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>Ordner des Datensatzes aller Löcher</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Boxen neuer Einschüsse auf Normal-Scheiben verkleinern</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>Frühere Boxen waren 1,8 × die Lochgrößen-Einstellung der App (z. B. 65 px um 8–12 px große Löcher). Die Boxen werden in einer vorbereiteten Kopie um ihre Mitte verkleinert; deine Datensatzdateien bleiben unverändert. VisiColor-Boxen bleiben, wie sie sind.</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>Datensatzordner öffnen</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>Keine Trainingsbilder gefunden. Um den Trainer ohne ScorvaneLive auszuprobieren, erzeuge mit %@ &gt; %@ einen Demo-Datensatz.</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Datei</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>Demo-Datensatz erstellen…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>Erstellt in ScorvaneLive mit Trainingsmodell &gt; Alle sichtbaren Löcher. Empfohlen: Das sind die besten Trainingsdaten für einen Lochdetektor. %@ Bilder gefunden, %@ davon mit Löchern.</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>Boxgröße: %@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>Schussbestätiger: %@ Beispiele neuer Einschüsse haben ein Bild vor dem Schuss, %@ davon mit neuem Loch. Bilder aller Löcher dienen als Beispiele für Löcher, die schon vorhanden waren.</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>Bereit zum Training</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · automatisches Training und Installation</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>Nach dem Training wird das Modell für ScorvaneLive auf diesem Mac installiert:</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>Ein vorheriges Modell wird in den Ordner „Backup“ verschoben. Jedes trainierte Modell wird außerdem der Core-ML-Modellbibliothek von ScorvaneLive hinzugefügt, sodass du dort mit „Verwenden“ zwischen Create-ML- und RT-DETR-Modellen wechseln kannst. Wenn ScorvaneLive bereits geöffnet ist, klicke auf „Core-ML-Modell aktualisieren“.</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>Für iPhone oder iPad: Klicke auf „Modell für iPhone/iPad zeigen“, sende die Datei dann per AirDrop oder sichere sie in iCloud Drive und importiere sie in die Modellbibliothek von ScorvaneLive.</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>Ordner des installierten Modells öffnen</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>Modell für iPhone/iPad zeigen</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>Installiert</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Sprache</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>Systemstandard</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>Sprache der Oberfläche. Der Fenstertext wechselt sofort; die macOS-Menüs wechseln nach einem Neustart des Trainers.</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Weiteren KI-Trainer öffnen</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>%@ beenden</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Hilfe</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · Bildklassifikator</translation>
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
      <translation>Apple Create ML · Objektdetektor</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>Modelltyp</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>Schussbestätiger · empfohlen für den Scharf-Modus</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>Lochdetektor · findet jedes Loch auf der Scheibe</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>Engine</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>Ausgabe</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>Trainingsdaten</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>„All Target Models“ trainiert einen allgemeinen Detektor mit allen gesammelten Scheibenmodellen. Stattdessen kannst du einen spezialisierten Detektor für B9, Dart Board, Fox, Deer, 5 circles oder ein eigenes Modell trainieren.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Erweitert</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50 ist ein guter Anfang. Die meiste Zeit geht in das Lesen der Bilder, daher kosten mehr Iterationen kaum zusätzliche Zeit.</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>Mehr Iterationen können die Genauigkeit verbessern, dauern aber länger. 2000 ist ein guter Anfang für einige hundert Bilder. Create ML nutzt automatisch die GPU und die Neural Engine dieses Macs.</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>Trainieren &amp; installieren</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Abbrechen</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>Der Lochdetektor betrachtet die ganze Scheibe und findet jedes Loch. Verwende ihn für das erneute Scannen aller Löcher; er braucht viel mehr Beispiele und trainiert deutlich länger.</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive findet zuerst anhand des Schussgeräuschs und der Veränderung im Bild einen Kandidaten. Der Schussbestätiger betrachtet dann nur ein kleines Vorher/Nachher-Bild rund um diese Stelle und antwortet „neues Loch“ oder „kein neues Loch“. Er braucht viel weniger Beispiele und trainiert in wenigen Minuten.</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac, iPhone, iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>Auf diesem Mac mit den integrierten RT-DETR-Werkzeugen des Trainers (PyTorch) trainiert, ausgehend von RT-DETR-Gewichten unter Apache-2.0, die auf COCO trainiert wurden. Lies NOTICE.md im RT-DETR-Ordner, bevor du ein Modell weitergibst.</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Auf diesem Mac mit Apples Create ML trainiert. Es wird nichts heruntergeladen, und das Modell unterliegt keiner Lizenz Dritter.</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>Iterationen: %lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>Der Trainer teilt die Beispiele nach Schießtag auf, erstellt ein Vorher/Nachher-Bild um jedes neue Loch und um Stellen ohne neues Loch, trainiert Apples Bildklassifikator und installiert das Modell für ScorvaneLive. Beispiele ohne Bild vor dem Schuss werden übersprungen.</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>Das RT-DETR-Kit kopiert den Datensatz mit derselben Aufteilung nach Schießtag, verfeinert RT-DETR auf der GPU dieses Macs, konvertiert es in Core ML und prüft es gegen das Original. Danach installiert der Trainer es für ScorvaneLive. Bilder ohne Löcher bleiben als Beispiele für das, was kein Loch ist.</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>Der Trainer bildet eine Aufteilung in Training und Validierung nach Schießtag, konvertiert die Boxen in das Format von Create ML, verfeinert Apples Objektdetektor und installiert das Modell für ScorvaneLive. Bilder ohne Löcher werden ausgelassen, weil Create ML mindestens eine Box pro Bild braucht.</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>Wird geladen…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>Das Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>Abgeschlossen</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>Verstrichen %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>Restzeit %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>Geschätzt</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>RT-DETR-Fortschritt</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Create-ML-Fortschritt</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>Letztes RT-DETR-Training konvertieren</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>Erstellt die gewählte Genauigkeit (Float16 oder Float32) aus dem letzten RT-DETR-Training, ohne erneut zu trainieren.</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>Die Lizenzdateien wurden in den RT-DETR-Werkzeugen des Trainers nicht gefunden. Es sind NOTICE.md und LICENSE-Apache-2.0.txt im RT-DETR-Ordner der Trainer-Installation.</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>RT-DETR-Lizenz (Apache 2.0)</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>Das Modelldesign von RT-DETR, seine Startgewichte und ein Teil der RT-DETR-Werkzeuge des Trainers stehen unter der Apache License 2.0. Ein mit RT-DETR trainiertes Modell nennt diese Lizenz in seinen Details. Die Hinweise und die Lizenz unten sind auf Englisch.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Schließen</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>Der Durchgang mit der besten Bewertung auf den Validierungsbildern wird behalten; zusätzliche Durchgänge kosten also Zeit, aber keine Genauigkeit. Etwa 20–30 Sekunden pro Durchgang für einige hundert Bilder.</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>Durchgänge über die Bilder: %lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>Detektor-Engine</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML (aktuell)</translation>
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
      <translation>RT-DETR ist ein Transformer-Detektor, der außerhalb von Create ML mit den integrierten RT-DETR-Werkzeugen des Trainers verfeinert wird. Float16 ist schneller und kann die Neural Engine nutzen; Float32 entspricht exakt dem trainierten Modell, läuft aber auf der GPU. Beide benötigen in ScorvaneLive macOS 14 oder iOS 17 oder neuer. Das Training dauert etwa 20–40 Minuten.</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>RT-DETR-Werkzeuge installieren (etwa 1 GB)</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>RT-DETR-Ordner öffnen</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Auf einem Windows-PC trainieren</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>Eine NVIDIA-Grafikkarte trainiert RT-DETR um ein Vielfaches schneller. Exportiere den Datensatz, trainiere ihn in ScorvaneLive AI Trainer für Windows und importiere das Training dann hier: Dieser Mac konvertiert es in Core ML und installiert es.</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Datensatz für Windows exportieren…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Windows-Training importieren…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Ein einmaliger Download von PyTorch, Hugging Face Transformers und coremltools in den eigenen Ordner des Trainers. Benötigt Python 3.11, 3.12 oder 3.13 (%@ oder Homebrew). Ein Intel-Mac benötigt stattdessen Python 3.9 bis 3.12.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>RT-DETR-Werkzeuge installiert</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>RT-DETR-Werkzeuge noch nicht installiert</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>Verlust</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>Validierungs-AP@0.5</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>Gefundene Löcher</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>Akzeptierte Fehlobjekte</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>Durchgang</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>Iteration</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>Neueste Ausgabe verfolgen</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>Schalte dies aus, um frühere Ausgaben ohne automatisches Scrollen zu lesen.</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>Die Trainingsausgabe erscheint hier, sobald das Training beginnt.</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>Validierungsergebnisse</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>Validierungsbilder werden geprüft… %@ von %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>Die Ergebnisdateien konnten nicht geschrieben werden: %@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>Die Validierungsergebnisse konnten nicht erstellt werden: %@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>Schwellenwert</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Gefunden</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>Übersehen</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>Fehlalarm</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>Validierungsbilder, die schlechtesten zuerst</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>Vorher/Nachher-Bilder, die der Schussbestätiger falsch beurteilt hat</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>Gespeichert als %@ und %@ in %@</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>%@ Bilder, %@ Löcher, AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>Zielmodell</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Bilder</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>Löcher</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>%@ Bilder, Genauigkeit %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>Neue Löcher</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>Genauigkeit</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@ (gespeichert %@)</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>Trefferquote %@ · Präzision %@ · %@ gefunden, %@ übersehen, %@ Fehlalarme</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>Genauigkeit %@ · Trefferquote %@ · Präzision %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@; nur Bilder mit allen Löchern: %@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>Der Lochdetektor beginnt mit den ImageNet-Gewichten von EfficientNet-Lite0 (Apache License 2.0, von den timm-Autoren, vom Hugging Face Hub als timm/efficientnet_lite0.ra_in1k). Sein Startnetz wurde an erzeugten Zielscheiben und an den Shootsoft-Zielscheibenfotos trainiert (CC BY 4.0, von den Shootsoft-Autoren).</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@ (kann nicht als Bild gelesen oder dekodiert werden)</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@ (zu groß für den Arbeitsspeicher)</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>Der Teil „%@“ lässt %@ Beispiel(e) aus, deren Bilder nicht verwendet werden können: %@.</translation>
    </message>
  </context>
</TS>
