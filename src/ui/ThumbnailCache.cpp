/*
 * Decodes pictures on pool threads and hands the small images back to the owner's thread. A miss
 * in thumbnail() queues the path and starts one pool job; loadNext() decodes the newest path and
 * posts the image back through a queued call to store(), which caches it and emits loaded(). Of
 * the containers only queue_ is shared between threads, under queueMutex_; the others are touched
 * on the owner's thread alone.
 */
#include "ui/ThumbnailCache.h"

#include "results/PictureMarks.h"

namespace scorvane {

ThumbnailCache::ThumbnailCache(QSize bound, int capacity, QObject* parent)
    : QObject(parent)
    , bound_(bound)
    , capacity_(capacity)
{
    // Two decoders keep the pictures coming without taking the machine.
    pool_.setMaxThreadCount(2);
}

ThumbnailCache::~ThumbnailCache()
{
    {
        // Jobs that find the queue empty return at once, so the wait below lasts only for decodes
        // in progress, which still use this object.
        std::lock_guard guard(queueMutex_);
        queue_.clear();
    }
    pool_.waitForDone();
}

const QImage* ThumbnailCache::thumbnail(const QString& path)
{
    const auto found = images_.constFind(path);
    if (found != images_.constEnd()) {
        // splice() relinks the node without invalidating its iterator, so usePosition_ stays
        // correct.
        recentlyUsed_.splice(recentlyUsed_.begin(), recentlyUsed_, usePosition_.value(path));
        return &found.value();
    }
    if (requested_.contains(path))
        return nullptr;
    requested_.insert(path, true);
    {
        std::lock_guard guard(queueMutex_);
        queue_.push_back(path);
        while (queue_.size() > static_cast<std::size_t>(queueLimit)) {
            // A dropped request may be asked for again when its picture is shown again.
            QMetaObject::invokeMethod(
                this, [this, dropped = queue_.front()] { requested_.remove(dropped); }, Qt::QueuedConnection);
            queue_.pop_front();
        }
    }
    pool_.start([this] { loadNext(); });
    return nullptr;
}

void ThumbnailCache::loadNext()
{
    QString path;
    {
        std::lock_guard guard(queueMutex_);
        // A request dropped by the limit leaves its job behind, which then finds nothing to take.
        if (queue_.empty())
            return;
        path = queue_.back();
        queue_.pop_back();
    }
    QImage image = results::loadScaledPicture(path, bound_).value_or(QImage());
    QMetaObject::invokeMethod(
        this, [this, path, image = std::move(image)] { store(path, image); }, Qt::QueuedConnection);
}

void ThumbnailCache::store(const QString& path, const QImage& image)
{
    requested_.remove(path);
    if (images_.contains(path))
        return;
    images_.insert(path, image);
    recentlyUsed_.push_front(path);
    usePosition_.insert(path, recentlyUsed_.begin());
    while (static_cast<int>(images_.size()) > capacity_) {
        // Copied, because pop_back() destroys the string that the two removals still need.
        const QString oldest = recentlyUsed_.back();
        recentlyUsed_.pop_back();
        usePosition_.remove(oldest);
        images_.remove(oldest);
    }
    Q_EMIT loaded(path);
}

} // namespace scorvane
