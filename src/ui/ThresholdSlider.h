#pragma once

#include <QSlider>

namespace scorvane {

// A horizontal slider for a score threshold from 0 to 1 in hundredths, with the model's stored
// threshold marked under the groove. Main thread only.
class ThresholdSlider : public QSlider {
    Q_OBJECT

public:
    static constexpr int steps = 100;

    explicit ThresholdSlider(QWidget* parent = nullptr);

    [[nodiscard]] double threshold() const { return static_cast<double>(value()) / steps; }
    void setThreshold(double threshold);
    void setStoredThreshold(double threshold);
    [[nodiscard]] double storedThreshold() const { return stored_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double stored_ = 0.5;
};

} // namespace scorvane
