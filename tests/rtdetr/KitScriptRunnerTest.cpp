/*
 * Runs real shell scripts through runKitScript, runSetupScript and the child-process helpers, and
 * checks the log, the outcome and which processes survive. The runKitScript tests go mostly
 * through runProbe, which sends output to a RecordingLog and turns a TrainerError into a returned
 * message. The shutdown and process-tree tests launch a script themselves with launchUntilReady,
 * so a signal is sent only after the script has reported itself ready. Marker files show what
 * happened inside a script or its child. ChildProcesses::shared() is one registry for the whole
 * program, so tests must leave it empty.
 */
#include "rtdetr/KitScriptRunner.h"
#include "rtdetr/ChildProcesses.h"

#include "platform/TrainerError.h"
#include "run/CreateMLJobHandle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "MarkerFiles.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <csignal>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace scorvane {
namespace {

const QString probeKit = QStringLiteral(PROBE_KIT);
const QString shell = QStringLiteral("/bin/sh");

// Collects log lines from any thread and lets a test wait for one of them.
class RecordingLog {
public:
    // The returned sink captures this, so the log must outlive every run that was given the sink.
    ConsoleSink sink()
    {
        return [this](const QString& text) {
            {
                std::lock_guard guard(mutex_);
                lines_.append(text);
            }
            // Notified after the lock is released, so a woken waiter does not block on the mutex
            // straight away.
            changed_.notify_all();
        };
    }
    bool waitFor(const QString& line)
    {
        std::unique_lock guard(mutex_);
        // Matches a whole line, not a part of one. The predicate is tested before the first wait,
        // so a line that arrived before the call is found too; after 10 seconds without it the
        // result is false.
        return changed_.wait_for(guard, std::chrono::seconds(10), [&] { return lines_.contains(line); });
    }
    QStringList lines()
    {
        // Hands out a copy taken under the lock, so a test can examine it while other threads
        // still log.
        std::lock_guard guard(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    QStringList lines_;
};

// Runs the probe script and returns the error message it ended with, or nothing on success.
std::optional<QString> runProbe(const QStringList& arguments, RecordingLog& log, CreateMLJobHandle& job)
{
    // Only a TrainerError becomes a return value. KitCancelled passes through to the caller, which
    // the cancel tests rely on.
    try {
        runKitScript(probeKit, shell, QStringList{QStringLiteral("probe.sh")} + arguments, job, ignoreProgress(),
                     log.sink());
        return std::nullopt;
    } catch (const TrainerError& error) {
        return error.message();
    }
}

TEST(RunKitScript, PassesArgumentsIntactAndEchoesThemUnquoted)
{
    RecordingLog log;
    CreateMLJobHandle job;
    const QString spaced = QStringLiteral("/Users/me/Library/Application Support/Scorvane/Dataset");
    EXPECT_EQ(runProbe({QStringLiteral("args"), spaced, QStringLiteral("--epochs"), QStringLiteral("60")}, log, job),
              std::nullopt);
    // The first line is the echo, which says "python" although the interpreter here is /bin/sh.
    // The spaced path has no quotes there, yet comes back inside a single arg[...], so it was
    // passed as one argument.
    EXPECT_EQ(log.lines(), (QStringList{u"$ python probe.sh args "_s + spaced + u" --epochs 60"_s,
                                        u"arg["_s + spaced + u"]"_s, u"arg[--epochs]"_s, u"arg[60]"_s}));
}

TEST(RunKitScript, AddsThePythonVariablesAndRunsInTheWorkingFolder)
{
    // The test's own environment holds the opposite value, so "unbuffered=1" below can only appear
    // if the runner's value overrides the inherited one. The variable is process-wide and is
    // removed again for later tests.
    qputenv("PYTHONUNBUFFERED", "0");
    RecordingLog log;
    CreateMLJobHandle job;
    EXPECT_EQ(runProbe({QStringLiteral("env")}, log, job), std::nullopt);
    qunsetenv("PYTHONUNBUFFERED");
    // Index 1 is the script's first line, after the echo. value() yields an empty string when that
    // line is missing, so the test fails instead of stopping on a bad index.
    EXPECT_EQ(log.lines().value(1), u"unbuffered=1 mps=1 folder="_s + QDir(probeKit).canonicalPath());
}

TEST(RunKitScript, ExitStatusDecidesAndTheLastErrorLineIsTheMessage)
{
    struct Case {
        const char* name;
        QStringList arguments;
        std::optional<QString> message;
    };
    // Status 0 means success even after an error line. On failure the last error line wins over
    // earlier ones, and without one the message is a general text carrying the status, here 3.
    const Case cases[] = {
        {"twoErrorsThenStatus2", {u"two-errors"_s}, u"second problem"_s},
        {"errorThenStatus0", {u"error-then-success"_s}, std::nullopt},
        {"status3WithoutErrorLine",
         {u"exit"_s, u"3"_s},
         u"The RT-DETR kit stopped with an error (3). See the training log."_s},
    };
    for (const Case& c : cases) {
        RecordingLog log;
        CreateMLJobHandle job;
        EXPECT_EQ(runProbe(c.arguments, log, job), c.message) << c.name;
        EXPECT_TRUE(ChildProcesses::shared().running().empty()) << c.name;
    }
}

TEST(RunKitScript, SplitsOutputAtEveryLineEnd)
{
    RecordingLog log;
    CreateMLJobHandle job;
    ASSERT_EQ(runProbe({QStringLiteral("line-ends")}, log, job), std::nullopt);
    // mid(1) skips the echo. The comparison is exact, so CR LF counted as two line ends would show
    // up as an extra empty entry, and a tail decoded wrongly would not match.
    EXPECT_EQ(log.lines().mid(1),
              (QStringList{u"lf"_s, u"cr"_s, u"crlf"_s, u"line"_s, u"paragraph"_s, u"caf\u00e9 tail"_s}));
}

TEST(RunKitScript, CancelledBeforeLaunchEchoesButNeverStarts)
{
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("started"));
    RecordingLog log;
    CreateMLJobHandle job;
    job.cancel();
    EXPECT_THROW(runProbe({QStringLiteral("touch"), marker}, log, job), KitCancelled);
    // The command is echoed before the cancellation takes effect, so exactly one line is expected.
    // The missing marker shows that the script never ran.
    EXPECT_EQ(log.lines(), QStringList{u"$ python probe.sh touch "_s + marker});
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(RunKitScript, LaunchFailureIsThrownAndNothingStaysRegistered)
{
    RecordingLog log;
    CreateMLJobHandle job;
    // Calls runKitScript directly because runProbe fixes the interpreter to /bin/sh, and this test
    // needs one that does not exist.
    EXPECT_THROW(runKitScript(probeKit, QStringLiteral("/nonexistent/venv/bin/python"), {QStringLiteral("train.py")},
                              job, ignoreProgress(), log.sink()),
                 ChildProcess::LaunchError);
    EXPECT_TRUE(ChildProcesses::shared().running().empty());
}

TEST(RunKitScript, CancelStopsTheScriptAndItsChild)
{
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("child"));
    RecordingLog log;
    CreateMLJobHandle job;
    bool cancelled = false;
    // runKitScript blocks until the script is over, so it runs on its own thread while the test
    // cancels from outside. The plain bool is read only after join(), which makes the thread's
    // write visible.
    std::thread runner([&] {
        try {
            runProbe({QStringLiteral("sleep-child"), marker}, log, job);
        } catch (const KitCancelled&) {
            cancelled = true;
        }
    });
    // Without this wait the cancellation could come before the launch, which is a different case
    // with its own test.
    ASSERT_TRUE(log.waitFor(QStringLiteral("ready")));
    // The script has a child by now, yet the registry counts one entry: only the launched process
    // is registered.
    EXPECT_EQ(ChildProcesses::shared().running().size(), 1u);
    job.cancel();
    runner.join();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(testing::waitForFileText(marker, QStringLiteral("TERM")), QStringLiteral("TERM"))
        << "the script's child gets SIGTERM";
    EXPECT_TRUE(ChildProcesses::shared().running().empty());
}

TEST(RunKitScript, CutsAnOverlongLineAndKeepsGoing)
{
    RecordingLog log;
    CreateMLJobHandle job;
    constexpr qsizetype cutLength = 64 * 1024;
    ASSERT_EQ(runProbe({QStringLiteral("long-line")}, log, job), std::nullopt);
    const QStringList lines = log.lines();
    ASSERT_EQ(lines.size(), 4) << "echo, the cut line, the note, the next line";
    EXPECT_EQ(lines.at(1), QString(cutLength, u'x'));
    // The note must give the number of characters dropped: 300000 - 65536 = 234464.
    EXPECT_TRUE(lines.at(2).contains(QString::number(300000 - cutLength))) << lines.at(2).toStdString();
    EXPECT_EQ(lines.at(3), u"after"_s);
}

TEST(RunKitScript, EndsWhenALeftoverChildHoldsTheOutput)
{
    // The script exits at once; its child keeps the pipe open for 30 s unless it is stopped.
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("child"));
    RecordingLog log;
    CreateMLJobHandle job;
    // The run still counts as a success: the script's own status decides, not the child it left
    // behind.
    EXPECT_EQ(runProbe({QStringLiteral("orphan-child"), marker}, log, job), std::nullopt);
    EXPECT_EQ(testing::waitForFileText(marker, QStringLiteral("TERM")), QStringLiteral("TERM"))
        << "the leftover child is stopped once the output has been drained";
    EXPECT_TRUE(ChildProcesses::shared().running().empty());
}

// Launches the probe script with the arguments and returns once it has said "ready", or
// nothing (with the script stopped) when it does not.
std::shared_ptr<ChildProcess> launchUntilReady(const QStringList& arguments)
{
    // Bypasses runKitScript, so the process is not in the shared registry; a test that needs it
    // there must add it.
    const std::shared_ptr<ChildProcess> process =
        ChildProcess::launch(shell, QStringList{QStringLiteral("probe.sh")} + arguments, probeKit, QStringList());
    char ready[6] = {};
    // "ready" and its line feed make six bytes. A shorter read, end of output or an error all
    // count as not ready.
    if (::read(process->outputDescriptor(), ready, 6) == 6)
        return process;
    process->signalGroup(SIGKILL);
    process->waitForExit();
    return nullptr;
}

// The application's shutdown with this child as the only one running.
void shutDownWith(const std::shared_ptr<ChildProcess>& process)
{
    // stopAll() works on registered processes, so the child has to be added first. Removing it
    // afterwards keeps the shared registry empty for the next test.
    ChildProcesses::shared().add(process);
    ChildProcesses::shared().stopAll();
    ChildProcesses::shared().remove(process.get());
}

TEST(ChildProcesses, ShutdownKillsAChildThatIgnoresSigterm)
{
    const std::shared_ptr<ChildProcess> process = launchUntilReady({QStringLiteral("ignore-term")});
    ASSERT_TRUE(process);
    shutDownWith(process);
    // Polls for at most 100 x 50 ms = 5 s, so a surviving child fails the test instead of hanging
    // it in waitForExit().
    for (int i = 0; i < 100 && process->isRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (process->isRunning()) {
        ::kill(process->processId(), SIGKILL);
        // The kill above makes the final check see SIGKILL as well, so this failure is what tells
        // a late rescue from a shutdown that worked.
        ADD_FAILURE() << "the child outlived the shutdown";
    }
    EXPECT_EQ(process->waitForExit(), SIGKILL);
}

TEST(ChildProcesses, ShutdownWaitsForDescendantsThatCleanUp)
{
    // The script ends at SIGTERM at once; its child needs half a second to finish cleaning up.
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("child"));
    const std::shared_ptr<ChildProcess> process = launchUntilReady({QStringLiteral("slow-cleanup-child"), marker});
    ASSERT_TRUE(process);
    shutDownWith(process);
    // Read at once, without polling: the text must be there when stopAll() returns. Waiting for it
    // would hide a shutdown that came back too early.
    EXPECT_EQ(testing::readFile(marker), QStringLiteral("TERM")) << "the child was killed while it cleaned up";
    EXPECT_EQ(process->waitForExit(), SIGTERM);
}

TEST(StopProcessTree, ReachesChildrenWithAndWithoutPkill)
{
    // Without the signaller program the children are found through /proc.
    const std::optional<QString> signallers[] = {defaultChildSignaller(), std::nullopt};
    for (const std::optional<QString>& signaller : signallers) {
        QTemporaryDir folder;
        const QString marker = folder.filePath(QStringLiteral("child"));
        const std::shared_ptr<ChildProcess> process = launchUntilReady({QStringLiteral("sleep-child"), marker});
        ASSERT_TRUE(process);
        EXPECT_TRUE(process->isRunning());

        stopProcessTree(*process, signaller);
        char rest[64];
        // A pipe reports its end only when every holder of the write side has closed it, so this
        // loop also waits for a child that inherited the output.
        while (::read(process->outputDescriptor(), rest, sizeof rest) > 0) {
        }
        EXPECT_EQ(process->waitForExit(), SIGTERM) << signaller.value_or(u"/proc"_s).toStdString();
        EXPECT_EQ(testing::waitForFileText(marker, QStringLiteral("TERM")), QStringLiteral("TERM"))
            << signaller.value_or(u"/proc"_s).toStdString();
        EXPECT_FALSE(process->isRunning());
        stopProcessTree(*process, signaller); // an ended process is left alone
    }
}

TEST(RunSetupScript, DropsDownloadBarsAndSucceedsOnlyOnStatusZero)
{
    struct Case {
        const char* name;
        const char* script;
        QStringList logged;
        bool succeeded;
    };
    // The second line of the first case holds only a bar and sizes and is dropped. "Done" with the
    // same bar character stays, so the character alone is not enough to drop a line.
    const Case cases[] = {
        {"barsDropped",
         "echo 'Collecting torch'\necho '   \u2501\u2501\u2501\u2501 1.0/1.0 GB'\necho 'Done \u2501'\n",
         {u"Collecting torch"_s, u"Done \u2501"_s},
         true},
        {"failingInstaller", "echo 'Python 3.8 is too old'\nexit 4\n", {u"Python 3.8 is too old"_s}, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir kit;
        QFile setup(kit.filePath(QStringLiteral("setup.sh")));
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly));
        setup.write(c.script);
        // Closing flushes the script to disk before the shell reads it.
        setup.close();
        RecordingLog log;
        EXPECT_EQ(runSetupScript(kit.path(), log.sink()), c.succeeded) << c.name;
        EXPECT_EQ(log.lines(), c.logged) << c.name;
    }
    RecordingLog log;
    // A launch that fails here is reported by the return value and one log line, unlike
    // runKitScript, which throws.
    EXPECT_FALSE(runSetupScript(QStringLiteral("/nonexistent/kit"), log.sink()));
    EXPECT_EQ(log.lines().size(), 1) << "the launch failure is logged";
}

} // namespace
} // namespace scorvane
