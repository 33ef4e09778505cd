/*
 * Turns reports from the steps of a long job into one fraction that rises with time. A report
 * first charges the seconds since the last one to the step that was running, then updates the
 * counters, and finally moves the fraction by a fresh estimate of the time left. Charging has to
 * come before the step changes, or the time would go to the wrong step. Counters are clamped so
 * that a lower figure than before cannot undo progress.
 */
#include "learning/DetectorJobProgress.h"

#include <algorithm>
#include <cmath>

namespace scorvane::learning {

namespace {

// Priors for steps not timed yet, measured with the default batch on four cores: seconds per
// iteration, and the seconds the network takes to read a megapixel of whole pictures (decoding
// included) for every second an iteration takes (0.72 s against 1.18 s).
constexpr double priorSecondsPerIteration = 0.5;
constexpr double priorReadingPerIteration = 0.6;
constexpr std::int64_t priorBatchSize = 16;
// The iteration pace follows the last few dozen iterations, so it keeps up when the machine
// gets busier or freer.
constexpr double paceIterations = 50;

} // namespace

DetectorJobProgress::DetectorJobProgress(Work work)
    : work_(work)
{}

double DetectorJobProgress::decoded(double fraction, double seconds)
{
    // Taken before account(), which moves lastSeconds_ on to this report.
    const double elapsed = seconds - lastSeconds_;
    account(seconds);
    decodedFraction_ = std::clamp(fraction, decodedFraction_, 1.0);
    if (decodedFraction_ >= 1.0)
        step_ = Step::iterating;
    return advance(elapsed);
}

double DetectorJobProgress::iterated(std::int64_t iterations, double seconds)
{
    const double elapsed = seconds - lastSeconds_;
    account(seconds);
    endPass();
    decodedFraction_ = 1.0;
    step_ = Step::iterating;
    const std::int64_t counted = std::clamp(iterations, iterationsDone_, work_.iterations) - iterationsDone_;
    // While no new iteration is counted, the seconds stay pending and go into the pace of the next
    // ones counted.
    if (counted > 0 && uncountedIterationSeconds_ > 0) {
        const double pace = uncountedIterationSeconds_ / static_cast<double>(counted);
        // The weight grows with the iterations a report covers: 10 give about 0.18, 50 about 0.63.
        // The first pace measured is taken whole.
        const double weight = 1.0 - std::exp(-static_cast<double>(counted) / paceIterations);
        iterationPace_ = iterationPace_ > 0 ? weight * pace + (1.0 - weight) * iterationPace_ : pace;
        uncountedIterationSeconds_ = 0;
    }
    iterationsDone_ += counted;
    return advance(elapsed);
}

double DetectorJobProgress::validated(double megapixels, double seconds)
{
    const double elapsed = seconds - lastSeconds_;
    account(seconds);
    if (step_ != Step::validating) {
        step_ = Step::validating;
        passMegapixelsRead_ = 0;
    }
    const double read = std::clamp(megapixels, passMegapixelsRead_, work_.passMegapixels);
    readMegapixels_ += read - passMegapixelsRead_;
    passMegapixelsRead_ = read;
    return advance(elapsed);
}

double DetectorJobProgress::measured(double megapixels, double seconds)
{
    const double elapsed = seconds - lastSeconds_;
    account(seconds);
    endPass();
    decodedFraction_ = 1.0;
    // Measuring comes last, so iterations not reported by now are treated as done and drop out of
    // the time left.
    iterationsDone_ = work_.iterations;
    step_ = Step::measuring;
    const double read = std::clamp(megapixels, measuredMegapixels_, work_.measuringMegapixels);
    readMegapixels_ += read - measuredMegapixels_;
    measuredMegapixels_ = read;
    return advance(elapsed);
}

double DetectorJobProgress::remainingSeconds() const
{
    // Scales the time spent by the share left: 30 s for a quarter decoded leaves 30 * 0.75 / 0.25
    // = 90 s.
    const double decoding = decodedFraction_ > 0 && decodingSeconds_ > 0
                                ? decodingSeconds_ * (1.0 - decodedFraction_) / decodedFraction_
                                : 0.0;
    const double iterating = static_cast<double>(work_.iterations - iterationsDone_) * secondsPerIteration();
    // A running pass is left out here and enters below with its unread part only.
    const int passesLeft = std::max(0, work_.validationPasses - passesDone_ - (step_ == Step::validating ? 1 : 0));
    double unread = passesLeft * work_.passMegapixels + (work_.measuringMegapixels - measuredMegapixels_);
    if (step_ == Step::validating)
        unread += work_.passMegapixels - passMegapixelsRead_;
    return decoding + iterating + std::max(0.0, unread) * secondsPerReadMegapixel();
}

void DetectorJobProgress::account(double seconds)
{
    const double elapsed = std::max(0.0, seconds - lastSeconds_);
    lastSeconds_ = std::max(lastSeconds_, seconds);
    switch (step_) {
    case Step::decoding:
        decodingSeconds_ += elapsed;
        break;
    case Step::iterating:
        uncountedIterationSeconds_ += elapsed;
        break;
    case Step::validating:
    case Step::measuring:
        readingSeconds_ += elapsed;
        break;
    }
}

void DetectorJobProgress::endPass()
{
    // Callers set step_ afterwards, so it still tells whether a pass was open, and further reports
    // do not count that pass again.
    if (step_ != Step::validating)
        return;
    ++passesDone_;
    passMegapixelsRead_ = 0;
}

// Takes a share of what is still open, so the fraction cannot pass 1: at 0.2, with 10 s elapsed
// and 30 s left, it grows by 0.8 * 10 / 40 to 0.4.
double DetectorJobProgress::advance(double elapsed)
{
    elapsed = std::max(0.0, elapsed);
    const double remaining = remainingSeconds();
    if (remaining <= 0.0)
        fraction_ = 1.0;
    else if (elapsed > 0.0)
        fraction_ += (1.0 - fraction_) * elapsed / (elapsed + remaining);
    return fraction_;
}

double DetectorJobProgress::secondsPerIteration() const
{
    if (iterationPace_ > 0)
        return iterationPace_;
    // Assumes time in proportion to batch size: a batch of 32 is put at 1 s.
    return priorSecondsPerIteration * static_cast<double>(work_.batchSize) / static_cast<double>(priorBatchSize);
}

double DetectorJobProgress::secondsPerReadMegapixel() const
{
    if (readMegapixels_ > 0 && readingSeconds_ > 0)
        return readingSeconds_ / readMegapixels_;
    // The batch ratio cancels the batch size's effect on iteration time, so the priors alone give
    // 0.3 s a megapixel for batches of 16 and 32 alike.
    return priorReadingPerIteration * secondsPerIteration() * static_cast<double>(priorBatchSize) /
           static_cast<double>(work_.batchSize);
}

} // namespace scorvane::learning
