#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

namespace scorvane {

// A child process whose standard output and standard error share one pipe. It is launched and
// read by one worker thread; isRunning, terminate and processId may be called from any thread.
// The process is reaped only under the object's lock, so its id can never belong to another
// process while a stop request is sent to it. QProcess does not fit: it must be used from the
// thread that owns it, through that thread's event loop, while here a blocking worker reads and
// any thread may stop the child's whole process group.
class ChildProcess {
public:
    // Why launch failed, with the system's reason in the message.
    class LaunchError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Starts program with exactly these arguments (no shell) in workingFolder, as the leader of
    // a new process group. environment holds "NAME=value" entries and replaces the trainer's own.
    // Standard input reads the null device. Throws LaunchError.
    [[nodiscard]] static std::shared_ptr<ChildProcess> launch(const QString& program, const QStringList& arguments,
                                                              const QString& workingFolder,
                                                              const QStringList& environment);

    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] pid_t processId() const { return pid_; }
    // The read end of the output pipe; -1 once closed.
    [[nodiscard]] int outputDescriptor() const { return output_; }
    void closeOutput();

    // True until the process has exited (a process that exited but is not yet reaped counts as ended).
    [[nodiscard]] bool isRunning() const;
    // Waits for the exit and returns the exit status, or the signal number when a signal ended it.
    int waitForExit();
    // Sends signal to the process's group, which outlives the process while a descendant in it
    // runs. Does nothing once the process has been reaped.
    void signalGroup(int signal);

    // Runs action with the lock held while the process is still running, so the id stays valid.
    template <typename Action> void whileRunning(Action&& action)
    {
        std::lock_guard guard(lock_);
        if (runningLocked())
            action(pid_);
    }

private:
    ChildProcess(pid_t pid, int output);
    [[nodiscard]] bool runningLocked() const;

    pid_t pid_;
    int output_;
    mutable std::mutex lock_;
    bool reaped_ = false;
    int status_ = 0;
};

// The process-wide registry of every child launched by the kit runners and not yet seen to end,
// in launch order. Quitting the application stops all of them. Any thread.
class ChildProcesses {
public:
    [[nodiscard]] static ChildProcesses& shared();

    void add(std::shared_ptr<ChildProcess> process);
    // Removes every entry that is this very process object.
    void remove(const ChildProcess* process);
    // Sends the stop sequence to a snapshot of the registry, outside the lock, and kills what
    // is left of each process group after a short grace period (shutdown). Entries stay.
    void stopAll();
    [[nodiscard]] std::vector<std::shared_ptr<ChildProcess>> running() const;

private:
    mutable std::mutex lock_;
    std::vector<std::shared_ptr<ChildProcess>> running_;
};

// The program that signals a process's children; absent where the system does not have it.
[[nodiscard]] std::optional<QString> defaultChildSignaller();

// Stops a child and its descendants: SIGTERM to every child of it first (through "pkill -TERM
// -P pid", or by walking /proc where there is no signaller), then to its process group, which
// reaches descendants even after the process itself has ended, then to the process itself.
// Does nothing for a process that has been reaped. Never fails.
void stopProcessTree(ChildProcess& process);
// The same with a chosen signaller program; absent means the /proc walk.
void stopProcessTree(ChildProcess& process, const std::optional<QString>& signaller);

} // namespace scorvane
