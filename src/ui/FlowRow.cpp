/*
 * Lays out items in wrapping lines. Measuring and placing share one path: placedItems() filters
 * the items, idealSizes() reads their hints and makeLines() breaks them into lines.
 * heightForWidth() and sizeHint() sum those lines through sizeThatFits(), while setGeometry()
 * walks them to position the items. Because both sides use the same line breaking, the height
 * promised for a width is the one the placing needs, apart from rounding.
 */
#include "ui/FlowRow.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace scorvane {

FlowRow::FlowRow(double spacing, double lineSpacing, QWidget* parent)
    : QLayout(parent)
    , spacing_(spacing)
    , lineSpacing_(lineSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

// A layout owns its items, so they are deleted here. Deleting a QWidgetItem leaves its widget
// alive.
FlowRow::~FlowRow()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

// Fills lines greedily in item order. With widths 50, 60 and 40, spacing 10 and 120 available, the
// first two make exactly 120 and share a line; the third would need 170 and starts a new one.
std::vector<FlowRow::Line> FlowRow::makeLines(const std::vector<QSizeF>& idealSizes, double availableWidth,
                                              double spacing)
{
    std::vector<Line> lines;
    if (idealSizes.empty())
        return lines;
    Line current;
    for (int index = 0; index < int(idealSizes.size()); ++index) {
        const double w = std::min(idealSizes[size_t(index)].width(), availableWidth);
        const double h = idealSizes[size_t(index)].height();
        // The check for an empty line keeps an item as wide as the row from pushing a blank line
        // ahead of itself.
        if (!current.items.empty() && current.width + spacing + w > availableWidth) {
            lines.push_back(std::move(current));
            // Moving a Line copies its width and height, so without this reset the next line would
            // inherit the old height.
            current = Line{};
            current.width = w;
        } else {
            current.width = current.items.empty() ? w : current.width + spacing + w;
        }
        current.height = std::max(current.height, h);
        current.items.emplace_back(index, QSizeF(w, h));
    }
    // There is at least one item here, so the last line is never empty.
    lines.push_back(std::move(current));
    return lines;
}

QSizeF FlowRow::sizeThatFits(const std::vector<QSizeF>& idealSizes, std::optional<double> proposedWidth, double spacing,
                             double lineSpacing)
{
    // Infinity makes the overflow test fail for every item and leaves each width uncapped.
    const double available = proposedWidth.value_or(std::numeric_limits<double>::infinity());
    const std::vector<Line> lines = makeLines(idealSizes, available, spacing);
    double width = 0;
    double height = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        height += line.height;
    }
    if (proposedWidth)
        width = std::min(width, *proposedWidth);
    // The guard matters because size() is unsigned and size() - 1 would wrap on no lines. Three
    // lines of height 20 with line spacing 6 give 60 + 12 = 72.
    if (!lines.empty())
        height += lineSpacing * double(lines.size() - 1);
    return {width, height};
}

void FlowRow::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

void FlowRow::insertWidget(int index, QWidget* widget)
{
    // Gives the widget the layout's parent widget as its parent and takes it out of any layout it
    // was in.
    addChildWidget(widget);
    auto* item = new QWidgetItem(widget);
    if (index < 0 || index > items_.size())
        items_.append(item);
    else
        items_.insert(index, item);
    invalidate();
}

int FlowRow::count() const
{
    return int(items_.size());
}

QLayoutItem* FlowRow::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowRow::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

int FlowRow::spacing() const
{
    // Rounded for Qt's integer interface; the line breaking uses the exact value.
    return qRound(spacing_);
}

void FlowRow::setSpacing(int spacing)
{
    spacing_ = spacing;
    invalidate();
}

Qt::Orientations FlowRow::expandingDirections() const
{
    return {};
}

bool FlowRow::hasHeightForWidth() const
{
    return true;
}

int FlowRow::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // Margins wider than the row leave 0, never a negative width.
    const double available = std::max(0, width - margins.left() - margins.right());
    const QSizeF size = sizeThatFits(idealSizes(placedItems()), available, spacing_, lineSpacing_);
    return int(std::ceil(size.height())) + margins.top() + margins.bottom();
}

QSize FlowRow::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const QSizeF size = sizeThatFits(idealSizes(placedItems()), std::nullopt, spacing_, lineSpacing_);
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowRow::minimumSize() const
{
    // Narrow enough for the widest item's own minimum; the row grows taller as it narrows.
    QSize minimum(0, 0);
    // An item's minimum counts only up to its ideal size, since the row never gives it more than
    // that.
    for (const QLayoutItem* item : placedItems())
        minimum = minimum.expandedTo(item->minimumSize().boundedTo(item->sizeHint()));
    const QMargins margins = contentsMargins();
    return minimum + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowRow::setGeometry(const QRect& rect)
{
    // Must come first: it stores the rectangle from which contentsRect() is computed.
    QLayout::setGeometry(rect);
    const QRect bounds = contentsRect();
    const std::vector<QLayoutItem*> items = placedItems();
    const std::vector<Line> lines = makeLines(idealSizes(items), bounds.width(), spacing_);
    double y = bounds.top();
    for (const Line& line : lines) {
        double x = bounds.left();
        for (const auto& [index, size] : line.items) {
            // Positions add up as fractions and are rounded per item, so rounding errors don't
            // build up along a line. A 20 high item in a 30 high line starts 5 lower.
            const QRect placed(qRound(x), qRound(y + (line.height - size.height()) * 0.5), qRound(size.width()),
                               qRound(size.height()));
            // A widget is given exactly its line size, even below the minimum its layout item would keep.
            if (QWidget* widget = items[size_t(index)]->widget())
                widget->setGeometry(placed);
            else
                items[size_t(index)]->setGeometry(placed);
            x += size.width() + spacing_;
        }
        y += line.height + lineSpacing_;
    }
}

std::vector<QLayoutItem*> FlowRow::placedItems() const
{
    std::vector<QLayoutItem*> placed;
    for (QLayoutItem* item : items_) {
        // Spacer items report themselves empty too, so they take no place either. Indices in a
        // Line refer to this filtered list, not to items_.
        if (!item->isEmpty())
            placed.push_back(item);
    }
    return placed;
}

std::vector<QSizeF> FlowRow::idealSizes(const std::vector<QLayoutItem*>& items)
{
    std::vector<QSizeF> sizes;
    sizes.reserve(items.size());
    for (const QLayoutItem* item : items)
        sizes.emplace_back(item->sizeHint());
    return sizes;
}

} // namespace scorvane
