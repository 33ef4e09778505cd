// The trainer's side of the peer benchmark (run by hand, see README.md):
//
//   bench_peer prepare DATASET-FOLDER WORKING-FOLDER
//       Prepares the detector's train and validation split of an all-holes dataset folder exactly
//       as a training run does, in WORKING-FOLDER/Dataset, prints the preparation's report lines,
//       then "train: FOLDER" and "validation: FOLDER".
//   bench_peer score VALIDATION-FOLDER PREDICTIONS.json
//       Scores a peer's predictions against the folder's annotations.json with the trainer's own
//       average precision and prints "AP@0.5 …, AP@0.5:0.95 … (N images, M boxes)".
#include "PeerPredictions.h"

#include "dataset/DetectorDataset.h"
#include "learning/DetectionAnnotations.h"
#include "learning/DetectionMetrics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <exception>

using namespace scorvane;

namespace {

int prepare(const QString& datasetFolder, const QString& workingFolder)
{
    if (!QFileInfo(datasetFolder).isDir()) {
        std::fprintf(stderr, "The dataset folder %s does not exist.\n", qPrintable(datasetFolder));
        return 1;
    }
    if (!QDir().mkpath(workingFolder)) {
        std::fprintf(stderr, "The working folder %s could not be created.\n", qPrintable(workingFolder));
        return 1;
    }
    DatasetPreparationOptions options;
    options.allHolesRoot = QFileInfo(datasetFolder).absoluteFilePath();
    const PreparedDataset prepared = prepareDetectorDataset(options, std::nullopt, workingFolder);
    for (const QString& line : prepared.report)
        std::printf("%s\n", qPrintable(line));
    std::printf("train: %s\nvalidation: %s\n", qPrintable(prepared.train), qPrintable(prepared.validation));
    return 0;
}

int score(const QString& validationFolder, const QString& predictionsFile)
{
    const learning::AnnotatedPictures truth = learning::readDetectionAnnotations(validationFolder);
    std::vector<std::vector<learning::PixelBox>> truthBoxes;
    for (const auto& picture : truth.pictures)
        truthBoxes.push_back(picture.boxes);
    const auto detections = peer::readPeerPredictions(predictionsFile, truth);
    std::printf("%s\n", qPrintable(learning::measureDetections(truthBoxes, detections).description()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    try {
        if (args.size() == 4 && args.at(1) == QStringLiteral("prepare"))
            return prepare(args.at(2), args.at(3));
        if (args.size() == 4 && args.at(1) == QStringLiteral("score"))
            return score(args.at(2), args.at(3));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: bench_peer prepare DATASET-FOLDER WORKING-FOLDER\n"
                         "       bench_peer score VALIDATION-FOLDER PREDICTIONS.json\n");
    return 2;
}
