<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(version %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>Om %@</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>Uppskattar…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>Avslutar…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Klar. Skanna ScorvaneLives träningsdataset.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Inaktiv</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Välj Scorvanes AI-träningsdataset</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>Datasetet med nya träffar hittades inte (images/train och labels/train förväntades).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>Datasetet med alla hål har inte hittats ännu. Skapa det i ScorvaneLive: Träningsmodell &gt; Alla synliga hål.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Datasetet hittades inte eller är tomt.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Aktivera minst en datakälla och kontrollera dess mapp.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>Datasetet är redo för träning med Create ML.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Datasetet är skannat; fler giltiga exempel kan behövas.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>Hittade %@ bilder: %@ positiva kulhålsexempel, %@ negativa exempel/bakgrundsexempel, %@ felaktiga eller saknade etiketter. Dataset med alla hål: %@ bilder.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Skottbekräftare: %@ exempel har en bild från före skottet (%@ med ett nytt hål).</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>Välj en mapp för demodatasetet</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>Demodatasetet skapades inte.</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>%@ innehåller redan andra filer. Välj en tom mapp så att inget av ditt skrivs över.</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>Skapar demodatasetet…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>Skriver bilder av fem måltavlor under tre skjutdagar till %@.</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>Demodatasetet kunde inte skapas.</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>Demodatasetet har skapats.</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>ZIP-arkiv</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>RT-DETR-verktygen är inte installerade ännu. Klicka på Installera RT-DETR-verktyg (en gång, cirka 1 GB).</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] Det gick inte att förbereda RT-DETR-verktygen: %@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>RT-DETR-verktygen kördes inte.</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>Skripten i RT-DETR-mappen stämmer inte med dem i tränaren och kunde inte ersättas. Kontrollera att det går att skriva till mappen (Öppna RT-DETR-mapp) och försök sedan igen.</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>Installerar RT-DETR-verktygen…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>Hämtar PyTorch, Hugging Face Transformers och coremltools (cirka 1 GB) till tränarens egen mapp. Det tar några minuter, en gång.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>RT-DETR-verktygen är installerade.</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>Nu kan du träna RT-DETR-detektorer i Float16 och Float32.</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>RT-DETR-verktygen kunde inte installeras.</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Se träningsloggen. Python 3.11, 3.12 eller 3.13 behövs (%@ eller Homebrew) och en internetanslutning. En Intel-Mac behöver i stället Python 3.9 till 3.12.</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>Träningen kan inte starta ännu.</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>Det finns ingen RT-DETR-träning att konvertera ännu.</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>Träna en RT-DETR-detektor en gång; därefter kan den konverteras till den andra precisionen på en minut.</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>Konverterar den senaste RT-DETR-träningen…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>Tränar RT-DETR-detektorn…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>Kör tränarens inbyggda RT-DETR-verktyg (Python, RT-DETR-vikter under Apache-2.0) på den här Macen. Licensinformation: NOTICE.md i RT-DETR-mappen.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>RT-DETR-detektor (Float32) installerad.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>RT-DETR-detektor (Float16) installerad.</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>ScorvaneLive på den här Macen använder den nu, och den finns i ScorvaneLives Core ML-modellbibliotek bredvid dina andra modeller: klicka där på Uppdatera Core ML-modell och sedan på Använd för att växla mellan dem. För iPhone eller iPad klickar du på ”Visa modell för iPhone/iPad” och importerar .mlpackage-filen i ScorvaneLive. RT-DETR kräver macOS 14 eller iOS 17 eller senare.</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>Träningen avbröts.</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>Ingen ny modell installerades.</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>Träningen misslyckades.</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>Fler exempel/reparationer behövs</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Exportera dataset för Windows</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>Datasetet kunde inte exporteras.</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>Ingen Python hittades. Installera Python 3.12 från %@ eller klicka på Installera RT-DETR-verktyg.</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Exporterar datasetet för Windows…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Datasetet har exporterats för Windows.</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>Kopiera ZIP-filen till Windows-datorn och öppna den i ScorvaneLive AI Trainer för Windows. När träningen där är klar tar du tillbaka dess ZIP-fil och klickar på Importera Windows-träning…</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>Avbruten</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Importera Windows-träning</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Importerar Windows-träningen…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>Windows-träningen kunde inte importeras.</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>Skottbekräftaren behöver minst 5 exempel på nya träffar som har en bild från före skottet, utan felaktiga etiketter. Samla in dem med AI-träningsläget i ScorvaneLive.</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>Minst 10 giltiga bilder och 5 positiva exempel rekommenderas, utan felaktiga etiketter.</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Skottbekräftaren lär sig av små före/efter-bilder runt varje skott. Inget hämtas, och modellen har ingen tredjepartslicens.</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML tränar på den här Macen med Apples eget nätverk för objektigenkänning. Inget hämtas, och modellen har ingen tredjepartslicens.</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Förbereder träningsflödet i Apple Create ML…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>Den här typen av träning är inte tillgänglig.</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>Avbryter…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>Avbryter träningen…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>Startar</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Klart</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Stoppad</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>Mappen %@ kunde inte skapas.</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>Exempel på nya träffar med en bild från före skottet: %@ (%@ utan en sådan hoppades över).</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>Bilder med alla hål som används som exempel på oförändrade hål: %@.</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>Det går inte att skapa en uppdelning i träning/validering från det här datasetet.</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>Delen ”%@” har inga etiketterade hål. Samla in fler positiva exempel, helst en annan skjutdag.</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@: %@ bilder med nytt hål, %@ bilder utan nytt hål.</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>Skapar före/efter-bilder</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] Träningen av skottbekräftaren har startat (%@ iterationer).</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>Träning: %@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>Validering: %@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>Skottbekräftaren är tränad och installerad (valideringsnoggrannhet %@).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>ScorvaneLive på den här Macen använder nu skottbekräftaren i läget Skarp; den tidigare modellen flyttades till mappen Backup. För iPhone eller iPad klickar du på ”Visa modell för iPhone/iPad” för att hitta BulletHoleConfirmer.mlmodel och importerar den sedan i ScorvaneLive. Om ScorvaneLive är öppet klickar du på ”Uppdatera Core ML-modell”.</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>Datasetet är förberett.</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Tränar med Apple Create ML</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] Träningen blev klar på %@ s.</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Sparar och installerar Core ML-modellen</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>Modellen har tränats och sparats.</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>%@ har sparats. Inget installerades för ScorvaneLive.</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>Förbereder uppdelning i träning/validering</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Create ML-träningen har startat (%@ iterationer). Den körs på den här Macens GPU och Neural Engine.</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>Modellen har tränats och installerats.</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>BulletHoleDetector.mlmodel har installerats för ScorvaneLive på den här Macen. För iPhone eller iPad klickar du på ”Visa modell för iPhone/iPad” och skickar den med AirDrop eller sparar den i iCloud Drive, och importerar den sedan i ScorvaneLive. Om ScorvaneLive är öppet klickar du på ”Uppdatera Core ML-modell”.</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>”%@” kunde inte kopieras eftersom det redan finns ett objekt med samma namn.</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>”%@” kunde inte kopieras: %@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>”%@” kunde inte skrivas: %@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>Exempel på nya träffar: %@ (bara det senaste hålet etiketterat).</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>Exempel med alla hål: %@ (varje synligt hål etiketterat).</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>Den valda tavelmodellen har inte tillräckligt många exempel ännu. Samla in minst 10 bilder, varav minst 5 positiva kulhålsexempel.</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@: %@ bilder, %@ hål (%@ bilder med bara bakgrund utelämnade).</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>%@ för stora rutor för nya träffar på Normal-tavlor krymptes till %@ px.</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@: validering = session %@ (%@ av %@ bilder, en annan skjutdag).</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@: bara en skjutsession, så validering = de senaste ~20%% av skotten (resultatet blir för optimistiskt; samla in en annan dag för ett riktigt test).</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>Ingen exporterad modell ännu.</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>Träna en modell först. Den sparas som BulletHoleDetector.mlmodel för ScorvaneLive på Mac, iPhone och iPad.</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>Mappen %@ kunde inte skapas: %@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>Modellen kunde inte flyttas till %@: %@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ är ingen modellfil som ScorvaneLive kan läsa in.</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>Modellen kunde inte kopieras till %@: %@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>Mappen kunde inte öppnas.</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>Ingen filhanterare svarade. Öppna den själv: %@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>%@ hittade, %@ missade, %@ falsklarm</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>Nytt hål, poäng %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>Inget nytt hål, poäng %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>Bilden %@ kunde inte läsas.</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>Mappen %@ finns inte.</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>%@ kunde inte startas: %@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>%@ kunde inte tas bort.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>%@ kunde inte kopieras till %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>%@ kunde inte kopieras till %@: %@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>Mappen %@ kunde inte läsas.</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] Varv %@: hittade hål %@, accepterade falska objekt %@.</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>(Raden ovan kortades efter %@ tecken; ytterligare %@ tecken utelämnades.)</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>Utdata från RT-DETR-verktygen kunde inte läsas: %@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>RT-DETR-kitet stoppade med ett fel (%@). Se träningsloggen.</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>Tränar RT-DETR (Mac-GPU)</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Konverterar till Core ML</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>Packar ZIP-filen</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Packar upp Windows-träningen</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. Träningsdataset</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. Träna kulhålsmodell</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. ScorvaneLive-integrering</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>Träningslogg</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>Datasetmapp</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>Välj…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>Skanna</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Bilder</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>Positiva</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>Negativa</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>Felaktiga</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>Tavelmodeller:</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>Ta med exempel på nya träffar (senaste hålet etiketterat)</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>De här bilderna etiketterar bara det senaste hålet; äldre hål i samma bild är inte etiketterade och lär modellen att hål är bakgrund. Stäng av när du har tillräckligt med exempel med alla hål.</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>Ta med datasetet med alla hål (varje hål etiketterat)</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>Mapp för datasetet med alla hål</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Krymp rutor för nya träffar på Normal-tavlor</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>Tidigare rutor var 1,8 × appens inställning för hålstorlek (t.ex. 65 px runt hål på 8–12 px). Rutorna krymps runt sin mittpunkt i en förberedd kopia; dina datasetfiler ändras inte. VisiColor-rutor lämnas som de är.</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>Öppna datasetmapp</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>Inga träningsbilder hittades. Om du vill prova tränaren utan ScorvaneLive kan du skapa ett demodataset med %@ &gt; %@.</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Arkiv</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>Skapa demodataset…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>Skapat i ScorvaneLive med Träningsmodell &gt; Alla synliga hål. Rekommenderas: det här är den bästa träningsdatan för en håldetektor. %@ bilder hittades, %@ med hål.</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>Rutstorlek: %@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>Skottbekräftare: %@ exempel på nya träffar har en bild från före skottet, %@ av dem med ett nytt hål. Bilder med alla hål används som exempel på hål som redan fanns.</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>Redo att träna</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · automatisk träning och installation</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>Efter träningen installeras modellen för ScorvaneLive på den här Macen:</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>En tidigare modell flyttas till mappen Backup. Varje tränad modell läggs också till i ScorvaneLives Core ML-modellbibliotek, så att du kan växla mellan Create ML- och RT-DETR-modeller där med Använd. Om ScorvaneLive redan är öppet klickar du på Uppdatera Core ML-modell.</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>För iPhone eller iPad: klicka på Visa modell för iPhone/iPad, skicka sedan filen med AirDrop eller spara den i iCloud Drive och importera den i ScorvaneLives modellbibliotek.</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>Öppna mappen för installerad modell</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>Visa modell för iPhone/iPad</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>Installerad</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Språk</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>Systemets standard</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>Gränssnittsspråk. Fönstertexten byts direkt; macOS-menyerna byts när du har startat om tränaren.</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Öppna en till AI-tränare</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>Avsluta %@</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Hjälp</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · Bildklassificerare</translation>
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
      <translation>Skottbekräftare · rekommenderas för läget Skarp</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>Håldetektor · hittar varje hål på tavlan</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>Motor</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>Utdata</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>Träningsdata</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>‘All Target Models’ tränar en allmän detektor med alla insamlade tavelmodeller. Du kan i stället träna en specialiserad detektor för B9, Dart Board, Fox, Deer, 5 circles eller en egen modell.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Avancerat</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50 är en bra början. Det mesta av tiden går åt till att läsa bilderna, så fler iterationer tar knappt längre tid.</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>Fler iterationer kan förbättra noggrannheten men tar längre tid. 2000 är en bra början för några hundra bilder. Create ML använder automatiskt den här Macens GPU och Neural Engine.</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>Träna och installera</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Avbryt</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>Håldetektorn tittar på hela tavlan och hittar varje hål. Använd den för omskanningar av alla hål; den behöver många fler exempel och tränar mycket längre.</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive hittar först en kandidat utifrån skottljudet och förändringen i bilden. Skottbekräftaren tittar sedan bara på en liten före/efter-bild runt den punkten och svarar ”nytt hål” eller ”inget nytt hål”. Den behöver betydligt färre exempel och tränar på några minuter.</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac, iPhone, iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>Tränad på den här Macen av tränarens inbyggda RT-DETR-verktyg (PyTorch), med start från RT-DETR-vikter under Apache-2.0 som tränats på COCO. Läs NOTICE.md i RT-DETR-mappen innan du delar en modell.</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Tränad på den här Macen med Apples Create ML. Inget hämtas, och modellen har ingen tredjepartslicens.</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>Iterationer: %lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>Tränaren delar upp exemplen efter skjutdag, skapar en före/efter-bild runt varje nytt hål och runt punkter utan nytt hål, tränar Apples bildklassificerare och installerar modellen för ScorvaneLive. Exempel utan bild från före skottet hoppas över.</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>RT-DETR-kitet kopierar datasetet med samma uppdelning efter skjutdag, finjusterar RT-DETR på den här Macens GPU, konverterar den till Core ML och kontrollerar den mot originalet. Tränaren installerar den sedan för ScorvaneLive. Bilder utan hål behålls som exempel på vad som inte är ett hål.</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>Tränaren skapar en uppdelning i träning/validering efter skjutdag, konverterar rutorna till Create ML:s format, finjusterar Apples objektdetektor och installerar modellen för ScorvaneLive. Bilder utan hål utelämnas, eftersom Create ML behöver minst en ruta per bild.</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>Läser in…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>Bilden kan inte läsas.</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>Klar</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>Förfluten tid %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>Återstår %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>Uppskattad</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>RT-DETR-förlopp</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Create ML-förlopp</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>Konvertera senaste RT-DETR-träningen</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>Skapar den valda precisionen (Float16 eller Float32) från den senaste RT-DETR-träningen, utan att träna igen.</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>Licensfilerna hittades inte i tränarens RT-DETR-verktyg. De heter NOTICE.md och LICENSE-Apache-2.0.txt och ligger i RT-DETR-mappen i tränarens installation.</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>RT-DETR-licens (Apache 2.0)</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>RT-DETR:s modelldesign, dess startvikter och en del av tränarens RT-DETR-verktyg omfattas av Apache License 2.0. En modell som tränats med RT-DETR anger den licensen i sina detaljer. Informationen och licensen nedan är på engelska.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Stäng</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>Det varv som får bäst resultat på valideringsbilderna behålls, så extra varv kostar tid men inte noggrannhet. Ungefär 20–30 sekunder per varv för några hundra bilder.</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>Varv över bilderna: %lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>Detektormotor</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML (nuvarande)</translation>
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
      <translation>RT-DETR är en transformerdetektor som finjusteras utanför Create ML av tränarens inbyggda RT-DETR-verktyg. Float16 är snabbare och kan använda Neural Engine; Float32 motsvarar den tränade modellen exakt men körs på GPU:n. Båda kräver macOS 14 eller iOS 17 eller senare i ScorvaneLive. Träningen tar cirka 20–40 minuter.</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>Installera RT-DETR-verktyg (cirka 1 GB)</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>Öppna RT-DETR-mapp</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Träna på en Windows-dator</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>Ett NVIDIA-grafikkort tränar RT-DETR flera gånger snabbare. Exportera datasetet, träna det i ScorvaneLive AI Trainer för Windows och importera sedan träningen här: den här Macen konverterar den till Core ML och installerar den.</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Exportera dataset för Windows…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Importera Windows-träning…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>En engångsnedladdning av PyTorch, Hugging Face Transformers och coremltools till tränarens egen mapp. Kräver Python 3.11, 3.12 eller 3.13 (%@ eller Homebrew). En Intel-Mac behöver i stället Python 3.9 till 3.12.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>RT-DETR-verktygen är installerade</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>RT-DETR-verktygen är inte installerade ännu</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>Förlust</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>Validerings-AP@0.5</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>Hittade hål</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>Accepterade falska objekt</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>Varv</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>Iteration</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>Följ senaste utdata</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>Stäng av för att läsa tidigare utdata utan automatisk rullning.</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>Träningens utdata visas här när träningen startar.</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>Valideringsresultat</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>Kontrollerar valideringsbilderna… %@ av %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>Resultatfilerna kunde inte skrivas: %@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>Valideringsresultaten kunde inte tas fram: %@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>Poängtröskel</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Hittat</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>Missat</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>Falsklarm</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>Valideringsbilder, sämsta först</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>Före/efter-bilder som skottbekräftaren bedömde fel</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>Sparat som %@ och %@ i %@</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>%@ bilder, %@ hål, AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>Målmodell</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Bilder</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>Hål</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>%@ bilder, noggrannhet %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>Nya hål</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>Noggrannhet</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@ (sparat %@)</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>Täckning %@ · Precision %@ · %@ hittade, %@ missade, %@ falsklarm</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>Noggrannhet %@ · Täckning %@ · Precision %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@; endast bilder med alla hål: %@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>Håldetektorn utgår från ImageNet-vikterna för EfficientNet-Lite0 (Apache License 2.0, av timm-författarna, från Hugging Face Hub som timm/efficientnet_lite0.ra_in1k). Dess startnätverk tränades på genererade måltavlor och på Shootsofts måltavlefoton (CC BY 4.0, av Shootsofts författare).</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@ (kan inte läsas eller avkodas som bild)</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@ (för stor för minnet)</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>Delen ”%@” utelämnar %@ exempel vars bilder inte kan användas: %@.</translation>
    </message>
  </context>
</TS>
