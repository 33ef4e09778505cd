/*
 * Connects a cancel request with the attached job in whichever order they arrive: cancel() runs an
 * action already stored, attach() runs the new one when the flag was set first. Flag and action
 * change under one lock, so a cancel racing with an attach is not lost.
 */
#include "run/CreateMLJobHandle.h"

namespace scorvane {

void CreateMLJobHandle::cancel()
{
    CancelAction action;
    {
        std::lock_guard guard(lock_);
        cancelled_ = true;
        action = cancelAction_;
    }
    if (action)
        action();
}

bool CreateMLJobHandle::isCancelled() const
{
    std::lock_guard guard(lock_);
    return cancelled_;
}

void CreateMLJobHandle::requestStop()
{
    std::lock_guard guard(lock_);
    stopRequested_ = true;
}

bool CreateMLJobHandle::isStopRequested() const
{
    std::lock_guard guard(lock_);
    return stopRequested_;
}

void CreateMLJobHandle::attach(ProgressSource progress, CancelAction cancelAction)
{
    bool cancelledAlready = false;
    {
        std::lock_guard guard(lock_);
        progress_ = std::move(progress);
        cancelAction_ = cancelAction;
        cancelledAlready = cancelled_;
    }
    if (cancelledAlready && cancelAction)
        cancelAction();
}

void CreateMLJobHandle::keepSubscription(std::shared_ptr<void> subscription)
{
    std::lock_guard guard(lock_);
    subscription_ = std::move(subscription);
}

double CreateMLJobHandle::fractionCompleted() const
{
    ProgressSource progress;
    {
        std::lock_guard guard(lock_);
        // A copy is called outside the lock, because a source that used this handle would
        // otherwise deadlock on the non-recursive mutex.
        progress = progress_;
    }
    return progress ? progress() : 0.0;
}

} // namespace scorvane
