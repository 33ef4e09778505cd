<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(build %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>Sobre o %@</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>Estimando…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>Finalizando…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Pronto. Analise o conjunto de dados de treinamento do ScorvaneLive.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Inativo</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Selecionar o conjunto de dados de treinamento de IA do Scorvane</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>Conjunto de dados de novos impactos não encontrado (esperados images/train e labels/train).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>Conjunto de dados de todos os furos ainda não encontrado. Crie-o no ScorvaneLive: Modelo de treinamento &gt; Todos os furos visíveis.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Conjunto de dados não encontrado ou vazio.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Ative pelo menos uma fonte de dados e verifique a pasta dela.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>O conjunto de dados está pronto para o treinamento com Create ML.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Conjunto de dados analisado; talvez sejam necessárias mais amostras válidas.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>%@ imagens encontradas: %@ amostras positivas de furos de bala, %@ amostras negativas/de fundo, %@ rótulos inválidos ou ausentes. Conjunto de dados de todos os furos: %@ imagens.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Confirmador de disparos: %@ amostras têm uma imagem pré-disparo (%@ com um novo furo).</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>Escolher uma pasta para o conjunto de dados de demonstração</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>O conjunto de dados de demonstração não foi criado.</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>%@ já contém outros arquivos. Escolha uma pasta vazia, para que nada seu seja sobrescrito.</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>Criando o conjunto de dados de demonstração…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>Gravando em %@ imagens de cinco alvos ao longo de três dias de tiro.</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>Não foi possível criar o conjunto de dados de demonstração.</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>Conjunto de dados de demonstração criado.</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>Arquivos ZIP</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>As ferramentas RT-DETR ainda não estão instaladas. Clique em Instalar ferramentas RT-DETR (uma única vez, cerca de 1 GB).</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] Não foi possível preparar as ferramentas RT-DETR: %@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>As ferramentas RT-DETR não foram executadas.</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>Os scripts da pasta RT-DETR não correspondem aos do treinador e não puderam ser substituídos. Verifique se a pasta permite gravação (Abrir pasta RT-DETR) e tente novamente.</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>Instalando as ferramentas RT-DETR…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>Baixa PyTorch, Hugging Face Transformers e coremltools (cerca de 1 GB) para a pasta do próprio treinador. Leva alguns minutos, uma única vez.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>Ferramentas RT-DETR instaladas.</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>Agora você pode treinar detectores RT-DETR Float16 e Float32.</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>Não foi possível instalar as ferramentas RT-DETR.</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Veja o registro de treinamento. É preciso Python 3.11, 3.12 ou 3.13 (%@ ou Homebrew) e uma conexão com a internet. Um Mac Intel precisa de Python 3.9 a 3.12.</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>O treinamento ainda não pode começar.</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>Ainda não há treinamento RT-DETR para converter.</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>Treine um detector RT-DETR uma vez; depois ele pode ser convertido para a outra precisão em um minuto.</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>Convertendo o último treinamento RT-DETR…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>Treinando o detector RT-DETR…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>Executa neste Mac as ferramentas RT-DETR integradas ao treinador (Python, pesos RT-DETR com licença Apache-2.0). Avisos de licença: NOTICE.md na pasta RT-DETR.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>Detector RT-DETR (Float32) instalado.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>Detector RT-DETR (Float16) instalado.</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>O ScorvaneLive neste Mac agora o usa, e ele aparece na biblioteca de modelos Core ML do ScorvaneLive ao lado dos seus outros modelos: clique lá em Atualizar modelo Core ML e depois em Usar para alternar entre eles. Para iPhone ou iPad, clique em “Mostrar modelo para iPhone/iPad” e importe o .mlpackage no ScorvaneLive. O RT-DETR requer macOS 14 ou iOS 17 ou posterior.</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>Treinamento cancelado.</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>Nenhum modelo novo foi instalado.</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>O treinamento falhou.</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>São necessárias mais amostras/correções</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Exportar conjunto de dados para Windows</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>Não foi possível exportar o conjunto de dados.</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>Python não encontrado. Instale o Python 3.12 de %@ ou clique em Instalar ferramentas RT-DETR.</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Exportando o conjunto de dados para Windows…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Conjunto de dados exportado para Windows.</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>Copie o arquivo ZIP para o PC com Windows e abra-o no ScorvaneLive AI Trainer para Windows. Quando o treinamento lá terminar, traga o arquivo ZIP de volta e clique em Importar treinamento do Windows…</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>Cancelado</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Importar treinamento do Windows</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Importando o treinamento do Windows…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>Não foi possível importar o treinamento do Windows.</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>O confirmador de disparos precisa de pelo menos 5 amostras de novos impactos com imagem pré-disparo e sem rótulos inválidos. Colete-as com o Modo de treinamento de IA no ScorvaneLive.</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>Recomendam-se pelo menos 10 imagens válidas e 5 amostras positivas, sem rótulos inválidos.</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>O confirmador de disparos aprende com pequenas imagens de antes/depois em torno de cada disparo. Nada é baixado, e o modelo não tem licença de terceiros.</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>O Create ML treina neste Mac com a própria rede de detecção de objetos da Apple. Nada é baixado, e o modelo não tem licença de terceiros.</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Preparando o fluxo de treinamento do Apple Create ML…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>Este tipo de treinamento não está disponível.</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>Cancelando…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>Cancelando o treinamento…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>Iniciando</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Concluído</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Interrompido</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>Não foi possível criar a pasta %@.</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>Amostras de novos impactos com imagem pré-disparo: %@ (%@ sem ela foram ignoradas).</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>Imagens de todos os furos usadas como exemplos de furos inalterados: %@.</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>Não é possível criar uma divisão de treinamento/validação com este conjunto de dados.</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>A parte “%@” não tem furos rotulados. Colete mais amostras positivas, de preferência em outro dia de tiro.</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@: %@ imagens com furo novo, %@ imagens sem furo novo.</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>Criando imagens de antes/depois</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] Treinamento do confirmador de disparos iniciado (%@ iterações).</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>Treinamento: %@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>Validação: %@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>Confirmador de disparos treinado e instalado (acurácia de validação %@).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>O ScorvaneLive neste Mac agora usa o confirmador de disparos no modo Armado; o modelo anterior foi movido para a pasta Backup. Para iPhone ou iPad, clique em “Mostrar modelo para iPhone/iPad” para encontrar BulletHoleConfirmer.mlmodel e depois importe-o no ScorvaneLive. Se o ScorvaneLive estiver aberto, clique em “Atualizar modelo Core ML”.</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>Conjunto de dados preparado.</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Treinando com o Apple Create ML</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] Treinamento concluído em %@ s.</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Salvando e instalando o modelo Core ML</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>Modelo treinado e salvo.</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>%@ foi salvo. Nada foi instalado para o ScorvaneLive.</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>Preparando a divisão de treinamento/validação</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Treinamento com Create ML iniciado (%@ iterações). Ele roda na GPU e no Neural Engine deste Mac.</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>Modelo treinado e instalado com sucesso.</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>BulletHoleDetector.mlmodel instalado para o ScorvaneLive neste Mac. Para iPhone ou iPad, clique em “Mostrar modelo para iPhone/iPad” e envie-o por AirDrop ou salve-o no iCloud Drive; depois importe-o no ScorvaneLive. Se o ScorvaneLive estiver aberto, clique em “Atualizar modelo Core ML”.</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>Não foi possível copiar “%@” porque já existe um item com o mesmo nome.</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>Não foi possível copiar “%@”: %@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>Não foi possível gravar “%@”: %@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>Amostras de novos impactos: %@ (apenas o furo mais recente rotulado).</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>Amostras de todos os furos: %@ (todos os furos visíveis rotulados).</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>O modelo de alvo selecionado ainda não tem exemplos suficientes. Colete pelo menos 10 imagens, incluindo pelo menos 5 amostras positivas de furos de bala.</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@: %@ imagens, %@ furos (%@ imagens só de fundo deixadas de fora).</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>%@ caixas grandes demais de novos impactos em alvos Normal reduzidas para %@ px.</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@: validação = sessão %@ (%@ de %@ imagens, outro dia de tiro).</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@: apenas uma sessão de tiro, então validação = ~20%% dos disparos mais recentes (a pontuação será otimista; colete outro dia para um teste real).</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>Ainda não há modelo exportado.</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>Treine um modelo primeiro. Ele é salvo como BulletHoleDetector.mlmodel para o ScorvaneLive no Mac, iPhone e iPad.</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>Não foi possível criar a pasta %@: %@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>Não foi possível mover o modelo para %@: %@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ não é um arquivo de modelo que o ScorvaneLive consiga carregar.</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>Não foi possível copiar o modelo para %@: %@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>Não foi possível abrir a pasta.</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>Nenhum gerenciador de arquivos respondeu. Abra-a manualmente: %@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>%@ encontrados, %@ perdidos, %@ alarmes falsos</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>Furo novo, pontuação %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>Sem furo novo, pontuação %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>Não foi possível ler a imagem %@.</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>A pasta %@ não existe.</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>Não foi possível iniciar %@: %@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>Não foi possível remover %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>Não foi possível copiar %@ para %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>Não foi possível copiar %@ para %@: %@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>Não foi possível ler a pasta %@.</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] Passada %@: furos encontrados %@, objetos falsos aceitos %@.</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>(A linha acima foi cortada após %@ caracteres; outros %@ caracteres foram omitidos.)</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>Não foi possível ler a saída das ferramentas RT-DETR: %@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>O kit RT-DETR parou com um erro (%@). Veja o registro de treinamento.</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>Treinando RT-DETR (GPU do Mac)</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Convertendo para Core ML</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>Compactando o arquivo ZIP</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Descompactando o treinamento do Windows</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. Conjunto de dados de treinamento</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. Treinar modelo de furos de bala</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. Integração com o ScorvaneLive</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>Registro de treinamento</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>Pasta do conjunto de dados</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>Escolher…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>Analisar</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Imagens</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>Positivas</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>Negativas</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>Inválidas</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>Modelos de alvo:</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>Incluir amostras de novos impactos (furo mais recente rotulado)</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>Estas imagens rotulam apenas o furo mais recente; furos mais antigos na mesma imagem ficam sem rótulo e ensinam ao modelo que furos são fundo. Desative quando tiver amostras suficientes de todos os furos.</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>Incluir conjunto de dados de todos os furos (cada furo rotulado)</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>Pasta do conjunto de dados de todos os furos</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Ajustar caixas de novos impactos em alvos Normal</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>As caixas anteriores tinham 1,8 × a configuração de tamanho de furo do app (p. ex., 65 px em torno de furos de 8–12 px). As caixas são reduzidas em torno do centro numa cópia preparada; seus arquivos de dados não são alterados. As caixas VisiColor ficam como estão.</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>Abrir pasta do conjunto de dados</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>Nenhuma imagem de treinamento encontrada. Para experimentar o treinador sem o ScorvaneLive, use %@ &gt; %@ para gerar um conjunto de dados de demonstração.</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Arquivo</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>Criar conjunto de dados de demonstração…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>Criado no ScorvaneLive com Modelo de treinamento &gt; Todos os furos visíveis. Recomendado: estes são os melhores dados de treinamento para um detector de furos. %@ imagens encontradas, %@ com furos.</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>Tamanho da caixa: %@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>Confirmador de disparos: %@ amostras de novos impactos têm imagem pré-disparo, %@ delas com um novo furo. As imagens de todos os furos são usadas como exemplos de furos que já existiam.</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>Pronto para treinar</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · treinamento e instalação automáticos</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>Após o treinamento, o modelo é instalado para o ScorvaneLive neste Mac:</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>Qualquer modelo anterior é movido para a pasta Backup. Cada modelo treinado também é adicionado à biblioteca de modelos Core ML do ScorvaneLive, onde você pode alternar entre modelos Create ML e RT-DETR com Usar. Se o ScorvaneLive já estiver aberto, clique em Atualizar modelo Core ML.</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>Para iPhone ou iPad: clique em Mostrar modelo para iPhone/iPad, envie o arquivo por AirDrop ou salve-o no iCloud Drive e importe-o na biblioteca de modelos do ScorvaneLive.</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>Abrir pasta do modelo instalado</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>Mostrar modelo para iPhone/iPad</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>Instalado</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Idioma</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>Padrão do sistema</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>Idioma da interface. O texto da janela muda na hora; os menus do macOS mudam depois que você reiniciar o treinador.</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Abrir outro AI Trainer</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>Sair do %@</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Ajuda</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · Classificador de imagens</translation>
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
      <translation>Apple Create ML · Detector de objetos</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>Tipo de modelo</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>Confirmador de disparos · recomendado para o modo Armado</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>Detector de furos · encontra todos os furos no alvo</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>Mecanismo</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>Saída</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>Conjunto de treinamento</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>‘All Target Models’ treina um detector geral com todos os modelos de alvo coletados. Você também pode treinar um detector especializado para B9, Dart Board, Fox, Deer, 5 circles ou um modelo personalizado.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Avançado</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50 é um bom começo. A maior parte do tempo vai para a leitura das imagens, então mais iterações acrescentam pouco tempo.</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>Mais iterações podem melhorar a precisão, mas demoram mais. 2000 é um bom começo para algumas centenas de imagens. O Create ML usa automaticamente a GPU e o Neural Engine deste Mac.</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>Treinar e instalar</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>O detector de furos examina o alvo inteiro e encontra todos os furos. Use-o para reanálises de todos os furos; ele precisa de muito mais amostras e treina por muito mais tempo.</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>O ScorvaneLive primeiro encontra um candidato pelo som do disparo e pela mudança na imagem. Depois, o confirmador de disparos olha só uma pequena imagem de antes/depois em torno desse ponto e responde “furo novo” ou “nenhum furo novo”. Ele precisa de bem menos amostras e treina em minutos.</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac, iPhone, iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>Treinado neste Mac pelas ferramentas RT-DETR integradas ao treinador (PyTorch), a partir de pesos RT-DETR com licença Apache-2.0 treinados no COCO. Leia NOTICE.md na pasta RT-DETR antes de compartilhar um modelo.</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Treinado neste Mac com o Create ML da Apple. Nada é baixado, e o modelo não tem licença de terceiros.</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>Iterações: %lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>O treinador divide as amostras por dia de tiro, cria uma imagem de antes/depois em torno de cada furo novo e de pontos sem furo novo, treina o classificador de imagens da Apple e instala o modelo para o ScorvaneLive. Amostras sem imagem pré-disparo são ignoradas.</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>O kit RT-DETR copia o conjunto de dados com a mesma divisão por dia de tiro, ajusta o RT-DETR na GPU deste Mac, converte-o para Core ML e o confere com o original. Depois, o treinador o instala para o ScorvaneLive. Imagens sem furos são mantidas como exemplos do que não é furo.</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>O treinador cria uma divisão de treinamento/validação por dia de tiro, converte as caixas para o formato do Create ML, ajusta o detector de objetos da Apple e instala o modelo para o ScorvaneLive. Imagens sem furos ficam de fora, porque o Create ML precisa de pelo menos uma caixa por imagem.</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>Carregando…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>Não é possível ler a imagem.</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>Concluído</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>Decorrido %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>Restante %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>Estimado</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>Progresso do RT-DETR</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Progresso do Create ML</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>Converter último treinamento RT-DETR</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>Gera a precisão selecionada (Float16 ou Float32) a partir do último treinamento RT-DETR, sem treinar de novo.</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>Os arquivos de licença não foram encontrados nas ferramentas RT-DETR do treinador. São NOTICE.md e LICENSE-Apache-2.0.txt na pasta RT-DETR da instalação do treinador.</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>Licença do RT-DETR (Apache 2.0)</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>O design do modelo RT-DETR, seus pesos iniciais e parte das ferramentas RT-DETR do treinador estão sob a Apache License 2.0. Um modelo treinado com RT-DETR traz essa licença nos detalhes. Os avisos e a licença abaixo estão em inglês.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Fechar</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>A passada com a melhor pontuação nas imagens de validação é mantida, então passadas extras custam tempo, mas não precisão. Cerca de 20–30 segundos por passada para algumas centenas de imagens.</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>Passadas pelas imagens: %lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>Mecanismo do detector</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML (atual)</translation>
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
      <translation>O RT-DETR é um detector transformer ajustado fora do Create ML pelas ferramentas RT-DETR integradas ao treinador. O Float16 é mais rápido e pode usar o Neural Engine; o Float32 corresponde exatamente ao modelo treinado, mas roda na GPU. Ambos exigem macOS 14 ou iOS 17 ou posterior no ScorvaneLive. O treinamento leva cerca de 20–40 minutos.</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>Instalar ferramentas RT-DETR (cerca de 1 GB)</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>Abrir pasta RT-DETR</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Treinar em um PC com Windows</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>Uma placa de vídeo NVIDIA treina o RT-DETR várias vezes mais rápido. Exporte o conjunto de dados, treine-o no ScorvaneLive AI Trainer para Windows e depois importe o treinamento aqui: este Mac o converte para Core ML e o instala.</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Exportar conjunto de dados para Windows…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Importar treinamento do Windows…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Um download único de PyTorch, Hugging Face Transformers e coremltools para a pasta do próprio treinador. Requer Python 3.11, 3.12 ou 3.13 (%@ ou Homebrew). Um Mac Intel precisa de Python 3.9 a 3.12.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>Ferramentas RT-DETR instaladas</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>Ferramentas RT-DETR ainda não instaladas</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>Perda</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>AP@0.5 de validação</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>Furos encontrados</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>Objetos falsos aceitos</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>Passada</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>Iteração</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>Acompanhar a saída mais recente</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>Desative para ler a saída anterior sem rolagem automática.</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>A saída do treinamento aparecerá aqui quando o treinamento começar.</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>Resultados de validação</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>Verificando as imagens de validação… %@ de %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>Não foi possível gravar os arquivos de resultados: %@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>Não foi possível obter os resultados de validação: %@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>Limite de pontuação</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Encontrado</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>Perdido</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>Alarme falso</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>Imagens de validação, as piores primeiro</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>Imagens antes/depois em que o confirmador de disparos errou</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>Salvo como %@ e %@ em %@</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>%@ imagens, %@ furos, AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>Modelo de alvo</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Imagens</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>Furos</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>%@ imagens, acurácia %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>Furos novos</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>Acurácia</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@ (salvo %@)</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>Revocação %@ · Precisão %@ · %@ encontrados, %@ perdidos, %@ alarmes falsos</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>Acurácia %@ · Revocação %@ · Precisão %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@; apenas imagens com todos os furos: %@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>O detector de furos parte dos pesos ImageNet do EfficientNet-Lite0 (licença Apache 2.0, dos autores do timm, do Hugging Face Hub como timm/efficientnet_lite0.ra_in1k). Sua rede inicial foi treinada com alvos gerados e com as fotos de alvos Shootsoft (CC BY 4.0, dos autores do Shootsoft).</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@ (não pode ser lida nem decodificada como imagem)</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@ (grande demais para a memória)</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>A parte “%@” deixa de fora %@ amostra(s) cujas imagens não podem ser usadas: %@.</translation>
    </message>
  </context>
</TS>
