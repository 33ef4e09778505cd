/*
 * Shows one picture file in a dialog, with detector marks painted over it when a result is given.
 * The constructor lays out a placeholder and starts a thread that loads and scales the file. That
 * thread passes the image to showPicture() by a queued call, so only the dialog's own thread
 * touches widgets.
 */
#include "ui/PictureZoomDialog.h"

#include "platform/Localization.h"
#include "results/PictureMarks.h"
#include "ui/TextStyles.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace scorvane {

PictureZoomDialog::PictureZoomDialog(const QString& path, const QString& caption,
                                     const results::DetectorPictureResult* marks, double threshold, QWidget* parent)
    : QDialog(parent)
    , marks_(marks)
    , threshold_(threshold)
{
    setObjectName(QStringLiteral("pictureZoom"));
    setWindowTitle(QFileInfo(path).fileName());
    auto* column = new QVBoxLayout(this);
    picture_ = new QLabel(localized("Loading…"), this);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(320, 240);
    column->addWidget(picture_, 1);
    auto* text = new QLabel(caption, this);
    text->setTextFormat(Qt::PlainText);
    text->setFont(text_styles::captionFont(font()));
    column->addWidget(text);
    reader_ = std::thread([this, path] {
        QImage picture = results::loadScaledPicture(path, QSize(maximumWidth, maximumHeight)).value_or(QImage());
        QMetaObject::invokeMethod(
            this, [this, picture = std::move(picture)] { showPicture(picture); }, Qt::QueuedConnection);
    });
}

PictureZoomDialog::~PictureZoomDialog()
{
    // The reader uses this, so it must end before the dialog's parts are destroyed; a call still
    // queued is then dropped with its receiver.
    reader_.join();
}

void PictureZoomDialog::showPicture(const QImage& picture)
{
    if (picture.isNull()) {
        picture_->setText(localized("The picture cannot be read."));
        return;
    }
    QImage marked = picture.convertToFormat(QImage::Format_RGB32);
    // The width check also guards the division below. Marks for a picture 2800 wide, shown 1400
    // wide, are drawn at scale 0.5.
    if (marks_ && marks_->size.width() > 0) {
        QPainter painter(&marked);
        results::drawDetectorMarks(painter, *marks_, threshold_,
                                   static_cast<double>(marked.width()) / marks_->size.width(), QPointF(0, 0));
    }
    picture_->setPixmap(QPixmap::fromImage(marked));
    adjustSize();
}

} // namespace scorvane
