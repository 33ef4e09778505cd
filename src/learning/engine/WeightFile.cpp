/*
 * Converts between a map of named float tensors and one binary file made of a signature, a header
 * length, a JSON header and packed floats. Reading loads the whole file, then works front to back,
 * because each part tells where the next one starts; the caller gets a complete map or an
 * exception. Writing builds the header and the values together in memory, since the header comes
 * first in the file but must hold the offsets of values that follow it.
 */
#include "learning/engine/WeightFile.h"

#include "learning/TrainingError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <cstring>

namespace scorvane::learning::engine {

namespace {

constexpr char magic[] = "SCVWGT1\n";
// Leaves out the terminating zero that the array above also holds.
constexpr qint64 magicLength = 8;
// A starting network is 1 to 2 MB; anything far larger is not one of ours.
constexpr qint64 maximumFileSize = 64 * 1024 * 1024;

// Gives an unopenable file and bad content the same error kind. It does not return, so the checks
// in readWeightFile need no else branch after calling it.
[[noreturn]] void damaged(const QString& path, const QString& why)
{
    throw TrainingError(TrainingError::Kind::invalidModel,
                        QStringLiteral("The weight file “%1” is unusable: %2").arg(path, why).toStdString());
}

} // namespace

StoredTensors readWeightFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        damaged(path, file.errorString());
    // Checked before readAll so that an oversized file is not loaded into memory first.
    if (file.size() > maximumFileSize)
        damaged(path, QStringLiteral("it is too large"));
    const QByteArray bytes = file.readAll();
    // The size test must come first: it guarantees the 12 bytes that the comparison and the length
    // read below touch.
    if (bytes.size() < magicLength + 4 || std::memcmp(bytes.constData(), magic, magicLength) != 0)
        damaged(path, QStringLiteral("it does not begin like a weight file"));
    const auto headerLength = qFromLittleEndian<quint32>(bytes.constData() + magicLength);
    // Added in 64 bits so that a header length near the 32-bit limit cannot wrap. A header of 100
    // bytes puts the values at byte 112.
    const qint64 valuesStart = magicLength + 4 + qint64{headerLength};
    if (valuesStart > bytes.size())
        damaged(path, QStringLiteral("its header is cut off"));
    QJsonParseError error{};
    const auto header =
        QJsonDocument::fromJson(bytes.mid(magicLength + 4, static_cast<qsizetype>(headerLength)), &error);
    if (error.error != QJsonParseError::NoError || !header.isObject())
        damaged(path, QStringLiteral("its header is not a JSON object"));
    // Counts whole floats only: 10 bytes after the header give 2.
    const qint64 valueCount = (bytes.size() - valuesStart) / 4;
    const char* values = bytes.constData() + valuesStart;

    StoredTensors tensors;
    for (const auto& entry : header.object().value(QLatin1String("tensors")).toArray()) {
        const auto object = entry.toObject();
        const std::string name = object.value(QLatin1String("name")).toString().toStdString();
        StoredTensor tensor;
        // Starting at 1 makes an empty shape a scalar with one value; a side of 0 gives a tensor
        // without values.
        qint64 count = 1;
        for (const auto& side : object.value(QLatin1String("shape")).toArray()) {
            const qint64 length = side.toInteger(-1);
            if (length < 0 || length > valueCount)
                damaged(path, QStringLiteral("a tensor has an impossible shape"));
            tensor.shape.push_back(length);
            count *= length;
        }
        const qint64 offset = object.value(QLatin1String("offset")).toInteger(-1);
        // A missing offset reads as -1 and is refused here. With 10 floats in the file and a count
        // of 4, the largest accepted offset is 6.
        if (name.empty() || offset < 0 || count > valueCount || offset > valueCount - count)
            damaged(path, QStringLiteral("the tensor “%1” lies outside the file").arg(QString::fromStdString(name)));
        tensor.values.resize(static_cast<std::size_t>(count));
        // Decoded one by one because the header length is arbitrary, so the values may be
        // unaligned, and the host's byte order may differ.
        for (qint64 i = 0; i < count; ++i)
            tensor.values[static_cast<std::size_t>(i)] = qFromLittleEndian<float>(values + 4 * (offset + i));
        // A repeated name replaces the earlier tensor.
        tensors[name] = std::move(tensor);
    }
    // Also reached when "tensors" is missing or not an array, since the loop then has nothing to
    // visit.
    if (tensors.empty())
        damaged(path, QStringLiteral("it holds no tensors"));
    return tensors;
}

void writeWeightFile(const QString& path, const StoredTensors& tensors, const QString& source)
{
    QJsonArray entries;
    QByteArray values;
    qint64 offset = 0;
    for (const auto& [name, tensor] : tensors) {
        QJsonArray shape;
        for (const auto side : tensor.shape)
            shape.append(static_cast<qint64>(side));
        entries.append(QJsonObject{{QStringLiteral("name"), QString::fromStdString(name)},
                                   {QStringLiteral("shape"), shape},
                                   {QStringLiteral("offset"), offset}});
        const auto start = values.size();
        values.resize(start + static_cast<qsizetype>(4 * tensor.values.size()));
        for (std::size_t i = 0; i < tensor.values.size(); ++i)
            qToLittleEndian(tensor.values[i], values.data() + start + static_cast<qsizetype>(4 * i));
        // Advances in floats, not bytes: after a 2 by 3 tensor the next offset is 6, which is byte
        // 24 of the values. The reader sizes a tensor from its shape, so the shape's product must
        // equal the number of values.
        offset += static_cast<qint64>(tensor.values.size());
    }
    const QByteArray header =
        QJsonDocument(QJsonObject{{QStringLiteral("source"), source}, {QStringLiteral("tensors"), entries}})
            .toJson(QJsonDocument::Compact);
    QByteArray length(4, '\0');
    qToLittleEndian(static_cast<quint32>(header.size()), length.data());
    QFile file(path);
    // The order of the writes is the file layout, and the first failure stops the chain. The flush
    // brings out errors on data still buffered while they can be reported.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(magic, magicLength) != magicLength ||
        file.write(length) != length.size() || file.write(header) != header.size() ||
        file.write(values) != values.size() || !file.flush())
        throw TrainingError(TrainingError::Kind::fileSystem,
                            QStringLiteral("The weight file “%1” could not be written: %2")
                                .arg(path, file.errorString())
                                .toStdString());
}

} // namespace scorvane::learning::engine
