// Benchmark of the shot confirmer's before/after picture builder, run by hand:
//
//   bench_confirmer [--samples N] [--workers W] [--size 4000x3000] [--baseline N] [--data folder]
//
// It generates N new-impact samples (JPEG targets with holes, each with a pre-shot picture) in a
// temporary folder and reports, in one run: the samples per second of a decode-only baseline
// (djpeg of each sample's picture and pre-shot picture to /dev/null, one after the other), of the
// builder on one worker and on W workers, whether the W-worker files equal the one-worker files,
// the size of the written PNG files against Qt's default compression, and the peak memory of a
// child process building 300 and 3000 samples.

#include "createml/BeforeAfterPictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <unistd.h>

using namespace scorvane;

namespace {

constexpr int distinctPictures = 4;

struct Options {
    int samples = 300;
    int workers = std::min(8, QThread::idealThreadCount());
    QSize size{4000, 3000};
    int baselineSamples = 100;
    QString memoryRun; // child mode: build this many samples and print the peak memory
    QString data;      // where the generated pictures are kept between runs (default: temporary)
};

// A target photo: paper with grain, printed rings, a few holes. The after picture has one more
// hole than its before picture.
QImage targetPhoto(QSize size, quint32 seed, bool withNewHole, QPointF newHole)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int grain = 214 + static_cast<int>(random.bounded(5u)); // sensor noise of about 2 levels
            line[x] = qRgb(grain, grain - 4, grain - 12);
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const double unit = std::min(size.width(), size.height()) / 22.0;
    for (int ring = 10; ring >= 1; --ring) {
        painter.setPen(QPen(ring <= 4 ? Qt::white : Qt::black, unit / 12));
        painter.setBrush(ring <= 4 ? QColor(20, 20, 20) : QColor(235, 232, 220));
        painter.drawEllipse(centre, ring * unit, ring * unit);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(15, 12, 10));
    for (int i = 0; i < 8; ++i)
        painter.drawEllipse(QPointF(random.bounded(size.width()), random.bounded(size.height())), unit / 5, unit / 5);
    if (withNewHole)
        painter.drawEllipse(QPointF(newHole.x() * size.width(), newHole.y() * size.height()), unit / 5, unit / 5);
    return image;
}

bool writeJpeg(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "jpg");
    writer.setQuality(85);
    return writer.write(image);
}

// N samples sharing a few distinct picture pairs through symbolic links (the decoding work is
// the same, the disk stays small). Positive samples carry one hole each at a varying place;
// every seventh sample is a missed shot with a click position.
QList<LabeledImage> generateSamples(const QString& folder, int count, QSize size)
{
    QDir().mkpath(folder + QStringLiteral("/images"));
    QDir().mkpath(folder + QStringLiteral("/labels"));
    QDir().mkpath(folder + QStringLiteral("/pre_shot"));
    QStringList afters;
    QStringList befores;
    for (int p = 0; p < distinctPictures; ++p) {
        const QString after = QStringLiteral("%1/source_%2.jpg").arg(folder).arg(p);
        const QString before = QStringLiteral("%1/source_%2_pre.jpg").arg(folder).arg(p);
        if (!QFile::exists(after)) {
            const QPointF hole(0.3 + 0.1 * p, 0.4 + 0.05 * p);
            writeJpeg(targetPhoto(size, 100 + p, true, hole), after);
            writeJpeg(targetPhoto(size, 100 + p, false, hole), before);
        }
        afters.append(after);
        befores.append(before);
    }
    QList<LabeledImage> samples;
    QRandomGenerator random(7);
    for (int i = 0; i < count; ++i) {
        LabeledImage sample;
        const QString stem = QStringLiteral("shot_%1").arg(i, 5, 10, QLatin1Char('0'));
        sample.image = QStringLiteral("%1/images/%2.jpg").arg(folder, stem);
        sample.label = QStringLiteral("%1/labels/%2.txt").arg(folder, stem);
        sample.preShot = QStringLiteral("%1/pre_shot/%2_pre.png").arg(folder, stem);
        sample.model = QStringLiteral("Pistol/25m");
        sample.source = QStringLiteral("impact");
        sample.positive = i % 7 != 6;
        QFile::link(afters[i % distinctPictures], sample.image);
        QFile::link(befores[i % distinctPictures], *sample.preShot);
        QFile label(sample.label);
        label.open(QIODevice::WriteOnly);
        if (sample.positive) {
            label.write(QStringLiteral("0 %1 %2 0.006 0.008\n")
                            .arg(0.1 + 0.8 * random.generateDouble())
                            .arg(0.1 + 0.8 * random.generateDouble())
                            .toUtf8());
        } else {
            sample.clickX = random.generateDouble();
            sample.clickY = random.generateDouble();
        }
        samples.append(sample);
    }
    return samples;
}

struct BuildResult {
    double seconds = 0;
    qint64 newHoles = 0;
    qint64 noNewHoles = 0;
};

BuildResult build(const QList<LabeledImage>& samples, const QString& output, int workers)
{
    QDir(output).removeRecursively();
    const QString newHoles = output + QStringLiteral("/bullet_hole");
    const QString noNewHoles = output + QStringLiteral("/background");
    QDir().mkpath(newHoles);
    QDir().mkpath(noNewHoles);
    BuildResult result;
    QElapsedTimer timer;
    timer.start();
    buildBeforeAfterPicturesForSplit(samples, QStringLiteral("train"), newHoles, noNewHoles, result.newHoles,
                                     result.noNewHoles, workers);
    result.seconds = timer.nsecsElapsed() / 1e9;
    return result;
}

QMap<QString, QByteArray> fileHashes(const QString& folder)
{
    QMap<QString, QByteArray> hashes;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        hashes.insert(QDir(folder).relativeFilePath(path),
                      QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return hashes;
}

// Written size against the same canvases written at Qt's default PNG compression, and a table of
// the writer's quality settings (time per picture and size against the default).
std::pair<qint64, qint64> pngSizes(const QString& folder)
{
    qint64 written = 0;
    QList<QImage> canvases;
    QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        written += QFileInfo(path).size();
        canvases.append(QImage(path).convertToFormat(QImage::Format_RGB32));
    }
    const auto encodeAll = [&](int quality, double* msPerPicture) {
        qint64 total = 0;
        QElapsedTimer timer;
        timer.start();
        for (const QImage& canvas : canvases) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "png");
            writer.setQuality(quality);
            writer.write(canvas);
            total += bytes.size();
        }
        *msPerPicture = canvases.isEmpty() ? 0 : timer.nsecsElapsed() / 1e6 / canvases.size();
        return total;
    };
    double defaultMs = 0;
    const qint64 atDefault = encodeAll(-1, &defaultMs);
    std::printf("PNG writer: default %.2f ms/picture", defaultMs);
    for (const int quality : {80, 70, 60, 50}) {
        double ms = 0;
        const qint64 size = encodeAll(quality, &ms);
        std::printf("; quality %d %.2f ms, %.3f x size", quality, ms, atDefault > 0 ? double(size) / atDefault : 0.0);
    }
    std::printf("\n");
    return {written, atDefault};
}

double decodeBaseline(const QList<LabeledImage>& samples, int count)
{
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (djpeg.isEmpty())
        return 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        for (const QString& picture : {samples[i].image, *samples[i].preShot}) {
            QProcess process;
            process.start(djpeg, {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), picture});
            process.waitForFinished(-1);
            if (process.exitCode() != 0)
                std::fprintf(stderr, "djpeg failed on %s\n", qPrintable(picture));
        }
    }
    return count / (timer.nsecsElapsed() / 1e9);
}

qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 childPeakMemory(const QString& folder, int samples, int workers, QSize size)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory-run"), folder, QStringLiteral("--samples"), QString::number(samples),
                 QStringLiteral("--workers"), QString::number(workers), QStringLiteral("--size"),
                 QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
    child.waitForFinished(-1);
    return child.readAllStandardOutput().trimmed().toLongLong();
}

Options parse(const QStringList& arguments)
{
    Options options;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const QString& key = arguments[i];
        const QString& value = arguments[i + 1];
        if (key == u"--samples")
            options.samples = value.toInt();
        else if (key == u"--workers")
            options.workers = value.toInt();
        else if (key == u"--baseline")
            options.baselineSamples = value.toInt();
        else if (key == u"--data")
            options.data = value;
        else if (key == u"--memory-run")
            options.memoryRun = value;
        else if (key == u"--size") {
            const QStringList parts = value.split(u'x');
            options.size = QSize(parts.value(0).toInt(), parts.value(1).toInt());
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const Options options = parse(application.arguments());

    if (!options.memoryRun.isEmpty()) {
        const QList<LabeledImage> samples =
            generateSamples(options.memoryRun + QStringLiteral("/data"), options.samples, options.size);
        (void)build(samples, options.memoryRun + QStringLiteral("/out"), options.workers);
        std::printf("%lld\n", static_cast<long long>(peakMemoryKiB()));
        return 0;
    }

    QTemporaryDir temporary;
    const QString data = options.data.isEmpty() ? temporary.filePath(QStringLiteral("data")) : options.data;
    if (!options.data.isEmpty()) {
        // Keep the expensive source pictures, rebuild the links and labels.
        for (const char* sub : {"images", "labels", "pre_shot"})
            QDir(data + QLatin1Char('/') + QLatin1String(sub)).removeRecursively();
    }
    std::printf("generating %d samples of %dx%d...\n", options.samples, options.size.width(), options.size.height());
    std::fflush(stdout);
    const QList<LabeledImage> samples = generateSamples(data, options.samples, options.size);

    const int baselineCount = std::min<int>(options.baselineSamples, samples.size());
    const double baseline = decodeBaseline(samples, baselineCount);
    std::printf("decode-only baseline (djpeg x2, %d samples): %.2f samples/s\n", baselineCount, baseline);

    const BuildResult one = build(samples, temporary.filePath(QStringLiteral("one")), 1);
    const double oneRate = samples.size() / one.seconds;
    std::printf("builder, 1 worker:  %.2f samples/s (%.2f x baseline), %lld new-hole + %lld no-new-hole pictures\n",
                oneRate, baseline > 0 ? oneRate / baseline : 0.0, static_cast<long long>(one.newHoles),
                static_cast<long long>(one.noNewHoles));
    const BuildResult many = build(samples, temporary.filePath(QStringLiteral("many")), options.workers);
    const double manyRate = samples.size() / many.seconds;
    std::printf("builder, %d workers: %.2f samples/s (%.2f x one worker, goal %.2f)\n", options.workers, manyRate,
                manyRate / oneRate, 0.7 * std::min(options.workers, 8));
    const bool identical = fileHashes(temporary.filePath(QStringLiteral("one"))) ==
                               fileHashes(temporary.filePath(QStringLiteral("many"))) &&
                           one.newHoles == many.newHoles && one.noNewHoles == many.noNewHoles;
    std::printf("files identical to one worker: %s\n", identical ? "yes" : "NO");
    const auto [written, atDefault] = pngSizes(temporary.filePath(QStringLiteral("one")));
    std::printf("PNG bytes: %lld written, %lld at Qt's default compression (%.3f x)\n", static_cast<long long>(written),
                static_cast<long long>(atDefault), atDefault > 0 ? double(written) / double(atDefault) : 0.0);

    for (const int count : {300, 3000}) {
        QTemporaryDir child;
        const qint64 peak = childPeakMemory(child.path(), count, options.workers, options.size);
        std::printf("peak memory, %d samples on %d workers: %lld KiB\n", count, options.workers,
                    static_cast<long long>(peak));
        std::fflush(stdout);
    }
    return identical ? 0 : 1;
}
