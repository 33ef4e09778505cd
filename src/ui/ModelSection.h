#pragma once

#include "controller/TrainerTypes.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace scorvane {

class EngineOutputRows;
class FlowRow;
class IconLabel;
class ProgressBlock;
class ProminentButton;
class RTDETRConvertButton;
class RTDETRPassesStepper;
class RTDETRSection;
class Stepper;
class TrainerController;
class TrainingResultsBlock;

// The "2. Train Bullet-Hole Model" section: the model type, the model summary and licence line,
// the training set, the Advanced iteration steppers, the Train & Install and Cancel buttons, the
// progress block and what the run will do. It reads the controller and calls its commands; besides
// the Advanced disclosure it keeps no state of its own. The detector engine's controls go into
// engineBlock(), the RT-DETR passes stepper into rtdetrPassesSlot() and the RT-DETR convert button
// into actionRow() between Train & Install and Cancel. Main thread only.
class ModelSection : public QWidget {
    Q_OBJECT

public:
    // The Advanced steppers' ranges; a run clamps more widely when it starts.
    static constexpr qint64 confirmerIterationsMinimum = 10;
    static constexpr qint64 confirmerIterationsMaximum = 500;
    static constexpr qint64 confirmerIterationsStep = 10;
    static constexpr qint64 detectorIterationsMinimum = 500;
    static constexpr qint64 detectorIterationsMaximum = 10000;
    static constexpr qint64 detectorIterationsStep = 500;
    static constexpr int trainButtonMinimumWidth = 200;

    explicit ModelSection(TrainerController& trainer, QWidget* parent = nullptr);

    // Sets every text again in the current interface language.
    void retranslate();
    // Shows the controller's current state.
    void render();

    // Whether the Advanced options are expanded; collapsed in a new window.
    [[nodiscard]] bool showAdvanced() const { return showAdvanced_; }
    void setShowAdvanced(bool show);

    // Where the detector engine's controls go: a column with 8 points between rows, shown for the
    // hole detector once it holds anything.
    [[nodiscard]] QWidget* engineBlock() const { return engineBlock_; }
    // Where the RT-DETR passes stepper and its help go inside Advanced, shown for an RT-DETR engine.
    [[nodiscard]] QWidget* rtdetrPassesSlot() const { return rtdetrPassesSlot_; }
    // The row of Train & Install and Cancel. After filling a place, call render() to show it.
    [[nodiscard]] FlowRow* actionRow() const { return actionRow_; }
    [[nodiscard]] ProgressBlock* progressBlock() const { return progressBlock_; }
    [[nodiscard]] TrainingResultsBlock* resultsBlock() const { return resultsBlock_; }
    // The RT-DETR pieces placed in the places above.
    [[nodiscard]] RTDETRSection* rtdetrSection() const { return rtdetrSection_; }
    [[nodiscard]] RTDETRPassesStepper* rtdetrPasses() const { return rtdetrPasses_; }
    [[nodiscard]] RTDETRConvertButton* convertButton() const { return convertButton_; }

private:
    void chooseModelKind(TrainerModelKind kind);
    void renderTargetModels();

    TrainerController& trainer_;
    bool showAdvanced_ = false;

    QLabel* modelTypeLabel_ = nullptr;
    QButtonGroup* modelKinds_ = nullptr;
    QRadioButton* confirmerOption_ = nullptr;
    QRadioButton* detectorOption_ = nullptr;
    QLabel* kindHelp_ = nullptr;
    QWidget* engineBlock_ = nullptr;
    QVBoxLayout* engineBlockLayout_ = nullptr;
    EngineOutputRows* engineOutput_ = nullptr;
    IconLabel* licence_ = nullptr;
    QLabel* trainingSetLabel_ = nullptr;
    QComboBox* trainingSet_ = nullptr;
    QLabel* trainingSetHelp_ = nullptr;
    QToolButton* advancedToggle_ = nullptr;
    QWidget* advanced_ = nullptr;
    Stepper* confirmerIterations_ = nullptr;
    QLabel* confirmerIterationsHelp_ = nullptr;
    Stepper* detectorIterations_ = nullptr;
    QLabel* detectorIterationsHelp_ = nullptr;
    QWidget* rtdetrPassesSlot_ = nullptr;
    QVBoxLayout* rtdetrPassesLayout_ = nullptr;
    QWidget* actionRowWidget_ = nullptr;
    FlowRow* actionRow_ = nullptr;
    ProminentButton* trainButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    ProgressBlock* progressBlock_ = nullptr;
    TrainingResultsBlock* resultsBlock_ = nullptr;
    QLabel* runHelp_ = nullptr;
    RTDETRSection* rtdetrSection_ = nullptr;
    RTDETRPassesStepper* rtdetrPasses_ = nullptr;
    RTDETRConvertButton* convertButton_ = nullptr;
};

} // namespace scorvane
