#include "learning/HalfTurnAverage.h"
#include "learning/TrainingError.h"
#include "learning/engine/DetectorNet.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace scorvane::learning;
using namespace scorvane::learning::engine;

namespace {

// Light noisy paper with dark holes scattered over it.
QImage holesPicture(int width, int height)
{
    std::mt19937 random(13);
    std::uniform_int_distribution<int> level(170, 255);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(level(random), level(random), level(random)));
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 30));
    std::uniform_real_distribution<double> place(8.0, std::min(width, height) - 8.0);
    for (int hole = 0; hole < 12; ++hole)
        painter.drawEllipse(QPointF(place(random), place(random)), 4.0, 4.5);
    return picture;
}

// The averaged network reads a picture and the picture turned upside down alike: every cell's
// score and box of the one are those of the opposite cell of the other, turned back. A kernel
// turned the wrong way, padding on the wrong side or an offset of the wrong sign breaks this,
// and so would a network without the turned copy.
TEST(HalfTurnAverage, ReadsAPictureAndItsHalfTurnAlike)
{
    for (int readingScale : {1, 2}) {
        SCOPED_TRACE(readingScale);
        torch::manual_seed(5);
        DetectorNet net;
        // A trained network, whose answers differ from cell to cell.
        ASSERT_FALSE(net->loadStartingWeights(QStringLiteral(":/detector/hole-detector-start.bin")));
        net->eval();
        const DetectorMetrics none{0, 0, std::nan(""), std::nan("")};
        const ObjectDetector detector(QStringLiteral("bullet_hole"), net->fold(readingScale), {}, none, none);
        // Sides whose every strided convolution reads an even length.
        const QImage picture = holesPicture(128, 96);
        const auto upright = detector.evaluateTile(picture);
        const auto turned = detector.evaluateTile(picture.mirrored(true, true));
        const std::size_t cells = upright.confidence.size();
        ASSERT_EQ(turned.confidence.size(), cells);
        ASSERT_GT(cells, 100u);
        double largestDifference = 0.0;
        for (std::size_t p = 0; p < cells; ++p) {
            const std::size_t q = cells - 1 - p;
            const double* a = &upright.coordinates[4 * p];
            const double* b = &turned.coordinates[4 * q];
            for (double difference : {upright.confidence[p] - turned.confidence[q], a[0] - (1.0 - b[0]),
                                      a[1] - (1.0 - b[1]), a[2] - b[2], a[3] - b[3]})
                largestDifference = std::max(largestDifference, std::abs(difference));
        }
        EXPECT_LT(largestDifference, 1e-4);
        const auto [lowest, highest] = std::minmax_element(upright.confidence.begin(), upright.confidence.end());
        EXPECT_GT(*highest - *lowest, 0.05);
    }
}

TEST(HalfTurnAverage, RefusesANetworkWithoutAHead)
{
    ObjectDetector::Network network;
    EXPECT_THROW((void)withHalfTurnAverage(network), TrainingError);
    ObjectDetector::Layer layer;
    layer.inputs = {-1};
    layer.convolution.inputs = 3;
    layer.convolution.outputs = 8;
    layer.convolution.weights.assign(8 * 3 * 9, 0.1f);
    layer.convolution.bias.assign(8, 0.0f);
    network.layers.push_back(layer);
    EXPECT_THROW((void)withHalfTurnAverage(network), TrainingError);
}

} // namespace
