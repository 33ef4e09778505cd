#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace scorvane {

// A labelled stepper: a text (which usually shows the value) followed by a pair of up and down
// buttons that step the value within a range. The value shown is the caller's, even when it lies
// outside the range; a step from such a value lands back inside the range. The stepper holds no
// value of its own beyond the last one it was given. Main thread only.
class Stepper : public QWidget {
    Q_OBJECT

public:
    Stepper(qint64 minimum, qint64 maximum, qint64 step, QWidget* parent = nullptr);

    void setValue(qint64 value);
    [[nodiscard]] qint64 value() const { return value_; }
    void setLabelText(const QString& text);
    [[nodiscard]] QString labelText() const;

    void stepUp();
    void stepDown();

    [[nodiscard]] QToolButton* upButton() const { return up_; }
    [[nodiscard]] QToolButton* downButton() const { return down_; }

Q_SIGNALS:
    // The user stepped to value.
    void valueStepped(qint64 value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void step(qint64 delta);
    void updateButtons();

    qint64 minimum_;
    qint64 maximum_;
    qint64 step_;
    qint64 value_;
    QLabel* label_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

} // namespace scorvane
