#pragma once

#include "results/DetectorValidation.h"

#include <QDialog>
#include <QImage>

#include <thread>

class QLabel;

namespace scorvane {

// One validation picture, large, with its marks at the results view's threshold. The picture is
// read off the main thread; the dialog waits for that read when it closes. Main thread only.
class PictureZoomDialog : public QDialog {
    Q_OBJECT

public:
    // The largest size the picture is shown at.
    static constexpr int maximumWidth = 1400;
    static constexpr int maximumHeight = 1000;

    PictureZoomDialog(const QString& path, const QString& caption, const results::DetectorPictureResult* marks,
                      double threshold, QWidget* parent = nullptr);
    ~PictureZoomDialog() override;

private:
    void showPicture(const QImage& picture);

    const results::DetectorPictureResult* marks_;
    double threshold_;
    QLabel* picture_ = nullptr;
    std::thread reader_;
};

} // namespace scorvane
