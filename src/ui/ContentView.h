#pragma once

#include <QWidget>

class QLabel;

namespace scorvane {

class TrainerController;

// The window's root view. It reads the controller's observable state and calls its commands.
// Main thread only.
class ContentView : public QWidget {
    Q_OBJECT

public:
    explicit ContentView(TrainerController& trainer, QWidget* parent = nullptr);

private:
    void render();

    TrainerController& trainer_;
    QLabel* status_ = nullptr;
    QLabel* details_ = nullptr;
};

} // namespace scorvane
