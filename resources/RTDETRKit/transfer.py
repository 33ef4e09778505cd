"""Packs an exported dataset for training on a Windows PC, and unpacks the training made there.

    python transfer.py pack-dataset --dataset FOLDER --zip FILE --epochs COUNT
    python transfer.py unpack-training --zip FILE --run NAME --dataset FOLDER

The layouts of both ZIP files are written down in NOTICE.md. In short:
- dataset ZIP: "scorvane-rtdetr-dataset.json" ({"format": 1, "kind": "dataset",
  "epochs": COUNT}) and the exported dataset below "dataset/";
- training ZIP: "scorvane-rtdetr-training.json" ({"format": 1, "kind": "training"}), the
  finished checkpoint below "checkpoint/best/" (at least "config.json"), optionally
  "checkpoint/last/", and the validation data below "dataset/" ("dataset/validation/...",
  "dataset/dataset.json").

unpack-training restores work/checkpoints/NAME/best (and last) and replaces the "validation"
folder and "dataset.json" of --dataset. An imported ZIP file is outside input: every member
is checked before anything is written, and members with absolute paths, drive letters, ".."
or empty path parts, symbolic links or other special files make the whole ZIP file refused.

Only the standard library is used, so any Python 3.8 or newer can run this script.
"""

from __future__ import annotations

import argparse
import datetime
import os
import shutil
import stat
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit_common import (  # noqa: E402
    KitError,
    check_run_name,
    checkpoints_folder,
    report_progress,
    run_main,
    say,
)

DATASET_MANIFEST = "scorvane-rtdetr-dataset.json"
TRAINING_MANIFEST = "scorvane-rtdetr-training.json"
FORMAT = 1
COPY_CHUNK = 1 << 20
# Pictures are already compressed; deflating them again costs time and saves nothing.
STORED_EXTENSIONS = (".png", ".jpg", ".jpeg", ".safetensors")


# ---------------------------------------------------------------------------------------------
# pack-dataset


def pack_dataset(dataset: str, zip_path: str, epochs: int) -> None:
    dataset = os.path.abspath(dataset)
    if not os.path.isfile(os.path.join(dataset, "train", "annotations.json")):
        raise KitError("There is no exported dataset in %s to pack." % dataset)
    files = []
    for folder, subfolders, names in os.walk(dataset):
        subfolders.sort()
        for name in sorted(names):
            path = os.path.join(folder, name)
            if os.path.isfile(path) and not os.path.islink(path):
                files.append(path)
    total = sum(os.path.getsize(path) for path in files) or 1
    done = 0
    last_reported = 0.0
    partial = zip_path + ".partial"
    say("Packing %d files (%.1f MB) into %s…" % (len(files), total / 1e6, zip_path))
    report_progress(fraction=0.0)
    try:
        with zipfile.ZipFile(partial, "w", compression=zipfile.ZIP_DEFLATED, allowZip64=True) as archive:
            manifest = {"format": FORMAT, "kind": "dataset", "epochs": epochs,
                        "created": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")}
            archive.writestr(DATASET_MANIFEST, _json_bytes(manifest))
            for path in files:
                relative = os.path.relpath(path, dataset).replace(os.sep, "/")
                method = zipfile.ZIP_STORED if path.lower().endswith(STORED_EXTENSIONS) else zipfile.ZIP_DEFLATED
                archive.write(path, "dataset/" + relative, compress_type=method)
                done += os.path.getsize(path)
                fraction = done / total
                if fraction - last_reported >= 0.01:
                    report_progress(fraction=round(fraction, 4))
                    last_reported = fraction
        os.replace(partial, zip_path)
    except OSError as error:
        try:
            os.remove(partial)
        except OSError:
            pass
        raise KitError("The ZIP file %s could not be written: %s" % (zip_path, error)) from error
    report_progress(fraction=1.0)
    say("Packed the dataset with %d passes into %s." % (epochs, zip_path))


def _json_bytes(value) -> bytes:
    import json

    return (json.dumps(value, indent=2, sort_keys=True) + "\n").encode("utf-8")


# ---------------------------------------------------------------------------------------------
# unpack-training


def member_parts(info: zipfile.ZipInfo) -> list:
    """The path parts of a member, or a KitError when the member could leave the folder it is
    unpacked into or is not a plain file or folder."""
    name = info.filename
    unsafe = "The ZIP file is refused: its member %r %s."
    # The upper half of the external attributes holds the Unix file mode, where a tool set it.
    kind = stat.S_IFMT(info.external_attr >> 16)
    if kind == stat.S_IFLNK:
        raise KitError(unsafe % (name, "is a symbolic link"))
    if kind not in (0, stat.S_IFREG, stat.S_IFDIR):
        raise KitError(unsafe % (name, "is not a plain file"))
    # Windows tools may write backslashes; they separate folders there.
    path = name.replace("\\", "/")
    if path.startswith("/") or (len(path) >= 2 and path[1] == ":") or "\0" in path:
        raise KitError(unsafe % (name, "has an absolute path"))
    parts = path.rstrip("/").split("/") if path.rstrip("/") else []
    if not parts or any(part in ("", ".", "..") for part in parts):
        raise KitError(unsafe % (name, "leaves the folder it is unpacked into"))
    return parts


def unpack_training(zip_path: str, run: str, dataset: str) -> None:
    dataset = os.path.abspath(dataset)
    try:
        archive = zipfile.ZipFile(zip_path)
    except (OSError, zipfile.BadZipFile) as error:
        raise KitError("The file %s cannot be opened as a ZIP file: %s" % (zip_path, error)) from error
    with archive:
        plan = []
        has_best = False
        for info in archive.infolist():
            parts = member_parts(info)
            if info.is_dir() or info.filename.endswith("\\"):
                continue
            if parts[0] == "checkpoint" and len(parts) >= 3 and parts[1] in ("best", "last"):
                plan.append((info, "checkpoint", parts[1:]))
                has_best = has_best or parts[1:] == ["best", "config.json"]
            elif parts[0] == "dataset" and len(parts) >= 3 and parts[1] == "validation":
                plan.append((info, "dataset", parts[1:]))
            elif parts == ["dataset", "dataset.json"]:
                plan.append((info, "dataset", parts[1:]))
            elif parts != [TRAINING_MANIFEST]:
                say("Ignoring %s in the ZIP file." % info.filename)
        if not has_best:
            raise KitError(
                "The ZIP file holds no finished RT-DETR training (checkpoint/best/config.json is missing). "
                "Choose the ZIP file the Windows trainer wrote after its training."
            )

        folder = checkpoints_folder(run)
        staging = folder + ".unpacking"
        shutil.rmtree(staging, ignore_errors=True)
        targets = {"checkpoint": os.path.join(staging, "checkpoint"), "dataset": os.path.join(staging, "dataset")}
        say("Unpacking %d files from %s…" % (len(plan), zip_path))
        try:
            for info, area, parts in plan:
                target = os.path.join(targets[area], *parts)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with archive.open(info) as source, open(target, "wb") as destination:
                    shutil.copyfileobj(source, destination, COPY_CHUNK)
        except (OSError, zipfile.BadZipFile, EOFError) as error:
            shutil.rmtree(staging, ignore_errors=True)
            raise KitError("The ZIP file %s could not be unpacked: %s" % (zip_path, error)) from error

    # Everything is unpacked: replace the run's checkpoints and the dataset's validation data.
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.dirname(folder), exist_ok=True)
    os.rename(targets["checkpoint"], folder)
    os.makedirs(dataset, exist_ok=True)
    shutil.rmtree(os.path.join(dataset, "validation"), ignore_errors=True)
    for name in ("validation", "dataset.json"):
        source = os.path.join(targets["dataset"], name)
        target = os.path.join(dataset, name)
        if os.path.lexists(source):
            if os.path.isfile(target):
                os.remove(target)
            shutil.move(source, target)
    shutil.rmtree(staging, ignore_errors=True)
    say("Restored the training %s into %s." % (run, folder))
    if os.path.isfile(os.path.join(dataset, "validation", "annotations.json")):
        say("Restored its validation pictures into %s." % os.path.join(dataset, "validation"))
    else:
        say("The ZIP file holds no validation pictures.")


# ---------------------------------------------------------------------------------------------


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Windows transfer of RT-DETR datasets and trainings.")
    commands = parser.add_subparsers(dest="command", required=True)
    pack = commands.add_parser("pack-dataset", help="pack an exported dataset and the passes into a ZIP file")
    pack.add_argument("--dataset", required=True)
    pack.add_argument("--zip", required=True)
    pack.add_argument("--epochs", type=int, required=True)
    unpack = commands.add_parser("unpack-training", help="unpack a training made on Windows")
    unpack.add_argument("--zip", required=True)
    unpack.add_argument("--run", required=True)
    unpack.add_argument("--dataset", required=True)
    arguments = parser.parse_args(argv)
    if arguments.command == "pack-dataset" and arguments.epochs < 1:
        parser.error("--epochs must be at least 1")
    if arguments.command == "unpack-training":
        check_run_name(arguments.run)
    return arguments


def main(argv=None) -> int:
    arguments = parse_arguments(argv)
    if arguments.command == "pack-dataset":
        pack_dataset(arguments.dataset, arguments.zip, arguments.epochs)
    else:
        unpack_training(arguments.zip, arguments.run, arguments.dataset)
    return 0


if __name__ == "__main__":
    run_main(main)
