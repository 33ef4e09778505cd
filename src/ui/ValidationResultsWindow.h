#pragma once

#include "results/ValidationResults.h"

#include <QDialog>

#include <memory>

class QLabel;
class QTableWidget;

namespace scorvane {

class ThresholdSlider;
class ValidationPictureList;

// The "Validation Results" view of one trained model: its figures per target model, a score
// threshold slider (the stored threshold marked) with the recall and precision it gives, and the
// validation pictures with their marks, worst first (for the shot confirmer, the before/after
// pictures it gets wrong). A click on a picture shows it large. Main thread only.
class ValidationResultsWindow : public QDialog {
    Q_OBJECT

public:
    ValidationResultsWindow(std::shared_ptr<const results::ValidationResults> results, QWidget* parent = nullptr);

    [[nodiscard]] const std::shared_ptr<const results::ValidationResults>& results() const { return results_; }
    [[nodiscard]] ThresholdSlider& thresholdSlider() { return *slider_; }
    [[nodiscard]] ValidationPictureList& pictureList() { return *list_; }

    // Sets every text again in the current interface language.
    void retranslate();

private:
    void renderFigures();
    void renderThreshold();
    void showPicture(int row);

    std::shared_ptr<const results::ValidationResults> results_;
    QLabel* summary_ = nullptr;
    QTableWidget* targets_ = nullptr;
    QLabel* thresholdCaption_ = nullptr;
    ThresholdSlider* slider_ = nullptr;
    QLabel* thresholdValue_ = nullptr;
    QLabel* rates_ = nullptr;
    QWidget* legend_ = nullptr;
    QLabel* foundLegend_ = nullptr;
    QLabel* missedLegend_ = nullptr;
    QLabel* falseAlarmLegend_ = nullptr;
    QLabel* listTitle_ = nullptr;
    ValidationPictureList* list_ = nullptr;
    QLabel* filesNote_ = nullptr;
};

} // namespace scorvane
