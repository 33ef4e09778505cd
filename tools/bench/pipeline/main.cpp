// Runs one whole Create ML pipeline (shot confirmer or hole detector) on a freshly generated
// default demo dataset in a temporary home folder, printing every stage and log line with the
// seconds since the start, and the time of each stage. At the end it prints how the progress bar
// and the remaining-time estimate the window shows went: every ten seconds of the run, the bar,
// the estimate and the time that was really left until the model was installed.
//
//   bench_pipeline_run confirmer|detector [iterations]
#include "controller/RemainingTimeEstimate.h"
#include "createml/ConfirmerPipeline.h"
#include "createml/DetectorPipeline.h"
#include "demo/DemoDataset.h"
#include "run/CreateMLJobHandle.h"
#include "run/RunReporter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

namespace {

using namespace scorvane;

// Prints what the pipeline reports, with the time since the start.
class PrintingReporter : public RunReporter {
public:
    PrintingReporter() { clock_.start(); }

    bool isConnected() const override { return true; }
    void reportStage(const QString& stage, double progress, bool) override
    {
        {
            std::lock_guard guard(mutex_);
            bar_ = std::max(bar_, progress);
        }
        print(QStringLiteral("stage \"%1\" at %2").arg(stage).arg(progress, 0, 'f', 2));
    }
    void appendConsole(const QString& text) override { print(text); }
    void setStatus(const QString& status, const QString&) override { print(QStringLiteral("status: ") + status); }
    void reportTrainingProgress(const ProgressBand& band, double fraction, double secondsSinceStart) override
    {
        std::lock_guard guard(mutex_);
        const double f = std::clamp(fraction, 0.0, 1.0);
        bar_ = std::max(bar_, band.base + band.span * f);
        samples_.push_back({elapsed(), bar_, estimate_.update(f, secondsSinceStart, band.tailSeconds)});
    }
    void rememberExportName(const QString& name) override { print(QStringLiteral("export name: ") + name); }
    void endSucceeded(const std::optional<QString>& path, const QString& status, const QString&) override
    {
        finished_ = elapsed();
        print(QStringLiteral("installed %1: %2").arg(path.value_or(QString()), status));
    }
    void endFailed(const QString& status, const QString& details) override { print(status + u' ' + details); }
    void endCancelled(const QString& status, const QString&) override { print(status); }

    // The bar and the estimate every ten seconds, beside the time really left.
    void printProgressTable()
    {
        if (!finished_) {
            std::printf("the run did not install a model; no progress table\n");
            return;
        }
        std::printf("\n| elapsed | bar | estimate | actual remaining |\n|---|---|---|---|\n");
        double next = 0;
        for (const Sample& sample : samples_) {
            if (sample.elapsed < next)
                continue;
            next = std::floor(sample.elapsed / 10) * 10 + 10;
            std::printf("| %s | %.0f %% | %s | %s |\n", qPrintable(duration(sample.elapsed)), sample.bar * 100,
                        sample.estimate ? qPrintable(duration(*sample.estimate)) : "Estimating…",
                        qPrintable(duration(*finished_ - sample.elapsed)));
        }
    }

private:
    struct Sample {
        double elapsed;
        double bar;
        std::optional<double> estimate;
    };

    double elapsed() const { return static_cast<double>(clock_.elapsed()) / 1000.0; }
    static QString duration(double seconds)
    {
        const int s = std::max(0, static_cast<int>(std::lround(seconds)));
        return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    }
    void print(const QString& line)
    {
        std::lock_guard guard(mutex_);
        std::printf("%8.1f s  %s\n", elapsed(), qPrintable(line));
        std::fflush(stdout);
    }

    std::mutex mutex_;
    QElapsedTimer clock_;
    RemainingTimeEstimate estimate_;
    double bar_ = 0;
    std::vector<Sample> samples_;
    std::optional<double> finished_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool detector = args.size() > 1 && args.at(1) == u"detector";
    const qint64 iterations = args.size() > 2 ? args.at(2).toLongLong() : (detector ? 2000 : 50);

    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");

    QElapsedTimer clock;
    clock.start();
    const demo::DemoRoots roots = demo::demoDatasetRoots(home.path());
    QString error;
    if (!demo::generateDemoDatasets(demo::DemoOptions{}, roots, &error)) {
        std::fprintf(stderr, "demo dataset: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("demo dataset generated in %.1f s\n", static_cast<double>(clock.elapsed()) / 1000.0);

    CreateMLRunInputs inputs;
    inputs.options.newImpactRoot = roots.newImpact;
    inputs.options.allHolesRoot = roots.allHoles;
    inputs.selectedTarget = inputs.allTargetsLabel = QStringLiteral("All Target Models");
    inputs.iterations = iterations;
    inputs.handle = std::make_shared<CreateMLJobHandle>();
    PrintingReporter reporter;
    if (detector)
        runDetectorTraining(reporter, inputs);
    else
        runConfirmerTraining(reporter, inputs);
    reporter.printProgressTable();
    return 0;
}
