#pragma once

#include <QString>

// Keeping the kit folder identical to the program's copy of the kit, and reading its licence.
namespace scorvane::kit {

// Brings every top-level item of resources into kitFolder (created with its parents) unless it
// already has the same content there: a differing item is removed and copied anew. Items named
// "venv" or "work" are never touched, and items only in kitFolder stay. Throws TrainerError at
// the first folder, removal or copy failure; items replaced before it stay replaced.
void syncKitScripts(const QString& resources, const QString& kitFolder);

// True when every regular file under resources (hidden files and subfolders included) has a
// byte-identical copy at the same relative path under kitFolder. The top-level "venv" and
// "work" items are not compared, because the sync leaves them alone.
[[nodiscard]] bool kitScriptsMatch(const QString& resources, const QString& kitFolder);

// "NOTICE.md" and then "LICENSE-Apache-2.0.txt" of a kit folder, read as UTF-8. A missing or
// unreadable file counts as empty; the non-empty texts are joined by a line of em dashes with a
// blank line on either side. Empty when neither file can be read.
[[nodiscard]] QString licenceText(const QString& kitFolder);

} // namespace scorvane::kit
