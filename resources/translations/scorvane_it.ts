<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(build %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>Informazioni su %@</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>Stima in corso…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>Completamento…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Pronto. Analizza il dataset di addestramento di ScorvaneLive.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Inattivo</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Seleziona il dataset di addestramento IA di Scorvane</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>Dataset dei nuovi impatti non trovato (attesi images/train e labels/train).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>Dataset di tutti i fori non ancora trovato. Crealo in ScorvaneLive: Modello di addestramento &gt; Tutti i fori visibili.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Dataset non trovato o vuoto.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Attiva almeno una fonte di dati e controlla la sua cartella.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>Il dataset è pronto per l’addestramento con Create ML.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Dataset analizzato; potrebbero servire altri campioni validi.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>Trovate %@ immagini: %@ campioni positivi di fori di proiettile, %@ campioni negativi/di sfondo, %@ etichette errate o mancanti. Dataset di tutti i fori: %@ immagini.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Verificatore di colpi: %@ campioni hanno un’immagine prima del colpo (%@ con un nuovo foro).</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>Scegli una cartella per il dataset dimostrativo</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>Il dataset dimostrativo non è stato creato.</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>%@ contiene già altri file. Scegli una cartella vuota, così che nulla di tuo venga sovrascritto.</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>Creazione del dataset dimostrativo…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>Scrittura in %@ delle immagini di cinque bersagli in tre giornate di tiro.</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>Impossibile creare il dataset dimostrativo.</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>Dataset dimostrativo creato.</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>Archivi ZIP</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>Gli strumenti RT-DETR non sono ancora installati. Premi Installa strumenti RT-DETR (una sola volta, circa 1 GB).</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] Impossibile preparare gli strumenti RT-DETR: %@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>Gli strumenti RT-DETR non sono stati eseguiti.</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>Gli script nella cartella RT-DETR non corrispondono a quelli interni al trainer e non è stato possibile sostituirli. Verifica che la cartella sia scrivibile (Apri cartella RT-DETR), poi riprova.</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>Installazione degli strumenti RT-DETR…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>Scarica PyTorch, Hugging Face Transformers e coremltools (circa 1 GB) nella cartella del trainer. Richiede qualche minuto, una sola volta.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>Strumenti RT-DETR installati.</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>Ora puoi addestrare rilevatori RT-DETR Float16 e Float32.</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>Impossibile installare gli strumenti RT-DETR.</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Consulta il registro di addestramento. Servono Python 3.11, 3.12 o 3.13 (%@ o Homebrew) e una connessione a Internet. Un Mac Intel richiede invece Python da 3.9 a 3.12.</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>L’addestramento non può ancora iniziare.</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>Nessun addestramento RT-DETR da convertire.</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>Addestra una volta un rilevatore RT-DETR; in seguito potrà essere convertito nell’altra precisione in un minuto.</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>Conversione dell’ultimo addestramento RT-DETR…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>Addestramento del rilevatore RT-DETR…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>Esegue su questo Mac gli strumenti RT-DETR integrati nel trainer (Python, pesi RT-DETR con licenza Apache-2.0). Note di licenza: NOTICE.md nella cartella RT-DETR.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>Rilevatore RT-DETR (Float32) installato.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>Rilevatore RT-DETR (Float16) installato.</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>ScorvaneLive su questo Mac ora lo usa ed è elencato nella libreria di modelli Core ML di ScorvaneLive accanto agli altri tuoi modelli: premi lì Aggiorna modello Core ML, poi Usa per passare dall’uno all’altro. Per iPhone o iPad, premi «Mostra modello per iPhone/iPad» e importa il .mlpackage in ScorvaneLive. RT-DETR richiede macOS 14 o iOS 17 o versioni successive.</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>Addestramento annullato.</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>Nessun nuovo modello è stato installato.</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>Addestramento non riuscito.</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>Servono più campioni/correzioni</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Esporta dataset per Windows</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>Impossibile esportare il dataset.</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>Python non trovato. Installa Python 3.12 da %@ oppure premi Installa strumenti RT-DETR.</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Esportazione del dataset per Windows…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Dataset esportato per Windows.</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>Copia il file ZIP sul PC Windows e aprilo in ScorvaneLive AI Trainer per Windows. Quando l’addestramento lì è terminato, riporta il suo file ZIP e premi Importa addestramento Windows…</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>Annullato</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Importa addestramento Windows</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Importazione dell’addestramento Windows…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>Impossibile importare l’addestramento Windows.</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>Il verificatore di colpi richiede almeno 5 campioni di nuovi impatti con un’immagine prima del colpo e senza etichette errate. Raccoglili con la modalità Addestramento IA in ScorvaneLive.</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>Si consigliano almeno 10 immagini valide e 5 campioni positivi, senza etichette errate.</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Il verificatore di colpi impara da piccole immagini prima/dopo intorno a ogni colpo. Non viene scaricato nulla e il modello non ha licenze di terze parti.</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML addestra su questo Mac con la rete di rilevamento oggetti di Apple. Non viene scaricato nulla e il modello non ha licenze di terze parti.</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Preparazione del flusso di addestramento Apple Create ML…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>Questo tipo di addestramento non è disponibile.</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>Annullamento…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>Annullamento dell’addestramento…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>Avvio</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Completato</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Interrotto</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>Impossibile creare la cartella %@.</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>Campioni di nuovi impatti con un’immagine prima del colpo: %@ (%@ senza sono stati saltati).</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>Immagini di tutti i fori usate come esempi di fori invariati: %@.</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>Impossibile creare una suddivisione addestramento/convalida da questo dataset.</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>La parte «%@» non ha fori etichettati. Raccogli altri campioni positivi, idealmente in un’altra giornata di tiro.</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@: %@ immagini con nuovo foro, %@ immagini senza nuovo foro.</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>Creazione delle immagini prima/dopo</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] Addestramento del verificatore di colpi avviato (%@ iterazioni).</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>Addestramento: %@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>Convalida: %@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>Verificatore di colpi addestrato e installato (accuratezza di convalida %@).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>ScorvaneLive su questo Mac ora usa il verificatore di colpi in modalità Armato; il modello precedente è stato spostato nella cartella Backup. Per iPhone o iPad, premi «Mostra modello per iPhone/iPad» per trovare BulletHoleConfirmer.mlmodel, poi importalo in ScorvaneLive. Se ScorvaneLive è aperto, premi «Aggiorna modello Core ML».</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>Dataset preparato.</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Addestramento con Apple Create ML</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] Addestramento terminato in %@ s.</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Salvataggio e installazione del modello Core ML</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>Modello addestrato e salvato.</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>Salvato %@. Non è stato installato nulla per ScorvaneLive.</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>Preparazione della suddivisione addestramento/convalida</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Addestramento Create ML avviato (%@ iterazioni). Viene eseguito sulla GPU e sul Neural Engine di questo Mac.</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>Modello addestrato e installato correttamente.</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>BulletHoleDetector.mlmodel installato per ScorvaneLive su questo Mac. Per iPhone o iPad, premi «Mostra modello per iPhone/iPad» e invialo con AirDrop o salvalo su iCloud Drive, poi importalo in ScorvaneLive. Se ScorvaneLive è aperto, premi «Aggiorna modello Core ML».</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>Impossibile copiare «%@» perché esiste già un elemento con lo stesso nome.</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>Impossibile copiare «%@»: %@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>Impossibile scrivere «%@»: %@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>Campioni di nuovi impatti: %@ (etichettato solo il foro più recente).</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>Campioni di tutti i fori: %@ (etichettato ogni foro visibile).</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>Il modello di bersaglio selezionato non ha ancora abbastanza esempi. Raccogli almeno 10 immagini, di cui almeno 5 campioni positivi di fori di proiettile.</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@: %@ immagini, %@ fori (%@ immagini solo sfondo escluse).</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>%@ riquadri sovradimensionati di nuovi impatti su bersagli Normal ridotti a %@ px.</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@: convalida = sessione %@ (%@ di %@ immagini, un’altra giornata di tiro).</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@: una sola sessione di tiro, quindi convalida = ~20%% dei colpi più recenti (il punteggio sarà ottimistico; raccogli un’altra giornata per un test reale).</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>Nessun modello esportato.</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>Addestra prima un modello. Viene salvato come BulletHoleDetector.mlmodel per ScorvaneLive su Mac, iPhone e iPad.</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>Impossibile creare la cartella %@: %@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>Impossibile spostare il modello in %@: %@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ non è un file di modello che ScorvaneLive può caricare.</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>Impossibile copiare il modello in %@: %@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>Impossibile aprire la cartella.</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>Nessun gestore di file ha risposto. Aprila a mano: %@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>%@ trovati, %@ mancati, %@ falsi allarmi</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>Foro nuovo, punteggio %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>Nessun foro nuovo, punteggio %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>Impossibile leggere l’immagine %@.</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>La cartella %@ non esiste.</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>Impossibile avviare %@: %@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>Impossibile rimuovere %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>Impossibile copiare %@ in %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>Impossibile copiare %@ in %@: %@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>Impossibile leggere la cartella %@.</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] Passata %@: fori trovati %@, falsi oggetti accettati %@.</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>(La riga sopra è stata troncata dopo %@ caratteri; altri %@ caratteri sono stati omessi.)</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>Impossibile leggere l’output degli strumenti RT-DETR: %@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>Il kit RT-DETR si è interrotto con un errore (%@). Consulta il registro di addestramento.</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>Addestramento RT-DETR (GPU del Mac)</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Conversione in Core ML</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>Compressione del file ZIP</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Estrazione dell’addestramento Windows</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. Dataset di addestramento</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. Addestra il modello dei fori di proiettile</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. Integrazione con ScorvaneLive</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Stato</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>Registro di addestramento</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>Cartella del dataset</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>Scegli…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>Analizza</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Immagini</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>Positivi</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>Negativi</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>Errati</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>Modelli di bersaglio:</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>Includi campioni di nuovi impatti (etichettato il foro più recente)</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>Queste immagini etichettano solo il foro più recente; i fori più vecchi nella stessa immagine non sono etichettati e insegnano al modello che i fori sono sfondo. Disattiva l’opzione quando hai abbastanza campioni di tutti i fori.</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>Includi dataset di tutti i fori (ogni foro etichettato)</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>Cartella del dataset di tutti i fori</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Riduci i riquadri dei nuovi impatti sui bersagli Normal</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>I riquadri precedenti erano 1,8 × l’impostazione della dimensione dei fori dell’app (ad es. 65 px intorno a fori di 8–12 px). I riquadri vengono ridotti intorno al loro centro in una copia preparata; i file del tuo dataset non vengono modificati. I riquadri VisiColor restano come sono.</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>Apri cartella del dataset</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>Nessuna immagine di addestramento trovata. Per provare il trainer senza ScorvaneLive, usa %@ &gt; %@ per generare un dataset dimostrativo.</translation>
    </message>
    <message>
      <source>File</source>
      <translation>File</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>Crea dataset dimostrativo…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>Creato in ScorvaneLive con Modello di addestramento &gt; Tutti i fori visibili. Consigliato: sono i migliori dati di addestramento per un rilevatore di fori. Trovate %@ immagini, %@ con fori.</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>Dimensione riquadro: %@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>Verificatore di colpi: %@ campioni di nuovi impatti hanno un’immagine prima del colpo, %@ dei quali con un nuovo foro. Le immagini di tutti i fori sono usate come esempi di fori già presenti.</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>Pronto per l’addestramento</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · addestramento e installazione automatici</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>Dopo l’addestramento, il modello viene installato per ScorvaneLive su questo Mac:</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>Un eventuale modello precedente viene spostato nella cartella Backup. Ogni modello addestrato viene anche aggiunto alla libreria di modelli Core ML di ScorvaneLive, dove puoi passare tra modelli Create ML e RT-DETR con Usa. Se ScorvaneLive è già aperto, premi Aggiorna modello Core ML.</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>Per iPhone o iPad: premi Mostra modello per iPhone/iPad, poi invia il file con AirDrop o salvalo su iCloud Drive e importalo nella libreria di modelli di ScorvaneLive.</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>Apri cartella del modello installato</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>Mostra modello per iPhone/iPad</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>Installato</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Lingua</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>Predefinita di sistema</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>Lingua dell’interfaccia. Il testo della finestra cambia subito; i menu di macOS cambiano dopo il riavvio del trainer.</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Apri un altro AI Trainer</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>Esci da %@</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Aiuto</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · Classificatore di immagini</translation>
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
      <translation>Apple Create ML · Rilevatore di oggetti</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>Tipo di modello</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>Verificatore di colpi · consigliato per la modalità Armato</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>Rilevatore di fori · trova ogni foro sul bersaglio</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>Motore</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>Output</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>Set di addestramento</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>‘All Target Models’ addestra un rilevatore generale con tutti i modelli di bersaglio raccolti. In alternativa puoi addestrare un rilevatore specializzato per B9, Dart Board, Fox, Deer, 5 circles o un modello personalizzato.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Avanzate</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50 è un buon inizio. La maggior parte del tempo serve a leggere le immagini, quindi più iterazioni aggiungono poco tempo.</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>Più iterazioni possono migliorare l’accuratezza ma richiedono più tempo. 2000 è un buon inizio per qualche centinaio di immagini. Create ML usa automaticamente la GPU e il Neural Engine di questo Mac.</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>Addestra e installa</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annulla</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>Il rilevatore di fori esamina l’intero bersaglio e trova ogni foro. Usalo per le nuove analisi di tutti i fori; richiede molti più campioni e si addestra molto più a lungo.</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive trova prima un candidato dal suono del colpo e dal cambiamento nell’immagine. Il verificatore di colpi guarda poi solo una piccola immagine prima/dopo intorno a quel punto e risponde «nuovo foro» o «nessun nuovo foro». Richiede molti meno campioni e si addestra in pochi minuti.</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac, iPhone, iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>Addestrato su questo Mac dagli strumenti RT-DETR integrati nel trainer (PyTorch), partendo da pesi RT-DETR con licenza Apache-2.0 addestrati su COCO. Leggi NOTICE.md nella cartella RT-DETR prima di condividere un modello.</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Addestrato su questo Mac con Create ML di Apple. Non viene scaricato nulla e il modello non ha licenze di terze parti.</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>Iterazioni: %lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>Il trainer suddivide i campioni per giornata di tiro, crea un’immagine prima/dopo intorno a ogni nuovo foro e intorno a punti senza nuovo foro, addestra il classificatore di immagini di Apple e installa il modello per ScorvaneLive. I campioni senza immagine prima del colpo vengono saltati.</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>Il kit RT-DETR copia il dataset con la stessa suddivisione per giornata di tiro, perfeziona RT-DETR sulla GPU di questo Mac, lo converte in Core ML e lo confronta con l’originale. Il trainer poi lo installa per ScorvaneLive. Le immagini senza fori vengono mantenute come esempi di ciò che non è un foro.</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>Il trainer crea una suddivisione addestramento/convalida per giornata di tiro, converte i riquadri nel formato di Create ML, perfeziona il rilevatore di oggetti di Apple e installa il modello per ScorvaneLive. Le immagini senza fori vengono escluse, perché Create ML richiede almeno un riquadro per immagine.</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>Caricamento…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>Impossibile leggere l’immagine.</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>Terminato</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>Trascorso %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>Rimanente %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>Stimato</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>Avanzamento RT-DETR</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Avanzamento Create ML</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>Converti l’ultimo addestramento RT-DETR</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>Crea la precisione selezionata (Float16 o Float32) dall’ultimo addestramento RT-DETR, senza addestrare di nuovo.</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>I file di licenza non sono stati trovati negli strumenti RT-DETR del trainer. Sono NOTICE.md e LICENSE-Apache-2.0.txt nella cartella RT-DETR dell’installazione del trainer.</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>Licenza RT-DETR (Apache 2.0)</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>Il progetto del modello RT-DETR, i suoi pesi iniziali e parte degli strumenti RT-DETR del trainer sono sotto Apache License 2.0. Un modello addestrato con RT-DETR riporta questa licenza nei suoi dettagli. Le note e la licenza qui sotto sono in inglese.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Chiudi</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>Viene mantenuta la passata con il punteggio migliore sulle immagini di convalida, quindi le passate in più costano tempo ma non accuratezza. Circa 20–30 secondi per passata per qualche centinaio di immagini.</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>Passate sulle immagini: %lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>Motore del rilevatore</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML (attuale)</translation>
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
      <translation>RT-DETR è un rilevatore transformer perfezionato al di fuori di Create ML dagli strumenti RT-DETR integrati nel trainer. Float16 è più veloce e può usare il Neural Engine; Float32 corrisponde esattamente al modello addestrato ma viene eseguito sulla GPU. Entrambi richiedono macOS 14 o iOS 17 o versioni successive in ScorvaneLive. L’addestramento richiede circa 20–40 minuti.</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>Installa strumenti RT-DETR (circa 1 GB)</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>Apri cartella RT-DETR</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Addestra su un PC Windows</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>Una scheda grafica NVIDIA addestra RT-DETR molte volte più velocemente. Esporta il dataset, addestralo in ScorvaneLive AI Trainer per Windows, poi importa qui l’addestramento: questo Mac lo converte in Core ML e lo installa.</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Esporta dataset per Windows…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Importa addestramento Windows…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Un download una tantum di PyTorch, Hugging Face Transformers e coremltools nella cartella del trainer. Richiede Python 3.11, 3.12 o 3.13 (%@ o Homebrew). Un Mac Intel richiede invece Python da 3.9 a 3.12.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>Strumenti RT-DETR installati</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>Strumenti RT-DETR non ancora installati</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>Perdita</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>AP@0.5 di validazione</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>Fori trovati</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>Falsi oggetti accettati</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>Passata</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>Iterazione</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>Segui l’output più recente</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>Disattiva per leggere l’output precedente senza scorrimento automatico.</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>L’output dell’addestramento apparirà qui quando l’addestramento inizia.</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>Risultati di validazione</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>Controllo delle immagini di validazione… %@ di %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>Impossibile scrivere i file dei risultati: %@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>Impossibile ottenere i risultati di validazione: %@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>Soglia di punteggio</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Trovato</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>Mancato</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>Falso allarme</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>Immagini di validazione, le peggiori per prime</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>Immagini prima/dopo sbagliate dal verificatore di colpi</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>Salvato come %@ e %@ in %@</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>%@ immagini, %@ fori, AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>Modello di bersaglio</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Immagini</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>Fori</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>%@ immagini, accuratezza %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>Fori nuovi</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>Accuratezza</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@ (salvata %@)</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>Richiamo %@ · Precisione %@ · %@ trovati, %@ mancati, %@ falsi allarmi</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>Accuratezza %@ · Richiamo %@ · Precisione %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@; solo immagini con tutti i fori: %@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>Il rilevatore di fori parte dai pesi ImageNet di EfficientNet-Lite0 (licenza Apache 2.0, degli autori di timm, dall’Hugging Face Hub come timm/efficientnet_lite0.ra_in1k). La sua rete iniziale è stata addestrata su bersagli generati e sulle foto di bersagli Shootsoft (CC BY 4.0, degli autori di Shootsoft).</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@ (impossibile leggerla o decodificarla come immagine)</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@ (troppo grande per la memoria)</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>La parte “%@” esclude %@ campione/i le cui immagini non sono utilizzabili: %@.</translation>
    </message>
  </context>
</TS>
