#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace scorvane {

class TrainerController;
class TrainingCurveChart;
class ValidationResultsWindow;

// What a run shows of its model beside the progress: the live training curves, and once the model
// is trained, the "Validation Results" button that opens the results view (with the state of the
// check of the validation pictures while it runs). Main thread only.
class TrainingResultsBlock : public QWidget {
    Q_OBJECT

public:
    explicit TrainingResultsBlock(TrainerController& trainer, QWidget* parent = nullptr);

    // Sets every text again in the current interface language.
    void retranslate();
    // Shows the controller's current state.
    void render();
    // Opens (or raises) the results view of the controller's current results.
    void openResults();

    [[nodiscard]] TrainingCurveChart* chart() const { return chart_; }
    [[nodiscard]] QPushButton* resultsButton() const { return resultsButton_; }
    // The open results view, if any.
    [[nodiscard]] ValidationResultsWindow* resultsWindow() const;

private:
    TrainerController& trainer_;
    TrainingCurveChart* chart_ = nullptr;
    QPushButton* resultsButton_ = nullptr;
    QLabel* state_ = nullptr;
    QPointer<ValidationResultsWindow> window_;
};

} // namespace scorvane
