/*
 * Checks how the text a kit prints turns into log lines, a remembered error and progress reports.
 * The steps are tested apart: cutting raw bytes into lines, sorting a line by its kind, and
 * passing a progress object on to a reporter. The line and splitter tests run through tables and
 * collect what the callbacks receive. The handler tests use a recording reporter with its own bar
 * arithmetic, so the expected numbers follow from the code here.
 */
#include "rtdetr/KitProtocol.h"
#include "run/RunReporter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace scorvane {
namespace {

struct LineCase {
    // Becomes part of the gtest name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* line;
    std::vector<QString> logged;  // what reaches the log, in order
    int progressCalls;            // how often the progress handler runs
    std::optional<QString> error; // the remembered error message afterwards
};

class KitLineTest : public ::testing::TestWithParam<LineCase> {};

// The state is new for each row, so no error carries over to the next. Log and call count are
// checked together because a validation line does both: it reaches the handler once and adds a
// readable line to the log.
TEST_P(KitLineTest, HandlesTheLineByItsKind)
{
    const LineCase& c = GetParam();
    KitOutputState state;
    std::vector<QString> logged;
    int progressCalls = 0;
    handleKitLine(
        QString::fromUtf8(c.line), state, [&](const QJsonObject&) { ++progressCalls; },
        [&](const QString& text) { logged.push_back(text); });
    EXPECT_EQ(logged, c.logged);
    EXPECT_EQ(progressCalls, c.progressCalls);
    EXPECT_EQ(state.lastError, c.error);
}

// The two bars differ only in their unit. The one ending in "it/s]" is dropped, while "s/it]" is
// logged like ordinary text.
const char* const bar = "Epoch 3:  40%|####      | 4/10 [00:02<00:03, 1.95it/s]";
const char* const slowBar = "Epoch 3:  40%|####      | 4/10 [00:02<00:03, 1.95s/it]";

INSTANTIATE_TEST_SUITE_P(
    Protocol, KitLineTest,
    ::testing::Values(
        LineCase{"errorLineIsLoggedWhole",
                 "TTERROR No pictures found.",
                 {u"TTERROR No pictures found."_s},
                 0,
                 u"No pictures found."_s},
        LineCase{"errorMarkerWithoutSpaceIsPlain", "TTERRORx", {u"TTERRORx"_s}, 0, std::nullopt},
        LineCase{"leadingBlankIsNotTrimmed", " TTERROR late", {u" TTERROR late"_s}, 0, std::nullopt},
        LineCase{"progressObjectIsNotLogged", R"(TTPROGRESS {"fraction": 0.5})", {}, 1, std::nullopt},
        LineCase{"validationAddsThePassLine",
                 R"(TTPROGRESS {"stage": "validation", "epoch": 12, "recall": 0.873, "false_accept_rate": 0.041})",
                 {u"[ScorvaneLive] Pass 12: holes found 87%, false objects accepted 4%."_s},
                 1,
                 std::nullopt},
        LineCase{"validationWithoutValues",
                 R"(TTPROGRESS {"stage": "validation"})",
                 {u"[ScorvaneLive] Pass 0: holes found \u2014, false objects accepted \u2014."_s},
                 1,
                 std::nullopt},
        LineCase{"validationStageIsCaseSensitive", R"(TTPROGRESS {"stage": "Validation"})", {}, 1, std::nullopt},
        LineCase{"fractionalEpochAndTextRecallCountAsMissing",
                 R"(TTPROGRESS {"stage": "validation", "epoch": 2.5, "recall": "high", "false_accept_rate": 0})",
                 {u"[ScorvaneLive] Pass 0: holes found \u2014, false objects accepted 0%."_s},
                 1,
                 std::nullopt},
        LineCase{"brokenJsonIsLoggedAsPrinted",
                 R"(TTPROGRESS {"fraction": )",
                 {uR"(TTPROGRESS {"fraction": )"_s},
                 0,
                 std::nullopt},
        LineCase{"jsonArrayIsLogged", "TTPROGRESS [0.5, 1]", {u"TTPROGRESS [0.5, 1]"_s}, 0, std::nullopt},
        LineCase{"brokenProgressWithRateBarIsDropped", "TTPROGRESS oops 3it/s]", {}, 0, std::nullopt},
        LineCase{"rateBarIsDropped", bar, {}, 0, std::nullopt},
        LineCase{"secondsPerIterationBarIsLogged", slowBar, {QString::fromUtf8(slowBar)}, 0, std::nullopt},
        LineCase{"plainLine", "Loading weights", {u"Loading weights"_s}, 0, std::nullopt}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

// The plain line after the second error shows that ordinary output does not clear the remembered
// message.
TEST(KitOutputState, TheLastErrorLineWins)
{
    KitOutputState state;
    const auto ignore = [](const QString&) {};
    for (const char* line : {"TTERROR first", "plain", "TTERROR second", "more"})
        handleKitLine(QString::fromUtf8(line), state, ignoreProgress(), ignore);
    EXPECT_EQ(state.lastError, u"second"_s);
}

TEST(KitLineSplitter, EndsLinesAtEveryTerminatorAcrossChunks)
{
    // Each case feeds its chunks one after another; the lines must not depend on the cuts.
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        std::vector<QString> lines;
    };
    // A line feed that opens a chunk belongs to a carriage return that closed the one before, so
    // "a\r" and "\nb\n" give two lines, not three. Character decoding also spans the cuts: c3 and
    // a9 join into one letter. A sequence that turns out invalid yields replacement characters
    // without swallowing what follows, so c3 before a line feed still ends the line. A null
    // QString equals an empty one, which lets QString() stand for the empty line.
    const std::vector<Case> cases = {
        {"lineFeed", {"a\nb\n"}, {u"a"_s, u"b"_s}},
        {"carriageReturnRedraws", {"10%\r20%\r30%\n"}, {u"10%"_s, u"20%"_s, u"30%"_s}},
        {"crLfIsOneEnd", {"a\r\nb\r\n"}, {u"a"_s, u"b"_s}},
        {"crLfCutBetweenChunks", {"a\r", "\nb\n"}, {u"a"_s, u"b"_s}},
        {"crCrIsAnEmptyLine", {"a\r\rb"}, {u"a"_s, QString(), u"b"_s}},
        {"unicodeSeparators", {"a\u2028b\u2029c"}, {u"a"_s, u"b"_s, u"c"_s}},
        {"multibyteCutBetweenChunks", {"caf\xc3", "\xa9\n"}, {u"caf\u00e9"_s}},
        {"cutStartOfInvalidSequenceKeepsTheLineEnd",
         {"a\xc3", "\nb\xe2\x82", "q\n"},
         {u"a\ufffd"_s, u"b\ufffd\ufffdq"_s}},
        {"byteOrderMarkStartingARead",
         {"a", "\xef\xbb\xbf"
               "b\n"},
         {u"a\ufeffb"_s}},
        {"unfinishedSequenceAtTheEnd", {"x\xf0\x9f"}, {u"x\ufffd\ufffd"_s}},
        {"unterminatedTail", {"done"}, {u"done"_s}},
    };
    for (const Case& c : cases) {
        KitLineSplitter splitter;
        std::vector<QString> lines;
        const auto collect = [&](const QString& line) { lines.push_back(line); };
        for (const std::string& chunk : c.chunks)
            splitter.feed(chunk, collect);
        // Delivers text that has no terminator, such as "done". After "a\nb\n" it must add
        // nothing.
        splitter.finish(collect);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// Applies the reports the way the controller does, so the handlers' effect on the bar shows.
class BarReporter : public RunReporter {
public:
    double bar = 0;
    // Stays true until training progress is reported, so it also shows that a handler made no such
    // call.
    bool estimated = true;
    std::optional<double> remaining;

    bool isConnected() const override { return true; }
    void appendConsole(const QString&) override {}
    void reportStage(const QString&, double, bool) override {}
    void setStatus(const QString&, const QString&) override {}
    void reportTrainingProgress(const ProgressBand&, double fraction, double seconds) override
    {
        const double f = std::clamp(fraction, 0.0, 1.0);
        // Training fills the bar from 0.08 to 0.90: a fraction of 0.01 gives 0.0882 and 1 gives
        // 0.90. The maximum keeps it from moving back.
        bar = std::max(bar, 0.08 + 0.82 * f);
        estimated = false;
        // Tiny fractions are left out, which also avoids dividing by zero. Halfway after 60
        // seconds gives 0.5 * 120 + 30 = 90 seconds.
        if (f > 0.02)
            remaining = (1 - f) * (seconds / f) + 30;
    }
    // Packing covers the upper half, so even a fraction of 0 lifts the bar to 0.5.
    void reportPackingProgress(double fraction) override { bar = std::max(bar, 0.5 + 0.5 * fraction); }
    void reportValidationPass(qint64 pass, std::optional<double> recall, std::optional<double> falseAccepts) override
    {
        passes.push_back({pass, recall, falseAccepts});
    }
    void rememberExportName(const QString&) override {}
    void endSucceeded(const std::optional<QString>&, const QString&, const QString&) override {}
    void endFailed(const QString&, const QString&) override {}
    void endCancelled(const QString&, const QString&) override {}

    struct Pass {
        qint64 pass;
        std::optional<double> recall;
        std::optional<double> falseAcceptRate;
        // Lets EXPECT_EQ compare whole vectors of passes, including which figures are absent.
        friend bool operator==(const Pass&, const Pass&) = default;
    };
    std::vector<Pass> passes;
};

// Text that does not parse gives an empty object rather than a failure, so a typo in a test's JSON
// looks like missing keys.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

TEST(KitProgressHandlers, PassOnlyNumericFractions)
{
    BarReporter reporter;
    const KitProgressHandler training = trainingProgressHandler(reporter, std::chrono::steady_clock::now());
    training(object(R"({"fraction": "half"})"));
    training(object(R"({"epoch": 3})"));
    EXPECT_TRUE(reporter.estimated) << "a progress object without a numeric fraction changes nothing";

    training(object(R"({"fraction": 0.01})"));
    EXPECT_NEAR(reporter.bar, 0.0882, 1e-9);
    EXPECT_FALSE(reporter.estimated);
    EXPECT_FALSE(reporter.remaining.has_value()) << "at 1 % the remaining time is not estimated yet";

    training(object(R"({"fraction": 1})"));
    EXPECT_NEAR(reporter.bar, 0.90, 1e-9) << "an integer fraction is a number too";
    ASSERT_TRUE(reporter.remaining.has_value());
    // At fraction 1 the elapsed time is multiplied by zero, so the result does not depend on how
    // fast the test runs.
    EXPECT_NEAR(*reporter.remaining, 30.0, 1e-6);

    BarReporter packing;
    const KitProgressHandler pack = packingProgressHandler(packing);
    pack(object(R"({"fraction": null})"));
    // Zero would already have moved the bar to 0.5, so this proves that null was not passed on as
    // a number.
    EXPECT_EQ(packing.bar, 0.0);
    pack(object(R"({"fraction": 0.5})"));
    EXPECT_NEAR(packing.bar, 0.75, 1e-9);
}

TEST(KitProgressHandlers, ValidationObjectsBecomeCurvePasses)
{
    BarReporter reporter;
    const KitProgressHandler training = trainingProgressHandler(reporter, std::chrono::steady_clock::now());
    training(object(R"({"stage": "validation", "epoch": 2, "recall": 0.8, "false_accept_rate": 0.05})"));
    training(object(R"({"stage": "validation", "epoch": 3, "recall": "high"})"));
    // Has an epoch and a recall but another stage, so the stage alone decides what becomes a pass.
    training(object(R"({"stage": "train", "epoch": 4, "recall": 0.9})"));
    const std::vector<BarReporter::Pass> expected{{2, 0.8, 0.05}, {3, std::nullopt, std::nullopt}};
    EXPECT_EQ(reporter.passes, expected)
        << "only validation objects are passes; a figure that is not a number is absent";
    EXPECT_TRUE(reporter.estimated) << "a validation object without a fraction leaves the bar alone";
}

} // namespace
} // namespace scorvane
