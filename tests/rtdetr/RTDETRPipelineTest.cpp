/*
 * Checks the names and command lines built for the RT-DETR kit by comparing them with literal
 * expected values. No script is started; only the conversion test touches the disk, because its
 * arguments depend on whether a validation file exists. Argument lists are compared whole, so a
 * change in order fails as well as a missing flag.
 */
#include "rtdetr/RTDETRPipeline.h"
#include "rtdetr/WindowsTransfer.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scorvane {
namespace {

TEST(RTDETRNames, FollowTheInstanceSlot)
{
    struct Case {
        qint64 slot;
        const char* runName;
        const char* workingFolder;
        const char* marker;
    };
    // Slot 1 keeps the plain names and other slots append their number: 3 gives "trainer-3" and
    // "RTDETR-3". Slot 1001 shows that the number is written without a thousands separator. The
    // marker path contains the run name, so each slot has its own.
    const Case cases[] = {
        {1, "trainer", "RTDETR", "/kit/work/checkpoints/trainer/best/config.json"},
        {3, "trainer-3", "RTDETR-3", "/kit/work/checkpoints/trainer-3/best/config.json"},
        {1001, "trainer-1001", "RTDETR-1001", "/kit/work/checkpoints/trainer-1001/best/config.json"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kitRunName(c.slot), QString::fromUtf8(c.runName));
        EXPECT_EQ(rtdetrWorkingFolderName(c.slot), QString::fromUtf8(c.workingFolder));
        EXPECT_EQ(lastRunMarker(u"/kit"_s, kitRunName(c.slot)), QString::fromUtf8(c.marker));
    }
    EXPECT_EQ(rtdetrPackageName(KitPrecision::float16), u"BulletHoleDetector-RTDETR-Float16.mlpackage"_s);
    EXPECT_EQ(rtdetrPackageName(KitPrecision::float32), u"BulletHoleDetector-RTDETR-Float32.mlpackage"_s);
}

TEST(RTDETRArguments, DatasetExportFollowsTheChoices)
{
    struct Case {
        const char* name;
        DatasetPreparationOptions options;
        std::optional<QString> target;
        QStringList tail; // everything after "--out" and its folder
    };
    const QString impact = u"/data/AITrainingDataset"_s;
    const QString allHoles = u"/data/All Holes"_s;
    // Each case switches something off. Without tightening the box value is "0", although the
    // options still hold 20. Without new-impact data the flag stays and points to a "none" folder
    // in the working folder, whereas missing all-holes data turns into --no-all-holes. A target
    // adds --model at the end.
    const Case cases[] = {
        {"everything",
         {impact, allHoles, true, 20},
         std::nullopt,
         {u"--tight-box"_s, u"20"_s, u"--new-impact"_s, impact, u"--all-holes"_s, allHoles}},
        {"oneTargetNoTightening",
         {impact, std::nullopt, false, 20},
         u"Fox"_s,
         {u"--tight-box"_s, u"0"_s, u"--new-impact"_s, impact, u"--no-all-holes"_s, u"--model"_s, u"Fox"_s}},
        {"newImpactOff",
         {std::nullopt, allHoles, true, 6},
         std::nullopt,
         {u"--tight-box"_s, u"6"_s, u"--new-impact"_s, u"/work/RTDETR/none"_s, u"--all-holes"_s, allHoles}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exportDatasetArguments(u"/work/RTDETR/Dataset"_s, c.options, u"/work/RTDETR"_s, c.target),
                  (QStringList{u"export_dataset.py"_s, u"--out"_s, u"/work/RTDETR/Dataset"_s} + c.tail))
            << c.name;
    }
    EXPECT_EQ(trainArguments(u"/w/Dataset"_s, u"trainer-2"_s, 5),
              (QStringList{u"train.py"_s, u"--dataset"_s, u"/w/Dataset"_s, u"--run"_s, u"trainer-2"_s, u"--epochs"_s,
                           u"5"_s}));
}

TEST(RTDETRArguments, ConversionChecksPicturesOnlyWithValidationData)
{
    QTemporaryDir folder;
    const QString dataset = folder.filePath(u"Dataset"_s);
    const QString package = u"/w/BulletHoleDetector-RTDETR-Float32.mlpackage"_s;
    const QStringList head{u"export_coreml.py"_s, u"--run"_s, u"trainer"_s, u"--out"_s, package};
    // The validation file does not exist yet, so the picture check is set to 0 and no dataset is
    // passed. Float32 adds --fp32; Float16 below adds no flag.
    EXPECT_EQ(convertArguments(u"trainer"_s, package, dataset, KitPrecision::float32),
              (head + QStringList{u"--check-images"_s, u"0"_s, u"--fp32"_s}));
    QDir().mkpath(dataset + u"/validation"_s);
    QFile annotations(dataset + u"/validation/annotations.json"_s);
    ASSERT_TRUE(annotations.open(QIODevice::WriteOnly));
    // The file stays empty: its presence is enough to switch the arguments to --dataset, its
    // content is not needed.
    annotations.close();
    EXPECT_EQ(convertArguments(u"trainer"_s, package, dataset, KitPrecision::float16),
              (head + QStringList{u"--dataset"_s, dataset}));
}

TEST(WindowsExport, SuggestsTheDatedFileName)
{
    // Month and day are padded to two digits, so March becomes "03".
    EXPECT_EQ(windowsExportFileName(QDate(2025, 3, 14)), u"Scorvane-RTDETR-Dataset-2025-03-14.zip"_s);
}

} // namespace
} // namespace scorvane
