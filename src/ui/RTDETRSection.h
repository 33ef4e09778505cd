#pragma once

#include "controller/TrainerTypes.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace scorvane {

class FlowRow;
class IconLabel;
class LinkButton;
class TrainerController;

// The hole detector's engine block: the detector engine picker and, for an RT-DETR engine, what
// the engine is, the kit's state with its Install and Open buttons, the Windows export and import,
// the licence link and the one-time download note. It reads the controller, calls its kit commands
// and keeps no state of its own; the licence sheet belongs to the window, which listens to
// licenceRequested(). Main thread only.
class RTDETRSection : public QWidget {
    Q_OBJECT

public:
    explicit RTDETRSection(TrainerController& trainer, QWidget* parent = nullptr);

    // Sets every text again in the current interface language.
    void retranslate();
    // Shows the controller's current state, including the kit's state on disk.
    void render();

Q_SIGNALS:
    // The user pressed the licence link.
    void licenceRequested();

private:
    void chooseEngine(DetectorEngine engine);

    TrainerController& trainer_;

    QLabel* engineLabel_ = nullptr;
    QButtonGroup* engines_ = nullptr;
    QRadioButton* createMLOption_ = nullptr;
    QRadioButton* float16Option_ = nullptr;
    QRadioButton* float32Option_ = nullptr;

    QWidget* rtdetr_ = nullptr;
    QLabel* engineHelp_ = nullptr;
    QWidget* installing_ = nullptr;
    QLabel* installingText_ = nullptr;
    IconLabel* kitState_ = nullptr;
    QPushButton* installButton_ = nullptr;
    QPushButton* openFolderButton_ = nullptr;
    QLabel* windowsHeading_ = nullptr;
    QLabel* windowsHelp_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* importButton_ = nullptr;
    LinkButton* licenceLink_ = nullptr;
    QLabel* downloadHelp_ = nullptr;
};

} // namespace scorvane
