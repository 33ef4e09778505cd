/*
 * Shows validation pictures as a grid of thumbnails with detector marks and captions. The model
 * holds the items and the threshold, the delegate paints each cell from them, and the view owns
 * the cache that supplies the images. Painting is what requests a thumbnail: a cell whose image is
 * not ready stays dark, and the cache's loaded() signal repaints the viewport, so the cell is
 * painted again with its image.
 */
#include "ui/ValidationPictureList.h"

#include "platform/Localization.h"
#include "results/PictureMarks.h"
#include "ui/TextStyles.h"
#include "ui/ThumbnailCache.h"

#include <QFileInfo>
#include <QPainter>

namespace scorvane {
namespace {

constexpr int cellPadding = 6;

// Paints one cell: the thumbnail centred in its square with the picture's marks, the caption under it.
class PictureDelegate : public QStyledItemDelegate {
public:
    PictureDelegate(ThumbnailCache& cache, QObject* parent)
        : QStyledItemDelegate(parent)
        , cache_(cache)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The unchecked cast requires the view to use a ValidationPictureModel directly; a proxy
        // model in between would break it.
        const auto* model = static_cast<const ValidationPictureModel*>(index.model());
        const ValidationPictureModel::Item& item = model->item(index.row());
        painter->save();
        if (option.state & QStyle::State_MouseOver)
            painter->fillRect(option.rect, option.palette.color(QPalette::Midlight));
        const int side = ValidationPictureList::thumbnailSide;
        const QRect square(option.rect.left() + cellPadding, option.rect.top() + cellPadding, side, side);
        painter->fillRect(square, option.palette.color(QPalette::Dark));
        // There are three outcomes: an image is drawn, a null image means the file could not be
        // read and gives a message, and nullptr means still loading and leaves the dark square.
        if (const QImage* thumbnail = cache_.thumbnail(item.path); thumbnail && !thumbnail->isNull()) {
            // QRect::center() rounds down, which the added pixel makes up for: in a square of side
            // 100 the centre is at offset 49, and an image 100 wide takes off 50, so the
            // correction brings it to 0.
            const QPoint origin =
                square.center() - QPoint(thumbnail->width() / 2, thumbnail->height() / 2) + QPoint(1, 1);
            painter->drawImage(origin, *thumbnail);
            // Marks are placed in the coordinates of the full picture, so they are scaled by the
            // width ratio: a thumbnail 200 wide of a picture 1000 wide gives 0.2. The width test
            // prevents a division by zero.
            if (item.marks && item.marks->size.width() > 0)
                results::drawDetectorMarks(*painter, *item.marks, model->threshold(),
                                           static_cast<double>(thumbnail->width()) / item.marks->size.width(),
                                           QPointF(origin));
        } else if (thumbnail) {
            painter->setPen(option.palette.color(QPalette::BrightText));
            painter->drawText(square, Qt::AlignCenter | Qt::TextWordWrap, localized("The picture cannot be read."));
        }
        painter->setPen(option.palette.color(QPalette::Text));
        painter->setFont(text_styles::captionFont(option.font));
        // With the height from sizeHint(), 40 pixels remain below the square; the gap takes 3 and
        // the caption gets 37.
        const QRect captionRect(square.left(), square.bottom() + 3, side, option.rect.bottom() - square.bottom() - 3);
        painter->drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, item.caption);
        painter->restore();
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {ValidationPictureList::thumbnailSide + 2 * cellPadding, ValidationPictureList::thumbnailSide + 46};
    }

private:
    ThumbnailCache& cache_;
};

} // namespace

// Items and threshold change within one reset, so no paint combines new pictures with the old
// threshold. Rows reported earlier no longer apply afterwards.
void ValidationPictureModel::setItems(std::vector<Item> items, double threshold)
{
    beginResetModel();
    items_ = std::move(items);
    threshold_ = threshold;
    endResetModel();
}

int ValidationPictureModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so an item has no children.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ValidationPictureModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Item& entry = item(index.row());
    if (role == Qt::DisplayRole)
        return entry.caption;
    if (role == Qt::ToolTipRole)
        return QFileInfo(entry.path).fileName();
    return {};
}

ValidationPictureList::ValidationPictureList(QWidget* parent)
    : QListView(parent)
    , model_(this)
    , cache_(new ThumbnailCache(QSize(thumbnailSide, thumbnailSide), thumbnailCapacity, this))
{
    setObjectName(QStringLiteral("validationPictures"));
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // All cells have the same size hint, so the view need not measure each one.
    setUniformItemSizes(true);
    setSpacing(4);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    // The delegate keeps a reference to the cache; both are children of this view.
    setItemDelegate(new PictureDelegate(*cache_, this));
    setModel(&model_);
    // Repainting everything visible avoids looking up the row for a path, and also requests again
    // any visible picture whose request was dropped from the queue.
    connect(cache_, &ThumbnailCache::loaded, viewport(), qOverload<>(&QWidget::update));
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { Q_EMIT pictureChosen(index.row()); });
}

} // namespace scorvane
