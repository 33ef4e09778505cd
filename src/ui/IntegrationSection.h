#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace scorvane {

class FlowRow;
class TrainerController;

// The "3. ScorvaneLive Integration" section: where an installed model goes, how the companion app
// and a phone or tablet get it, the two model-folder buttons and the "Installed" mark once this
// window's controller has installed a model. Main thread only.
class IntegrationSection : public QWidget {
    Q_OBJECT

public:
    explicit IntegrationSection(TrainerController& trainer, QWidget* parent = nullptr);

    // Sets every text again in the current interface language.
    void retranslate();
    // Shows the controller's current state.
    void render();

private:
    TrainerController& trainer_;
    QLabel* heading_ = nullptr;
    QLabel* installedPath_ = nullptr;
    QLabel* libraryHelp_ = nullptr;
    QLabel* phoneHelp_ = nullptr;
    FlowRow* buttons_ = nullptr;
    QPushButton* openFolderButton_ = nullptr;
    QPushButton* showExportButton_ = nullptr;
    QLabel* installedMark_ = nullptr;
};

} // namespace scorvane
