/*
 * Posts work to the context's thread and blocks the caller until the work is done or the hop
 * closes. The mutex guards closed_ and each call's done flag but is not held while work runs, so
 * work may itself use the hop.
 */
#include "controller/MainThreadHop.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace scorvane {

MainThreadHop::MainThreadHop(QObject* context)
    : context_(context)
{}

bool MainThreadHop::run(std::function<void()> work)
{
    // Posting and then waiting on this thread would block the very event loop that has to run the
    // work.
    if (QThread::currentThread() == context_->thread()) {
        if (!isOpen())
            return false;
        work();
        return true;
    }

    // Shared with the posted lambda, which can outlast this call when close() ends the wait early.
    auto done = std::make_shared<bool>(false);
    std::unique_lock guard(mutex_);
    if (closed_)
        return false;
    // Posted while holding the lock, so close() cannot complete (and the context cannot go away)
    // between the check above and the post.
    QMetaObject::invokeMethod(
        context_,
        [self = shared_from_this(), done, work = std::move(work)] {
            if (self->isOpen())
                work();
            {
                std::lock_guard finishedGuard(self->mutex_);
                *done = true;
            }
            self->finished_.notify_all();
        },
        Qt::QueuedConnection);
    finished_.wait(guard, [&] { return *done || closed_; });
    return *done;
}

bool MainThreadHop::isOpen() const
{
    std::lock_guard guard(mutex_);
    return !closed_;
}

void MainThreadHop::close()
{
    {
        std::lock_guard guard(mutex_);
        closed_ = true;
    }
    finished_.notify_all();
}

} // namespace scorvane
