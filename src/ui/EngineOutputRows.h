#pragma once

#include <QWidget>

class QLabel;

namespace scorvane {

// The model summary: "Engine" and "Output", each a caption above its value. The two stand side by
// side, with free space between them, when the width allows, and one below the other otherwise.
// Main thread only.
class EngineOutputRows : public QWidget {
    Q_OBJECT

public:
    // Space between the two when stacked, and the least space between them side by side.
    static constexpr int stackedSpacing = 8;
    static constexpr int minimumGap = 12;

    explicit EngineOutputRows(QWidget* parent = nullptr);

    void setCaptions(const QString& engine, const QString& output);
    void setValues(const QString& engine, const QString& output);
    [[nodiscard]] QString engineValue() const;
    [[nodiscard]] QString outputValue() const;
    // Whether the two are currently shown side by side.
    [[nodiscard]] bool isSideBySide() const { return sideBySide(width()); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] bool sideBySide(int width) const;
    void place();

    QWidget* engine_ = nullptr;
    QWidget* output_ = nullptr;
    QLabel* engineCaption_ = nullptr;
    QLabel* engineValue_ = nullptr;
    QLabel* outputCaption_ = nullptr;
    QLabel* outputValue_ = nullptr;
};

} // namespace scorvane
