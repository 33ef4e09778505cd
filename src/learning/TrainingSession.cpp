/*
 * Owns the folder a training job records itself in. Construction checks the parameters, clears a
 * folder left by an earlier session, creates it again and leaves a marker file, which is what
 * permits the next session to clear it. After that the job asks whether a report or checkpoint is
 * due and appends its measurements to the log as JSON lines. The object itself keeps only the
 * parameters; each append opens the log anew.
 */
#include "learning/TrainingSession.h"

#include "learning/TrainingError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace scorvane::learning {

namespace {

[[noreturn]] void failFileSystem(const QString& what)
{
    throw TrainingError(TrainingError::Kind::fileSystem, what.toStdString());
}

} // namespace

// Changes nothing on disk, so it can run before a job starts. The interval checks also protect the
// due tests below, which divide by these values.
void TrainingSession::validate(const TrainingSessionParameters& parameters)
{
    auto invalid = [](const char* text) { throw TrainingError(TrainingError::Kind::invalidParameters, text); };
    if (parameters.sessionDirectory.isEmpty())
        invalid("The training session needs a session folder.");
    if (parameters.reportInterval < 1)
        invalid("The report interval of a training session must be at least 1.");
    if (parameters.checkpointInterval < 1)
        invalid("The checkpoint interval of a training session must be at least 1.");
    if (parameters.iterations < 1)
        invalid("A training session needs at least 1 iteration.");
    const QDir folder(parameters.sessionDirectory);
    // Hidden and system entries count as content, so a folder that merely looks empty is refused
    // too. A folder that doesn't exist yet passes.
    if (folder.exists() && !folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) &&
        !folder.exists(QString::fromLatin1(markerFileName)))
        throw TrainingError(TrainingError::Kind::invalidParameters,
                            QStringLiteral("The session folder “%1” is not empty and was not made by a training "
                                           "session.")
                                .arg(parameters.sessionDirectory)
                                .toStdString());
}

// The order matters: parameters and ownership are checked before anything is deleted, and the
// marker is written last, into the new folder. Failures to prepare the folder are reported as
// fileSystem errors, unusable parameters as invalidParameters.
TrainingSession::TrainingSession(const TrainingSessionParameters& parameters)
    : parameters_(parameters)
{
    validate(parameters);
    QDir folder(parameters.sessionDirectory);
    const QFileInfo info(parameters.sessionDirectory);
    if (info.exists() && !info.isDir())
        failFileSystem(QStringLiteral("The session folder “%1” is a file.").arg(parameters.sessionDirectory));
    if (info.exists()) {
        const bool empty = folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        if (!empty) {
            // Only a folder that carries our marker is ours to clear.
            if (!folder.exists(QString::fromLatin1(markerFileName)))
                failFileSystem(
                    QStringLiteral("The session folder “%1” is not empty and was not made by a training session.")
                        .arg(parameters.sessionDirectory));
            if (!folder.removeRecursively())
                failFileSystem(
                    QStringLiteral("The session folder “%1” could not be cleared.").arg(parameters.sessionDirectory));
        }
    }
    // Clearing removes the folder itself along with its contents, so it is made again here, with
    // any missing parents.
    if (!QDir().mkpath(parameters.sessionDirectory))
        failFileSystem(
            QStringLiteral("The session folder “%1” could not be created.").arg(parameters.sessionDirectory));

    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves no half-written marker.
    QSaveFile marker(folder.filePath(QString::fromLatin1(markerFileName)));
    const QJsonObject object{
        {QStringLiteral("started"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {QStringLiteral("reportInterval"), static_cast<qint64>(parameters.reportInterval)},
        {QStringLiteral("checkpointInterval"), static_cast<qint64>(parameters.checkpointInterval)},
        {QStringLiteral("iterations"), static_cast<qint64>(parameters.iterations)},
    };
    if (!marker.open(QIODevice::WriteOnly) || marker.write(QJsonDocument(object).toJson()) < 0 || !marker.commit())
        failFileSystem(QStringLiteral("The session folder could not be written: %1").arg(marker.errorString()));
}

// Iteration 0 is never due, although 0 is a multiple of every interval. With an interval of 5,
// reports fall on 5, 10, 15 and so on.
bool TrainingSession::isReportDue(std::int64_t iteration) const
{
    return iteration > 0 && iteration % parameters_.reportInterval == 0;
}

bool TrainingSession::isCheckpointDue(std::int64_t iteration) const
{
    return iteration > 0 && iteration % parameters_.checkpointInterval == 0;
}

// Zero padding to six digits makes names sort by iteration: 10 gives "checkpoint-000010.pt".
// Larger numbers keep all their digits.
QString TrainingSession::checkpointPath(std::int64_t iteration) const
{
    return QDir(parameters_.sessionDirectory)
        .filePath(QStringLiteral("checkpoint-%1.pt").arg(iteration, 6, 10, QLatin1Char('0')));
}

void TrainingSession::report(std::int64_t iteration, double loss, double trainingError) const
{
    appendProgress(QJsonObject{
        {QStringLiteral("iteration"), static_cast<qint64>(iteration)},
        {QStringLiteral("loss"), loss},
        {QStringLiteral("trainingError"), trainingError},
    });
}

// Adds a line of its own even when the same iteration already has a loss line; readers tell the
// two apart by their keys.
void TrainingSession::reportValidation(std::int64_t iteration, double averagePrecision50) const
{
    appendProgress(QJsonObject{
        {QStringLiteral("iteration"), static_cast<qint64>(iteration)},
        {QStringLiteral("validationAP50"), averagePrecision50},
    });
}

void TrainingSession::appendProgress(const QJsonObject& entry) const
{
    // One write per line, so a reader following the file never sees half an entry followed by
    // another one.
    QFile file(QDir(parameters_.sessionDirectory).filePath(QString::fromLatin1(progressFileName)));
    // The compact form has no line breaks inside an entry, which the line-based reader depends on.
    // Append mode keeps the earlier lines.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) ||
        file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n') < 0)
        failFileSystem(QStringLiteral("The training progress could not be recorded: %1").arg(file.errorString()));
}

} // namespace scorvane::learning
