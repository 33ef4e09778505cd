// The Core ML model reader. Any file must either be refused with the framework's error or give
// a model that writes and reads back to the same message.
#include "FuzzScratch.h"
#include "learning/TrainingError.h"
#include "learning/coreml/ModelFile.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The encoding with map fields in a fixed order, so two encodings of one model compare equal.
std::string encoded(const scorvane::learning::coreml::Model& model)
{
    std::string bytes;
    {
        google::protobuf::io::StringOutputStream output(&bytes);
        google::protobuf::io::CodedOutputStream coded(&output);
        coded.SetSerializationDeterministic(true);
        check(model.SerializeToCodedStream(&coded));
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace scorvane::learning;
    const QString path = scorvane::fuzzing::writeScratchFile(QStringLiteral("model.mlmodel"),
                                                             reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const coreml::Model model = coreml::readModelFile(path);
        const QString copy = scorvane::fuzzing::scratchPath(QStringLiteral("copy.mlmodel"));
        coreml::writeModelFile(model, copy);
        check(encoded(coreml::readModelFile(copy)) == encoded(model));
    } catch (const TrainingError& error) {
        check(error.kind() == TrainingError::Kind::fileSystem || error.kind() == TrainingError::Kind::invalidModel);
    }
    return 0;
}
