<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(build %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>À propos de %@</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>Estimation…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>Finalisation…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Prêt. Analysez le jeu de données d’entraînement ScorvaneLive.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Inactif</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Sélectionner le jeu de données d’entraînement IA Scorvane</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>Jeu de données des nouveaux impacts introuvable (images/train et labels/train attendus).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>Jeu de données de tous les impacts pas encore trouvé. Créez-le dans ScorvaneLive : Modèle d’entraînement &gt; Tous les impacts visibles.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Jeu de données introuvable ou vide.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Activez au moins une source de données et vérifiez son dossier.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>Le jeu de données est prêt pour l’entraînement Create ML.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Jeu de données analysé ; davantage d’exemples valides peuvent être nécessaires.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>%@ images trouvées : %@ exemples positifs d’impacts de balle, %@ exemples négatifs/de fond, %@ annotations incorrectes ou manquantes. Jeu de données de tous les impacts : %@ images.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Confirmateur de tir : %@ exemples ont une image avant le tir (%@ avec un nouvel impact).</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>Choisir un dossier pour le jeu de données de démonstration</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>Le jeu de données de démonstration n’a pas été créé.</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>%@ contient déjà d’autres fichiers. Choisissez un dossier vide, afin qu’aucun de vos fichiers ne soit écrasé.</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>Création du jeu de données de démonstration…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>Écriture d’images de cinq cibles sur trois jours de tir dans %@.</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>Le jeu de données de démonstration n’a pas pu être créé.</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>Jeu de données de démonstration créé.</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>Archives ZIP</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>Les outils RT-DETR ne sont pas encore installés. Cliquez sur Installer les outils RT-DETR (une seule fois, environ 1 Go).</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] Impossible de préparer les outils RT-DETR : %@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>Les outils RT-DETR n’ont pas été exécutés.</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>Les scripts du dossier RT-DETR ne correspondent pas à ceux de l’entraîneur et n’ont pas pu être remplacés. Vérifiez que le dossier est accessible en écriture (Ouvrir le dossier RT-DETR), puis réessayez.</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>Installation des outils RT-DETR…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>Télécharge PyTorch, Hugging Face Transformers et coremltools (environ 1 Go) dans le dossier propre de l’entraîneur. Cela prend quelques minutes, une seule fois.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>Outils RT-DETR installés.</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>Vous pouvez maintenant entraîner des détecteurs RT-DETR Float16 et Float32.</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>Les outils RT-DETR n’ont pas pu être installés.</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Consultez le journal d’entraînement. Python 3.11, 3.12 ou 3.13 est nécessaire (%@ ou Homebrew), ainsi qu’une connexion Internet. Un Mac Intel nécessite plutôt Python 3.9 à 3.12.</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>L’entraînement ne peut pas encore démarrer.</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>Aucun entraînement RT-DETR à convertir pour l’instant.</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>Entraînez d’abord un détecteur RT-DETR ; ensuite, il pourra être converti dans l’autre précision en une minute.</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>Conversion du dernier entraînement RT-DETR…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>Entraînement du détecteur RT-DETR…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>Exécute sur ce Mac les outils RT-DETR intégrés à l’entraîneur (Python, poids RT-DETR sous licence Apache-2.0). Mentions de licence : NOTICE.md dans le dossier RT-DETR.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>Détecteur RT-DETR (Float32) installé.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>Détecteur RT-DETR (Float16) installé.</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>ScorvaneLive sur ce Mac l’utilise désormais, et il figure dans la bibliothèque de modèles Core ML de ScorvaneLive à côté de vos autres modèles : cliquez-y sur Actualiser le modèle Core ML, puis sur Utiliser pour passer de l’un à l’autre. Pour l’iPhone ou l’iPad, cliquez sur « Afficher le modèle pour iPhone/iPad » et importez le .mlpackage dans ScorvaneLive. RT-DETR nécessite macOS 14 ou iOS 17 ou une version ultérieure.</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>Entraînement annulé.</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>Aucun nouveau modèle n’a été installé.</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>Échec de l’entraînement.</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>Plus d’exemples/de corrections nécessaires</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Exporter le jeu de données pour Windows</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>Le jeu de données n’a pas pu être exporté.</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>Python introuvable. Installez Python 3.12 depuis %@, ou cliquez sur Installer les outils RT-DETR.</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Exportation du jeu de données pour Windows…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Jeu de données exporté pour Windows.</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>Copiez le fichier ZIP sur le PC Windows et ouvrez-le dans ScorvaneLive AI Trainer pour Windows. Une fois l’entraînement terminé là-bas, rapportez son fichier ZIP et cliquez sur Importer un entraînement Windows…</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>Annulé</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Importer un entraînement Windows</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Importation de l’entraînement Windows…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>L’entraînement Windows n’a pas pu être importé.</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>Le confirmateur de tir a besoin d’au moins 5 exemples de nouveaux impacts avec une image avant le tir, sans annotation incorrecte. Collectez-les avec le mode Entraînement IA dans ScorvaneLive.</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>Au moins 10 images valides et 5 exemples positifs sont recommandés, sans annotation incorrecte.</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Le confirmateur de tir apprend à partir de petites images avant/après autour de chaque tir. Rien n’est téléchargé et le modèle n’est soumis à aucune licence tierce.</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML entraîne sur ce Mac avec le propre réseau de détection d’objets d’Apple. Rien n’est téléchargé et le modèle n’est soumis à aucune licence tierce.</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Préparation du processus d’entraînement Apple Create ML…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>Ce type d’entraînement n’est pas disponible.</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>Annulation…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>Annulation de l’entraînement…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>Démarrage</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Terminé</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Arrêté</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>Le dossier %@ n’a pas pu être créé.</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>Exemples de nouveaux impacts avec une image avant le tir : %@ (%@ sans cette image ont été ignorés).</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>Images de tous les impacts utilisées comme exemples d’impacts inchangés : %@.</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>Impossible de créer une répartition entraînement/validation à partir de ce jeu de données.</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>La partie « %@ » ne contient aucun impact annoté. Collectez davantage d’exemples positifs, idéalement lors d’un autre jour de tir.</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@ : %@ images avec nouvel impact, %@ images sans nouvel impact.</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>Création des images avant/après</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] Entraînement du confirmateur de tir démarré (%@ itérations).</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>Entraînement : %@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>Validation : %@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>Confirmateur de tir entraîné et installé (précision de validation %@).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>ScorvaneLive sur ce Mac utilise désormais le confirmateur de tir en mode Armé ; l’ancien modèle a été déplacé dans le dossier Backup. Pour l’iPhone ou l’iPad, cliquez sur « Afficher le modèle pour iPhone/iPad » pour trouver BulletHoleConfirmer.mlmodel, puis importez-le dans ScorvaneLive. Si ScorvaneLive est ouvert, cliquez sur « Actualiser le modèle Core ML ».</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>Jeu de données préparé.</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Entraînement avec Apple Create ML</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] Entraînement terminé en %@ s.</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Enregistrement et installation du modèle Core ML</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>Modèle entraîné et enregistré.</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>%@ enregistré. Rien n’a été installé pour ScorvaneLive.</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>Préparation de la répartition entraînement/validation</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Entraînement Create ML démarré (%@ itérations). Il s’exécute sur le GPU et le Neural Engine de ce Mac.</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>Modèle entraîné et installé avec succès.</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>BulletHoleDetector.mlmodel installé pour ScorvaneLive sur ce Mac. Pour l’iPhone ou l’iPad, cliquez sur « Afficher le modèle pour iPhone/iPad » et envoyez-le par AirDrop ou enregistrez-le sur iCloud Drive, puis importez-le dans ScorvaneLive. Si ScorvaneLive est ouvert, cliquez sur « Actualiser le modèle Core ML ».</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>« %@ » n’a pas pu être copié, car un élément portant le même nom existe déjà.</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>« %@ » n’a pas pu être copié : %@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>« %@ » n’a pas pu être écrit : %@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>Exemples de nouveaux impacts : %@ (seul l’impact le plus récent est annoté).</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>Exemples de tous les impacts : %@ (chaque impact visible est annoté).</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>Le modèle de cible sélectionné n’a pas encore assez d’exemples. Collectez au moins 10 images, dont au moins 5 exemples positifs d’impacts de balle.</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@ : %@ images, %@ impacts (%@ images de fond seul écartées).</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>%@ cadres surdimensionnés de nouveaux impacts sur cibles Normal réduits à %@ px.</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@ : validation = séance %@ (%@ images sur %@, un autre jour de tir).</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@ : une seule séance de tir, donc validation = ~20%% des tirs les plus récents (le score sera optimiste ; collectez un autre jour pour un vrai test).</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>Aucun modèle exporté pour l’instant.</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>Entraînez d’abord un modèle. Il est enregistré sous BulletHoleDetector.mlmodel pour ScorvaneLive sur Mac, iPhone et iPad.</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>Le dossier %@ n’a pas pu être créé : %@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>Le modèle n’a pas pu être déplacé vers %@ : %@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ n’est pas un fichier de modèle que ScorvaneLive peut charger.</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>Le modèle n’a pas pu être copié vers %@ : %@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>Le dossier n’a pas pu être ouvert.</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>Aucun gestionnaire de fichiers n’a répondu. Ouvrez-le vous-même : %@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>%@ trouvés, %@ manqués, %@ fausses alertes</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>Nouvel impact, score %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>Pas de nouvel impact, score %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>L’image %@ n’a pas pu être lue.</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>Le dossier %@ n’existe pas.</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>%@ n’a pas pu être lancé : %@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>%@ n’a pas pu être supprimé.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>%@ n’a pas pu être copié vers %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>%@ n’a pas pu être copié vers %@ : %@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>Le dossier %@ n’a pas pu être lu.</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] Passe %@ : impacts trouvés %@, faux objets acceptés %@.</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>(La ligne ci-dessus a été coupée après %@ caractères ; %@ caractères de plus ont été omis.)</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>La sortie des outils RT-DETR n’a pas pu être lue : %@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>Le kit RT-DETR s’est arrêté sur une erreur (%@). Consultez le journal d’entraînement.</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>Entraînement RT-DETR (GPU du Mac)</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Conversion en Core ML</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>Compression du fichier ZIP</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Décompression de l’entraînement Windows</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. Jeu de données d’entraînement</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. Entraîner le modèle d’impacts</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. Intégration ScorvaneLive</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>État</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>Journal d’entraînement</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>Dossier du jeu de données</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>Choisir…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>Analyser</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Images</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>Positives</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>Négatives</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>Incorrectes</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>Modèles de cible :</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>Inclure les exemples de nouveaux impacts (impact le plus récent annoté)</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>Ces images n’annotent que l’impact le plus récent ; les impacts plus anciens de la même image ne sont pas annotés et apprennent au modèle que les impacts sont du fond. Désactivez cette option dès que vous avez assez d’exemples de tous les impacts.</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>Inclure le jeu de données de tous les impacts (chaque impact annoté)</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>Dossier du jeu de données de tous les impacts</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Réduire les cadres des nouveaux impacts sur cibles Normal</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>Les anciens cadres faisaient 1,8 × le réglage de taille d’impact de l’app (p. ex. 65 px autour d’impacts de 8–12 px). Les cadres sont réduits autour de leur centre dans une copie préparée ; vos fichiers de données ne sont pas modifiés. Les cadres VisiColor restent tels quels.</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>Ouvrir le dossier du jeu de données</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>Aucune image d’entraînement trouvée. Pour essayer l’entraîneur sans ScorvaneLive, utilisez %@ &gt; %@ afin de générer un jeu de données de démonstration.</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Fichier</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>Créer un jeu de données de démonstration…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>Créé dans ScorvaneLive avec Modèle d’entraînement &gt; Tous les impacts visibles. Recommandé : ce sont les meilleures données d’entraînement pour un détecteur d’impacts. %@ images trouvées, dont %@ avec impacts.</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>Taille des cadres : %@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>Confirmateur de tir : %@ exemples de nouveaux impacts ont une image avant le tir, dont %@ avec un nouvel impact. Les images de tous les impacts servent d’exemples d’impacts déjà présents.</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>Prêt pour l’entraînement</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · entraînement et installation automatiques</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>Après l’entraînement, le modèle est installé pour ScorvaneLive sur ce Mac :</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>Tout modèle précédent est déplacé dans le dossier Backup. Chaque modèle entraîné est aussi ajouté à la bibliothèque de modèles Core ML de ScorvaneLive, où vous pouvez passer des modèles Create ML aux modèles RT-DETR avec Utiliser. Si ScorvaneLive est déjà ouvert, cliquez sur Actualiser le modèle Core ML.</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>Pour l’iPhone ou l’iPad : cliquez sur Afficher le modèle pour iPhone/iPad, puis envoyez le fichier par AirDrop ou enregistrez-le sur iCloud Drive et importez-le dans la bibliothèque de modèles de ScorvaneLive.</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>Ouvrir le dossier du modèle installé</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>Afficher le modèle pour iPhone/iPad</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>Installé</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Langue</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>Langue du système</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>Langue de l’interface. Le texte de la fenêtre change immédiatement ; les menus de macOS changent après le redémarrage de l’entraîneur.</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Ouvrir un autre entraîneur IA</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>Quitter %@</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Aide</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · Classificateur d’images</translation>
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
      <translation>Apple Create ML · Détecteur d’objets</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>Type de modèle</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>Confirmateur de tir · recommandé pour le mode Armé</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>Détecteur d’impacts · trouve chaque impact sur la cible</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>Moteur</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>Sortie</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>Données d’entraînement</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>‘All Target Models’ entraîne un détecteur général avec tous les modèles de cible collectés. Vous pouvez aussi entraîner un détecteur spécialisé pour B9, Dart Board, Fox, Deer, 5 circles ou un modèle personnalisé.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Avancé</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50 est un bon début. L’essentiel du temps sert à lire les images ; plus d’itérations ajoutent donc peu de temps.</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>Plus d’itérations peuvent améliorer la précision mais prennent plus de temps. 2000 est un bon début pour quelques centaines d’images. Create ML utilise automatiquement le GPU et le Neural Engine de ce Mac.</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>Entraîner et installer</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>Le détecteur d’impacts examine toute la cible et trouve chaque impact. Utilisez-le pour les réanalyses de tous les impacts ; il demande beaucoup plus d’exemples et s’entraîne bien plus longtemps.</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive repère d’abord un candidat grâce au bruit du tir et au changement dans l’image. Le confirmateur de tir n’examine ensuite qu’une petite image avant/après autour de cet endroit et répond « nouvel impact » ou « pas de nouvel impact ». Il demande bien moins d’exemples et s’entraîne en quelques minutes.</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac, iPhone, iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>Entraîné sur ce Mac par les outils RT-DETR intégrés à l’entraîneur (PyTorch), à partir de poids RT-DETR sous licence Apache-2.0 entraînés sur COCO. Lisez NOTICE.md dans le dossier RT-DETR avant de partager un modèle.</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Entraîné sur ce Mac avec Create ML d’Apple. Rien n’est téléchargé et le modèle n’est soumis à aucune licence tierce.</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>Itérations : %lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>L’entraîneur répartit les exemples par jour de tir, crée une image avant/après autour de chaque nouvel impact et autour d’endroits sans nouvel impact, entraîne le classificateur d’images d’Apple et installe le modèle pour ScorvaneLive. Les exemples sans image avant le tir sont ignorés.</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>Le kit RT-DETR copie le jeu de données avec la même répartition par jour de tir, affine RT-DETR sur le GPU de ce Mac, le convertit en Core ML et le vérifie par rapport à l’original. L’entraîneur l’installe ensuite pour ScorvaneLive. Les images sans impact sont conservées comme exemples de ce qui n’est pas un impact.</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>L’entraîneur crée une répartition entraînement/validation par jour de tir, convertit les cadres au format de Create ML, affine le détecteur d’objets d’Apple et installe le modèle pour ScorvaneLive. Les images sans impact sont écartées, car Create ML exige au moins un cadre par image.</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>Chargement…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>L’image ne peut pas être lue.</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>Terminé</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>Écoulé %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>Reste %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>Estimé</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>Progression RT-DETR</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Progression Create ML</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>Convertir le dernier entraînement RT-DETR</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>Crée la précision choisie (Float16 ou Float32) à partir du dernier entraînement RT-DETR, sans réentraîner.</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>Les fichiers de licence sont introuvables dans les outils RT-DETR de l’entraîneur. Il s’agit de NOTICE.md et LICENSE-Apache-2.0.txt dans le dossier RT-DETR de l’installation de l’entraîneur.</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>Licence RT-DETR (Apache 2.0)</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>La conception du modèle RT-DETR, ses poids de départ et une partie des outils RT-DETR de l’entraîneur sont sous licence Apache 2.0. Un modèle entraîné avec RT-DETR mentionne cette licence dans ses détails. Les mentions et la licence ci-dessous sont en anglais.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Fermer</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>La passe qui obtient le meilleur score sur les images de validation est conservée ; des passes supplémentaires coûtent du temps, mais pas de précision. Environ 20–30 secondes par passe pour quelques centaines d’images.</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>Passes sur les images : %lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>Moteur du détecteur</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML (actuel)</translation>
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
      <translation>RT-DETR est un détecteur à transformeur affiné en dehors de Create ML par les outils RT-DETR intégrés à l’entraîneur. Float16 est plus rapide et peut utiliser le Neural Engine ; Float32 correspond exactement au modèle entraîné mais s’exécute sur le GPU. Les deux nécessitent macOS 14 ou iOS 17 ou une version ultérieure dans ScorvaneLive. L’entraînement dure environ 20–40 minutes.</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>Installer les outils RT-DETR (environ 1 Go)</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>Ouvrir le dossier RT-DETR</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Entraîner sur un PC Windows</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>Une carte graphique NVIDIA entraîne RT-DETR plusieurs fois plus vite. Exportez le jeu de données, entraînez-le dans ScorvaneLive AI Trainer pour Windows, puis importez l’entraînement ici : ce Mac le convertit en Core ML et l’installe.</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Exporter le jeu de données pour Windows…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Importer un entraînement Windows…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Un téléchargement unique de PyTorch, Hugging Face Transformers et coremltools dans le dossier propre de l’entraîneur. Nécessite Python 3.11, 3.12 ou 3.13 (%@ ou Homebrew). Un Mac Intel nécessite plutôt Python 3.9 à 3.12.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>Outils RT-DETR installés</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>Outils RT-DETR pas encore installés</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>Perte</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>AP@0.5 de validation</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>Impacts trouvés</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>Faux objets acceptés</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>Passe</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>Itération</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>Suivre la dernière sortie</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>Désactivez pour lire la sortie précédente sans défilement automatique.</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>La sortie de l’entraînement apparaîtra ici au démarrage de l’entraînement.</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>Résultats de validation</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>Vérification des images de validation… %@ sur %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>Les fichiers de résultats n’ont pas pu être écrits : %@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>Les résultats de validation n’ont pas pu être établis : %@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>Seuil de score</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Trouvé</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>Manqué</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>Fausse alerte</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>Images de validation, les pires d’abord</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>Images avant/après mal jugées par le confirmateur de tir</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>Enregistré sous %@ et %@ dans %@</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>%@ images, %@ impacts, AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>Modèle de cible</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Images</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>Impacts</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>%@ images, exactitude %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>Nouveaux impacts</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>Exactitude</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@ (enregistré %@)</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>Rappel %@ · Précision %@ · %@ trouvés, %@ manqués, %@ fausses alertes</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>Exactitude %@ · Rappel %@ · Précision %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@ ; images à trous complets seules : %@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>Le détecteur de trous part des poids ImageNet d’EfficientNet-Lite0 (licence Apache 2.0, par les auteurs de timm, issus du Hugging Face Hub sous le nom timm/efficientnet_lite0.ra_in1k). Son réseau de départ a été entraîné sur des cibles générées et sur les photos de cibles Shootsoft (CC BY 4.0, par les auteurs de Shootsoft).</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@ (impossible à lire ou à décoder comme image)</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@ (trop volumineuse pour la mémoire)</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>La partie « %@ » écarte %@ échantillon(s) dont les images sont inutilisables : %@.</translation>
    </message>
  </context>
</TS>
