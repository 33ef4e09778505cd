#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace scorvane::learning::engine {

// A named tensor of a weight file, row-major.
struct StoredTensor {
    std::vector<std::int64_t> shape;
    std::vector<float> values;
};

using StoredTensors = std::map<std::string, StoredTensor>;

// The tensors of a weight file (written by tools/pretrained/make_backbone.py or writeWeightFile):
// the 8 bytes "SCVWGT1\n", a little-endian uint32 header length, a JSON header naming each
// tensor with its shape and offset (in floats after the header), then little-endian float32
// values. Throws TrainingError(invalidModel) with the reason for a missing, truncated or
// inconsistent file.
StoredTensors readWeightFile(const QString& path);

// Writes tensors in that format, with source as the header's description of where they come
// from. Throws TrainingError(fileSystem) when the file cannot be written.
void writeWeightFile(const QString& path, const StoredTensors& tensors, const QString& source);

} // namespace scorvane::learning::engine
