/*
 * Converts between Model messages and files. Both directions turn encoding, file system and format
 * failures into TrainingError.
 */
#include "learning/coreml/ModelFile.h"

#include "learning/TrainingError.h"

#include <QFile>
#include <QSaveFile>

#include <string>

namespace scorvane::learning::coreml {

namespace {

// A model file is a few megabytes at most; refuse to read anything absurdly large.
constexpr qint64 maximumModelBytes = qint64{512} * 1024 * 1024;

} // namespace

void writeModelFile(const Model& model, const QString& path)
{
    // Encoding comes before the file is opened, so a failure here does not touch the disk.
    std::string bytes;
    if (!model.SerializeToString(&bytes))
        throw TrainingError(TrainingError::Kind::internal, "The model could not be encoded.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw TrainingError(
            TrainingError::Kind::fileSystem,
            QStringLiteral("The model file “%1” could not be written: %2").arg(path, file.errorString()).toStdString());
    // QSaveFile collects the bytes in a temporary file and replaces the target only in commit.
    // Throwing before that discards them, and an existing model stays whole.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
        throw TrainingError(
            TrainingError::Kind::fileSystem,
            QStringLiteral("The model file “%1” could not be written: %2").arg(path, file.errorString()).toStdString());
}

Model readModelFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TrainingError(
            TrainingError::Kind::fileSystem,
            QStringLiteral("The model file “%1” could not be read: %2").arg(path, file.errorString()).toStdString());
    // Checked before anything is read into memory. The limit of 536,870,912 bytes also keeps the
    // size within the int that the parser takes.
    if (file.size() > maximumModelBytes)
        throw TrainingError(TrainingError::Kind::invalidModel,
                            QStringLiteral("The model file “%1” is too large.").arg(path).toStdString());
    const QByteArray bytes = file.readAll();
    Model model;
    // An empty file parses as an empty message, so the version, which then reads 0, is what gets
    // it refused.
    if (!model.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())) || model.specificationversion() < 1)
        throw TrainingError(TrainingError::Kind::invalidModel,
                            QStringLiteral("The file “%1” is not a Core ML model.").arg(path).toStdString());
    return model;
}

} // namespace scorvane::learning::coreml
