"""Checks a written object-detector pipeline against the official Core ML schema of coremltools."""
import sys

import coremltools
from coremltools.proto import Model_pb2

EXPECTED_METADATA = {
    "author": "Scorvane test author",
    "shortDescription": "Hole detector written by the schema test.",
    "license": "No licence: test model",
    "versionString": "1.0",
}
EXPECTED_USER_DEFINED = {
    "scorvane.training.images": "5",
    "scorvane.training.targets": "Pistol/25m: 3 \u2713",
}
DOUBLE = Model_pb2.FeatureTypes__pb2.ArrayFeatureType.DOUBLE


def main(path):
    model_spec = Model_pb2.Model()
    with open(path, "rb") as handle:
        model_spec.ParseFromString(handle.read())
    failures = []

    def expect(condition, text):
        if not condition:
            failures.append(text)

    def kinds(features):
        return {f.name: f.type.WhichOneof("Type") for f in features}

    expect(model_spec.specificationVersion == 3, f"specificationVersion {model_spec.specificationVersion}")
    expect(model_spec.WhichOneof("Type") == "pipeline", f"model type {model_spec.WhichOneof('Type')}")
    description = model_spec.description
    expect(kinds(description.input) == {"image": "imageType", "iouThreshold": "doubleType",
                                        "confidenceThreshold": "doubleType"}, f"inputs {kinds(description.input)}")
    expect(all(f.type.isOptional for f in description.input if f.name != "image"), "threshold inputs are optional")
    expect(kinds(description.output) == {"confidence": "multiArrayType", "coordinates": "multiArrayType"},
           f"outputs {kinds(description.output)}")
    image = description.input[0].type.imageType
    expect(image.width == image.height and image.width > 0, "square image input")
    expect(image.colorSpace == Model_pb2.FeatureTypes__pb2.ImageFeatureType.RGB, "RGB input")

    models = model_spec.pipeline.models
    expect(len(models) == 2, f"{len(models)} pipeline models")
    network, suppression = models[0], models[1]
    expect(network.WhichOneof("Type") == "neuralNetwork", "first part is a neural network")
    expect(suppression.WhichOneof("Type") == "nonMaximumSuppression", "second part is non-maximum suppression")
    expect(all(m.specificationVersion == 3 for m in models), "parts have version 3")
    expect(network.description.input[0].type == description.input[0].type, "network image type equals the pipeline's")

    # Every layer reads blobs made before it and writes each blob once; convolution weights fit.
    blobs = {"image"}
    for layer in network.neuralNetwork.layers:
        kind = layer.WhichOneof("layer")
        expect(kind is not None, f"layer {layer.name} has parameters")
        expect(all(name in blobs for name in layer.input), f"layer {layer.name} reads known blobs")
        expect(not any(name in blobs for name in layer.output), f"layer {layer.name} writes new blobs")
        blobs.update(layer.output)
        if kind == "convolution":
            c = layer.convolution
            expect(c.WhichOneof("ConvolutionPaddingType") is not None, f"{layer.name} has padding")
            count = c.outputChannels * c.kernelChannels * c.kernelSize[0] * c.kernelSize[1]
            expect(len(c.weights.floatValue) == count, f"{layer.name} weight count")
            expect(len(c.bias.floatValue) == (c.outputChannels if c.hasBias else 0), f"{layer.name} bias count")
    for output in network.description.output:
        expect(output.name in blobs, f"network output {output.name} is produced")
        array = output.type.multiArrayType
        expect(array.dataType == DOUBLE, f"{output.name} is DOUBLE")
        expect(len(array.shape) == 2, f"{output.name} states [N, C]")

    nms = suppression.nonMaximumSuppression
    expect(list(nms.stringClassLabels.vector) == ["bullet_hole"], "class label")
    expect(0 <= nms.iouThreshold <= 1 and 0 <= nms.confidenceThreshold <= 1, "thresholds in range")
    expect((nms.confidenceInputFeatureName, nms.coordinatesInputFeatureName) == ("raw_confidence", "raw_coordinates"),
           "suppression inputs")
    expect((nms.iouThresholdInputFeatureName, nms.confidenceThresholdInputFeatureName) ==
           ("iouThreshold", "confidenceThreshold"), "threshold inputs")
    expect((nms.confidenceOutputFeatureName, nms.coordinatesOutputFeatureName) == ("confidence", "coordinates"),
           "suppression outputs")
    network_outputs = {f.name: f.type for f in network.description.output}
    for feature in suppression.description.input:
        if feature.name in network_outputs:
            expect(feature.type == network_outputs[feature.name], f"{feature.name} has the network's type")
        expect(not feature.type.isOptional, f"suppression input {feature.name} is not optional")
    suppression_outputs = {f.name: f.type for f in suppression.description.output}
    for feature in description.output:
        expect(suppression_outputs.get(feature.name) == feature.type, f"pipeline output {feature.name} matches")

    metadata = description.metadata
    for field, value in EXPECTED_METADATA.items():
        expect(getattr(metadata, field) == value, f"metadata {field}: {getattr(metadata, field)!r}")
    expect(dict(metadata.userDefined) == EXPECTED_USER_DEFINED, f"user-defined {dict(metadata.userDefined)}")

    # The public model class reads the same file through its own loader.
    model = coremltools.models.MLModel(path, skip_model_load=True)
    expect(model.author == EXPECTED_METADATA["author"], "MLModel author")
    expect(model.version == EXPECTED_METADATA["versionString"], "MLModel version")
    expect(dict(model.user_defined_metadata) == EXPECTED_USER_DEFINED, "MLModel user-defined metadata")
    expect([f.name for f in model.get_spec().description.output] == ["confidence", "coordinates"], "MLModel outputs")

    for failure in failures:
        print("FAILED:", failure)
    print(f"coremltools {coremltools.__version__}: {len(failures)} failed checks")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
