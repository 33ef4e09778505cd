// Measures the object detector on generated target pictures beside a classical baseline
// (difference-of-Gaussians blob detection with its threshold tuned on the training
// pictures). Run by hand, for example under taskset -c 0,1:
//   bench_detector [--synthetic] [--iterations N] [--training N] [--validation N] [--batch N]
//                  [--baseline-only]
//                  [--all-holes DIR [--training-limit N]] [--weights FILE] [--no-baseline]
//                  [--reading-scale 1|2]
// With --all-holes the pictures are a dataset folder in the all-holes layout (for example the
// real-photo development set), prepared and split by shooting day exactly as a training run
// does; --training-limit keeps that many training pictures (a fixed random choice);
// --weights starts from another weight file (a missing one means from scratch); --reading-scale
// makes the network read pictures at their size or twice it (by default the holes' size decides);
// --evaluate-on DIR
// also measures the trained model on another dataset's validation pictures (--dump FILE writes
// their boxes and the detections as JSON, for study); --save FILE writes the model; --model FILE
// measures a written model. Both measurings also give AP at each IoU threshold and what the
// boxes' sizes and centres cost.
// Without --synthetic the pictures come from the demo-dataset generator (its all-holes
// dataset, which labels every visible hole); the validation pictures are of another
// shooting day than the training pictures.
#include "ErrorBreakdown.h"
#include "SyntheticHoles.h"

#include "dataset/DetectorDataset.h"
#include "demo/DemoDataset.h"
#include "demo/TargetArt.h"
#include "learning/DetectionAnnotations.h"
#include "learning/DetectionMetrics.h"
#include "learning/ModelMetadata.h"
#include "learning/ObjectDetector.h"
#include "learning/TrainingProgressLog.h"
#include "learning/coreml/DetectorModelReader.h"
#include "learning/engine/AvailableCores.h"
#include "learning/engine/DetectorNet.h"
#include "learning/engine/DetectorTrainingData.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <torch/torch.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>

using namespace scorvane;
using learning::ScoredBox;

namespace {

// Linux reports ru_maxrss in KiB, hence the single division. It is the high-water mark of the
// whole process, so making the pictures counts as well as training.
double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The shooting day of a demo picture, from its file name ("shot_20250314_100412.jpg").
QString shootingDay(const QString& relativePath)
{
    // Takes the eight characters after "shot_", "20250314" in the example. With the year first,
    // comparing the strings compares the dates; a name without the prefix gives an empty string,
    // which sorts before every day.
    const QString name = relativePath.section(u'/', -1);
    return name.startsWith(QLatin1String("shot_")) ? name.mid(5, 8) : QString();
}

// Copies the demo generator's all-holes pictures into train and validation folders with
// their annotation files. The validation pictures come from the last shooting day and the
// training pictures from the days before, so no day is seen in both.
bool writeDemoSplits(const QString& work, int training, int validation, QString* error)
{
    // Must be at least 2: one day is held back for validation, and days - 1 is a divisor below.
    constexpr int days = 5;
    demo::DemoOptions options;
    options.seed = 7;
    options.days = days;
    options.perDay = 1;
    const int models = static_cast<int>(demo::demoTargetModelNames().size());
    // Enough pictures for the training set on days - 1 days and the validation set on one.
    const int perDay = std::max((training + days - 2) / (days - 1), validation);
    // Rounded up again, so that the models together reach perDay: with 4 models, 50 a day becomes
    // 13 for each. The surplus is dropped by the quota check in the copying loop.
    options.allHolesPerDay = (perDay + models - 1) / models;
    const auto roots = demo::demoDatasetRoots(QDir(work).filePath(QStringLiteral("home")));
    const auto report = demo::generateDemoDatasets(options, roots, error);
    if (!report)
        return false;
    // The last day is found in a pass of its own, because no picture can be assigned to a split
    // before it is known.
    QString lastDay;
    for (const auto& picture : report->pictures)
        if (picture.dataset == QLatin1String("allholes"))
            lastDay = std::max(lastDay, shootingDay(picture.relativePath));
    // Index 0 is training and index 1 is validation in the three arrays and in split below.
    QJsonArray entries[2];
    int counts[2] = {0, 0};
    const int wanted[2] = {training, validation};
    for (const auto& picture : report->pictures) {
        if (picture.dataset != QLatin1String("allholes"))
            continue;
        const int split = shootingDay(picture.relativePath) == lastDay ? 1 : 0;
        // A split that is full takes no more, so the pictures kept are the first ones in the
        // report's order.
        if (counts[split] >= wanted[split])
            continue;
        const QString folder = QDir(work).filePath(split == 0 ? QStringLiteral("train") : QStringLiteral("validation"));
        QDir().mkpath(folder);
        // The folders are flat, so the subfolders become part of the name: "a/shot_1.jpg" turns
        // into "a_shot_1.jpg". Equal file names from different subfolders thus stay apart, which
        // matters because QFile::copy refuses to overwrite.
        const QString name = QString(picture.relativePath).replace(u'/', u'_');
        const QString source =
            QDir(report->roots.allHoles).filePath(QStringLiteral("images/train/") + picture.relativePath);
        if (!QFile::copy(source, QDir(folder).filePath(name))) {
            *error = QStringLiteral("could not copy ") + source;
            return false;
        }
        QJsonArray annotations;
        for (const auto& box : picture.boxes)
            annotations.append(QJsonObject{
                {QStringLiteral("label"), QStringLiteral("bullet_hole")},
                {QStringLiteral("coordinates"), QJsonObject{{QStringLiteral("x"), box.box.center().x()},
                                                            {QStringLiteral("y"), box.box.center().y()},
                                                            {QStringLiteral("width"), box.box.width()},
                                                            {QStringLiteral("height"), box.box.height()}}},
            });
        entries[split].append(
            QJsonObject{{QStringLiteral("image"), name}, {QStringLiteral("annotations"), annotations}});
        ++counts[split];
    }
    // A shortfall in either split counts as failure, even though pictures have been copied by now.
    // The caller then writes the synthetic set into the same two folders, with annotation files of
    // its own.
    if (counts[0] < training || counts[1] < validation) {
        *error =
            QStringLiteral("the demo generator made only %1 + %2 all-holes pictures").arg(counts[0]).arg(counts[1]);
        return false;
    }
    for (int split = 0; split < 2; ++split) {
        QFile file(QDir(work).filePath((split == 0 ? QStringLiteral("train") : QStringLiteral("validation")) +
                                       QStringLiteral("/annotations.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(entries[split]).toJson()) < 0) {
            *error = QStringLiteral("could not write the annotations");
            return false;
        }
    }
    return true;
}

// Difference-of-Gaussians candidates of one picture: local maxima (over space and scale)
// of the dark-blob response, with the blob's diameter estimate.
struct Blob {
    // A peak in pixel column 7 has x = 7.5, the middle of that pixel. The response is a difference
    // of two blurs of a picture scaled to 0 to 1, positive where the middle is darker than its
    // surroundings.
    double x, y, diameter, response;
};

// Blurs the picture at five scales, subtracts a narrow blur from a wider one at each, and keeps
// the points that no neighbour in space or scale exceeds. The tuning settings play no part here,
// so runBaseline can compute the candidates once and reuse them for each setting.
std::vector<Blob> dogBlobs(const QString& path)
{
    // No gradients are needed, and without this guard the thread's autograd bookkeeping would
    // apply to each tensor operation below.
    torch::NoGradGuard noGrad;
    QImageReader reader(path);
    // The pixels are taken as stored, without applying an orientation tag, so blob positions refer
    // to the file's own rows and columns.
    reader.setAutoTransform(false);
    const QImage picture = reader.read().convertToFormat(QImage::Format_Grayscale8);
    const int width = picture.width(), height = picture.height();
    auto grey = torch::empty({height, width}, torch::kFloat);
    auto access = grey.accessor<float, 2>();
    for (int y = 0; y < height; ++y) {
        const uchar* row = picture.constScanLine(y);
        for (int x = 0; x < width; ++x)
            access[y][x] = row[x] / 255.0f;
    }
    // A Gaussian blur approximated by three box filters of the same variance, each made of
    // running sums along rows and columns, so its cost does not grow with sigma.
    auto box = [](const torch::Tensor& x, int dimension, int side) {
        // The side must be odd, so that the window has a middle and radius values on either side
        // of it.
        const int radius = side / 2;
        const auto length = x.size(dimension);
        const auto first = x.narrow(dimension, 0, 1);
        const auto last = x.narrow(dimension, length - 1, 1);
        auto shape = x.sizes().vec();
        shape[static_cast<std::size_t>(dimension)] = 1;
        // A zero, then the edge values repeated, so sums[i + side] - sums[i] covers the
        // side values centred on i.
        const auto padded = torch::cat({torch::zeros(shape, x.options()), first.repeat_interleave(radius, dimension), x,
                                        last.repeat_interleave(radius, dimension)},
                                       dimension);
        // With a side of 3, the values 3, 6, 9 are padded to 0, 3, 3, 6, 9, 9 and summed to 0, 3,
        // 6, 12, 21, 30. The differences three apart are 12, 18 and 24, which give the means 4, 6
        // and 8. The output is as long as the input.
        const auto sums = padded.cumsum(dimension);
        return (sums.narrow(dimension, side, length) - sums.narrow(dimension, 0, length)) / static_cast<float>(side);
    };
    auto blur = [&](double sigma) {
        // A box of side n has variance (n * n - 1) / 12, and three passes add up to (n * n - 1) /
        // 4. Setting that equal to sigma squared gives the root here: sigma 1.6 gives 3.35 and
        // side 3, sigma 6.4 gives 12.84 and side 13. The | 1 lifts an even side to the next odd
        // one, as box needs: sigma 3.2 gives 6.48, so 6, then 7.
        const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(4.0 * sigma * sigma + 1.0))) | 1);
        auto out = grey;
        for (int pass = 0; pass < 3; ++pass)
            out = box(box(out, 0, side), 1, side);
        return out.unsqueeze(0);
    };
    // Each scale is about 1.4 times the one before. The peak search compares neighbours in this
    // list, so the values must stay in ascending order, and the diameter estimate below looks
    // sigma up by its index.
    const std::vector<double> sigmas{1.6, 2.3, 3.2, 4.5, 6.4};
    std::vector<torch::Tensor> responses;
    // Wide minus narrow: on a dark spot the narrow blur stays darker than the wide one, which
    // mixes in more of the bright surroundings, so the difference comes out positive.
    for (double sigma : sigmas)
        responses.push_back((blur(1.6 * sigma) - blur(sigma)).squeeze(0));
    const auto stack = torch::stack(responses).unsqueeze(0); // [1, S, H, W]
    // Maxima over space (3 x 3) and over the neighbouring scales.
    auto spatial = torch::max_pool2d(stack, {3, 3}, {1, 1}, {1, 1});
    // Shifts the scales by one, so that position s holds the maxima of scale s - 1. The first
    // scale has nothing below it and is paired with itself.
    auto lower = torch::cat({spatial.slice(1, 0, 1), spatial.slice(1, 0, -1)}, 1);
    // The same shift the other way: position s holds scale s + 1, and the last scale is paired
    // with itself.
    auto upper = torch::cat({spatial.slice(1, 1), spatial.slice(1, -1)}, 1);
    const auto neighbourhood = torch::max(spatial, torch::max(lower, upper));
    // A point is a peak when it equals the maximum of its neighbourhood, so equal neighbours on a
    // flat top each count; the later suppression thins them out. The floor of 0.005 is also the
    // lowest threshold runBaseline tries, so lowering that one alone would bring no further
    // candidates.
    const auto peaks = neighbourhood.eq(stack) & stack.gt(0.005f);
    // One row per peak, holding scale, row and column in that order. The raw pointer below steps
    // through it three values at a time, so the memory has to be contiguous.
    const auto where = peaks.squeeze(0).nonzero().contiguous();
    const auto found =
        stack.squeeze(0).index({where.select(1, 0), where.select(1, 1), where.select(1, 2)}).contiguous();
    const auto* index = where.data_ptr<std::int64_t>();
    const auto* response = found.data_ptr<float>();
    std::vector<Blob> blobs;
    // A blob found at sigma gets the diameter 2 * sqrt(2) * sigma, from about 4.5 pixels at sigma
    // 1.6 to about 18.1 at 6.4. Estimates take only these five values; the size factor tuned in
    // runBaseline scales them to the labelled boxes.
    for (std::int64_t i = 0; i < where.size(0); ++i)
        blobs.push_back({static_cast<double>(index[3 * i + 2]) + 0.5, static_cast<double>(index[3 * i + 1]) + 0.5,
                         2.0 * std::sqrt(2.0) * sigmas[static_cast<std::size_t>(index[3 * i])], response[i]});
    // The strongest candidates only: a picture holds a few dozen holes at most, and the
    // suppression's cost grows with the square of the candidates.
    constexpr std::size_t keptBlobs = 400;
    if (blobs.size() > keptBlobs) {
        // Only the first 400 places need sorting, since the rest is cut off. A picture with fewer
        // candidates keeps them in scan order, so callers cannot count on sorted blobs.
        std::partial_sort(blobs.begin(), blobs.begin() + keptBlobs, blobs.end(),
                          [](const Blob& a, const Blob& b) { return a.response > b.response; });
        blobs.resize(keptBlobs);
    }
    return blobs;
}

std::vector<std::vector<ScoredBox>> blobDetections(const std::vector<std::vector<Blob>>& blobs, double threshold,
                                                   double sizeFactor, double iou)
{
    // One list per picture in the order given, even when it is empty, so the result lines up by
    // index with the truth boxes.
    std::vector<std::vector<ScoredBox>> detections;
    for (const auto& picture : blobs) {
        std::vector<ScoredBox> boxes;
        for (const auto& blob : picture)
            if (blob.response >= threshold) {
                const double side = blob.diameter * sizeFactor;
                // The score is the response times 5, cut off at 1: a response of 0.1 scores 0.5,
                // and responses from 0.2 up share the score 1.0.
                boxes.push_back({learning::PixelBox{blob.x, blob.y, side, side}, std::min(1.0, blob.response * 5.0)});
            }
        detections.push_back(learning::suppressNonMaxima(std::move(boxes), iou, 0.0, 2000));
    }
    return detections;
}

// The tuned setting and what it achieved. The validation figures are measured once, after the
// setting has been fixed on the training pictures.
struct Baseline {
    double threshold = 0, sizeFactor = 1, iou = 0.5;
    double trainingAp50 = 0; // of the best setting, on the pictures it was tuned on
    learning::DetectorMetrics validation;
};

// Tries 4 thresholds, 8 size factors and 2 suppression overlaps, 64 settings in all, against the
// training boxes. The blurring is the costly part and is done once per picture before the search.
Baseline runBaseline(const learning::AnnotatedPictures& training, const learning::AnnotatedPictures& validation)
{
    auto candidates = [](const learning::AnnotatedPictures& set) {
        std::vector<std::vector<Blob>> blobs;
        for (const auto& picture : set.pictures)
            blobs.push_back(dogBlobs(picture.path));
        return blobs;
    };
    auto truth = [](const learning::AnnotatedPictures& set) {
        std::vector<std::vector<learning::PixelBox>> boxes;
        for (const auto& picture : set.pictures)
            boxes.push_back(picture.boxes);
        return boxes;
    };
    const auto trainingBlobs = candidates(training);
    const auto trainingTruth = truth(training);
    Baseline best;
    // Starts below any average precision, so the first setting is taken even when it scores 0.
    double bestAp = -1;
    for (double threshold : {0.005, 0.01, 0.02, 0.04})
        for (double sizeFactor : {0.8, 1.0, 1.2, 1.4, 1.7, 2.0, 2.4, 2.8})
            for (double iou : {0.3, 0.5}) {
                const double ap = learning::averagePrecision(
                    trainingTruth, blobDetections(trainingBlobs, threshold, sizeFactor, iou), 0.5);
                // Strictly greater, so among equals the earliest setting wins: the lowest
                // threshold first, then the smallest size factor.
                if (ap > bestAp) {
                    bestAp = ap;
                    best.threshold = threshold;
                    best.sizeFactor = sizeFactor;
                    best.iou = iou;
                    best.trainingAp50 = ap;
                }
            }
    // The validation pictures are first touched here, so they have no influence on the setting.
    best.validation = learning::measureDetections(
        truth(validation), blobDetections(candidates(validation), best.threshold, best.sizeFactor, best.iou));
    return best;
}

// Times the two halves of a training iteration apart: cutting an augmented batch from the
// cached pictures, and the network's forward and backward pass with the optimiser step.
void measureStepSpeed(const learning::AnnotatedPictures& training, std::int64_t batchSize, int cropSide, int steps)
{
    using namespace learning::engine;
    QElapsedTimer clock;
    clock.start();
    // The budget passed is 768 MiB, written as 768 shifted left by 20 bits; the report below
    // divides by 1048576 to get back to MiB.
    const auto cache = cacheTrainingPictures(
        training, std::int64_t{768} << 20, 1, [] { return false; }, [](double) {});
    std::printf("cache: %zu entries, %.0f MiB, %.1f s\n", cache.entries.size(),
                static_cast<double>(cache.bytes) / 1048576.0, clock.nsecsElapsed() / 1e9);
    // A fixed seed, so repeated runs draw from the same random sequence whatever --seed says.
    std::mt19937_64 random(3);
    DetectorNet net;
    net->train();
    net->freezeBackboneNormalisation(); // as a training from the starting network does
    net->storeChannelsLast();
    // Built after the calls above, so the optimiser takes the parameters as they leave them.
    torch::optim::AdamW optimizer(net->parameters(), torch::optim::AdamWOptions(1e-3));
    double batchSeconds = 0, stepSeconds = 0;
    // Runs steps + 1 times. The first pass is left out of the sums, so dividing by steps at the
    // end gives a true mean.
    for (int step = 0; step <= steps; ++step) {
        clock.restart();
        const auto batch = makeBatch(cache, batchSize, cropSide, random);
        const double made = clock.nsecsElapsed() / 1e9;
        clock.restart();
        optimizer.zero_grad();
        // The mean of the squared outputs serves as the loss. It sends a gradient back through the
        // network without using the labels, so the time holds no matching of boxes.
        net->forward(scalePixels(batch.pixels)).pow(2).mean().backward();
        optimizer.step();
        if (step > 0) { // the first step warms the allocator up
            batchSeconds += made;
            stepSeconds += clock.nsecsElapsed() / 1e9;
        }
    }
    std::printf("batch %lld at %d px, %d threads: making %.3f s, forward+backward+step %.3f s per iteration\n",
                static_cast<long long>(batchSize), cropSide, torch::get_num_threads(), batchSeconds / steps,
                stepSeconds / steps);
}

// Keeps a fixed random choice of count pictures in a prepared folder's annotations.
bool limitPictures(const QString& folder, int count)
{
    // Shuffles the entries and writes the first count of them back to the same file. The picture
    // files stay where they are; they are just no longer listed.
    QFile file(QDir(folder).filePath(QStringLiteral("annotations.json")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    file.close();
    // The fixed seed makes the choice independent of --seed. As the whole list is shuffled before
    // it is cut, a limit of 50 picks a subset of what a limit of 100 picks from the same folder.
    std::mt19937 random(17);
    std::vector<QJsonValue> shuffled(entries.begin(), entries.end());
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    QJsonArray kept;
    // A count above the number of pictures keeps them all.
    for (int i = 0; i < count && i < static_cast<int>(shuffled.size()); ++i)
        kept.append(shuffled[static_cast<std::size_t>(i)]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(QJsonDocument(kept).toJson()) > 0;
}

// Forward and backward cost of one training iteration, counted from the layer shapes of the
// network as it trains (the written one may read pictures doubled).
double trainingFlopsPerIteration(std::int64_t batch)
{
    // Only shapes matter here, so a freshly built network serves and its weights are irrelevant.
    // It is folded into a plain list of layers, which is walked once while the side of each
    // layer's output is recorded.
    learning::engine::DetectorNet trained;
    const auto network = trained->fold();
    double flops = 0;
    // The count holds for square crops of this side. It grows with the square of the side, so
    // crops of 192 would cost 1.44 times as much.
    constexpr double cropSide = 160;
    std::vector<double> sides;
    for (const auto& layer : network.layers) {
        // A negative input index means the picture itself, any other one an earlier layer. This
        // works only because each layer adds exactly one entry to sides and comes after its
        // inputs.
        const double input = layer.inputs[0] < 0 ? cropSide : sides[static_cast<std::size_t>(layer.inputs[0])];
        double side = input;
        if (layer.kind == learning::ObjectDetector::Layer::Kind::upsample) {
            side = 2 * input;
        } else if (layer.kind == learning::ObjectDetector::Layer::Kind::convolution) {
            const auto& c = layer.convolution;
            side = input / c.stride;
            // The 2 counts a multiplication and an addition. From a side of 160, stride 2 gives
            // 80; with 3 inputs, 16 outputs, kernel 3 and one group that is 2 * 80 * 80 * 16 * 3 *
            // 9 = 5,529,600. With groups, an output sees only its own group's inputs.
            flops += 2.0 * side * side * c.outputs * (c.inputs / c.groups) * c.kernel * c.kernel;
        }
        sides.push_back(side);
    }
    return 3.0 * flops * static_cast<double>(batch); // backward costs about twice the forward
}

// Each picture's labelled boxes and detections, one JSON object per line.
void dumpDetections(const QString& path, const std::vector<learning::AnnotatedPicture>& pictures,
                    const std::vector<std::vector<ScoredBox>>& found)
{
    // Takes found[i] as the detections of pictures[i], so both lists need the same length and
    // order. Failing to open the file only prints a message, and the caller carries on measuring.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::printf("could not write %s\n", qPrintable(path));
        return;
    }
    // Written as [x, y, width, height]; a detection gets its score as a fifth number.
    auto box = [](const learning::PixelBox& b) { return QJsonArray{b.x, b.y, b.width, b.height}; };
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        QJsonArray truth, detections;
        for (const auto& b : pictures[i].boxes)
            truth.append(box(b));
        for (const auto& d : found[i]) {
            auto entry = box(d.box);
            entry.append(d.score);
            detections.append(entry);
        }
        const QJsonObject line{{QStringLiteral("picture"), pictures[i].path},
                               {QStringLiteral("truth"), truth},
                               {QStringLiteral("found"), detections}};
        // The compact form holds no line breaks, which is what keeps each object on one line.
        file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    }
}

// The model on a dataset's validation pictures, as a run would split it; with dumpTo its boxes
// and detections are written there. False when it could not be measured.
bool evaluateOnDataset(const learning::ObjectDetector& model, const QString& dataset, const QString& dumpTo)
{
    DatasetPreparationOptions options;
    options.allHolesRoot = dataset;
    QTemporaryDir other;
    try {
        const auto prepared = prepareDetectorDataset(options, std::nullopt, other.path());
        const auto pictures = learning::readDetectionAnnotations(prepared.validation);
        std::vector<std::vector<learning::PixelBox>> truth;
        std::vector<std::vector<ScoredBox>> found;
        for (const auto& picture : pictures.pictures) {
            truth.push_back(picture.boxes);
            found.push_back(model.detect(QImage(picture.path), learning::ObjectDetector::measuringConfidenceFloor));
        }
        if (!dumpTo.isEmpty())
            dumpDetections(dumpTo, pictures.pictures, found);
        std::printf("on %s, validation: %s, AP@0.3 %.3f\n", qPrintable(dataset),
                    qPrintable(learning::measureDetections(truth, found).description()),
                    learning::averagePrecision(truth, found, 0.3));
        bench::printErrorBreakdown(truth, found);
        return true;
    } catch (const std::exception& e) {
        std::printf("could not evaluate on %s: %s\n", qPrintable(dataset), e.what());
        return false;
    }
}

} // namespace

// Reads the options, then takes one of several routes. --model measures a written model and stops.
// Otherwise the pictures are prepared first, and --step-speed or --baseline-only ends the run
// after its own measurement; without them a network is trained, timed and reported, and the
// baseline follows unless --no-baseline is given. The exit code is 2 for --model without a
// dataset, 1 when the pictures, the training or the --model measurement fail, and 0 otherwise.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    bool synthetic = false;
    bool baselineOnly = false;
    bool noBaseline = false;
    int stepSpeed = 0, cropSide = 192;
    QString allHoles, weights, evaluateOn, saveTo, dumpTo, modelFile;
    int trainingLimit = 0;
    int seed = 1;
    std::optional<int> readingScale;
    int iterations = 2000, trainingCount = 200, validationCount = 50;
    // Left empty unless --batch is given, so that the training can apply its own default; the step
    // timing uses 16 instead.
    std::optional<std::int64_t> batch;
    const QStringList arguments = application.arguments();
    // An unknown option is passed over without a message, and so is a path option that stands last
    // with no value after it.
    for (int i = 1; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        // Consumes the following argument by moving i on. A missing value or one that is not a
        // number gives 0.
        auto next = [&] { return i + 1 < arguments.size() ? arguments[++i].toInt() : 0; };
        if (argument == QLatin1String("--synthetic"))
            synthetic = true;
        else if (argument == QLatin1String("--iterations"))
            iterations = next();
        else if (argument == QLatin1String("--training"))
            trainingCount = next();
        else if (argument == QLatin1String("--validation"))
            validationCount = next();
        else if (argument == QLatin1String("--batch"))
            batch = next();
        else if (argument == QLatin1String("--baseline-only"))
            baselineOnly = true;
        else if (argument == QLatin1String("--no-baseline"))
            noBaseline = true;
        else if (argument == QLatin1String("--all-holes") && i + 1 < arguments.size())
            allHoles = arguments[++i];
        else if (argument == QLatin1String("--weights") && i + 1 < arguments.size())
            weights = arguments[++i];
        else if (argument == QLatin1String("--evaluate-on") && i + 1 < arguments.size())
            evaluateOn = arguments[++i];
        else if (argument == QLatin1String("--model") && i + 1 < arguments.size())
            modelFile = arguments[++i];
        else if (argument == QLatin1String("--save") && i + 1 < arguments.size())
            saveTo = arguments[++i];
        else if (argument == QLatin1String("--dump") && i + 1 < arguments.size())
            dumpTo = arguments[++i];
        else if (argument == QLatin1String("--step-speed"))
            stepSpeed = next();
        else if (argument == QLatin1String("--crop"))
            cropSide = next();
        else if (argument == QLatin1String("--training-limit"))
            trainingLimit = next();
        else if (argument == QLatin1String("--reading-scale"))
            readingScale = next();
        else if (argument == QLatin1String("--seed"))
            seed = next();
    }

    // Handled before any pictures are made, since nothing has to be trained here.
    if (!modelFile.isEmpty()) {
        // A written model measured without training, on --evaluate-on or else --all-holes.
        const QString dataset = evaluateOn.isEmpty() ? allHoles : evaluateOn;
        if (dataset.isEmpty()) {
            std::printf("--model needs a dataset: --evaluate-on DIR or --all-holes DIR\n");
            return 2;
        }
        try {
            const auto model = learning::coreml::readDetectorModel(modelFile);
            return evaluateOnDataset(model, dataset, dumpTo) ? 0 : 1;
        } catch (const std::exception& e) {
            std::printf("could not read %s: %s\n", qPrintable(modelFile), e.what());
            return 1;
        }
    }

    // Holds the pictures and the training session, and is removed when main returns; a model to
    // keep needs --save.
    QTemporaryDir work;
    QElapsedTimer clock;
    clock.start();
    QString trainFolder = work.filePath(QStringLiteral("train"));
    QString validationFolder = work.filePath(QStringLiteral("validation"));
    QString error;
    const char* source = "demo generator (all-holes pictures)";
    // Comes first, so --all-holes wins when --synthetic is given too.
    if (!allHoles.isEmpty()) {
        source = "all-holes dataset folder, split by shooting day";
        DatasetPreparationOptions options;
        options.allHolesRoot = allHoles;
        try {
            const auto prepared = prepareDetectorDataset(options, std::nullopt, work.path());
            for (const auto& line : prepared.report)
                std::printf("%s\n", qPrintable(line));
            trainFolder = prepared.train;
            validationFolder = prepared.validation;
        } catch (const std::exception& e) {
            std::printf("could not prepare the dataset: %s\n", e.what());
            return 1;
        }
        // Only the training side is cut, so runs with different limits are still measured on the
        // same validation pictures.
        if (trainingLimit > 0 && !limitPictures(trainFolder, trainingLimit)) {
            std::printf("could not limit the training pictures\n");
            return 1;
        }
    } else if (synthetic || !writeDemoSplits(work.path(), trainingCount, validationCount, &error)) {
        // Without --synthetic this branch is reached only because writeDemoSplits failed, so error
        // holds its reason.
        if (!synthetic)
            std::printf("demo generator not usable (%s); using the synthetic pictures\n", qPrintable(error));
        source = "synthetic targets";
        // Both sets share sizes and hole range but use the seeds 21 and 22, so the validation
        // pictures are not repeats of the training ones.
        if (!bench::writeSyntheticHoleDataset(trainFolder, trainingCount, {1200, 900}, {4000, 3000}, 3, 25, 21) ||
            !bench::writeSyntheticHoleDataset(validationFolder, validationCount, {1200, 900}, {4000, 3000}, 3, 25,
                                              22)) {
            std::printf("could not write the pictures\n");
            return 1;
        }
    }
    const auto training = learning::readDetectionAnnotations(trainFolder);
    const auto validation = learning::readDetectionAnnotations(validationFolder);
    std::printf(
        "data: %s, %lld training pictures (%lld boxes), %lld validation pictures (%lld boxes), made in %.1f s\n",
        source, static_cast<long long>(training.pictures.size()), static_cast<long long>(training.boxCount()),
        static_cast<long long>(validation.pictures.size()), static_cast<long long>(validation.boxCount()),
        clock.nsecsElapsed() / 1e9);
    // Redirected output is buffered, so without this flush the line might not show until long
    // after training has begun.
    std::fflush(stdout);

    // Times single steps on the available cores and stops before any real training.
    if (stepSpeed > 0) {
        torch::set_num_threads(learning::engine::availableCores());
        measureStepSpeed(training, batch.value_or(16), cropSide, stepSpeed);
        return 0;
    }
    if (baselineOnly) {
        clock.restart();
        const auto baseline = runBaseline(training, validation);
        std::printf("baseline training:   AP@0.5 %.3f\n", baseline.trainingAp50);
        std::printf("baseline validation: %s (DoG threshold %.2f, size factor %.1f, suppression IoU %.1f, %.1f s)\n",
                    qPrintable(baseline.validation.description()), baseline.threshold, baseline.sizeFactor,
                    baseline.iou, clock.nsecsElapsed() / 1e9);
        return 0;
    }

    using learning::ObjectDetector;
    ObjectDetector::ModelParameters parameters;
    parameters.validation = ObjectDetector::DataSource::directoryWithImagesAndJsonAnnotation(validationFolder);
    parameters.maxIterations = iterations;
    parameters.batchSize = batch;
    parameters.startingWeights = weights;
    parameters.readingScale = readingScale;
    parameters.seed = static_cast<std::uint64_t>(seed);
    // The third value is a tenth of the run but at least 50: 2000 iterations give 200, and 300
    // give 50.
    const learning::TrainingSessionParameters session{work.filePath(QStringLiteral("Session")), 10,
                                                      std::max(50, iterations / 10), iterations};
    // Restarted so that the training times leave out the making of the pictures.
    clock.restart();
    auto job = ObjectDetector::train(ObjectDetector::DataSource::directoryWithImagesAndJsonAnnotation(trainFolder), {},
                                     parameters, session);
    // These variables are shared with the job's callbacks, which capture them by reference. They
    // are declared before the subscription and so outlive it.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::shared_ptr<const ObjectDetector> model;
    std::exception_ptr failure;
    // The value is stored without taking the lock. That relies on it arriving before the
    // completion, which sets finished under the mutex; main looks at model only after it has seen
    // finished.
    auto subscription = job->subscribe([&](std::shared_ptr<const ObjectDetector> value) { model = std::move(value); },
                                       [&](std::exception_ptr e) {
                                           std::lock_guard lock(mutex);
                                           failure = e;
                                           finished = true;
                                           done.notify_all();
                                       });
    // The steps are timed by the session's loss reports (every 10 iterations): training ends with
    // the last one, and decoding where the pace of the reports, drawn back, starts.
    learning::TrainingProgressLog reports(session.sessionDirectory);
    std::int64_t firstReported = 0, lastReported = 0;
    double firstReportAt = 0, lastReportAt = 0;
    {
        std::unique_lock lock(mutex);
        while (!finished) {
            // Wakes when the job ends or after 50 ms, whichever is sooner, and releases the mutex
            // meanwhile so the completion callback can take it. As finished is tested only at the
            // top of the loop, the wake-up that ends the wait still collects the last reports.
            done.wait_for(lock, std::chrono::milliseconds(50));
            for (const auto& entry : reports.readNew()) {
                if (!entry.loss)
                    continue;
                const double now = clock.nsecsElapsed() / 1e9;
                // Zero stands for no report yet, which works because reported iterations count
                // from above zero.
                if (firstReported == 0) {
                    firstReported = entry.iteration;
                    firstReportAt = now;
                }
                lastReported = entry.iteration;
                lastReportAt = now;
            }
        }
    }
    const double total = clock.nsecsElapsed() / 1e9;
    // Seconds per iteration between the first and the last report. With a single report there is
    // no span to divide by, so the pace is 0.
    const double reportedPace = lastReported > firstReported
                                    ? (lastReportAt - firstReportAt) / static_cast<double>(lastReported - firstReported)
                                    : 0.0;
    // Draws the pace back to iteration 0. If iteration 10 is reported at 32 s and iteration 2000
    // at 430 s, the pace is 398 / 1990 = 0.2 s, so decoding ended at 30 s and training took 400 s.
    // The max keeps an uneven pace from giving a negative time.
    const double cachedAt = std::max(0.0, firstReportAt - reportedPace * static_cast<double>(firstReported));
    const double trainedAt = lastReportAt;
    // No model means the job ended with an exception, which is rethrown here only to get at its
    // message.
    if (!model) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            std::printf("training failed: %s\n", e.what());
        }
        return 1;
    }
    // For the report only; the training was given the optional value itself.
    const std::int64_t batchSize = batch.value_or(ObjectDetector::defaultBatchSize);
    const double iterationSeconds = (trainedAt - cachedAt) / iterations;
    std::printf("iterations %d, batch %lld, threads %d\n", iterations, static_cast<long long>(batchSize),
                torch::get_num_threads());
    std::printf(
        "decoding and cropping %.1f s, training %.1f s (%.3f s per iteration), measuring %.1f s, total %.1f s\n",
        cachedAt, trainedAt - cachedAt, iterationSeconds, total - trainedAt, total);
    // Divides the counted cost of one iteration by its measured time, so the figure is only as
    // good as the crop side assumed in trainingFlopsPerIteration.
    std::printf("training GFLOP/s %.1f\n", trainingFlopsPerIteration(batchSize) / iterationSeconds / 1e9);
    std::printf("peak memory %.0f MiB\n", peakMemoryMiB());
    std::printf("detector training:   %s\n", qPrintable(model->trainingMetrics().description()));
    std::printf("detector validation: %s (confidence threshold %.2f)\n",
                qPrintable(model->validationMetrics().description()), model->thresholds().confidence);
    for (const auto& note : model->notes())
        std::printf("note: %s\n", qPrintable(note));
    std::fflush(stdout);
    // A failed save is reported but does not end the run, so the measurements below still follow
    // and the exit code stays 0.
    if (!saveTo.isEmpty()) {
        try {
            model->write(saveTo, learning::ModelMetadata{});
        } catch (const std::exception& e) {
            std::printf("could not save the model: %s\n", e.what());
        }
    }
    // The result is dropped on purpose of the exit code: a failure here prints its own message,
    // and the run still counts as done.
    if (!evaluateOn.isEmpty())
        evaluateOnDataset(*model, evaluateOn, dumpTo);
    if (noBaseline)
        return 0;

    // The time printed below covers both finding the blobs and the search over the settings, on
    // the same pictures the network was trained and measured on.
    clock.restart();
    const auto baseline = runBaseline(training, validation);
    std::printf("baseline training:   AP@0.5 %.3f\n", baseline.trainingAp50);
    std::printf("baseline validation: %s (DoG threshold %.2f, size factor %.1f, suppression IoU %.1f, %.1f s)\n",
                qPrintable(baseline.validation.description()), baseline.threshold, baseline.sizeFactor, baseline.iou,
                clock.nsecsElapsed() / 1e9);
    return 0;
}
