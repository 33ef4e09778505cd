/*
 * Lets the user choose what to train and how, start or cancel a run and follow it. The constructor
 * builds the widgets from top to bottom without their texts, retranslate() sets the fixed texts
 * and those of the child blocks, and render() sets what depends on the controller's state. User
 * input goes to the controller, and the display is brought up to date when its changed signal
 * calls render(). Whether the advanced part is open is the one piece of state kept here, in
 * showAdvanced_.
 */
#include "ui/ModelSection.h"

#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "ui/EngineOutputRows.h"
#include "ui/FlowRow.h"
#include "ui/IconLabel.h"
#include "ui/ProgressBlock.h"
#include "ui/ProminentButton.h"
#include "ui/RTDETRConvertButton.h"
#include "ui/RTDETRPassesStepper.h"
#include "ui/RTDETRSection.h"
#include "ui/Stepper.h"
#include "ui/TextStyles.h"
#include "ui/TrainingResultsBlock.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace scorvane {
namespace {

// Passing the widget to the layout installs it there, so the widget owns the returned column and
// must not have another layout.
QVBoxLayout* makeColumn(QWidget* widget, int spacing)
{
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// A button shows "&" as the mnemonic marker; a text that contains one is shown as written.
QString literalButtonText(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

// The model kind is tested first because the engine setting counts for the detector alone. The
// switch has no default, so the compiler can warn about an engine that is not handled; Create ML
// leaves it for the final return.
QString engineText(const TrainerController& trainer)
{
    if (trainer.modelKind() == TrainerModelKind::confirmer)
        return localized("Apple Create ML · Image Classifier");
    switch (trainer.detectorEngine()) {
    case DetectorEngine::rtdetrFloat16:
        return localized("RT-DETR · Float16");
    case DetectorEngine::rtdetrFloat32:
        return localized("RT-DETR · Float32");
    case DetectorEngine::createML:
        break;
    }
    return localized("Apple Create ML · Object Detector");
}

} // namespace

// The controller must outlive this section, since the handlers and several child blocks hold on to
// it. The order in which widgets join the column is their order on screen.
ModelSection::ModelSection(TrainerController& trainer, QWidget* parent)
    : QWidget(parent)
    , trainer_(trainer)
{
    setObjectName(QStringLiteral("modelSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(14);

    // 1. The model type, as a radio group.
    modelTypeLabel_ = new QLabel(this);
    modelTypeLabel_->setTextFormat(Qt::PlainText);
    confirmerOption_ = new QRadioButton(this);
    confirmerOption_->setObjectName(QStringLiteral("confirmerOption"));
    detectorOption_ = new QRadioButton(this);
    detectorOption_->setObjectName(QStringLiteral("detectorOption"));
    // The group makes the two options exclusive, which render() relies on when it switches between
    // them.
    modelKinds_ = new QButtonGroup(this);
    modelKinds_->addButton(confirmerOption_);
    modelKinds_->addButton(detectorOption_);
    auto* options = new QVBoxLayout;
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(4);
    options->addWidget(confirmerOption_);
    options->addWidget(detectorOption_);
    auto* kindRow = new QHBoxLayout;
    kindRow->setContentsMargins(0, 0, 0, 0);
    kindRow->setSpacing(8);
    // Aligned to the top, the label stands beside the first option instead of between the two.
    kindRow->addWidget(modelTypeLabel_, 0, Qt::AlignTop);
    kindRow->addLayout(options, 1);
    column->addLayout(kindRow);
    // clicked comes from the user and not from setChecked(), so render() can set the options
    // without starting a new choice and scan.
    connect(confirmerOption_, &QRadioButton::clicked, this, [this] { chooseModelKind(TrainerModelKind::confirmer); });
    connect(detectorOption_, &QRadioButton::clicked, this, [this] { chooseModelKind(TrainerModelKind::detector); });

    // 2. What the chosen model does.
    kindHelp_ = text_styles::makeHelpLabel(this);
    kindHelp_->setObjectName(QStringLiteral("kindHelp"));
    column->addWidget(kindHelp_);

    // 3. The detector engine's controls, filled by the engine block.
    engineBlock_ = new QWidget(this);
    engineBlock_->setObjectName(QStringLiteral("engineBlock"));
    // The layout is kept as a member because the engine block is filled further down and render()
    // counts its entries.
    engineBlockLayout_ = makeColumn(engineBlock_, 8);
    column->addWidget(engineBlock_);

    // 4. and 5. The model summary and the licence line.
    engineOutput_ = new EngineOutputRows(this);
    column->addWidget(engineOutput_);
    // The icon starts without a resource; render() picks it together with the text and colour for
    // the engine in use.
    licence_ = new IconLabel(QString(), this);
    licence_->setObjectName(QStringLiteral("licenceLine"));
    // The font goes through setTextFont() so that the icon is resized to the caption's line height
    // as well.
    licence_->setTextFont(text_styles::captionFont(font()));
    licence_->setWordWrap(true);
    column->addWidget(licence_);

    // 6. and 7. The training set.
    trainingSetLabel_ = new QLabel(this);
    trainingSetLabel_->setTextFormat(Qt::PlainText);
    trainingSet_ = new QComboBox(this);
    trainingSet_->setObjectName(QStringLiteral("trainingSet"));
    // The box is as wide as its contents need and adapts when renderTargetModels() replaces the
    // entries.
    trainingSet_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* setRow = new QHBoxLayout;
    setRow->setContentsMargins(0, 0, 0, 0);
    setRow->setSpacing(8);
    setRow->addWidget(trainingSetLabel_);
    setRow->addWidget(trainingSet_);
    setRow->addStretch();
    column->addLayout(setRow);
    // The controller knows a target model by its text, so the entry is passed on as written, not
    // by position.
    connect(trainingSet_, &QComboBox::activated, this,
            [this](int index) { trainer_.setSelectedTargetModel(trainingSet_->itemText(index)); });
    trainingSetHelp_ = text_styles::makeHelpLabel(this);
    column->addWidget(trainingSetHelp_);

    // 8. Advanced: the iteration stepper of the chosen model and engine.
    advancedToggle_ = new QToolButton(this);
    advancedToggle_->setObjectName(QStringLiteral("advancedToggle"));
    // A disclosure title, not a toggle: a checked tool button would draw a pressed frame while open.
    advancedToggle_->setAutoRaise(true);
    advancedToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    advancedToggle_->setArrowType(Qt::RightArrow);
    connect(advancedToggle_, &QToolButton::clicked, this, [this] { setShowAdvanced(!showAdvanced_); });
    advanced_ = new QWidget(this);
    advanced_->setObjectName(QStringLiteral("advanced"));
    auto* advancedColumn = makeColumn(advanced_, 10);
    // The disclosure puts 8 points between its title and its content.
    auto* disclosure = new QVBoxLayout;
    disclosure->setContentsMargins(0, 0, 0, 0);
    disclosure->setSpacing(8);
    disclosure->addWidget(advancedToggle_, 0, Qt::AlignLeft);
    disclosure->addWidget(advanced_);
    column->addLayout(disclosure);

    // The steppers for both model kinds are created once and stay alive; render() shows the one
    // that fits. This keeps the connections below valid when the kind changes.
    confirmerIterations_ =
        new Stepper(confirmerIterationsMinimum, confirmerIterationsMaximum, confirmerIterationsStep, advanced_);
    confirmerIterations_->setObjectName(QStringLiteral("confirmerIterations"));
    confirmerIterationsHelp_ = text_styles::makeHelpLabel(advanced_);
    detectorIterations_ =
        new Stepper(detectorIterationsMinimum, detectorIterationsMaximum, detectorIterationsStep, advanced_);
    detectorIterations_->setObjectName(QStringLiteral("detectorIterations"));
    detectorIterationsHelp_ = text_styles::makeHelpLabel(advanced_);
    rtdetrPassesSlot_ = new QWidget(advanced_);
    rtdetrPassesSlot_->setObjectName(QStringLiteral("rtdetrPassesSlot"));
    rtdetrPassesLayout_ = makeColumn(rtdetrPassesSlot_, 10);
    // The casts give the list a single element type, as the pointers differ. Hidden entries take
    // no room in the column, so the visible controls close up.
    for (QWidget* widget : {static_cast<QWidget*>(confirmerIterations_),
                            static_cast<QWidget*>(confirmerIterationsHelp_), static_cast<QWidget*>(detectorIterations_),
                            static_cast<QWidget*>(detectorIterationsHelp_), rtdetrPassesSlot_})
        advancedColumn->addWidget(widget);
    // The handlers only store the new value; the label with the number is written by render().
    connect(confirmerIterations_, &Stepper::valueStepped, this,
            [this](qint64 value) { trainer_.setConfirmerIterations(value); });
    connect(detectorIterations_, &Stepper::valueStepped, this, [this](qint64 value) { trainer_.setIterations(value); });

    // 9. The action row.
    actionRowWidget_ = new QWidget(this);
    actionRowWidget_->setObjectName(QStringLiteral("actionRow"));
    actionRow_ = new FlowRow(8, 8, actionRowWidget_);
    trainButton_ = new ProminentButton(trainButtonMinimumWidth, actionRowWidget_);
    trainButton_->setObjectName(QStringLiteral("trainAndInstall"));
    trainButton_->setIconResource(QStringLiteral(":/images/bolt.svg"));
    cancelButton_ = new QPushButton(actionRowWidget_);
    cancelButton_->setObjectName(QStringLiteral("cancelTraining"));
    actionRow_->addWidget(trainButton_);
    actionRow_->addWidget(cancelButton_);
    column->addWidget(actionRowWidget_);
    // The handler checks nothing itself. It is render() that keeps the button disabled while a run
    // or a tool installation is going on.
    connect(trainButton_, &QPushButton::clicked, this, [this] { trainer_.startTraining(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { trainer_.cancelTraining(); });

    // 10. and 11. The run's progress and what the run will do.
    progressBlock_ = new ProgressBlock(trainer_, this);
    column->addWidget(progressBlock_);
    // The run's curves and, once trained, its validation results.
    resultsBlock_ = new TrainingResultsBlock(trainer_, this);
    column->addWidget(resultsBlock_);
    runHelp_ = text_styles::makeHelpLabel(this);
    runHelp_->setObjectName(QStringLiteral("runHelp"));
    column->addWidget(runHelp_);

    // The RT-DETR pieces in their places: the engine block, the passes stepper in Advanced and the
    // convert button between Train & Install and Cancel.
    rtdetrSection_ = new RTDETRSection(trainer_, engineBlock_);
    engineBlockLayout_->addWidget(rtdetrSection_);
    rtdetrPasses_ = new RTDETRPassesStepper(trainer_, rtdetrPassesSlot_);
    rtdetrPassesLayout_->addWidget(rtdetrPasses_);
    convertButton_ = new RTDETRConvertButton(trainer_, actionRowWidget_);
    // Train & Install is at index 0, so inserting at 1 moves Cancel from 1 to 2. This needs both
    // buttons to be in the row already.
    actionRow_->insertWidget(1, convertButton_);

    connect(&trainer_, &TrainerController::changed, this, &ModelSection::render);
    // This brings the arrow, the flag and the content's visibility into agreement before anything
    // is shown.
    setShowAdvanced(false);
    // The last step, because it writes to nearly all the widgets created above and then runs the
    // first render().
    retranslate();
}

// The flag, the arrow and the visibility change together here, so going round this method would
// let them disagree. The controls inside keep their own visibility, which render() sets whether or
// not the part is open.
void ModelSection::setShowAdvanced(bool show)
{
    showAdvanced_ = show;
    advancedToggle_->setArrowType(show ? Qt::DownArrow : Qt::RightArrow);
    advanced_->setVisible(show);
}

void ModelSection::chooseModelKind(TrainerModelKind kind)
{
    // A click on the option that is already chosen also sends clicked; returning here saves a
    // needless scan.
    if (trainer_.modelKind() == kind)
        return;
    // The kind is set before the scan, so that the scan works with the new one.
    trainer_.setModelKind(kind);
    // The readiness texts and the badge follow the new kind only after a fresh scan.
    trainer_.scanDataset();
}

// Covers the texts that stay the same in every state and passes the call on to the child blocks,
// which would otherwise keep the old language. Texts that depend on the model kind, the engine or
// a number are left to render() at the end.
void ModelSection::retranslate()
{
    modelTypeLabel_->setText(localized("Model type"));
    confirmerOption_->setText(localized("Shot confirmer · recommended for Armed mode"));
    detectorOption_->setText(localized("Hole detector · finds every hole on the target"));
    engineOutput_->setCaptions(localized("Engine"), localized("Output"));
    trainingSetLabel_->setText(localized("Training set"));
    trainingSetHelp_->setText(
        localized("‘All Target Models’ trains one general detector using every collected target model. You can "
                  "instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model."));
    advancedToggle_->setText(localized("Advanced"));
    confirmerIterationsHelp_->setText(localized(
        "50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time."));
    detectorIterationsHelp_->setText(
        localized("More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred "
                  "images. Create ML uses this Mac’s GPU and Neural Engine automatically."));
    // The ampersand is doubled after the translation, so it works for a translated text too:
    // "Train & Install" is handed over as "Train && Install" and shown with one.
    trainButton_->setText(literalButtonText(localized("Train & Install")));
    cancelButton_->setText(localized("Cancel"));
    progressBlock_->retranslate();
    resultsBlock_->retranslate();
    rtdetrSection_->retranslate();
    rtdetrPasses_->retranslate();
    convertButton_->retranslate();
    render();
}

// Sets each state-dependent widget outright from the controller, with no memory of what was shown
// before, so it can be called at any time after construction.
void ModelSection::render()
{
    const bool training = trainer_.isTraining();
    const bool detector = trainer_.modelKind() == TrainerModelKind::detector;
    // The licence line and the passes stepper test this value without looking at the model kind,
    // so they count on it being false for the confirmer.
    const bool rtdetr = trainer_.usesRTDETR();

    // In an exclusive group Qt ignores unchecking the checked button; checking the other one
    // releases it. Setting both therefore ends right in either direction.
    confirmerOption_->setChecked(!detector);
    detectorOption_->setChecked(detector);
    // The model kind cannot be changed while a run is using it.
    confirmerOption_->setEnabled(!training);
    detectorOption_->setEnabled(!training);
    kindHelp_->setText(
        detector ? localized("The hole detector looks at the whole target and finds every hole. Use it for all-holes "
                             "rescans; it needs many more samples and trains much longer.")
                 : localized("ScorvaneLive first finds a candidate from the shot sound and the change in the picture. "
                             "The shot confirmer then looks only at a small before/after picture around that spot "
                             "and answers “new hole” or “no new hole”. It needs far fewer samples and trains in "
                             "minutes."));
    // An engine block without entries would still cost the column one spacing of 14, so it is
    // hidden.
    engineBlock_->setVisible(detector && engineBlockLayout_->count() > 0);

    engineOutput_->setValues(engineText(trainer_), localized("Core ML · Mac, iPhone, iPad"));
    // Icon, text and colour are set in both branches, so nothing of the other engine's line stays
    // behind after a switch. The colour is worked out anew on each call.
    if (rtdetr) {
        licence_->setIconResource(QStringLiteral(":/images/exclamationmark-triangle-fill.svg"));
        licence_->setText(localized(
            "Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR "
            "weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model."));
        licence_->setColor(text_styles::warningColor(*this));
    } else {
        licence_->setIconResource(QStringLiteral(":/images/checkmark-seal-fill.svg"));
        licence_->setText(localized("Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model "
                                    "has no third-party licence."));
        licence_->setColor(text_styles::successColor(*this));
    }

    renderTargetModels();

    // The confirmer shows its own stepper, the detector with Create ML shows the iterations, and
    // the detector with RT-DETR shows the passes. Each help text follows its stepper.
    confirmerIterations_->setVisible(!detector);
    confirmerIterationsHelp_->setVisible(!detector);
    detectorIterations_->setVisible(detector && !rtdetr);
    detectorIterationsHelp_->setVisible(detector && !rtdetr);
    rtdetrPassesSlot_->setVisible(rtdetr && rtdetrPassesLayout_->count() > 0);
    // Hidden steppers get their values too, so they are right as soon as the model kind or engine
    // changes.
    confirmerIterations_->setValue(trainer_.confirmerIterations());
    confirmerIterations_->setLabelText(
        localizedFormat("Iterations: %lld", {QString::number(trainer_.confirmerIterations())}));
    detectorIterations_->setValue(trainer_.iterations());
    // The number is passed as plain digits in place of %lld: 2000 reads "Iterations: 2000" in
    // English.
    detectorIterations_->setLabelText(localizedFormat("Iterations: %lld", {QString::number(trainer_.iterations())}));

    // All three conditions are needed: no run under way, no RT-DETR tools being installed, and the
    // controller's own consent. The cancel button exists on screen only during a run.
    trainButton_->setEnabled(!training && !trainer_.isInstallingRTDETRTools() && trainer_.canStartTraining());
    cancelButton_->setVisible(training);

    // The confirmer is tested first, then RT-DETR, which leaves the last branch to the detector
    // with Create ML.
    if (!detector)
        runHelp_->setText(localized(
            "The trainer splits the samples by shooting day, builds a before/after picture around each new hole and "
            "around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. "
            "Samples without a pre-shot image are skipped."));
    else if (rtdetr)
        runHelp_->setText(localized(
            "The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s "
            "GPU, converts it to Core ML and checks it against the original. The trainer then installs it for "
            "ScorvaneLive. Pictures without holes are kept as examples of what is not a hole."));
    else
        runHelp_->setText(localized(
            "The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, "
            "fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are "
            "left out, because Create ML needs at least one box per image."));
}

// Brings the training-set menu in line with the controller's list and selection. The present
// entries are read back from the menu itself, so there is no second copy to keep in step. The
// comparison includes the order, so the same names in another order also cause a rebuild.
void ModelSection::renderTargetModels()
{
    const QStringList options = trainer_.targetModelOptions();
    QStringList shown;
    for (int index = 0; index < trainingSet_->count(); ++index)
        shown.append(trainingSet_->itemText(index));
    // Rebuild the menu only when the entries change, so that an open menu is not disturbed.
    if (shown != options) {
        // Clearing also drops the selection, which is why it is set again after this block.
        trainingSet_->clear();
        trainingSet_->addItems(options);
    }
    // indexOf() gives -1 for a target model that is not in the list, and the box then shows no
    // selection. This runs without a rebuild too, as the selection can change on its own.
    trainingSet_->setCurrentIndex(int(options.indexOf(trainer_.selectedTargetModel())));
}

} // namespace scorvane
