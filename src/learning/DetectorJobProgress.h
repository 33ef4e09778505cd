#pragma once

#include <cstdint>

namespace scorvane::learning {

// The fraction completed of a hole-detector training job, made to grow in step with time. The
// job decodes the training pictures, runs the optimiser's iterations with a few validation
// passes between them, and at the end measures the training and validation pictures. Each
// report says how far one of these steps has come; from the seconds each step has taken per
// unit so far (per megapixel decoded, per recent iteration, per megapixel read by the network) the
// time still needed for all that is left follows, and every report moves the fraction by the
// share the seconds since the last report take of those seconds plus the time still needed.
// The fraction therefore never falls back or jumps, and while the time per unit holds it grows
// at a steady pace from the first report to the last. Before a step has been timed, its time
// per unit is a prior measured on a typical machine (the network's reading speed follows the
// measured iteration time). Not thread-safe: one report at a time.
class DetectorJobProgress {
public:
    struct Work {
        double trainingMegapixels = 0; // decoded before the first iteration
        std::int64_t iterations = 0;
        std::int64_t batchSize = 16;
        int validationPasses = 0;       // between the iterations
        double passMegapixels = 0;      // read by each validation pass
        double measuringMegapixels = 0; // read at the end
    };

    explicit DetectorJobProgress(Work work);

    // Each report takes the seconds since the job began and returns the fraction completed.
    // The share of the training pictures decoded; iterations begin once it reaches 1.
    double decoded(double fraction, double seconds);
    // The iterations done; also ends a validation pass that was running.
    double iterated(std::int64_t iterations, double seconds);
    // The megapixels the running validation pass has read; 0 starts a pass.
    double validated(double megapixels, double seconds);
    // The megapixels of the final measuring read so far; 0 starts it.
    double measured(double megapixels, double seconds);

    [[nodiscard]] double fraction() const { return fraction_; }
    // The seconds the work still to do is expected to take.
    [[nodiscard]] double remainingSeconds() const;

private:
    enum class Step { decoding, iterating, validating, measuring };

    // Gives the seconds since the last report to the step that ran in them.
    void account(double seconds);
    void endPass();
    // Moves the fraction on by the share of the seconds since the last report.
    double advance(double elapsed);
    [[nodiscard]] double secondsPerIteration() const;
    [[nodiscard]] double secondsPerReadMegapixel() const;

    Work work_;
    Step step_ = Step::decoding;
    double fraction_ = 0;
    double lastSeconds_ = 0;

    double decodedFraction_ = 0;
    double decodingSeconds_ = 0;
    std::int64_t iterationsDone_ = 0;
    double iterationPace_ = 0;             // seconds an iteration lately, 0 until timed
    double uncountedIterationSeconds_ = 0; // since the last iteration counted
    int passesDone_ = 0;
    double passMegapixelsRead_ = 0; // of the running pass
    double measuredMegapixels_ = 0;
    double readMegapixels_ = 0; // by passes and measuring, all told
    double readingSeconds_ = 0;
};

} // namespace scorvane::learning
