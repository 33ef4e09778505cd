/*
 * Checks the record that describes what a model was trained on, from summarising samples to
 * storing the result as text. Samples become summaries, summaries are grouped into counts per type
 * and model, and these join the totals and the data choice in one record. That record is then
 * encoded as JSON, decoded again and spread over string metadata entries. JSON is compared byte
 * for byte, so key order, escaping and the absence of spaces are part of what is tested.
 */
#include "dataset/ModelTrainingInfo.h"
#include "dataset/ModelTrainingInfoEncoding.h"
#include "support/ModelTrainingInfoDecoding.h"

#include "support/QtPrinting.h"

#include <QSet>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

using TargetCount = ModelTrainingInfo::TargetCount;
using DataChoice = ModelTrainingInfo::DataChoice;
using SampleSummary = ModelTrainingInfo::SampleSummary;

// Fills just the fields that summaries and choices draw on; paths, source and capture time keep
// their defaults. The hole count is not derived from positive, so a negative sample needs an
// explicit 0.
LabeledImage sample(const QString& model, std::optional<QString> type, const QString& day, bool positive = true,
                    qint64 holes = 1)
{
    LabeledImage s;
    s.model = model;
    s.targetType = std::move(type);
    s.session = day;
    s.positive = positive;
    s.holes = holes;
    return s;
}

TEST(MakeTargetCountsTest, OneRecordPerTypeAndModelSortedByTypeThenModel)
{
    // Normal/Fox appears three times: 3 images, 2 of them positive, 2 + 0 + 3 = 5 holes, and two
    // days because 2025-03-14 is counted once. Days come out sorted although the older one is
    // given later, and the empty type sorts first.
    const QList<SampleSummary> summaries{
        {"VisiColor", "Fox", "2025-03-14", true, 1}, {"Normal", "Fox", "2025-03-14", true, 2},
        {"", "Deer", "2025-03-10", false, 0},        {"Normal", "Fox", "2025-03-02", false, 0},
        {"Normal", "Fox", "2025-03-14", true, 3},
    };
    const QList<TargetCount> targets = makeTargetCounts(summaries);
    ASSERT_EQ(targets.size(), 3);
    EXPECT_EQ(targets[0], (TargetCount{"", "Deer", 1, 0, 0, {"2025-03-10"}}));
    EXPECT_EQ(targets[1], (TargetCount{"Normal", "Fox", 3, 2, 5, {"2025-03-02", "2025-03-14"}}));
    EXPECT_EQ(targets[2], (TargetCount{"VisiColor", "Fox", 1, 1, 1, {"2025-03-14"}}));
    EXPECT_TRUE(makeTargetCounts({}).isEmpty());
}

TEST(MakeTargetCountsTest, SortsModelsWithinATypeByPlainTextOrder)
{
    // Capitals sort before small letters, so "fox" comes last and stays separate from "Fox". The
    // day is arbitrary text here.
    const QList<SampleSummary> summaries{
        {"Normal", "fox", "d", true, 1}, {"Normal", "Fox", "d", true, 1}, {"Normal", "Deer", "d", true, 1}};
    const QList<TargetCount> targets = makeTargetCounts(summaries);
    ASSERT_EQ(targets.size(), 3);
    EXPECT_EQ(targets[0].model, u"Deer");
    EXPECT_EQ(targets[1].model, u"Fox");
    EXPECT_EQ(targets[2].model, u"fox");
}

TEST(MakeDataChoiceTest, AllDataWithoutAFilter)
{
    // Without a filter the chosen list stays empty even though samples are passed; allData alone
    // says that everything was used.
    const DataChoice choice = makeDataChoice(std::nullopt, {sample("Fox", "Normal", "2025-03-14")});
    EXPECT_EQ(choice, (DataChoice{true, false, {}}));
}

TEST(MakeDataChoiceTest, DistinctSortedTypeModelDayWithAFilter)
{
    // Each entry reads type/model/day. A sample without a type leaves the first part empty, which
    // gives "/Fox/2025-03-14" and sorts it ahead of "Normal/...". Four samples yield three entries
    // because one combination repeats.
    const DataChoice choice = makeDataChoice(
        QStringLiteral("Fox"), {sample("Fox", "Normal", "2025-03-14"), sample("Fox", "Normal", "2025-03-02"),
                                sample("Fox", std::nullopt, "2025-03-14"), sample("Fox", "Normal", "2025-03-14")});
    EXPECT_EQ(choice,
              (DataChoice{false, false, {"/Fox/2025-03-14", "Normal/Fox/2025-03-02", "Normal/Fox/2025-03-14"}}));
}

TEST(MakeModelTrainingInfoTest, AssemblesTheRecord)
{
    const QList<LabeledImage> samples{sample("Fox", "Normal", "2025-03-14"),
                                      sample("Deer", std::nullopt, "2025-03-02", false, 0)};
    QList<SampleSummary> summaries;
    // The positive flag is passed beside the sample, so a caller can summarise by a different test
    // than the sample's own flag.
    for (const LabeledImage& s : samples)
        summaries.append(sampleSummary(s, s.positive));
    const ModelTrainingInfo info =
        makeModelTrainingInfo(2, 1, 0, {"Fox", "Deer", "Fox"}, summaries, std::nullopt, samples);
    EXPECT_EQ(info.images, 2);
    EXPECT_EQ(info.positives, 1);
    EXPECT_EQ(info.negatives, 1);
    EXPECT_EQ(info.malformed, 0);
    EXPECT_EQ(info.datasets, (QStringList{"Deer", "Fox"}));
    ASSERT_TRUE(info.targets.has_value());
    EXPECT_EQ(info.targets->size(), 2);
    EXPECT_EQ(info.choice, (DataChoice{true, false, {}}));
}

// --- JSON --------------------------------------------------------------------------------------

TEST(TrainingJsonTest, DataChoiceForAllData)
{
    EXPECT_EQ(encodeJson(DataChoice{true, false, {}}),
              QByteArray(R"({"allData":true,"chosen":[],"startedEmpty":false})"));
}

TEST(TrainingJsonTest, TargetCountKeysAreSorted)
{
    // Keys follow the alphabet, not the order of the struct's fields, so equal records give equal
    // bytes. An empty list is still encoded, as "[]".
    EXPECT_EQ(encodeJson(TargetCount{"Normal", "Fox", 3, 2, 5, {"2025-03-02", "2025-03-14"}}),
              QByteArray(R"({"days":["2025-03-02","2025-03-14"],"holes":5,"images":3,"model":"Fox",)"
                         R"("positives":2,"type":"Normal"})"));
    EXPECT_EQ(encodeJson(QList<TargetCount>{}), QByteArray("[]"));
}

TEST(TrainingJsonTest, SlashesAndControlCharactersAreEscaped)
{
    EXPECT_EQ(encodeJson(DataChoice{false, false, {"Normal/Fox/2025-03-14"}}),
              QByteArray(R"({"allData":false,"chosen":["Normal\/Fox\/2025-03-14"],"startedEmpty":false})"));
    const QString odd = QStringLiteral("a\"b\\c\n\t\x01") + QChar(0xE9) + QString::fromUtf8("\xf0\x9f\x8e\xaf");
    EXPECT_EQ(encodeJson(DataChoice{false, false, {odd}}),
              QByteArray("{\"allData\":false,\"chosen\":[\"a\\\"b\\\\c\\n\\t\\u0001\xc3\xa9\xf0\x9f\x8e\xaf\"],"
                         "\"startedEmpty\":false}"));
}

TEST(TrainingJsonTest, LoneSurrogateCannotBeEncoded)
{
    // Half of a surrogate pair has no UTF-8 form. Encoding fails as a whole instead of storing a
    // replacement character that would no longer match the original text.
    EXPECT_EQ(encodeJson(DataChoice{false, false, {QString(QChar(0xD800))}}), std::nullopt);
}

TEST(TrainingJsonTest, RecordRoundTripsAndLeavesOutAbsentParts)
{
    ModelTrainingInfo info;
    info.images = 12;
    info.positives = 7;
    info.negatives = 5;
    info.malformed = 1;
    info.datasets = {"Deer", "Fox"};
    // Targets and choice are unset here, so their keys are missing rather than null, and decoding
    // must bring them back as unset.
    const auto bare = encodeJson(info);
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(*bare,
              QByteArray(R"({"datasets":["Deer","Fox"],"images":12,"malformed":1,"negatives":5,"positives":7})"));
    EXPECT_EQ(decodeModelTrainingInfo(*bare), info);

    info.targets = QList<TargetCount>{{"", "Deer", 1, 0, 0, {"2025-03-10"}}};
    info.choice = DataChoice{false, false, {"/Deer/2025-03-10"}};
    const auto full = encodeJson(info);
    ASSERT_TRUE(full.has_value());
    // "choice" now leads because it sorts before "datasets".
    EXPECT_TRUE(full->startsWith(R"({"choice":{"allData":false,)")) << full->toStdString();
    EXPECT_EQ(decodeModelTrainingInfo(*full), info);
    EXPECT_EQ(decodeTargetCounts(*encodeJson(*info.targets)), info.targets);
    EXPECT_EQ(decodeDataChoice(*encodeJson(*info.choice)), info.choice);
}

struct DecodeCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    const char* json;
    bool decodes;
};

class DecodeTrainingInfoTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTrainingInfoTest, RequiresTheRequiredKeys)
{
    EXPECT_EQ(decodeModelTrainingInfo(GetParam().json).has_value(), GetParam().decodes) << GetParam().json;
}

// A missing count is not taken as 0, and 1.5 or "1" is not converted. Targets and choice may be
// absent, but when present they must be complete: one bad part rejects the whole record. Unknown
// keys are tolerated.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeTrainingInfoTest,
    ::testing::Values(
        DecodeCase{"complete", R"({"images":1,"positives":1,"negatives":0,"malformed":0,"datasets":[]})", true},
        DecodeCase{"unknownKeysIgnored",
                   R"({"images":1,"positives":1,"negatives":0,"malformed":0,"datasets":[],"extra":5})", true},
        DecodeCase{"missingMalformed", R"({"images":1,"positives":1,"negatives":0,"datasets":[]})", false},
        DecodeCase{"fractionalCount", R"({"images":1.5,"positives":1,"negatives":0,"malformed":0,"datasets":[]})",
                   false},
        DecodeCase{"countAsText", R"({"images":"1","positives":1,"negatives":0,"malformed":0,"datasets":[]})", false},
        DecodeCase{"datasetNotText", R"({"images":1,"positives":1,"negatives":0,"malformed":0,"datasets":[1]})", false},
        DecodeCase{"badChoice",
                   R"({"images":1,"positives":1,"negatives":0,"malformed":0,"datasets":[],"choice":{"allData":true}})",
                   false},
        DecodeCase{"badTargets",
                   R"({"images":1,"positives":1,"negatives":0,"malformed":0,"datasets":[],"targets":[{"type":""}]})",
                   false},
        DecodeCase{"array", "[]", false}, DecodeCase{"notJson", "{", false}),
    [](const auto& test) { return std::string(test.param.name); });

// --- Metadata entries --------------------------------------------------------------------------

TEST(TrainingMetadataEntriesTest, CountsDatasetsTargetsAndChoice)
{
    ModelTrainingInfo info;
    info.images = 20;
    info.positives = 12;
    info.negatives = 8;
    info.malformed = 2;
    info.datasets = {"Deer", "Fox"};
    // Set but empty, which is different from unset: it must produce an entry holding "[]". Dataset
    // names, by contrast, are joined with line breaks and not written as JSON.
    info.targets = QList<TargetCount>{};
    info.choice = DataChoice{true, false, {}};
    const QMap<QString, QString> entries = trainingMetadataEntries(info);
    const QMap<QString, QString> expected{
        {"scorvane.training.images", "20"},
        {"scorvane.training.positives", "12"},
        {"scorvane.training.negatives", "8"},
        {"scorvane.training.malformed", "2"},
        {"scorvane.training.datasets", "Deer\nFox"},
        {"scorvane.training.targets", "[]"},
        {"scorvane.training.choice", R"({"allData":true,"chosen":[],"startedEmpty":false})"},
    };
    EXPECT_EQ(entries, expected);
}

TEST(TrainingMetadataEntriesTest, ChosenModelEscapesBothSlashes)
{
    ModelTrainingInfo info;
    info.choice = makeDataChoice(QStringLiteral("Fox"), {sample("Fox", "Normal", "2025-03-14")});
    const QString choice = trainingMetadataEntries(info).value(QStringLiteral("scorvane.training.choice"));
    // The entry keeps the JSON text as encoded, with a backslash before each slash.
    EXPECT_EQ(choice, uR"({"allData":false,"chosen":["Normal\/Fox\/2025-03-14"],"startedEmpty":false})");
}

TEST(TrainingMetadataEntriesTest, AbsentOrUnencodablePartsAreLeftOut)
{
    ModelTrainingInfo info;
    // The fallback "missing" tells an absent entry from an empty one: with no datasets the entry
    // exists and is empty.
    EXPECT_EQ(trainingMetadataEntries(info).value(QStringLiteral("scorvane.training.datasets"), "missing"), u"");
    EXPECT_FALSE(trainingMetadataEntries(info).contains(QStringLiteral("scorvane.training.targets")));
    EXPECT_FALSE(trainingMetadataEntries(info).contains(QStringLiteral("scorvane.training.choice")));

    // A lone low surrogate makes the targets impossible to encode. That costs their own entry
    // alone; the choice set next is still written.
    info.targets = QList<TargetCount>{{QString(QChar(0xDC00)), "Fox", 1, 1, 1, {}}};
    info.choice = DataChoice{true, false, {}};
    const auto entries = trainingMetadataEntries(info);
    EXPECT_FALSE(entries.contains(QStringLiteral("scorvane.training.targets")));
    EXPECT_TRUE(entries.contains(QStringLiteral("scorvane.training.choice")));
    // Four counts, the datasets and the choice.
    EXPECT_EQ(entries.size(), 6);
}

TEST(TrainingRecordsTest, AreHashableFieldByField)
{
    const TargetCount a{"Normal", "Fox", 1, 1, 1, {"d"}};
    TargetCount b = a;
    EXPECT_EQ(qHash(a), qHash(b));
    b.holes = 2;
    // Inequality is checked on the values and not on their hashes, since different values may
    // share a hash.
    EXPECT_NE(a, b);
    // The set keeps a and b apart by their hole counts and drops the repeated a.
    const QSet<TargetCount> targets{a, b, a};
    EXPECT_EQ(targets.size(), 2);
    const QSet<DataChoice> choices{DataChoice{true, false, {}}, DataChoice{true, false, {}}};
    EXPECT_EQ(choices.size(), 1);
    const QSet<SampleSummary> summaries{SampleSummary{"", "Fox", "d", true, 1}};
    EXPECT_EQ(summaries.size(), 1);
    ModelTrainingInfo info;
    // Gives the optional part a value, so that hashing and comparing the record also go through
    // the nested choice.
    info.choice = DataChoice{};
    EXPECT_EQ(QSet<ModelTrainingInfo>({info, info}).size(), 1);
}

} // namespace
} // namespace scorvane
