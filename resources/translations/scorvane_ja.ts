<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>（ビルド %@）</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>%@ について</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>推定中…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>完了処理中…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>準備完了。ScorvaneLive のトレーニングデータセットをスキャンしてください。</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>待機中</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Scorvane AI トレーニングデータセットを選択</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>新着弾データセットが見つかりません（images/train と labels/train が必要です）。</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>全弾痕データセットはまだ見つかりません。ScorvaneLive で作成してください：トレーニングモデル &gt; 見えるすべての弾痕。</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>データセットが見つからないか、空です。</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>少なくとも 1 つのデータセットソースを有効にし、そのフォルダを確認してください。</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>データセットは Create ML でのトレーニングの準備ができています。</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>データセットをスキャンしました。有効なサンプルがもっと必要な場合があります。</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>%@ 枚の画像が見つかりました：弾痕の陽性サンプル %@ 件、陰性/背景サンプル %@ 件、不正または欠落したラベル %@ 件。全弾痕データセット：%@ 枚の画像。</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>着弾確認モデル：%@ 件のサンプルに射撃前の画像があります（うち新しい弾痕あり %@ 件）。</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>デモデータセットのフォルダを選択</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>デモデータセットは作成されませんでした。</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>%@ にはすでに他のファイルがあります。あなたのファイルが上書きされないよう、空のフォルダを選んでください。</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>デモデータセットを作成しています…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>5種類の標的を3日間の射撃日に撮影した画像を %@ に書き込んでいます。</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>デモデータセットを作成できませんでした。</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>デモデータセットを作成しました。</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>ZIP アーカイブ</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>RT-DETR ツールはまだインストールされていません。「RT-DETR ツールをインストール」を押してください（1 回のみ、約 1 GB）。</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] RT-DETR ツールを準備できませんでした：%@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>RT-DETR ツールは実行されませんでした。</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>RT-DETR フォルダ内のスクリプトがトレーナー内蔵のものと一致せず、置き換えられませんでした。フォルダに書き込めるか確認してから（RT-DETR フォルダを開く）、もう一度お試しください。</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>RT-DETR ツールをインストール中…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>PyTorch、Hugging Face Transformers、coremltools（約 1 GB）をトレーナー専用のフォルダにダウンロードします。数分かかりますが、1 回だけです。</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>RT-DETR ツールをインストールしました。</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>RT-DETR の Float16 および Float32 検出器をトレーニングできるようになりました。</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>RT-DETR ツールをインストールできませんでした。</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>トレーニングログを確認してください。Python 3.11、3.12 または 3.13（%@ または Homebrew）とインターネット接続が必要です。Intel Mac では代わりに Python 3.9〜3.12 が必要です。</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>トレーニングはまだ開始できません。</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>変換できる RT-DETR トレーニングはまだありません。</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>まず RT-DETR 検出器を 1 回トレーニングしてください。その後、1 分ほどでもう一方の精度に変換できます。</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>前回の RT-DETR トレーニングを変換中…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>RT-DETR 検出器をトレーニング中…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>トレーナー内蔵の RT-DETR ツール（Python、Apache-2.0 ライセンスの RT-DETR 重み）をこの Mac で実行します。ライセンス情報：RT-DETR フォルダ内の NOTICE.md。</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>RT-DETR 検出器（Float32）をインストールしました。</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>RT-DETR 検出器（Float16）をインストールしました。</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>この Mac の ScorvaneLive で使用されるようになり、ScorvaneLive の Core ML モデルライブラリにもほかのモデルと並んで表示されます。そこで「Core ML モデルを更新」を押し、「使用」で切り替えられます。iPhone または iPad の場合は、「iPhone/iPad 用モデルを表示」を押して .mlpackage を ScorvaneLive に読み込んでください。RT-DETR には macOS 14 または iOS 17 以降が必要です。</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>トレーニングをキャンセルしました。</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>新しいモデルはインストールされませんでした。</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>トレーニングに失敗しました。</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>サンプルの追加/修正が必要</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Windows 用にデータセットを書き出す</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>データセットを書き出せませんでした。</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>Python が見つかりません。%@ から Python 3.12 をインストールするか、「RT-DETR ツールをインストール」を押してください。</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Windows 用にデータセットを書き出し中…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Windows 用にデータセットを書き出しました。</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>ZIP ファイルを Windows PC にコピーし、ScorvaneLive AI Trainer for Windows で開いてください。向こうでトレーニングが終わったら、その ZIP ファイルを持ち帰り、「Windows のトレーニングを読み込む…」を押してください。</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>キャンセル済み</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Windows のトレーニングを読み込む</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Windows のトレーニングを読み込み中…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>Windows のトレーニングを読み込めませんでした。</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>着弾確認モデルには、射撃前の画像があり不正なラベルのない新着弾サンプルが少なくとも 5 件必要です。ScorvaneLive の AI トレーニングモードで集めてください。</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>不正なラベルがなく、有効な画像 10 枚以上と陽性サンプル 5 件以上を推奨します。</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>着弾確認モデルは、各射撃の周囲を写した小さな前後比較画像から学習します。何もダウンロードされず、モデルにサードパーティのライセンスは付きません。</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML は Apple 独自の物体検出ネットワークを使ってこの Mac でトレーニングします。何もダウンロードされず、モデルにサードパーティのライセンスは付きません。</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Apple Create ML のトレーニング手順を準備中…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>この種類のトレーニングは利用できません。</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>キャンセル中…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>トレーニングをキャンセル中…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>開始中</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>完了</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>停止</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>フォルダ %@ を作成できませんでした。</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>射撃前の画像がある新着弾サンプル：%@ 件（画像のない %@ 件はスキップしました）。</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>変化のない弾痕の例として使う全弾痕画像：%@ 枚。</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>このデータセットからトレーニング/検証の分割を作成できません。</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>「%@」分割にラベル付きの弾痕がありません。陽性サンプルをさらに集めてください。できれば別の射撃日に集めるのが理想です。</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@：新しい弾痕ありの画像 %@ 枚、新しい弾痕なしの画像 %@ 枚。</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>前後比較画像を作成中</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] 着弾確認モデルのトレーニングを開始しました（%@ 回の反復）。</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>トレーニング：%@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>検証：%@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>着弾確認モデルをトレーニングしてインストールしました（検証精度 %@）。</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>この Mac の ScorvaneLive は、Armed モードで着弾確認モデルを使用するようになりました。以前のモデルは Backup フォルダに移動しました。iPhone または iPad の場合は、「iPhone/iPad 用モデルを表示」を押して BulletHoleConfirmer.mlmodel を探し、ScorvaneLive に読み込んでください。ScorvaneLive が開いている場合は、「Core ML モデルを更新」を押してください。</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>データセットを準備しました。</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Apple Create ML でトレーニング中</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] トレーニングが %@ 秒で完了しました。</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Core ML モデルを保存してインストール中</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>モデルをトレーニングして保存しました。</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>%@ を保存しました。ScorvaneLive には何もインストールされていません。</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>トレーニング/検証の分割を準備中</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Create ML のトレーニングを開始しました（%@ 回の反復）。この Mac の GPU と Neural Engine で実行されます。</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>モデルのトレーニングとインストールが完了しました。</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>この Mac の ScorvaneLive 用に BulletHoleDetector.mlmodel をインストールしました。iPhone または iPad の場合は、「iPhone/iPad 用モデルを表示」を押して AirDrop で送るか iCloud Drive に保存し、ScorvaneLive に読み込んでください。ScorvaneLive が開いている場合は、「Core ML モデルを更新」を押してください。</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>同じ名前の項目がすでにあるため、“%@”をコピーできませんでした。</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>“%@”をコピーできませんでした：%@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>“%@”を書き込めませんでした：%@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>新着弾サンプル：%@ 件（最新の弾痕のみラベル付き）。</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>全弾痕サンプル：%@ 件（見えるすべての弾痕にラベル付き）。</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>選択した標的モデルにはまだ十分な例がありません。弾痕の陽性サンプル 5 件以上を含む、10 枚以上の画像を集めてください。</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@：画像 %@ 枚、弾痕 %@ 個（背景のみの画像 %@ 枚を除外）。</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>Normal 標的の大きすぎる新着弾ボックス %@ 個を %@ px に縮小しました。</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@：検証 = セッション %@（%@/%@ 枚の画像、別の射撃日）。</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@：射撃セッションが 1 つだけのため、検証 = 最新の約 20%% の射撃（スコアは楽観的になります。本当のテストには別の日にデータを集めてください）。</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>書き出したモデルはまだありません。</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>まずモデルをトレーニングしてください。Mac、iPhone、iPad の ScorvaneLive 用に BulletHoleDetector.mlmodel として保存されます。</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>フォルダ %@ を作成できませんでした：%@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>モデルを %@ に移動できませんでした：%@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ は ScorvaneLive が読み込めるモデルファイルではありません。</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>モデルを %@ にコピーできませんでした：%@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>フォルダを開けませんでした。</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>ファイルマネージャが応答しませんでした。手動で開いてください：%@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>検出 %@、見逃し %@、誤検出 %@</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>新しい弾痕、スコア %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>新しい弾痕なし、スコア %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>画像 %@ を読み込めませんでした。</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>フォルダ %@ は存在しません。</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>%@ を起動できませんでした：%@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>%@ を削除できませんでした。</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>%@ を %@ にコピーできませんでした。</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>%@ を %@ にコピーできませんでした：%@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>フォルダ %@ を読み込めませんでした。</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] パス %@：検出した弾痕 %@、受け入れた誤検出 %@。</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>（上の行は %@ 文字で切り詰められました。残りの %@ 文字は省略されました。）</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>RT-DETR ツールの出力を読み取れませんでした：%@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>RT-DETR キットがエラーで停止しました（%@）。トレーニングログを確認してください。</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>RT-DETR をトレーニング中（Mac GPU）</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Core ML に変換中</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>ZIP ファイルを作成中</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Windows のトレーニングを展開中</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. トレーニングデータセット</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. 弾痕モデルをトレーニング</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. ScorvaneLive との連携</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>状況</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>トレーニングログ</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>データセットフォルダ</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>選択…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>スキャン</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>画像</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>陽性</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>陰性</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>不正</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>標的モデル：</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>新着弾サンプルを含める（最新の弾痕にラベル付き）</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>これらの画像は最新の弾痕だけにラベルが付いています。同じ画像内の古い弾痕はラベルがなく、弾痕を背景だとモデルに教えてしまいます。全弾痕サンプルが十分に集まったらオフにしてください。</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>全弾痕データセットを含める（すべての弾痕にラベル付き）</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>全弾痕データセットのフォルダ</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Normal 標的の新着弾ボックスを縮小</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>以前のボックスは App の弾痕サイズ設定の 1.8 × でした（例：8–12 px の弾痕の周囲に 65 px）。ボックスは準備したコピーの中で中心を基準に縮小され、データセットのファイルは変更されません。VisiColor のボックスはそのままです。</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>データセットフォルダを開く</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>トレーニング画像が見つかりません。ScorvaneLive なしでトレーナーを試すには、%@ &gt; %@ でデモデータセットを生成してください。</translation>
    </message>
    <message>
      <source>File</source>
      <translation>ファイル</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>デモデータセットを作成…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>ScorvaneLive の「トレーニングモデル &gt; 見えるすべての弾痕」で作成されたものです。推奨：弾痕検出器に最適なトレーニングデータです。%@ 枚の画像が見つかり、%@ 枚に弾痕があります。</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>ボックスサイズ：%@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>着弾確認モデル：%@ 件の新着弾サンプルに射撃前の画像があり、うち %@ 件に新しい弾痕があります。全弾痕画像は、すでにあった弾痕の例として使われます。</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>トレーニングの準備完了</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · 自動トレーニングとインストール</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>トレーニング後、モデルはこの Mac の ScorvaneLive 用にインストールされます：</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>以前のモデルは Backup フォルダに移動されます。トレーニングしたモデルはすべて ScorvaneLive の Core ML モデルライブラリにも追加され、そこで「使用」を押して Create ML と RT-DETR のモデルを切り替えられます。ScorvaneLive がすでに開いている場合は、「Core ML モデルを更新」を押してください。</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>iPhone または iPad の場合：「iPhone/iPad 用モデルを表示」を押し、ファイルを AirDrop で送るか iCloud Drive に保存して、ScorvaneLive のモデルライブラリに読み込んでください。</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>インストール済みモデルのフォルダを開く</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>iPhone/iPad 用モデルを表示</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>インストール済み</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>言語</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>システムのデフォルト</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>インターフェイスの言語。ウインドウのテキストはすぐに切り替わり、macOS のメニューはトレーナーの再起動後に切り替わります。</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>別の AI Trainer を開く</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>%@ を終了</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>ヘルプ</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · 画像分類器</translation>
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
      <translation>Apple Create ML · 物体検出器</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>モデルの種類</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>着弾確認モデル · Armed モードに推奨</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>弾痕検出器 · 標的上のすべての弾痕を検出</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>エンジン</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>出力</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>トレーニングセット</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>“All Target Models”は、集めたすべての標的モデルを使って汎用の検出器を 1 つトレーニングします。代わりに、B9、Dart Board、Fox、Deer、5 circles、またはカスタムモデル専用の検出器をトレーニングすることもできます。</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>詳細設定</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>まずは 50 がおすすめです。時間の大半は画像の読み込みにかかるため、反復回数を増やしてもほとんど時間は増えません。</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>反復回数を増やすと精度が上がることがありますが、時間がかかります。数百枚の画像なら、まずは 2000 がおすすめです。Create ML はこの Mac の GPU と Neural Engine を自動的に使用します。</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>トレーニングしてインストール</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>キャンセル</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>弾痕検出器は標的全体を見て、すべての弾痕を検出します。全弾痕の再スキャンに使用します。はるかに多くのサンプルが必要で、トレーニングにもずっと長い時間がかかります。</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive はまず、射撃音と画像の変化から候補を見つけます。次に着弾確認モデルが、その位置の周囲の小さな前後比較画像だけを見て、「新しい弾痕」か「新しい弾痕なし」かを判定します。必要なサンプルははるかに少なく、数分でトレーニングできます。</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac、iPhone、iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>トレーナー内蔵の RT-DETR ツール（PyTorch）によりこの Mac でトレーニングされ、COCO で学習済みの Apache-2.0 ライセンスの RT-DETR 重みから開始しています。モデルを共有する前に、RT-DETR フォルダ内の NOTICE.md をお読みください。</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Apple の Create ML によりこの Mac でトレーニングされました。何もダウンロードされず、モデルにサードパーティのライセンスはありません。</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>反復回数：%lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>トレーナーはサンプルを射撃日ごとに分け、新しい弾痕の周囲と新しい弾痕のない位置の周囲に前後比較画像を作成し、Apple の画像分類器をトレーニングして、ScorvaneLive 用にモデルをインストールします。射撃前の画像がないサンプルはスキップされます。</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>RT-DETR キットは同じ射撃日ごとの分割でデータセットをコピーし、この Mac の GPU で RT-DETR を微調整して Core ML に変換し、元のモデルと照合します。その後、トレーナーが ScorvaneLive 用にインストールします。弾痕のない画像は、弾痕ではないものの例として残されます。</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>トレーナーは射撃日ごとにトレーニング/検証の分割を作成し、ボックスを Create ML の形式に変換して、Apple の物体検出器を微調整し、ScorvaneLive 用にモデルをインストールします。Create ML では画像ごとに少なくとも 1 つのボックスが必要なため、弾痕のない画像は除外されます。</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>読み込み中…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>画像を読み込めません。</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>完了</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>経過 %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>残り %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>推定</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>RT-DETR の進行状況</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Create ML の進行状況</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>前回の RT-DETR トレーニングを変換</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>前回の RT-DETR トレーニングから、選択した精度（Float16 または Float32）のモデルを再トレーニングなしで作成します。</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>トレーナーの RT-DETR ツール内にライセンスファイルが見つかりませんでした。トレーナーのインストール先の RT-DETR フォルダにある NOTICE.md と LICENSE-Apache-2.0.txt です。</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>RT-DETR のライセンス（Apache 2.0）</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>RT-DETR のモデル設計、その初期重み、およびトレーナーの RT-DETR ツールの一部は Apache License 2.0 の下で提供されています。RT-DETR でトレーニングしたモデルには、詳細情報にこのライセンスが記載されます。以下の注記とライセンスは英語です。</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>閉じる</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>検証画像で最も高いスコアを出したパスが保持されるため、パスを増やしても時間がかかるだけで精度は落ちません。数百枚の画像で 1 パスあたり約 20〜30 秒です。</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>画像全体のパス数：%lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>検出器エンジン</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML（現在）</translation>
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
      <translation>RT-DETR は、トレーナー内蔵の RT-DETR ツールによって Create ML の外で微調整される Transformer 検出器です。Float16 はより高速で Neural Engine を使用できます。Float32 はトレーニングしたモデルと完全に一致しますが、GPU で動作します。どちらも ScorvaneLive で macOS 14 または iOS 17 以降が必要です。トレーニングには約 20–40 分かかります。</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>RT-DETR ツールをインストール（約 1 GB）</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>RT-DETR フォルダを開く</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Windows PC でトレーニング</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>NVIDIA のグラフィックスカードなら RT-DETR を数倍速くトレーニングできます。データセットを書き出して ScorvaneLive AI Trainer for Windows でトレーニングし、そのトレーニングをここに読み込んでください。この Mac が Core ML に変換してインストールします。</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Windows 用にデータセットを書き出す…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Windows のトレーニングを読み込む…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>PyTorch、Hugging Face Transformers、coremltools をトレーナー専用のフォルダに 1 回だけダウンロードします。Python 3.11、3.12 または 3.13（%@ または Homebrew）が必要です。Intel Mac では代わりに Python 3.9〜3.12 が必要です。</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>RT-DETR ツールはインストール済み</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>RT-DETR ツールは未インストール</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>損失</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>検証 AP@0.5</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>検出した弾痕</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>受け入れた誤検出</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>パス</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>イテレーション</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>最新の出力を追う</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>オフにすると、自動スクロールせずに以前の出力を読めます。</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>トレーニングが始まると、ここにトレーニングの出力が表示されます。</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>検証結果</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>検証画像を確認中… %@ / %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>結果ファイルを書き込めませんでした：%@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>検証結果を作成できませんでした：%@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>スコアのしきい値</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>検出</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>見逃し</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>誤検出</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>検証画像（悪い順）</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>着弾確認モデルが誤った前後画像</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>%@ と %@ として %@ に保存しました</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>画像 %@ 枚、弾痕 %@ 個、AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>ターゲットモデル</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>画像</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>弾痕</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>画像 %@ 枚、正解率 %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>新しい弾痕</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>正解率</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@（保存値 %@）</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>再現率 %@ · 適合率 %@ · 検出 %@、見逃し %@、誤検出 %@</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>正解率 %@ · 再現率 %@ · 適合率 %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@；全弾痕画像のみ：%@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>弾痕検出器は EfficientNet-Lite0 の ImageNet 重み（Apache License 2.0、timm の作者による、Hugging Face Hub の timm/efficientnet_lite0.ra_in1k）から学習を始めます。その初期ネットワークは、生成した標的と Shootsoft の標的写真（CC BY 4.0、Shootsoft の作者による）で学習されました。</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@（画像として読み込みまたはデコードできません）</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@（メモリに対して大きすぎます）</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>「%@」の分割では、画像を使用できない %@ 件のサンプルを除外しました：%@。</translation>
    </message>
  </context>
</TS>
