#include "ui/FlowRow.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

namespace scorvane {
namespace {

// The indices of each line's items, and each line's width.
std::vector<std::vector<int>> lineIndices(const std::vector<FlowRow::Line>& lines)
{
    std::vector<std::vector<int>> result;
    for (const FlowRow::Line& line : lines) {
        std::vector<int> indices;
        for (const auto& item : line.items)
            indices.push_back(item.first);
        result.push_back(indices);
    }
    return result;
}

std::vector<double> lineWidths(const std::vector<FlowRow::Line>& lines)
{
    std::vector<double> widths;
    for (const FlowRow::Line& line : lines)
        widths.push_back(line.width);
    return widths;
}

std::vector<QSizeF> widths(std::initializer_list<double> ws)
{
    std::vector<QSizeF> sizes;
    // The items share one height because the cases that use this helper compare widths and indices
    // only.
    for (double w : ws)
        sizes.emplace_back(w, 20);
    return sizes;
}

TEST(FlowRowTest, BreaksLinesWhenTheNextItemDoesNotFit)
{
    constexpr double open = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::vector<QSizeF> sizes;
        double available;
        std::vector<std::vector<int>> lines;
        std::vector<double> widths;
    } cases[] = {
        {"two share a line, the third wraps", widths({100, 120, 90}), 250, {{0, 1}, {2}}, {230, 90}},
        {"exactly fitting stays on one line", widths({100, 120, 90}), 330, {{0, 1, 2}}, {330}},
        {"one point short wraps", widths({100, 120, 90}), 329, {{0, 1}, {2}}, {230, 90}},
        {"an open width puts all on one line", widths({100, 120, 90}), open, {{0, 1, 2}}, {330}},
        {"a too-wide item is shrunk on its own line", widths({300}), 150, {{0}}, {150}},
        {"a too-wide item between others", widths({50, 300, 50}), 150, {{0}, {1}, {2}}, {50, 150, 50}},
        {"no items give no lines", {}, 250, {}, {}},
    };
    for (const auto& c : cases) {
        // At 250 wide, 100 + 10 + 120 = 230 fits, but another 10 + 90 makes 330, so the third item
        // wraps. Spacing counts only between the items of a line, not at its ends.
        const std::vector<FlowRow::Line> lines = FlowRow::makeLines(c.sizes, c.available, 10);
        EXPECT_EQ(lineIndices(lines), c.lines) << c.name;
        EXPECT_EQ(lineWidths(lines), c.widths) << c.name;
    }
}

TEST(FlowRowTest, SizeThatFitsAddsLineHeightsAndLineSpacing)
{
    const std::vector<QSizeF> sizes{{100, 20}, {120, 30}, {90, 24}};
    const struct {
        std::optional<double> proposed;
        QSizeF expected;
    } cases[] = {
        {250, {230, 30 + 8 + 24}},
        {std::nullopt, {330, 30}},
        {80, {80, 20 + 8 + 30 + 8 + 24}}, // every item shrunk to 80 on its own line
    };
    // The -1 labels the case without a proposed width, where all items share one line as high as
    // the tallest of them.
    for (const auto& c : cases)
        EXPECT_EQ(FlowRow::sizeThatFits(sizes, c.proposed, 10, 8), c.expected) << c.proposed.value_or(-1);
    EXPECT_EQ(FlowRow::sizeThatFits({}, 250, 10, 8), QSizeF(0, 0));
}

// A widget with a chosen ideal size and no minimum of its own.
class SizedWidget : public QWidget {
public:
    SizedWidget(QSize hint, QWidget* parent)
        : QWidget(parent)
        , hint_(hint)
    {}
    QSize sizeHint() const override { return hint_; }

private:
    QSize hint_;
};

TEST(FlowRowTest, PlacesWidgetsCentredInTheirLinesAndSkipsHiddenOnes)
{
    QWidget row;
    auto* layout = new FlowRow(10, 8, &row);
    auto* a = new SizedWidget({100, 20}, &row);
    auto* hidden = new SizedWidget({40, 40}, &row);
    auto* b = new SizedWidget({120, 30}, &row);
    auto* c = new SizedWidget({90, 24}, &row);
    auto* wide = new SizedWidget({300, 10}, &row);
    for (QWidget* widget : {static_cast<QWidget*>(a), static_cast<QWidget*>(hidden), static_cast<QWidget*>(b),
                            static_cast<QWidget*>(c), static_cast<QWidget*>(wide)})
        layout->addWidget(widget);
    // The row itself is never shown, so only this explicit call sets the widget apart from the
    // others. If it were still laid out, b would start at 160 and, being 120 wide, no longer fit
    // into 250.
    hidden->hide();

    layout->setGeometry(QRect(0, 0, 250, 200));
    EXPECT_EQ(a->geometry(), QRect(0, 5, 100, 20));
    EXPECT_EQ(b->geometry(), QRect(110, 0, 120, 30));
    EXPECT_EQ(c->geometry(), QRect(0, 38, 90, 24));
    // The third line starts at 38 + 24 + 8 = 70, and the ideal width of 300 is cut to the 250
    // there is.
    EXPECT_EQ(wide->geometry(), QRect(0, 70, 250, 10));
    EXPECT_EQ(layout->heightForWidth(250), 30 + 8 + 24 + 8 + 10);
    EXPECT_EQ(layout->sizeHint(), QSize(100 + 10 + 120 + 10 + 90 + 10 + 300, 30));
}

} // namespace
} // namespace scorvane
