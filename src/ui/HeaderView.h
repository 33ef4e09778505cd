#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;

namespace scorvane {

class LanguagePicker;
class LogoView;
class TrainerController;

// The window header: logo, title and subtitle on the left, the language picker on the right.
// When the window is too narrow for one row, the picker moves below the title instead of being
// squeezed. Main thread only.
class HeaderView : public QWidget {
    Q_OBJECT

public:
    enum class Arrangement { wide, narrow };

    HeaderView(TrainerController& trainer, qint64 slot, QWidget* parent = nullptr);

    // "AI Trainer", with the slot number for every slot but the first. Not translated.
    [[nodiscard]] static QString titleText(qint64 slot);

    void retranslate();
    [[nodiscard]] Arrangement arrangement() const { return arrangement_; }
    [[nodiscard]] LanguagePicker* languagePicker() const { return picker_; }
    [[nodiscard]] LogoView* logo() const { return logo_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The width one row needs: the title group at its unwrapped width, the gaps and the picker.
    [[nodiscard]] int wideWidth() const;
    void arrange(Arrangement arrangement);

    QWidget* titleGroup_ = nullptr;
    LogoView* logo_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    LanguagePicker* picker_ = nullptr;
    QBoxLayout* layout_ = nullptr;
    Arrangement arrangement_ = Arrangement::wide;
};

} // namespace scorvane
