#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <optional>

class QLabel;

namespace scorvane {

// One of our monochrome SVG icons drawn in color, size logical pixels square, for a screen of the
// given device pixel ratio. An icon that cannot be read gives an empty pixmap.
[[nodiscard]] QPixmap tintedIcon(const QString& resource, int size, const QColor& color, qreal devicePixelRatio);

// A small icon followed by a plain text, both in one colour: the label style of the window's state
// lines ("Elapsed", "Finished", the licence line). The icon is as high as a line of the text and
// follows the text's colour and font. Main thread only.
class IconLabel : public QWidget {
    Q_OBJECT

public:
    IconLabel(const QString& iconResource, QWidget* parent = nullptr);

    void setText(const QString& text);
    [[nodiscard]] QString text() const;
    void setIconResource(const QString& resource);
    [[nodiscard]] const QString& iconResource() const { return iconResource_; }
    // The colour of text and icon; absent means the palette's window text colour.
    void setColor(const std::optional<QColor>& color);
    [[nodiscard]] QColor color() const;
    void setTextFont(const QFont& font);
    // Long texts wrap beside the icon, which stays at the first line.
    void setWordWrap(bool wrap);

    [[nodiscard]] QLabel* textLabel() const { return text_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateIcon();

    QString iconResource_;
    std::optional<QColor> color_;
    QLabel* icon_ = nullptr;
    QLabel* text_ = nullptr;
};

} // namespace scorvane
