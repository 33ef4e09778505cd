#pragma once

#include <QProxyStyle>

namespace scorvane {

// The program's widget style: the platform's style (or the one given) with room on both sides of
// a push button's text, which some styles leave at a pixel or two, so that no label, in any
// language, runs into its button's frame. Main thread only.
class ButtonPaddingStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The least room between a push button's frame and its text or icon, on each side.
    static constexpr int sidePadding = 12;

    explicit ButtonPaddingStyle(QStyle* base = nullptr);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget) const override;

    // Makes a ButtonPaddingStyle over base (the platform's style when null) the application's style.
    static void install(QStyle* base = nullptr);
};

} // namespace scorvane
