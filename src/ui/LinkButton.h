#pragma once

#include <QAbstractButton>

namespace scorvane {

// A button drawn as a link: its plain text in the palette's link colour, underlined while the
// pointer is over it or it has the keyboard focus, with a pointing-hand cursor. Main thread only.
class LinkButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit LinkButton(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool hovered_ = false;
};

} // namespace scorvane
