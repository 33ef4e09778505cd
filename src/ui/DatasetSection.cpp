/*
 * Shows the dataset settings and scan results and passes the user's changes on, while the
 * controller holds the values. Input goes out through the controller's setters and commands; its
 * changed signal leads to render(), which writes the current values back into the widgets. The
 * constructor builds the widgets and ends with retranslate(), which sets the fixed texts and then
 * calls render() for the rest. Both methods use the widgets without null checks, so a new widget
 * has to be created before that last call.
 */
#include "ui/DatasetSection.h"

#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "ui/CountTile.h"
#include "ui/Stepper.h"
#include "ui/TextStyles.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace scorvane {
namespace {

// The row is returned without a parent; the caller must add it to another layout, which then owns
// it.
QHBoxLayout* makeRow(int spacing = 8)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

// Replaces the field's text only when it differs, so that typing keeps the cursor where it is.
void showText(QLineEdit& field, const QString& text)
{
    // An edit can come straight back here: typing stores the text in the controller, and a
    // render() that follows passes the same text in again.
    if (field.text() == text)
        return;
    field.setText(text);
    // Show the start of a long path, as the user reads it, rather than its end.
    if (!field.hasFocus())
        field.setCursorPosition(0);
}

} // namespace

DatasetSection::DatasetSection(TrainerController& trainer, QWidget* parent)
    : QWidget(parent)
    , trainer_(trainer)
{
    setObjectName(QStringLiteral("datasetSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(12);

    // Item 1: the new-impact dataset folder.
    datasetField_ = new QLineEdit(this);
    datasetField_->setObjectName(QStringLiteral("datasetPath"));
    datasetField_->setClearButtonEnabled(false);
    chooseButton_ = new QPushButton(this);
    chooseButton_->setObjectName(QStringLiteral("chooseDataset"));
    scanButton_ = new QPushButton(this);
    scanButton_->setObjectName(QStringLiteral("scanDataset"));
    auto* folderRow = makeRow();
    // The stretch of 1 gives the path the spare width, while the buttons keep their own size.
    folderRow->addWidget(datasetField_, 1);
    folderRow->addWidget(chooseButton_);
    folderRow->addWidget(scanButton_);
    column->addLayout(folderRow);
    // textEdited is sent for the user's typing but not for setText(), so a path written by
    // render() is not reported back as an edit.
    connect(datasetField_, &QLineEdit::textEdited, this,
            [this](const QString& text) { trainer_.setDatasetPath(text); });
    connect(chooseButton_, &QPushButton::clicked, this, [this] { trainer_.chooseDatasetFolder(); });
    connect(scanButton_, &QPushButton::clicked, this, [this] { trainer_.scanDataset(); });

    // Item 2: the counts.
    auto* tileRow = makeRow(22);
    // The loop variable refers to the array element itself, so each new tile is stored in tiles_.
    // The position gives a tile its meaning: retranslate() and render() both use 0 for images, 1
    // for positive, 2 for negative and 3 for malformed, and must stay in step.
    for (CountTile*& tile : tiles_) {
        tile = new CountTile(this);
        tileRow->addWidget(tile);
    }
    tileRow->addStretch();
    column->addLayout(tileRow);

    // With nothing found, the way to try the trainer without the companion app's data.
    emptyHint_ = text_styles::makeHelpLabel(this);
    emptyHint_->setObjectName(QStringLiteral("emptyDatasetHint"));
    column->addWidget(emptyHint_);

    // Item 3: the target models found.
    targetModelsRow_ = new QWidget(this);
    // Title and names share one parent widget so that render() can hide them together.
    targetModelsRow_->setObjectName(QStringLiteral("targetModels"));
    targetModelsTitle_ = new QLabel(targetModelsRow_);
    targetModelsNames_ = new QLabel(targetModelsRow_);
    for (QLabel* label : {targetModelsTitle_, targetModelsNames_}) {
        // The names come from the dataset, so they are shown literally; a name holding something
        // like "<b>" is not read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setFont(text_styles::captionFont(label->font()));
    }
    // Copied after the loop has set the caption font, so the title differs from the names in
    // weight and not in size.
    QFont semibold = targetModelsTitle_->font();
    semibold.setWeight(QFont::DemiBold);
    targetModelsTitle_->setFont(semibold);
    targetModelsNames_->setWordWrap(true);
    text_styles::setTextColor(*targetModelsNames_, text_styles::secondaryTextColor(*targetModelsNames_));
    auto* modelsRow = new QHBoxLayout(targetModelsRow_);
    modelsRow->setContentsMargins(0, 0, 0, 0);
    modelsRow->setSpacing(4);
    // Aligned to the top, so the title stays beside the first line when a long list of names
    // wraps.
    modelsRow->addWidget(targetModelsTitle_, 0, Qt::AlignTop);
    modelsRow->addWidget(targetModelsNames_, 1);
    column->addWidget(targetModelsRow_);

    // Item 4.
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);

    // Items 5 to 9: the two sources.
    includeNewImpact_ = new QCheckBox(this);
    includeNewImpact_->setObjectName(QStringLiteral("includeNewImpact"));
    newImpactHelp_ = text_styles::makeHelpLabel(this);
    includeAllHoles_ = new QCheckBox(this);
    includeAllHoles_->setObjectName(QStringLiteral("includeAllHoles"));
    allHolesField_ = new QLineEdit(this);
    allHolesField_->setObjectName(QStringLiteral("allHolesPath"));
    allHolesScanButton_ = new QPushButton(this);
    allHolesScanButton_->setObjectName(QStringLiteral("scanAllHoles"));
    allHolesHelp_ = text_styles::makeHelpLabel(this);
    allHolesHelp_->setObjectName(QStringLiteral("allHolesHelp"));
    column->addWidget(includeNewImpact_);
    column->addWidget(newImpactHelp_);
    column->addWidget(includeAllHoles_);
    auto* allHolesRow = makeRow();
    allHolesRow->addWidget(allHolesField_, 1);
    allHolesRow->addWidget(allHolesScanButton_);
    column->addLayout(allHolesRow);
    column->addWidget(allHolesHelp_);
    // Unlike toggled, clicked is not sent by the setChecked() calls in render(), so showing a
    // value does not set it again.
    connect(includeNewImpact_, &QCheckBox::clicked, this,
            [this](bool checked) { trainer_.setIncludeNewImpactSamples(checked); });
    connect(includeAllHoles_, &QCheckBox::clicked, this,
            [this](bool checked) { trainer_.setIncludeAllHolesDataset(checked); });
    connect(allHolesField_, &QLineEdit::textEdited, this,
            [this](const QString& text) { trainer_.setAllHolesDatasetPath(text); });
    // Both Scan buttons run the same command; the all-holes folder has no scan of its own here.
    connect(allHolesScanButton_, &QPushButton::clicked, this, [this] { trainer_.scanDataset(); });

    // Item 10: box tightening for the detector, or the pre-shot counts for the shot confirmer.
    detectorOptions_ = new QWidget(this);
    // The checkbox, the stepper and their help share this parent, so render() can swap the whole
    // group for the confirmer's help text.
    detectorOptions_->setObjectName(QStringLiteral("detectorOptions"));
    tightenBoxes_ = new QCheckBox(detectorOptions_);
    tightenBoxes_->setObjectName(QStringLiteral("tightenBoxes"));
    boxSize_ = new Stepper(boxSizeMinimum, boxSizeMaximum, boxSizeStep, detectorOptions_);
    boxSize_->setObjectName(QStringLiteral("boxSize"));
    tightenHelp_ = text_styles::makeHelpLabel(detectorOptions_);
    auto* detectorColumn = new QVBoxLayout(detectorOptions_);
    detectorColumn->setContentsMargins(0, 0, 0, 0);
    detectorColumn->setSpacing(12);
    detectorColumn->addWidget(tightenBoxes_);
    detectorColumn->addWidget(boxSize_);
    detectorColumn->addWidget(tightenHelp_);
    confirmerHelp_ = text_styles::makeHelpLabel(this);
    confirmerHelp_->setObjectName(QStringLiteral("confirmerHelp"));
    column->addWidget(detectorOptions_);
    column->addWidget(confirmerHelp_);
    connect(tightenBoxes_, &QCheckBox::clicked, this,
            [this](bool checked) { trainer_.setTightenNormalBoxes(checked); });
    // The number in the stepper's label is not updated here but in render(), from the value the
    // controller then holds.
    connect(boxSize_, &Stepper::valueStepped, this, [this](qint64 value) { trainer_.setTightenedBoxPixels(value); });

    // Item 11: the folder button and the readiness badge.
    openFolderButton_ = new QPushButton(this);
    openFolderButton_->setObjectName(QStringLiteral("openDatasetFolder"));
    readinessBadge_ = new QLabel(this);
    readinessBadge_->setObjectName(QStringLiteral("readinessBadge"));
    readinessBadge_->setTextFormat(Qt::PlainText);
    QFont badgeFont = text_styles::captionFont(readinessBadge_->font());
    badgeFont.setBold(true);
    readinessBadge_->setFont(badgeFont);
    auto* footer = makeRow();
    footer->addWidget(openFolderButton_);
    // The stretch keeps the folder button at one edge and the badge at the other, whatever the
    // badge's text length.
    footer->addStretch();
    footer->addWidget(readinessBadge_);
    column->addLayout(footer);
    connect(openFolderButton_, &QPushButton::clicked, this, [this] { trainer_.openDatasetFolder(); });

    // render() is not told what changed, so it refreshes the whole section on each signal.
    connect(&trainer_, &TrainerController::changed, this, &DatasetSection::render);
    retranslate();
}

// Sets the texts that depend on the language alone. Those with counts or a state in them are built
// in render(), which is therefore called at the end; without it they would stay in the old
// language until the next change.
void DatasetSection::retranslate()
{
    datasetField_->setPlaceholderText(localized("Dataset folder"));
    chooseButton_->setText(localized("Choose…"));
    scanButton_->setText(localized("Scan"));
    tiles_[0]->setCaption(localized("Images"));
    tiles_[1]->setCaption(localized("Positive"));
    tiles_[2]->setCaption(localized("Negative"));
    tiles_[3]->setCaption(localized("Malformed"));
    targetModelsTitle_->setText(localized("Target models:"));
    includeNewImpact_->setText(localized("Include new-impact samples (newest hole labelled)"));
    newImpactHelp_->setText(
        localized("These images label only the newest hole; older holes in the same image are unlabelled and teach "
                  "the model that holes are background. Turn off once you have enough all-holes samples."));
    includeAllHoles_->setText(localized("Include all-holes dataset (every hole labelled)"));
    allHolesField_->setPlaceholderText(localized("All-holes dataset folder"));
    allHolesScanButton_->setText(localized("Scan"));
    tightenBoxes_->setText(localized("Tighten Normal-target new-impact boxes"));
    tightenHelp_->setText(
        localized("Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are "
                  "shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor "
                  "boxes are left as they are."));
    openFolderButton_->setText(localized("Open Dataset Folder"));
    render();
}

void DatasetSection::render()
{
    const DatasetSummary& summary = trainer_.summary();
    showText(*datasetField_, trainer_.datasetPath());

    tiles_[0]->setCount(summary.totalImages);
    tiles_[1]->setCount(summary.positiveImages);
    tiles_[2]->setCount(summary.negativeImages);
    tiles_[3]->setCount(summary.malformedImages);

    // The hint depends on totalImages alone: it shows at 0 and goes away from the first image on.
    emptyHint_->setVisible(summary.totalImages == 0);
    // The menu names are translated separately and inserted in order, which gives "File > Create
    // Demo Dataset…" in English.
    emptyHint_->setText(localizedFormat("No training pictures found. To try the trainer without ScorvaneLive, "
                                        "use %@ > %@ to generate a demo dataset.",
                                        {localized("File"), localized("Create Demo Dataset…")}));
    // Without any target model the whole row is hidden, so its title never stands there with
    // nothing after it.
    targetModelsRow_->setVisible(!summary.targetModels.isEmpty());
    targetModelsNames_->setText(summary.targetModels.join(QStringLiteral(", ")));

    includeNewImpact_->setChecked(trainer_.includeNewImpactSamples());
    // One reading drives the checkbox, the path field and the scan button, so they agree. With the
    // source switched off, the path stays visible but cannot be edited or scanned from here.
    const bool allHoles = trainer_.includeAllHolesDataset();
    includeAllHoles_->setChecked(allHoles);
    showText(*allHolesField_, trainer_.allHolesDatasetPath());
    allHolesField_->setEnabled(allHoles);
    allHolesScanButton_->setEnabled(allHoles);
    // With 120 all-holes images, 80 of them positive, the last sentence reads "120 images found,
    // 80 with holes."
    allHolesHelp_->setText(
        localizedFormat("Created in ScorvaneLive with Training Model > All visible holes. "
                        "Recommended: this is the best training data for a hole detector. "
                        "%@ images found, %@ with holes.",
                        {QString::number(summary.allHolesImages), QString::number(summary.allHolesPositiveImages)}));

    // Exactly one of the two blocks is visible. A model kind other than detector gets the
    // confirmer's text.
    const bool detector = trainer_.modelKind() == TrainerModelKind::detector;
    detectorOptions_->setVisible(detector);
    confirmerHelp_->setVisible(!detector);
    tightenBoxes_->setChecked(trainer_.tightenNormalBoxes());
    boxSize_->setValue(trainer_.tightenedBoxPixels());
    boxSize_->setLabelText(localizedFormat("Box size: %@ px", {QString::number(trainer_.tightenedBoxPixels())}));
    // Switching tightening off disables the stepper but leaves the size on display, as value and
    // label are set above either way.
    boxSize_->setEnabled(trainer_.tightenNormalBoxes());
    // The first number counts the samples with a pre-shot image, the second the positive ones
    // among them, for example 40 and 15.
    confirmerHelp_->setText(localizedFormat(
        "Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images "
        "are used as examples of holes that were already there.",
        {QString::number(summary.preShotImages), QString::number(summary.preShotPositiveImages)}));

    // The decision is the controller's; this section only displays it. Text and colour both follow
    // this one reading, so they cannot contradict each other.
    const bool ready = trainer_.canStartTraining();
    readinessBadge_->setText(ready ? localized("Ready to train") : localized("More samples/repairs needed"));
    text_styles::setTextColor(*readinessBadge_,
                              ready ? text_styles::successColor(*this) : text_styles::warningColor(*this));
}

} // namespace scorvane
