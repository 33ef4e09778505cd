"""Trains YOLOv8n from scratch on the trainer's prepared split within a CPU-time budget and
writes its predictions on the validation pictures for `bench_peer score`.

Run by run-peer-benchmark inside its virtual environment, pinned to the benchmark's cores:

    peer_yolo.py --train DIR --validation DIR --run DIR --cpu-seconds S --cores N [--imgsz 640]

DIR are the "train" and "validation" folders of a prepared dataset (pictures and
annotations.json with centred pixel boxes). Writes RUN/predictions.json (picture name -> list of
{x, y, width, height, confidence} in pixels of the stored picture, centred) and RUN/run.json
(budget, CPU seconds and wall seconds the training used, epochs begun).
"""

import argparse
import json
import math
import os
import shutil
import sys
import time
from pathlib import Path


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--train", type=Path, required=True)
    parser.add_argument("--validation", type=Path, required=True)
    parser.add_argument("--run", type=Path, required=True, help="folder for this run's files")
    parser.add_argument("--cpu-seconds", type=float, required=True, help="CPU-time budget of the training")
    parser.add_argument("--cores", type=int, required=True, help="cores the process is pinned to")
    parser.add_argument("--imgsz", type=int, default=640, help="YOLO input size (its default)")
    return parser.parse_args()


def prepare_offline_settings(run):
    """Keeps Ultralytics' settings inside the run and gives it nothing to fetch.

    Ultralytics checks for an "Arial.ttf" while it reads a dataset and downloads one when missing;
    a local font under that name (matplotlib's own DejaVu Sans) ends the check at once. Plots are
    off, so the font is never drawn with.
    """
    os.environ["YOLO_CONFIG_DIR"] = str(run / "ultralytics-config")
    os.environ["YOLO_OFFLINE"] = "1"
    os.environ["YOLO_AUTOINSTALL"] = "false"
    import matplotlib
    from ultralytics.utils import USER_CONFIG_DIR  # reads the settings above

    font = USER_CONFIG_DIR / "Arial.ttf"
    if not font.exists():
        shutil.copyfile(Path(matplotlib.get_data_path()) / "fonts" / "ttf" / "DejaVuSans.ttf", font)


def read_annotations(folder):
    with open(folder / "annotations.json", encoding="utf-8") as file:
        return json.load(file)


def stored_pixels_copy(source, target_folder):
    """Copies a picture for Ultralytics and returns the copy's path.

    Our boxes are in pixels of the stored picture, while Ultralytics turns a picture by its EXIF
    orientation. A picture with a turning orientation is therefore written as a PNG of its stored
    pixels, without the tag; every other picture is copied unchanged.
    """
    from PIL import Image

    with Image.open(source) as image:
        orientation = image.getexif().get(0x0112, 1)
        if orientation != 1:
            target = target_folder / (source.stem + ".png")
            image.convert("RGB").save(target)
            return target
    target = target_folder / source.name
    shutil.copyfile(source, target)
    return target


def yolo_label_lines(boxes, width, height):
    """Centred pixel boxes as YOLO label lines, clipped to the picture (Ultralytics drops a
    picture whose boxes reach past its edges)."""
    lines = []
    for box in boxes:
        c = box["coordinates"]
        left = max(0.0, c["x"] - c["width"] / 2)
        right = min(float(width), c["x"] + c["width"] / 2)
        top = max(0.0, c["y"] - c["height"] / 2)
        bottom = min(float(height), c["y"] + c["height"] / 2)
        if right <= left or bottom <= top:
            continue
        lines.append(
            f"0 {(left + right) / 2 / width:.6f} {(top + bottom) / 2 / height:.6f} "
            f"{(right - left) / width:.6f} {(bottom - top) / height:.6f}"
        )
    return lines


def convert_split(source, yolo_root, split):
    """Writes one split in YOLO's layout; returns {copied picture path: prepared picture name}."""
    from PIL import Image

    images = yolo_root / "images" / split
    labels = yolo_root / "labels" / split
    images.mkdir(parents=True)
    labels.mkdir(parents=True)
    names = {}
    for entry in read_annotations(source):
        picture = source / entry["image"]
        copy = stored_pixels_copy(picture, images)
        with Image.open(copy) as image:
            width, height = image.size
        lines = yolo_label_lines(entry["annotations"], width, height)
        (labels / (copy.stem + ".txt")).write_text("\n".join(lines) + "\n", encoding="utf-8")
        names[str(copy)] = entry["image"]
    return names


def convert_dataset(train, validation, run):
    yolo_root = run / "yolo-dataset"
    if yolo_root.exists():
        shutil.rmtree(yolo_root)
    convert_split(train, yolo_root, "train")
    validation_names = convert_split(validation, yolo_root, "val")
    data = yolo_root / "data.yaml"
    data.write_text(
        f"path: {yolo_root}\ntrain: images/train\nval: images/val\nnames:\n  0: bullet_hole\n", encoding="utf-8"
    )
    return data, validation_names


def process_tree_cpu_seconds():
    """CPU seconds of this process, its threads and its children (data-loader workers, where
    Ultralytics starts any), live or already reaped."""
    import psutil

    me = psutil.Process()
    times = me.cpu_times()
    total = times.user + times.system + times.children_user + times.children_system
    for child in me.children(recursive=True):
        try:
            child_times = child.cpu_times()
            total += child_times.user + child_times.system
        except psutil.Error:
            pass
    return total


class CpuBudget:
    """Ends the training when its CPU time reaches the budget, and after every epoch fits the
    number of epochs (and with it the learning-rate schedule and the closing of mosaic) to the
    budget, the way Ultralytics' own `time` option does with wall time."""

    def __init__(self, seconds):
        self.seconds = seconds
        self.start_cpu = process_tree_cpu_seconds()
        self.start_wall = time.monotonic()
        self.train_start_used = 0.0
        self.used = 0.0
        self.wall = 0.0
        self.stopped_by_budget = False
        self.epochs = 0

    def measure(self):
        self.used = process_tree_cpu_seconds() - self.start_cpu
        self.wall = time.monotonic() - self.start_wall
        return self.used

    def on_train_start(self, trainer):
        self.train_start_used = self.measure()

    def on_train_batch_end(self, trainer):
        self.epochs = trainer.epoch + 1
        if self.measure() >= self.seconds:
            self.stopped_by_budget = True
            trainer.stop = True

    def on_fit_epoch_end(self, trainer):
        if trainer.stop:
            return
        epochs_done = trainer.epoch - trainer.start_epoch + 1
        per_epoch = (self.measure() - self.train_start_used) / epochs_done
        trainer.epochs = trainer.args.epochs = max(
            epochs_done, math.ceil((self.seconds - self.train_start_used) / per_epoch)
        )
        trainer._setup_scheduler()
        trainer.scheduler.last_epoch = trainer.epoch
        trainer.stop |= trainer.epoch + 1 >= trainer.epochs
        print(
            f"CPU budget: {self.used:.0f} of {self.seconds:.0f} s after epoch {trainer.epoch + 1}, "
            f"{trainer.epochs} epochs planned",
            flush=True,
        )


def train(data, run, arguments):
    import ultralytics.utils
    import ultralytics.utils.torch_utils
    from ultralytics import YOLO

    # Ultralytics sizes its thread pool from the machine's core count, not from the cores this
    # process may use; more threads than cores only take turns on them.
    ultralytics.utils.NUM_THREADS = arguments.cores
    ultralytics.utils.torch_utils.NUM_THREADS = arguments.cores

    budget = CpuBudget(arguments.cpu_seconds)
    model = YOLO("yolov8n.yaml")
    for event in ("on_train_start", "on_train_batch_end", "on_fit_epoch_end"):
        model.add_callback(event, getattr(budget, event))
    model.train(
        data=str(data),
        epochs=100,
        batch=8,
        nbs=8,
        imgsz=arguments.imgsz,
        single_cls=True,
        pretrained=False,
        device="cpu",
        amp=False,
        plots=False,
        val=False,
        project=str(run),
        name="train",
        exist_ok=True,
        verbose=False,
    )
    weights = run / "train" / "weights" / "last.pt"
    return budget, weights


def predict(weights, validation_names, imgsz):
    from ultralytics import YOLO

    model = YOLO(str(weights))
    predictions = {}
    for path, name in validation_names.items():
        result = model.predict(source=path, conf=0.001, imgsz=imgsz, device="cpu", verbose=False)[0]
        boxes = []
        for (x, y, width, height), confidence in zip(result.boxes.xywh.tolist(), result.boxes.conf.tolist()):
            boxes.append({"x": x, "y": y, "width": width, "height": height, "confidence": confidence})
        predictions[name] = boxes
    return predictions


def main():
    arguments = parse_arguments()
    run = arguments.run.resolve()
    run.mkdir(parents=True, exist_ok=True)
    prepare_offline_settings(run)
    data, validation_names = convert_dataset(arguments.train.resolve(), arguments.validation.resolve(), run)
    budget, weights = train(data, run, arguments)
    with open(run / "predictions.json", "w", encoding="utf-8") as file:
        json.dump(predict(weights, validation_names, arguments.imgsz), file)
    record = {
        "cpu_seconds_budget": arguments.cpu_seconds,
        "cpu_seconds_used": round(budget.used, 1),
        "wall_seconds": round(budget.wall, 1),
        "cores": arguments.cores,
        "epochs": budget.epochs,
        "stopped_by_budget": budget.stopped_by_budget,
        "imgsz": arguments.imgsz,
    }
    with open(run / "run.json", "w", encoding="utf-8") as file:
        json.dump(record, file, indent=2)
    print(json.dumps(record))


if __name__ == "__main__":
    sys.exit(main())
