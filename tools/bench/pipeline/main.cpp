// Runs one whole Create ML pipeline (shot confirmer or hole detector) on a freshly generated
// default demo dataset in a temporary home folder, printing every stage and log line with the
// seconds since the start, and the time of each stage.
//
//   bench_pipeline_run confirmer|detector [iterations]
#include "createml/ConfirmerPipeline.h"
#include "createml/CreateMLJobHandle.h"
#include "createml/DetectorPipeline.h"
#include "createml/RunReporter.h"
#include "demo/DemoDataset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <mutex>

namespace {

using namespace scorvane;

// Prints what the pipeline reports, with the time since the start.
class PrintingReporter : public RunReporter {
public:
    PrintingReporter() { clock_.start(); }

    bool isConnected() const override { return true; }
    void reportStage(const QString& stage, double progress, bool) override
    {
        print(QStringLiteral("stage \"%1\" at %2").arg(stage).arg(progress, 0, 'f', 2));
    }
    void appendConsole(const QString& text) override { print(text); }
    void setStatus(const QString& status, const QString&) override { print(QStringLiteral("status: ") + status); }
    void reportTrainingProgress(const ProgressBand&, double, double) override {}
    void rememberExportName(const QString& name) override { print(QStringLiteral("export name: ") + name); }
    void endSucceeded(const std::optional<QString>& path, const QString& status, const QString&) override
    {
        print(QStringLiteral("installed %1: %2").arg(path.value_or(QString()), status));
    }
    void endFailed(const QString& status, const QString& details) override { print(status + u' ' + details); }
    void endCancelled(const QString& status, const QString&) override { print(status); }

private:
    void print(const QString& line)
    {
        std::lock_guard guard(mutex_);
        std::printf("%8.1f s  %s\n", static_cast<double>(clock_.elapsed()) / 1000.0, qPrintable(line));
        std::fflush(stdout);
    }

    std::mutex mutex_;
    QElapsedTimer clock_;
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
    return 0;
}
