#pragma once

#include <QPushButton>

namespace scorvane {

// The window's main action button: drawn in the accent colour as the default button and at least
// a given width wide when there is room. Unlike a plain minimum width, that width is only its ideal
// size, so a row narrower than the button can still shrink it. Main thread only.
class ProminentButton : public QPushButton {
    Q_OBJECT

public:
    ProminentButton(int minimumIdealWidth, QWidget* parent = nullptr);

    // Shows one of our monochrome SVG icons in the button's text colour.
    void setIconResource(const QString& resource);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAccentColours();
    void updateIcon();

    int minimumIdealWidth_;
    bool applyingColours_ = false;
    QString iconResource_;
};

} // namespace scorvane
