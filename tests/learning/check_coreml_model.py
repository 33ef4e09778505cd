"""Checks a written classifier model against the official Core ML schema of coremltools."""
import sys

import coremltools
from coremltools.proto import Model_pb2

EXPECTED_METADATA = {
    "author": "Scorvane test author",
    "shortDescription": "Shot confirmer written by the schema test.",
    "license": "No licence: test model",
    "versionString": "1.0",
}
EXPECTED_USER_DEFINED = {
    "scorvane.training.images": "20",
    "scorvane.training.targets": "Pistol/25m: 3 \u2713",
}


def main(path):
    model = Model_pb2.Model()
    with open(path, "rb") as handle:
        model.ParseFromString(handle.read())
    failures = []

    def expect(condition, text):
        if not condition:
            failures.append(text)

    expect(model.specificationVersion == 1, f"specificationVersion {model.specificationVersion}")
    expect(model.WhichOneof("Type") == "neuralNetworkClassifier", f"model type {model.WhichOneof('Type')}")
    description = model.description
    expect(len(description.input) == 1, "one input")
    image = description.input[0]
    expect(image.name == "image", f"input name {image.name}")
    expect(image.type.WhichOneof("Type") == "imageType", "image input")
    expect((image.type.imageType.width, image.type.imageType.height) == (320, 320), "320 x 320 input")
    expect(image.type.imageType.colorSpace == Model_pb2.FeatureTypes__pb2.ImageFeatureType.RGB, "RGB input")
    outputs = {output.name: output.type.WhichOneof("Type") for output in description.output}
    expect(outputs == {"classLabel": "stringType", "classLabelProbs": "dictionaryType"}, f"outputs {outputs}")
    probabilities = [o for o in description.output if o.name == "classLabelProbs"]
    expect(probabilities and probabilities[0].type.dictionaryType.WhichOneof("KeyType") == "stringKeyType",
           "string keys")
    expect(description.predictedFeatureName == "classLabel", "predicted feature name")
    expect(description.predictedProbabilitiesName == "classLabelProbs", "predicted probabilities name")

    network = model.neuralNetworkClassifier
    expect(list(network.stringClassLabels.vector) == ["background", "bullet_hole"],
           f"class labels {list(network.stringClassLabels.vector)}")
    produced = {output for layer in network.layers for output in layer.output}
    expect(network.labelProbabilityLayerName in produced, "probability blob is produced")
    expect(all(layer.WhichOneof("layer") for layer in network.layers), "every layer has parameters")
    scaler = network.preprocessing[0].scaler
    expect(network.preprocessing[0].featureName == "image", "preprocessing applies to the image")
    expect(abs(scaler.channelScale - 1 / 255) < 1e-9, f"channel scale {scaler.channelScale}")

    metadata = description.metadata
    for field, value in EXPECTED_METADATA.items():
        expect(getattr(metadata, field) == value, f"metadata {field}: {getattr(metadata, field)!r}")
    expect(dict(metadata.userDefined) == EXPECTED_USER_DEFINED, f"user-defined {dict(metadata.userDefined)}")

    # The public model class reads the same file through its own loader.
    model = coremltools.models.MLModel(path, skip_model_load=True)
    expect(model.author == EXPECTED_METADATA["author"], "MLModel author")
    expect(model.short_description == EXPECTED_METADATA["shortDescription"], "MLModel short description")
    expect(model.license == EXPECTED_METADATA["license"], "MLModel licence")
    expect(model.version == EXPECTED_METADATA["versionString"], "MLModel version")
    expect(dict(model.user_defined_metadata) == EXPECTED_USER_DEFINED, "MLModel user-defined metadata")

    for failure in failures:
        print("FAILED:", failure)
    print(f"coremltools {coremltools.__version__}: {len(failures)} failed checks")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
