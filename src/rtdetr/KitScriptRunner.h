#pragma once

#include "rtdetr/KitProtocol.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace scorvane {

class CreateMLJobHandle;

// Thrown when a kit script run ends because its job was cancelled.
class KitCancelled : public std::runtime_error {
public:
    KitCancelled()
        : std::runtime_error("cancelled")
    {}
};

// Thrown when reading a child's output fails.
class KitOutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The trainer's environment with "PYTHONUNBUFFERED" and "PYTORCH_ENABLE_MPS_FALLBACK" set to "1".
[[nodiscard]] QStringList kitScriptEnvironment();

// Runs one kit script with the kit's interpreter on the calling (worker) thread: arguments[0]
// is the script's file name relative to workingFolder. The command is echoed to the log, the
// output is handled line by line while it arrives, and cancelling job stops the process tree.
// Returns on exit status 0. Throws KitCancelled, ChildProcess::LaunchError, KitOutputError, or
// TrainerError with the last "TTERROR " message or the stopped-with-an-error text.
void runKitScript(const QString& workingFolder, const QString& interpreter, const QStringList& arguments,
                  CreateMLJobHandle& job, const KitProgressHandler& onProgress, const ConsoleSink& console);

// Runs "/bin/sh setup.sh" in kitFolder on the calling (worker) thread, logging every output line
// except download bars drawn with "━━". Returns whether it exited with status 0; every failure is
// logged and returns false. stop, when given, is a handle whose cancellation stops the installer
// (used when the trainer shuts down); the user cannot cancel it.
[[nodiscard]] bool runSetupScript(const QString& kitFolder, const ConsoleSink& console,
                                  CreateMLJobHandle* stop = nullptr);

} // namespace scorvane
