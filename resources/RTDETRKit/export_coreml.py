"""Converts the best checkpoint of a training to a Core ML package.

    python export_coreml.py --run NAME --out PACKAGE.mlpackage
                            (--dataset FOLDER | --check-images 0) [--fp32]

Reads work/checkpoints/NAME/best (written by train.py) and writes an ML program package at
--out for macOS 14 / iOS 17 or later, with Float16 weights and arithmetic unless --fp32 is
given. An existing package at --out is replaced only when the new one is complete.

The package the companion app reads:
- input "image": a colour picture (RGB) of exactly S x S pixels, S being the training input
  size (640; 128 for the tiny test configuration), stretched to that size without keeping the
  aspect ratio, as in training. Pixel values are scaled to 0 to 1 inside the model.
- output "confidence": Float32 array (Q, 1), one row per detection slot (Q = 300 for the
  standard model), the probability that the slot holds a bullet hole. RT-DETR needs no
  non-maximum suppression: keep the rows above a threshold (training validates at 0.5).
- output "coordinates": Float32 array (Q, 4), the box of each slot as centre x, centre y, width,
  height, all fractions of the picture's width and height, measured from the top-left corner.
- metadata: author, licence "Apache-2.0 (RT-DETR)", a description, and in the creator-defined
  entries "scorvane.rtdetr.*" (input size, precision, pass, starting weights) and, when the
  exported dataset carries them, the "scorvane.training.*" entries of the training data.

With --dataset the original PyTorch model runs on up to --check-images validation pictures
(default 16) and the converted model is checked against it. Core ML can only run on macOS; on
other systems the check compares the traced network that was converted with the original
and checks that the package loads and has the inputs and outputs above, and says so in the log.
"--check-images 0" skips the picture check.
"""

from __future__ import annotations

import argparse
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit_common import (  # noqa: E402
    KitError,
    check_run_name,
    checkpoints_folder,
    read_annotations,
    read_dataset_info,
    run_main,
    say,
)

AUTHOR = "ScorvaneLive AI Trainer (RT-DETR kit)"
LICENCE = "Apache-2.0 (RT-DETR)"
INPUT_NAME = "image"
OUTPUTS = ("confidence", "coordinates")

os.environ.setdefault("PYTORCH_ENABLE_MPS_FALLBACK", "1")
os.environ.setdefault("TOKENIZERS_PARALLELISM", "false")
# The converter's progress bars would fill the training log with one line per redraw.
os.environ.setdefault("TQDM_DISABLE", "1")


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Converts a trained RT-DETR checkpoint to Core ML.")
    parser.add_argument("--run", required=True, help="name of the training below work/checkpoints")
    parser.add_argument("--out", required=True, help="path of the .mlpackage to write")
    parser.add_argument("--dataset", help="exported dataset whose validation pictures check the conversion")
    parser.add_argument("--check-images", type=int, default=16, help="pictures to check, 0 for none")
    parser.add_argument("--fp32", action="store_true", help="keep Float32 precision instead of Float16")
    arguments = parser.parse_args(argv)
    if arguments.check_images < 0:
        parser.error("--check-images must be 0 or more")
    check_run_name(arguments.run)
    return arguments


def load_model(best: str):
    import torch  # noqa: F401
    import transformers
    from transformers import AutoModelForObjectDetection

    transformers.logging.set_verbosity_error()
    if not os.path.isfile(os.path.join(best, "config.json")):
        raise KitError("There is no finished RT-DETR training in %s. Train a model first." % best)
    try:
        model = AutoModelForObjectDetection.from_pretrained(best)
    except (OSError, ValueError) as error:
        raise KitError("The trained model in %s cannot be loaded: %s" % (best, error)) from error
    model.eval()
    try:
        with open(os.path.join(best, "kit.json"), encoding="utf-8") as handle:
            details = json.load(handle)
    except (OSError, ValueError):
        details = {}
    size = details.get("image_size")
    if not isinstance(size, int):
        anchors = getattr(model.config, "anchor_image_size", None)
        size = int(anchors[0]) if anchors else 640
    return model, details, size


class DetectorOutputs:
    """Wraps the Transformers model into a module with the two plain outputs of the package."""

    @staticmethod
    def make(model):
        import torch

        class Wrapper(torch.nn.Module):
            def __init__(self, inner):
                super().__init__()
                self.inner = inner

            def forward(self, image):
                outputs = self.inner(pixel_values=image)
                confidence = outputs.logits.sigmoid()[0]
                coordinates = outputs.pred_boxes[0]
                return confidence, coordinates

        return Wrapper(model).eval()


def check_pictures(dataset: str, count: int, size: int) -> list:
    """Up to count validation pictures as (PIL picture at S x S, float tensor (1, 3, S, S))."""
    import numpy
    import torch
    from PIL import Image

    folder = os.path.join(dataset, "validation")
    pictures = []
    for entry in read_annotations(folder)[:count]:
        if not isinstance(entry, dict) or not isinstance(entry.get("image"), str):
            continue
        path = os.path.join(folder, os.path.basename(entry["image"]))
        try:
            with Image.open(path) as picture:
                rgb = picture.convert("RGB").resize((size, size), Image.BILINEAR)
        except (OSError, ValueError) as error:
            raise KitError("The validation picture %s cannot be read: %s" % (path, error)) from error
        array = numpy.asarray(rgb, dtype=numpy.float32).transpose(2, 0, 1)[None] / 255.0
        pictures.append((rgb, torch.from_numpy(array.copy())))
    return pictures


def largest_difference(first, second) -> float:
    import numpy

    return float(numpy.max(numpy.abs(numpy.asarray(first, dtype=numpy.float64) - numpy.asarray(second, dtype=numpy.float64))))


def convert(traced, size: int, fp32: bool):
    import coremltools as ct
    import numpy

    try:
        return ct.convert(
            traced,
            source="pytorch",
            inputs=[ct.ImageType(name=INPUT_NAME, shape=(1, 3, size, size), scale=1.0 / 255.0,
                                 color_layout=ct.colorlayout.RGB)],
            outputs=[ct.TensorType(name=name, dtype=numpy.float32) for name in OUTPUTS],
            convert_to="mlprogram",
            minimum_deployment_target=ct.target.macOS14,
            compute_precision=ct.precision.FLOAT32 if fp32 else ct.precision.FLOAT16,
        )
    except Exception as error:  # noqa: BLE001 - converter failures come in many types
        raise KitError("The model could not be converted to Core ML: %s" % error) from error


def describe(mlmodel, details: dict, size: int, precision: str, dataset) -> None:
    mlmodel.author = AUTHOR
    mlmodel.license = LICENCE
    base = details.get("base_model", "PekingU/rtdetr_v2_r18vd (COCO, Apache-2.0)")
    mlmodel.short_description = (
        "Bullet-hole detector (RT-DETR, %s). Fine-tuned from %s. Input: a %d x %d RGB picture, stretched. "
        "Outputs: confidence (slots x 1, probability of a bullet hole) and coordinates (slots x 4: centre x, "
        "centre y, width, height as fractions of the picture). No non-maximum suppression needed."
        % (precision, base, size, size)
    )
    mlmodel.version = "1"
    mlmodel.input_description[INPUT_NAME] = "Colour picture of the target, %d x %d pixels, stretched." % (size, size)
    mlmodel.output_description["confidence"] = "Probability that each detection slot holds a bullet hole."
    mlmodel.output_description["coordinates"] = (
        "Box of each detection slot: centre x, centre y, width, height as fractions of the picture."
    )
    entries = {
        "scorvane.rtdetr.inputSize": str(size),
        "scorvane.rtdetr.precision": precision,
        "scorvane.rtdetr.baseModel": str(base),
        "scorvane.rtdetr.outputs": "confidence,coordinates",
    }
    if isinstance(details.get("epoch"), int):
        entries["scorvane.rtdetr.epoch"] = str(details["epoch"])
    if dataset:
        metadata = read_dataset_info(dataset).get("metadata")
        if isinstance(metadata, dict):
            entries.update({str(k): str(v) for k, v in metadata.items() if str(k).startswith("scorvane.training.")})
    for key, value in entries.items():
        mlmodel.user_defined_metadata[key] = value


def check_spec(path: str, size: int) -> None:
    """The saved package loads and has the documented input and outputs."""
    import coremltools as ct

    try:
        model_spec = ct.models.MLModel(path, skip_model_load=True).get_spec()
    except Exception as error:  # noqa: BLE001
        raise KitError("The written Core ML package cannot be read back: %s" % error) from error
    inputs = {feature.name: feature for feature in model_spec.description.input}
    outputs = [feature.name for feature in model_spec.description.output]
    image = inputs.get(INPUT_NAME)
    if image is None or image.type.WhichOneof("Type") != "imageType":
        raise KitError("The converted model has no picture input named %s." % INPUT_NAME)
    if (image.type.imageType.width, image.type.imageType.height) != (size, size):
        raise KitError("The converted model's input is not %d x %d pixels." % (size, size))
    if sorted(outputs) != sorted(OUTPUTS):
        raise KitError("The converted model has the outputs %s instead of %s." % (", ".join(outputs), ", ".join(OUTPUTS)))
    say("The package loads and has the input %s (%d x %d) and the outputs %s." % (INPUT_NAME, size, size, ", ".join(OUTPUTS)))


def main(argv=None) -> int:
    arguments = parse_arguments(argv)
    best = os.path.join(checkpoints_folder(arguments.run), "best")
    precision = "Float32" if arguments.fp32 else "Float16"
    say("Loading PyTorch, Transformers and coremltools…")
    try:
        import coremltools as ct
        import torch
    except ImportError as error:
        raise KitError("The RT-DETR tools are incomplete (%s). Press Install RT-DETR Tools again." % error) from error

    model, details, size = load_model(best)
    wrapper = DetectorOutputs.make(model)
    example = torch.rand(1, 3, size, size)
    say("Tracing the trained model at %d x %d pixels…" % (size, size))
    with torch.no_grad():
        try:
            traced = torch.jit.trace(wrapper, example, strict=False, check_trace=False)
        except Exception as error:  # noqa: BLE001
            raise KitError("The trained model could not be prepared for conversion: %s" % error) from error

    checks = []
    if arguments.dataset and arguments.check_images > 0:
        checks = check_pictures(arguments.dataset, arguments.check_images, size)
    if checks:
        with torch.no_grad():
            differences = []
            for _, tensor in checks:
                original = wrapper(tensor)
                copy = traced(tensor)
                differences.append(max(largest_difference(a, b) for a, b in zip(original, copy)))
        worst = max(differences)
        if worst > 1e-3:
            raise KitError("The traced model does not match the trained one (difference %.4f)." % worst)
        say("The traced network matches the trained model on %d validation pictures (largest difference %.2g)."
            % (len(checks), worst))

    say("Converting to a Core ML ML program (%s)…" % precision)
    mlmodel = convert(traced, size, arguments.fp32)
    describe(mlmodel, details, size, precision, arguments.dataset)

    out = os.path.abspath(arguments.out)
    # coremltools insists on the extension, so the unfinished package is a hidden sibling.
    partial = os.path.join(os.path.dirname(out), "." + os.path.splitext(os.path.basename(out))[0] + "-partial.mlpackage")
    shutil.rmtree(partial, ignore_errors=True)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    try:
        mlmodel.save(partial)
    except Exception as error:  # noqa: BLE001
        raise KitError("The Core ML package could not be written to %s: %s" % (partial, error)) from error
    check_spec(partial, size)

    if checks:
        if sys.platform == "darwin":
            compare_with_core_ml(partial, checks, wrapper, arguments.fp32)
        else:
            say("Core ML predictions can only run on macOS, so on this system (%s) the converted package was "
                "checked by loading it and reading its inputs and outputs, not by running it." % sys.platform)
    elif arguments.dataset is None or arguments.check_images == 0:
        say("The check on validation pictures was skipped.")
    else:
        say("There are no validation pictures to check the converted model with.")

    if os.path.isdir(out):
        shutil.rmtree(out)
    elif os.path.exists(out):
        os.remove(out)
    os.rename(partial, out)
    say("Wrote %s." % out)
    return 0


def compare_with_core_ml(path: str, checks: list, wrapper, fp32: bool) -> None:
    """Runs the package on the check pictures and compares its confidences with PyTorch's."""
    import coremltools as ct
    import torch

    try:
        mlmodel = ct.models.MLModel(path, compute_units=ct.ComputeUnit.ALL)
    except Exception as error:  # noqa: BLE001
        raise KitError("Core ML cannot load the converted package: %s" % error) from error
    tolerance = 0.02 if fp32 else 0.15
    worst = 0.0
    for picture, tensor in checks:
        with torch.no_grad():
            confidence, _ = wrapper(tensor)
        predicted = mlmodel.predict({INPUT_NAME: picture})
        worst = max(worst, largest_difference(confidence, predicted["confidence"]))
    if worst > tolerance:
        raise KitError(
            "The converted model does not agree with the trained one on the validation pictures (confidence "
            "differs by up to %.2f). Try the Float32 precision." % worst
        )
    say("Core ML agrees with the trained model on %d validation pictures (largest confidence difference %.3f)."
        % (len(checks), worst))


if __name__ == "__main__":
    run_main(main)
