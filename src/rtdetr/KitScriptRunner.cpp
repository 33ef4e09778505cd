#include "rtdetr/KitScriptRunner.h"

#include "platform/Localization.h"
#include "platform/TrainerError.h"
#include "rtdetr/ChildProcesses.h"
#include "run/CreateMLJobHandle.h"

#include <QProcessEnvironment>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include <poll.h>
#include <unistd.h>

namespace scorvane {
namespace {

// Keeps a process in the shared registry for the lifetime of the object.
class Registration {
public:
    explicit Registration(std::shared_ptr<ChildProcess> process)
        : process_(process.get())
    {
        ChildProcesses::shared().add(std::move(process));
    }
    ~Registration() { ChildProcesses::shared().remove(process_); }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

private:
    const ChildProcess* process_;
};

// How long output is still read after the process has ended: a descendant it left behind may
// hold the pipe open for as long as it likes.
constexpr std::chrono::milliseconds drainTime{2000};
// How often a wait for output looks whether the process has ended.
constexpr int exitCheckMilliseconds = 100;

// Waits until the output has bytes (or its end) to read; false when the process has ended and
// its output has been drained for drainTime, or once drainUntil has passed.
bool waitForOutput(ChildProcess& process, std::optional<std::chrono::steady_clock::time_point>& drainUntil)
{
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (!drainUntil && !process.isRunning())
            drainUntil = now + drainTime;
        if (drainUntil && now >= *drainUntil)
            return false;
        const int timeout =
            drainUntil ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*drainUntil - now).count())
                       : exitCheckMilliseconds;
        pollfd output{process.outputDescriptor(), POLLIN, 0};
        const int ready = ::poll(&output, 1, std::min(timeout, exitCheckMilliseconds));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return true; // the read reports the failure
    }
}

// Reads the process's output to its end and hands over each line before reading on. When the
// process has ended but a descendant keeps the output open, what is left of its process group
// is stopped after drainTime, so the run ends.
void readLines(ChildProcess& process, const KitLineSplitter::LineHandler& onLine)
{
    KitLineSplitter splitter;
    char buffer[8192];
    std::optional<std::chrono::steady_clock::time_point> drainUntil;
    for (;;) {
        if (!waitForOutput(process, drainUntil)) {
            stopProcessTree(process);
            break;
        }
        const ssize_t count = ::read(process.outputDescriptor(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw KitOutputError(localizedFormat("The output of the RT-DETR tools could not be read: %@",
                                                 {QString::fromLocal8Bit(std::strerror(errno))})
                                     .toStdString());
        }
        if (count == 0)
            break;
        splitter.feed(std::string_view(buffer, static_cast<size_t>(count)), onLine);
    }
    splitter.finish(onLine);
    process.closeOutput();
}

} // namespace

QStringList kitScriptEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PYTORCH_ENABLE_MPS_FALLBACK"), QStringLiteral("1"));
    return environment.toStringList();
}

void runKitScript(const QString& workingFolder, const QString& interpreter, const QStringList& arguments,
                  CreateMLJobHandle& job, const KitProgressHandler& onProgress, const ConsoleSink& console)
{
    // The echo always names "python", whatever the interpreter's path, and comes before the
    // cancel check so that a run cancelled now still shows what it would have run.
    console(QStringLiteral("$ python ") + arguments.join(u' '));
    if (job.isCancelled())
        throw KitCancelled();

    const std::shared_ptr<ChildProcess> process =
        ChildProcess::launch(interpreter, arguments, workingFolder, kitScriptEnvironment());
    const Registration registration(process);
    // A cancel between the check above and this point is caught here: attach runs the stop
    // action at once when the handle is already cancelled.
    job.attach([] { return 0.0; }, [process] { stopProcessTree(*process); });

    KitOutputState state;
    readLines(*process, [&](const QString& line) { handleKitLine(line, state, onProgress, console); });
    const int status = process->waitForExit();

    if (job.isCancelled())
        throw KitCancelled();
    if (status == 0)
        return;
    if (state.lastError)
        throw TrainerError(*state.lastError);
    throw TrainerError(localizedFormat("The RT-DETR kit stopped with an error (%@). See the training log.",
                                       {QString::number(status)}));
}

bool runSetupScript(const QString& kitFolder, const ConsoleSink& console, CreateMLJobHandle* stop)
{
    std::shared_ptr<ChildProcess> process;
    try {
        process = ChildProcess::launch(QStringLiteral("/bin/sh"), {QStringLiteral("setup.sh")}, kitFolder,
                                       QProcessEnvironment::systemEnvironment().toStringList());
    } catch (const std::exception& error) {
        console(errorDescription(error));
        return false;
    }
    const Registration registration(process);
    if (stop)
        stop->attach([] { return 0.0; }, [process] { stopProcessTree(*process); });

    // Download bars redraw themselves with heavy box-drawing characters; they would flood the log.
    const QString downloadBar = QStringLiteral("\u2501\u2501");
    try {
        readLines(*process, [&](const QString& line) {
            if (!line.contains(downloadBar))
                console(line);
        });
    } catch (const KitOutputError& error) {
        console(errorDescription(error));
        return false;
    }
    return process->waitForExit() == 0;
}

} // namespace scorvane
