#pragma once

#include "cli/CommandLine.h"

#include <QJsonObject>
#include <QStringList>

namespace scorvane::cli {

// Writes a command's result on standard output: with --json the object compactly on one line,
// otherwise the text lines.
void printResult(const CommandLineRequest& request, const QJsonObject& json, const QStringList& lines);
// One error line on standard error.
void printError(const QString& message);
// A number for JSON: NaN (no figure) becomes null.
[[nodiscard]] QJsonValue jsonNumber(double value);

} // namespace scorvane::cli
