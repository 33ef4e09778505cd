/*
 * Classifies pictures with a small trained head on top of a fixed feature extractor.
 * extractFeatures decodes pictures on several threads, batch by batch, and computeFeatures turns
 * each batch into table rows. trainHead standardises that table, trains a HeadNetwork on it and
 * folds the standardisation into the hidden layer, so headProbabilities and classificationError
 * work on raw rows. featuresOfPicture uses the same extractor for a single picture; a change to
 * its columns or their order therefore makes existing heads unusable.
 */
#include "learning/engine/ClassifierEngine.h"

#include "learning/engine/AvailableCores.h"
#include "learning/engine/EngineFailure.h"
#include "learning/engine/HeadNetwork.h"

#include "learning/FeatureLayout.h"
#include "learning/Job.h"
#include "learning/Picture.h"
#include "learning/TrainingError.h"
#include "learning/TrainingSession.h"

#include <torch/torch.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

namespace scorvane::learning::engine {

namespace {

// Pictures decoded and passed through the feature extractor at a time.
constexpr std::int64_t batchSize = 32;

// Copies an RGB888 input picture into a [3, 320, 320] byte tensor slot.
void copyPicture(const QImage& picture, std::uint8_t* destination)
{
    // Splits interleaved pixels into three colour planes. With a side of 320, the pixel at x = 2,
    // y = 1 has offset 322; its bytes 6, 7 and 8 of the row go to 322, 102722 and 205122. The
    // picture's size and format are not checked here, so the caller must supply them right.
    const int side = inputPictureSide;
    const std::int64_t plane = std::int64_t{side} * side;
    for (int y = 0; y < side; ++y) {
        const uchar* row = picture.constScanLine(y);
        for (int x = 0; x < side; ++x) {
            const std::int64_t offset = std::int64_t{y} * side + x;
            destination[offset] = row[3 * x];
            destination[plane + offset] = row[3 * x + 1];
            destination[2 * plane + offset] = row[3 * x + 2];
        }
    }
}

// The fixed feature extractor on a batch of [N, 3, 320, 320] byte pictures.
torch::Tensor computeFeatures(const torch::Tensor& pictures)
{
    namespace f = features;
    torch::NoGradGuard noGrad;
    // Only the rows between contentTop and contentBottom are used, scaled from bytes to 0..1.
    const auto content = pictures.slice(2, f::contentTop, f::contentBottom).to(torch::kFloat).mul(1.0f / 255.0f);
    // A convolution with a 1 x 1 kernel and one weight per colour is a weighted sum, which makes
    // each pixel grey.
    const auto greyWeights = torch::tensor({f::redWeight, f::greenWeight, f::blueWeight}).view({1, 3, 1, 1});
    const auto grey = torch::conv2d(content, greyWeights);
    // Puts the left half in channel 0 and the right half in channel 1, so that the same position
    // in both halves can be compared directly.
    const auto halves = torch::cat({grey.slice(3, 0, f::halfWidth), grey.slice(3, f::halfWidth, 2 * f::halfWidth)}, 1);

    // Centre first, then square: the variance of nearly uniform paper would drown in
    // rounding if it were taken as mean(x^2) - mean(x)^2.
    const auto mean = halves.mean({2, 3}, /*keepdim=*/true);
    const auto centred = halves + mean * -1.0f;
    const auto variance = (centred * centred).mean({2, 3}, /*keepdim=*/true);
    // The epsilon keeps the factor finite for a half of one flat colour, whose variance is 0.
    const auto inverseDeviation = torch::rsqrt(variance + f::varianceEpsilon);
    auto level = centred * inverseDeviation;

    std::vector<torch::Tensor> columns;
    std::vector<torch::Tensor> differences;
    for (int l = 0; l < f::levels; ++l) {
        // Each further level halves the resolution, so the same kernels respond to spots twice as
        // large.
        if (l > 0)
            level = torch::avg_pool2d(level, 2, 2);
        // The mean absolute difference between the halves is set aside here and appended after the
        // loop, which puts these columns at the end of the row.
        if (std::find(f::differenceLevels.begin(), f::differenceLevels.end(), l) != f::differenceLevels.end())
            differences.push_back((level.slice(1, 1, 2) + level.slice(1, 0, 1) * -1.0f).abs().mean({2, 3}));
        // A stride of 1 with half the kernel as padding keeps the size for odd kernels. Leaving
        // the padding out of the average keeps the border from being pulled towards 0.
        const auto inner = torch::avg_pool2d(level, f::centreKernel, 1, f::centreKernel / 2, /*ceil_mode=*/false,
                                             /*count_include_pad=*/false);
        const auto outer = torch::avg_pool2d(level, f::surroundKernel, 1, f::surroundKernel / 2,
                                             /*ceil_mode=*/false, /*count_include_pad=*/false);
        // Positive where a spot is darker than its surroundings, negative where it is lighter.
        const auto dark = outer + inner * -1.0f;
        const int spread = f::beforeSpread[static_cast<std::size_t>(l)];
        const auto side = dark.size(2);
        const auto lo = f::centreStart(static_cast<int>(side));
        const auto hi = f::centreEnd(static_cast<int>(side));
        // The same measurements are taken for dark spots and, with the sign turned, for light
        // ones. Each pass adds five columns, since the last push_back covers both channels and
        // gives two.
        for (const auto& blob : {dark, dark * -1.0f}) {
            // Takes the strongest response of channel 0 in the neighbourhood, so a spot that sits
            // slightly shifted in the other half still cancels out.
            const auto near = torch::max_pool2d(blob.slice(1, 0, 1), spread, 1, spread / 2);
            // Keeps only what is stronger in channel 1: 0.9 against 0.7 nearby leaves 0.2, while
            // 0.5 against 0.7 leaves 0.
            const auto rise = torch::relu(blob.slice(1, 1, 2) + near * -1.0f);
            const auto centre = rise.slice(2, lo, hi).slice(3, lo, hi);
            columns.push_back(centre.amax({2, 3}));
            columns.push_back(centre.mean({2, 3}));
            columns.push_back(rise.amax({2, 3}));
            columns.push_back(blob.slice(2, lo, hi).slice(3, lo, hi).amax({2, 3}));
        }
    }
    for (auto& difference : differences)
        columns.push_back(difference);
    // Made contiguous because the callers copy the rows through a raw pointer.
    return torch::cat(columns, 1).contiguous();
}

torch::Tensor tableTensor(const FeatureTable& table)
{
    // from_blob only borrows the table's memory; the conversion to double makes the copy that the
    // result owns. The row count comes from the labels, so there must be features::count values
    // for each label.
    return torch::from_blob(const_cast<float*>(table.values.data()), {table.rows(), features::count}, torch::kFloat)
        .to(torch::kDouble);
}

} // namespace

FeatureTable extractFeatures(const std::vector<QString>& files, const std::vector<int>& labels, JobContext& context,
                             const std::function<void(std::int64_t)>& progress)
{
    FeatureTable table;
    table.labels = labels;
    table.values.reserve(files.size() * features::count);
    const auto total = static_cast<std::int64_t>(files.size());
    const int decoders = std::clamp(availableCores(), 1, 8);
    const std::int64_t pictureBytes = std::int64_t{3} * inputPictureSide * inputPictureSide;
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(batchSize * pictureBytes));

    for (std::int64_t start = 0; start < total; start += batchSize) {
        context.throwIfCancelled();
        // The last batch may be short: 70 pictures go through as 32, 32 and 6.
        const std::int64_t count = std::min(batchSize, total - start);
        // The shared counter hands each index to one thread only, so every thread writes to its
        // own part of the buffer without a lock.
        std::atomic<std::int64_t> next{0};
        std::atomic<std::int64_t> failed{-1};
        auto decode = [&] {
            for (std::int64_t i = next++; i < count; i = next++) {
                if (context.isCancelled())
                    return;
                const auto picture = loadInputPicture(files[static_cast<std::size_t>(start + i)]);
                if (!picture) {
                    // Only the thread that met the bad picture stops; the others finish the batch.
                    // If several pictures fail, the one stored last is reported.
                    failed.store(start + i);
                    return;
                }
                copyPicture(*picture, buffer.data() + i * pictureBytes);
            }
        };
        std::vector<std::thread> workers;
        // Counting starts at 1 because the calling thread decodes as well: 3 pictures and 8
        // decoders start 2 extra threads.
        for (int w = 1; w < std::min<std::int64_t>(decoders, count); ++w)
            workers.emplace_back(decode);
        decode();
        for (auto& worker : workers)
            worker.join();
        // Must come after the joins and before the buffer is used, since a cancelled decoder
        // leaves slots with no picture of this batch in them.
        context.throwIfCancelled();
        if (failed.load() >= 0)
            throw TrainingError(TrainingError::Kind::invalidData,
                                QStringLiteral("The picture “%1” could not be read.")
                                    .arg(files[static_cast<std::size_t>(failed.load())])
                                    .toStdString());

        // The tensor borrows the buffer, which the next round overwrites, so the features are
        // computed and copied before this round ends.
        const auto batch =
            torch::from_blob(buffer.data(), {count, 3, inputPictureSide, inputPictureSide}, torch::kUInt8);
        const auto rows = computeFeatures(batch);
        const float* data = rows.data_ptr<float>();
        table.values.insert(table.values.end(), data, data + count * features::count);
        progress(start + count);
    }
    return table;
}

std::vector<float> featuresOfPicture(const QImage& inputPicture)
{
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(3 * inputPictureSide * inputPictureSide));
    // copyPicture relies on the exact input size, so the picture goes through toInputPicture
    // first.
    copyPicture(toInputPicture(inputPicture), buffer.data());
    const auto batch = torch::from_blob(buffer.data(), {1, 3, inputPictureSide, inputPictureSide}, torch::kUInt8);
    const auto rows = computeFeatures(batch);
    const float* data = rows.data_ptr<float>();
    return {data, data + features::count};
}

ImageClassifier::Head trainHead(const FeatureTable& training, int classCount, std::int64_t iterations,
                                const TrainingSession& session, JobContext& context,
                                const std::function<void(std::int64_t)>& progress)
{
    try {
        const auto x = tableTensor(training);
        const auto featureMean = x.mean(0);
        // The lower limit avoids a division by zero for a column that is the same in all rows. The
        // population deviation also gives 0 for a single row, where the unbiased one would give
        // NaN.
        const auto featureScale = x.std(0, /*unbiased=*/false).clamp_min(1e-4);
        const auto z = ((x - featureMean) / featureScale).contiguous();
        const std::vector<double> rows(z.data_ptr<double>(), z.data_ptr<double>() + z.numel());

        HeadNetwork network(features::count, classCount, HeadNetwork::Settings{});
        const auto tensorOf = [](const std::vector<double>& values) { return torch::tensor(values, torch::kDouble); };
        for (std::int64_t iteration = 1; iteration <= iterations; ++iteration) {
            context.throwIfCancelled();
            network.trainPass(rows, training.labels);
            // Checked at every report and after the last pass, so no diverged head is delivered.
            if (session.isReportDue(iteration) || iteration == iterations) {
                const auto fit = network.evaluate(rows, training.labels);
                if (!std::isfinite(fit.loss))
                    throw TrainingError(TrainingError::Kind::internal,
                                        "The training diverged (the loss is not finite).");
                if (session.isReportDue(iteration))
                    session.report(iteration, fit.loss, fit.error);
            }
            // A checkpoint holds the weights as trained on standardised features, with the mean
            // and scale beside them. The Adam moments belong to these weights and not to the
            // folded ones.
            if (session.isCheckpointDue(iteration)) {
                torch::serialize::OutputArchive archive;
                archive.write("iteration", torch::tensor(iteration));
                archive.write("hiddenWeights", tensorOf(network.hiddenWeights()).view({-1, features::count}));
                archive.write("hiddenBias", tensorOf(network.hiddenBias()));
                archive.write("weights", tensorOf(network.weights()).view({classCount, -1}));
                archive.write("bias", tensorOf(network.bias()));
                archive.write("featureMean", featureMean);
                archive.write("featureScale", featureScale);
                archive.write("adamSteps", torch::tensor(network.steps()));
                for (int block = 0; block < HeadNetwork::parameterBlocks; ++block) {
                    const std::string suffix = std::to_string(block);
                    archive.write("adamFirstMoments" + suffix, tensorOf(network.firstMoments(block)));
                    archive.write("adamSecondMoments" + suffix, tensorOf(network.secondMoments(block)));
                }
                archive.save_to(session.checkpointPath(iteration).toStdString());
            }
            progress(iteration);
        }

        // Fold the standardisation into the hidden layer so that the head applies to raw features.
        const auto hiddenWeights = tensorOf(network.hiddenWeights()).view({-1, features::count});
        // w * (x - m) / s + b equals (w / s) * x + (b - (w / s) * m). With w = 2, s = 4, m = 3 and
        // b = 1 the folded weight is 0.5 and the bias -0.5; x = 7 gives 3 either way.
        const auto folded = hiddenWeights / featureScale;
        const auto foldedBias = tensorOf(network.hiddenBias()) - folded.mv(featureMean);
        // The folding is done in double precision and rounded to float only here.
        const auto floats = [](const torch::Tensor& tensor) {
            const auto values = tensor.to(torch::kFloat).contiguous();
            return std::vector<float>(values.data_ptr<float>(), values.data_ptr<float>() + values.numel());
        };
        // The output layer sees hidden values and not features, so it goes out without folding.
        return ImageClassifier::Head{floats(folded), floats(foldedBias), floats(tensorOf(network.weights())),
                                     floats(tensorOf(network.bias()))};
    } catch (const c10::Error& error) {
        engineFailed(error);
    }
}

std::vector<double> headProbabilities(const ImageClassifier::Head& head, const float* features)
{
    // Evaluates the head in plain loops. The pointer must lead to features::count raw values; the
    // weights lie row by row, one row per hidden unit and then one per class.
    const auto hiddenCount = head.hiddenBias.size();
    std::vector<double> hidden(hiddenCount);
    for (std::size_t h = 0; h < hiddenCount; ++h) {
        double sum = head.hiddenBias[h];
        for (int j = 0; j < features::count; ++j)
            sum += double{head.hiddenWeights[h * features::count + static_cast<std::size_t>(j)]} * features[j];
        hidden[h] = std::max(0.0, sum);
    }
    const auto classes = head.bias.size();
    std::vector<double> scores(classes);
    for (std::size_t k = 0; k < classes; ++k) {
        double score = head.bias[k];
        for (std::size_t h = 0; h < hiddenCount; ++h)
            score += double{head.weights[k * hiddenCount + h]} * hidden[h];
        scores[k] = score;
    }
    softmaxInPlace(scores);
    return scores;
}

double classificationError(const ImageClassifier::Head& head, const FeatureTable& table)
{
    if (table.rows() == 0)
        return std::nan("");
    std::int64_t wrong = 0;
    for (std::int64_t row = 0; row < table.rows(); ++row) {
        const auto probabilities = headProbabilities(head, table.values.data() + row * features::count);
        // max_element returns the first of equal values, so a tie goes to the lower class.
        const auto predicted = std::max_element(probabilities.begin(), probabilities.end()) - probabilities.begin();
        if (predicted != table.labels[static_cast<std::size_t>(row)])
            ++wrong;
    }
    return static_cast<double>(wrong) / static_cast<double>(table.rows());
}

} // namespace scorvane::learning::engine
