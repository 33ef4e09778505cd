<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(sestavení %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>O aplikaci %@</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>Odhaduje se…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>Dokončuje se…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Připraveno. Prohledejte trénovací datovou sadu ScorvaneLive.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Nečinný</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Vyberte trénovací datovou sadu AI Scorvane</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>Datová sada nových zásahů nebyla nalezena (očekávány images/train a labels/train).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>Datová sada všech průstřelů zatím nebyla nalezena. Vytvořte ji ve ScorvaneLive: Trénovací model &gt; Všechny viditelné průstřely.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Datová sada nebyla nalezena nebo je prázdná.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Zapněte alespoň jeden zdroj dat a zkontrolujte jeho složku.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>Datová sada je připravena k trénování v Create ML.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Datová sada prohledána; možná bude potřeba více platných vzorků.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>Nalezené snímky: %@. Pozitivní vzorky průstřelů: %@, negativní vzorky / vzorky pozadí: %@, chybné nebo chybějící štítky: %@. Datová sada všech průstřelů – snímky: %@.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Ověřovač výstřelů: vzorky se snímkem před výstřelem: %@ (s novým průstřelem: %@).</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>Vyberte složku pro ukázkovou datovou sadu</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>Ukázková datová sada nebyla vytvořena.</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>%@ již obsahuje jiné soubory. Vyberte prázdnou složku, aby nebylo nic vašeho přepsáno.</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>Vytváření ukázkové datové sady…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>Zapisování snímků pěti terčů ze tří střeleckých dnů do %@.</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>Ukázkovou datovou sadu nelze vytvořit.</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>Ukázková datová sada byla vytvořena.</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>Archivy ZIP</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>Nástroje RT-DETR zatím nejsou nainstalovány. Klikněte na Instalovat nástroje RT-DETR (jednorázově, asi 1 GB).</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] Nástroje RT-DETR se nepodařilo připravit: %@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>Nástroje RT-DETR nebyly spuštěny.</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>Skripty ve složce RT-DETR neodpovídají skriptům v trenéru a nepodařilo se je nahradit. Zkontrolujte, zda lze do složky zapisovat (Otevřít složku RT-DETR), a zkuste to znovu.</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>Instalují se nástroje RT-DETR…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>Stáhne PyTorch, Hugging Face Transformers a coremltools (asi 1 GB) do vlastní složky trenéru. Trvá to několik minut, jen jednou.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>Nástroje RT-DETR jsou nainstalovány.</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>Nyní můžete trénovat detektory RT-DETR ve Float16 a Float32.</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>Nástroje RT-DETR se nepodařilo nainstalovat.</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Podívejte se do protokolu trénování. Je potřeba Python 3.11, 3.12 nebo 3.13 (%@ nebo Homebrew) a připojení k internetu. Mac s procesorem Intel potřebuje místo toho Python 3.9 až 3.12.</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>Trénování zatím nelze spustit.</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>Zatím není žádné trénování RT-DETR k převodu.</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>Natrénujte jednou detektor RT-DETR; poté jej lze během minuty převést do druhé přesnosti.</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>Převádí se poslední trénování RT-DETR…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>Trénuje se detektor RT-DETR…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>Spouští na tomto Macu vestavěné nástroje RT-DETR trenéru (Python, váhy RT-DETR pod licencí Apache-2.0). Licenční informace: NOTICE.md ve složce RT-DETR.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>Detektor RT-DETR (Float32) nainstalován.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>Detektor RT-DETR (Float16) nainstalován.</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>ScorvaneLive na tomto Macu jej nyní používá a je uveden v knihovně modelů Core ML ve ScorvaneLive vedle vašich dalších modelů: klikněte tam na Obnovit model Core ML a potom na Použít, abyste mezi nimi přepínali. Pro iPhone nebo iPad klikněte na „Zobrazit model pro iPhone/iPad“ a importujte .mlpackage do ScorvaneLive. RT-DETR vyžaduje macOS 14 nebo iOS 17 či novější.</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>Trénování zrušeno.</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>Žádný nový model nebyl nainstalován.</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>Trénování selhalo.</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>Je potřeba více vzorků/oprav</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Exportovat datovou sadu pro Windows</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>Datovou sadu se nepodařilo exportovat.</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>Python nebyl nalezen. Nainstalujte Python 3.12 z %@ nebo klikněte na Instalovat nástroje RT-DETR.</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Exportuje se datová sada pro Windows…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Datová sada exportována pro Windows.</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>Zkopírujte soubor ZIP do počítače s Windows a otevřete jej ve ScorvaneLive AI Trainer pro Windows. Až tam trénování skončí, přeneste jeho soubor ZIP zpět a klikněte na Importovat trénování z Windows…</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>Zrušeno</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Importovat trénování z Windows</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Importuje se trénování z Windows…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>Trénování z Windows se nepodařilo importovat.</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>Ověřovač výstřelů potřebuje alespoň 5 vzorků nových zásahů se snímkem před výstřelem a bez chybných štítků. Nasbírejte je v režimu trénování AI ve ScorvaneLive.</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>Doporučuje se alespoň 10 platných snímků a 5 pozitivních vzorků, bez chybných štítků.</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Ověřovač výstřelů se učí z malých snímků před/po kolem každého výstřelu. Nic se nestahuje a model nemá licenci třetí strany.</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML trénuje na tomto Macu s vlastní sítí Apple pro detekci objektů. Nic se nestahuje a model nemá licenci třetí strany.</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Připravuje se postup trénování Apple Create ML…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>Tento druh trénování není k dispozici.</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>Ruší se…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>Ruší se trénování…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>Spouští se</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Dokončeno</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Zastaveno</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>Složku %@ se nepodařilo vytvořit.</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>Vzorky nových zásahů se snímkem před výstřelem: %@ (přeskočeno bez něj: %@).</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>Snímky všech průstřelů použité jako příklady nezměněných průstřelů: %@.</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>Z této datové sady nelze vytvořit rozdělení na trénovací a validační část.</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>Část „%@“ nemá žádné označené průstřely. Nasbírejte více pozitivních vzorků, nejlépe v jiný den střelby.</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@: snímky s novým průstřelem: %@, snímky bez nového průstřelu: %@.</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>Vytvářejí se snímky před/po</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] Trénování ověřovače výstřelů zahájeno (iterace: %@).</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>Trénování: %@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>Validace: %@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>Ověřovač výstřelů natrénován a nainstalován (validační přesnost %@).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>ScorvaneLive na tomto Macu nyní používá ověřovač výstřelů v režimu Nabito; předchozí model byl přesunut do složky Backup. Pro iPhone nebo iPad klikněte na „Zobrazit model pro iPhone/iPad“, najděte BulletHoleConfirmer.mlmodel a poté jej importujte do ScorvaneLive. Pokud je ScorvaneLive otevřený, klikněte na „Obnovit model Core ML“.</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>Datová sada připravena.</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Trénuje se s Apple Create ML</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] Trénování dokončeno za %@ s.</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Ukládá se a instaluje model Core ML</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>Model byl natrénován a uložen.</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>Uloženo: %@. Pro ScorvaneLive nebylo nic nainstalováno.</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>Připravuje se rozdělení na trénovací a validační část</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Trénování Create ML zahájeno (iterace: %@). Běží na GPU a Neural Engine tohoto Macu.</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>Model byl úspěšně natrénován a nainstalován.</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>BulletHoleDetector.mlmodel byl nainstalován pro ScorvaneLive na tomto Macu. Pro iPhone nebo iPad klikněte na „Zobrazit model pro iPhone/iPad“ a pošlete jej přes AirDrop nebo jej uložte na iCloud Drive, potom jej importujte do ScorvaneLive. Pokud je ScorvaneLive otevřený, klikněte na „Obnovit model Core ML“.</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>„%@“ nelze zkopírovat, protože položka se stejným názvem už existuje.</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>„%@“ nelze zkopírovat: %@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>„%@“ nelze zapsat: %@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>Vzorky nových zásahů: %@ (označen jen nejnovější průstřel).</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>Vzorky všech průstřelů: %@ (označen každý viditelný průstřel).</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>Vybraný model terče zatím nemá dost příkladů. Nasbírejte alespoň 10 snímků, z toho alespoň 5 pozitivních vzorků průstřelů.</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@: snímky: %@, průstřely: %@ (vynechané snímky jen s pozadím: %@).</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>Příliš velké rámečky nových zásahů na terčích Normal: %@, zmenšeno na %@ px.</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@: validace = relace %@ (%@ z %@ snímků, jiný den střelby).</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@: jen jedna střelecká relace, takže validace = nejnovějších ~20%% výstřelů (skóre bude příliš optimistické; pro skutečný test nasbírejte data v jiný den).</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>Zatím žádný exportovaný model.</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>Nejprve natrénujte model. Uloží se jako BulletHoleDetector.mlmodel pro ScorvaneLive na Macu, iPhonu a iPadu.</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>Složku %@ se nepodařilo vytvořit: %@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>Model se nepodařilo přesunout do %@: %@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ není soubor modelu, který ScorvaneLive dokáže načíst.</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>Model se nepodařilo zkopírovat do %@: %@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>Složku nelze otevřít.</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>Žádný správce souborů neodpověděl. Otevřete ji ručně: %@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>nalezeno %@, přehlédnuto %@, planých poplachů %@</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>Nový průstřel, skóre %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>Žádný nový průstřel, skóre %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>Obrázek %@ nelze přečíst.</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>Složka %@ neexistuje.</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>%@ se nepodařilo spustit: %@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>%@ se nepodařilo odstranit.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>%@ se nepodařilo zkopírovat do %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>%@ se nepodařilo zkopírovat do %@: %@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>Složku %@ se nepodařilo přečíst.</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] Průchod %@: nalezené průstřely %@, přijaté falešné objekty %@.</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>(Řádek výše byl zkrácen po %@ znacích; dalších %@ znaků bylo vynecháno.)</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>Výstup nástrojů RT-DETR se nepodařilo přečíst: %@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>Sada RT-DETR skončila s chybou (%@). Podívejte se do protokolu trénování.</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>Trénuje se RT-DETR (GPU Macu)</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Převod do Core ML</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>Balí se soubor ZIP</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Rozbaluje se trénování z Windows</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. Trénovací datová sada</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. Natrénovat model průstřelů</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. Integrace se ScorvaneLive</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Stav</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>Protokol trénování</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>Složka datové sady</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>Vybrat…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>Prohledat</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Snímky</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>Pozitivní</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>Negativní</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>Chybné</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>Modely terčů:</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>Zahrnout vzorky nových zásahů (označen nejnovější průstřel)</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>Tyto snímky označují jen nejnovější průstřel; starší průstřely na stejném snímku označeny nejsou a učí model, že průstřely jsou pozadí. Vypněte, jakmile budete mít dost vzorků všech průstřelů.</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>Zahrnout datovou sadu všech průstřelů (označen každý průstřel)</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>Složka datové sady všech průstřelů</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Zmenšit rámečky nových zásahů na terčích Normal</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>Dřívější rámečky měly 1,8 × nastavení velikosti průstřelu v aplikaci (např. 65 px kolem průstřelů o velikosti 8–12 px). Rámečky se zmenšují kolem svého středu v připravené kopii; soubory vaší datové sady se nemění. Rámečky VisiColor zůstávají beze změny.</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>Otevřít složku datové sady</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>Nebyly nalezeny žádné tréninkové snímky. Chcete-li trenér vyzkoušet bez ScorvaneLive, vytvořte ukázkovou datovou sadu pomocí %@ &gt; %@.</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Soubor</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>Vytvořit ukázkovou datovou sadu…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>Vytvořeno ve ScorvaneLive pomocí Trénovací model &gt; Všechny viditelné průstřely. Doporučeno: jde o nejlepší trénovací data pro detektor průstřelů. Nalezené snímky: %@, s průstřely: %@.</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>Velikost rámečku: %@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>Ověřovač výstřelů: vzorky nových zásahů se snímkem před výstřelem: %@, z toho s novým průstřelem: %@. Snímky všech průstřelů slouží jako příklady průstřelů, které už byly.</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>Připraveno k trénování</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · automatické trénování a instalace</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>Po trénování se model nainstaluje pro ScorvaneLive na tomto Macu:</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>Případný předchozí model se přesune do složky Backup. Každý natrénovaný model se také přidá do knihovny modelů Core ML ve ScorvaneLive, kde můžete tlačítkem Použít přepínat mezi modely Create ML a RT-DETR. Pokud je ScorvaneLive už otevřený, klikněte na Obnovit model Core ML.</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>Pro iPhone nebo iPad: klikněte na Zobrazit model pro iPhone/iPad, potom soubor pošlete přes AirDrop nebo jej uložte na iCloud Drive a importujte do knihovny modelů ve ScorvaneLive.</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>Otevřít složku nainstalovaného modelu</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>Zobrazit model pro iPhone/iPad</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>Nainstalováno</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Jazyk</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>Výchozí systémový</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>Jazyk rozhraní. Text okna se změní hned; nabídky macOS se změní po restartu trenéru.</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Otevřít další AI Trainer</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>Ukončit %@</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Nápověda</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · Klasifikátor obrázků</translation>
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
      <translation>Apple Create ML · Detektor objektů</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>Typ modelu</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>Ověřovač výstřelů · doporučeno pro režim Nabito</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>Detektor průstřelů · najde každý průstřel na terči</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>Engine</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>Výstup</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>Trénovací sada</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>‘All Target Models’ trénuje jeden obecný detektor ze všech nasbíraných modelů terčů. Místo toho můžete natrénovat specializovaný detektor pro B9, Dart Board, Fox, Deer, 5 circles nebo vlastní model.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Pokročilé</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50 je dobrý začátek. Většina času padne na čtení snímků, takže další iterace přidají jen málo času.</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>Více iterací může zlepšit přesnost, ale trvá déle. 2000 je dobrý začátek pro několik set snímků. Create ML automaticky využívá GPU a Neural Engine tohoto Macu.</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>Natrénovat a nainstalovat</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Zrušit</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>Detektor průstřelů prohlíží celý terč a najde každý průstřel. Používejte jej pro opakované skenování všech průstřelů; potřebuje mnohem více vzorků a trénuje se mnohem déle.</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive nejprve najde kandidáta podle zvuku výstřelu a změny v obraze. Ověřovač výstřelů se pak podívá jen na malý snímek před/po kolem daného místa a odpoví „nový průstřel“ nebo „žádný nový průstřel“. Potřebuje mnohem méně vzorků a natrénuje se za pár minut.</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac, iPhone, iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>Natrénováno na tomto Macu vestavěnými nástroji RT-DETR trenéru (PyTorch) z vah RT-DETR pod licencí Apache-2.0 natrénovaných na COCO. Před sdílením modelu si přečtěte NOTICE.md ve složce RT-DETR.</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Natrénováno na tomto Macu pomocí Create ML od Applu. Nic se nestahuje a model nemá licenci třetí strany.</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>Iterace: %lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>Trenér rozdělí vzorky podle dne střelby, vytvoří snímek před/po kolem každého nového průstřelu a kolem míst bez nového průstřelu, natrénuje klasifikátor obrázků od Applu a nainstaluje model pro ScorvaneLive. Vzorky bez snímku před výstřelem se přeskočí.</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>Sada RT-DETR zkopíruje datovou sadu se stejným rozdělením podle dne střelby, doladí RT-DETR na GPU tohoto Macu, převede jej do Core ML a porovná s originálem. Trenér jej pak nainstaluje pro ScorvaneLive. Snímky bez průstřelů se ponechají jako příklady toho, co průstřel není.</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>Trenér vytvoří rozdělení na trénovací a validační část podle dne střelby, převede rámečky do formátu Create ML, doladí detektor objektů od Applu a nainstaluje model pro ScorvaneLive. Snímky bez průstřelů se vynechají, protože Create ML potřebuje alespoň jeden rámeček na snímek.</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>Načítání…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>Obrázek nelze přečíst.</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>Hotovo</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>Uplynulo %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>Zbývá %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>Odhad</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>Průběh RT-DETR</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Průběh Create ML</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>Převést poslední trénování RT-DETR</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>Vytvoří zvolenou přesnost (Float16 nebo Float32) z posledního trénování RT-DETR bez nového trénování.</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>Licenční soubory nebyly v nástrojích RT-DETR trenéru nalezeny. Jsou to NOTICE.md a LICENSE-Apache-2.0.txt ve složce RT-DETR instalace trenéru.</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>Licence RT-DETR (Apache 2.0)</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>Návrh modelu RT-DETR, jeho počáteční váhy a část nástrojů RT-DETR trenéru podléhají licenci Apache License 2.0. Model natrénovaný s RT-DETR tuto licenci uvádí ve svých podrobnostech. Informace a licence níže jsou v angličtině.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Zavřít</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>Ponechá se průchod s nejlepším skóre na validačních snímcích, takže další průchody stojí čas, ale ne přesnost. Asi 20–30 sekund na průchod pro několik set snímků.</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>Průchody přes snímky: %lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>Engine detektoru</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML (aktuální)</translation>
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
      <translation>RT-DETR je detektor typu transformer doladěný mimo Create ML vestavěnými nástroji RT-DETR trenéru. Float16 je rychlejší a může využít Neural Engine; Float32 přesně odpovídá natrénovanému modelu, ale běží na GPU. Oba vyžadují ve ScorvaneLive macOS 14 nebo iOS 17 či novější. Trénování trvá asi 20–40 minut.</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>Instalovat nástroje RT-DETR (asi 1 GB)</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>Otevřít složku RT-DETR</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Trénovat na počítači s Windows</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>Grafická karta NVIDIA trénuje RT-DETR několikanásobně rychleji. Exportujte datovou sadu, natrénujte ji ve ScorvaneLive AI Trainer pro Windows a pak sem trénování importujte: tento Mac jej převede do Core ML a nainstaluje.</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Exportovat datovou sadu pro Windows…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Importovat trénování z Windows…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Jednorázové stažení PyTorch, Hugging Face Transformers a coremltools do vlastní složky trenéru. Vyžaduje Python 3.11, 3.12 nebo 3.13 (%@ nebo Homebrew). Mac s procesorem Intel potřebuje místo toho Python 3.9 až 3.12.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>Nástroje RT-DETR jsou nainstalovány</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>Nástroje RT-DETR zatím nejsou nainstalovány</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>Ztráta</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>Validační AP@0.5</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>Nalezené průstřely</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>Přijaté falešné objekty</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>Průchod</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>Iterace</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>Sledovat nejnovější výstup</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>Vypněte, chcete-li číst dřívější výstup bez automatického posouvání.</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>Výstup trénování se zde zobrazí po jeho spuštění.</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>Výsledky validace</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>Kontrola validačních obrázků… %@ z %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>Soubory výsledků nelze zapsat: %@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>Výsledky validace nelze vytvořit: %@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>Práh skóre</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Nalezeno</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>Přehlédnuto</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>Planý poplach</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>Validační obrázky, nejhorší první</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>Obrázky před/po, u kterých se ověřovač výstřelů spletl</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>Uloženo jako %@ a %@ ve složce %@</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>Obrázků: %@, průstřelů: %@, AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>Model terče</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Obrázky</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>Průstřely</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>Obrázků: %@, přesnost %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>Nové průstřely</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>Přesnost</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@ (uloženo %@)</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>Úplnost %@ · Preciznost %@ · nalezeno %@, přehlédnuto %@, planých poplachů %@</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>Přesnost %@ · Úplnost %@ · Preciznost %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@; pouze snímky se všemi průstřely: %@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>Detektor průstřelů vychází z vah ImageNet sítě EfficientNet-Lite0 (licence Apache 2.0, autoři timm, z Hugging Face Hubu jako timm/efficientnet_lite0.ra_in1k). Jeho výchozí síť byla natrénována na generovaných terčích a na fotografiích terčů Shootsoft (CC BY 4.0, autoři Shootsoft).</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@ (nelze načíst ani dekódovat jako obrázek)</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@ (příliš velký pro paměť)</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>Část „%@“ vynechává %@ vzorků, jejichž obrázky nelze použít: %@.</translation>
    </message>
  </context>
</TS>
