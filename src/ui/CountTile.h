#pragma once

#include <QWidget>

class QLabel;

namespace scorvane {

// One count of the dataset section: the number in a large bold face above its caption.
// Main thread only.
class CountTile : public QWidget {
    Q_OBJECT

public:
    static constexpr int minimumTileWidth = 72;

    explicit CountTile(QWidget* parent = nullptr);

    void setCount(qint64 count);
    void setCaption(const QString& caption);
    [[nodiscard]] QString countText() const;
    [[nodiscard]] QString caption() const;

private:
    QLabel* number_ = nullptr;
    QLabel* caption_ = nullptr;
};

} // namespace scorvane
