// Opens the validation results view on many large pictures and measures what a user would feel:
// the longest time the main thread went without running its events (a 5 ms timer's longest gap)
// while the view opens, is scrolled from top to bottom and its threshold slider is moved, and the
// process's memory (peak and at the end). The pictures are generated once into a folder and
// reused; each carries 12 labelled holes and boxes around them, some found, some missed, some
// false alarms.
//
//   bench_results_view [pictures = 500] [megapixels = 12] [picture folder = /tmp/scorvane-results-bench]
#include "results/ValidationResults.h"
#include "ui/ThresholdSlider.h"
#include "ui/ThumbnailCache.h"
#include "ui/ValidationPictureList.h"
#include "ui/ValidationResultsWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

using namespace scorvane;

namespace {

// "VmHWM" (peak) or "VmRSS" (now) of this process in megabytes.
double memoryMegabytes(const char* field)
{
    // The kernel writes the line as the field name, a tab, the padded number and "kB". The callers
    // pass the name with its colon, so skipping one character more leaves number and unit, and
    // 204800 kB becomes 200 MB. A return of -1 means the file or the field could not be read, as
    // on a system without /proc.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<int>(std::strlen(field)) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Solves width * (3/4 width) = pixels for a 4:3 picture: 12 megapixels give sqrt(16,000,000) =
// 4000, so 4000x3000.
QSize pictureSize(double megapixels)
{
    const int width = static_cast<int>(std::lround(std::sqrt(megapixels * 1e6 * 4.0 / 3.0)));
    return {width, width * 3 / 4};
}

// The index is the seed, so the same index and size give the same 12 holes on each call.
// writePicture draws them and makeResults labels them independently, and the two agree only
// because of this. Box positions are centres; the margin of 100 keeps the 40-pixel boxes inside
// the picture and needs sides longer than 200 pixels.
std::vector<learning::PixelBox> holesOf(int index, QSize size)
{
    std::mt19937 random(static_cast<unsigned>(index));
    std::uniform_real_distribution<double> x(100, size.width() - 100);
    std::uniform_real_distribution<double> y(100, size.height() - 100);
    std::vector<learning::PixelBox> holes;
    for (int i = 0; i < 12; ++i)
        holes.push_back({x(random), y(random), 40, 40});
    return holes;
}

// A paper target with its holes, written as JPEG unless the file is already there.
void writePicture(const QString& path, int index, QSize size)
{
    // Asks the reader for the stored size instead of decoding the picture. A missing or unreadable
    // file gives an invalid size and is written, as is one of another size. The drawing itself is
    // not compared, so after changing it, use an empty folder.
    if (QImageReader(path).size() == size)
        return;
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0xe8, 0xe2, 0xd0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 6));
    for (int ring = 1; ring <= 8; ++ring)
        painter.drawEllipse(QPoint(size.width() / 2, size.height() / 2), ring * size.height() / 18,
                            ring * size.height() / 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x20, 0x20));
    for (const auto& hole : holesOf(index, size))
        painter.drawEllipse(QPointF(hole.x, hole.y), 14, 14);
    // Painting has to be finished before the image under the painter is saved.
    painter.end();
    picture.save(path, "JPEG", 85);
}

// Builds the results without running a detector. The fixed seed repeats the same scores in each
// run, so runs with equal arguments show the same view.
results::ValidationResults makeResults(const QString& folder, int count, QSize size)
{
    std::vector<results::DetectorPictureResult> pictures;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> score(0.0, 1.0);
    for (int i = 0; i < count; ++i) {
        results::DetectorPictureResult picture;
        picture.path = QDir(folder).filePath(QStringLiteral("impact__Fox__%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        picture.size = size;
        picture.targetModel = QStringLiteral("Fox");
        picture.truth = holesOf(i, size);
        // Each hole gets a detection slightly off its label: the overlap is 37x39 = 1443 of a
        // union of 1753 pixels, about 0.82. With scores spread evenly from 0 to 1, moving the
        // threshold changes which holes count as found.
        for (const auto& hole : picture.truth)
            picture.detections.push_back({{hole.x + 2, hole.y - 2, 38, 42}, score(random)});
        // One more box at a fixed place, normally away from the holes, supplies the false alarm.
        picture.detections.push_back({{200, 200, 40, 40}, score(random)});
        // Comes after both lists are filled, since it pairs the detections with the truth.
        picture.match();
        pictures.push_back(std::move(picture));
    }
    learning::DetectorMetrics logged;
    logged.pictureCount = count;
    logged.boxCount = count * 12;
    return {results::DetectorValidation(std::move(pictures), 0.5, logged), {}, folder};
}

// The longest gaps between the ticks of a 5 ms main-thread timer.
class StallMeter {
public:
    StallMeter()
    {
        timer_.setInterval(5);
        timer_.setTimerType(Qt::PreciseTimer);
        // A tick is delivered only when the main thread runs its events, so blocking work shows up
        // as one long gap: ticks at 5, 10 and 90 ms record 5, 5 and 80. The slot holds this, which
        // stays valid because the timer is a member and dies with the meter.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            gaps_.push_back(static_cast<double>(now - last_) / 1e6);
            last_ = now;
        });
    }
    // Drops the gaps of the previous phase, so one meter can serve several phases in turn. The
    // first gap counts from here, not from the first tick.
    void start()
    {
        gaps_.clear();
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    // Includes the work since the last tick, up to now.
    void stop()
    {
        gaps_.push_back(static_cast<double>(clock_.nsecsElapsed() - last_) / 1e6);
        timer_.stop();
    }
    [[nodiscard]] double longest() const { return gaps_.empty() ? 0 : *std::max_element(gaps_.begin(), gaps_.end()); }
    [[nodiscard]] double percentile(double share) const
    {
        std::vector<double> sorted = gaps_;
        std::sort(sorted.begin(), sorted.end());
        // Takes the element at the rounded-down rank without interpolating: with 200 gaps, 0.99 *
        // 199 = 197.01 picks index 197. The share must lie between 0 and 1.
        return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    std::vector<double> gaps_;
};

void runEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // processEvents returns once nothing is pending instead of waiting, so this loop spins and the
    // meter's ticks arrive promptly. A slow event handler can carry it past the requested time.
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin when constructed. A value set
    // by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 500;
    const double megapixels = argc > 2 ? std::atof(argv[2]) : 12.0;
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("/tmp/scorvane-results-bench");
    const QSize size = pictureSize(megapixels);
    QDir().mkpath(folder);

    QElapsedTimer clock;
    clock.start();
    const auto results = std::make_shared<const results::ValidationResults>(makeResults(folder, count, size));
    QThreadPool writers;
    // Limits the memory of the generation: a 12-megapixel RGB32 image takes 48 MB, so four at once
    // hold about 192 MB.
    writers.setMaxThreadCount(4);
    for (int i = 0; i < count; ++i)
        writers.start(
            [&, i] { writePicture(results->detector()->pictures()[static_cast<std::size_t>(i)].path, i, size); });
    // The tasks refer to results and size on this stack, and the view needs finished files, so
    // nothing may go on before they end.
    writers.waitForDone();
    std::printf("%d pictures of %dx%d (%.1f MP) ready in %.1f s\n", count, size.width(), size.height(),
                size.width() * size.height() / 1e6, static_cast<double>(clock.elapsed()) / 1000.0);
    // Forget the peak of the generation, so the peak below is the view's (Linux: "5" resets VmHWM).
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    // QFile buffers the write; closing sends it to the kernel before the memory is read and the
    // view is made.
    clearRefs.close();
    const double before = memoryMegabytes("VmRSS:");

    StallMeter meter;
    // Started before the window is constructed, so that constructing and showing it fall into the
    // measured gaps.
    meter.start();
    clock.restart();
    ValidationResultsWindow window(results);
    const double made = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    window.resize(1100, 900);
    window.show();
    const double shown = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    runEventsFor(1500);
    std::printf("view made in %.1f ms, shown after %.1f ms\n", made, shown);
    meter.stop();
    std::printf("open: longest stall %.1f ms, 99th percentile %.1f ms\n", meter.longest(), meter.percentile(0.99));

    ValidationPictureList& list = window.pictureList();
    QScrollBar* bar = list.verticalScrollBar();
    meter.start();
    clock.restart();
    // Half-page steps bring a row into view more than once. The lower limit of 1 keeps the loop
    // advancing when the page step is below 2.
    for (int position = bar->minimum(); position <= bar->maximum(); position += std::max(1, bar->pageStep() / 2)) {
        bar->setValue(position);
        runEventsFor(40);
    }
    // The steps can stop short of the end: with a maximum of 1000 and a step of 300 the last
    // position is 900. The wait afterwards lets late loading count too.
    bar->setValue(bar->maximum());
    runEventsFor(1500);
    meter.stop();
    std::printf("scroll through all pictures in %.1f s: longest stall %.1f ms, 99th percentile %.1f ms, "
                "thumbnails kept %d\n",
                static_cast<double>(clock.elapsed()) / 1000.0, meter.longest(), meter.percentile(0.99),
                list.thumbnails().cachedCount());

    meter.start();
    // The 21 in the printed text is fixed and fits 0, 5, ... 100; change it together with this
    // step or the slider's range.
    for (int value = 0; value <= ThresholdSlider::steps; value += 5) {
        window.thresholdSlider().setValue(value);
        runEventsFor(20);
    }
    meter.stop();
    std::printf("threshold 0 to 1 in 21 steps: longest stall %.1f ms, 99th percentile %.1f ms\n", meter.longest(),
                meter.percentile(0.99));
    std::printf("memory: %.0f MB before the view, %.0f MB now, %.0f MB at the peak\n", before,
                memoryMegabytes("VmRSS:"), memoryMegabytes("VmHWM:"));
    return 0;
}
