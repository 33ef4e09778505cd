// Benchmark of the shot confirmer's before/after picture builder, run by hand:
//
//   bench_confirmer [--data folder] [--days N] [--per-day N] [--rounds N] [--workers W]
//
// The samples are a demo dataset in the companion app's layout (JPEG pictures of several sizes,
// each new-impact sample with its real PNG pre-shot picture), generated into --data unless it
// already holds one. Every new-impact sample with a pre-shot picture is used. In alternation, in
// one run: the decode-only baseline (djpeg of each sample's JPEG picture to /dev/null, one after
// the other), the same full decode with libjpeg inside this process (djpeg without its process
// start), the builder on one worker and the builder on W workers; the speed ratio per round
// (baseline time over one-worker time: at least 1 is the goal) and the scaling of W workers, each
// as min / median / max. Then: whether the W-worker files equal the one-worker files, the size of
// the written PNG files against the PNG writer's default compression (goal at most 1.15 x), the
// pre-shot squares cut by the builder's reader against a whole decode by the image reader, the
// floor of one worker against the djpeg baseline (the two steps no builder can skip: inflating the
// image data of every pre-shot PNG, which deflate does not let one enter midway, and compressing
// the written pictures at libdeflate's fastest level), and the peak memory of a child process that
// only loads the samples and builds their pictures, once and three times over.

#include "createml/BeforeAfterPictures.h"
#include "createml/ConfirmerPictureSource.h"
#include "createml/PngCrops.h"
#include "createml/PngWriting.h"
#include "dataset/DatasetLayout.h"
#include "dataset/LabeledImage.h"
#include "demo/DemoDataset.h"
#include "support/Interleaved.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <libdeflate.h>

using namespace scorvane;

namespace {

struct Options {
    QString data;
    int days = 2;
    int perDay = 6;
    int rounds = 3;
    int workers = std::min(8, QThread::idealThreadCount());
    QString memoryRun; // child mode: the output folder
    int cycles = 1;    // child mode: how many times the samples are built
};

Options parse(const QStringList& arguments)
{
    Options options;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const QString& key = arguments[i];
        const QString& value = arguments[i + 1];
        if (key == u"--data")
            options.data = value;
        else if (key == u"--days")
            options.days = value.toInt();
        else if (key == u"--per-day")
            options.perDay = value.toInt();
        else if (key == u"--rounds")
            options.rounds = value.toInt();
        else if (key == u"--workers")
            options.workers = value.toInt();
        else if (key == u"--memory-run")
            options.memoryRun = value;
        else if (key == u"--cycles")
            options.cycles = value.toInt();
    }
    return options;
}

// The new-impact samples of the demo dataset below data that have a pre-shot picture.
QList<LabeledImage> usableSamples(const QString& data)
{
    QList<LabeledImage> samples;
    const demo::DemoRoots roots = demo::demoDatasetRoots(data);
    for (const LabeledImage& sample : loadSamples(roots.newImpact, layout::impactSource.toString(), std::nullopt)) {
        if (sample.preShot)
            samples.append(sample);
    }
    return samples;
}

double build(const QList<LabeledImage>& samples, const QString& output, int workers, qint64* pictures = nullptr)
{
    QDir(output).removeRecursively();
    const QString newHoles = output + QStringLiteral("/bullet_hole");
    const QString noNewHoles = output + QStringLiteral("/background");
    QDir().mkpath(newHoles);
    QDir().mkpath(noNewHoles);
    qint64 newHoleCount = 0;
    qint64 noNewHoleCount = 0;
    const double seconds = bench::secondsOf([&] {
        buildBeforeAfterPicturesForSplit(samples, QStringLiteral("train"), newHoles, noNewHoles, newHoleCount,
                                         noNewHoleCount, workers);
    });
    if (pictures != nullptr)
        *pictures = newHoleCount + noNewHoleCount;
    return seconds;
}

double decodeBaseline(const QString& djpeg, const QList<LabeledImage>& samples)
{
    return bench::secondsOf([&] {
        for (const LabeledImage& sample : samples) {
            QProcess process;
            process.start(djpeg, {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), sample.image});
            process.waitForFinished(-1);
            if (process.exitCode() != 0)
                std::fprintf(stderr, "djpeg failed on %s\n", qPrintable(sample.image));
        }
    });
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What djpeg does for each sample's JPEG picture, inside this process: a full decode to RGB rows.
double decodeInProcess(const QList<QByteArray>& jpegs)
{
    return bench::secondsOf([&] {
        std::vector<unsigned char> row;
        for (const QByteArray& data : jpegs) {
            jpeg_decompress_struct info;
            jpeg_error_mgr errors;
            info.err = jpeg_std_error(&errors);
            jpeg_create_decompress(&info);
            jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                         static_cast<unsigned long>(data.size()));
            jpeg_read_header(&info, TRUE);
            jpeg_start_decompress(&info);
            row.resize(static_cast<std::size_t>(info.output_width) * static_cast<std::size_t>(info.output_components));
            JSAMPROW rows[1] = {row.data()};
            while (info.output_scanline < info.output_height)
                jpeg_read_scanlines(&info, rows, 1);
            jpeg_finish_decompress(&info);
            jpeg_destroy_decompress(&info);
        }
    });
}

// The zlib stream of a PNG's image data and the size of what it inflates to.
struct ImageData {
    QByteArray compressed;
    std::size_t inflated = 0;
};

ImageData imageDataOf(const QByteArray& png)
{
    ImageData data;
    const std::optional<PngLayout> layout = probePngForCrops(png);
    if (!layout)
        return data;
    for (const auto& [offset, length] : layout->imageData)
        data.compressed.append(png.constData() + offset, static_cast<qsizetype>(length));
    const std::size_t bytesPerPixel = layout->alpha ? 4 : 3;
    data.inflated = (static_cast<std::size_t>(layout->size.width()) * bytesPerPixel + 1) *
                    static_cast<std::size_t>(layout->size.height());
    return data;
}

// The floor of one worker, in seconds: inflating every pre-shot's image data whole, then
// compressing the filtered rows of every written picture again at libdeflate level 1; and the size
// of the pictures at that level against the default compression's, through sizeRatio.
double builderFloor(const std::vector<ImageData>& preShots, const std::vector<ImageData>& written, qint64 defaultBytes,
                    double* sizeRatio)
{
    std::vector<std::vector<unsigned char>> filtered;
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    for (const ImageData& picture : written) {
        filtered.emplace_back(picture.inflated);
        (void)libdeflate_zlib_decompress(decompressor, picture.compressed.constData(),
                                         static_cast<std::size_t>(picture.compressed.size()), filtered.back().data(),
                                         picture.inflated, nullptr);
    }
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
    std::vector<unsigned char> out;
    qint64 total = 0;
    const double seconds = bench::secondsOf([&] {
        for (const ImageData& picture : preShots) {
            out.resize(picture.inflated);
            (void)libdeflate_zlib_decompress(decompressor, picture.compressed.constData(),
                                             static_cast<std::size_t>(picture.compressed.size()), out.data(),
                                             picture.inflated, nullptr);
        }
        for (const std::vector<unsigned char>& rows : filtered) {
            out.resize(libdeflate_zlib_compress_bound(compressor, rows.size()));
            total += static_cast<qint64>(
                libdeflate_zlib_compress(compressor, rows.data(), rows.size(), out.data(), out.size()));
        }
    });
    libdeflate_free_compressor(compressor);
    libdeflate_free_decompressor(decompressor);
    *sizeRatio = defaultBytes > 0 ? double(total) / double(defaultBytes) : 0.0;
    return seconds;
}

QMap<QString, QByteArray> fileHashes(const QString& folder)
{
    QMap<QString, QByteArray> hashes;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            hashes.insert(QDir(folder).relativeFilePath(path),
                          QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return hashes;
}

// The written files' size against the same canvases at the writer's default compression, and the
// time per picture and relative size of a few zlib levels and of the builder's own writer.
qint64 comparePngSizes(const QString& folder)
{
    qint64 written = 0;
    QList<QImage> canvases;
    QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        written += QFileInfo(path).size();
        canvases.append(QImage(path).convertToFormat(QImage::Format_RGB32));
    }
    // The writer's quality q stands for zlib level (100 - q) * 9 / 91; -1 is its default level.
    const auto encodeAll = [&](int quality, double* msPerPicture) {
        qint64 total = 0;
        const double seconds = bench::secondsOf([&] {
            for (const QImage& canvas : canvases) {
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                QImageWriter writer(&buffer, "png");
                writer.setQuality(quality);
                writer.write(canvas);
                total += bytes.size();
            }
        });
        *msPerPicture = canvases.isEmpty() ? 0 : seconds * 1000 / canvases.size();
        return total;
    };
    double defaultMs = 0;
    const qint64 atDefault = encodeAll(-1, &defaultMs);
    std::printf("PNG writer on %lld canvases: default %.2f ms/picture", static_cast<long long>(canvases.size()),
                defaultMs);
    for (const auto& [level, quality] : {std::pair{1, 80}, std::pair{2, 70}, std::pair{4, 50}}) {
        double ms = 0;
        const qint64 size = encodeAll(quality, &ms);
        std::printf("; level %d %.2f ms, %.3f x size", level, ms, atDefault > 0 ? double(size) / atDefault : 0.0);
    }
    qint64 ours = 0;
    const double oursSeconds = bench::secondsOf([&] {
        for (const QImage& canvas : canvases)
            ours += encodeRgbPng(canvas).size();
    });
    std::printf("; the builder's writer %.2f ms, %.3f x size",
                canvases.isEmpty() ? 0 : oursSeconds * 1000 / canvases.size(),
                atDefault > 0 ? double(ours) / atDefault : 0.0);
    const double ratio = atDefault > 0 ? double(written) / double(atDefault) : 0.0;
    std::printf("\nPNG bytes: %lld written, %lld at the default compression: %.3f x (goal at most 1.15): %s\n",
                static_cast<long long>(written), static_cast<long long>(atDefault), ratio,
                ratio <= 1.15 ? "met" : "MISSED");
    return atDefault;
}

// The squares of every sample's pre-shot picture, cut by the builder's reader (the fast PNG path)
// and by decoding the whole picture with the general image reader and copying them out, in
// alternation; the rectangles are those of the sample's own pictures.
void comparePreShotReading(const QList<LabeledImage>& samples, int rounds)
{
    QList<QList<QRect>> rects;
    for (const LabeledImage& sample : samples) {
        const QSize size = QImageReader(*sample.preShot).size();
        const int side = confirmerCropSide(size, 12.0);
        QList<QRect> these;
        for (const double y : {0.1, 0.5, 0.9})
            these.append(confirmerCropRect(size, QPointF(0.5, y), side));
        rects.append(these);
    }
    bench::Pairing reading;
    for (int round = 0; round < rounds; ++round) {
        reading.baseline.push_back(bench::secondsOf([&] {
            for (qsizetype i = 0; i < samples.size(); ++i) {
                const QImage whole(*samples[i].preShot);
                for (const QRect& rect : rects[i])
                    (void)whole.copy(rect);
            }
        }));
        reading.step.push_back(bench::secondsOf([&] {
            for (qsizetype i = 0; i < samples.size(); ++i) {
                if (const auto source = ConfirmerPictureSource::open(*samples[i].preShot))
                    (void)source->crops(rects[i]);
            }
        }));
    }
    reading.print("pre-shot squares, the builder's reader", "whole decode by the image reader",
                  bench::Pairing::Ratio::speed, "above 1");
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

// Child mode: the peak memory before and after building, in KiB.
int memoryRun(const Options& options)
{
    const QList<LabeledImage> samples = usableSamples(options.data);
    const qint64 loaded = peakMemoryKiB();
    for (int cycle = 0; cycle < options.cycles; ++cycle)
        (void)build(samples, options.memoryRun + QStringLiteral("/") + QString::number(cycle), options.workers);
    std::printf("%lld %lld\n", static_cast<long long>(loaded), static_cast<long long>(peakMemoryKiB()));
    return 0;
}

QStringList childPeakMemory(const Options& options, int cycles)
{
    QTemporaryDir output;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory-run"), output.path(), QStringLiteral("--data"), options.data,
                 QStringLiteral("--workers"), QString::number(options.workers), QStringLiteral("--cycles"),
                 QString::number(cycles)});
    child.waitForFinished(-1);
    return QString::fromLatin1(child.readAllStandardOutput().trimmed()).split(u' ');
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Options options = parse(application.arguments());
    if (!options.memoryRun.isEmpty())
        return memoryRun(options);

    QTemporaryDir temporary;
    if (options.data.isEmpty())
        options.data = temporary.filePath(QStringLiteral("data"));
    if (!QFileInfo::exists(demo::demoDatasetRoots(options.data).newImpact)) {
        demo::DemoOptions demoOptions;
        demoOptions.days = options.days;
        demoOptions.perDay = options.perDay;
        demoOptions.allHolesPerDay = 0;
        QString error;
        if (!demo::generateDemoDatasets(demoOptions, demo::demoDatasetRoots(options.data), &error)) {
            std::fprintf(stderr, "demo dataset: %s\n", qPrintable(error));
            return 1;
        }
    }
    const QList<LabeledImage> samples = usableSamples(options.data);
    qint64 megapixels = 0;
    for (const LabeledImage& sample : samples)
        megapixels += QImageReader(sample.image).size().width() * qint64{QImageReader(sample.image).size().height()};
    std::printf("%lld new-impact samples with a PNG pre-shot picture from the demo dataset in %s, %.1f megapixels "
                "per picture on average\n",
                static_cast<long long>(samples.size()), qPrintable(options.data),
                samples.isEmpty() ? 0.0 : megapixels / 1e6 / samples.size());
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (samples.isEmpty() || djpeg.isEmpty()) {
        std::fprintf(stderr, "no samples, or no djpeg\n");
        return 1;
    }
    std::printf("baseline: djpeg -outfile /dev/null <picture>, one process per sample; builder: "
                "buildBeforeAfterPicturesForSplit on 1 and on %d workers\n",
                options.workers);
    std::fflush(stdout);

    const QString one = temporary.filePath(QStringLiteral("one"));
    const QString many = temporary.filePath(QStringLiteral("many"));
    QList<QByteArray> jpegs;
    for (const LabeledImage& sample : samples)
        jpegs.append(fileBytes(sample.image));
    qint64 pictures = 0;
    (void)decodeBaseline(djpeg, samples); // warms the cache
    bench::Pairing perWorker;
    bench::Pairing inProcess;
    bench::Pairing scaling;
    for (int round = 0; round < options.rounds; ++round) {
        perWorker.baseline.push_back(decodeBaseline(djpeg, samples));
        inProcess.baseline.push_back(decodeInProcess(jpegs));
        perWorker.step.push_back(build(samples, one, 1, &pictures));
        inProcess.step.push_back(perWorker.step.back());
        scaling.baseline.push_back(perWorker.step.back());
        scaling.step.push_back(build(samples, many, options.workers));
    }
    std::printf("%lld pictures per build\n", static_cast<long long>(pictures));
    perWorker.print("builder, 1 worker", "djpeg baseline", bench::Pairing::Ratio::speed, "at least 1.00");
    inProcess.print("builder, 1 worker", "the same decode in this process", bench::Pairing::Ratio::speed,
                    "none, for reference");
    const QByteArray goal = QByteArray::number(0.7 * std::min(options.workers, 8), 'f', 2);
    const QByteArray name = "builder, " + QByteArray::number(options.workers) + " workers";
    scaling.print(name.constData(), "1 worker", bench::Pairing::Ratio::speed, goal.constData());

    const bool identical = fileHashes(one) == fileHashes(many);
    std::printf("files identical to one worker: %s\n", identical ? "yes" : "NO");
    const qint64 defaultBytes = comparePngSizes(one);
    comparePreShotReading(samples, options.rounds);

    std::vector<ImageData> preShots;
    for (const LabeledImage& sample : samples)
        preShots.push_back(imageDataOf(fileBytes(*sample.preShot)));
    std::vector<ImageData> written;
    QDirIterator writtenFiles(one, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (writtenFiles.hasNext())
        written.push_back(imageDataOf(fileBytes(writtenFiles.next())));
    bench::Pairing floor;
    double levelOneSize = 0;
    for (int round = 0; round < options.rounds; ++round) {
        floor.baseline.push_back(decodeBaseline(djpeg, samples));
        floor.step.push_back(builderFloor(preShots, written, defaultBytes, &levelOneSize));
    }
    std::printf("floor: inflating the %zu pre-shot PNGs whole and compressing the %zu written pictures at "
                "libdeflate level 1 (%.3f x the default size)\n",
                preShots.size(), written.size(), levelOneSize);
    floor.print("floor of 1 worker", "djpeg baseline", bench::Pairing::Ratio::speed, "the most a builder can reach");

    for (const int cycles : {1, 3}) {
        const QStringList peak = childPeakMemory(options, cycles);
        std::printf("peak memory of the builder's process, %lld samples built %d time(s) on %d workers: %s KiB "
                    "(%s KiB after loading the samples)\n",
                    static_cast<long long>(samples.size()), cycles, options.workers, qPrintable(peak.value(1)),
                    qPrintable(peak.value(0)));
        std::fflush(stdout);
    }
    return identical ? 0 : 1;
}
