#pragma once

#include "platform/SettingsStore.h"

#include <QTemporaryDir>

#include <memory>

namespace scorvane::cli {

// A private copy of the user's settings store, taken when the program starts. The controller
// reads its defaults from it and writes every change into it, so a command-line run never
// changes the settings the window uses. Main thread only.
class SettingsSnapshot {
public:
    SettingsSnapshot();

    [[nodiscard]] SettingsStore& store() { return *copy_; }
    // Writes the copy's value of key (or its absence) to the user's store: for the one record an
    // installation keeps there.
    void writeBack(const QString& key);

private:
    QTemporaryDir folder_;
    std::unique_ptr<SettingsStore> copy_;
};

} // namespace scorvane::cli
