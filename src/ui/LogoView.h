#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QSvgRenderer;

namespace scorvane {

// The header's "ScorvaneLogo" image, drawn from its SVG resource at 40 points high. It starts
// transparent and fades in over two seconds the first time it is shown; later showings keep it
// visible. Main thread only.
class LogoView : public QWidget {
    Q_OBJECT

public:
    static constexpr int logoHeight = 40;
    static constexpr int fadeInMs = 2000;

    explicit LogoView(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }
    // Whether the fade-in has started (it happens once per window).
    [[nodiscard]] bool logoShown() const { return logoShown_; }
    [[nodiscard]] double opacity() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QSvgRenderer* renderer_ = nullptr;
    QGraphicsOpacityEffect* fade_ = nullptr;
    QPropertyAnimation* fadeIn_ = nullptr;
    bool logoShown_ = false;
};

} // namespace scorvane
