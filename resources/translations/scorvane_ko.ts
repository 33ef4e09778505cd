<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(빌드 %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>%@에 관하여</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>추정 중…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>마무리 중…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>준비됨. ScorvaneLive 학습 데이터셋을 스캔하세요.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>대기</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Scorvane AI 학습 데이터셋 선택</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>새 탄착 데이터셋을 찾을 수 없습니다(images/train 및 labels/train 필요).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>전체 탄흔 데이터셋을 아직 찾을 수 없습니다. ScorvaneLive에서 만드세요: 학습 모델 &gt; 보이는 모든 탄흔.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>데이터셋을 찾을 수 없거나 비어 있습니다.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>데이터셋 소스를 하나 이상 켜고 해당 폴더를 확인하세요.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>데이터셋이 Create ML 학습 준비가 되었습니다.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>데이터셋을 스캔했습니다. 유효한 샘플이 더 필요할 수 있습니다.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>이미지 %@개 발견: 탄흔 양성 샘플 %@개, 음성/배경 샘플 %@개, 잘못되었거나 누락된 레이블 %@개. 전체 탄흔 데이터셋: 이미지 %@개.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>사격 확인기: 샘플 %@개에 사격 전 이미지가 있습니다(새 탄흔 있음 %@개).</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>데모 데이터셋 폴더 선택</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>데모 데이터셋을 만들지 않았습니다.</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>%@에 이미 다른 파일이 있습니다. 사용자의 파일을 덮어쓰지 않도록 빈 폴더를 선택하세요.</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>데모 데이터셋을 만드는 중…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>세 번의 사격일에 걸친 다섯 가지 표적의 사진을 %@에 쓰는 중입니다.</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>데모 데이터셋을 만들 수 없습니다.</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>데모 데이터셋을 만들었습니다.</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>ZIP 아카이브</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>RT-DETR 도구가 아직 설치되지 않았습니다. RT-DETR 도구 설치를 누르세요(한 번만, 약 1GB).</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] RT-DETR 도구를 준비할 수 없습니다: %@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>RT-DETR 도구가 실행되지 않았습니다.</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>RT-DETR 폴더의 스크립트가 트레이너에 내장된 스크립트와 일치하지 않으며 교체할 수 없었습니다. 폴더에 쓸 수 있는지 확인한 다음(RT-DETR 폴더 열기) 다시 시도하세요.</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>RT-DETR 도구 설치 중…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>PyTorch, Hugging Face Transformers, coremltools(약 1GB)를 트레이너 전용 폴더에 다운로드합니다. 한 번만, 몇 분 정도 걸립니다.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>RT-DETR 도구가 설치되었습니다.</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>이제 RT-DETR Float16 및 Float32 검출기를 학습할 수 있습니다.</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>RT-DETR 도구를 설치할 수 없습니다.</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>학습 로그를 확인하세요. Python 3.11, 3.12 또는 3.13(%@ 또는 Homebrew)과 인터넷 연결이 필요합니다. Intel Mac에서는 대신 Python 3.9~3.12가 필요합니다.</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>아직 학습을 시작할 수 없습니다.</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>아직 변환할 RT-DETR 학습이 없습니다.</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>RT-DETR 검출기를 한 번 학습하세요. 그 후에는 1분 안에 다른 정밀도로 변환할 수 있습니다.</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>마지막 RT-DETR 학습 변환 중…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>RT-DETR 검출기 학습 중…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>트레이너에 내장된 RT-DETR 도구(Python, Apache-2.0 라이선스 RT-DETR 가중치)를 이 Mac에서 실행합니다. 라이선스 고지: RT-DETR 폴더의 NOTICE.md.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>RT-DETR 검출기(Float32)가 설치되었습니다.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>RT-DETR 검출기(Float16)가 설치되었습니다.</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>이제 이 Mac의 ScorvaneLive에서 이 모델을 사용하며, ScorvaneLive의 Core ML 모델 라이브러리에 다른 모델과 함께 표시됩니다. 그곳에서 Core ML 모델 새로 고침을 누른 다음 사용을 눌러 모델을 전환하세요. iPhone 또는 iPad의 경우 ‘iPhone/iPad용 모델 보기’를 누르고 .mlpackage를 ScorvaneLive로 가져오세요. RT-DETR에는 macOS 14 또는 iOS 17 이상이 필요합니다.</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>학습이 취소되었습니다.</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>새 모델이 설치되지 않았습니다.</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>학습에 실패했습니다.</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>샘플 추가/수정 필요</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Windows용 데이터셋 내보내기</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>데이터셋을 내보낼 수 없습니다.</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>Python을 찾을 수 없습니다. %@에서 Python 3.12를 설치하거나 RT-DETR 도구 설치를 누르세요.</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Windows용 데이터셋 내보내는 중…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Windows용 데이터셋을 내보냈습니다.</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>ZIP 파일을 Windows PC에 복사하고 ScorvaneLive AI Trainer for Windows에서 여세요. 그곳에서 학습이 끝나면 해당 ZIP 파일을 다시 가져와 Windows 학습 가져오기…를 누르세요.</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>취소됨</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Windows 학습 가져오기</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Windows 학습 가져오는 중…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>Windows 학습을 가져올 수 없습니다.</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>사격 확인기에는 사격 전 이미지가 있고 잘못된 레이블이 없는 새 탄착 샘플이 5개 이상 필요합니다. ScorvaneLive의 AI 학습 모드로 수집하세요.</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>잘못된 레이블 없이 유효한 이미지 10개 이상과 양성 샘플 5개 이상을 권장합니다.</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>사격 확인기는 각 사격 주변의 작은 전후 비교 이미지로 학습합니다. 아무것도 다운로드하지 않으며, 모델에는 타사 라이선스가 없습니다.</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML은 Apple의 자체 객체 검출 네트워크로 이 Mac에서 학습합니다. 아무것도 다운로드하지 않으며, 모델에는 타사 라이선스가 없습니다.</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Apple Create ML 학습 워크플로 준비 중…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>이 유형의 학습은 사용할 수 없습니다.</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>취소 중…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>학습 취소 중…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>시작 중</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>완료</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>중지됨</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>폴더 %@을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>사격 전 이미지가 있는 새 탄착 샘플: %@개(이미지가 없는 %@개는 건너뜀).</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>변하지 않은 탄흔의 예로 사용한 전체 탄흔 이미지: %@개.</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>이 데이터셋으로 학습/검증 분할을 만들 수 없습니다.</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>‘%@’ 분할에 레이블이 지정된 탄흔이 없습니다. 가능하면 다른 사격일에 양성 샘플을 더 수집하세요.</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@: 새 탄흔 있는 이미지 %@개, 새 탄흔 없는 이미지 %@개.</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>전후 비교 이미지 만드는 중</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] 사격 확인기 학습 시작(반복 %@회).</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>학습: %@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>검증: %@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>사격 확인기를 학습하고 설치했습니다(검증 정확도 %@).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>이제 이 Mac의 ScorvaneLive는 Armed 모드에서 사격 확인기를 사용합니다. 이전 모델은 Backup 폴더로 이동했습니다. iPhone 또는 iPad의 경우 ‘iPhone/iPad용 모델 보기’를 눌러 BulletHoleConfirmer.mlmodel을 찾은 다음 ScorvaneLive로 가져오세요. ScorvaneLive가 열려 있으면 ‘Core ML 모델 새로 고침’을 누르세요.</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>데이터셋이 준비되었습니다.</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Apple Create ML로 학습 중</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] 학습이 %@초 만에 끝났습니다.</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Core ML 모델 저장 및 설치 중</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>모델을 학습하고 저장했습니다.</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>%@을(를) 저장했습니다. ScorvaneLive에는 아무것도 설치되지 않았습니다.</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>학습/검증 분할 준비 중</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Create ML 학습 시작(반복 %@회). 이 Mac의 GPU와 Neural Engine에서 실행됩니다.</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>모델을 학습하고 설치했습니다.</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>이 Mac의 ScorvaneLive용으로 BulletHoleDetector.mlmodel을 설치했습니다. iPhone 또는 iPad의 경우 ‘iPhone/iPad용 모델 보기’를 누르고 AirDrop으로 보내거나 iCloud Drive에 저장한 다음 ScorvaneLive로 가져오세요. ScorvaneLive가 열려 있으면 ‘Core ML 모델 새로 고침’을 누르세요.</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>같은 이름의 항목이 이미 있으므로 ‘%@’을(를) 복사할 수 없습니다.</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>‘%@’을(를) 복사할 수 없습니다: %@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>‘%@’을(를) 쓸 수 없습니다: %@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>새 탄착 샘플: %@개(최신 탄흔만 레이블 지정).</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>전체 탄흔 샘플: %@개(보이는 모든 탄흔 레이블 지정).</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>선택한 표적 모델의 예시가 아직 부족합니다. 탄흔 양성 샘플 5개 이상을 포함해 이미지를 10개 이상 수집하세요.</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@: 이미지 %@개, 탄흔 %@개(배경만 있는 이미지 %@개 제외).</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>Normal 표적의 너무 큰 새 탄착 상자 %@개를 %@px로 줄였습니다.</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@: 검증 = 세션 %@(이미지 %@/%@개, 다른 사격일).</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@: 사격 세션이 하나뿐이므로 검증 = 최신 사격의 약 20%%(점수가 낙관적으로 나옵니다. 제대로 테스트하려면 다른 날에 수집하세요).</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>아직 내보낸 모델이 없습니다.</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>먼저 모델을 학습하세요. Mac, iPhone, iPad의 ScorvaneLive용 BulletHoleDetector.mlmodel로 저장됩니다.</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>폴더 %@을(를) 만들 수 없습니다: %@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>모델을 %@(으)로 이동할 수 없습니다: %@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@은(는) ScorvaneLive가 불러올 수 있는 모델 파일이 아닙니다.</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>모델을 %@(으)로 복사할 수 없습니다: %@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>폴더를 열 수 없습니다.</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>응답한 파일 관리자가 없습니다. 직접 여세요: %@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>찾음 %@, 놓침 %@, 오경보 %@</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>새 탄흔, 점수 %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>새 탄흔 없음, 점수 %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>이미지 %@을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>폴더 %@이(가) 없습니다.</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>%@을(를) 시작할 수 없습니다: %@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>%@을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>%@을(를) %@(으)로 복사할 수 없습니다.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>%@을(를) %@(으)로 복사할 수 없습니다: %@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>폴더 %@을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] 패스 %@: 찾은 탄흔 %@, 받아들인 오검출 %@.</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>(위 줄은 %@자에서 잘렸습니다. 나머지 %@자는 생략되었습니다.)</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>RT-DETR 도구의 출력을 읽을 수 없습니다: %@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>RT-DETR 키트가 오류로 중지되었습니다(%@). 학습 로그를 확인하세요.</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>RT-DETR 학습 중(Mac GPU)</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Core ML로 변환 중</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>ZIP 파일 압축 중</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Windows 학습 압축 해제 중</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. 학습 데이터셋</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. 탄흔 모델 학습</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. ScorvaneLive 연동</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>상태</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>학습 로그</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>데이터셋 폴더</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>선택…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>스캔</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>이미지</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>양성</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>음성</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>오류</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>표적 모델:</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>새 탄착 샘플 포함(최신 탄흔 레이블 지정)</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>이 이미지들은 최신 탄흔에만 레이블이 지정되어 있습니다. 같은 이미지의 이전 탄흔은 레이블이 없어서 모델에게 탄흔을 배경이라고 가르치게 됩니다. 전체 탄흔 샘플이 충분해지면 끄세요.</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>전체 탄흔 데이터셋 포함(모든 탄흔 레이블 지정)</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>전체 탄흔 데이터셋 폴더</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Normal 표적 새 탄착 상자 줄이기</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>이전 상자는 앱의 탄흔 크기 설정의 1.8 ×였습니다(예: 8–12px 탄흔 주위에 65px). 상자는 준비된 복사본에서 중심을 기준으로 줄어들며, 데이터셋 파일은 변경되지 않습니다. VisiColor 상자는 그대로 둡니다.</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>데이터셋 폴더 열기</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>학습 사진을 찾을 수 없습니다. ScorvaneLive 없이 트레이너를 사용해 보려면 %@ &gt; %@에서 데모 데이터셋을 생성하세요.</translation>
    </message>
    <message>
      <source>File</source>
      <translation>파일</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>데모 데이터셋 만들기…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>ScorvaneLive에서 학습 모델 &gt; 보이는 모든 탄흔으로 만든 데이터셋입니다. 권장: 탄흔 검출기에 가장 좋은 학습 데이터입니다. 이미지 %@개 발견, 그중 %@개에 탄흔이 있습니다.</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>상자 크기: %@px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>사격 확인기: 새 탄착 샘플 %@개에 사격 전 이미지가 있으며, 그중 %@개에 새 탄흔이 있습니다. 전체 탄흔 이미지는 이미 있던 탄흔의 예로 사용됩니다.</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>학습 준비됨</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · 자동 학습 및 설치</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>학습이 끝나면 모델이 이 Mac의 ScorvaneLive용으로 설치됩니다:</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>이전 모델은 Backup 폴더로 이동합니다. 학습한 모든 모델은 ScorvaneLive의 Core ML 모델 라이브러리에도 추가되므로, 그곳에서 사용을 눌러 Create ML 모델과 RT-DETR 모델을 전환할 수 있습니다. ScorvaneLive가 이미 열려 있으면 Core ML 모델 새로 고침을 누르세요.</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>iPhone 또는 iPad의 경우: iPhone/iPad용 모델 보기를 누른 다음 파일을 AirDrop으로 보내거나 iCloud Drive에 저장하고 ScorvaneLive의 모델 라이브러리로 가져오세요.</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>설치된 모델 폴더 열기</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>iPhone/iPad용 모델 보기</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>설치됨</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>언어</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>시스템 기본값</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>인터페이스 언어. 창의 텍스트는 즉시 바뀌고, macOS 메뉴는 트레이너를 다시 시작한 후에 바뀝니다.</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>다른 AI Trainer 열기</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>%@ 종료</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>도움말</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · 이미지 분류기</translation>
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
      <translation>Apple Create ML · 객체 검출기</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>모델 유형</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>사격 확인기 · Armed 모드에 권장</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>탄흔 검출기 · 표적의 모든 탄흔 찾기</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>엔진</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>출력</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>학습 세트</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>‘All Target Models’는 수집한 모든 표적 모델로 일반 검출기 하나를 학습합니다. 대신 B9, Dart Board, Fox, Deer, 5 circles 또는 사용자 지정 모델 전용 검출기를 학습할 수도 있습니다.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>고급</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50으로 시작하는 것이 좋습니다. 대부분의 시간은 이미지를 읽는 데 쓰이므로 반복을 늘려도 시간이 거의 늘지 않습니다.</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>반복을 늘리면 정확도가 좋아질 수 있지만 시간이 더 걸립니다. 이미지 수백 개라면 2000으로 시작하는 것이 좋습니다. Create ML은 이 Mac의 GPU와 Neural Engine을 자동으로 사용합니다.</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>학습 및 설치</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>취소</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>탄흔 검출기는 표적 전체를 보고 모든 탄흔을 찾습니다. 전체 탄흔 재스캔에 사용하세요. 훨씬 많은 샘플이 필요하고 학습 시간도 훨씬 깁니다.</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive는 먼저 사격음과 이미지 변화로 후보를 찾습니다. 그런 다음 사격 확인기가 그 지점 주변의 작은 전후 비교 이미지만 보고 “새 탄흔” 또는 “새 탄흔 없음”으로 답합니다. 필요한 샘플이 훨씬 적고 몇 분 만에 학습됩니다.</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac, iPhone, iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>트레이너에 내장된 RT-DETR 도구(PyTorch)로 이 Mac에서 학습했으며, COCO로 학습된 Apache-2.0 라이선스 RT-DETR 가중치에서 시작했습니다. 모델을 공유하기 전에 RT-DETR 폴더의 NOTICE.md를 읽으세요.</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Apple의 Create ML로 이 Mac에서 학습했습니다. 아무것도 다운로드하지 않으며, 모델에는 타사 라이선스가 없습니다.</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>반복: %lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>트레이너는 샘플을 사격일별로 나누고, 새 탄흔마다 그리고 새 탄흔이 없는 지점 주변에 전후 비교 이미지를 만들고, Apple의 이미지 분류기를 학습한 뒤 ScorvaneLive용으로 모델을 설치합니다. 사격 전 이미지가 없는 샘플은 건너뜁니다.</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>RT-DETR 키트는 같은 사격일별 분할로 데이터셋을 복사하고, 이 Mac의 GPU에서 RT-DETR을 미세 조정한 뒤 Core ML로 변환하여 원본과 대조합니다. 그런 다음 트레이너가 ScorvaneLive용으로 설치합니다. 탄흔이 없는 이미지는 탄흔이 아닌 것의 예로 유지됩니다.</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>트레이너는 사격일별로 학습/검증 분할을 만들고, 상자를 Create ML 형식으로 변환하고, Apple의 객체 검출기를 미세 조정한 뒤 ScorvaneLive용으로 모델을 설치합니다. Create ML은 이미지마다 상자가 하나 이상 필요하므로 탄흔이 없는 이미지는 제외됩니다.</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>불러오는 중…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>이미지를 읽을 수 없습니다.</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>완료됨</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>경과 %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>남은 시간 %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>추정</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>RT-DETR 진행률</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Create ML 진행률</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>마지막 RT-DETR 학습 변환</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>다시 학습하지 않고 마지막 RT-DETR 학습에서 선택한 정밀도(Float16 또는 Float32)를 만듭니다.</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>트레이너의 RT-DETR 도구에서 라이선스 파일을 찾을 수 없습니다. 트레이너 설치 위치의 RT-DETR 폴더에 있는 NOTICE.md와 LICENSE-Apache-2.0.txt입니다.</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>RT-DETR 라이선스(Apache 2.0)</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>RT-DETR 모델 설계, 초기 가중치, 트레이너의 RT-DETR 도구 일부는 Apache License 2.0을 따릅니다. RT-DETR로 학습한 모델은 세부 정보에 이 라이선스를 표시합니다. 아래의 고지와 라이선스는 영어로 되어 있습니다.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>닫기</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>검증 이미지에서 점수가 가장 좋은 패스가 유지되므로 추가 패스는 시간만 들 뿐 정확도는 떨어지지 않습니다. 이미지 수백 개 기준으로 패스당 약 20–30초입니다.</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>이미지 전체 패스 수: %lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>검출기 엔진</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML(현재)</translation>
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
      <translation>RT-DETR은 트레이너에 내장된 RT-DETR 도구가 Create ML 밖에서 미세 조정하는 트랜스포머 검출기입니다. Float16은 더 빠르고 Neural Engine을 사용할 수 있으며, Float32는 학습된 모델과 정확히 일치하지만 GPU에서 실행됩니다. 둘 다 ScorvaneLive에서 macOS 14 또는 iOS 17 이상이 필요합니다. 학습에는 약 20–40분이 걸립니다.</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>RT-DETR 도구 설치(약 1GB)</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>RT-DETR 폴더 열기</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Windows PC에서 학습</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>NVIDIA 그래픽 카드는 RT-DETR을 몇 배 더 빠르게 학습합니다. 데이터셋을 내보내 ScorvaneLive AI Trainer for Windows에서 학습한 다음 여기에서 학습을 가져오세요. 이 Mac이 Core ML로 변환하여 설치합니다.</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Windows용 데이터셋 내보내기…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Windows 학습 가져오기…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>PyTorch, Hugging Face Transformers, coremltools를 트레이너 전용 폴더에 한 번 다운로드합니다. Python 3.11, 3.12 또는 3.13(%@ 또는 Homebrew)이 필요합니다. Intel Mac에서는 대신 Python 3.9~3.12가 필요합니다.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>RT-DETR 도구 설치됨</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>RT-DETR 도구가 아직 설치되지 않음</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>손실</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>검증 AP@0.5</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>찾은 탄흔</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>받아들인 오검출</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>패스</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>반복</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>최신 출력 따라가기</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>끄면 자동 스크롤 없이 이전 출력을 읽을 수 있습니다.</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>학습이 시작되면 학습 출력이 여기에 표시됩니다.</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>검증 결과</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>검증 이미지 확인 중… %@ / %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>결과 파일을 쓸 수 없습니다: %@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>검증 결과를 만들 수 없습니다: %@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>점수 임계값</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>찾음</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>놓침</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>오경보</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>검증 이미지, 나쁜 순서대로</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>사격 확인기가 틀린 전/후 이미지</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>%@ 및 %@(으)로 %@에 저장됨</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>이미지 %@장, 탄흔 %@개, AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>표적 모델</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>이미지</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>탄흔</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>이미지 %@장, 정확도 %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>새 탄흔</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>정확도</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@ (저장값 %@)</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>재현율 %@ · 정밀도 %@ · 찾음 %@, 놓침 %@, 오경보 %@</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>정확도 %@ · 재현율 %@ · 정밀도 %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@; 모든 탄흔 사진만: %@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>탄흔 검출기는 EfficientNet-Lite0의 ImageNet 가중치(Apache License 2.0, timm 저자, Hugging Face Hub의 timm/efficientnet_lite0.ra_in1k)에서 시작합니다. 초기 네트워크는 생성된 표적과 Shootsoft 표적 사진(CC BY 4.0, Shootsoft 저자)으로 학습되었습니다.</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@ (이미지로 읽거나 디코딩할 수 없음)</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@ (메모리에 비해 너무 큼)</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>“%@” 분할에서 이미지를 사용할 수 없는 샘플 %@개를 제외했습니다: %@.</translation>
    </message>
  </context>
</TS>
