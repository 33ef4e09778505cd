#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace scorvane {

class IconLabel;
class TrainerController;

// The progress display of a run: stage and percentage, the bar, the elapsed and remaining time,
// "Finished" after a successful run and what drives the bar. It is shown while a run is going and
// whenever the bar has moved, so that the last run's result stays visible. Main thread only.
class ProgressBlock : public QWidget {
    Q_OBJECT

public:
    // The bar's resolution: the progress fraction is shown in steps of 1/barSteps.
    static constexpr int barSteps = 1000;

    explicit ProgressBlock(TrainerController& trainer, QWidget* parent = nullptr);

    // Sets every text again in the current interface language.
    void retranslate();
    // Shows the controller's current state.
    void render();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TrainerController& trainer_;
    QLabel* stage_ = nullptr;
    QLabel* percent_ = nullptr;
    QProgressBar* bar_ = nullptr;
    IconLabel* elapsed_ = nullptr;
    IconLabel* eta_ = nullptr;
    IconLabel* finished_ = nullptr;
    QLabel* source_ = nullptr;
};

} // namespace scorvane
