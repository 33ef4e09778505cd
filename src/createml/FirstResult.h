#pragma once

#include "createml/ResumeOnce.h"
#include "createml/TrainingFramework.h"
#include "run/CreateMLJobHandle.h"

#include <future>
#include <memory>

namespace scorvane {

// Attaches a freshly started job to the run's handle (so Cancel reaches it, also when it was
// pressed before the job existed) and waits on the calling thread for the job's single result.
// A value wins over a later completion; a completion without a value is a cancellation.
// Throws the job's error.
template <class Model>
std::shared_ptr<const Model> firstResult(const std::shared_ptr<createml::TrainingJob<Model>>& job,
                                         CreateMLJobHandle& handle)
{
    handle.attach([job] { return job->fractionCompleted(); }, [job] { job->cancel(); });

    auto once = std::make_shared<ResumeOnce>();
    auto result = std::make_shared<std::promise<std::shared_ptr<const Model>>>();
    std::future<std::shared_ptr<const Model>> outcome = result->get_future();
    createml::Subscription subscription = job->subscribe(
        [once, result](std::shared_ptr<const Model> model) {
            if (once->claim())
                result->set_value(std::move(model));
        },
        [once, result](std::exception_ptr error) {
            if (!once->claim())
                return;
            if (!error)
                error = std::make_exception_ptr(createml::TrainingError(createml::TrainingError::Kind::cancelled,
                                                                        "The training ended without a model."));
            result->set_exception(error);
        });
    handle.keepSubscription(std::make_shared<createml::Subscription>(std::move(subscription)));
    return outcome.get();
}

} // namespace scorvane
