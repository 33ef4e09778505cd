/*
 * Draws a rounded panel that mirrors the training state held by the controller. The constructor
 * builds the labels and the bar once, then connects the controller's changed signal to render(),
 * which reads everything afresh, so no progress value is stored here. A language change goes
 * through retranslate(), which sets the one fixed text and leaves the others to render().
 */
#include "ui/ProgressBlock.h"

#include "controller/RunTexts.h"
#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "ui/IconLabel.h"
#include "ui/TextStyles.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace scorvane {
namespace {

// The block's background: a faint fill of the text colour, like a grouped inset.
constexpr double fillAlpha = 0.16 * 0.45;
constexpr double cornerRadius = 8;

} // namespace

ProgressBlock::ProgressBlock(TrainerController& trainer, QWidget* parent)
    : QWidget(parent)
    , trainer_(trainer)
    , stage_(new QLabel(this))
    , percent_(new QLabel(this))
    , bar_(new QProgressBar(this))
    , elapsed_(new IconLabel(QStringLiteral(":/images/clock.svg"), this))
    , eta_(new IconLabel(QStringLiteral(":/images/hourglass.svg"), this))
    , finished_(new IconLabel(QStringLiteral(":/images/checkmark-circle-fill.svg"), this))
    , source_(new QLabel(this))
{
    setObjectName(QStringLiteral("progressBlock"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    // Stage texts come from the pipelines; they are shown as plain text.
    stage_->setObjectName(QStringLiteral("stage"));
    percent_->setObjectName(QStringLiteral("percent"));
    for (QLabel* label : {stage_, percent_}) {
        label->setTextFormat(Qt::PlainText);
        QFont semibold = label->font();
        semibold.setWeight(QFont::DemiBold);
        label->setFont(semibold);
    }
    stage_->setWordWrap(true);
    // Digits of equal width keep the percentage from jittering as it counts up.
    QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed font comes with its own size and weight, so the label's size is copied
    // and the semibold weight set again; the font given in the loop above is replaced.
    digits.setPointSizeF(percent_->font().pointSizeF());
    digits.setWeight(QFont::DemiBold);
    percent_->setFont(digits);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(stage_, 1, Qt::AlignVCenter);
    top->addWidget(percent_, 0, Qt::AlignVCenter);
    column->addLayout(top);

    bar_->setObjectName(QStringLiteral("progressBar"));
    // QProgressBar counts in whole numbers, so the fraction is spread over barSteps to make small
    // advances visible.
    bar_->setRange(0, barSteps);
    bar_->setTextVisible(false);
    column->addWidget(bar_);

    elapsed_->setObjectName(QStringLiteral("elapsed"));
    eta_->setObjectName(QStringLiteral("eta"));
    finished_->setObjectName(QStringLiteral("finished"));
    source_->setObjectName(QStringLiteral("progressSource"));
    const QFont caption = text_styles::captionFont(font());
    for (IconLabel* label : {elapsed_, eta_, finished_})
        label->setTextFont(caption);
    finished_->setColor(text_styles::successColor(*this));
    source_->setTextFormat(Qt::PlainText);
    source_->setFont(caption);
    text_styles::setTextColor(*source_, text_styles::secondaryTextColor(*source_));
    auto* times = new QHBoxLayout;
    times->setContentsMargins(0, 0, 0, 0);
    times->setSpacing(20);
    times->addWidget(elapsed_, 0, Qt::AlignVCenter);
    times->addWidget(eta_, 0, Qt::AlignVCenter);
    times->addWidget(finished_, 0, Qt::AlignVCenter);
    times->addStretch(1);
    times->addWidget(source_, 0, Qt::AlignVCenter);
    column->addLayout(times);

    connect(&trainer_, &TrainerController::changed, this, &ProgressBlock::render);
    // This must come last: it ends in render(), which uses every widget built above and decides
    // whether the block starts out visible.
    retranslate();
}

void ProgressBlock::retranslate()
{
    finished_->setText(localized("Finished"));
    render();
}

void ProgressBlock::render()
{
    const bool training = trainer_.isTraining();
    const double progress = trainer_.trainingProgress();
    // Progress left above zero keeps the block on screen after a run ends; at zero with no run
    // going, it is hidden.
    setVisible(training || progress > 0);

    stage_->setText(trainer_.trainingStage());
    percent_->setText(trainer_.progressPercentText());
    // The fraction is clamped first because QProgressBar ignores values outside its range. For
    // example, 0.4567 becomes 456.7 and is shown as step 457, while 1.2 is shown as 1000.
    bar_->setValue(int(std::lround(std::clamp(progress, 0.0, 1.0) * barSteps)));

    elapsed_->setText(localizedFormat("Elapsed %@", {formatDuration(trainer_.elapsedTrainingTime())}));
    eta_->setVisible(training);
    eta_->setText(localizedFormat("ETA %@", {trainer_.remainingTimeText()}));
    // Both conditions are needed: a run that stops at 0.6 leaves the block visible without this
    // label, and a run still going at 1.0 does not show it yet.
    finished_->setVisible(!training && progress >= 1.0);

    source_->setVisible(training);
    // An estimate takes precedence over the engine's name, so an RT-DETR run with estimated
    // progress reads as estimated.
    if (trainer_.progressIsEstimated())
        source_->setText(localized("Estimated"));
    else if (trainer_.usesRTDETR())
        source_->setText(localized("RT-DETR progress"));
    else
        source_->setText(localized("Create ML progress"));
}

void ProgressBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::WindowText);
    // The alpha works out at 0.072, so whatever lies behind the block shows through almost fully.
    fill.setAlphaF(float(fillAlpha));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, fill);
}

} // namespace scorvane
