#pragma once

#include <QString>

#include <optional>

// Where the RT-DETR kit lives and whether its tools are installed.
namespace scorvane::kit {

// Application Support + "Scorvane/AITrainer/RTDETRKit": the working copy every kit process runs in.
[[nodiscard]] QString kitFolder();
// home + "Documents/ScorvaneRTDETRKit": the older location, where only the interpreter is looked for.
[[nodiscard]] QString legacyKitFolder();
// The kit's own interpreter: the first executable "venv/bin/python" in kitFolder, then legacyKitFolder.
[[nodiscard]] std::optional<QString> kitPython();
// True when kitPython finds an interpreter and the kit folder holds the three training scripts.
[[nodiscard]] bool rtdetrToolsInstalled();

} // namespace scorvane::kit
