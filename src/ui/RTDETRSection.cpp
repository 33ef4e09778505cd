/*
 * Builds the engine picker and the RT-DETR controls below it, and keeps them in line with the
 * controller. The constructor creates the widgets without texts, connects them and ends in
 * retranslate, which sets the fixed texts and calls render for what depends on state. Clicks go
 * out as controller commands, and the controller's changed signal leads back to render, which
 * reads the state afresh. The licence link is the exception: it is passed on as a signal for the
 * owner to handle.
 */
#include "ui/RTDETRSection.h"

#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "ui/FlowRow.h"
#include "ui/IconLabel.h"
#include "ui/LinkButton.h"
#include "ui/TextStyles.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace scorvane {
namespace {

// The Python project's download site, named in the installation hint.
const QString pythonDownloadSite = QStringLiteral("python.org");

// Constructing the layout with the widget installs it there and gives the widget ownership.
// Margins are zero so that nested columns line up at their left edges.
QVBoxLayout* makeColumn(QWidget* widget, int spacing)
{
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

QFont boldCaptionFont(const QFont& base)
{
    QFont font = text_styles::captionFont(base);
    font.setBold(true);
    return font;
}

// Scales only a font that is sized in points: 13 pt becomes 11.96 pt. A font sized in pixels
// reports a point size of -1, so it keeps its size and only turns bold.
QFont boldSubheadlineFont(const QFont& base)
{
    QFont font = base;
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * 0.92);
    font.setBold(true);
    return font;
}

// The name becomes the object name only; the visible text is set later by retranslate.
QPushButton* makeButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

RTDETRSection::RTDETRSection(TrainerController& trainer, QWidget* parent)
    : QWidget(parent)
    , trainer_(trainer)
{
    setObjectName(QStringLiteral("rtdetrSection"));
    auto* column = makeColumn(this, 8);

    // The engine picker, as a radio group beside its label.
    engineLabel_ = new QLabel(this);
    engineLabel_->setTextFormat(Qt::PlainText);
    createMLOption_ = new QRadioButton(this);
    createMLOption_->setObjectName(QStringLiteral("createMLOption"));
    float16Option_ = new QRadioButton(this);
    float16Option_->setObjectName(QStringLiteral("rtdetrFloat16Option"));
    float32Option_ = new QRadioButton(this);
    float32Option_->setObjectName(QStringLiteral("rtdetrFloat32Option"));
    // A button group is exclusive by default, so checking one option unchecks the others. render
    // relies on this.
    engines_ = new QButtonGroup(this);
    auto* options = new QVBoxLayout;
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(4);
    const std::pair<QRadioButton*, DetectorEngine> choices[] = {{createMLOption_, DetectorEngine::createML},
                                                                {float16Option_, DetectorEngine::rtdetrFloat16},
                                                                {float32Option_, DetectorEngine::rtdetrFloat32}};
    for (const auto& [option, engine] : choices) {
        engines_->addButton(option);
        options->addWidget(option);
        // clicked comes from the user and not from setChecked, so render can move the selection
        // without calling chooseEngine again. The engine is copied into the lambda because the
        // array it comes from ends with the constructor.
        connect(option, &QRadioButton::clicked, this, [this, engine = engine] { chooseEngine(engine); });
    }
    auto* pickerRow = new QHBoxLayout;
    pickerRow->setContentsMargins(0, 0, 0, 0);
    pickerRow->setSpacing(8);
    pickerRow->addWidget(engineLabel_, 0, Qt::AlignTop);
    pickerRow->addLayout(options, 1);
    column->addLayout(pickerRow);

    // Everything below the picker is shown only for an RT-DETR engine.
    rtdetr_ = new QWidget(this);
    // Hiding this one container hides the help, kit row, Windows box, licence link and download
    // note together, so new RT-DETR controls belong inside it.
    rtdetr_->setObjectName(QStringLiteral("rtdetrControls"));
    auto* rtdetrColumn = makeColumn(rtdetr_, 8);
    column->addWidget(rtdetr_);

    engineHelp_ = text_styles::makeHelpLabel(rtdetr_);
    engineHelp_->setObjectName(QStringLiteral("rtdetrEngineHelp"));
    rtdetrColumn->addWidget(engineHelp_);

    // The kit's state and its buttons.
    auto* kitRowWidget = new QWidget(rtdetr_);
    kitRowWidget->setObjectName(QStringLiteral("kitStateRow"));
    auto* kitRow = new FlowRow(10, 8, kitRowWidget);
    installing_ = new QWidget(kitRowWidget);
    installing_->setObjectName(QStringLiteral("installingTools"));
    auto* installingLayout = new QHBoxLayout(installing_);
    installingLayout->setContentsMargins(0, 0, 0, 0);
    installingLayout->setSpacing(6);
    auto* spinner = new QProgressBar(installing_);
    spinner->setObjectName(QStringLiteral("installingIndicator"));
    // An empty range turns the bar into a busy indicator, as no progress figure is available here.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(48, 8);
    installingText_ = new QLabel(installing_);
    installingText_->setTextFormat(Qt::PlainText);
    installingText_->setFont(boldCaptionFont(font()));
    installingLayout->addWidget(spinner);
    installingLayout->addWidget(installingText_);
    kitState_ = new IconLabel(QString(), kitRowWidget);
    kitState_->setObjectName(QStringLiteral("kitState"));
    kitState_->setTextFont(boldCaptionFont(font()));
    installButton_ = makeButton("installRTDETRTools", kitRowWidget);
    openFolderButton_ = makeButton("openRTDETRFolder", kitRowWidget);
    // The casts give the list a single element type, which the loop needs to deduce it. FlowRow
    // receives the items in this order.
    for (QWidget* item : {installing_, static_cast<QWidget*>(kitState_), static_cast<QWidget*>(installButton_),
                          static_cast<QWidget*>(openFolderButton_)})
        kitRow->addWidget(item);
    rtdetrColumn->addWidget(kitRowWidget);
    connect(installButton_, &QPushButton::clicked, this, [this] { trainer_.installRTDETRTools(); });
    connect(openFolderButton_, &QPushButton::clicked, this, [this] { trainer_.openRTDETRFolder(); });

    // Training on a Windows PC.
    auto* windowsBox = new QWidget(rtdetr_);
    windowsBox->setObjectName(QStringLiteral("windowsBox"));
    auto* windowsColumn = makeColumn(windowsBox, 6);
    // Replaces the zero margins from makeColumn to set the box 4 pixels further from the row
    // above.
    windowsColumn->setContentsMargins(0, 4, 0, 0);
    windowsHeading_ = new QLabel(windowsBox);
    windowsHeading_->setTextFormat(Qt::PlainText);
    windowsHeading_->setFont(boldSubheadlineFont(font()));
    windowsHelp_ = text_styles::makeHelpLabel(windowsBox);
    auto* windowsRowWidget = new QWidget(windowsBox);
    auto* windowsRow = new FlowRow(10, 8, windowsRowWidget);
    exportButton_ = makeButton("exportDatasetForWindows", windowsRowWidget);
    importButton_ = makeButton("importWindowsTraining", windowsRowWidget);
    windowsRow->addWidget(exportButton_);
    windowsRow->addWidget(importButton_);
    windowsColumn->addWidget(windowsHeading_);
    windowsColumn->addWidget(windowsHelp_);
    windowsColumn->addWidget(windowsRowWidget);
    rtdetrColumn->addWidget(windowsBox);
    connect(exportButton_, &QPushButton::clicked, this, [this] { trainer_.exportDatasetForWindows(); });
    connect(importButton_, &QPushButton::clicked, this, [this] { trainer_.importWindowsTraining(); });

    licenceLink_ = new LinkButton(rtdetr_);
    licenceLink_->setObjectName(QStringLiteral("rtdetrLicenceLink"));
    licenceLink_->setFont(text_styles::captionFont(font()));
    rtdetrColumn->addWidget(licenceLink_, 0, Qt::AlignLeft);
    connect(licenceLink_, &LinkButton::clicked, this, &RTDETRSection::licenceRequested);

    downloadHelp_ = text_styles::makeHelpLabel(rtdetr_);
    downloadHelp_->setObjectName(QStringLiteral("rtdetrDownloadHelp"));
    rtdetrColumn->addWidget(downloadHelp_);

    connect(&trainer_, &TrainerController::changed, this, &RTDETRSection::render);
    // Must stay last: it ends in render, and between them they use nearly all the widgets created
    // above.
    retranslate();
}

void RTDETRSection::chooseEngine(DetectorEngine engine)
{
    // Clicking the option that is already selected still emits clicked; returning here avoids a
    // needless dataset scan.
    if (trainer_.detectorEngine() == engine)
        return;
    trainer_.setDetectorEngine(engine);
    // The readiness gate depends on the engine (RT-DETR needs its tools), so scan again.
    trainer_.scanDataset();
}

// Sets the texts that do not depend on state. The kit state line changes with the installation, so
// its text is set in render, and the closing call there brings it into the new language too.
void RTDETRSection::retranslate()
{
    engineLabel_->setText(localized("Detector engine"));
    createMLOption_->setText(localized("Create ML (current)"));
    float16Option_->setText(localized("RT-DETR Float16 · Neural Engine"));
    float32Option_->setText(localized("RT-DETR Float32 · GPU"));
    engineHelp_->setText(localized(
        "RT-DETR is a transformer detector fine-tuned outside Create ML by the trainer’s built-in RT-DETR tools. "
        "Float16 is faster and can use the Neural Engine; Float32 matches the trained model exactly but runs on the "
        "GPU. Both need macOS 14 or iOS 17 or later in ScorvaneLive. Training takes about 20–40 minutes."));
    installingText_->setText(localized("Installing the RT-DETR tools…"));
    installButton_->setText(localized("Install RT-DETR Tools (about 1 GB)"));
    openFolderButton_->setText(localized("Open RT-DETR Folder"));
    windowsHeading_->setText(localized("Train on a Windows PC"));
    windowsHelp_->setText(localized(
        "An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive "
        "AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it."));
    exportButton_->setText(localized("Export Dataset for Windows…"));
    importButton_->setText(localized("Import Windows Training…"));
    licenceLink_->setText(localized("RT-DETR Licence (Apache 2.0)"));
    // The site name is filled in for %@, which keeps it out of the text to be translated.
    downloadHelp_->setText(
        localizedFormat("A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s "
                        "own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 "
                        "to 3.12 instead.",
                        {pythonDownloadSite}));
    render();
}

void RTDETRSection::render()
{
    const bool training = trainer_.isTraining();
    const bool installing = trainer_.isInstallingRTDETRTools();
    const DetectorEngine engine = trainer_.detectorEngine();

    // Qt ignores unchecking the current button of an exclusive group, so the change comes from the
    // call that checks the new one. Going from Create ML to Float16, the first call does nothing,
    // the second checks Float16 and the group then unchecks Create ML.
    createMLOption_->setChecked(engine == DetectorEngine::createML);
    float16Option_->setChecked(engine == DetectorEngine::rtdetrFloat16);
    float32Option_->setChecked(engine == DetectorEngine::rtdetrFloat32);
    // The engine cannot be switched during a training run. An installation alone does not lock the
    // picker.
    for (QRadioButton* option : {createMLOption_, float16Option_, float32Option_})
        option->setEnabled(!training);

    const bool rtdetr = engine != DetectorEngine::createML;
    rtdetr_->setVisible(rtdetr);
    // With Create ML chosen the controls below are hidden, so their update and the look at the
    // disk are skipped. They may hold old values until a render with an RT-DETR engine passes this
    // point and sets them again.
    if (!rtdetr)
        return;

    // The kit's state lives on disk; look at it whenever the controller changes.
    const bool toolsInstalled = trainer_.rtdetrToolsInstalled();
    // The busy indicator and the kit state line take turns in the same row, so just one of them
    // shows. With the tools missing and an installation running, the row holds the indicator, a
    // greyed install button and the folder button.
    installing_->setVisible(installing);
    kitState_->setVisible(!installing);
    if (toolsInstalled) {
        kitState_->setIconResource(QStringLiteral(":/images/checkmark-circle-fill.svg"));
        kitState_->setText(localized("RT-DETR tools installed"));
        // The colour is worked out on each pass from the current palette, so a switch between
        // light and dark is picked up at the next render.
        kitState_->setColor(text_styles::successColor(*this));
    } else {
        kitState_->setIconResource(QStringLiteral(":/images/arrow-down-circle.svg"));
        kitState_->setText(localized("RT-DETR tools not installed yet"));
        kitState_->setColor(text_styles::warningColor(*this));
    }
    installButton_->setVisible(!toolsInstalled);
    // The button stays visible but greyed during an installation, which prevents a second start
    // from here.
    installButton_->setEnabled(!training && !installing);
    exportButton_->setEnabled(!training && !installing);
    // Importing also needs the tools, since the training is converted on this machine; exporting
    // the dataset does not. With no tools and nothing running, export is enabled and import is
    // not.
    importButton_->setEnabled(!training && !installing && toolsInstalled);
    downloadHelp_->setVisible(!toolsInstalled);
}

} // namespace scorvane
