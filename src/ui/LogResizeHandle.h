#pragma once

#include <QWidget>

#include <optional>

namespace scorvane {

// The bar between the sections and the training log: a divider with a small capsule on it.
// Dragging it reports the vertical distance moved since the press (in window coordinates,
// positive downwards, from the first movement of at least one point); a double click asks for
// the default height. The cursor shows the up-down resize shape over the bar. Main thread only.
class LogResizeHandle : public QWidget {
    Q_OBJECT

public:
    static constexpr int barHeight = 9;

    explicit LogResizeHandle(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void dragChanged(double translation);
    void dragEnded();
    void resetRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::optional<double> pressY_;
    bool dragging_ = false;
};

} // namespace scorvane
