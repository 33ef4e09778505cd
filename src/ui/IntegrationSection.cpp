/*
 * Lays out the notes on where a trained model goes, with two buttons that pass their clicks
 * straight to the controller. The constructor creates the widgets without texts and ends in
 * retranslate(), which fills them in and then calls render(). After that the controller's changed
 * signal runs render() alone, which touches nothing but the mark's visibility. A language change
 * does not arrive by a signal connected here, so the owner has to call retranslate().
 */
#include "ui/IntegrationSection.h"

#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "ui/FlowRow.h"
#include "ui/TextStyles.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace scorvane {

// The controller is kept as a reference and used by the button handlers and render(), so it must
// outlive this widget.
IntegrationSection::IntegrationSection(TrainerController& trainer, QWidget* parent)
    : QWidget(parent)
    , trainer_(trainer)
    , heading_(new QLabel(this))
    , installedPath_(new QLabel(this))
    , libraryHelp_(text_styles::makeHelpLabel(this))
    , phoneHelp_(text_styles::makeHelpLabel(this))
{
    setObjectName(QStringLiteral("integrationSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(10);

    heading_->setTextFormat(Qt::PlainText);
    heading_->setWordWrap(true);
    // The font is copied and changed in one property, so the label keeps its inherited family and
    // size.
    QFont semibold = heading_->font();
    semibold.setWeight(QFont::DemiBold);
    heading_->setFont(semibold);

    // The path is there to be copied, so it is selectable and may break anywhere.
    installedPath_->setObjectName(QStringLiteral("installedModelPath"));
    installedPath_->setTextFormat(Qt::PlainText);
    installedPath_->setWordWrap(true);
    installedPath_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont monospaced = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed-width font comes with its own size; taking the caption font's point size
    // makes the path match the small print around it.
    monospaced.setPointSizeF(text_styles::captionFont(font()).pointSizeF());
    installedPath_->setFont(monospaced);

    // The two buttons and the mark are children of this widget, and the column below receives it
    // as a single entry.
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("modelFolderButtons"));
    buttons_ = new FlowRow(8, 8, row);
    openFolderButton_ = new QPushButton(row);
    openFolderButton_->setObjectName(QStringLiteral("openInstalledModelFolder"));
    showExportButton_ = new QPushButton(row);
    showExportButton_->setObjectName(QStringLiteral("showExportedModel"));
    installedMark_ = new QLabel(row);
    installedMark_->setObjectName(QStringLiteral("installedMark"));
    installedMark_->setTextFormat(Qt::PlainText);
    QFont mark = text_styles::captionFont(installedMark_->font());
    mark.setBold(true);
    installedMark_->setFont(mark);
    text_styles::setTextColor(*installedMark_, text_styles::successColor(*this));
    buttons_->addWidget(openFolderButton_);
    buttons_->addWidget(showExportButton_);
    buttons_->addWidget(installedMark_);
    connect(openFolderButton_, &QPushButton::clicked, this, [this] { trainer_.openInstalledModelFolder(); });
    connect(showExportButton_, &QPushButton::clicked, this, [this] { trainer_.showExportedModel(); });

    // The order of this list is the order on screen. The casts give the braced list one element
    // type; with mixed pointer types it would not compile.
    for (QWidget* widget : {static_cast<QWidget*>(heading_), static_cast<QWidget*>(installedPath_),
                            static_cast<QWidget*>(libraryHelp_), static_cast<QWidget*>(phoneHelp_), row})
        column->addWidget(widget);

    // Having this widget as the receiver ends the connection when the section is destroyed.
    connect(&trainer_, &TrainerController::changed, this, &IntegrationSection::render);
    retranslate();
}

void IntegrationSection::retranslate()
{
    heading_->setText(localized("After training, the model is installed for ScorvaneLive on this Mac:"));
    installedPath_->setText(localized("~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application "
                                      "Support/Scorvane/AIModel/BulletHoleDetector.mlmodel"));
    libraryHelp_->setText(
        localized("Any previous model is moved to the Backup folder. Every trained model is also added to "
                  "ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models "
                  "there with Use. If ScorvaneLive is already open, press Refresh Core ML Model."));
    phoneHelp_->setText(
        localized("For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud "
                  "Drive and import it in ScorvaneLive’s Model Library."));
    openFolderButton_->setText(localized("Open Installed Model Folder"));
    showExportButton_->setText(localized("Show Model for iPhone/iPad"));
    installedMark_->setText(localized("Installed"));
    // The mark's text and its visibility are set separately, so the state is shown again after the
    // texts.
    render();
}

void IntegrationSection::render()
{
    // An empty path means no model has been installed yet and hides the mark. The visibility is
    // set outright each time, so repeated calls do no harm.
    installedMark_->setVisible(!trainer_.lastModelPath().isEmpty());
}

} // namespace scorvane
