/*
 * Checks which folder resolveAllHolesDatasetPath returns for a stored setting and a given set of
 * folders on disk. A case first creates its folders under a temporary home, then the test adds a
 * folder in the old container as a decoy, and then it compares the result. Expected paths keep the
 * leading "~", so the comparison is made on the unexpanded text while the folders exist at real
 * paths.
 */
#include "controller/AllHolesDatasetPath.h"
#include "support/TemporaryHome.h"

#include <QDir>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

const QString container =
    QStringLiteral("~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/");
const QString oldContainer =
    QStringLiteral("~/Library/Containers/com.Draxley.Scorvane/Data/Library/Application Support/Scorvane/");

struct PathCase {
    const char* name;
    std::optional<QString> stored;
    QStringList existingFolders; // relative to the companion data folder of the new container
    QString expected;
};

class AllHolesDatasetPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(AllHolesDatasetPathTest, ResolvesTheStartingPath)
{
    testing::TemporaryHome home;
    const PathCase& c = GetParam();
    // mid(2) drops the leading "~/", so "~/Library/…" becomes "Library/…" and can be joined to the
    // temporary home.
    for (const QString& folder : c.existingFolders)
        ASSERT_TRUE(QDir().mkpath(home.filePath(container.mid(2) + folder)));
    // Folders left in the old container are never used.
    ASSERT_TRUE(QDir().mkpath(home.filePath(oldContainer.mid(2) + QStringLiteral("Detectron2TrainingDataset"))));
    EXPECT_EQ(resolveAllHolesDatasetPath(c.stored), c.expected);
}

// A stored path in the old container is moved to the new one, and its last folder decides the
// rest. "Detectron2TrainingDataset" stays only if that folder exists in the new container, else it
// becomes "AllHolesTrainingDataset", while "Mine" is kept although no such folder exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllHolesDatasetPathTest,
    ::testing::Values(
        PathCase{"nothingStoredNothingOnDisk", std::nullopt, {}, container + QStringLiteral("AllHolesTrainingDataset")},
        PathCase{"nothingStoredOnlyOldFolder",
                 std::nullopt,
                 {QStringLiteral("Detectron2TrainingDataset")},
                 container + QStringLiteral("Detectron2TrainingDataset")},
        PathCase{"nothingStoredBothFolders",
                 std::nullopt,
                 {QStringLiteral("Detectron2TrainingDataset"), QStringLiteral("AllHolesTrainingDataset")},
                 container + QStringLiteral("AllHolesTrainingDataset")},
        PathCase{"oldContainerCorrectedOldFolderKept",
                 oldContainer + QStringLiteral("Detectron2TrainingDataset"),
                 {QStringLiteral("Detectron2TrainingDataset")},
                 container + QStringLiteral("Detectron2TrainingDataset")},
        PathCase{"oldContainerCorrectedNewFolderPreferred",
                 oldContainer + QStringLiteral("Detectron2TrainingDataset"),
                 {},
                 container + QStringLiteral("AllHolesTrainingDataset")},
        PathCase{"customPathKept", QStringLiteral("/data/holes"), {}, QStringLiteral("/data/holes")},
        PathCase{"oldContainerOtherFolderCorrected",
                 oldContainer + QStringLiteral("Mine"),
                 {},
                 container + QStringLiteral("Mine")}),
    [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace scorvane
