#pragma once

#include "learning/DetectorJobProgress.h"
#include "learning/engine/DetectorTraining.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace scorvane::testing {

// A hole-detector training job whose steps take known times, reported to DetectorJobProgress in
// the order the real job reports them: decoding in 20 reports, every iteration, a validation
// pass after each of the evenly spaced iterations the engine picks (reported before that
// iteration is), and the final measuring; each reading in 10 pictures of equal size.
struct SyntheticDetectorJob {
    std::string name;
    learning::DetectorJobProgress::Work work; // validationPasses follows from the iterations
    double decodingSeconds = 1;
    double secondsPerIteration = 1;
    double secondsPerReadMegapixel = 0.5;
    // From this iteration on, iterations take slowdown times as long (another program starts).
    std::int64_t slowdownFrom = 0;
    double slowdown = 1;

    struct Run {
        std::vector<double> fractionAt; // at 0, 1, 2, ... seconds, until the job ends
        double seconds = 0;             // the job's duration
        double finalFraction = 0;       // after the last report
        double slowdownAt = 0;          // seconds, when there is a slowdown
    };

    [[nodiscard]] Run run() const
    {
        learning::DetectorJobProgress::Work w = work;
        const std::vector<std::int64_t> passes = learning::engine::intermediateNetworkIterations(w.iterations, 3);
        w.validationPasses = static_cast<int>(passes.size());
        std::vector<std::pair<double, std::function<void(learning::DetectorJobProgress&, double)>>> reports;
        double t = 0;
        const auto add = [&](std::function<void(learning::DetectorJobProgress&, double)> report) {
            reports.emplace_back(t, std::move(report));
        };
        for (int i = 1; i <= 20; ++i) {
            t += decodingSeconds / 20;
            add([i](auto& p, double at) { p.decoded(i / 20.0, at); });
        }
        const auto read = [&](double megapixels, double offset, bool measuring) {
            if (measuring)
                add([offset](auto& p, double at) { p.measured(offset, at); });
            else
                add([](auto& p, double at) { p.validated(0, at); });
            for (int picture = 1; picture <= 10; ++picture) {
                t += megapixels / 10 * secondsPerReadMegapixel;
                const double done = offset + megapixels * picture / 10;
                add([done, measuring](auto& p, double at) {
                    measuring ? p.measured(done, at) : p.validated(done, at);
                });
            }
        };
        double slowdownAt = 0;
        for (std::int64_t iteration = 1; iteration <= w.iterations; ++iteration) {
            if (iteration == slowdownFrom)
                slowdownAt = t;
            t += secondsPerIteration * (slowdownFrom > 0 && iteration >= slowdownFrom ? slowdown : 1.0);
            if (std::find(passes.begin(), passes.end(), iteration) != passes.end())
                read(w.passMegapixels, 0, false);
            add([iteration](auto& p, double at) { p.iterated(iteration, at); });
        }
        read(w.measuringMegapixels, 0, true);

        Run result;
        result.seconds = t;
        result.slowdownAt = slowdownAt;
        learning::DetectorJobProgress progress(w);
        std::size_t next = 0;
        for (double second = 0; second < t; second += 1) {
            for (; next < reports.size() && reports[next].first <= second; ++next)
                reports[next].second(progress, reports[next].first);
            result.fractionAt.push_back(progress.fraction());
        }
        for (; next < reports.size(); ++next)
            reports[next].second(progress, reports[next].first);
        result.finalFraction = progress.fraction();
        return result;
    }
};

// Jobs of the kinds users run, some with step times far from the priors.
inline std::vector<SyntheticDetectorJob> typicalDetectorJobs()
{
    // The default demo dataset: 101 training pictures of 59.8 megapixels, 46 validation pictures.
    const learning::DetectorJobProgress::Work demo{59.8, 2000, 16, 0, 29.3, 89.1};
    return {
        {"demo dataset on four busy cores", demo, 1.0, 1.18, 0.72},
        {"demo dataset on a fast machine", demo, 0.3, 0.15, 0.09},
        {"reading three times slower than the prior", demo, 1.0, 1.18, 2.2},
        {"large dataset with long decoding and measuring", {1200, 5000, 16, 0, 60, 1500}, 90, 0.4, 0.25},
        {"short run without validation passes", {20, 100, 16, 0, 0, 30}, 0.5, 0.5, 0.3},
        {"large batch", {59.8, 2000, 64, 0, 29.3, 89.1}, 1.0, 4.0, 0.6},
    };
}

} // namespace scorvane::testing
