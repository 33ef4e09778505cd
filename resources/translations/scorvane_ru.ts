<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>About %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Estimating…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Finishing…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Idle</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>ZIP archives</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Training failed.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cancelled</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cancelling…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Starting</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Complete</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Stopped</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Training: %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Validation: %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Status</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Training Log</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Dataset folder</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Choose…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Scan</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Images</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Positive</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Negative</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Malformed</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Target models:</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Ready to train</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Installed</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Language</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>System default</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>File</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Quit %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Help</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>RT-DETR · Float16</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>RT-DETR · Float32</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Apple Create ML · Object Detector</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Model type</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Engine</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Output</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Training set</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Advanced</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cancel</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Finished</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>ETA %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Estimated</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Create ML progress</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Close</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Detector engine</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>RT-DETR Float16 · Neural Engine</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>RT-DETR Float32 · GPU</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>RT-DETR is a transformer detector fine-tuned outside Create ML by the trainer’s built-in RT-DETR tools. Float16 is faster and can use the Neural Engine; Float32 matches the trained model exactly but runs on the GPU. Both need macOS 14 or iOS 17 or later in ScorvaneLive. Training takes about 20–40 minutes.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Follow latest output</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation type="unfinished" />
    </message>
  </context>
</TS>
