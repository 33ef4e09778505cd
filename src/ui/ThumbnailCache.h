#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <list>
#include <mutex>

namespace scorvane {

// Small pictures made from picture files off the main thread, with bounded memory: at most
// `capacity` thumbnails are kept (the least recently shown go first), and only the newest
// `queueLimit` requests wait, the newest first, so scrolling past pictures does not pile up work.
// Used on the main thread; loaded() is emitted there.
class ThumbnailCache : public QObject {
    Q_OBJECT

public:
    ThumbnailCache(QSize bound, int capacity, QObject* parent = nullptr);
    ~ThumbnailCache() override;

    // The thumbnail when it is ready (a null image when the file cannot be read), or nullptr after
    // queueing it.
    const QImage* thumbnail(const QString& path);
    [[nodiscard]] QSize bound() const { return bound_; }
    [[nodiscard]] int cachedCount() const { return static_cast<int>(images_.size()); }

    static constexpr int queueLimit = 48;

Q_SIGNALS:
    void loaded(const QString& path);

private:
    void loadNext();
    void store(const QString& path, const QImage& image);

    QSize bound_;
    int capacity_;
    QHash<QString, QImage> images_;
    std::list<QString> recentlyUsed_; // front: most recent
    QHash<QString, std::list<QString>::iterator> usePosition_;
    QHash<QString, bool> requested_;

    std::mutex queueMutex_;
    std::deque<QString> queue_; // back: newest
    QThreadPool pool_;
};

} // namespace scorvane
