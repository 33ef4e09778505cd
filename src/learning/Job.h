#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace scorvane::learning {

namespace detail {
class JobState;
struct Subscriber;
} // namespace detail

// Keeps one subscription to a job's result alive. Destroying it (or calling cancel) stops
// any later delivery to its handlers; a handler already running finishes.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Subscriber> subscriber);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void cancel();

private:
    std::shared_ptr<detail::Subscriber> subscriber_;
};

// What a job's body can see of its job: the cancellation flag and the progress setter.
// Used only on the job's own worker thread.
class JobContext {
public:
    explicit JobContext(detail::JobState& state)
        : state_(state)
    {}

    [[nodiscard]] bool isCancelled() const;
    // Throws TrainingError(cancelled) when the job has been cancelled.
    void throwIfCancelled() const;
    // Raises the fraction completed; values below the current one are ignored.
    void setFractionCompleted(double fraction);

private:
    detail::JobState& state_;
};

// The untyped core of a training job: a worker thread running one body, a fraction
// completed, cancellation and the one-shot outcome. Thread-safe; handlers run on the
// worker thread, or on the subscribing thread when the outcome is already known.
class JobBase {
public:
    JobBase(const JobBase&) = delete;
    JobBase& operator=(const JobBase&) = delete;
    virtual ~JobBase();

    // From 0 at the start to 1 when the model is ready; never moves backwards.
    [[nodiscard]] double fractionCompleted() const;
    // Asks the job to stop. It then ends with a cancellation error within a moment unless
    // its model was already delivered. Calling it again is harmless.
    void cancel();
    [[nodiscard]] bool isCancelled() const;

protected:
    using Body = std::function<std::shared_ptr<const void>(JobContext&)>;
    explicit JobBase(Body body);

    Subscription subscribeUntyped(std::function<void(const std::shared_ptr<const void>&)> onValue,
                                  std::function<void(std::exception_ptr)> onCompletion);

private:
    std::shared_ptr<detail::JobState> state_;
};

// A running training that delivers exactly one Model, or one error. Subscribing after the
// outcome is known delivers it again to the new subscriber. The completion handler gets a
// null exception pointer after a value, otherwise the error.
template <class Model> class Job final : public JobBase {
public:
    using ValueHandler = std::function<void(std::shared_ptr<const Model>)>;
    using CompletionHandler = std::function<void(std::exception_ptr)>;

    // Starts body on a new worker thread at once.
    static std::shared_ptr<Job> start(std::function<std::shared_ptr<const Model>(JobContext&)> body)
    {
        return std::shared_ptr<Job>(new Job(std::move(body)));
    }

    [[nodiscard]] Subscription subscribe(ValueHandler onValue, CompletionHandler onCompletion)
    {
        return subscribeUntyped(
            [onValue = std::move(onValue)](const std::shared_ptr<const void>& value) {
                if (onValue)
                    onValue(std::static_pointer_cast<const Model>(value));
            },
            std::move(onCompletion));
    }

private:
    explicit Job(std::function<std::shared_ptr<const Model>(JobContext&)> body)
        : JobBase(
              [body = std::move(body)](JobContext& context) -> std::shared_ptr<const void> { return body(context); })
    {}
};

} // namespace scorvane::learning
