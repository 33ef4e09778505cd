/*
 * Checks the making of before/after training pictures, from the random numbers up to the PNG files
 * on disk. The split and the picture's file name seed a generator, the plan turns holes, clicks
 * and random draws into relative points, each point becomes a square crop, and the builder puts
 * the crops of the earlier and the later picture side by side on a canvas. The early tests take
 * these steps one at a time, while those on BeforeAfterBuildTest run the whole chain in a
 * temporary folder. Many expected values are exact, so a change to a formula, to rounding or to
 * the order of the random draws shows up as a difference here.
 */
#include "createml/BeforeAfterPictures.h"
#include "createml/ConfirmerPictureSource.h"
#include "createml/ConfirmerRandom.h"
#include "createml/PngCrops.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cmath>
#include <limits>

namespace scorvane {
namespace {

// A picture with detail everywhere, so that any misplaced crop shows.
QImage texture(QSize size, int phase)
{
    // The pixel at (10, 5) with phase 0 gets red 70 + 15 = 85, green 50 / 5 = 10 and blue (10 ^ 5)
    // * 5 = 75. The phase moves red and green but not blue, which is enough to tell two textures
    // of the same size apart.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 3 + phase) % 256, (x * y / 5 + phase) % 256, ((x ^ y) * 5) % 256));
    }
    return image;
}

QByteArray encode(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    // Matters for JPEG, where it selects between the baseline and the progressive layout. The PNG
    // callers leave it off.
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// The assertions end just this helper when they fail, not the calling test. Missing parent folders
// are created, so callers may pass paths with new subfolders.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing picture shows up in a
    // comparison instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList kinds(const QList<PlannedPicture>& plan)
{
    QStringList names;
    for (const PlannedPicture& picture : plan)
        names.append(picture.kind);
    return names;
}

LabeledImage sampleAt(const QString& image, const QString& source, bool positive)
{
    LabeledImage sample;
    sample.image = image;
    // The slash is deliberate test data: it cannot stay in a file name, and the build tests expect
    // it as an underscore.
    sample.model = QStringLiteral("Pistol/25m");
    sample.source = source;
    sample.positive = positive;
    return sample;
}

// Large enough that small relative sizes give handy pixel numbers: a hole of 0.01 by 0.012 is 40
// by 36 pixels.
const QSize bigPicture(4000, 3000);

TEST(ConfirmerRandomTest, FixedSequenceForKnownSeed)
{
    const std::uint64_t seed = ConfirmerRandom::seedFor(u"train", u"shot_0042.jpg");
    EXPECT_EQ(seed, 5119559190117861589ULL);
    ConfirmerRandom steps(seed);
    EXPECT_EQ(steps.next(), 18272251194007372292ULL);
    EXPECT_EQ(steps.next(), 8880335127932521344ULL);
    EXPECT_EQ(steps.next(), 9699496557522322711ULL);

    // A new generator with the same seed starts the sequence again. The expected digits follow
    // from where a draw lies in the 64-bit range, not from its remainder: the first draw is about
    // 0.9905 of the range and gives 9, although its last digit is 2.
    ConfirmerRandom integers(seed);
    EXPECT_EQ(integers.below(10), 9u);
    EXPECT_EQ(integers.below(10), 4u);
    EXPECT_EQ(integers.below(10), 5u);

    ConfirmerRandom reals(seed);
    // The same first draw mapped to the interval: -0.35 + 0.9905 * 0.7 is about 0.3434. The second
    // draw, at 0.4814 of the range, lands just below zero.
    EXPECT_EQ(reals.uniform(-0.35, 0.35), 0.34337850542602766);
    EXPECT_EQ(reals.uniform(-0.35, 0.35), -0.013017247666367748);

    // A zero hash would keep xorshift at zero forever.
    EXPECT_EQ(ConfirmerRandom(0).state(), 1u);
}

TEST(ConfirmerRandomTest, UniformStaysInClosedRange)
{
    ConfirmerRandom random(ConfirmerRandom::seedFor(u"validation", u"a.png"));
    for (int i = 0; i < 10000; ++i) {
        const double value = random.uniform(0.02, 0.98);
        // Both ends of the interval are allowed, whereas the bound given to below is itself
        // excluded.
        ASSERT_GE(value, 0.02);
        ASSERT_LE(value, 0.98);
        ASSERT_LT(random.below(3), 3u);
    }
}

TEST(BeforeAfterPlanTest, GoldenPositionsOfOneSample)
{
    const LabeledImage sample = sampleAt(QStringLiteral("/d/shot_0042.jpg"), QStringLiteral("impact"), true);
    const QList<ConfirmerHole> holes = {{0.5, 0.5, 0.01, 0.012}};
    // Without a diameter of its own the sample uses the first hole: its larger side is 40 pixels,
    // and 40 / 1.8 gives about 22.22.
    const double d = confirmerHoleDiameter(std::nullopt, holes, bigPicture);
    const QList<PlannedPicture> plan = planBeforeAfterPictures(sample, u"train", holes, bigPicture, d);
    // shift0 shows the arithmetic. The first draw, 0.34338, times 22.22 pixels over a width of
    // 4000 is 0.0019077, so x is 0.5019077. The second draw, -0.013017, times 22.22 over a height
    // of 3000 is -0.0000964, so y is 0.4999036. The draws are used in the order x, then y,
    // beginning with the first shift.
    const QList<PlannedPicture> expected = {
        {QStringLiteral("hole"), ConfirmerClass::newHole, {0.5, 0.5}},
        {QStringLiteral("shift0"), ConfirmerClass::newHole, {0.501907658363478, 0.4999035759432121}},
        {QStringLiteral("shift1"), ConfirmerClass::newHole, {0.5001003751854936, 0.49973083503499865}},
        {QStringLiteral("spot0"), ConfirmerClass::noNewHole, {0.15181693358595705, 0.5081408579801765}},
        {QStringLiteral("spot1"), ConfirmerClass::noNewHole, {0.2833265272520667, 0.17275713755055586}},
        {QStringLiteral("spot2"), ConfirmerClass::noNewHole, {0.21762229879489534, 0.9094125062020998}},
    };
    ASSERT_EQ(plan.size(), expected.size());
    for (qsizetype i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].kind, expected[i].kind);
        EXPECT_EQ(plan[i].target, expected[i].target) << i;
        // Compared exactly and without a tolerance, so even a reordered floating-point expression
        // can fail here.
        EXPECT_EQ(plan[i].point.x(), expected[i].point.x()) << i;
        EXPECT_EQ(plan[i].point.y(), expected[i].point.y()) << i;
    }

    // The split name is part of the seed.
    const QList<PlannedPicture> validation = planBeforeAfterPictures(sample, u"validation", holes, bigPicture, d);
    ASSERT_EQ(validation.size(), 6);
    // Index 1 is shift0 and index 3 is spot0. Both differ from the plan for "train", although
    // sample, holes and diameter are the same.
    EXPECT_EQ(validation[1].point.x(), 0.498770628799919);
    EXPECT_EQ(validation[3].point.x(), 0.6457393329265373);
}

TEST(BeforeAfterPlanTest, HoleDiameterAndCropSide)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::optional<double> holeDiameter;
        QList<ConfirmerHole> holes;
        QSize size;
        double diameter;
        int side;
    };
    // The side is three diameters, rounded, then raised to 32 and finally limited to the picture's
    // shorter side. So 22.22 gives 66.67 and 67, 12.5 gives 37.5 and 38, and 2 gives 6 and 32. In
    // the 20 by 100 picture 36 is cut to 20, which shows that the picture limit wins over the
    // minimum of 32. The diameter itself is kept between 1 and 4096, and it is 12 when there is no
    // usable hole.
    const Case cases[] = {
        {"no diameter, no hole", std::nullopt, {}, bigPicture, 12.0, 36},
        {"first hole's larger side / 1.8",
         std::nullopt,
         {{0.5, 0.5, 0.01, 0.012}, {0.1, 0.1, 0.5, 0.5}},
         bigPicture,
         40.0 / 1.8,
         67},
        {"own diameter wins", 20.0, {{0.5, 0.5, 0.01, 0.012}}, bigPicture, 20.0, 60},
        {"half rounds away from zero", 12.5, {}, bigPicture, 12.5, 38},
        {"at least 32", 2.0, {}, bigPicture, 2.0, 32},
        {"clamped low", -5.0, {}, bigPicture, 1.0, 32},
        {"clamped high, shorter side", 9000.0, {}, bigPicture, 4096.0, 3000},
        {"picture under 32 px", std::nullopt, {}, QSize(20, 100), 12.0, 20},
        {"not a number", std::nullopt, {{0.5, 0.5, nan, 0.1}}, bigPicture, 12.0, 36},
    };
    for (const Case& c : cases) {
        const double d = confirmerHoleDiameter(c.holeDiameter, c.holes, c.size);
        // The second case is a quotient without an exact binary form, so the diameter is compared
        // with a tolerance of a few units in the last place. The side is a whole number and
        // compared exactly.
        EXPECT_DOUBLE_EQ(d, c.diameter) << c.name;
        EXPECT_EQ(confirmerCropSide(c.size, d), c.side) << c.name;
    }
    // Even a picture without width gives a side of 1, so the result is never zero here.
    EXPECT_EQ(confirmerCropSide(QSize(0, 10), 12.0), 1);
}

TEST(BeforeAfterPlanTest, CropRectangleIsCentredAndSlidInwards)
{
    struct Case {
        QPointF point;
        QRect rect;
    };
    // The square keeps its side of 67 at the borders and moves instead of shrinking. At (1, 1) it
    // would start at 3966.5, so it is pushed back to 4000 - 67 = 3933 and 3000 - 67 = 2933. At x =
    // 0.0001 the centre is at 0.4 pixels, the start would be negative, and it becomes 0.
    const Case cases[] = {
        {{0.5, 0.5}, QRect(1967, 1467, 67, 67)}, // 2000 - 33.5 rounds up to 1967, 1500 - 33.5 to 1467
        {{0.0, 0.5}, QRect(0, 1467, 67, 67)},
        {{1.0, 1.0}, QRect(3933, 2933, 67, 67)},
        {{0.0001, 0.0}, QRect(0, 0, 67, 67)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(confirmerCropRect(bigPicture, c.point, 67), c.rect) << c.point.x() << "," << c.point.y();
}

TEST(BeforeAfterPlanTest, LabelLines)
{
    struct Case {
        const char* text;
        qsizetype holes;
    };
    // A line counts when it has exactly five fields separated by white space and the last four are
    // numbers. Other lines, blank ones included, add no hole.
    const Case cases[] = {
        {"", 0},
        {"0 0.5 0.5 0.1 0.1\n", 1},
        {"0 0.5 0.5 0.1 0.1\r\n\r\n1 0.2 0.3 0.05 0.05", 2},
        {"0 0.5 0.5 0.1 0.1 7", 0}, // six fields
        {"0 0.5 left 0.1 0.1", 0},  // a coordinate that is no number
        {"a 1.5 0.5 0.1 0.1", 1},   // the class is not looked at, nor the range
        {"  0\t0.5  0.5 0.1 0.1  ", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseConfirmerHoles(QString::fromUtf8(c.text)).size(), c.holes) << c.text;
    // The leading 3 is dropped and the other fields become centre x, centre y, width and height.
    // The default given by value(0) would fail the comparison if nothing had been parsed.
    EXPECT_EQ(parseConfirmerHoles(u"3 0.25 0.75 0.1 0.2").value(0), (ConfirmerHole{0.25, 0.75, 0.1, 0.2}));
}

TEST(BeforeAfterPlanTest, KindsPerSample)
{
    const QList<ConfirmerHole> one = {{0.5, 0.5, 0.01, 0.012}};
    // The centres run from 0.1 to 0.85, so the six holes all lie inside the picture, and the limit
    // of four old-hole pictures is what stops the list.
    QList<ConfirmerHole> six;
    for (int i = 0; i < 6; ++i)
        six.append({0.1 + 0.15 * i, 0.5, 0.01, 0.01});
    QList<ConfirmerHole> thirdOutside = six.mid(0, 4);
    // Only the third of four holes moves outside. Its picture is left out, but the next one keeps
    // its number, so the names jump from old1 to old3: the number is the position in the label.
    thirdOutside[2].cx = 1.2;

    LabeledImage clicked = sampleAt(QStringLiteral("/d/n.jpg"), QStringLiteral("impact"), false);
    clicked.clickX = 0.3;
    clicked.clickY = 0.7;
    LabeledImage clickedOutside = clicked;
    clickedOutside.clickX = 1.2;
    LabeledImage halfClicked = clicked;
    // With one coordinate missing the click must be treated as no click at all.
    halfClicked.clickY.reset();

    struct Case {
        const char* name;
        LabeledImage sample;
        QList<ConfirmerHole> holes;
        QStringList kinds;
    };
    const LabeledImage positive = sampleAt(QStringLiteral("/d/p.jpg"), QStringLiteral("impact"), true);
    const LabeledImage allHoles = sampleAt(QStringLiteral("/d/a.jpg"), QStringLiteral("allholes"), true);
    // A positive sample gives the hole, two shifted copies and three spots. A negative one gives
    // its click and two spots, and an all-holes image gives up to four old holes and one spot. A
    // point outside the picture drops its own entries and leaves the spots in place.
    const Case cases[] = {
        {"positive", positive, one, {"hole", "shift0", "shift1", "spot0", "spot1", "spot2"}},
        {"positive without holes", positive, {}, {"spot0", "spot1", "spot2"}},
        {"negative with click", clicked, one, {"false", "spot0", "spot1"}},
        {"negative, click outside", clickedOutside, one, {"spot0", "spot1"}},
        {"negative, half a click", halfClicked, {}, {"spot0", "spot1"}},
        {"all-holes, six holes", allHoles, six, {"old0", "old1", "old2", "old3", "spot"}},
        {"all-holes, one outside", allHoles, thirdOutside, {"old0", "old1", "old3", "spot"}},
    };
    for (const Case& c : cases) {
        const double d = confirmerHoleDiameter(std::nullopt, c.holes, bigPicture);
        const QList<PlannedPicture> plan = planBeforeAfterPictures(c.sample, u"train", c.holes, bigPicture, d);
        EXPECT_EQ(kinds(plan), c.kinds) << c.name;
        for (const PlannedPicture& picture : plan) {
            // Just the fresh hole and its shifts belong to the new-hole class. Old holes, false
            // clicks and random spots are examples of its opposite.
            const bool newHole = picture.kind == u"hole" || picture.kind.startsWith(u"shift");
            EXPECT_EQ(picture.target, newHole ? ConfirmerClass::newHole : ConfirmerClass::noNewHole) << c.name;
        }
    }
}

TEST(BeforeAfterPlanTest, ShiftsAreDrawnEvenWithoutHolePicture)
{
    const LabeledImage sample = sampleAt(QStringLiteral("/d/shot_0042.jpg"), QStringLiteral("impact"), true);
    const QList<ConfirmerHole> inside = {{0.5, 0.5, 0.01, 0.012}};
    const QList<ConfirmerHole> outside = {{1.5, 0.5, 0.01, 0.012}};
    // One diameter serves both plans, so the crop side and the distance that spots must keep are
    // equal, and a difference can come only from the hole's position.
    const double d = confirmerHoleDiameter(std::nullopt, inside, bigPicture);
    const QList<PlannedPicture> reference = planBeforeAfterPictures(sample, u"train", inside, bigPicture, d);
    const QList<PlannedPicture> plan = planBeforeAfterPictures(sample, u"train", outside, bigPicture, d);
    // Neither the hole nor its shifts fit, yet the spots come from the same generator positions.
    EXPECT_EQ(kinds(plan), (QStringList{"spot0", "spot1", "spot2"}));
    // The first three entries of the reference are the hole and its shifts. What remains must
    // match point for point, which fails if the draws for unusable shifts are skipped, since every
    // later spot would then use other numbers.
    EXPECT_EQ(plan.mid(0), reference.mid(3));
}

TEST(BeforeAfterPlanTest, SpotsKeepAwayFromHoles)
{
    // The twelve holes lie on a diagonal from (0.05, 0.1) to (0.93, 0.87), which makes it likely
    // that a random candidate has to be rejected.
    QList<ConfirmerHole> holes;
    for (int i = 0; i < 12; ++i)
        holes.append({0.05 + 0.08 * i, 0.1 + 0.07 * i, 0.05, 0.05});
    const QSize size(400, 300);
    const LabeledImage sample = sampleAt(QStringLiteral("/d/a.jpg"), QStringLiteral("allholes"), true);
    for (const char* split : {"train", "validation", "other"}) {
        const double d = confirmerHoleDiameter(std::nullopt, holes, size);
        // Here a hole is 20 pixels wide, so the diameter is 11.11, the side 33 and the required
        // distance 39.6 pixels.
        const double keepAway = 1.2 * confirmerCropSide(size, d);
        for (const PlannedPicture& picture :
             planBeforeAfterPictures(sample, QString::fromLatin1(split), holes, size, d)) {
            if (!picture.kind.startsWith(u"spot"))
                continue;
            for (const ConfirmerHole& hole : holes)
                EXPECT_GT(std::hypot((picture.point.x() - hole.cx) * 400, (picture.point.y() - hole.cy) * 300),
                          keepAway);
        }
    }

    // In a 40 x 40 picture every place is close to a centred hole: each spot gives up after its
    // candidates and none is written.
    const QList<ConfirmerHole> centre = {{0.5, 0.5, 0.1, 0.1}};
    const LabeledImage positive = sampleAt(QStringLiteral("/d/p.jpg"), QStringLiteral("impact"), true);
    // A diameter of 12 gives a side of 36 and a distance of 43.2 pixels, while even the corners
    // are only about 28.3 pixels from the centre. The hole and its shifts are not bound by that
    // distance and remain.
    const QList<PlannedPicture> plan = planBeforeAfterPictures(positive, u"train", centre, QSize(40, 40), 12.0);
    EXPECT_EQ(kinds(plan), (QStringList{"hole", "shift0", "shift1"}));
}

TEST(ConfirmerPictureSourceTest, PartialJpegDecodingMatchesWholeDecoding)
{
    QTemporaryDir folder;
    const QImage image = texture(QSize(333, 251), 11);
    // The sets include squares that touch the right and bottom edges (301 + 32 = 333, 219 + 32 =
    // 251), squares requested from bottom to top, overlapping squares and the whole picture.
    // Neither 333 nor 251 is a multiple of 8, so the last JPEG blocks are only partly used.
    const QList<QList<QRect>> rectSets = {
        {QRect(0, 0, 32, 32)},
        {QRect(301, 219, 32, 32), QRect(5, 7, 40, 40)},
        {QRect(100, 17, 61, 61), QRect(130, 40, 61, 61), QRect(250, 190, 61, 61), QRect(0, 120, 61, 61)},
        {QRect(0, 0, 333, 251)},
    };
    // Both layouts are needed: a baseline file stores its rows from top to bottom, while a
    // progressive one spreads each row over several scans.
    for (const bool progressive : {false, true}) {
        const QString path = folder.filePath(progressive ? QStringLiteral("p.jpg") : QStringLiteral("b.jpg"));
        writeFile(path, encode(image, "jpg", progressive));
        const auto source = ConfirmerPictureSource::open(path);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->size(), image.size());
        const QImage whole = source->decodeWhole();
        ASSERT_FALSE(whole.isNull());
        for (const QList<QRect>& rects : rectSets) {
            // The same source answers the sets one after another, so a call must not use it up.
            // The crops have to come back in the order of the request.
            const auto crops = source->crops(rects);
            ASSERT_TRUE(crops);
            ASSERT_EQ(crops->size(), rects.size());
            for (qsizetype i = 0; i < rects.size(); ++i)
                EXPECT_EQ(crops->at(i), whole.copy(rects[i]))
                    << progressive << " " << rects[i].x() << "," << rects[i].y();
        }
    }
}

// The PNG kinds the fast reader takes give the general reader's pixels; the others, and image
// data it cannot inflate, are read by the general reader with its outcome.
TEST(ConfirmerPictureSourceTest, PngSquaresEqualTheGeneralReadersPixels)
{
    QTemporaryDir folder;
    const QImage rgb = texture(QSize(203, 157), 21);
    QImage rgba = rgb.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < rgba.height(); ++y) {
        for (int x = 0; x < rgba.width(); ++x) {
            const QRgb pixel = rgba.pixel(x, y);
            // Alpha runs through the full range from 0 to 255, so fully, partly and not
            // transparent pixels are all blended.
            rgba.setPixel(x, y, qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), (x * 5 + y * 3) % 256));
        }
    }
    const auto png = [](const QImage& image, int quality) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        // For PNG the quality sets the compression effort and loses nothing. A higher number packs
        // less: 80 stands for zlib level 1 and 0 for level 9 in the cases below.
        writer.setQuality(quality);
        EXPECT_TRUE(writer.write(image));
        return bytes;
    };
    // Sets the checksum of the chunk whose type starts at typeAt.
    const auto seal = [](QByteArray& bytes, qsizetype typeAt) {
        // A PNG chunk is a four-byte big-endian length, a four-byte type, the body and a checksum.
        // The length counts the body alone, but the checksum covers type and body, hence length +
        // 4. With a body of 4 bytes, 8 bytes are summed and the result goes to typeAt + 8.
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + typeAt - 4);
        qToBigEndian(libdeflate_crc32(0, bytes.constData() + typeAt, length + 4), bytes.data() + typeAt + 4 + length);
    };
    // The PNG with one more chunk right after its header.
    const auto withChunk = [&](QByteArray bytes, const char* type, const QByteArray& body) {
        QByteArray chunk(4, '\0');
        qToBigEndian(static_cast<quint32>(body.size()), chunk.data());
        // The four zero bytes at the end only reserve room for the checksum, which seal can
        // compute once the chunk is in place.
        chunk += QByteArray(type, 4) + body + QByteArray(4, '\0');
        // The header chunk takes 4 + 4 + 13 + 4 = 25 bytes, so the new chunk starts at byte 33.
        // That puts it before the image data, where PNG requires these chunk types to be.
        const qsizetype at = 8 + 25; // signature and header chunk
        bytes.insert(at, chunk);
        // The type follows the four length bytes, which is why the position passed on is at + 4.
        seal(bytes, at + 4);
        return bytes;
    };
    // One byte of the image data changed and its chunk's checksum made right again: the data no
    // longer inflates to what it was.
    QByteArray damaged = png(rgb, 80);
    const qsizetype idat = damaged.indexOf("IDAT");
    // Offset 40 counts from the type, so the change falls 36 bytes into the body and past the
    // two-byte zlib header. The exclusive-or with a value other than zero is certain to alter the
    // byte.
    damaged[idat + 40] = static_cast<char>(damaged[idat + 40] ^ 0x55);
    seal(damaged, idat);

    struct Case {
        const char* name;
        QByteArray bytes;
        bool fast;
    };
    // The last column says whether the probe accepts the file for fast reading. The damaged file
    // is accepted too, so its fault must come to light later, when the crops are read.
    const Case cases[] = {
        {"RGB, zlib level 1", png(rgb, 80), true},
        {"RGB, zlib level 9", png(rgb, 0), true},
        {"RGB with a gamma chunk", withChunk(png(rgb, 80), "gAMA", QByteArray::fromHex("0000b18f")), true},
        {"RGB with a transparent colour", withChunk(png(rgb, 80), "tRNS", QByteArray::fromHex("001500ca0042")), false},
        {"RGBA", png(rgba, 80), true},
        {"grey", png(rgb.convertToFormat(QImage::Format_Grayscale8), 80), false},
        {"palette", png(rgb.convertToFormat(QImage::Format_Indexed8), 80), false},
        {"16 bits per channel", png(rgb.convertToFormat(QImage::Format_RGBA64), 80), false},
        {"damaged image data", damaged, true},
    };
    // Squares over the whole picture, and squares that end short of its right and bottom edges,
    // so that only the first bytes of the first rows are unfiltered.
    const QList<QList<QRect>> rectSets = {
        {QRect(0, 0, 32, 32), QRect(171, 125, 32, 32), QRect(50, 60, 61, 61), QRect(0, 0, 203, 157)},
        {QRect(3, 0, 32, 32), QRect(50, 60, 61, 61)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(probePngForCrops(c.bytes).has_value(), c.fast) << c.name;
        const QString path = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        writeFile(path, c.bytes);
        const QImage reference = QImage::fromData(c.bytes);
        const auto source = ConfirmerPictureSource::open(path);
        // A file of a fast kind opens even if its data later turns out to be broken. Any other
        // file opens only when the general reader can read it.
        ASSERT_EQ(source.has_value(), !reference.isNull() || c.fast) << c.name;
        for (const QList<QRect>& rects : rectSets) {
            const auto crops = source->crops(rects);
            // After opening, crops must succeed exactly when the general reader does, and this
            // holds for each set of squares.
            ASSERT_EQ(crops.has_value(), !reference.isNull()) << c.name;
            if (reference.isNull())
                continue;
            for (qsizetype i = 0; i < rects.size(); ++i) {
                QImage expected(rects[i].size(), QImage::Format_RGB32);
                // Transparent pixels show the canvas grey through them, so the expected square is
                // painted over that grey and not copied directly.
                expected.fill(qRgb(confirmerCanvasGrey, confirmerCanvasGrey, confirmerCanvasGrey));
                QPainter painter(&expected);
                painter.drawImage(0, 0, reference.copy(rects[i]));
                painter.end();
                EXPECT_EQ(crops->at(i), expected) << c.name << " " << rects.size() << " " << i;
            }
        }
    }
}

// The JPEG with the size its frame header declares replaced: the data still describes the
// small picture, so a decoder that believes the header runs out of data.
QByteArray withDeclaredSize(QByteArray jpeg, int width, int height)
{
    // The scan starts after the two bytes that open every JPEG, and the bound keeps the writes up
    // to i + 8 inside the array.
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            // After the two marker bytes come two for the length and one for the precision, so the
            // height starts at i + 5 and the width at i + 7, high byte first. 12000 is 0x2EE0 and
            // is stored as 2E E0.
            jpeg[i + 5] = static_cast<char>(height >> 8);
            jpeg[i + 6] = static_cast<char>(height & 0xFF);
            jpeg[i + 7] = static_cast<char>(width >> 8);
            jpeg[i + 8] = static_cast<char>(width & 0xFF);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

TEST(ConfirmerPictureSourceTest, HostileAndDamagedJpegsAreUndecodable)
{
    QTemporaryDir folder;
    const QImage image = texture(QSize(333, 251), 5);
    const QByteArray baseline = encode(image, "jpg");
    const QByteArray progressive = encode(image, "jpg", true);
    QByteArray corrupt = baseline;
    for (qsizetype i = corrupt.size() / 2; i < corrupt.size() / 2 + 64; ++i)
        corrupt[i] = static_cast<char>(0xFF); // markers where the picture data belongs
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        // A 12000 x 12000 picture is far beyond Qt's allocation limit: refused from its header.
        {"hugeDeclaredProgressive", withDeclaredSize(progressive, 12000, 12000)},
        {"hugeDeclaredBaseline", withDeclaredSize(baseline, 12000, 12000)},
        {"truncatedBaseline", baseline.left(baseline.size() / 2)},
        {"truncatedProgressive", progressive.left(progressive.size() * 2 / 3)},
        {"corruptData", corrupt},
    };
    // Squares spread over the whole picture, the bottom rows included.
    const QList<QRect> rects = {QRect(0, 0, 32, 32), QRect(150, 110, 40, 40), QRect(290, 210, 40, 40)};
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".jpg"));
        writeFile(path, c.bytes);
        const auto source = ConfirmerPictureSource::open(path);
        // Refusing the file when it is opened and failing at the crops both count as undecodable.
        // The test does not fix which of the two happens.
        EXPECT_FALSE(source && source->crops(rects)) << c.name;
    }
    // The untouched files still decode.
    for (const QByteArray& bytes : {baseline, progressive}) {
        const QString path = folder.filePath(QStringLiteral("whole.jpg"));
        writeFile(path, bytes);
        const auto source = ConfirmerPictureSource::open(path);
        ASSERT_TRUE(source);
        EXPECT_TRUE(source->crops(rects));
    }
}

// Gives each test a temporary folder with the two output folders and with helpers that write
// source pictures, run the builder and read the results back. The output folders' names are the
// prefixes seen in the lists of files that build returns.
class BeforeAfterBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        newHoles_ = folder_.filePath(QStringLiteral("bullet_hole"));
        noNewHoles_ = folder_.filePath(QStringLiteral("background"));
        QDir().mkpath(newHoles_);
        QDir().mkpath(noNewHoles_);
    }

    // A positive new-impact sample: a JPEG after picture, a PNG pre-shot picture and a label.
    LabeledImage positiveSample(const QString& stem, int phase = 0,
                                const QString& label = QStringLiteral("0 0.4 0.6 0.05 0.06"))
    {
        // The stem may contain a subfolder, as in "sub/s3", which yields another source path with
        // the same file name.
        LabeledImage sample = sampleAt(folder_.filePath(QStringLiteral("images/") + stem + QStringLiteral(".jpg")),
                                       QStringLiteral("impact"), true);
        writeFile(sample.image, encode(texture(afterSize_, phase), "jpg"));
        sample.preShot = folder_.filePath(QStringLiteral("pre/") + stem + QStringLiteral("_pre.png"));
        // The earlier picture differs from the later one in size and phase, so using the wrong
        // picture, or the pixel position of one in the other, changes the crop.
        writeFile(*sample.preShot, encode(texture(beforeSize_, phase + 100), "png"));
        sample.label = folder_.filePath(QStringLiteral("labels/") + stem + QStringLiteral(".txt"));
        writeFile(sample.label, label.toUtf8());
        return sample;
    }

    struct Result {
        qint64 newHoles = 0;
        qint64 noNewHoles = 0;
        QStringList files;
    };
    // The counts come from the builder, while the names are read from disk, new holes first and
    // each folder sorted by name. Files of an earlier run are listed as well, so call clearOutput
    // in between when that matters.
    Result build(const QList<LabeledImage>& samples, const QString& split = QStringLiteral("train"), int workers = 1)
    {
        Result result;
        buildBeforeAfterPicturesForSplit(samples, split, newHoles_, noNewHoles_, result.newHoles, result.noNewHoles,
                                         workers);
        for (const QString& folder : {newHoles_, noNewHoles_}) {
            for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
                result.files.append(QFileInfo(folder).fileName() + QStringLiteral("/") + name);
        }
        return result;
    }
    QByteArray picture(const QString& relative) const { return readFile(folder_.filePath(relative)); }
    // Removes just the two output folders and uses SetUp to create them again. The source pictures
    // stay, so the same samples can be built again.
    void clearOutput()
    {
        QDir(newHoles_).removeRecursively();
        QDir(noNewHoles_).removeRecursively();
        SetUp();
    }

    QTemporaryDir folder_;
    QString newHoles_;
    QString noNewHoles_;
    QSize afterSize_{400, 300};
    QSize beforeSize_{360, 280};
};

TEST_F(BeforeAfterBuildTest, WritesNamedCanvasesWithBothCrops)
{
    const LabeledImage sample = positiveSample(QStringLiteral("shot_0042"));
    const Result result = build({sample});
    EXPECT_EQ(result.newHoles, 3);
    EXPECT_EQ(result.noNewHoles, 3);
    // A name is made of source, model, file stem and kind, joined by double underscores.
    EXPECT_EQ(result.files, (QStringList{"bullet_hole/impact__Pistol_25m__shot_0042__hole.png",
                                         "bullet_hole/impact__Pistol_25m__shot_0042__shift0.png",
                                         "bullet_hole/impact__Pistol_25m__shot_0042__shift1.png",
                                         "background/impact__Pistol_25m__shot_0042__spot0.png",
                                         "background/impact__Pistol_25m__shot_0042__spot1.png",
                                         "background/impact__Pistol_25m__shot_0042__spot2.png"}));

    const QByteArray png = picture(QStringLiteral("bullet_hole/impact__Pistol_25m__shot_0042__hole.png"));
    ASSERT_GT(png.size(), 26);
    EXPECT_EQ(png.mid(1, 3), "PNG");
    EXPECT_EQ(int(png[25]), 2) << "colour type RGB, no alpha";
    // Byte 25 checked above is the colour type: 8 bytes of signature, 8 of chunk length and type,
    // 8 of width and height, then the bit depth at 24.
    const QImage canvas = QImage::fromData(png);
    ASSERT_EQ(canvas.size(), QSize(320, 320));

    // Each half is its picture's square around the hole, scaled to 160 x 160.
    const double d = 0.05 * 400 / 1.8; // the hole's width is the larger side
    const auto expectedHalf = [&](const QImage& whole) {
        const int side = confirmerCropSide(whole.size(), d);
        const QRect rect = confirmerCropRect(whole.size(), QPointF(0.4, 0.6), side);
        return whole.copy(rect)
            .scaled(160, 160, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage before = expectedHalf(ConfirmerPictureSource::open(*sample.preShot)->decodeWhole());
    const QImage after = expectedHalf(ConfirmerPictureSource::open(sample.image)->decodeWhole());
    const QImage shown = canvas.convertToFormat(QImage::Format_RGB32);
    // The halves fill rows 80 to 239, the earlier picture on the left, leaving 80 grey rows above
    // and below. The points (319, 79) and (0, 240) tested next lie directly against those borders.
    EXPECT_EQ(shown.copy(0, 80, 160, 160), before);
    EXPECT_EQ(shown.copy(160, 80, 160, 160), after);
    for (const QPoint corner : {QPoint(0, 0), QPoint(319, 79), QPoint(0, 240), QPoint(319, 319)})
        EXPECT_EQ(shown.pixel(corner), qRgb(128, 128, 128));
}

TEST_F(BeforeAfterBuildTest, AllHolesImageIsItsOwnBeforePicture)
{
    LabeledImage sample =
        positiveSample(QStringLiteral("wall"), 5, QStringLiteral("0 0.2 0.3 0.05 0.05\n0 0.7 0.6 0.05 0.05\n"));
    sample.source = QStringLiteral("allholes");
    sample.preShot.reset();
    const Result result = build({sample});
    EXPECT_EQ(result.newHoles, 0);
    // Two old holes and one spot. The hole count stays at zero although the label has holes,
    // because none of them is new.
    EXPECT_EQ(result.noNewHoles, 3);
    const QImage canvas = QImage::fromData(picture(QStringLiteral("background/allholes__Pistol_25m__wall__old1.png")));
    ASSERT_FALSE(canvas.isNull());
    // With no earlier picture the same crop fills both halves, so they must agree in every pixel.
    EXPECT_EQ(canvas.copy(0, 80, 160, 160), canvas.copy(160, 80, 160, 160));
    EXPECT_TRUE(result.files.contains(QStringLiteral("background/allholes__Pistol_25m__wall__spot.png")));
}

TEST_F(BeforeAfterBuildTest, PictureThatCannotBeMadeWritesNothing)
{
    struct Case {
        const char* name;
        std::function<void(LabeledImage&)> spoil;
    };
    const Case cases[] = {
        {"after picture unreadable", [&](LabeledImage& s) { writeFile(s.image, "not a picture"); }},
        {"after picture missing", [&](LabeledImage& s) { QFile::remove(s.image); }},
        {"JPEG start, then no header",
         [&](LabeledImage& s) { writeFile(s.image, QByteArray("\xff\xd8\xff\xe0junk", 8)); }},
        {"no pre-shot picture", [&](LabeledImage& s) { s.preShot.reset(); }},
        {"pre-shot picture unreadable", [&](LabeledImage& s) { writeFile(*s.preShot, "\x89PNG broken"); }},
    };
    for (const Case& c : cases) {
        // The source files are written afresh for each case, since the previous one has damaged or
        // removed them.
        LabeledImage sample = positiveSample(QStringLiteral("bad"));
        c.spoil(sample);
        const Result result = build({sample});
        EXPECT_EQ(result.newHoles + result.noNewHoles, 0) << c.name;
        EXPECT_TRUE(result.files.isEmpty()) << c.name;
        clearOutput();
    }

    // A folder that cannot be written to: nothing is counted.
    const LabeledImage sample = positiveSample(QStringLiteral("good"));
    qint64 newHoles = 0;
    qint64 noNewHoles = 0;
    // The builder is not expected to create the target folders, and a picture must be counted only
    // once it has been written.
    buildBeforeAfterPictures(sample, QStringLiteral("train"), folder_.filePath(QStringLiteral("missing/a")),
                             folder_.filePath(QStringLiteral("missing/b")), newHoles, noNewHoles);
    EXPECT_EQ(newHoles + noNewHoles, 0);
}

TEST_F(BeforeAfterBuildTest, RepeatableAndSeededBySplit)
{
    const LabeledImage sample = positiveSample(QStringLiteral("shot_0042"));
    const QString spot = QStringLiteral("background/impact__Pistol_25m__shot_0042__spot0.png");
    const QString hole = QStringLiteral("bullet_hole/impact__Pistol_25m__shot_0042__hole.png");
    (void)build({sample});
    const QByteArray firstSpot = picture(spot);
    const QByteArray firstHole = picture(hole);
    (void)build({sample});
    EXPECT_EQ(picture(spot), firstSpot);
    EXPECT_EQ(picture(hole), firstHole);
    (void)build({sample}, QStringLiteral("validation"));
    // The split is part of the seed, so the random spot moves, while the hole's position comes
    // from the label and stays.
    EXPECT_NE(picture(spot), firstSpot);
    EXPECT_EQ(picture(hole), firstHole); // the hole itself does not move
}

TEST_F(BeforeAfterBuildTest, WorkersWriteWhatOneThreadWrites)
{
    QList<LabeledImage> samples;
    for (int i = 0; i < 9; ++i)
        samples.append(positiveSample(QStringLiteral("s") + QString::number(i), i * 17));
    // Two samples whose pictures share their names: the later one's pictures must win.
    LabeledImage twin = positiveSample(QStringLiteral("sub/s3"), 999);
    // Placed ahead of the plain s3, so three samples compete for the same output names, and the
    // twin appended last is the one that must remain.
    samples.insert(2, positiveSample(QStringLiteral("other/s3"), 555));
    samples.append(twin);

    const auto snapshot = [&] {
        QMap<QString, QByteArray> files;
        // Zero workers is tried as well and must give the same files as a fixed number of them.
        for (const QString& name : build(samples, QStringLiteral("train"), 0).files)
            files.insert(name, picture(name));
        return files;
    };
    const Result single = build(samples, QStringLiteral("train"), 1);
    QMap<QString, QByteArray> reference;
    for (const QString& name : single.files)
        reference.insert(name, picture(name));
    // Eleven samples give three pictures per class. The count includes overwritten pictures: there
    // are nine different stems, so each folder holds only 27 files.
    EXPECT_EQ(single.newHoles, 33);
    EXPECT_EQ(single.noNewHoles, 33);

    // The twin, built last, decides the content of the shared names.
    clearOutput();
    (void)build({twin});
    // The twin built alone supplies the bytes that must be found under the shared name after the
    // full run.
    const QByteArray twinHole = picture(QStringLiteral("bullet_hole/impact__Pistol_25m__s3__hole.png"));
    EXPECT_EQ(reference.value(QStringLiteral("bullet_hole/impact__Pistol_25m__s3__hole.png")), twinHole);

    for (const int workers : {2, 4, 8}) {
        clearOutput();
        Result parallel = build(samples, QStringLiteral("train"), workers);
        EXPECT_EQ(parallel.newHoles, single.newHoles) << workers;
        EXPECT_EQ(parallel.noNewHoles, single.noNewHoles) << workers;
        QMap<QString, QByteArray> files;
        for (const QString& name : parallel.files)
            files.insert(name, picture(name));
        // Compares names and contents together, so a missing file, an extra file or a wrong winner
        // among the shared names fails alike.
        EXPECT_EQ(files, reference) << workers;
    }
    clearOutput();
    EXPECT_EQ(snapshot(), reference);
}

// Pixels of the pictures built from PNG files (after pictures and pre-shot pictures, with and
// without alpha, a pre-shot crop at the bottom edge) as the builder made them when it decoded
// every PNG whole: faster decoding must not change a single pixel.
TEST_F(BeforeAfterBuildTest, PicturesFromPngFilesKeepTheirPixels)
{
    LabeledImage positive = positiveSample(QStringLiteral("p"), 3);
    // The path still ends in .jpg while the content is now PNG, so the reader has to go by the
    // bytes and not by the suffix.
    writeFile(positive.image, encode(texture(afterSize_, 3), "png"));

    LabeledImage negative = positiveSample(QStringLiteral("n"), 40, QString());
    negative.positive = false;
    negative.clickX = 0.9;
    // At 0.99 * 280 = 277 fewer than three rows are left below the click, so the square in the
    // earlier picture has to slide up to the bottom edge.
    negative.clickY = 0.99;
    writeFile(negative.image, encode(texture(afterSize_, 40), "png"));
    QImage translucent = texture(beforeSize_, 77).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < translucent.height(); ++y) {
        for (int x = 0; x < translucent.width(); ++x) {
            const QRgb pixel = translucent.pixel(x, y);
            translucent.setPixel(x, y, qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), (x * 3 + y) % 256));
        }
    }
    writeFile(*negative.preShot, encode(translucent, "png"));

    LabeledImage wall =
        positiveSample(QStringLiteral("wall"), 9, QStringLiteral("0 0.2 0.3 0.05 0.05\n0 0.7 0.97 0.05 0.05\n"));
    wall.source = QStringLiteral("allholes");
    wall.preShot.reset();
    writeFile(wall.image, encode(texture(afterSize_, 9), "png"));

    const Result result = build({positive, negative, wall});
    QStringList pixels;
    for (const QString& name : result.files) {
        const QImage canvas = QImage::fromData(picture(name)).convertToFormat(QImage::Format_RGB32);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (int y = 0; y < canvas.height(); ++y)
            hash.addData(QByteArrayView(canvas.constScanLine(y), canvas.width() * 4));
        pixels.append(QFileInfo(name).completeBaseName() + QLatin1Char(' ') +
                      QString::fromLatin1(hash.result().toHex().left(16)));
    }
    // The order is that of build: the new-hole folder first, then the other, each sorted by name,
    // so "allholes" stands before "impact". The hashes are cut to 16 hex digits, and the folder is
    // not part of the text.
    const QStringList golden = {
        "impact__Pistol_25m__p__hole ee8dba93c2047168",      "impact__Pistol_25m__p__shift0 6d5cee01b212ec84",
        "impact__Pistol_25m__p__shift1 09940e30edc5166d",    "allholes__Pistol_25m__wall__old0 d589018b73341170",
        "allholes__Pistol_25m__wall__old1 0e4ce7119f161506", "allholes__Pistol_25m__wall__spot d37f32c459d22752",
        "impact__Pistol_25m__n__false b521f2568e765152",     "impact__Pistol_25m__n__spot0 f95bdb4a0bb6aa2f",
        "impact__Pistol_25m__n__spot1 d72b72e350b8485b",     "impact__Pistol_25m__p__spot0 9839ce1c9a1d2192",
        "impact__Pistol_25m__p__spot1 504105df5429b1b6",     "impact__Pistol_25m__p__spot2 f8dd86a81547f7a1",
    };
    EXPECT_EQ(pixels, golden);
}

} // namespace
} // namespace scorvane
