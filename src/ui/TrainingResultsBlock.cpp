/*
 * Keeps a chart, a button and a status line in step with the trainer, and manages one results
 * window. Each changed signal leads to render(), which reads the whole state again rather than
 * tracking differences. The window is made on demand in openResults() for one set of results and
 * replaced when the trainer holds another; it deletes itself on closing, which the QPointer
 * notices.
 */
#include "ui/TrainingResultsBlock.h"

#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "ui/TextStyles.h"
#include "ui/TrainingCurveChart.h"
#include "ui/ValidationResultsWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace scorvane {

TrainingResultsBlock::TrainingResultsBlock(TrainerController& trainer, QWidget* parent)
    : QWidget(parent)
    , trainer_(trainer)
{
    setObjectName(QStringLiteral("trainingResults"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    chart_ = new TrainingCurveChart(this);
    column->addWidget(chart_);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    resultsButton_ = new QPushButton(this);
    resultsButton_->setObjectName(QStringLiteral("validationResultsButton"));
    state_ = text_styles::makeHelpLabel(this);
    state_->setObjectName(QStringLiteral("validationResultsState"));
    row->addWidget(resultsButton_);
    row->addWidget(state_, 1);
    column->addLayout(row);
    connect(resultsButton_, &QPushButton::clicked, this, &TrainingResultsBlock::openResults);
    connect(&trainer_, &TrainerController::changed, this, &TrainingResultsBlock::render);
    // Ends in render(), so the block shows the trainer's present state without waiting for a first
    // signal.
    retranslate();
}

void TrainingResultsBlock::retranslate()
{
    resultsButton_->setText(localized("Validation Results"));
    if (window_)
        window_->retranslate();
    render();
}

void TrainingResultsBlock::render()
{
    const auto& curves = trainer_.trainingCurves();
    chart_->setVisible(!curves.isEmpty());
    chart_->setCurves(curves);

    const bool checking = trainer_.isCheckingValidation();
    const bool ready = trainer_.validationResults() != nullptr;
    const QString& error = trainer_.validationResultsError();
    resultsButton_->setVisible(checking || ready);
    // While a check runs without results, the button is visible but disabled, so it announces what
    // is coming.
    resultsButton_->setEnabled(ready);
    if (checking) {
        const auto [done, total] = trainer_.validationCheckProgress();
        state_->setText(localizedFormat("Checking the validation pictures… %@ of %@",
                                        {QString::number(done), QString::number(total)}));
    } else if (!error.isEmpty()) {
        // An error does not rule out results: when both are present the button stays usable and
        // only the message differs.
        state_->setText(ready ? localizedFormat("The results files could not be written: %@", {error})
                              : localizedFormat("The validation results could not be made: %@", {error}));
    } else {
        state_->clear();
    }
    state_->setVisible(!state_->text().isEmpty());
    // isVisibleTo() asks whether the chart would show if this block did. isVisible() is false for
    // any child of a hidden block, so with it curves alone could not bring a hidden block back.
    setVisible(chart_->isVisibleTo(this) || checking || ready || !error.isEmpty());
}

ValidationResultsWindow* TrainingResultsBlock::resultsWindow() const
{
    return window_.data();
}

void TrainingResultsBlock::openResults()
{
    const auto& results = trainer_.validationResults();
    if (!results)
        return;
    // A window for earlier results is not reused. Its deletion is deferred, so window_ is still
    // set after this step, and the condition below has to compare the results again to create the
    // new one.
    if (window_ && window_->results() != results) {
        window_->close();
        window_->deleteLater();
    }
    if (!window_ || window_->results() != results) {
        // The top-level window becomes the parent, so the results view does not outlive it.
        window_ = new ValidationResultsWindow(results, window());
        window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace scorvane
