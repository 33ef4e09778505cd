#pragma once

#include <QMainWindow>

class QAction;
class QMenu;
class QProgressDialog;

namespace scorvane {

class ContentView;
class SettingsStore;
class TrainerController;

// The one main window of the process: the menu bar and the content view. The application's
// menu commands are handed to it through signals; "Create Demo Dataset…" goes to the controller,
// with a progress window while the pictures are written. Main thread only.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // slot is the process's instance slot, shown in the header for every slot but the first.
    MainWindow(TrainerController& trainer, SettingsStore& settings, qint64 slot, QWidget* parent = nullptr);

    [[nodiscard]] ContentView* contentView() const { return content_; }

    // The program's display name, which is also the window title.
    static const QString displayName;

Q_SIGNALS:
    void aboutRequested();
    void openAnotherTrainerRequested();

private:
    void retranslate();
    // Enables the demo command and shows the demo's progress while it is written.
    void render();

    TrainerController& trainer_;
    ContentView* content_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* openAnotherAction_ = nullptr;
    QAction* createDemoAction_ = nullptr;
    QProgressDialog* demoProgress_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
};

} // namespace scorvane
