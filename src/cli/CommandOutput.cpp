/*
 * Writes results to standard output and errors to standard error, flushing after each write, so
 * the two can be redirected apart.
 */
#include "cli/CommandOutput.h"

#include <QJsonDocument>

#include <cmath>
#include <cstdio>

namespace scorvane::cli {

void printResult(const CommandLineRequest& request, const QJsonObject& json, const QStringList& lines)
{
    const QByteArray text =
        request.json ? QJsonDocument(json).toJson(QJsonDocument::Compact) : lines.join(u'\n').toUtf8();
    std::fputs(text.constData(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

void printError(const QString& message)
{
    std::fputs((QStringLiteral("error: ") + message + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
}

QJsonValue jsonNumber(double value)
{
    // JSON has no way to write NaN or infinity, so both become null.
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

} // namespace scorvane::cli
