/*
 * Checks how a dataset folder on disk is read into sample records, and how each record gets its
 * capture date and session day. The loading tests build a temporary tree through the fixture, call
 * the loader on its root and compare records by index, so they lean on the loader's sorted output.
 * Dates are tested from the parts upwards: the strict created_at parser, the stamp in a file name,
 * then the function that falls back from one to the other and on to the file's modification time.
 * Expected values come from two small helpers, one for local time and one for UTC, which keeps the
 * tables true in whatever zone the machine runs.
 */
#include "dataset/LabeledImage.h"

#include "support/DatasetFixture.h"
#include "support/QtPrinting.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <ctime>

namespace scorvane {
namespace {

using testing::DatasetFixture;

// Carries no line break of its own, so tests that need several boxes join copies with '\n'.
const QString box = DatasetFixture::boxLine(0.5, 0.5, 0.1, 0.1);
const QString impact = QStringLiteral("impact");

QDateTime local(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// Reduces samples to paths below the picture folder, keeping their order, so that expectations can
// be written as "Fox/a.png". The prefix to cut is measured by asking the fixture for the path of
// an empty name.
QStringList imagesOf(const QList<LabeledImage>& samples, const DatasetFixture& dataset)
{
    QStringList paths;
    for (const LabeledImage& sample : samples)
        paths.append(sample.image.mid(dataset.picturePath(QString()).size()));
    return paths;
}

// --- loadSamples: layout ----------------------------------------------------------------------

TEST(LoadSamplesTest, BuildsTheRecordOfASample)
{
    // The picture sits one folder deeper than its model, which shows that the model is the first
    // folder alone ("Fox", not "Fox/sub"), while the label and pre-shot paths repeat the whole
    // subpath. The metadata is matched by the bare stem "x".
    DatasetFixture dataset;
    dataset.addSample(QStringLiteral("Fox/sub/x.jpg"), box + u'\n' + box + u'\n', {.preShot = true});
    dataset.addMetadata(DatasetFixture::metadata(QStringLiteral("x"), QStringLiteral("2025-03-14T09:26:53Z"),
                                                 QStringLiteral("VisiColor"), 11.5, 120.0, 80.25));

    const auto samples = loadSamples(dataset.root(), impact);
    ASSERT_EQ(samples.size(), 1);
    const LabeledImage& sample = samples[0];
    EXPECT_EQ(sample.image, dataset.picturePath(QStringLiteral("Fox/sub/x.jpg")));
    EXPECT_EQ(sample.label, dataset.path(QStringLiteral("labels/train/Fox/sub/x.txt")));
    EXPECT_EQ(sample.model, u"Fox");
    EXPECT_EQ(sample.source, impact);
    EXPECT_TRUE(sample.positive);
    EXPECT_EQ(sample.capturedAt, utc(2025, 3, 14, 9, 26, 53));
    // The expected day is computed rather than written out, because 09:26 UTC falls on another
    // local date in zones far enough from UTC.
    EXPECT_EQ(sample.session, sessionDay(utc(2025, 3, 14, 9, 26, 53)));
    EXPECT_EQ(sample.targetType, QStringLiteral("VisiColor"));
    EXPECT_EQ(sample.preShot, dataset.path(QStringLiteral("pre_shot/Fox/sub/x_pre.png")));
    EXPECT_EQ(sample.holeDiameter, 11.5);
    EXPECT_EQ(sample.clickX, 120.0);
    EXPECT_EQ(sample.clickY, 80.25);
    EXPECT_EQ(sample.holes, 2);
}

TEST(LoadSamplesTest, PictureDirectlyInImagesTrainIsUnspecified)
{
    DatasetFixture dataset;
    // An empty label still makes a sample, a negative one. With no metadata and no pre-shot
    // picture the optional fields stay nullopt instead of becoming empty strings or zeros.
    dataset.addSample(QStringLiteral("x.png"), QString());
    const auto samples = loadSamples(dataset.root(), QStringLiteral("allholes"));
    ASSERT_EQ(samples.size(), 1);
    EXPECT_EQ(samples[0].model, u"Unspecified");
    EXPECT_EQ(samples[0].source, u"allholes");
    EXPECT_FALSE(samples[0].positive);
    EXPECT_EQ(samples[0].holes, 0);
    EXPECT_EQ(samples[0].preShot, std::nullopt);
    EXPECT_EQ(samples[0].targetType, std::nullopt);
    EXPECT_EQ(samples[0].holeDiameter, std::nullopt);
}

TEST(LoadSamplesTest, OnlyPicturesWithAReadableUtf8LabelBecomeSamples)
{
    DatasetFixture dataset;
    // The extension is matched without regard to case, and the record keeps the spelling found on
    // disk. The .heic, .tif and extensionless files have valid labels, so their extension is what
    // rules them out.
    dataset.addSample(QStringLiteral("Fox/a.PNG"), box);
    dataset.addSample(QStringLiteral("Fox/b.Jpg"), box);
    dataset.addSample(QStringLiteral("Fox/c.JPEG"), box);
    dataset.addSample(QStringLiteral("Fox/d.heic"), box);
    dataset.addSample(QStringLiteral("Fox/e.tif"), box);
    dataset.addSample(QStringLiteral("Fox/f"), box);
    dataset.addPicture(QStringLiteral("Fox/nolabel.png"));
    dataset.addPicture(QStringLiteral("Fox/latin1.png"));
    // A lone 0xE9 byte is é in Latin-1 but an unfinished sequence in UTF-8, so the label exists
    // and still cannot be decoded. The sample is dropped, not treated as a negative.
    dataset.addLabelBytes(QStringLiteral("Fox/latin1.png"), "caf\xe9");
    // A leading dot hides a file, and on a folder it hides everything below it; both have a valid
    // label here.
    dataset.addSample(QStringLiteral("Fox/.hidden.png"), box);
    dataset.addSample(QStringLiteral(".cache/g.png"), box);

    EXPECT_EQ(imagesOf(loadSamples(dataset.root(), impact), dataset),
              (QStringList{"Fox/a.PNG", "Fox/b.Jpg", "Fox/c.JPEG"}));
}

TEST(LoadSamplesTest, BlankLabelIsNegativeAndInvalidLinesStillCountAsPositive)
{
    // Being positive and having holes are separate facts: any text beyond white space makes a
    // sample positive, while holes counts accepted boxes. "a b c" is therefore positive with 0
    // holes, and of the two non-blank lines in mixed.png one is counted.
    DatasetFixture dataset;
    dataset.addSample(QStringLiteral("Fox/blank.png"), QStringLiteral(" \t\n\n \t \r\n"));
    dataset.addSample(QStringLiteral("Fox/letters.png"), QStringLiteral("a b c\n"));
    dataset.addSample(QStringLiteral("Fox/mixed.png"), QStringLiteral("0 1.2 0.5 0.1 0.1\r\n\r\n0 0.5 0.5 0 0.1\n"));
    const auto samples = loadSamples(dataset.root(), impact);
    ASSERT_EQ(samples.size(), 3);
    EXPECT_FALSE(samples[0].positive);
    EXPECT_EQ(samples[0].holes, 0);
    EXPECT_TRUE(samples[1].positive);
    EXPECT_EQ(samples[1].holes, 0);
    EXPECT_TRUE(samples[2].positive);
    EXPECT_EQ(samples[2].holes, 1);
}

TEST(LoadSamplesTest, RecordsComeInAscendingOrderOfTheirRelativePaths)
{
    // Whole relative paths are compared by character code, not folder by folder. '-' sorts before
    // '/', so Fox-2 precedes Fox; '.' sorts before both '0' and '/', so a.png precedes a0.png and
    // sub.png precedes sub/c.png; capitals come before small letters, so B.png precedes a.png.
    DatasetFixture dataset;
    for (const char* path :
         {"x.png", "Fox/sub/c.png", "Fox-2/a.png", "Fox/a.png", "Deer/b.png", "Fox/B.png", "Fox/sub.png", "Fox/a0.png"})
        dataset.addSample(QString::fromUtf8(path), box);
    EXPECT_EQ(imagesOf(loadSamples(dataset.root(), impact), dataset),
              (QStringList{"Deer/b.png", "Fox-2/a.png", "Fox/B.png", "Fox/a.png", "Fox/a0.png", "Fox/sub.png",
                           "Fox/sub/c.png", "x.png"}));
}

TEST(LoadSamplesTest, ModelFilterIsExactAndCaseSensitive)
{
    // The filter looks at the model, not the immediate folder, so Fox/deeper/b.png passes.
    // "Unspecified" works as a filter as well and selects pictures that lie in no model folder.
    DatasetFixture dataset;
    dataset.addSample(QStringLiteral("Fox/a.png"), box);
    dataset.addSample(QStringLiteral("Fox/deeper/b.png"), box);
    dataset.addSample(QStringLiteral("Deer/c.png"), box);
    dataset.addSample(QStringLiteral("fox/d.png"), box);
    dataset.addSample(QStringLiteral("e.png"), box);
    EXPECT_EQ(imagesOf(loadSamples(dataset.root(), impact, QStringLiteral("Fox")), dataset),
              (QStringList{"Fox/a.png", "Fox/deeper/b.png"}));
    EXPECT_EQ(imagesOf(loadSamples(dataset.root(), impact, QStringLiteral("Unspecified")), dataset),
              (QStringList{"e.png"}));
    EXPECT_TRUE(loadSamples(dataset.root(), impact, QStringLiteral("Owl")).isEmpty());
}

TEST(LoadSamplesTest, MissingImagesFolderGivesNoSamples)
{
    // Covers both a dataset to which nothing was added and a root that does not exist; each gives
    // an empty list rather than a failure.
    DatasetFixture dataset;
    EXPECT_TRUE(loadSamples(dataset.root(), impact).isEmpty());
    EXPECT_TRUE(loadSamples(dataset.path(QStringLiteral("missing")), impact).isEmpty());
}

TEST(LoadSamplesTest, SameStemInTwoModelsSharesOneMetadataObject)
{
    // Metadata is keyed by the file stem without its folder, so equal stems in different models
    // cannot have separate entries.
    DatasetFixture dataset;
    dataset.addSample(QStringLiteral("Fox/a.png"), box);
    dataset.addSample(QStringLiteral("Deer/a.png"), box);
    dataset.addMetadata(DatasetFixture::metadata(QStringLiteral("a"), QString(), QStringLiteral("Normal")));
    const auto samples = loadSamples(dataset.root(), impact);
    ASSERT_EQ(samples.size(), 2);
    EXPECT_EQ(samples[0].targetType, QStringLiteral("Normal"));
    EXPECT_EQ(samples[1].targetType, QStringLiteral("Normal"));
}

TEST(LoadSamplesTest, MetadataValuesOfTheWrongTypeAreAbsent)
{
    DatasetFixture dataset;
    dataset.addSample(QStringLiteral("Fox/a.png"), box);
    // The two raw strings join into one JSON line. No conversion is attempted: the text "12" does
    // not become a diameter of 12, nor true a coordinate of 1. The sample itself survives with
    // those fields absent.
    dataset.addMetadataLine(R"({"sample":"a","target_type":7,"expected_hole_diameter_px":"12",)"
                            R"("center_x_roi":true,"center_y_roi":null,"created_at":20250314})");
    const auto samples = loadSamples(dataset.root(), impact);
    ASSERT_EQ(samples.size(), 1);
    EXPECT_EQ(samples[0].targetType, std::nullopt);
    EXPECT_EQ(samples[0].holeDiameter, std::nullopt);
    EXPECT_EQ(samples[0].clickX, std::nullopt);
    EXPECT_EQ(samples[0].clickY, std::nullopt);
}

// --- readSampleMetadata -----------------------------------------------------------------------

TEST(ReadSampleMetadataTest, KeepsObjectsWithATextSampleAndTheLastDuplicate)
{
    // Two keys remain from eight lines: "a", whose later entry replaces the first, and "c/d", kept
    // as written with its slash. Broken JSON, an array, a numeric sample, a missing sample and an
    // empty line are each skipped without stopping the lines after them, and a trailing carriage
    // return does not spoil its object.
    DatasetFixture dataset;
    dataset.addMetadataLine(R"({"sample":"a","target_type":"Normal"})");
    dataset.addMetadataLine("this is not json");
    dataset.addMetadataLine(R"(["sample","b"])");
    dataset.addMetadataLine(R"({"sample":5})");
    dataset.addMetadataLine(R"({"target_type":"Normal"})");
    dataset.addMetadataLine("");
    dataset.addMetadataLine(R"({"sample":"a","target_type":"VisiColor"})"
                            "\r");
    dataset.addMetadataLine(R"({"sample":"c/d"})");
    const auto metadata = readSampleMetadata(dataset.root());
    EXPECT_EQ(metadata.size(), 2);
    EXPECT_EQ(metadata.value(QStringLiteral("a")).value(QStringLiteral("target_type")).toString(), u"VisiColor");
    EXPECT_TRUE(metadata.contains(QStringLiteral("c/d")));
}

TEST(ReadSampleMetadataTest, MissingOrNonUtf8FileGivesAnEmptyMap)
{
    DatasetFixture dataset;
    EXPECT_TRUE(readSampleMetadata(dataset.root()).isEmpty());
    dataset.addMetadataLine(R"({"sample":"a"})");
    // One undecodable byte discards the whole file, including the valid first line.
    dataset.addMetadataLine("{\"sample\":\"caf\xe9\"}");
    EXPECT_TRUE(readSampleMetadata(dataset.root()).isEmpty());
}

TEST(ReadSampleMetadataTest, CutsLinesAtEveryLabelLineBreak)
{
    DatasetFixture dataset;
    // Written as raw bytes to control the separators: CR LF, a vertical tab and U+2028 (bytes E2
    // 80 A8), with no break after the last object. Splitting at '\n' alone would leave several
    // objects on one line and lose them.
    dataset.addFile(QStringLiteral("metadata.jsonl"),
                    "{\"sample\":\"a\"}\r\n{\"sample\":\"b\"}\v{\"sample\":\"c\"}\xe2\x80\xa8{\"sample\":\"d\"}");
    EXPECT_EQ(readSampleMetadata(dataset.root()).size(), 4);
}

// --- captureDate ------------------------------------------------------------------------------

struct InternetDateCase {
    const char* text;
    std::optional<QDateTime> value;
};

class InternetDateTimeTest : public ::testing::TestWithParam<InternetDateCase> {};

TEST_P(InternetDateTimeTest, AcceptsOnlyTheInternetForm)
{
    // QDateTime equality compares instants, so a result carrying an offset can be checked against
    // a UTC value.
    EXPECT_EQ(parseInternetDateTime(QString::fromUtf8(GetParam().text)), GetParam().value) << GetParam().text;
}

// Offsets are subtracted to reach UTC: 09:26:53+01:00 is 08:26:53, -05:30 gives 14:56:53, and
// 00:10 at +02:00 falls on the previous day. Refused are fractions of a second, a missing zone,
// small t and z, an offset without its colon, and values out of range such as hour 24 or 29
// February in a common year.
INSTANTIATE_TEST_SUITE_P(Table, InternetDateTimeTest,
                         ::testing::Values(InternetDateCase{"2025-03-14T09:26:53Z", utc(2025, 3, 14, 9, 26, 53)},
                                           InternetDateCase{"2025-03-14T09:26:53+01:00", utc(2025, 3, 14, 8, 26, 53)},
                                           InternetDateCase{"2025-03-14T09:26:53-05:30", utc(2025, 3, 14, 14, 56, 53)},
                                           InternetDateCase{"2025-03-14T00:10:00+02:00", utc(2025, 3, 13, 22, 10, 0)},
                                           InternetDateCase{"2024-02-29T23:59:59Z", utc(2024, 2, 29, 23, 59, 59)},
                                           InternetDateCase{"2025-03-14T09:26:53.250Z", std::nullopt},
                                           InternetDateCase{"2025-03-14T09:26:53", std::nullopt},
                                           InternetDateCase{"2025-03-14 09:26:53Z", std::nullopt},
                                           InternetDateCase{"2025-03-14t09:26:53z", std::nullopt},
                                           InternetDateCase{"2025-03-14T09:26:53+0100", std::nullopt},
                                           InternetDateCase{"2025-03-14", std::nullopt},
                                           InternetDateCase{"20250314T092653Z", std::nullopt},
                                           InternetDateCase{"2025-13-14T09:26:53Z", std::nullopt},
                                           InternetDateCase{"2025-02-29T09:26:53Z", std::nullopt},
                                           InternetDateCase{"2025-03-14T24:00:00Z", std::nullopt},
                                           InternetDateCase{"2025-03-14T09:60:00Z", std::nullopt},
                                           InternetDateCase{"2025-03-14T09:26:53+24:00", std::nullopt},
                                           InternetDateCase{"", std::nullopt}));

struct StampCase {
    const char* name;
    std::optional<QDateTime> value;
};

class FileNameTimestampTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(FileNameTimestampTest, ReadsTheFirstStampInLocalTime)
{
    EXPECT_EQ(fileNameTimestamp(QString::fromUtf8(GetParam().name)), GetParam().value) << GetParam().name;
}

// A stamp is an underscore, eight digits, an underscore and six digits. "_1_" in the third name
// does not fit, so the search goes on; a seventh time digit is ignored. Once the shape matches, an
// impossible date or time ends the search with nullopt, even if a good stamp follows.
INSTANTIATE_TEST_SUITE_P(
    Table, FileNameTimestampTest,
    ::testing::Values(StampCase{"shot_20250314_092653", local(2025, 3, 14, 9, 26, 53)},
                      StampCase{"a_20250314_092653_20240101_000000", local(2025, 3, 14, 9, 26, 53)},
                      StampCase{"x_1_20250314_092653", local(2025, 3, 14, 9, 26, 53)},
                      StampCase{"_20250314_0926531", local(2025, 3, 14, 9, 26, 53)},
                      StampCase{"shot_20251314_092653", std::nullopt},              // month 13
                      StampCase{"a_20251314_092653_20240101_000000", std::nullopt}, // the first match decides
                      StampCase{"shot_20250230_092653", std::nullopt}, StampCase{"shot_20250314_250000", std::nullopt},
                      StampCase{"shot_2025031_092653", std::nullopt}, StampCase{"shot-20250314-092653", std::nullopt},
                      StampCase{"shot", std::nullopt}));

// Sets the process's local time zone for the lifetime of the object.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* zone)
        : wasSet_(qEnvironmentVariableIsSet("TZ"))
        , saved_(qgetenv("TZ"))
    {
        // The members have already saved the old value by now. tzset makes the C library take up
        // the changed variable.
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalTimeZone()
    {
        // An unset TZ has to be removed again, not set to empty: qgetenv returns an empty array in
        // both cases, and glibc reads an empty TZ as UTC instead of the system's zone.
        if (wasSet_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }
    // A copy would restore the environment a second time when destroyed.
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

private:
    bool wasSet_;
    QByteArray saved_;
};

TEST(FileNameTimestampZoneTest, IsReadInTheMachinesLocalTime)
{
    {
        // India is 5:30 ahead of UTC, so 09:26:53 there is 03:56:53 UTC. The enclosing block ends
        // this zone before the next one is set.
        const LocalTimeZone zone("Asia/Kolkata");
        EXPECT_EQ(fileNameTimestamp(u"shot_20250314_092653"), utc(2025, 3, 14, 3, 56, 53));
        // 23:30 UTC is already the next day in India.
        EXPECT_EQ(sessionDay(utc(2025, 3, 14, 23, 30, 0)), u"2025-03-15");
    }
    {
        // New York is already on daylight time on 14 March 2025, four hours behind UTC: 09:26:53
        // becomes 13:26:53, and 02:00 UTC is still 22:00 on the 13th.
        const LocalTimeZone zone("America/New_York");
        EXPECT_EQ(fileNameTimestamp(u"shot_20250314_092653"), utc(2025, 3, 14, 13, 26, 53));
        EXPECT_EQ(sessionDay(utc(2025, 3, 14, 2, 0, 0)), u"2025-03-13");
    }
}

TEST(FileNameTimestampZoneTest, TimeSkippedByDaylightSavingMovesForward)
{
    const LocalTimeZone zone("Europe/Berlin");
    // Without zone data Berlin has no gap and 02:30 is an ordinary valid time, so the expectations
    // below could not hold.
    if (QDateTime(QDate(2025, 3, 30), QTime(2, 30), Qt::LocalTime).isValid())
        GTEST_SKIP() << "no time zone data for Europe/Berlin";
    // 02:30 does not exist on 30 March 2025 in Berlin; read with the winter offset it is 01:30
    // UTC, which is 03:30 summer time.
    EXPECT_EQ(fileNameTimestamp(u"shot_20250330_023000"), utc(2025, 3, 30, 1, 30, 0));
    // The neighbours on either side of the gap: 01:30 uses the winter offset of one hour, 03:30
    // the summer offset of two, which makes it the same instant as the skipped 02:30.
    EXPECT_EQ(fileNameTimestamp(u"shot_20250330_013000"), utc(2025, 3, 30, 0, 30, 0));
    EXPECT_EQ(fileNameTimestamp(u"shot_20250330_033000"), utc(2025, 3, 30, 1, 30, 0));
    EXPECT_EQ(sessionDay(utc(2025, 3, 30, 1, 30, 0)), u"2025-03-30");
}

TEST(CaptureDateTest, MetadataThenFileNameThenModificationDate)
{
    DatasetFixture dataset;
    const QString picture = dataset.addPicture(QStringLiteral("Fox/shot_20250314_092653.png"));
    // Lies in another year than the stamp and the metadata date, so each result shows which source
    // supplied it.
    const QDateTime modified = utc(2024, 6, 1, 12, 0, 0);
    dataset.setModified(picture, modified);
    const QString name = QStringLiteral("shot_20250314_092653");

    EXPECT_EQ(captureDate(name, DatasetFixture::metadata(name, QStringLiteral("2025-03-01T10:00:00Z")), picture),
              utc(2025, 3, 1, 10, 0, 0));
    EXPECT_EQ(captureDate(name, std::nullopt, picture), local(2025, 3, 14, 9, 26, 53));
    // A created_at that is not in the internet form falls through to the file name.
    EXPECT_EQ(captureDate(name, DatasetFixture::metadata(name, QStringLiteral("14.03.2025")), picture),
              local(2025, 3, 14, 9, 26, 53));
    // The picture's own file name holds a stamp, yet the modification date is returned: the stamp
    // is sought in the name argument, not in the path.
    EXPECT_EQ(captureDate(QStringLiteral("plain"), std::nullopt, picture), modified);
    // With no metadata, stamp or file left to ask, a fixed earliest value is returned, so a date
    // always exists.
    EXPECT_EQ(captureDate(QStringLiteral("plain"), std::nullopt, dataset.path(QStringLiteral("missing.png"))),
              earliestTimestamp());
    EXPECT_EQ(earliestTimestamp(), utc(1, 1, 1, 0, 0, 0));
}

TEST(CaptureDateTest, SampleWithoutMetadataIsDatedByItsName)
{
    DatasetFixture dataset;
    dataset.addSample(QStringLiteral("Fox/shot_20250314_092653.png"), box);
    dataset.addSample(QStringLiteral("Fox/shot_20250315_080000.png"), box);
    // Metadata is given for the second sample alone, and its April date must win over the March
    // stamp in the name.
    dataset.addMetadata(
        DatasetFixture::metadata(QStringLiteral("shot_20250315_080000"), QStringLiteral("2025-04-01T12:00:00Z")));
    const auto samples = loadSamples(dataset.root(), impact);
    ASSERT_EQ(samples.size(), 2);
    EXPECT_EQ(samples[0].capturedAt, local(2025, 3, 14, 9, 26, 53));
    // Can be written out, unlike the session below: the stamp is local time, so its local day is
    // the same in every zone.
    EXPECT_EQ(samples[0].session, u"2025-03-14");
    EXPECT_EQ(samples[1].capturedAt, utc(2025, 4, 1, 12, 0, 0));
    EXPECT_EQ(samples[1].session, sessionDay(utc(2025, 4, 1, 12, 0, 0)));
}

TEST(SessionDayTest, IsTheLocalCalendarDay)
{
    EXPECT_EQ(sessionDay(local(2025, 3, 14, 0, 0, 0)), u"2025-03-14");
    EXPECT_EQ(sessionDay(local(2025, 3, 14, 23, 59, 59)), u"2025-03-14");
    // The year is padded to four digits, which keeps text order equal to date order for such
    // years.
    EXPECT_EQ(sessionDay(local(987, 1, 2, 12, 0, 0)), u"0987-01-02");
    const QDateTime instant = utc(2025, 3, 14, 23, 30, 0);
    EXPECT_EQ(sessionDay(instant), instant.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd")));
    // The earliest timestamp is a day of its own, written with the year of its era.
    const QString earliest = sessionDay(earliestTimestamp());
    // At or east of UTC the instant falls on 1 January of year 1. West of it the local day is 31
    // December of the year 1 BC, printed without a sign as 0001-12-31.
    EXPECT_TRUE(earliest == u"0001-01-01" || earliest == u"0001-12-31") << earliest.toStdString();
}

} // namespace
} // namespace scorvane
