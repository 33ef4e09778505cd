/*
 * Builds the widgets of the results dialog once and then fills them from one shared, constant
 * results object, which holds either a detector's or a confirmer's results. The constructor
 * creates the widgets without texts, sets the slider and ends with retranslate(), which writes the
 * fixed texts and calls both render methods. renderFigures() fills the summary and the table,
 * which do not depend on the slider. renderThreshold() runs again on each slider change and
 * rebuilds the rates and the picture list. A click in that list comes back as a row number, which
 * showPicture() looks up in the items last set.
 */
#include "ui/ValidationResultsWindow.h"

#include "platform/Localization.h"
#include "results/PictureMarks.h"
#include "results/ResultsFiles.h"
#include "ui/PictureZoomDialog.h"
#include "ui/TextStyles.h"
#include "ui/ThresholdSlider.h"
#include "ui/ValidationPictureList.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace scorvane {
namespace {

using results::ConfirmerValidation;
using results::DetectorValidation;

// Takes a share from 0 to 1 and rounds it to a whole percent: 0.874 becomes "87%".
QString percent(double share)
{
    return QString::asprintf("%.0f%%", share * 100.0);
}

// A precision that is not finite shows as a dash instead of "nan"; otherwise three decimals are
// kept, so 0.87654 reads "0.877".
QString precisionFigure(double averagePrecision)
{
    return std::isfinite(averagePrecision) ? QString::number(averagePrecision, 'f', 3) : QStringLiteral("—");
}

// Fixed at two decimals, so 0.5 reads "0.50" and the text keeps its length while the slider moves.
QString thresholdText(double threshold)
{
    return QString::number(threshold, 'f', 2);
}

// A legend entry: a small square in the mark colour before its name.
QLabel* makeLegend(const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    // The colour is stored on the label itself, so that setLegendText() can build the markup again
    // when the language changes.
    label->setProperty("legendColour", colour);
    return label;
}

// Works only on labels from makeLegend(), since it reads the colour from the property set there.
void setLegendText(QLabel& label, const QString& text)
{
    const QColor colour = label.property("legendColour").value<QColor>();
    // The label shows rich text, so the name is escaped: a "<" or "&" in a translation would
    // otherwise be read as markup. Both values go into a single arg() call, so a "%1" inside the
    // name is not replaced in turn.
    label.setText(QStringLiteral("<span style=\"color:%1\">■</span> %2").arg(colour.name(), text.toHtmlEscaped()));
}

// The counts depend on the threshold, so the caption is valid only for the threshold it was made
// with; renderThreshold() makes it anew each time.
QString detectorCaption(const results::DetectorPictureResult& picture, double threshold)
{
    const results::MarkCounts counts = DetectorValidation::countsAt(picture, threshold);
    return localizedFormat(
        "%@ found, %@ missed, %@ false alarms",
        {QString::number(counts.found), QString::number(counts.missed), QString::number(counts.falseAlarms)});
}

// The wording follows what the picture really shows, the percentage what the model gave it. A
// picture with a new hole and a probability of 0.2 reads "New hole, scored 20%", which is a miss
// at a threshold of 0.5.
QString confirmerCaption(const results::ConfirmerPictureResult& picture)
{
    const QString probability = percent(picture.newHoleProbability);
    return picture.showsNewHole ? localizedFormat("New hole, scored %@", {probability})
                                : localizedFormat("No new hole, scored %@", {probability});
}

} // namespace

// The results must not be null: they are read here already, to choose the legend's visibility and
// the stored threshold.
ValidationResultsWindow::ValidationResultsWindow(std::shared_ptr<const results::ValidationResults> results,
                                                 QWidget* parent)
    : QDialog(parent)
    , results_(std::move(results))
{
    setObjectName(QStringLiteral("validationResults"));
    resize(980, 820);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("resultsSummary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setFont(text_styles::headlineFont(font()));
    column->addWidget(summary_);

    targets_ = new QTableWidget(this);
    targets_->setObjectName(QStringLiteral("targetModelFigures"));
    targets_->setColumnCount(4);
    targets_->verticalHeader()->hide();
    targets_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    targets_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    targets_->setSelectionMode(QAbstractItemView::NoSelection);
    targets_->setFocusPolicy(Qt::NoFocus);
    // As large as its rows, up to a few; more target models scroll.
    targets_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    targets_->setMaximumHeight(180);
    column->addWidget(targets_, 0, Qt::AlignLeft);

    auto* thresholdRow = new QHBoxLayout;
    thresholdCaption_ = new QLabel(this);
    slider_ = new ThresholdSlider(this);
    slider_->setObjectName(QStringLiteral("scoreThreshold"));
    thresholdValue_ = new QLabel(this);
    thresholdValue_->setObjectName(QStringLiteral("thresholdValue"));
    thresholdRow->addWidget(thresholdCaption_);
    thresholdRow->addWidget(slider_, 1);
    thresholdRow->addWidget(thresholdValue_);
    column->addLayout(thresholdRow);

    rates_ = new QLabel(this);
    rates_->setObjectName(QStringLiteral("resultsRates"));
    rates_->setTextFormat(Qt::PlainText);
    column->addWidget(rates_);

    legend_ = new QWidget(this);
    auto* legendRow = new QHBoxLayout(legend_);
    legendRow->setContentsMargins(0, 0, 0, 0);
    legendRow->setSpacing(16);
    foundLegend_ = makeLegend(results::foundColour, legend_);
    missedLegend_ = makeLegend(results::missedColour, legend_);
    falseAlarmLegend_ = makeLegend(results::falseAlarmColour, legend_);
    legendRow->addWidget(foundLegend_);
    legendRow->addWidget(missedLegend_);
    legendRow->addWidget(falseAlarmLegend_);
    legendRow->addStretch();
    // Only a detector's pictures carry marks, so a confirmer's results need no colour legend.
    legend_->setVisible(results_->detector() != nullptr);
    column->addWidget(legend_);

    listTitle_ = new QLabel(this);
    listTitle_->setFont(text_styles::headlineFont(font()));
    column->addWidget(listTitle_);
    list_ = new ValidationPictureList(this);
    // The stretch factor gives the picture list the height that the other rows leave over when the
    // window grows.
    column->addWidget(list_, 1);

    filesNote_ = text_styles::makeHelpLabel(this);
    filesNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(filesNote_);

    // A detector brings its own stored threshold; for the confirmer it is a constant of the class.
    const double stored =
        results_->detector() ? results_->detector()->storedThreshold() : ConfirmerValidation::storedThreshold;
    // Both values are set before valueChanged is connected, so neither call renders anything. The
    // first rendering comes from retranslate() below, when all widgets exist.
    slider_->setStoredThreshold(stored);
    slider_->setThreshold(stored);
    // The slot drops the signal's integer position and asks the slider for its threshold instead.
    connect(slider_, &QSlider::valueChanged, this, &ValidationResultsWindow::renderThreshold);
    connect(list_, &ValidationPictureList::pictureChosen, this, &ValidationResultsWindow::showPicture);
    retranslate();
}

// Besides the fixed texts, the figures and rates are rendered again, because their formats, table
// headers and captions are translated too. The slider keeps its position.
void ValidationResultsWindow::retranslate()
{
    setWindowTitle(localized("Validation Results"));
    thresholdCaption_->setText(localized("Score threshold"));
    setLegendText(*foundLegend_, localized("Found"));
    setLegendText(*missedLegend_, localized("Missed"));
    setLegendText(*falseAlarmLegend_, localized("False alarm"));
    listTitle_->setText(results_->detector() ? localized("Validation pictures, worst first")
                                             : localized("Before/after pictures the shot confirmer got wrong"));
    filesNote_->setText(localizedFormat("Saved as %@ and %@ in %@", {QString::fromLatin1(results::resultsFileName),
                                                                     QString::fromLatin1(results::contactSheetFileName),
                                                                     QDir::toNativeSeparators(results_->folder)}));
    renderFigures();
    renderThreshold();
}

// Shows figures that stay the same while the slider moves, so only retranslate() calls it. With
// neither kind of results the table stays empty.
void ValidationResultsWindow::renderFigures()
{
    // Deletes the old cells but keeps the row count and the headers, which are set again below.
    targets_->clearContents();
    // The table takes ownership of each new item. The row must exist already, so setRowCount() has
    // to come before the first put().
    const auto put = [&](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        // Column 0 holds the target model's name and stays left-aligned; the other columns hold
        // figures, which line up on the right.
        if (column > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        targets_->setItem(row, column, item);
    };
    if (const DetectorValidation* detector = results_->detector()) {
        const learning::DetectorMetrics logged = detector->loggedMetrics();
        summary_->setText(localizedFormat("%@ pictures, %@ holes, AP@0.5 %@",
                                          {QString::number(logged.pictureCount), QString::number(logged.boxCount),
                                           precisionFigure(logged.averagePrecision50)}));
        targets_->setHorizontalHeaderLabels(
            {localized("Target model"), localized("Pictures"), localized("Holes"), localized("AP@0.5")});
        const auto rows = detector->targetFigures();
        targets_->setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            const auto& figures = rows[static_cast<std::size_t>(row)];
            put(row, 0, figures.targetModel);
            put(row, 1, QString::number(figures.pictures));
            put(row, 2, QString::number(figures.holes));
            put(row, 3, precisionFigure(figures.averagePrecision50));
        }
    } else if (const ConfirmerValidation* confirmer = results_->confirmer()) {
        // The accuracy is taken at the stored threshold and not at the slider's, which keeps the
        // summary steady while the rates line below follows the slider.
        const auto rates = confirmer->ratesAt(ConfirmerValidation::storedThreshold);
        summary_->setText(
            localizedFormat("%@ pictures, accuracy %@", {QString::number(rates.pictures), percent(rates.accuracy)}));
        targets_->setHorizontalHeaderLabels(
            {localized("Target model"), localized("Pictures"), localized("New holes"), localized("Accuracy")});
        const auto rows = confirmer->targetFigures();
        targets_->setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            const auto& figures = rows[static_cast<std::size_t>(row)];
            put(row, 0, figures.targetModel);
            put(row, 1, QString::number(figures.pictures));
            put(row, 2, QString::number(figures.newHoles));
            put(row, 3, percent(figures.accuracy));
        }
    }
}

// Computes everything from the slider's present threshold and replaces the whole list, since a new
// threshold can change the order, the captions and, for the confirmer, which pictures are listed
// at all.
void ValidationResultsWindow::renderThreshold()
{
    const double threshold = slider_->threshold();
    thresholdValue_->setText(
        localizedFormat("%@ (stored %@)", {thresholdText(threshold), thresholdText(slider_->storedThreshold())}));
    std::vector<ValidationPictureModel::Item> items;
    if (const DetectorValidation* detector = results_->detector()) {
        const results::DetectionRates rates = detector->ratesAt(threshold);
        rates_->setText(
            localizedFormat("Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms",
                            {percent(rates.recall), percent(rates.precision), QString::number(rates.counts.found),
                             QString::number(rates.counts.missed), QString::number(rates.counts.falseAlarms)}));
        for (const std::size_t index : detector->worstFirst(threshold)) {
            const auto& picture = detector->pictures()[index];
            // The item keeps a pointer to the picture's result and not a copy, so the results have
            // to outlive the list's items; results_ holds a share of them for the window's
            // lifetime.
            items.push_back({picture.path, detectorCaption(picture, threshold), &picture});
        }
    } else if (const ConfirmerValidation* confirmer = results_->confirmer()) {
        const results::ConfirmerRates rates = confirmer->ratesAt(threshold);
        rates_->setText(localizedFormat("Accuracy %@ · Recall %@ · Precision %@",
                                        {percent(rates.accuracy), percent(rates.recall), percent(rates.precision)}));
        for (const std::size_t index : confirmer->mistakesAt(threshold)) {
            const auto& picture = confirmer->pictures()[index];
            // A before/after picture has no boxes, so it is listed without marks.
            items.push_back({picture.path, confirmerCaption(picture), nullptr});
        }
    }
    // The model gets the same threshold that the captions were counted with, so the boxes drawn
    // agree with the numbers beneath them.
    list_->pictures().setItems(std::move(items), threshold);
}

// The row counts within the items of the last renderThreshold(). The reference to the item is good
// only until the next setItems(), so it is used up at once.
void ValidationResultsWindow::showPicture(int row)
{
    const ValidationPictureModel::Item& item = list_->pictures().item(row);
    auto* zoom = new PictureZoomDialog(item.path, item.caption, item.marks, slider_->threshold(), this);
    // show() returns immediately, so the dialog lives on the heap and deletes itself when closed.
    // Any still open are deleted with this window, their parent.
    zoom->setAttribute(Qt::WA_DeleteOnClose);
    zoom->show();
}

} // namespace scorvane
