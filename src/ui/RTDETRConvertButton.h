#pragma once

#include <QPushButton>

namespace scorvane {

class TrainerController;

// "Convert Last RT-DETR Training": converts and installs the last finished RT-DETR training again
// at the chosen precision. Present only for an RT-DETR engine once this instance has a finished
// training; disabled while a run is going on or while the kit's tools are missing. Main thread only.
class RTDETRConvertButton : public QPushButton {
    Q_OBJECT

public:
    explicit RTDETRConvertButton(TrainerController& trainer, QWidget* parent = nullptr);

    void retranslate();
    void render();

private:
    TrainerController& trainer_;
};

} // namespace scorvane
