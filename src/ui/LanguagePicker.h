#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace scorvane {

class TrainerController;

// The header's interface-language picker: the label "Language" and a menu of the fifteen
// choices, bound to the controller's languageCode() and chooseLanguage(). Main thread only.
class LanguagePicker : public QWidget {
    Q_OBJECT

public:
    static constexpr int pickerWidth = 240;

    explicit LanguagePicker(TrainerController& trainer, QWidget* parent = nullptr);

    void retranslate();
    // Shows the stored choice; an unknown stored code selects nothing.
    void showSelection();

    [[nodiscard]] QComboBox* menu() const { return menu_; }

private:
    void choose(int index);

    TrainerController& trainer_;
    QLabel* label_ = nullptr;
    QComboBox* menu_ = nullptr;
};

} // namespace scorvane
