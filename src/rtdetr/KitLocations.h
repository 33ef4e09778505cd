#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Where the RT-DETR kit lives and whether its tools are installed.
namespace scorvane::kit {

// Application Support + "Scorvane/AITrainer/RTDETRKit": the working copy every kit process runs in.
[[nodiscard]] QString kitFolder();
// home + "Documents/ScorvaneRTDETRKit": the older location, where only the interpreter is looked for.
[[nodiscard]] QString legacyKitFolder();
// The kit's own interpreter: the first executable "venv/bin/python" in kitFolder, then legacyKitFolder.
[[nodiscard]] std::optional<QString> kitPython();
// kitPython, or kitFolder + "venv/bin/python" when there is none (its launch then fails visibly).
[[nodiscard]] QString kitInterpreter();
// True when kitPython finds an interpreter and the kit folder holds the three training scripts.
[[nodiscard]] bool rtdetrToolsInstalled();

// The program's master copy of the kit: the "RTDETRKit" folder installed beside the program
// ("<prefix>/share/scorvane-ai-trainer/RTDETRKit", the same place in the build tree, or the
// bundle's "Resources/RTDETRKit"). Absent when the program carries none.
[[nodiscard]] std::optional<QString> kitResources();

// The interpreters a plain-Python kit step may use when the kit has none, in order of preference.
[[nodiscard]] QStringList pythonCandidates();
// kitPython, else the first executable file among pythonCandidates.
[[nodiscard]] std::optional<QString> findPython();
// The first of paths that is an executable file.
[[nodiscard]] std::optional<QString> firstExecutable(const QStringList& paths);

} // namespace scorvane::kit
