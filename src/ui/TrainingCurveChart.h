#pragma once

#include "results/TrainingCurves.h"

#include <QWidget>

namespace scorvane {

// A small live chart of a run's training curves: the loss against its own scale on the left,
// and the shares from 0 to 1 (validation AP, or a kit pass's recall and false-accept rate) on
// the right, with the iteration (or pass) along the bottom. Main thread only.
class TrainingCurveChart : public QWidget {
    Q_OBJECT

public:
    explicit TrainingCurveChart(QWidget* parent = nullptr);

    void setCurves(const results::TrainingCurves& curves);
    [[nodiscard]] const results::TrainingCurves& curves() const { return curves_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    results::TrainingCurves curves_;
};

} // namespace scorvane
