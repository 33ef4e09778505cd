/*
 * Runs a job's body once on its own thread and hands the single outcome to subscribers. The
 * constructor puts the body into a shared state and starts the worker, which publishes value or
 * error under the mutex. A subscription made before that point is queued and served by the worker;
 * a later one is served at once on the subscribing thread. The cancellation flag and the fraction
 * are atomics, read and written without the mutex.
 */
#include "learning/Job.h"

#include "learning/TrainingError.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace scorvane::learning {

namespace detail {

struct Subscriber {
    std::atomic<bool> active{true};
    std::function<void(const std::shared_ptr<const void>&)> onValue;
    std::function<void(std::exception_ptr)> onCompletion;

    void deliver(const std::shared_ptr<const void>& value, const std::exception_ptr& error)
    {
        // A handler that throws must not take the worker thread down with it.
        try {
            // The active flag is read again before the second handler, so a value handler that
            // cancels its own subscription gets no completion call.
            if (value && active.load() && onValue)
                onValue(value);
            if (active.load() && onCompletion)
                onCompletion(value ? std::exception_ptr() : error);
        } catch (...) {
        }
    }
};

class JobState {
public:
    std::mutex mutex;
    std::atomic<bool> cancelled{false};
    std::atomic<double> fraction{0.0};
    bool finished = false;
    std::shared_ptr<const void> value;
    std::exception_ptr error;
    std::vector<std::shared_ptr<Subscriber>> subscribers;
    std::thread worker;
    std::function<std::shared_ptr<const void>(JobContext&)> body;

    void run()
    {
        std::shared_ptr<const void> result;
        std::exception_ptr failure;
        try {
            JobContext context(*this);
            result = body(context);
            // A body that never looks at the cancellation flag still ends with the cancelled error
            // here.
            context.throwIfCancelled();
            if (!result)
                throw TrainingError(TrainingError::Kind::internal, "The training produced no model.");
        } catch (...) {
            // The late cancellation check can throw with result already set, and deliver takes a
            // non-null value for success.
            result.reset();
            failure = std::current_exception();
        }
        // Frees whatever the body captured before any handler runs.
        body = nullptr;

        std::vector<std::shared_ptr<Subscriber>> receivers;
        {
            std::lock_guard lock(mutex);
            finished = true;
            value = result;
            error = failure;
            // Taking the list out lets the handlers run without the lock; one that subscribes
            // again would otherwise deadlock on this non-recursive mutex.
            receivers.swap(subscribers);
        }
        if (result)
            fraction.store(1.0);
        for (const auto& receiver : receivers)
            receiver->deliver(result, failure);
    }
};

} // namespace detail

Subscription::Subscription(std::shared_ptr<detail::Subscriber> subscriber)
    : subscriber_(std::move(subscriber))
{}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        cancel();
        subscriber_ = std::move(other.subscriber_);
    }
    return *this;
}

Subscription::~Subscription()
{
    cancel();
}

void Subscription::cancel()
{
    if (subscriber_) {
        subscriber_->active.store(false);
        subscriber_.reset();
    }
}

bool JobContext::isCancelled() const
{
    return state_.cancelled.load();
}

void JobContext::throwIfCancelled() const
{
    if (isCancelled())
        throw TrainingError(TrainingError::Kind::cancelled, "The training job was cancelled.");
}

void JobContext::setFractionCompleted(double fraction)
{
    // Written as a negation so that NaN is turned away along with negative values.
    if (!(fraction >= 0.0))
        return;
    fraction = std::min(fraction, 1.0);
    double current = state_.fraction.load();
    // A failed exchange reloads current, so the loop ends as soon as another thread has stored an
    // equal or larger fraction.
    while (fraction > current && !state_.fraction.compare_exchange_weak(current, fraction)) {
    }
}

JobBase::JobBase(Body body)
    : state_(std::make_shared<detail::JobState>())
{
    state_->body = std::move(body);
    // The thread holds its own reference to the state, which keeps it alive when the destructor
    // detaches instead of joining.
    state_->worker = std::thread([state = state_] { state->run(); });
}

JobBase::~JobBase()
{
    cancel();
    if (state_->worker.joinable()) {
        // The last owner may be a result handler running on the worker itself.
        if (state_->worker.get_id() == std::this_thread::get_id())
            state_->worker.detach();
        else
            state_->worker.join();
    }
}

double JobBase::fractionCompleted() const
{
    return state_->fraction.load();
}

void JobBase::cancel()
{
    state_->cancelled.store(true);
}

bool JobBase::isCancelled() const
{
    return state_->cancelled.load();
}

Subscription JobBase::subscribeUntyped(std::function<void(const std::shared_ptr<const void>&)> onValue,
                                       std::function<void(std::exception_ptr)> onCompletion)
{
    auto subscriber = std::make_shared<detail::Subscriber>();
    subscriber->onValue = std::move(onValue);
    subscriber->onCompletion = std::move(onCompletion);

    std::shared_ptr<const void> value;
    std::exception_ptr error;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->finished) {
            state_->subscribers.push_back(subscriber);
            return Subscription(subscriber);
        }
        value = state_->value;
        error = state_->error;
    }
    // The lock is released by now, so a handler may use the job again.
    subscriber->deliver(value, error);
    return Subscription(subscriber);
}

} // namespace scorvane::learning
