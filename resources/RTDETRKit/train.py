"""Fine-tunes an RT-DETR detector with the one class "bullet_hole" on an exported dataset.

    python train.py --dataset FOLDER --run NAME --epochs COUNT

The model is Hugging Face Transformers' RT-DETR v2 with a ResNet-18 backbone, started from the
COCO weights "PekingU/rtdetr_v2_r18vd" (Apache-2.0), downloaded once into work/huggingface. It
trains on the Apple GPU (MPS), an NVIDIA GPU (CUDA) or the CPU, whichever is there, on the
pictures of FOLDER/train (see export_dataset.py for the layout), stretched to a square input
of 640 x 640 pixels. Pictures without holes take part as negatives.

With the environment variable SCORVANE_RTDETR_TINY set to 1 the script starts instead from a
tiny randomly initialised model at 128 x 128 pixels, without downloading anything: for tests
and for trying the kit without an internet connection. Such a model recognises nothing.

Written below work/checkpoints/NAME:
- "last/": the model after the latest pass;
- "best/": the model after the pass with the best validation score (the last pass when there
  are no validation pictures). "best/config.json" marks a finished training.
Each folder holds the Transformers model ("config.json", "model.safetensors") and "kit.json"
(input size, pass number, the validation figures and where the starting weights came from).
The training is written into work/checkpoints/.NAME-training and takes the place of the
checkpoints of an earlier training with the same run name only when it has finished: a
training that fails or is stopped leaves the earlier one exactly as it was.

Output, besides plain log lines (see kit_common.py for the protocol):
- while training, "TTPROGRESS " {"fraction": f}, the share of all passes done;
- after each pass, "TTPROGRESS " {"stage": "validation", "epoch": n, "recall": r,
  "false_accept_rate": a, "fraction": f}, measured on FOLDER/validation, where
  - a detection is accepted when its confidence is at least 0.5;
  - a labelled hole is found when an accepted detection's centre lies inside the hole's
    labelled box, each detection finding at most one hole (the most confident first);
  - "recall" is the share of the labelled holes found (left out when there are no labelled
    holes);
  - "false_accept_rate" is the share of accepted detections that found no hole (0 when
    nothing was accepted);
  - the best pass is the one with the highest F1 score of recall and 1 - false_accept_rate.
- every failure ends with a "TTERROR " line and exit status 1.
"""

from __future__ import annotations

import argparse
import json
import math
import os
import random
import shutil
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit_common import (  # noqa: E402
    CLASS_NAME,
    KIT_FOLDER,
    KitError,
    check_run_name,
    checkpoints_folder,
    read_annotations,
    replace_folder,
    report_progress,
    run_main,
    say,
)

BASE_MODEL = "PekingU/rtdetr_v2_r18vd"
IMAGE_SIZE = 640
TINY_IMAGE_SIZE = 128
ACCEPT_THRESHOLD = 0.5
TINY_ENVIRONMENT = "SCORVANE_RTDETR_TINY"

# Unsupported operations on the Apple GPU fall back to the CPU; must be set before torch loads.
os.environ.setdefault("PYTORCH_ENABLE_MPS_FALLBACK", "1")
os.environ.setdefault("HF_HOME", os.path.join(KIT_FOLDER, "work", "huggingface"))
os.environ.setdefault("TOKENIZERS_PARALLELISM", "false")


def tiny_requested() -> bool:
    return os.environ.get(TINY_ENVIRONMENT, "") not in ("", "0")


# ---------------------------------------------------------------------------------------------
# Data


def load_split(dataset: str, name: str) -> list:
    """[(picture path, [(cx, cy, w, h) normalised, ...]), ...] of one split."""
    folder = os.path.join(dataset, name)
    items = []
    for entry in read_annotations(folder):
        if not isinstance(entry, dict) or not isinstance(entry.get("image"), str):
            continue
        image = os.path.basename(entry["image"])
        boxes = []
        for annotation in entry.get("annotations") or []:
            coordinates = annotation.get("coordinates") if isinstance(annotation, dict) else None
            if isinstance(coordinates, dict):
                try:
                    boxes.append(tuple(float(coordinates[key]) for key in ("x", "y", "width", "height")))
                except (KeyError, TypeError, ValueError):
                    continue
        items.append((os.path.join(folder, image), boxes))
    return items


def normalised_boxes(pixel_boxes: list, width: int, height: int) -> list:
    """Pixel centre boxes clipped to the picture, as fractions (cx, cy, w, h); boxes that end up
    without area are dropped."""
    result = []
    for x, y, w, h in pixel_boxes:
        left, top = max(0.0, x - w / 2), max(0.0, y - h / 2)
        right, bottom = min(float(width), x + w / 2), min(float(height), y + h / 2)
        if right <= left or bottom <= top:
            continue
        result.append(((left + right) / 2 / width, (top + bottom) / 2 / height, (right - left) / width,
                       (bottom - top) / height))
    return result


def load_picture(path: str, size: int):
    """The picture as a uint8 tensor (3, size, size) (stretched, RGB) and its stored size."""
    import numpy
    import torch
    from PIL import Image

    try:
        with Image.open(path) as picture:
            width, height = picture.size
            rgb = picture.convert("RGB").resize((size, size), Image.BILINEAR)
    except (OSError, ValueError) as error:
        raise KitError("The picture %s cannot be read: %s" % (path, error)) from error
    array = numpy.asarray(rgb, dtype=numpy.uint8)
    return torch.from_numpy(array.transpose(2, 0, 1).copy()), width, height


class PictureSet:
    """The pictures of a split, decoded once and kept in memory at the input size (8 bits per
    channel, so a thousand pictures at 640 x 640 take about 1.2 GB)."""

    def __init__(self, items: list, size: int):
        self.pictures = []
        self.boxes = []
        for path, pixel_boxes in items:
            tensor, width, height = load_picture(path, size)
            self.pictures.append(tensor)
            self.boxes.append(normalised_boxes(pixel_boxes, width, height))

    def __len__(self) -> int:
        return len(self.pictures)

    def batch(self, indices: list, augment: bool):
        import torch

        pictures = []
        labels = []
        for index in indices:
            picture = self.pictures[index].float() / 255.0
            boxes = torch.tensor(self.boxes[index], dtype=torch.float32).reshape(-1, 4)
            if augment and random.random() < 0.5:
                picture = picture.flip(-1)
                boxes[:, 0] = 1.0 - boxes[:, 0]
            if augment and random.random() < 0.5:
                picture = picture.flip(-2)
                boxes[:, 1] = 1.0 - boxes[:, 1]
            pictures.append(picture)
            labels.append({"class_labels": torch.zeros(len(boxes), dtype=torch.long), "boxes": boxes})
        return torch.stack(pictures), labels


# ---------------------------------------------------------------------------------------------
# Model


def tiny_model():
    from transformers import RTDetrResNetConfig, RTDetrV2Config, RTDetrV2ForObjectDetection

    backbone = RTDetrResNetConfig(hidden_sizes=[16, 24, 32, 48], depths=[1, 1, 1, 1], layer_type="basic",
                                  embedding_size=16, out_features=["stage2", "stage3", "stage4"],
                                  out_indices=[2, 3, 4])
    config = RTDetrV2Config(
        backbone_config=backbone,
        encoder_in_channels=[24, 32, 48],
        encoder_hidden_dim=32,
        encoder_ffn_dim=64,
        encoder_attention_heads=2,
        d_model=32,
        num_queries=30,
        decoder_in_channels=[32, 32, 32],
        decoder_ffn_dim=64,
        decoder_layers=2,
        decoder_attention_heads=2,
        num_denoising=10,
        num_labels=1,
        id2label={0: CLASS_NAME},
        label2id={CLASS_NAME: 0},
        anchor_image_size=[TINY_IMAGE_SIZE, TINY_IMAGE_SIZE],
    )
    return RTDetrV2ForObjectDetection(config), TINY_IMAGE_SIZE, "tiny random configuration"


def pretrained_model():
    from transformers import RTDetrV2ForObjectDetection

    say("Loading the RT-DETR starting weights %s (downloaded once, about 80 MB)…" % BASE_MODEL)
    try:
        model = RTDetrV2ForObjectDetection.from_pretrained(
            BASE_MODEL,
            num_labels=1,
            id2label={0: CLASS_NAME},
            label2id={CLASS_NAME: 0},
            anchor_image_size=[IMAGE_SIZE, IMAGE_SIZE],
            ignore_mismatched_sizes=True,
        )
    except (OSError, ValueError) as error:
        say("Loading failed: %s" % error)
        raise KitError(
            "The RT-DETR starting weights (%s) could not be downloaded. Check the internet connection, "
            "then try again." % BASE_MODEL
        ) from error
    return model, IMAGE_SIZE, BASE_MODEL + " (COCO, Apache-2.0)"


def choose_device():
    import torch

    if getattr(torch.backends, "mps", None) is not None and torch.backends.mps.is_available():
        return torch.device("mps"), "Apple GPU (MPS)"
    if torch.cuda.is_available():
        return torch.device("cuda"), "NVIDIA GPU (%s)" % torch.cuda.get_device_name(0)
    return torch.device("cpu"), "CPU"


def is_out_of_memory(error: BaseException) -> bool:
    text = str(error).lower()
    return "out of memory" in text or "outofmemory" in type(error).__name__.lower()


# ---------------------------------------------------------------------------------------------
# Validation


def evaluate(model, pictures: PictureSet, device, batch_size: int) -> dict:
    """recall and false_accept_rate as defined in the module docstring."""
    import torch

    holes = 0
    found = 0
    accepted = 0
    model.eval()
    with torch.no_grad():
        for start in range(0, len(pictures), batch_size):
            indices = list(range(start, min(start + batch_size, len(pictures))))
            batch, _ = pictures.batch(indices, augment=False)
            outputs = model(pixel_values=batch.to(device))
            scores = outputs.logits.sigmoid().max(-1).values.cpu()
            boxes = outputs.pred_boxes.cpu()
            for row, index in enumerate(indices):
                truth = pictures.boxes[index]
                holes += len(truth)
                keep = (scores[row] >= ACCEPT_THRESHOLD).nonzero().flatten().tolist()
                keep.sort(key=lambda query: -float(scores[row][query]))
                accepted += len(keep)
                unmatched = list(range(len(truth)))
                for query in keep:
                    cx, cy = float(boxes[row][query][0]), float(boxes[row][query][1])
                    for hole in unmatched:
                        x, y, w, h = truth[hole]
                        if abs(cx - x) <= w / 2 and abs(cy - y) <= h / 2:
                            unmatched.remove(hole)
                            found += 1
                            break
    result = {"false_accept_rate": (accepted - found) / accepted if accepted else 0.0}
    if holes:
        result["recall"] = found / holes
    return result


def score(figures: dict) -> float:
    recall = figures.get("recall", 0.0)
    precision = 1.0 - figures["false_accept_rate"]
    return 2 * recall * precision / (recall + precision) if recall + precision > 0 else 0.0


# ---------------------------------------------------------------------------------------------
# Checkpoints


class Checkpoints:
    """The "best" and "last" folders of a training in progress, kept in a folder beside the
    run's own. Each is replaced as a whole so that a reader never sees a half-written model;
    finish() puts the whole training in the place of the run's folder, and discard() removes
    it, so the run's folder only ever holds finished trainings."""

    def __init__(self, run: str):
        self.folder = checkpoints_folder(run)
        self.training = os.path.join(os.path.dirname(self.folder), "." + run + "-training")
        # Left behind by a training that was killed.
        shutil.rmtree(self.training, ignore_errors=True)

    def save(self, name: str, model, details: dict) -> None:
        os.makedirs(self.training, exist_ok=True)
        fresh = os.path.join(self.training, "." + name + "-new")
        shutil.rmtree(fresh, ignore_errors=True)
        model.save_pretrained(fresh)
        with open(os.path.join(fresh, "kit.json"), "w", encoding="utf-8") as handle:
            json.dump(details, handle, indent=2)
        replace_folder(fresh, os.path.join(self.training, name))

    def finish(self) -> None:
        replace_folder(self.training, self.folder)

    def discard(self) -> None:
        shutil.rmtree(self.training, ignore_errors=True)


def stop_on_terminate() -> None:
    """Turns SIGTERM (the trainer's Cancel) into an interrupt, so a stopped training cleans up
    after itself and ends with the "Stopped." error line."""

    def interrupt(signal_number, frame):
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, interrupt)


# ---------------------------------------------------------------------------------------------
# Training


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Fine-tunes RT-DETR on an exported dataset.")
    parser.add_argument("--dataset", required=True, help="folder written by export_dataset.py")
    parser.add_argument("--run", required=True, help="name of the checkpoint folder below work/checkpoints")
    parser.add_argument("--epochs", type=int, required=True, help="number of passes over the training pictures")
    arguments = parser.parse_args(argv)
    if arguments.epochs < 1:
        parser.error("--epochs must be at least 1")
    check_run_name(arguments.run)
    return arguments


def main(argv=None) -> int:
    stop_on_terminate()
    arguments = parse_arguments(argv)
    train_items = load_split(arguments.dataset, "train")
    if not train_items:
        raise KitError(
            "There are no training pictures in %s. Export the dataset again and make sure it has labelled pictures."
            % os.path.join(arguments.dataset, "train")
        )
    validation_items = load_split(arguments.dataset, "validation")

    say("Loading PyTorch and Transformers…")
    try:
        import torch
        import transformers
    except ImportError as error:
        raise KitError("The RT-DETR tools are incomplete (%s). Press Install RT-DETR Tools again." % error) from error
    transformers.logging.set_verbosity_error()

    random.seed(0)
    torch.manual_seed(0)
    model, size, origin = tiny_model() if tiny_requested() else pretrained_model()
    device, device_name = choose_device()
    say("Training on the %s with %d training and %d validation pictures at %d x %d pixels, %d passes."
        % (device_name, len(train_items), len(validation_items), size, size, arguments.epochs))

    train_set = PictureSet(train_items, size)
    validation_set = PictureSet(validation_items, size)
    batch_size = 4 if device.type != "cpu" or tiny_requested() else 2
    steps_per_pass = max(1, math.ceil(len(train_set) / batch_size))
    total_steps = steps_per_pass * arguments.epochs
    warmup = min(100, max(1, total_steps // 10))

    try:
        model.to(device)
        backbone = [p for n, p in model.named_parameters() if "backbone" in n and p.requires_grad]
        others = [p for n, p in model.named_parameters() if "backbone" not in n and p.requires_grad]
        optimizer = torch.optim.AdamW(
            [{"params": backbone, "lr": 1e-5}, {"params": others, "lr": 1e-4}], weight_decay=1e-4
        )
        scheduler = torch.optim.lr_scheduler.LambdaLR(
            optimizer,
            lambda step: min(1.0, (step + 1) / warmup) * 0.5 * (1 + math.cos(math.pi * min(1.0, step / total_steps))),
        )
        return train(arguments, model, origin, size, device, train_set, validation_set, batch_size, steps_per_pass,
                     optimizer, scheduler)
    except RuntimeError as error:
        if is_out_of_memory(error):
            raise KitError(
                "The %s ran out of memory while training. Close other programs and try again." % device_name
            ) from error
        raise


def train(arguments, model, origin, size, device, train_set, validation_set, batch_size, steps_per_pass, optimizer,
          scheduler) -> int:
    checkpoints = Checkpoints(arguments.run)
    try:
        train_passes(arguments, model, origin, size, device, train_set, validation_set, batch_size, steps_per_pass,
                     optimizer, scheduler, checkpoints)
    except BaseException:
        checkpoints.discard()
        raise
    checkpoints.finish()
    say("Training finished: %s" % os.path.join(checkpoints.folder, "best"))
    return 0


def train_passes(arguments, model, origin, size, device, train_set, validation_set, batch_size, steps_per_pass,
                 optimizer, scheduler, checkpoints) -> None:
    import torch

    best_score = None
    step = 0
    total_steps = steps_per_pass * arguments.epochs
    last_progress = 0.0
    started = time.monotonic()
    report_progress(fraction=0.0)
    for epoch in range(1, arguments.epochs + 1):
        model.train()
        order = list(range(len(train_set)))
        random.shuffle(order)
        losses = []
        for start in range(0, len(order), batch_size):
            pictures, labels = train_set.batch(order[start : start + batch_size], augment=True)
            labels = [{key: value.to(device) for key, value in label.items()} for label in labels]
            outputs = model(pixel_values=pictures.to(device), labels=labels)
            loss = outputs.loss
            if not torch.isfinite(loss):
                raise KitError(
                    "Training became unstable in pass %d (the loss is not a number). Check the labels of the "
                    "dataset, then try again." % epoch
                )
            optimizer.zero_grad()
            loss.backward()
            torch.nn.utils.clip_grad_norm_(model.parameters(), 0.1)
            optimizer.step()
            scheduler.step()
            losses.append(float(loss.detach()))
            step += 1
            fraction = step / total_steps
            if fraction - last_progress >= 0.005 or step == total_steps:
                report_progress(fraction=round(fraction, 4))
                last_progress = fraction

        details = {"epoch": epoch, "image_size": size, "base_model": origin, "class": CLASS_NAME,
                   "train_loss": sum(losses) / len(losses)}
        if len(validation_set):
            figures = evaluate(model, validation_set, device, batch_size)
            details.update(figures)
            report_progress(stage="validation", epoch=epoch, fraction=round(step / total_steps, 4),
                            **{key: round(value, 4) for key, value in figures.items()})
        else:
            figures = None
        elapsed = time.monotonic() - started
        say("Pass %d/%d: loss %.3f (%d min %02d s so far)."
            % (epoch, arguments.epochs, details["train_loss"], elapsed // 60, elapsed % 60))

        checkpoints.save("last", model, details)
        current = score(figures) if figures is not None else None
        if figures is None or best_score is None or current > best_score:
            best_score = current
            checkpoints.save("best", model, details)
            say("Saved pass %d as the best so far." % epoch)


if __name__ == "__main__":
    run_main(main)
