/*
 * Trains the detector network on random crops and hands back its folded form. trainDetectorNetwork
 * decodes the pictures into a cache, loads starting weights, then for each iteration sets the
 * learning rate, takes a batch, computes the loss and updates the weights. Batches are cut one
 * ahead on another thread, so the cache and the batch generator must stay alive and untouched by
 * the training thread while one is pending. Checkpoints and intermediate networks are taken after
 * the optimizer step, so they include that iteration's update.
 */
#include "learning/engine/DetectorTraining.h"

#include "learning/Job.h"
#include "learning/TrainingError.h"
#include "learning/TrainingSession.h"
#include "learning/engine/AvailableCores.h"
#include "learning/engine/DetectorNet.h"
#include "learning/engine/DetectorTrainingData.h"
#include "learning/engine/EngineFailure.h"
#include "learning/engine/MemoryReuse.h"

#include <torch/torch.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <random>

namespace scorvane::learning::engine {

namespace {

// Side of a training crop.
constexpr int cropSide = 160;

constexpr double weightDecay = 1e-4;
// The rate climbs linearly over these iterations, so a run of 60 ends at 0.6 of the peak and never
// enters the cosine decay.
constexpr std::int64_t warmupIterations = 100;
// Weight of the box-overlap term against the smooth L1 term of the box regression. At 2 rather
// than 0.5 the boxes of small holes fit a little better: in four of five paired trainings on real
// photographs and generated targets AP@0.5 and AP@0.5:0.95 rose (by 0.002 to 0.03), in one they
// fell by 0.02; at 4 they fell again.
constexpr double overlapWeight = 2.0;

// 1 - generalised IoU of boxes given per cell as (centre offset x, y, log width, log height),
// all in grid cells: [B, 4, H, W] twice to [B, H, W].
torch::Tensor boxOverlapLoss(const torch::Tensor& predicted, const torch::Tensor& target)
{
    // Both boxes of a cell are measured from that cell's centre, so its position in the grid
    // cancels out. An x offset of 0.3 with log width 0 (one cell) spans -0.2 to 0.8.
    auto corners = [](const torch::Tensor& boxes) {
        const auto halfWidth = torch::exp(boxes.select(1, 2)) * 0.5f;
        const auto halfHeight = torch::exp(boxes.select(1, 3)) * 0.5f;
        const auto x = boxes.select(1, 0);
        const auto y = boxes.select(1, 1);
        return std::array<torch::Tensor, 4>{x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
    };
    // Sizes are clamped so a wild early prediction cannot overflow.
    const auto p = corners(torch::cat({predicted.slice(1, 0, 2), predicted.slice(1, 2, 4).clamp(-6.0, 6.0)}, 1));
    // Targets are finite as they stand, because drawTargets raises sides to at least one pixel
    // before taking the log. Cells without a target hold zeros, which read as a one-cell box; the
    // caller's mask drops their loss.
    const auto t = corners(target);
    const auto area = [](const std::array<torch::Tensor, 4>& c) { return (c[2] - c[0]) * (c[3] - c[1]); };
    // Without the clamp, boxes apart in both directions would have two negative extents whose
    // product looks like a real overlap.
    const auto innerWidth = (torch::min(p[2], t[2]) - torch::max(p[0], t[0])).clamp_min(0.0f);
    const auto innerHeight = (torch::min(p[3], t[3]) - torch::max(p[1], t[1])).clamp_min(0.0f);
    const auto inner = innerWidth * innerHeight;
    const auto united = area(p) + area(t) - inner;
    const auto hull =
        (torch::max(p[2], t[2]) - torch::min(p[0], t[0])) * (torch::max(p[3], t[3]) - torch::min(p[1], t[1]));
    const auto iou = inner / united.clamp_min(1e-6f);
    // Identical boxes give 0. For two one-cell boxes with centres 2 cells apart in x, the
    // intersection is 0, the union 2 and the hull 3, so the loss is 1 + 1/3. The hull term still
    // pulls boxes together when they do not touch, where the IoU alone has no gradient.
    return 1.0f - iou + (hull - united) / hull.clamp_min(1e-6f);
}

struct Loss {
    torch::Tensor total;
    double missedCentres = 0.0; // share of object centres scored below one half
};

// Channel 0 of head is the centre logit; channels 1 to 4 are the box values in the order of
// batch.regression. The centre term is divided by the number of centre cells and the box terms by
// the number of masked cells, both over the whole batch.
Loss detectionLoss(const torch::Tensor& head, const Batch& batch)
{
    const auto logits = head.select(1, 0);
    // The exact comparison works because drawTargets writes exactly 1 into the cell that holds a
    // centre. Two centres in one cell count once.
    const auto positive = batch.heat.eq(1.0f).to(torch::kFloat);
    const auto negative = 1.0f - positive;
    const auto probability = torch::sigmoid(logits);
    const auto positiveLoss = -torch::pow(1.0f - probability, 2) * torch::log_sigmoid(logits) * positive;
    // Cells close to a centre are punished less for scoring high: a target heat of 0.8 scales the
    // term by 0.2^4 = 0.0016. log_sigmoid(-logits) is log(1 - probability) without reaching log(0)
    // at large logits.
    const auto negativeLoss =
        -torch::pow(1.0f - batch.heat, 4) * torch::pow(probability, 2) * torch::log_sigmoid(-logits) * negative;
    const auto positives = positive.sum();
    // A batch without any centre is divided by 1 and still teaches the background.
    const auto focal = (positiveLoss.sum() + negativeLoss.sum()) / positives.clamp_min(1.0f);

    // Boxes are learnt from the cells near each centre: a smooth L1 term on the raw offsets and
    // log sizes, and an overlap term that weighs a pixel of error on a small hole by its share
    // of the hole, as the overlap-based figures do.
    const auto& mask = batch.regressionMask;
    const auto cells = mask.sum().clamp_min(1.0f);
    const auto predicted = head.slice(1, 1, 5);
    // Masking both sides makes the difference zero outside the mask. The sum is divided by the
    // masked cells, since a mean would dilute the error over all the empty ones.
    const auto smooth =
        torch::nn::functional::smooth_l1_loss(predicted * mask.unsqueeze(1), batch.regression * mask.unsqueeze(1),
                                              torch::nn::functional::SmoothL1LossFuncOptions().reduction(torch::kSum)) /
        cells;
    const auto overlap = (boxOverlapLoss(predicted, batch.regression) * mask).sum() / cells;
    const auto regression = smooth + overlapWeight * overlap;

    Loss loss{focal + regression, 0.0};
    // With 8 centres of which 2 score below one half, the share is 0.25; without centres it stays
    // 0.
    const double centres = positives.item<double>();
    if (centres > 0)
        loss.missedCentres =
            (probability.detach().lt(0.5f).to(torch::kFloat) * positive).sum().item<double>() / centres;
    return loss;
}

// Iterations count from 1, so even the first step has a rate above zero. With 1000 iterations and
// a peak of 2e-3, iteration 50 gets 1e-3, iteration 550 is halfway down the cosine at 0.525 of the
// peak (1.05e-3), and the last gets 5 percent of it (1e-4).
double learningRateAt(std::int64_t iteration, std::int64_t iterations, double peak)
{
    if (iteration <= warmupIterations)
        return peak * static_cast<double>(iteration) / static_cast<double>(warmupIterations);
    const double progress = static_cast<double>(iteration - warmupIterations) /
                            static_cast<double>(std::max<std::int64_t>(1, iterations - warmupIterations));
    return peak * (0.05 + 0.95 * 0.5 * (1.0 + std::cos(M_PI * std::min(1.0, progress))));
}

// The optimizer's state is nested under its own key, next to the network's tensors and the
// iteration.
void saveCheckpoint(DetectorNet& net, torch::optim::AdamW& optimizer, std::int64_t iteration, const QString& path)
{
    torch::serialize::OutputArchive archive;
    net->save(archive);
    archive.write("iteration", torch::tensor(iteration));
    torch::serialize::OutputArchive optimizerArchive;
    optimizer.save(optimizerArchive);
    archive.write("optimizer", optimizerArchive);
    // Caught here so that a failed write is reported as a file system error, instead of reaching
    // the general handler of trainDetectorNetwork.
    try {
        archive.save_to(path.toStdString());
    } catch (const c10::Error& error) {
        throw TrainingError(TrainingError::Kind::fileSystem,
                            QStringLiteral("The checkpoint “%1” could not be written: %2")
                                .arg(path, QString::fromUtf8(error.what_without_backtrace()))
                                .toStdString());
    }
}

QString builtInStartingWeights()
{
    return QStringLiteral(":/detector/hole-detector-start.bin");
}

} // namespace

// For 1000 iterations and a count of 3 the spacing is 250, giving 250, 500 and 750. A count of 0
// makes the spacing the whole run and the list empty; -1 would divide by zero. The ascending order
// matters to the caller's binary search.
std::vector<std::int64_t> intermediateNetworkIterations(std::int64_t iterations, int count)
{
    std::vector<std::int64_t> due;
    const std::int64_t spacing = iterations / (count + 1);
    // Short runs are not interrupted: a measurement costs as much as dozens of iterations.
    constexpr std::int64_t shortestSpacing = 50;
    // With a count of 3, a run of 199 iterations has a spacing of 49 and gets none; 200 is the
    // shortest that does.
    if (spacing < shortestSpacing)
        return due;
    for (std::int64_t iteration = spacing; iteration < iterations; iteration += spacing)
        due.push_back(iteration);
    return due;
}

TrainedDetectorNetwork trainDetectorNetwork(const AnnotatedPictures& training, const DetectorTrainingOptions& options,
                                            const TrainingSession& session, JobContext& context,
                                            const std::function<void(const DetectorTrainingProgress&)>& progress)
{
    try {
        torch::set_num_threads(availableCores());
        // Seeds torch's own generator, which supplies the crops' noise and covering colours. The
        // standard library generators are seeded separately from the same option.
        torch::manual_seed(options.seed);
        TrainedDetectorNetwork result;
        // Decoder threads call both functions: isCancelled possibly several at once, progress one
        // at a time under a lock.
        const auto cache = cacheTrainingPictures(
            training, options.cacheBytes, options.seed, [&] { return context.isCancelled(); },
            [&](double fraction) {
                progress({fraction, 0});
            });
        // A cancelled decoding returns a partial cache, so this must come before the checks below,
        // which could otherwise blame the data.
        context.throwIfCancelled();
        if (!cache.undecodable.isEmpty())
            result.notes.append(QStringLiteral("Left out %1 training picture(s) that could not be decoded: %2.")
                                    .arg(cache.undecodable.size())
                                    .arg(cache.undecodable.join(QStringLiteral(", "))));
        // makeBatch draws an index up to size - 1, which would wrap around on an empty cache.
        if (cache.entries.empty())
            throw TrainingError(TrainingError::Kind::invalidData, "None of the training pictures could be decoded.");
        if (std::none_of(cache.entries.begin(), cache.entries.end(),
                         [](const CachedPicture& entry) { return !entry.boxes.empty(); }))
            throw TrainingError(TrainingError::Kind::invalidData, "The training data has no boxes.");

        // The scale only affects how the network is folded; the training crops are cut the same
        // way for either value.
        const int readingScale = options.readingScale > 0 ? options.readingScale : readingScaleFor(cache);
        if (readingScale == 2)
            result.notes.append(options.readingScale > 0
                                    ? QStringLiteral("The detector reads pictures at twice their size.")
                                    : QStringLiteral("The holes are small (a median side under %1 px): the detector "
                                                     "reads pictures at twice their size.")
                                          .arg(smallHoleSide));
        // After decoding, whose many large picture buffers are better handed back at once.
        keepFreedMemoryForReuse();
        DetectorNet net;
        const QString weights = options.startingWeights.isEmpty() ? builtInStartingWeights() : options.startingWeights;
        DetectorNetImpl::StartingWeights kind = DetectorNetImpl::StartingWeights::backbone;
        // A problem is not fatal: it is noted, and training goes on from the network's initial
        // weights.
        const auto problem = net->loadStartingWeights(weights, &kind);
        if (problem)
            result.notes.append(QStringLiteral("Training from scratch: %1").arg(*problem));
        // An explicit rate wins. The lower default is only for a whole detector that did load.
        const double peakRate = options.learningRate.value_or(
            !problem && kind == DetectorNetImpl::StartingWeights::wholeDetector ? fineTuningLearningRate
                                                                                : backboneLearningRate);
        net->storeChannelsLast();
        net->train();
        // Must follow train(), which puts all submodules back into training mode. A network from
        // scratch has no learnt statistics to preserve, so nothing is frozen.
        if (!problem)
            net->freezeBackboneNormalisation();
        torch::optim::AdamW optimizer(net->parameters(),
                                      torch::optim::AdamWOptions(peakRate).weight_decay(weightDecay));
        std::mt19937_64 random(options.seed ^ 0x5DEECE66DULL);
        // The next batch is cut while the network trains on the current one.
        auto nextBatch = [&] { return makeBatch(cache, options.batchSize, cropSide, random); };
        // The future of std::async waits in its destructor. If an exception leaves the loop, the
        // pending batch therefore finishes before the generator and the cache, declared earlier,
        // are destroyed.
        std::future<Batch> pending = std::async(std::launch::async, nextBatch);
        const std::vector<std::int64_t> intermediate =
            intermediateNetworkIterations(options.iterations, options.intermediateNetworks);
        for (std::int64_t iteration = 1; iteration <= options.iterations; ++iteration) {
            context.throwIfCancelled();
            for (auto& group : optimizer.param_groups())
                static_cast<torch::optim::AdamWOptions&>(group.options())
                    .lr(learningRateAt(iteration, options.iterations, peakRate));
            // get() has to come before the next launch: it ensures the previous task is done with
            // the shared generator, keeping the draws in order, and it rethrows whatever makeBatch
            // threw.
            const Batch batch = pending.get();
            if (iteration < options.iterations)
                pending = std::async(std::launch::async, nextBatch);
            optimizer.zero_grad();
            const auto loss = detectionLoss(net->forward(scalePixels(batch.pixels)), batch);
            const double value = loss.total.item<double>();
            // Checked before backward() and step(), so a non-finite loss never reaches the weights
            // or a checkpoint.
            if (!std::isfinite(value))
                throw TrainingError(TrainingError::Kind::internal, "The training diverged (the loss is not finite).");
            loss.total.backward();
            optimizer.step();

            // The reported loss and missed share were computed before this iteration's update.
            if (session.isReportDue(iteration))
                session.report(iteration, value, loss.missedCentres);
            if (session.isCheckpointDue(iteration))
                saveCheckpoint(net, optimizer, iteration, session.checkpointPath(iteration));
            if (options.onIntermediateNetwork &&
                std::binary_search(intermediate.begin(), intermediate.end(), iteration)) {
                // The callback runs on this thread, so training waits for it. Afterwards train()
                // undoes the frozen normalisation, which is why the freeze is repeated.
                net->eval();
                options.onIntermediateNetwork(iteration, net->fold(readingScale));
                net->train();
                if (!problem)
                    net->freezeBackboneNormalisation();
            }
            progress({1.0, iteration});
        }
        net->eval();
        // Uses the same reading scale as the intermediate networks, so their measurements are
        // comparable with the final one.
        result.network = net->fold(readingScale);
        returnFreedMemory();
        if (options.keepStoredWeights)
            result.storedWeights = net->storedWeights();
        return result;
    } catch (const c10::Error& error) {
        engineFailed(error);
    }
}

} // namespace scorvane::learning::engine
