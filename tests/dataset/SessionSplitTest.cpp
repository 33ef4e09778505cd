#include "dataset/SessionSplit.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace scorvane {
namespace {

// A sample of model on day (1 to 28 of March 2025) at minute of that day; its image path names it.
LabeledImage sample(const QString& model, int day, int minute, bool positive, const QString& source = "impact")
{
    LabeledImage s;
    s.model = model;
    s.source = source;
    s.positive = positive;
    s.capturedAt = QDateTime(QDate(2025, 3, day), QTime(8, 0).addSecs(60 * minute), Qt::UTC);
    s.session = QDate(2025, 3, day).toString(QStringLiteral("yyyy-MM-dd"));
    s.image = QStringLiteral("%1/d%2_m%3_%4.png").arg(model).arg(day).arg(minute).arg(positive ? "p" : "n");
    return s;
}

QStringList namesOf(const QList<LabeledImage>& samples)
{
    QStringList names;
    for (const LabeledImage& s : samples)
        names.append(s.image);
    return names;
}

const SampleTest isPositive = [](const LabeledImage& s) { return s.positive; };

// Adds count samples of model on day, positive or not, one minute apart from firstMinute.
void addDay(QList<LabeledImage>& samples, const QString& model, int day, int count, bool positive, int firstMinute = 0)
{
    for (int i = 0; i < count; ++i)
        samples.append(sample(model, day, firstMinute + i, positive));
}

void expectPartition(const QList<LabeledImage>& input, const SessionSplit& split)
{
    EXPECT_EQ(split.train.size() + split.validation.size(), input.size());
    QStringList all = namesOf(split.train) + namesOf(split.validation);
    QStringList expected = namesOf(input);
    all.sort();
    expected.sort();
    EXPECT_EQ(all, expected) << "every sample in exactly one side";
}

TEST(SplitBySessionTest, ChoosesTheDayClosestToAFifth)
{
    // Days A (10 samples, exactly half), B (4) and C (6), all with positives: B is closest to 4.
    QList<LabeledImage> samples;
    addDay(samples, "Fox", 1, 10, true);
    addDay(samples, "Fox", 2, 4, true);
    addDay(samples, "Fox", 3, 6, true);
    QStringList report;
    const SessionSplit split = splitBySession(samples, report, isPositive);
    expectPartition(samples, split);
    ASSERT_EQ(split.validation.size(), 4);
    for (const LabeledImage& s : split.validation)
        EXPECT_EQ(s.session, u"2025-03-02");
    EXPECT_EQ(split.train.size(), 16);
    EXPECT_EQ(report, QStringList{"Fox: validation = session 2025-03-02 (4 of 20 images, a different shooting day)."});
}

TEST(SplitBySessionTest, ExactlyHalfIsEligible)
{
    // Days of 5 and 5: each holds exactly half; the first (ascending day) of the equally close ones wins.
    QList<LabeledImage> samples;
    addDay(samples, "Fox", 2, 5, true);
    addDay(samples, "Fox", 1, 5, true);
    QStringList report;
    const SessionSplit split = splitBySession(samples, report, isPositive);
    ASSERT_EQ(split.validation.size(), 5);
    EXPECT_EQ(split.validation[0].session, u"2025-03-01");
    EXPECT_EQ(report, QStringList{"Fox: validation = session 2025-03-01 (5 of 10 images, a different shooting day)."});
}

TEST(SplitBySessionTest, DayOverHalfIsNeverChosen)
{
    // Day 1 holds 6 of 10, day 2 holds 4: only day 2 can be validation.
    QList<LabeledImage> samples;
    addDay(samples, "Fox", 1, 6, true);
    addDay(samples, "Fox", 2, 4, true);
    QStringList report;
    const SessionSplit split = splitBySession(samples, report, isPositive);
    ASSERT_EQ(split.validation.size(), 4);
    EXPECT_EQ(split.validation[0].session, u"2025-03-02");

    // With only the big day as the other one (7 of 10 on day 1, 3 on day 2 without positives),
    // nothing is eligible and the fallback is used.
    QList<LabeledImage> other;
    addDay(other, "Fox", 1, 7, true);
    addDay(other, "Fox", 2, 3, false);
    report.clear();
    const SessionSplit fallback = splitBySession(other, report, isPositive);
    EXPECT_EQ(fallback.validation.size(), 2); // 1 of 7 positives, 1 of 3 negatives
    ASSERT_EQ(report.size(), 1);
    EXPECT_TRUE(report[0].startsWith(u"Fox: only one shooting session")) << report[0].toStdString();
}

TEST(SplitBySessionTest, DayHoldingTheOnlyExamplesIsNotACandidate)
{
    // Positives only on day 1: day 1 is no candidate (training would keep no example), day 2 is
    // not eligible (no example in it): fallback.
    QList<LabeledImage> samples;
    addDay(samples, "Fox", 1, 3, true);
    addDay(samples, "Fox", 2, 3, false);
    QStringList report;
    const SessionSplit split = splitBySession(samples, report, isPositive);
    expectPartition(samples, split);
    EXPECT_EQ(report, QStringList{"Fox: only one shooting session, so validation = newest ~20% of shots (score will be "
                                  "optimistic; collect another day for a real test)."});
    // Fallback: 1 of the 3 positives and 1 of the 3 negatives, the newest of each.
    EXPECT_EQ(namesOf(split.validation), (QStringList{"Fox/d1_m2_p.png", "Fox/d2_m2_n.png"}));
    EXPECT_EQ(namesOf(split.train),
              (QStringList{"Fox/d1_m0_p.png", "Fox/d1_m1_p.png", "Fox/d2_m0_n.png", "Fox/d2_m1_n.png"}));
}

TEST(SplitBySessionTest, OneDayFallbackTakesTheNewestOfEachClass)
{
    // 6 positives and 3 negatives on one day, given newest first.
    QList<LabeledImage> samples;
    for (int i = 5; i >= 0; --i)
        samples.append(sample("Fox", 1, i, true));
    for (int i = 8; i >= 6; --i)
        samples.append(sample("Fox", 1, i, false));
    QStringList report;
    const SessionSplit split = splitBySession(samples, report, isPositive);
    EXPECT_EQ(namesOf(split.validation), (QStringList{"Fox/d1_m5_p.png", "Fox/d1_m8_n.png"}));
    EXPECT_EQ(namesOf(split.train),
              (QStringList{"Fox/d1_m0_p.png", "Fox/d1_m1_p.png", "Fox/d1_m2_p.png", "Fox/d1_m3_p.png",
                           "Fox/d1_m4_p.png", "Fox/d1_m6_n.png", "Fox/d1_m7_n.png"}));
}

struct FallbackCase {
    qint64 count;
    qint64 validation;
};

class FallbackCountTest : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(FallbackCountTest, AFifthRoundedButAtLeastOne)
{
    EXPECT_EQ(fallbackValidationCount(GetParam().count), GetParam().validation);

    // The same count through the split: one day of positives only.
    QList<LabeledImage> samples;
    addDay(samples, "Fox", 1, static_cast<int>(GetParam().count), true);
    QStringList report;
    const SessionSplit split = splitBySession(samples, report, isPositive);
    const qint64 expected = GetParam().validation == 0 ? 0 : GetParam().validation;
    EXPECT_EQ(split.validation.size(), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FallbackCountTest,
                         ::testing::Values(FallbackCase{1, 0}, FallbackCase{2, 1}, FallbackCase{3, 1},
                                           FallbackCase{4, 1}, FallbackCase{5, 1}, FallbackCase{7, 1},
                                           FallbackCase{8, 2}, FallbackCase{12, 2}, FallbackCase{13, 3},
                                           FallbackCase{17, 3}, FallbackCase{18, 4}, FallbackCase{50, 10}),
                         [](const auto& test) { return std::to_string(test.param.count); });

TEST(SplitBySessionTest, SingleSampleStaysInTrain)
{
    const QList<LabeledImage> samples{sample("Fox", 1, 0, true)};
    QStringList report;
    const SessionSplit split = splitBySession(samples, report, isPositive);
    EXPECT_EQ(split.train.size(), 1);
    EXPECT_TRUE(split.validation.isEmpty());
}

TEST(SplitBySessionTest, LastTrainSampleMovesWhenValidationIsEmpty)
{
    // Two models with one positive each: both go to train, then the second model's moves.
    const QList<LabeledImage> samples{sample("Fox", 1, 0, true), sample("Deer", 2, 0, true)};
    QStringList report;
    const SessionSplit split = splitBySession(samples, report, isPositive);
    EXPECT_EQ(namesOf(split.train), QStringList{"Deer/d2_m0_p.png"});
    EXPECT_EQ(namesOf(split.validation), QStringList{"Fox/d1_m0_p.png"});
    ASSERT_EQ(report.size(), 2);
    EXPECT_TRUE(report[0].startsWith(u"Deer: "));
    EXPECT_TRUE(report[1].startsWith(u"Fox: "));
}

TEST(SplitBySessionTest, GroupsAreReportedInPlainTextOrder)
{
    QList<LabeledImage> samples;
    for (const char* model : {"Unspecified", "Fox", "Deer", "alpha"}) {
        addDay(samples, model, 1, 4, true);
        addDay(samples, model, 2, 1, true);
    }
    QStringList report;
    const SessionSplit split = splitBySession(samples, report, isPositive);
    expectPartition(samples, split);
    ASSERT_EQ(report.size(), 4);
    EXPECT_TRUE(report[0].startsWith(u"Deer: validation = session 2025-03-02 (1 of 5 images"));
    EXPECT_TRUE(report[1].startsWith(u"Fox: "));
    EXPECT_TRUE(report[2].startsWith(u"Unspecified: "));
    EXPECT_TRUE(report[3].startsWith(u"alpha: "));
    // Train holds the groups one after the other, each oldest first.
    EXPECT_EQ(split.train.first().model, u"Deer");
    EXPECT_EQ(split.train.last().model, u"alpha");
}

TEST(SplitBySessionTest, EqualTimesKeepTheInputOrder)
{
    QList<LabeledImage> samples;
    for (int i = 0; i < 5; ++i) {
        LabeledImage s = sample("Fox", 1, 0, true);
        s.image = QStringLiteral("same_%1").arg(i);
        samples.append(s);
    }
    QStringList report;
    const SessionSplit split = splitBySession(samples, report, isPositive);
    EXPECT_EQ(namesOf(split.train), (QStringList{"same_0", "same_1", "same_2", "same_3"}));
    EXPECT_EQ(namesOf(split.validation), QStringList{"same_4"});
}

TEST(SplitBySessionTest, ShotConfirmerTestCountsOnlyImpactPositives)
{
    // All-holes positives are not examples for the shot confirmer: day 2 holds only those, so
    // it is not eligible, and day 1 is the only day with examples: fallback.
    QList<LabeledImage> samples;
    addDay(samples, "Fox", 1, 5, true);
    for (int i = 0; i < 3; ++i)
        samples.append(sample("Fox", 2, i, true, "allholes"));
    const SampleTest confirmerExample = [](const LabeledImage& s) { return s.source == u"impact" && s.positive; };
    QStringList report;
    const SessionSplit split = splitBySession(samples, report, confirmerExample);
    ASSERT_EQ(report.size(), 1);
    EXPECT_TRUE(report[0].contains(u"only one shooting session"));
    EXPECT_EQ(split.validation.size(), 2); // 1 of 5 examples, 1 of 3 others
}

TEST(SplitBySessionTest, EmptyInput)
{
    QStringList report;
    const SessionSplit split = splitBySession({}, report, isPositive);
    EXPECT_TRUE(split.train.isEmpty());
    EXPECT_TRUE(split.validation.isEmpty());
    EXPECT_TRUE(report.isEmpty());
}

} // namespace
} // namespace scorvane
