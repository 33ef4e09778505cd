#pragma once

#include <stdexcept>
#include <string>

namespace scorvane::learning {

// The error every training, reading and writing operation of the framework throws or
// delivers. Its text is an English description meant to be shown as it is.
class TrainingError : public std::runtime_error {
public:
    enum class Kind {
        invalidData,       // the data source cannot be used for training
        invalidParameters, // a model or session parameter is out of range
        cancelled,         // the job was cancelled before it produced a model
        fileSystem,        // reading or writing a file failed
        invalidModel,      // a model file does not hold a model this framework understands
        internal,          // the numeric engine failed
    };

    TrainingError(Kind kind, const std::string& description)
        : std::runtime_error(description)
        , kind_(kind)
    {}

    [[nodiscard]] Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

} // namespace scorvane::learning
