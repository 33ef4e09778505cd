#pragma once

#include <QWidget>

class QLabel;

namespace scorvane {

class TrainerController;

// The content of the "Status" box: the controller's status headline and, when there is one, its
// explanatory details, which the user can select and copy. Main thread only.
class StatusBlock : public QWidget {
    Q_OBJECT

public:
    explicit StatusBlock(TrainerController& trainer, QWidget* parent = nullptr);

    void render();

    [[nodiscard]] QLabel* statusLabel() const { return status_; }
    [[nodiscard]] QLabel* detailsLabel() const { return details_; }

private:
    TrainerController& trainer_;
    QLabel* status_ = nullptr;
    QLabel* details_ = nullptr;
};

} // namespace scorvane
