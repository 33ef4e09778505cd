/*
 * Steps a number within a range by button or arrow key. Both inputs meet in step, which clamps,
 * stores, updates the buttons and then emits valueStepped. setValue stores without clamping or
 * emitting, so an owner can write the value back from its own handler without a loop.
 */
#include "ui/Stepper.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace scorvane {

Stepper::Stepper(qint64 minimum, qint64 maximum, qint64 step, QWidget* parent)
    : QWidget(parent)
    , minimum_(minimum)
    , maximum_(maximum)
    , step_(step)
    , value_(minimum)
    , label_(new QLabel(this))
    , up_(new QToolButton(this))
    , down_(new QToolButton(this))
{
    // The stepper takes the keyboard focus as a whole and its buttons refuse it, so the arrow keys
    // arrive in keyPressEvent.
    setFocusPolicy(Qt::TabFocus);
    label_->setTextFormat(Qt::PlainText);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRaise(false);
        button->setFixedSize(18, 11);
        // Holding a button repeats clicked, and so repeats the step.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(up_);
    buttons->addWidget(down_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(label_);
    layout->addLayout(buttons);
    layout->addStretch();
    connect(up_, &QToolButton::clicked, this, &Stepper::stepUp);
    connect(down_, &QToolButton::clicked, this, &Stepper::stepDown);
    updateButtons();
}

void Stepper::setValue(qint64 value)
{
    value_ = value;
    updateButtons();
}

void Stepper::setLabelText(const QString& text)
{
    label_->setText(text);
}

QString Stepper::labelText() const
{
    return label_->text();
}

void Stepper::stepUp()
{
    step(step_);
}

void Stepper::stepDown()
{
    step(-step_);
}

void Stepper::step(qint64 delta)
{
    // stepUp and stepDown are public, so a direct call on a disabled stepper has to be stopped
    // here.
    if (!isEnabled())
        return;
    // With range 10 to 300 and step 10, a value of 350 steps down to 340 and is clamped to 300. At
    // 300 a step up gives 300 again, and nothing is emitted.
    const qint64 next = std::clamp(value_ + delta, minimum_, maximum_);
    if (next == value_)
        return;
    value_ = next;
    updateButtons();
    Q_EMIT valueStepped(next);
}

void Stepper::updateButtons()
{
    up_->setEnabled(value_ < maximum_);
    down_->setEnabled(value_ > minimum_);
}

void Stepper::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        stepUp();
    else if (event->key() == Qt::Key_Down)
        stepDown();
    else
        QWidget::keyPressEvent(event);
}

} // namespace scorvane
