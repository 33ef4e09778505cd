#pragma once

#include <QLayout>
#include <QList>
#include <QSizeF>

#include <optional>
#include <utility>
#include <vector>

namespace scorvane {

// A row layout that places its items left to right at their ideal sizes and starts a new line
// whenever the next item would not fit in the available width. An item wider than the row gets a
// line of its own and is shrunk to the row's width. Items are centred vertically in their line.
// Hidden widgets take no place. Main thread only.
class FlowRow : public QLayout {
    Q_OBJECT

public:
    // One line of the row: its items as (index among the placed items, size) pairs, and its extent.
    struct Line {
        std::vector<std::pair<int, QSizeF>> items;
        double width = 0;
        double height = 0;
    };

    FlowRow(double spacing, double lineSpacing, QWidget* parent = nullptr);
    ~FlowRow() override;

    // Breaks items of the given ideal sizes into lines no wider than availableWidth (where possible).
    [[nodiscard]] static std::vector<Line> makeLines(const std::vector<QSizeF>& idealSizes, double availableWidth,
                                                     double spacing);
    // The size the items need: the widest line (at most proposedWidth, when given) and the lines'
    // heights with lineSpacing between them. An open proposal puts every item on one line.
    [[nodiscard]] static QSizeF sizeThatFits(const std::vector<QSizeF>& idealSizes, std::optional<double> proposedWidth,
                                             double spacing, double lineSpacing);

    [[nodiscard]] double horizontalSpacing() const { return spacing_; }
    [[nodiscard]] double lineSpacing() const { return lineSpacing_; }

    // QLayout
    void addItem(QLayoutItem* item) override;
    // Puts widget at position index among the row's items (appended when index is out of range).
    void insertWidget(int index, QWidget* widget);
    [[nodiscard]] int count() const override;
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] int spacing() const override;
    void setSpacing(int spacing) override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // The items that take place (hidden widgets do not) and their ideal sizes, in row order.
    [[nodiscard]] std::vector<QLayoutItem*> placedItems() const;
    [[nodiscard]] static std::vector<QSizeF> idealSizes(const std::vector<QLayoutItem*>& items);

    double spacing_;
    double lineSpacing_;
    QList<QLayoutItem*> items_;
};

} // namespace scorvane
