#pragma once

#include <QWidget>

class QLabel;

namespace scorvane {

class Stepper;
class TrainerController;

// The RT-DETR passes setting of the Advanced options: a stepper over rtdetrEpochs with its help
// text. A stored value outside the stepper's range is shown as stored; the run clamps it when it
// starts. Main thread only.
class RTDETRPassesStepper : public QWidget {
    Q_OBJECT

public:
    static constexpr qint64 minimumPasses = 10;
    static constexpr qint64 maximumPasses = 300;
    static constexpr qint64 passesStep = 10;

    explicit RTDETRPassesStepper(TrainerController& trainer, QWidget* parent = nullptr);

    void retranslate();
    void render();

    [[nodiscard]] Stepper* stepper() const { return stepper_; }

private:
    TrainerController& trainer_;
    Stepper* stepper_ = nullptr;
    QLabel* help_ = nullptr;
};

} // namespace scorvane
