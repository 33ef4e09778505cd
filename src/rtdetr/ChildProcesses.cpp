#include "rtdetr/ChildProcesses.h"

#include "platform/Localization.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace scorvane {
namespace {

const QString pkillProgram = QStringLiteral("/usr/bin/pkill");

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// How long a shutdown waits for the children to end after SIGTERM before it sends SIGKILL.
constexpr std::chrono::milliseconds shutdownGrace{1500};

// A pipe whose both ends are closed in every child that does not dup2 them explicitly. Where the
// system can, the flag is set as the pipe is made, so a process another thread starts meanwhile
// never inherits it.
bool makePipe(int fds[2])
{
#ifdef __linux__
    return ::pipe2(fds, O_CLOEXEC) == 0;
#else
    if (::pipe(fds) != 0)
        return false;
    for (int i = 0; i < 2; ++i)
        ::fcntl(fds[i], F_SETFD, FD_CLOEXEC);
    return true;
#endif
}

// posix_spawn wants NUL-terminated C strings that outlive the call.
class CStringList {
public:
    explicit CStringList(const QStringList& items)
    {
        storage_.reserve(items.size());
        for (const QString& item : items)
            storage_.push_back(QFile::encodeName(item));
        for (QByteArray& item : storage_)
            pointers_.push_back(item.data());
        pointers_.push_back(nullptr);
    }
    char* const* data() { return pointers_.data(); }

private:
    std::vector<QByteArray> storage_;
    std::vector<char*> pointers_;
};

// Spawns program with the given descriptors for output in a process group of its own, so that
// it and every descendant that stays in the group can be stopped together; the child gets
// default signal handling and an empty signal mask whatever the trainer has set for itself.
pid_t spawn(const QString& program, const QStringList& argv, const QString& workingFolder,
            const QStringList& environment, int outputFd, int& error)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDERR_FILENO);
    const QByteArray folder = QFile::encodeName(workingFolder);
    if (!workingFolder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    CStringList arguments(argv);
    CStringList variables(environment);
    const QByteArray path = QFile::encodeName(program);
    pid_t pid = -1;
    error = ::posix_spawn(&pid, path.constData(), &actions, &attributes, arguments.data(), variables.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// What /proc/<pid>/stat says of a process that matters here.
struct ProcessEntry {
    pid_t pid;
    char state;
    pid_t parent;
    pid_t group;
};

// Calls visit for every process /proc lists; processes that end meanwhile are skipped.
template <typename Visit> void forEachProcess(Visit&& visit)
{
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const pid_t candidate = entry.toInt(&numeric);
        if (!numeric)
            continue;
        QFile stat(proc.filePath(entry + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (command) state ppid pgrp ...": the command may hold spaces and parentheses, so
        // the fields are counted from the last closing parenthesis.
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 3 || fields.at(0).isEmpty())
            continue;
        visit(ProcessEntry{candidate, fields.at(0).at(0), fields.at(1).toInt(), fields.at(2).toInt()});
    }
}

// SIGTERM to every process whose parent is pid, found through /proc.
void signalChildrenThroughProc(pid_t pid)
{
    forEachProcess([pid](const ProcessEntry& entry) {
        if (entry.parent == pid)
            ::kill(entry.pid, SIGTERM);
    });
}

// True while a process of the group has not ended (zombies have). Without /proc only the leader
// can be asked about.
bool groupHasLiveMembers(const ChildProcess& leader)
{
    if (!QFileInfo(QStringLiteral("/proc/self/stat")).exists())
        return leader.isRunning();
    bool live = false;
    forEachProcess([&](const ProcessEntry& entry) {
        if (entry.group == leader.processId() && entry.state != 'Z')
            live = true;
    });
    return live;
}

// Runs "signaller -TERM -P pid" with its output on the null device and waits for it.
bool signalChildrenThroughProgram(const QString& signaller, pid_t pid)
{
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull < 0)
        return false;
    int error = 0;
    const pid_t helper =
        spawn(signaller, {signaller, QStringLiteral("-TERM"), QStringLiteral("-P"), QString::number(pid)}, QString(),
              QStringList(), devNull, error);
    ::close(devNull);
    if (helper < 0)
        return false;
    int status = 0;
    while (::waitpid(helper, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

} // namespace

ChildProcess::ChildProcess(pid_t pid, int output)
    : pid_(pid)
    , output_(output)
{}

ChildProcess::~ChildProcess()
{
    closeOutput();
    // A process whose output failed is never waited for; collect it if it has ended meanwhile.
    std::lock_guard guard(lock_);
    if (!reaped_) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_)
            reaped_ = true;
    }
}

std::shared_ptr<ChildProcess> ChildProcess::launch(const QString& program, const QStringList& arguments,
                                                   const QString& workingFolder, const QStringList& environment)
{
    if (!workingFolder.isEmpty() && !QFileInfo(workingFolder).isDir())
        throw LaunchError(localizedFormat("The folder %@ does not exist.", {workingFolder}).toStdString());
    int fds[2];
    if (!makePipe(fds))
        throw LaunchError(systemReason(errno).toStdString());
    int error = 0;
    const pid_t pid = spawn(program, QStringList{program} + arguments, workingFolder, environment, fds[1], error);
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        throw LaunchError(localizedFormat("%@ could not be started: %@", {program, systemReason(error)}).toStdString());
    }
    return std::shared_ptr<ChildProcess>(new ChildProcess(pid, fds[0]));
}

void ChildProcess::closeOutput()
{
    if (output_ >= 0) {
        ::close(output_);
        output_ = -1;
    }
}

void ChildProcess::signalGroup(int signal)
{
    // Until the leader is reaped its id cannot be taken by another process or group.
    std::lock_guard guard(lock_);
    if (!reaped_)
        ::kill(-pid_, signal);
}

bool ChildProcess::isRunning() const
{
    std::lock_guard guard(lock_);
    return runningLocked();
}

bool ChildProcess::runningLocked() const
{
    if (reaped_)
        return false;
    siginfo_t info{};
    // WNOWAIT leaves an ended process unreaped, so its id stays reserved until waitForExit.
    if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return false;
    return info.si_pid != pid_;
}

int ChildProcess::waitForExit()
{
    {
        std::lock_guard guard(lock_);
        if (reaped_)
            return status_;
    }
    // Wait without reaping and without the lock, so stop requests can still be sent meanwhile.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    std::lock_guard guard(lock_);
    if (reaped_)
        return status_;
    int status = 0;
    pid_t result = -1;
    do {
        result = ::waitpid(pid_, &status, 0);
    } while (result < 0 && errno == EINTR);
    reaped_ = true;
    if (result == pid_)
        status_ = WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status);
    else
        status_ = -1;
    return status_;
}

ChildProcesses& ChildProcesses::shared()
{
    static ChildProcesses registry;
    return registry;
}

void ChildProcesses::add(std::shared_ptr<ChildProcess> process)
{
    std::lock_guard guard(lock_);
    running_.push_back(std::move(process));
}

void ChildProcesses::remove(const ChildProcess* process)
{
    std::lock_guard guard(lock_);
    std::erase_if(running_, [process](const std::shared_ptr<ChildProcess>& entry) { return entry.get() == process; });
}

void ChildProcesses::stopAll()
{
    const std::vector<std::shared_ptr<ChildProcess>> snapshot = running();
    for (const std::shared_ptr<ChildProcess>& process : snapshot)
        stopProcessTree(*process);
    // A child that ignores SIGTERM would keep the trainer from ending: after a short grace
    // period whatever is left of each group is killed. The grace lasts until every process of
    // the groups has ended, not just their leaders, so descendants that clean up on SIGTERM
    // are not killed halfway.
    const auto deadline = std::chrono::steady_clock::now() + shutdownGrace;
    const auto anyRunning = [&] {
        return std::any_of(snapshot.begin(), snapshot.end(),
                           [](const std::shared_ptr<ChildProcess>& process) { return groupHasLiveMembers(*process); });
    };
    while (anyRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (const std::shared_ptr<ChildProcess>& process : snapshot)
        process->signalGroup(SIGKILL);
}

std::vector<std::shared_ptr<ChildProcess>> ChildProcesses::running() const
{
    std::lock_guard guard(lock_);
    return running_;
}

std::optional<QString> defaultChildSignaller()
{
    const QFileInfo pkill(pkillProgram);
    if (pkill.isFile() && pkill.isExecutable())
        return pkillProgram;
    return std::nullopt;
}

void stopProcessTree(ChildProcess& process)
{
    stopProcessTree(process, defaultChildSignaller());
}

void stopProcessTree(ChildProcess& process, const std::optional<QString>& signaller)
{
    process.whileRunning([&](pid_t pid) {
        // The children first: once the script itself has ended they would belong to nobody we know.
        if (!signaller || !signalChildrenThroughProgram(*signaller, pid))
            signalChildrenThroughProc(pid);
    });
    // The group also reaches descendants of a script that has already ended.
    process.signalGroup(SIGTERM);
    process.whileRunning([](pid_t pid) { ::kill(pid, SIGTERM); });
}

} // namespace scorvane
