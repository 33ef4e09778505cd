#pragma once

#include <QWidget>

#include <optional>

class QFrame;
class QGroupBox;
class QScrollArea;

namespace scorvane {

class DatasetSection;
class HeaderView;
class IntegrationSection;
class LogResizeHandle;
class ModelSection;
class RTDETRLicenceView;
class SettingsStore;
class StatusBlock;
class TrainerController;
class TrainingLogView;

// The window's root view: the header, the scrolling column of the four section boxes, the resize
// handle and the training log panel below it, whose height the user drags and which is kept in
// "ui.trainingLogHeight". It reads the controller's observable state, calls its commands and sets
// its texts again whenever the interface language changes. Main thread only.
class ContentView : public QWidget {
    Q_OBJECT

public:
    ContentView(TrainerController& trainer, SettingsStore& settings, qint64 slot, QWidget* parent = nullptr);

    // Room for the header, the whole column of sections without scrolling and the log at its
    // wanted height (at least the default): the size a window opens at when it has no stored frame.
    [[nodiscard]] QSize sizeHint() const override;

    // The wanted log height, as stored (unclamped).
    [[nodiscard]] double logHeight() const { return logHeight_; }
    // The log height in use: the wanted height clamped to the room below the header.
    [[nodiscard]] double effectiveLogHeight() const;

    [[nodiscard]] HeaderView* header() const { return header_; }
    [[nodiscard]] DatasetSection* datasetSection() const { return datasetSection_; }
    [[nodiscard]] ModelSection* modelSection() const { return modelSection_; }
    [[nodiscard]] IntegrationSection* integrationSection() const { return integrationSection_; }
    [[nodiscard]] StatusBlock* statusBlock() const { return statusBlock_; }
    [[nodiscard]] LogResizeHandle* logResizeHandle() const { return handle_; }
    // The area below the header that holds the sections, the handle and the log.
    [[nodiscard]] QWidget* body() const { return body_; }
    [[nodiscard]] TrainingLogView* logPanel() const { return logPanel_; }

    // Whether the RT-DETR licence sheet is open. Setting it opens or closes the sheet; closing the
    // sheet clears it.
    [[nodiscard]] bool showRTDETRLicence() const { return showRTDETRLicence_; }
    void setShowRTDETRLicence(bool show);
    // The open licence sheet, or nullptr.
    [[nodiscard]] RTDETRLicenceView* licenceSheet() const { return licenceSheet_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void setLogHeight(double height);
    void dragLog(double translation);
    void layOutLog();

    TrainerController& trainer_;
    SettingsStore& settings_;
    HeaderView* header_ = nullptr;
    QFrame* divider_ = nullptr;
    QWidget* body_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QGroupBox* datasetBox_ = nullptr;
    QGroupBox* modelBox_ = nullptr;
    QGroupBox* integrationBox_ = nullptr;
    QGroupBox* statusBox_ = nullptr;
    DatasetSection* datasetSection_ = nullptr;
    ModelSection* modelSection_ = nullptr;
    IntegrationSection* integrationSection_ = nullptr;
    StatusBlock* statusBlock_ = nullptr;
    LogResizeHandle* handle_ = nullptr;
    TrainingLogView* logPanel_ = nullptr;

    double logHeight_;
    std::optional<double> logHeightAtDragStart_;
    bool showRTDETRLicence_ = false;
    RTDETRLicenceView* licenceSheet_ = nullptr;
};

} // namespace scorvane
