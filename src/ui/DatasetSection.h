#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace scorvane {

class CountTile;
class Stepper;
class TrainerController;

// The "1. Training Dataset" section: the two dataset folders, the counts of the last scan, the
// source and box-tightening choices, and the readiness badge. Every control is bound to the
// controller; the section keeps no state of its own and redraws on every controller change.
// Main thread only.
class DatasetSection : public QWidget {
    Q_OBJECT

public:
    // The box-size stepper's range; runs clamp more widely, to 6 to 120.
    static constexpr qint64 boxSizeMinimum = 8;
    static constexpr qint64 boxSizeMaximum = 80;
    static constexpr qint64 boxSizeStep = 2;

    explicit DatasetSection(TrainerController& trainer, QWidget* parent = nullptr);

    // Sets every text again in the current interface language.
    void retranslate();
    // Shows the controller's current state.
    void render();

private:
    TrainerController& trainer_;

    QLineEdit* datasetField_ = nullptr;
    QPushButton* chooseButton_ = nullptr;
    QPushButton* scanButton_ = nullptr;
    std::array<CountTile*, 4> tiles_{};
    QLabel* emptyHint_ = nullptr;
    QWidget* targetModelsRow_ = nullptr;
    QLabel* targetModelsTitle_ = nullptr;
    QLabel* targetModelsNames_ = nullptr;
    QCheckBox* includeNewImpact_ = nullptr;
    QLabel* newImpactHelp_ = nullptr;
    QCheckBox* includeAllHoles_ = nullptr;
    QLineEdit* allHolesField_ = nullptr;
    QPushButton* allHolesScanButton_ = nullptr;
    QLabel* allHolesHelp_ = nullptr;
    QWidget* detectorOptions_ = nullptr;
    QCheckBox* tightenBoxes_ = nullptr;
    Stepper* boxSize_ = nullptr;
    QLabel* tightenHelp_ = nullptr;
    QLabel* confirmerHelp_ = nullptr;
    QPushButton* openFolderButton_ = nullptr;
    QLabel* readinessBadge_ = nullptr;
};

} // namespace scorvane
