#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace scorvane {

// The sheet that shows the RT-DETR kit's notes and its Apache 2.0 licence, as read from the
// program's kit copy when the sheet is made. The file texts stay as written (English); only the
// sheet's own texts follow the interface language. Main thread only.
class RTDETRLicenceView : public QDialog {
    Q_OBJECT

public:
    static constexpr int sheetWidth = 680;
    static constexpr int sheetHeight = 560;

    // text: the kit's licence texts (TrainerController::rtdetrLicenceText), empty when missing.
    explicit RTDETRLicenceView(QString text, QWidget* parent = nullptr);

    // The licence text this sheet was opened with.
    [[nodiscard]] const QString& text() const { return text_; }
    // What the scrolling area shows: the licence text, or a note that the files are missing.
    [[nodiscard]] QString shownText() const;

    // Sets the sheet's own texts again in the current interface language.
    void retranslate();

private:
    QString text_;
    QLabel* title_ = nullptr;
    QLabel* intro_ = nullptr;
    QPlainTextEdit* textArea_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace scorvane
