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

// The tensors of a weight file written by tools/pretrained/make_backbone.py: the 8 bytes
// "SCVWGT1\n", a little-endian uint32 header length, a JSON header naming each tensor with its
// shape and offset (in floats after the header), then little-endian float32 values. Throws
// TrainingError(invalidModel) with the reason for a missing, truncated or inconsistent file.
std::map<std::string, StoredTensor> readWeightFile(const QString& path);

} // namespace scorvane::learning::engine
