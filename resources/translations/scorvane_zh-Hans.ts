<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>（构建 %@）</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>关于 %@</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>正在估算…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>正在完成…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>就绪。请扫描 ScorvaneLive 训练数据集。</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>空闲</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>选择 Scorvane AI 训练数据集</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>未找到新弹孔数据集（应包含 images/train 和 labels/train）。</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>尚未找到全部弹孔数据集。请在 ScorvaneLive 中创建：训练模型 &gt; 所有可见弹孔。</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>未找到数据集或数据集为空。</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>请至少启用一个数据集来源并检查其文件夹。</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>数据集已可用于 Create ML 训练。</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>数据集已扫描；可能需要更多有效样本。</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>找到 %@ 张图像：%@ 个弹孔正样本，%@ 个负样本/背景样本，%@ 个标注有误或缺失。全部弹孔数据集：%@ 张图像。</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>射击确认器：%@ 个样本带有射击前图像（其中 %@ 个有新弹孔）。</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>为演示数据集选择文件夹</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>未创建演示数据集。</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>%@ 中已有其他文件。请选择一个空文件夹，以免覆盖您的任何文件。</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>正在创建演示数据集…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>正在将五种靶纸在三个射击日的图片写入 %@。</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>无法创建演示数据集。</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>演示数据集已创建。</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>ZIP 归档</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>尚未安装 RT-DETR 工具。请点按“安装 RT-DETR 工具”（仅需一次，约 1 GB）。</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] 无法准备 RT-DETR 工具：%@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>RT-DETR 工具未运行。</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>RT-DETR 文件夹中的脚本与训练器内置的脚本不一致，且无法替换。请检查该文件夹是否可写入（打开 RT-DETR 文件夹），然后重试。</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>正在安装 RT-DETR 工具…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>将 PyTorch、Hugging Face Transformers 和 coremltools（约 1 GB）下载到训练器自己的文件夹中。只需一次，耗时几分钟。</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>RT-DETR 工具已安装。</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>现在可以训练 RT-DETR Float16 和 Float32 检测器了。</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>无法安装 RT-DETR 工具。</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>请查看训练日志。需要 Python 3.11、3.12 或 3.13（%@ 或 Homebrew）以及互联网连接。Intel Mac 则需要 Python 3.9 至 3.12。</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>训练暂时无法开始。</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>还没有可转换的 RT-DETR 训练。</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>请先训练一次 RT-DETR 检测器；之后可在一分钟内将其转换为另一种精度。</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>正在转换上次的 RT-DETR 训练…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>正在训练 RT-DETR 检测器…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>在这台 Mac 上运行训练器内置的 RT-DETR 工具（Python，采用 Apache-2.0 许可的 RT-DETR 权重）。许可说明：RT-DETR 文件夹中的 NOTICE.md。</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>RT-DETR 检测器（Float32）已安装。</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>RT-DETR 检测器（Float16）已安装。</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>这台 Mac 上的 ScorvaneLive 现已使用该模型，它也与你的其他模型一起列在 ScorvaneLive 的 Core ML 模型库中：在那里点按“刷新 Core ML 模型”，再点按“使用”即可在模型之间切换。对于 iPhone 或 iPad，请点按“显示 iPhone/iPad 模型”，并在 ScorvaneLive 中导入 .mlpackage。RT-DETR 需要 macOS 14 或 iOS 17 或更高版本。</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>训练已取消。</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>未安装新模型。</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>训练失败。</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>需要更多样本/修复</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>为 Windows 导出数据集</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>无法导出数据集。</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>未找到 Python。请从 %@ 安装 Python 3.12，或点按“安装 RT-DETR 工具”。</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>正在为 Windows 导出数据集…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>已为 Windows 导出数据集。</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>将 ZIP 文件复制到 Windows 电脑，并在 ScorvaneLive AI Trainer for Windows 中打开。那边训练完成后，把它的 ZIP 文件拿回来，然后点按“导入 Windows 训练…”</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>已取消</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>导入 Windows 训练</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>正在导入 Windows 训练…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>无法导入 Windows 训练。</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>射击确认器至少需要 5 个带射击前图像的新弹孔样本，且不能有错误标注。请在 ScorvaneLive 中使用 AI 训练模式收集。</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>建议至少有 10 张有效图像和 5 个正样本，且没有错误标注。</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>射击确认器从每次射击周围的小幅前后对比图中学习。无需下载任何内容，模型也不带第三方许可。</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML 在这台 Mac 上使用 Apple 自己的目标检测网络进行训练。无需下载任何内容，模型也不带第三方许可。</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>正在准备 Apple Create ML 训练流程…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>此类训练不可用。</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>正在取消…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>正在取消训练…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>正在开始</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>完成</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>已停止</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>无法创建文件夹 %@。</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>带射击前图像的新弹孔样本：%@（已跳过 %@ 个没有该图像的样本）。</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>用作未变化弹孔示例的全部弹孔图像：%@。</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>无法从此数据集创建训练/验证划分。</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>“%@”部分没有已标注的弹孔。请收集更多正样本，最好在另一个射击日收集。</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@：%@ 张有新弹孔的图，%@ 张无新弹孔的图。</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>正在生成前后对比图</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] 射击确认器训练已开始（%@ 次迭代）。</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>训练：%@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>验证：%@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>射击确认器已训练并安装（验证准确率 %@）。</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>这台 Mac 上的 ScorvaneLive 现已在“待发”模式下使用射击确认器；先前的模型已移到 Backup 文件夹。对于 iPhone 或 iPad，请点按“显示 iPhone/iPad 模型”找到 BulletHoleConfirmer.mlmodel，然后在 ScorvaneLive 中导入。如果 ScorvaneLive 已打开，请点按“刷新 Core ML 模型”。</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>数据集已准备好。</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>正在使用 Apple Create ML 训练</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] 训练在 %@ 秒内完成。</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>正在保存并安装 Core ML 模型</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>模型已训练并保存。</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>已保存 %@。未为 ScorvaneLive 安装任何内容。</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>正在准备训练/验证划分</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Create ML 训练已开始（%@ 次迭代）。它在这台 Mac 的 GPU 和神经网络引擎上运行。</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>模型已成功训练并安装。</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>已为这台 Mac 上的 ScorvaneLive 安装 BulletHoleDetector.mlmodel。对于 iPhone 或 iPad，请点按“显示 iPhone/iPad 模型”，通过隔空投送发送或存储到 iCloud 云盘，然后在 ScorvaneLive 中导入。如果 ScorvaneLive 已打开，请点按“刷新 Core ML 模型”。</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>无法拷贝“%@”，因为已存在同名项目。</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>无法拷贝“%@”：%@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>无法写入“%@”：%@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>新弹孔样本：%@（仅标注最新弹孔）。</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>全部弹孔样本：%@（标注每个可见弹孔）。</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>所选靶型的样本还不够。请至少收集 10 张图像，其中至少 5 个弹孔正样本。</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@：%@ 张图像，%@ 个弹孔（省略了 %@ 张仅含背景的图像）。</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>已将 %@ 个过大的 Normal 靶新弹孔框缩小到 %@ px。</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@：验证 = 场次 %@（%@/%@ 张图像，另一个射击日）。</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@：只有一个射击场次，因此验证 = 最新约 20%% 的射击（得分会偏乐观；请在另一天收集数据以进行真正的测试）。</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>还没有导出的模型。</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>请先训练模型。它会存储为 BulletHoleDetector.mlmodel，供 Mac、iPhone 和 iPad 上的 ScorvaneLive 使用。</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>无法创建文件夹 %@：%@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>无法将模型移到 %@：%@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ 不是 ScorvaneLive 能载入的模型文件。</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>无法将模型拷贝到 %@：%@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>无法打开文件夹。</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>没有文件管理器响应。请手动打开：%@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>找到 %@，漏检 %@，误报 %@</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>新弹孔，得分 %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>无新弹孔，得分 %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>无法读取图片 %@。</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>文件夹 %@ 不存在。</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>无法启动 %@：%@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>无法移除 %@。</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>无法将 %@ 拷贝到 %@。</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>无法将 %@ 拷贝到 %@：%@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>无法读取文件夹 %@。</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] 第 %@ 轮：找到弹孔 %@，接受的误检对象 %@。</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>（上面一行在 %@ 个字符处被截断；另有 %@ 个字符被省略。）</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>无法读取 RT-DETR 工具的输出：%@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>RT-DETR 套件因错误停止（%@）。请查看训练日志。</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>正在训练 RT-DETR（Mac GPU）</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>正在转换为 Core ML</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>正在打包 ZIP 文件</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>正在解包 Windows 训练</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. 训练数据集</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. 训练弹孔模型</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. ScorvaneLive 集成</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>状态</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>训练日志</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>数据集文件夹</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>选取…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>扫描</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>图像</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>正样本</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>负样本</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>有误</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>靶型：</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>包含新弹孔样本（标注最新弹孔）</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>这些图像只标注最新的弹孔；同一图像中较早的弹孔未标注，会让模型把弹孔当作背景。收集到足够的全部弹孔样本后请关闭此项。</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>包含全部弹孔数据集（标注每个弹孔）</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>全部弹孔数据集文件夹</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>收紧 Normal 靶新弹孔框</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>早期的框是 App 弹孔尺寸设置的 1.8 ×（例如 8–12 px 的弹孔周围 65 px）。框会在准备好的副本中围绕中心缩小；你的数据集文件不会更改。VisiColor 框保持不变。</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>打开数据集文件夹</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>未找到训练图片。若要在没有 ScorvaneLive 的情况下试用训练器，请使用“%@ &gt; %@”生成演示数据集。</translation>
    </message>
    <message>
      <source>File</source>
      <translation>文件</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>创建演示数据集…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>在 ScorvaneLive 中通过“训练模型 &gt; 所有可见弹孔”创建。推荐：这是弹孔检测器最好的训练数据。找到 %@ 张图像，其中 %@ 张有弹孔。</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>框大小：%@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>射击确认器：%@ 个新弹孔样本带有射击前图像，其中 %@ 个有新弹孔。全部弹孔图像用作已有弹孔的示例。</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>可以开始训练</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · 自动训练和安装</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>训练完成后，模型会为这台 Mac 上的 ScorvaneLive 安装到：</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>之前的模型会被移到 Backup 文件夹。每个训练好的模型也会添加到 ScorvaneLive 的 Core ML 模型库中，你可以在那里用“使用”在 Create ML 和 RT-DETR 模型之间切换。如果 ScorvaneLive 已打开，请点按“刷新 Core ML 模型”。</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>对于 iPhone 或 iPad：点按“显示 iPhone/iPad 模型”，然后通过隔空投送发送文件或存储到 iCloud 云盘，并导入到 ScorvaneLive 的模型库中。</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>打开已安装模型的文件夹</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>显示 iPhone/iPad 模型</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>已安装</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>语言</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>系统默认</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>界面语言。窗口文字会立即更改；macOS 菜单会在重新启动训练器后更改。</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>打开另一个 AI 训练器</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>退出 %@</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>帮助</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · 图像分类器</translation>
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
      <translation>Apple Create ML · 目标检测器</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>模型类型</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>射击确认器 · 推荐用于待发模式</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>弹孔检测器 · 找出靶上的每个弹孔</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>引擎</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>输出</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>训练集</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>“All Target Models”使用收集到的所有靶型训练一个通用检测器。你也可以为 B9、Dart Board、Fox、Deer、5 circles 或自定义靶型训练专用检测器。</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>高级</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50 是个不错的起点。大部分时间都花在读取图像上，因此增加迭代次数几乎不会增加时间。</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>更多迭代可以提高准确率，但耗时更长。对于几百张图像，2000 是个不错的起点。Create ML 会自动使用这台 Mac 的 GPU 和神经网络引擎。</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>训练并安装</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>弹孔检测器查看整张靶纸并找出每个弹孔。用于全部弹孔的重新扫描；它需要多得多的样本，训练时间也长得多。</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive 首先根据枪声和画面变化找到候选位置。然后射击确认器只查看该位置周围的小幅前后对比图，并回答“新弹孔”或“无新弹孔”。它需要的样本少得多，几分钟即可训练完成。</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac、iPhone、iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>在这台 Mac 上由训练器内置的 RT-DETR 工具（PyTorch）训练，起点是在 COCO 上训练、采用 Apache-2.0 许可的 RT-DETR 权重。分享模型前请阅读 RT-DETR 文件夹中的 NOTICE.md。</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>在这台 Mac 上使用 Apple 的 Create ML 训练。无需下载任何内容，模型也不带第三方许可。</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>迭代次数：%lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>训练器按射击日划分样本，在每个新弹孔周围和没有新弹孔的位置周围生成前后对比图，训练 Apple 的图像分类器，并为 ScorvaneLive 安装模型。没有射击前图像的样本会被跳过。</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>RT-DETR 套件以相同的射击日划分拷贝数据集，在这台 Mac 的 GPU 上微调 RT-DETR，将其转换为 Core ML 并与原始模型比对。随后训练器为 ScorvaneLive 安装它。没有弹孔的图像会保留，作为“不是弹孔”的示例。</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>训练器按射击日创建训练/验证划分，把框转换为 Create ML 的格式，微调 Apple 的目标检测器，并为 ScorvaneLive 安装模型。没有弹孔的图像会被省略，因为 Create ML 要求每张图像至少有一个框。</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>正在载入…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>无法读取该图片。</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>已完成</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>已用时间 %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>剩余 %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>估算</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>RT-DETR 进度</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Create ML 进度</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>转换上次的 RT-DETR 训练</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>从上次的 RT-DETR 训练生成所选精度（Float16 或 Float32），无需重新训练。</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>在训练器的 RT-DETR 工具中找不到许可文件。它们是训练器安装目录下 RT-DETR 文件夹中的 NOTICE.md 和 LICENSE-Apache-2.0.txt。</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>RT-DETR 许可（Apache 2.0）</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>RT-DETR 模型设计、其初始权重以及训练器的部分 RT-DETR 工具采用 Apache License 2.0 许可。用 RT-DETR 训练的模型会在其详细信息中注明该许可。以下说明和许可为英文。</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>关闭</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>在验证图像上得分最高的一轮会被保留，因此额外的轮次只花时间，不损失准确率。几百张图像每轮约需 20–30 秒。</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>遍历图像的轮数：%lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>检测器引擎</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML（当前）</translation>
    </message>
    <message>
      <source>RT-DETR Float16 · Neural Engine</source>
      <translation>RT-DETR Float16 · 神经网络引擎</translation>
    </message>
    <message>
      <source>RT-DETR Float32 · GPU</source>
      <translation>RT-DETR Float32 · GPU</translation>
    </message>
    <message>
      <source>RT-DETR is a transformer detector fine-tuned outside Create ML by the trainer’s built-in RT-DETR tools. Float16 is faster and can use the Neural Engine; Float32 matches the trained model exactly but runs on the GPU. Both need macOS 14 or iOS 17 or later in ScorvaneLive. Training takes about 20–40 minutes.</source>
      <translation>RT-DETR 是一种 Transformer 检测器，由训练器内置的 RT-DETR 工具在 Create ML 之外微调。Float16 更快，可使用神经网络引擎；Float32 与训练出的模型完全一致，但在 GPU 上运行。两者在 ScorvaneLive 中都需要 macOS 14 或 iOS 17 或更高版本。训练约需 20–40 分钟。</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>安装 RT-DETR 工具（约 1 GB）</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>打开 RT-DETR 文件夹</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>在 Windows 电脑上训练</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>NVIDIA 显卡训练 RT-DETR 的速度要快好几倍。导出数据集，在 ScorvaneLive AI Trainer for Windows 中训练，然后在这里导入训练结果：这台 Mac 会将其转换为 Core ML 并安装。</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>为 Windows 导出数据集…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>导入 Windows 训练…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>一次性将 PyTorch、Hugging Face Transformers 和 coremltools 下载到训练器自己的文件夹中。需要 Python 3.11、3.12 或 3.13（%@ 或 Homebrew）。Intel Mac 则需要 Python 3.9 至 3.12。</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>RT-DETR 工具已安装</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>尚未安装 RT-DETR 工具</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>损失</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>验证 AP@0.5</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>找到的弹孔</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>接受的误检对象</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>轮次</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>迭代</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>跟随最新输出</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>关闭后可阅读较早的输出，不会自动滚动。</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>训练开始后，训练输出将显示在这里。</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>验证结果</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>正在检查验证图片… %@ / %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>无法写入结果文件：%@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>无法生成验证结果：%@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>分数阈值</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>已找到</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>漏检</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>误报</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>验证图片，最差的在前</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>射击确认器判断错误的前后对比图</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>已保存为 %@ 和 %@，位于 %@</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>%@ 张图片，%@ 个弹孔，AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>靶型</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>图片</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>弹孔</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>%@ 张图片，准确率 %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>新弹孔</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>准确率</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@（已保存 %@）</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>召回率 %@ · 精确率 %@ · 找到 %@，漏检 %@，误报 %@</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>准确率 %@ · 召回率 %@ · 精确率 %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@；仅全部弹孔图片：%@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>弹孔检测器以 EfficientNet-Lite0 的 ImageNet 权重为起点（Apache License 2.0，timm 作者，来自 Hugging Face Hub 的 timm/efficientnet_lite0.ra_in1k）。其初始网络在生成的靶纸和 Shootsoft 靶纸照片（CC BY 4.0，Shootsoft 作者）上训练而成。</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@（无法作为图片读取或解码）</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@（过大，内存不足）</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>“%@”部分略过了 %@ 个样本，其图片无法使用：%@。</translation>
    </message>
  </context>
</TS>
