#pragma once

// Shared by the hand-run benchmarks: a step and its baseline measured in the same run, in
// alternation (baseline, step, baseline, step, ...), so that a change in the shared machine's load
// reaches both alike, and the ratio of each pair summarised by its minimum, median and maximum.

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace scorvane::bench {

struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;
};

inline Spread spreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

template <typename Work> double secondsOf(Work&& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// One pairing of a step with its baseline: the seconds of every round of each.
struct Pairing {
    std::vector<double> baseline;
    std::vector<double> step;

    // Step time over baseline time per round (below 1: the step is faster); with speed, the
    // inverse (above 1: the step is faster).
    enum class Ratio { time, speed };
    [[nodiscard]] Spread ratios(Ratio kind) const
    {
        std::vector<double> values;
        for (std::size_t i = 0; i < std::min(baseline.size(), step.size()); ++i) {
            const double over = kind == Ratio::time ? baseline[i] : step[i];
            values.push_back(over > 0 ? (kind == Ratio::time ? step[i] : baseline[i]) / over : 0.0);
        }
        return spreadOf(values);
    }

    // "name: step median s ...; baseline: median s ...; time (or speed) ratio min / median / max".
    void print(const char* name, const char* baselineName, Ratio kind, const char* goal) const
    {
        const Spread s = spreadOf(step);
        const Spread b = spreadOf(baseline);
        const Spread r = ratios(kind);
        std::printf("%s: %.3f s (min %.3f, max %.3f); %s: %.3f s (min %.3f, max %.3f); %s ratio min / median / max "
                    "%.2f / %.2f / %.2f over %zu rounds (goal %s)\n",
                    name, s.median, s.min, s.max, baselineName, b.median, b.min, b.max,
                    kind == Ratio::time ? "time" : "speed", r.min, r.median, r.max,
                    std::min(step.size(), baseline.size()), goal);
        std::fflush(stdout);
    }
};

} // namespace scorvane::bench
