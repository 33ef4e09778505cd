/*
 * Checks that TrainingProgressLog reads back what a TrainingSession writes to the progress file in
 * its folder. A test reports through the session and polls with readNew, which returns just the
 * entries that came since the call before, so the order of reports and reads matters.
 */
#include "learning/TrainingProgressLog.h"
#include "learning/TrainingSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace scorvane::learning {
namespace {

using Entries = std::vector<TrainingProgressEntry>;

// Writes straight to the progress file, past the session, so a test can leave a line half written.
// A failed ASSERT_TRUE ends this helper but not the test that called it.
void appendRaw(const QString& folder, const QByteArray& bytes)
{
    QFile file(QDir(folder).filePath(QString::fromLatin1(TrainingSession::progressFileName)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write(bytes);
}

TEST(TrainingProgressLogTest, FollowsLossAndValidationReportsAsTheyAreWritten)
{
    const QTemporaryDir home;
    const QString folder = QDir(home.path()).filePath(QStringLiteral("Session"));
    const TrainingSession session({folder, 10, 50, 100});
    TrainingProgressLog log(folder);
    EXPECT_TRUE(log.readNew().empty());

    session.report(10, 0.75, 0.2);
    session.reportValidation(10, 0.31);
    EXPECT_EQ(log.readNew(), (Entries{{10, 0.75, std::nullopt}, {10, std::nullopt, 0.31}}));

    // A line still being written waits for its end; a line that is no entry is skipped.
    appendRaw(folder, R"({"iteration": 20, "lo)");
    EXPECT_TRUE(log.readNew().empty());
    appendRaw(folder, "ss\": 0.5}\nnot json\n{\"iteration\": 30}\n");
    EXPECT_EQ(log.readNew(), (Entries{{20, 0.5, std::nullopt}}));

    session.reportValidation(40, std::nan(""));
    EXPECT_TRUE(log.readNew().empty()) << "an AP that could not be measured is no point";
    // readAll ignores what readNew has already handed out: loss and AP of iteration 10 plus the
    // loss of iteration 20 make 3.
    EXPECT_EQ(TrainingProgressLog::readAll(folder).size(), 3u);
}

TEST(TrainingProgressLogTest, NewSessionInTheSameFolderIsReadFromItsStart)
{
    const QTemporaryDir home;
    const QString folder = QDir(home.path()).filePath(QStringLiteral("Session"));
    TrainingProgressLog log(folder);
    {
        const TrainingSession first({folder, 10, 50, 100});
        first.report(10, 2.0, 0.5);
        first.report(20, 1.0, 0.4);
    }
    EXPECT_EQ(log.readNew().size(), 2u);
    const TrainingSession second({folder, 10, 50, 100});
    second.report(10, 3.0, 0.6);
    // Two entries were already consumed, yet the new session's first entry is returned.
    EXPECT_EQ(log.readNew(), (Entries{{10, 3.0, std::nullopt}}));
}

} // namespace
} // namespace scorvane::learning
