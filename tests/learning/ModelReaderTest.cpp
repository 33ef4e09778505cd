/*
 * Builds a small detector and a small classifier from seeded random weights, writes them as Core
 * ML files and checks that the readers give back the same model. Equality is tested twice over:
 * field by field on the network, and by running both models on the same noise picture. Because the
 * seeds are fixed, a builder called again yields an equal model, so tests compare a file with a
 * freshly built one. Further tests feed the readers wrong, missing or malformed files, and check
 * how box sizes are pulled together within one reading and across tiles.
 */
#include "learning/FeatureLayout.h"
#include "learning/HalfTurnAverage.h"
#include "learning/ImageClassifier.h"
#include "learning/ObjectDetector.h"
#include "learning/TrainingError.h"
#include "learning/coreml/ClassifierModelReader.h"
#include "learning/coreml/DetectorModelReader.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace scorvane::learning;

namespace {

// Draws advance the caller's generator, so the order of calls decides which values a layer gets.
// Inserting a layer or swapping weights and bias changes every value drawn after it.
std::vector<float> randomValues(std::size_t count, std::mt19937& random)
{
    std::normal_distribution<float> value(0.0f, 0.3f);
    std::vector<float> values(count);
    for (float& v : values)
        v = value(random);
    return values;
}

// Sized for an ungrouped layer, with outputs x inputs x kernel x kernel weights; a caller that
// wants groups has to shorten the weights itself.
ObjectDetector::Convolution convolution(int inputs, int outputs, int kernel, int stride, int padding,
                                        std::mt19937& random)
{
    ObjectDetector::Convolution layer;
    layer.inputs = inputs;
    layer.outputs = outputs;
    layer.kernel = kernel;
    layer.stride = stride;
    layer.dilation = kernel == 3 ? 2 : 1;
    layer.paddingBefore = padding;
    layer.paddingAfter = padding;
    layer.weights = randomValues(static_cast<std::size_t>(outputs * inputs * kernel * kernel), random);
    layer.bias = randomValues(static_cast<std::size_t>(outputs), random);
    return layer;
}

// Every kind of step the writer knows: plain, depthwise and strided convolutions (padded evenly
// and unevenly), both activations, sums and an upsampling cut to an odd-sized reference.
ObjectDetector smallDetector(float pictureSizeWeight = 0.3f, float sizeMisfitPenalty = 0.5f)
{
    std::mt19937 random(7);
    using Layer = ObjectDetector::Layer;
    using Activation = ObjectDetector::Activation;
    ObjectDetector::Network network;
    auto conv = [&](int input, int inputs, int outputs, int kernel, int stride, int groups, Activation activation) {
        Layer step;
        step.inputs = {input};
        step.convolution = convolution(inputs, outputs, kernel, stride, kernel / 2, random);
        // Replaces the 2 that convolution() sets for a kernel of 3. With padding 1 and stride 1, a
        // side of n then stays n, where dilation 2 would make it n - 2, and step 2 adds the output
        // of step 1 to that of step 0.
        step.convolution.dilation = 1;
        step.convolution.groups = groups;
        // In a grouped convolution an output sees just its own group's inputs. The depthwise step
        // with 6 inputs, 6 outputs, kernel 3 and 6 groups starts from 324 weights and keeps 54,
        // which is 9 for each output.
        step.convolution.weights.resize(step.convolution.weights.size() / static_cast<std::size_t>(groups));
        step.activation = activation;
        network.layers.push_back(std::move(step));
    };
    // For an upsampling, a is the step to enlarge and b the one whose size it is cut to.
    auto join = [&](Layer::Kind kind, int a, int b) {
        Layer step;
        step.kind = kind;
        step.inputs = {a, b};
        network.layers.push_back(std::move(step));
    };
    // The first argument is the position of an earlier step in the layer list, with -1 for the
    // picture itself. Adding or removing a step shifts the positions that later steps refer to.
    conv(-1, 3, 6, 3, 2, 1, Activation::relu6);
    conv(0, 6, 6, 3, 1, 6, Activation::relu);
    join(Layer::Kind::add, 0, 1);
    conv(2, 6, 6, 3, 2, 1, Activation::relu);
    join(Layer::Kind::upsample, 3, 2);
    join(Layer::Kind::add, 4, 2);
    conv(5, 6, 5, 1, 1, 1, Activation::none);
    // Its half-turned copy pads strided convolutions unevenly.
    network = withHalfTurnAverage(std::move(network));
    // Set after the averaging, so the finished network holds exactly these values whatever
    // withHalfTurnAverage() does with them.
    network.pictureSizeWeight = pictureSizeWeight;
    network.sizeMisfitPenalty = sizeMisfitPenalty;
    const DetectorMetrics none{0, 0, std::nan(""), std::nan("")};
    return ObjectDetector(QStringLiteral("bullet_hole"), std::move(network), ObjectDetector::Thresholds{0.45, 0.15},
                          none, none);
}

// One hidden layer of 4 units over the picture's features, then 2 x 4 output weights and 2 biases,
// one row for each of the two labels.
ImageClassifier smallClassifier()
{
    std::mt19937 random(3);
    constexpr std::size_t hidden = 4;
    ImageClassifier::Head head;
    head.hiddenWeights = randomValues(hidden * features::count, random);
    head.hiddenBias = randomValues(hidden, random);
    head.weights = randomValues(2 * hidden, random);
    head.bias = randomValues(2, random);
    const ClassifierMetrics none{std::nan(""), 0};
    return ImageClassifier({QStringLiteral("background"), QStringLiteral("bullet_hole")}, std::move(head), none, none);
}

QImage noisePicture(int width, int height)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> level(0, 255);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(level(random), level(random), level(random)));
    return picture;
}

// Every test starts with a valid detector file and a valid classifier file in a folder of its own.
class ModelReader : public ::testing::Test {
protected:
    // Must stay declared before the paths: members are initialised in declaration order and both
    // paths are built from it.
    QTemporaryDir folder;
    QString detectorPath = folder.filePath(QStringLiteral("detector.mlmodel"));
    QString classifierPath = folder.filePath(QStringLiteral("classifier.mlmodel"));

    void SetUp() override
    {
        smallDetector().write(detectorPath, ModelMetadata{});
        smallClassifier().write(classifierPath, ModelMetadata{});
    }
};

// With and without the picture's typical hole (models written before it have none).
TEST_F(ModelReader, DetectorReadBackDetectsWhatTheWrittenOneDetects)
{
    // The first element fixes the pair type that the braced ones after it take. The middle case
    // has a penalty without a size weight, so a reader that ties one value to the other is caught.
    for (const auto& [pictureSizeWeight, sizeMisfitPenalty] : {std::pair{0.3f, 0.5f}, {0.0f, 0.7f}, {0.0f, 0.0f}}) {
        SCOPED_TRACE(pictureSizeWeight);
        SCOPED_TRACE(sizeMisfitPenalty);
        const ObjectDetector written = smallDetector(pictureSizeWeight, sizeMisfitPenalty);
        // Replaces the file from SetUp(), and on later turns that of the turn before.
        written.write(detectorPath, ModelMetadata{});
        const ObjectDetector read = coreml::readDetectorModel(detectorPath);
        EXPECT_EQ(read.network().pictureSizeWeight, pictureSizeWeight);
        EXPECT_EQ(read.network().sizeMisfitPenalty, sizeMisfitPenalty);
        EXPECT_EQ(read.classLabel(), written.classLabel());
        EXPECT_EQ(read.thresholds().iou, written.thresholds().iou);
        EXPECT_EQ(read.thresholds().confidence, written.thresholds().confidence);
        // An assertion rather than an expectation, since the loop indexes both layer lists with
        // the same i.
        ASSERT_EQ(read.network().layers.size(), written.network().layers.size());
        for (std::size_t i = 0; i < read.network().layers.size(); ++i) {
            const auto& x = read.network().layers[i];
            const auto& y = written.network().layers[i];
            EXPECT_EQ(std::tie(x.kind, x.inputs, x.activation), std::tie(y.kind, y.inputs, y.activation)) << i;
            const auto& a = x.convolution;
            const auto& b = y.convolution;
            EXPECT_EQ(std::tie(a.inputs, a.outputs, a.kernel, a.stride, a.dilation, a.paddingBefore, a.paddingAfter,
                               a.groups),
                      std::tie(b.inputs, b.outputs, b.kernel, b.stride, b.dilation, b.paddingBefore, b.paddingAfter,
                               b.groups));
            // Compared without a tolerance: the file has to keep each float bit for bit, or the
            // detections below could drift apart.
            EXPECT_EQ(a.weights, b.weights);
            EXPECT_EQ(a.bias, b.bias);
        }
        const QImage picture = noisePicture(300, 200);
        const auto expected = written.detect(picture, 0.02);
        const auto actual = read.detect(picture, 0.02);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].box, expected[i].box);
            EXPECT_EQ(actual[i].score, expected[i].score);
        }
    }
}

TEST_F(ModelReader, ClassifierReadBackPredictsWhatTheWrittenOnePredicts)
{
    const ImageClassifier read = coreml::readClassifierModel(classifierPath);
    EXPECT_EQ(read.classLabels(), smallClassifier().classLabels());
    const QImage picture = noisePicture(320, 320);
    EXPECT_EQ(read.predict(picture), smallClassifier().predict(picture));
}

TEST_F(ModelReader, RefusesTheOtherKindAndUnreadableFiles)
{
    // Turns a read into the kind and text of its refusal. A read that succeeds comes back as
    // Kind::internal, which none of the checks below expect, so a missing refusal fails them.
    // Exceptions of other types pass through and fail the test.
    const auto kindOf = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const TrainingError& error) {
            return std::pair{error.kind(), QString::fromUtf8(error.what())};
        }
        return std::pair{TrainingError::Kind::internal, QStringLiteral("read without an error")};
    };
    // The files are swapped on purpose: each reader gets the valid model of the other kind and has
    // to name what it found.
    const auto [detectorKind, detectorText] = kindOf([&] { (void)coreml::readDetectorModel(classifierPath); });
    EXPECT_EQ(detectorKind, TrainingError::Kind::invalidModel);
    EXPECT_TRUE(detectorText.contains(QStringLiteral("it is a shot confirmer"))) << detectorText.toStdString();
    const auto [classifierKind, classifierText] = kindOf([&] { (void)coreml::readClassifierModel(detectorPath); });
    EXPECT_EQ(classifierKind, TrainingError::Kind::invalidModel);
    EXPECT_TRUE(classifierText.contains(QStringLiteral("it is a hole detector"))) << classifierText.toStdString();
    const QString missing = folder.filePath(QStringLiteral("missing.mlmodel"));
    EXPECT_EQ(kindOf([&] { (void)coreml::readDetectorModel(missing); }).first, TrainingError::Kind::fileSystem);
    const QString oversized = folder.filePath(QStringLiteral("oversized-share.mlmodel"));
    // The writer takes a share of 1.5 without complaint, so the range check under test is the
    // reader's.
    smallDetector(1.5f).write(oversized, ModelMetadata{});
    const auto [shareKind, shareText] = kindOf([&] { (void)coreml::readDetectorModel(oversized); });
    EXPECT_EQ(shareKind, TrainingError::Kind::invalidModel);
    EXPECT_TRUE(shareText.contains(QStringLiteral("not between 0 and 1"))) << shareText.toStdString();
    // Taken by value, because the temporary detector is gone at the end of this statement and the
    // padding is changed next.
    auto overpadded = smallDetector().network();
    overpadded.layers.front().convolution.paddingAfter = 1000000;
    const QString overpaddedPath = folder.filePath(QStringLiteral("overpadded.mlmodel"));
    const DetectorMetrics none{0, 0, std::nan(""), std::nan("")};
    ObjectDetector(QStringLiteral("bullet_hole"), overpadded, {}, none, none).write(overpaddedPath, ModelMetadata{});
    const auto [paddingKind, paddingText] = kindOf([&] { (void)coreml::readDetectorModel(overpaddedPath); });
    EXPECT_EQ(paddingKind, TrainingError::Kind::invalidModel);
    EXPECT_TRUE(paddingText.contains(QStringLiteral("pads more than its kernel reaches"))) << paddingText.toStdString();
}

// A box's size is pulled towards the picture's typical hole by the network's share (so the
// log sizes of any two cells move closer by that share), and a picture read in several tiles
// takes the same typical hole as one read whole: the boxes found at the whole reading's cells
// (a tile whose grid is shifted against the picture's has cells of its own) have its sizes.
TEST(PictureSizeWeight, PullsSizesTogetherByTheShareAlsoAcrossTiles)
{
    const QImage picture = noisePicture(1500, 300); // three tiles across for this grid stride
    const ObjectDetector detector = smallDetector(0.3f);
    // Same weights as the detector above, but with share and penalty at 0, so these are the sizes
    // before any pull.
    const auto own = smallDetector(0.0f, 0.0f).evaluateTile(picture);
    const auto pulled = detector.evaluateTile(picture);
    ASSERT_EQ(own.coordinates.size(), pulled.coordinates.size());
    const std::size_t cells = own.confidence.size();
    std::size_t widest = 0, narrowest = 0;
    for (std::size_t i = 0; i < cells; ++i) {
        // A cell has four values, x, y, width and height as fractions of the picture, so the width
        // of cell 1 is at index 6.
        if (own.coordinates[4 * i + 2] > own.coordinates[4 * widest + 2])
            widest = i;
        if (own.coordinates[4 * i + 2] < own.coordinates[4 * narrowest + 2])
            narrowest = i;
    }
    const auto logRatio = [](const ObjectDetector::TileOutputs& outputs, std::size_t a, std::size_t b) {
        return std::log(outputs.coordinates[4 * a + 2] / outputs.coordinates[4 * b + 2]);
    };
    // Without a clear spread in the raw widths, the comparison below would hold for almost any
    // share.
    ASSERT_GT(logRatio(own, widest, narrowest), 0.5);
    // With share 0.3 a log size becomes 0.7 of itself plus 0.3 of the typical one, and the typical
    // part cancels in a ratio. Widths that were 4 to 1 end up about 2.64 to 1, since 0.7 x ln 4 is
    // 0.97.
    EXPECT_NEAR(logRatio(pulled, widest, narrowest), 0.7 * logRatio(own, widest, narrowest), 1e-4);

    int matched = 0;
    for (const auto& hit : detector.detect(picture, 0.02)) {
        for (std::size_t i = 0; i < cells; ++i) {
            // Score and position, the latter scaled to pixels, identify the cell a box came from.
            // Size is left out of the match, as it is what gets checked; boxes from shifted tile
            // grids match no cell and are passed over.
            if (std::abs(pulled.confidence[i] - hit.score) > 1e-5 ||
                std::abs(pulled.coordinates[4 * i] * picture.width() - hit.box.x) > 1e-2 ||
                std::abs(pulled.coordinates[4 * i + 1] * picture.height() - hit.box.y) > 1e-2)
                continue;
            ++matched;
            EXPECT_NEAR(hit.box.width, pulled.coordinates[4 * i + 2] * picture.width(), 1e-3 * hit.box.width);
            EXPECT_NEAR(hit.box.height, pulled.coordinates[4 * i + 3] * picture.height(), 1e-3 * hit.box.height);
            break;
        }
    }
    // Keeps the loop from passing without having compared enough boxes.
    EXPECT_GT(matched, 10);
}

} // namespace
