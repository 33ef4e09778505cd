#include "learning/engine/DetectorNet.h"
#include "learning/engine/DetectorTrainingData.h"

#include <gtest/gtest.h>

using namespace scorvane::learning;
using namespace scorvane::learning::engine;
namespace F = torch::nn::functional;

namespace {

// The stem written for a network that reads pictures doubled, run at stride 1 on a picture,
// against the trained stem (stride 2) run on that picture doubled by bilinear sampling. Both
// see zeros past the picture's edge: the doubled picture is made from the picture padded with
// a row of zeros, and its first doubled row stands where the strided stem's padding would.
TEST(ReadingScale, StemOnTheDoubledPictureIsOneConvolutionOnThePicture)
{
    torch::manual_seed(3);
    DetectorNet net;
    {
        torch::NoGradGuard noGrad;
        const auto spread = [](torch::Tensor& values, float low, float high) {
            values.copy_(torch::rand_like(values) * (high - low) + low);
        };
        spread(net->stem->norm->running_mean, -0.5f, 0.5f);
        spread(net->stem->norm->running_var, 0.5f, 2.0f);
        spread(net->stem->norm->weight, 0.5f, 1.5f);
    }
    net->eval();
    const auto strided = net->fold(1).layers.front().convolution;
    const auto direct = net->fold(2).layers.front().convolution;
    ASSERT_EQ(strided.stride, 2);
    ASSERT_EQ(direct.stride, 1);
    ASSERT_EQ(direct.kernel, 3);
    ASSERT_EQ(direct.paddingBefore, 1);
    ASSERT_EQ(direct.paddingAfter, 1);
    auto weights = [](const ObjectDetector::Convolution& c) {
        return torch::tensor(c.weights).view({c.outputs, c.inputs / c.groups, c.kernel, c.kernel});
    };

    const int height = 11, width = 14;
    const auto picture = torch::rand({1, 3, height, width}) * 2.0f - 1.0f;
    const auto doubled = F::interpolate(F::pad(picture, F::PadFuncOptions({1, 1, 1, 1})),
                                        F::InterpolateFuncOptions()
                                            .size(std::vector<std::int64_t>{2 * (height + 2), 2 * (width + 2)})
                                            .mode(torch::kBilinear)
                                            .align_corners(false))
                             .slice(2, 1)
                             .slice(3, 1);
    const std::vector<std::int64_t> one{1, 1}, two{2, 2}, none{0, 0};
    const auto expected = torch::conv2d(doubled, weights(strided), torch::tensor(strided.bias), two, none)
                              .slice(2, 0, height)
                              .slice(3, 0, width);
    const auto actual = torch::conv2d(picture, weights(direct), torch::tensor(direct.bias), one, one);
    ASSERT_EQ(actual.sizes(), expected.sizes());
    EXPECT_LT((actual - expected).abs().max().item<double>(), 1e-5);
}

TEST(ReadingScale, FollowsTheHolesMedianSideAndHalvesTheGridStride)
{
    struct Case {
        std::vector<double> sides;
        int scale;
    };
    const Case cases[] = {
        {{8, 8, 9, 30}, 2},         // small holes, one large outlier
        {{6, 20, 20, 25, 40}, 1},   // large holes, one small outlier
        {{smallHoleSide - 0.1}, 2}, // just below the bound
        {{smallHoleSide}, 1},       // at the bound
        {{}, 1},                    // no box: the pictures as they are
    };
    for (const auto& c : cases) {
        PictureCache cache;
        cache.entries.resize(2);
        for (std::size_t i = 0; i < c.sides.size(); ++i)
            cache.entries[i % 2].boxes.push_back({10, 10, c.sides[i], c.sides[i]});
        EXPECT_EQ(readingScaleFor(cache), c.scale) << c.sides.size() << " boxes";
    }

    DetectorNet net;
    net->eval();
    EXPECT_EQ(net->fold(1).gridStride(), DetectorNetImpl::gridStride);
    EXPECT_EQ(net->fold(2).gridStride(), DetectorNetImpl::gridStride / 2);
}

} // namespace
