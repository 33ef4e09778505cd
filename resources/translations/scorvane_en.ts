<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(build %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>About %@</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>Estimating…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>Finishing…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Ready. Scan the ScorvaneLive training dataset.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Idle</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Select Scorvane AI Training Dataset</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>New-impact dataset not found (expected images/train and labels/train).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Dataset not found or empty.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Enable at least one dataset source and check its folder.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>Dataset is ready for Create ML training.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Dataset scanned; more valid samples may be needed.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>Choose a Folder for the Demo Dataset</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>The demo dataset was not created.</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>Creating the demo dataset…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>Writing pictures of five targets over three shooting days into %@.</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>The demo dataset could not be created.</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>Demo dataset created.</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>ZIP archives</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>The RT-DETR tools were not run.</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>Installing the RT-DETR tools…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>RT-DETR tools installed.</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>You can now train RT-DETR Float16 and Float32 detectors.</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>The RT-DETR tools could not be installed.</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>Training cannot start yet.</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>No RT-DETR training to convert yet.</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>Converting the last RT-DETR training…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>Training the RT-DETR detector…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>RT-DETR detector (Float32) installed.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>RT-DETR detector (Float16) installed.</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>Training cancelled.</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>No new model was installed.</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>Training failed.</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>More samples/repairs needed</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Export Dataset for Windows</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>The dataset could not be exported.</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Exporting the dataset for Windows…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Dataset exported for Windows.</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>Cancelled</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Import Windows Training</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Importing the Windows training…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>The Windows training could not be imported.</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Preparing the Apple Create ML training workflow…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>This kind of training is not available.</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>Cancelling…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>Cancelling training…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>Starting</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Complete</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Stopped</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>The folder %@ could not be created.</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>All-holes images used as unchanged-hole examples: %@.</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>Unable to create a train/validation split from this dataset.</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@: %@ new-hole pictures, %@ no-new-hole pictures.</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>Building before/after pictures</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] Shot confirmer training started (%@ iterations).</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>Training: %@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>Validation: %@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>Shot confirmer trained and installed (validation accuracy %@).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>Dataset prepared.</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Training with Apple Create ML</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] Training finished in %@ s.</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Saving and installing the Core ML model</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>Model trained and saved.</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>Saved %@. Nothing was installed for ScorvaneLive.</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>Preparing train/validation split</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>Model trained and installed successfully.</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>“%@” could not be copied because an item with the same name already exists.</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>“%@” could not be copied: %@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>“%@” could not be written: %@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>New-impact samples: %@ (newest hole labelled only).</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>All-holes samples: %@ (every visible hole labelled).</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@: %@ images, %@ holes (%@ background-only images left out).</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@: validation = session %@ (%@ of %@ images, a different shooting day).</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>No exported model yet.</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>The folder %@ could not be created: %@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>The model could not be moved to %@: %@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ is not a model file ScorvaneLive can load.</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>The model could not be copied to %@: %@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>The folder could not be opened.</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>No file manager answered. Open it by hand: %@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>%@ found, %@ missed, %@ false alarms</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>New hole, scored %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>No new hole, scored %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>The picture %@ could not be read.</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>The folder %@ does not exist.</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>%@ could not be started: %@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>%@ could not be removed.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>%@ could not be copied to %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>%@ could not be copied to %@: %@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>The folder %@ could not be read.</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>(The line above was cut after %@ characters; %@ more characters were left out.)</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>The output of the RT-DETR tools could not be read: %@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>The RT-DETR kit stopped with an error (%@). See the training log.</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>Training RT-DETR (Mac GPU)</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Converting to Core ML</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>Packing the ZIP file</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Unpacking the Windows training</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. Training Dataset</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. Train Bullet-Hole Model</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. ScorvaneLive Integration</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>Training Log</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>Dataset folder</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>Choose…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>Scan</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Images</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>Positive</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>Negative</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>Malformed</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>Target models:</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>Include new-impact samples (newest hole labelled)</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>Include all-holes dataset (every hole labelled)</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>All-holes dataset folder</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Tighten Normal-target new-impact boxes</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>Open Dataset Folder</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</translation>
    </message>
    <message>
      <source>File</source>
      <translation>File</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>Create Demo Dataset…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>Box size: %@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>Ready to train</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · automatic training and installation</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>After training, the model is installed for ScorvaneLive on this Mac:</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>Open Installed Model Folder</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>Show Model for iPhone/iPad</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>Installed</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Language</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>System default</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Open Another AI Trainer</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>Quit %@</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Help</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · Image Classifier</translation>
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
      <translation>Apple Create ML · Object Detector</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>Model type</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>Shot confirmer · recommended for Armed mode</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>Hole detector · finds every hole on the target</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>Engine</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>Output</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>Training set</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Advanced</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>Train &amp; Install</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac, iPhone, iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>Iterations: %lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>Loading…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>The picture cannot be read.</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>Finished</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>Elapsed %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>ETA %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>Estimated</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>RT-DETR progress</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Create ML progress</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>Convert Last RT-DETR Training</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>RT-DETR Licence (Apache 2.0)</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>Passes over the pictures: %lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>Detector engine</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML (current)</translation>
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
      <translation>RT-DETR is a transformer detector fine-tuned outside Create ML by the trainer’s built-in RT-DETR tools. Float16 is faster and can use the Neural Engine; Float32 matches the trained model exactly but runs on the GPU. Both need macOS 14 or iOS 17 or later in ScorvaneLive. Training takes about 20–40 minutes.</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>Install RT-DETR Tools (about 1 GB)</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>Open RT-DETR Folder</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Train on a Windows PC</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Export Dataset for Windows…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Import Windows Training…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>RT-DETR tools installed</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>RT-DETR tools not installed yet</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>Loss</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>Validation AP@0.5</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>Holes found</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>False objects accepted</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>Pass</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>Iteration</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>Follow latest output</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>Turn off to read earlier output without automatic scrolling.</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>Training output will appear here when training starts.</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>Validation Results</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>Checking the validation pictures… %@ of %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>The results files could not be written: %@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>The validation results could not be made: %@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>Score threshold</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Found</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>Missed</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>False alarm</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>Validation pictures, worst first</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>Before/after pictures the shot confirmer got wrong</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>Saved as %@ and %@ in %@</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>%@ pictures, %@ holes, AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>Target model</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Pictures</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>Holes</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>%@ pictures, accuracy %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>New holes</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>Accuracy</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@ (stored %@)</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>Accuracy %@ · Recall %@ · Precision %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@; all-holes pictures alone: %@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@ (cannot be read or decoded as a picture)</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@ (too large for memory)</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</translation>
    </message>
  </context>
</TS>
