#pragma once

#include "results/DetectorValidation.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include <vector>

namespace scorvane {

class ThumbnailCache;

// The pictures a results view lists, in the order shown, with what each cell says.
class ValidationPictureModel : public QAbstractListModel {
    Q_OBJECT

public:
    struct Item {
        QString path;
        QString caption;
        // The picture's boxes, drawn at the model's threshold; none for a before/after picture.
        const results::DetectorPictureResult* marks = nullptr;
    };

    using QAbstractListModel::QAbstractListModel;

    void setItems(std::vector<Item> items, double threshold);
    [[nodiscard]] const Item& item(int row) const { return items_.at(static_cast<std::size_t>(row)); }
    [[nodiscard]] double threshold() const { return threshold_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<Item> items_;
    double threshold_ = 0.5;
};

// A grid of validation pictures, scaled down with their marks still visible. Thumbnails are made
// off the main thread only for the cells on screen; a click asks for the picture in full.
// Main thread only.
class ValidationPictureList : public QListView {
    Q_OBJECT

public:
    static constexpr int thumbnailSide = 200;
    // At most this many thumbnails are kept in memory.
    static constexpr int thumbnailCapacity = 160;

    explicit ValidationPictureList(QWidget* parent = nullptr);

    [[nodiscard]] ValidationPictureModel& pictures() { return model_; }
    [[nodiscard]] ThumbnailCache& thumbnails() { return *cache_; }

Q_SIGNALS:
    void pictureChosen(int row);

private:
    ValidationPictureModel model_;
    ThumbnailCache* cache_ = nullptr;
};

} // namespace scorvane
