#pragma once

#include "controller/TrainerTypes.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace scorvane::cli {

// The exit statuses of the command-line program.
enum class ExitStatus : int {
    success = 0,
    failed = 1,        // a run failed or was refused, or an evaluation failed
    badArguments = 2,  // the command line, or a file or folder it names, cannot be used
    interrupted = 130, // stopped with Ctrl+C
};

enum class Command { help, scan, train, evaluate };

// Which prepared pictures evaluate measures.
enum class EvaluationSplit { validation, train, all };

// The dataset choices a command may override; what is absent comes from the stored settings.
struct DatasetChoices {
    std::optional<QString> newImpactFolder;
    bool noNewImpact = false;
    std::optional<QString> allHolesFolder;
    bool noAllHoles = false;
    std::optional<qint64> tightBoxPixels;
    bool noTightBox = false;
    std::optional<QString> targetModel;
};

// One parsed command line.
struct CommandLineRequest {
    Command command = Command::help;
    DatasetChoices dataset;
    bool json = false;
    // train
    TrainerModelKind modelKind = TrainerModelKind::confirmer;
    std::optional<qint64> iterations;
    std::optional<QString> outputPath;
    bool install = false;
    bool progressJson = false; // progress and log as JSON lines on standard error
    // evaluate
    QString modelPath;
    EvaluationSplit split = EvaluationSplit::validation;
};

// A command line that cannot be used; the text is one line for standard error.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message)
        : std::runtime_error(message.toStdString())
    {}
};

// Parses the arguments after the program name. Options take their value as the next argument
// or after "=". Checks the form of every value (numbers, choices) but not the file system.
// Throws UsageError.
[[nodiscard]] CommandLineRequest parseCommandLine(const QStringList& arguments);

// The text --help prints.
[[nodiscard]] QString helpText();

} // namespace scorvane::cli
