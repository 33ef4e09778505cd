/*
 * Writes small JSON files and checks what the predictions reader makes of them: one list of boxes
 * for each validation picture, in the order of the truth, or an exception whose text tells the
 * fault. Both tests use the same two pictures as truth.
 */
#include "PeerPredictions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace scorvane;
using scorvane::learning::AnnotatedPicture;
using scorvane::learning::AnnotatedPictures;

namespace {

// Two validation pictures; the boxes of truth do not matter to the reader.
AnnotatedPictures twoPictures()
{
    // The truth holds full paths while the JSON uses bare file names, so the reader has to match
    // on the last part of the path. Picture a comes first and therefore owns index 0 of the
    // result.
    AnnotatedPictures truth;
    truth.folder = QStringLiteral("/data/validation");
    truth.classLabel = QStringLiteral("bullet_hole");
    truth.pictures.push_back(AnnotatedPicture{QStringLiteral("/data/validation/a.jpg"), QSize(504, 504), {}});
    truth.pictures.push_back(AnnotatedPicture{QStringLiteral("/data/validation/b.jpg"), QSize(504, 504), {}});
    return truth;
}

class PeerPredictionsTest : public ::testing::Test {
protected:
    // Truncating lets the cases of a loop reuse one path. The file is closed when it goes out of
    // scope, so its content is on disk before the reader opens it.
    QString write(const QByteArray& json)
    {
        const QString path = folder.filePath(QStringLiteral("predictions.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(PeerPredictionsTest, BoxesLandOnTheirPictureInTruthOrder)
{
    const auto detections =
        peer::readPeerPredictions(write(R"({"b.jpg": [{"x": 10, "y": 20, "width": 6, "height": 8, "confidence": 0.25},
                            {"x": 100.5, "y": 0, "width": 12, "height": 12, "confidence": 0.001}]})"),
                                  twoPictures());
    ASSERT_EQ(detections.size(), 2u);
    EXPECT_TRUE(detections[0].empty()); // a picture the file does not name has no detections
    ASSERT_EQ(detections[1].size(), 2u);
    EXPECT_EQ(detections[1][0].box, (learning::PixelBox{10, 20, 6, 8}));
    EXPECT_DOUBLE_EQ(detections[1][0].score, 0.25);
    EXPECT_EQ(detections[1][1].box, (learning::PixelBox{100.5, 0, 12, 12}));
    EXPECT_DOUBLE_EQ(detections[1][1].score, 0.001);
}

TEST_F(PeerPredictionsTest, FaultyFilesAreRefusedWithTheirFault)
{
    // Each fault is only a fragment of the expected message. A value of the wrong type is reported
    // as missing, as with the string "1" for x.
    const struct {
        const char* json;
        const char* fault;
    } cases[] = {
        {R"({"c.jpg": []})", "“c.jpg”, which is not a validation picture"},
        {R"({"a.jpg": [{"x": 1, "y": 2, "width": 3, "height": 4}]})", "a.jpg, box 1: “confidence” is missing"},
        {R"({"a.jpg": [{"x": 1, "y": 2, "width": -3, "height": 4, "confidence": 1}]})", "“width” is missing, negative"},
        {R"({"a.jpg": [{"x": "1", "y": 2, "width": 3, "height": 4, "confidence": 1}]})", "“x” is missing"},
        {R"({"a.jpg": {"x": 1}})", "are not a list"},
        {R"([{"a.jpg": []}])", "does not map picture names to boxes"},
        {R"({"a.jpg": [)", "is not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            (void)peer::readPeerPredictions(write(c.json), twoPictures());
            // Reached only when the reader throws nothing. An exception not derived from
            // std::runtime_error passes the handler below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
    }
}

} // namespace
