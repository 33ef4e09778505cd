#pragma once

#include "log/ConsoleColor.h"
#include "log/ConsoleText.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;

namespace scorvane {

class TrainingConsole;

// The training log panel: a title bar with the "Follow latest output" switch, and the styled,
// selectable log text, or a placeholder while the log is empty. It follows the console's
// signals incrementally: new runs are appended at the end and trimmed characters removed from
// the front, so a message costs the same however long the run has been. Messages arriving in a
// burst are gathered and shown together at most once per display frame, the first one after a
// quiet moment at once. While following, every change and every resize scrolls to the newest output. Main thread
// only.
class TrainingLogView : public QWidget {
    Q_OBJECT

public:
    explicit TrainingLogView(TrainingConsole& console, QWidget* parent = nullptr);

    [[nodiscard]] bool followLog() const;
    void setFollowLog(bool follow);
    // Sets every visible text again in the current interface language.
    void retranslate();

Q_SIGNALS:
    void followLogChanged(bool follow);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Gathers a message's update and shows it now or with the next frame.
    void queueUpdate(const ConsoleUpdate& update);
    void flushPendingUpdate();
    void applyUpdate(const ConsoleUpdate& update);
    void clearText();
    // Rebuilds the whole text from the console; used at construction and when the appearance
    // (and with it the colours of named roles) changes.
    void renderAll();
    void keepShapedText(QTextBlock block);
    void showBodyPage();
    void scrollToEnd();
    // With following off, keeps the line that was at the top in place after the front of the
    // text was removed.
    void keepTopLine(qsizetype topPosition, qsizetype removed);
    [[nodiscard]] qsizetype topPosition() const;
    void applyFonts();
    void applyColors();

    TrainingConsole& console_;
    ConsoleColorScheme scheme_;
    QLabel* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QCheckBox* follow_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QLabel* placeholder_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    // Updates received since the text was last changed, merged: runs in order, trims summed.
    ConsoleUpdate pending_;
    QTimer frameTimer_;
    QElapsedTimer sinceFlush_;
};

} // namespace scorvane
