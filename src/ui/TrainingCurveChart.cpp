/*
 * Draws up to four training curves in one plot with two vertical scales. setCurves() stores a copy
 * and asks for a repaint; all geometry is worked out afresh in paintEvent(). That runs in a fixed
 * order: legend, value ranges, margins, frame and labels, then the lines, because the margins
 * depend on the width of the printed loss maximum and the lines depend on the plot rectangle left
 * over.
 */
#include "ui/TrainingCurveChart.h"

#include "platform/Localization.h"
#include "results/PictureMarks.h"
#include "ui/TextStyles.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace scorvane {
namespace {

using results::CurvePoint;

const QColor lossColour{0x7a, 0x4f, 0xd6};

// Points into curves_ without owning anything, so a Series is good only within one paintEvent().
struct Series {
    const std::vector<CurvePoint>* points;
    QColor colour;
    QString name;
    bool share; // drawn against the 0 to 1 scale
};

// Keeps labels short at any size: 0.00123 becomes "1.2e-03", while 0.4567 becomes "0.457" and
// 12.345 becomes "12.3". Zero is excluded from the exponent form so that it prints as a plain "0".
QString axisNumber(double value)
{
    if (value != 0.0 && std::fabs(value) < 0.01)
        return QString::number(value, 'e', 1);
    return QString::number(value, 'g', 3);
}

} // namespace

TrainingCurveChart::TrainingCurveChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("trainingCurveChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TrainingCurveChart::setCurves(const results::TrainingCurves& curves)
{
    curves_ = curves;
    update();
}

QSize TrainingCurveChart::sizeHint() const
{
    return {480, 190};
}

QSize TrainingCurveChart::minimumSizeHint() const
{
    return {260, 190};
}

void TrainingCurveChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont caption = text_styles::captionFont(font());
    painter.setFont(caption);
    const QFontMetrics metrics(caption);
    const QColor secondary = text_styles::secondaryTextColor(*this);

    const std::vector<Series> series{
        {&curves_.loss, lossColour, localized("Loss"), false},
        {&curves_.validationAP50, results::foundColour, localized("Validation AP@0.5"), true},
        {&curves_.recall, results::foundColour, localized("Holes found"), true},
        {&curves_.falseAcceptRate, results::missedColour, localized("False objects accepted"), true},
    };

    // The legend along the top, one entry per curve that has points.
    int legendX = 0;
    const int legendY = metrics.ascent();
    for (const Series& line : series) {
        if (line.points->empty())
            continue;
        painter.fillRect(QRect(legendX, legendY - 8, 14, 3), line.colour);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(legendX + 18, legendY, line.name);
        // The 18 covers the 14 pixel swatch and a 4 pixel gap before the name; 16 more separate
        // the entries. Entries are not wrapped when the widget is narrow.
        legendX += 18 + metrics.horizontalAdvance(line.name) + 16;
    }

    double lossMaximum = 0.0;
    std::int64_t firstStep = 0;
    std::int64_t lastStep = 1;
    bool anyPoint = false;
    bool anyShare = false;
    for (const Series& line : series)
        for (const CurvePoint& point : *line.points) {
            // The first point seeds both ends, so the starting values 0 and 1 do not stretch the
            // range: steps 500 to 900 give an axis from 500 to 900, not from 0.
            firstStep = anyPoint ? std::min(firstStep, point.step) : point.step;
            lastStep = anyPoint ? std::max(lastStep, point.step) : point.step;
            anyPoint = true;
            if (line.share)
                anyShare = true;
            else
                lossMaximum = std::max(lossMaximum, point.value);
        }
    // With no points or a single step the range would be empty and x() would divide by zero. Step
    // 7 alone gives an axis from 7 to 8, with its point at the left edge.
    if (lastStep <= firstStep)
        lastStep = firstStep + 1;
    // Without loss points, or with every loss at zero, y() would otherwise divide by zero.
    if (lossMaximum <= 0.0)
        lossMaximum = 1.0;

    const int leftMargin = metrics.horizontalAdvance(axisNumber(lossMaximum)) + 8;
    const int rightMargin = anyShare ? metrics.horizontalAdvance(QStringLiteral("1.0")) + 8 : 8;
    // Below the frame this leaves two caption rows, one for the step numbers and one for the axis
    // name.
    const QRect plot(leftMargin, legendY + 10, width() - leftMargin - rightMargin,
                     height() - legendY - 10 - 2 * metrics.height() - 4);
    // The legend is already painted at this point, so a very small widget shows that alone.
    if (plot.width() < 20 || plot.height() < 20)
        return;

    painter.setPen(QPen(secondary, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    painter.drawText(QRect(0, plot.top() - metrics.height() / 2, leftMargin - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, axisNumber(lossMaximum));
    painter.drawText(QRect(0, plot.bottom() - metrics.height() / 2, leftMargin - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    if (anyShare) {
        painter.drawText(QRect(plot.right() + 4, plot.top() - metrics.height() / 2, rightMargin, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1.0"));
        painter.drawText(QRect(plot.right() + 4, plot.bottom() - metrics.height() / 2, rightMargin, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    }
    const int stepRow = plot.bottom() + 2;
    painter.drawText(QRect(plot.left(), stepRow, plot.width(), metrics.height()), Qt::AlignLeft,
                     QString::number(firstStep));
    painter.drawText(QRect(plot.left(), stepRow, plot.width(), metrics.height()), Qt::AlignRight,
                     QString::number(lastStep));
    painter.drawText(QRect(plot.left(), stepRow + metrics.height(), plot.width(), metrics.height()), Qt::AlignHCenter,
                     curves_.axis == results::TrainingCurves::Axis::pass ? localized("Pass") : localized("Iteration"));

    // Maps a step linearly to a pixel column. With a plot 400 wide starting at 40 and steps 100 to
    // 300, step 150 lands at 40 + 400 * 50 / 200 = 140.
    const auto x = [&](std::int64_t step) {
        return plot.left() +
               plot.width() * static_cast<double>(step - firstStep) / static_cast<double>(lastStep - firstStep);
    };
    for (const Series& line : series) {
        if (line.points->empty())
            continue;
        const double top = line.share ? 1.0 : lossMaximum;
        // Pixel rows grow downwards, so the height is subtracted from the bottom: with bottom 150
        // and height 120, a quarter of the top value lands at 120. Clamping keeps values outside
        // the scale on the frame instead of drawing over the labels.
        const auto y = [&](double value) { return plot.bottom() - plot.height() * std::clamp(value / top, 0.0, 1.0); };
        QPainterPath path;
        path.moveTo(x(line.points->front().step), y(line.points->front().value));
        for (const CurvePoint& point : *line.points)
            path.lineTo(x(point.step), y(point.value));
        painter.setPen(QPen(line.colour, 1.6));
        // The dots of a share curve leave a brush set; without this reset drawPath() would fill
        // the area enclosed by the next line.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // Share curves have few points; each is marked.
        if (line.share) {
            painter.setBrush(line.colour);
            for (const CurvePoint& point : *line.points)
                painter.drawEllipse(QPointF(x(point.step), y(point.value)), 2.5, 2.5);
        }
    }
}

} // namespace scorvane
