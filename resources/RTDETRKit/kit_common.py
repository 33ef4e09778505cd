"""Helpers shared by the kit's scripts: the output line protocol the trainer reads, the kit's
folders and the prepared dataset's files.

Only the standard library is used here, because export_dataset.py and transfer.py may run with
a plain system Python that has nothing else installed (any Python 3.8 or newer).

Line protocol (one stream of lines on standard output):
- "TTERROR " followed by a message the user can understand: the reason a script fails. The last
  such line before a non-zero exit status is what the trainer shows.
- "TTPROGRESS " followed by a JSON object, for example {"fraction": 0.42} while training or
  packing, or {"stage": "validation", "epoch": 3, "recall": 0.8, "false_accept_rate": 0.1}
  after each training pass.
- Every other line is shown in the training log as it is.
"""

from __future__ import annotations

import ctypes
import json
import os
import shutil
import sys

KIT_FOLDER = os.path.dirname(os.path.abspath(__file__))
ANNOTATIONS_FILE = "annotations.json"
DATASET_INFO_FILE = "dataset.json"
SPLITS = ("train", "validation")
CLASS_NAME = "bullet_hole"


class KitError(Exception):
    """A failure with a message meant for the user; main() prints it as a "TTERROR " line."""


def say(text: str) -> None:
    print(text, flush=True)


def report_error(message: str) -> None:
    # Error lines are single lines: a line break would end the message early.
    one_line = " ".join(str(message).split())
    print("TTERROR " + one_line, flush=True)


def report_progress(**values) -> None:
    print("TTPROGRESS " + json.dumps(values, sort_keys=True), flush=True)


def run_main(main) -> None:
    """Runs main(), turning KitError and unexpected exceptions into a "TTERROR " line and exit
    status 1, and an interrupt into exit status 130."""
    try:
        status = main()
    except KitError as error:
        report_error(str(error))
        sys.exit(1)
    except KeyboardInterrupt:
        report_error("Stopped.")
        sys.exit(130)
    except Exception as error:  # noqa: BLE001 - every failure must reach the user as a message
        import traceback

        traceback.print_exc(file=sys.stdout)
        report_error("Unexpected error: %s: %s" % (type(error).__name__, error))
        sys.exit(1)
    sys.exit(status or 0)


def checkpoints_folder(run: str) -> str:
    return os.path.join(KIT_FOLDER, "work", "checkpoints", run)


def check_run_name(run: str) -> str:
    """A run name becomes a folder name below work/checkpoints, so it must be one plain name."""
    if not run or run in (".", "..") or "/" in run or "\\" in run or "\0" in run:
        raise KitError("The run name %r cannot be used as a folder name." % run)
    return run


def read_annotations(split_folder: str) -> list:
    """The entries of a split's annotations.json: a list of objects with "image" (file name in
    the split folder) and "annotations" (objects with "label" and "coordinates" x, y, width,
    height in pixels, the box centre measured from the top-left corner)."""
    path = os.path.join(split_folder, ANNOTATIONS_FILE)
    try:
        with open(path, "rb") as handle:
            entries = json.loads(handle.read().decode("utf-8"))
    except FileNotFoundError:
        return []
    except (OSError, ValueError) as error:
        raise KitError("The file %s cannot be read: %s" % (path, error)) from error
    if not isinstance(entries, list):
        raise KitError("The file %s does not hold a list of pictures." % path)
    return entries


def read_dataset_info(dataset_folder: str) -> dict:
    """dataset.json of a prepared dataset (empty when it is missing or broken)."""
    try:
        with open(os.path.join(dataset_folder, DATASET_INFO_FILE), "rb") as handle:
            info = json.loads(handle.read().decode("utf-8"))
    except (OSError, ValueError):
        return {}
    return info if isinstance(info, dict) else {}


def _exchange_names(first: str, second: str) -> bool:
    """Swaps two existing paths in one step where the system can (Linux renameat2 with
    RENAME_EXCHANGE, macOS renamex_np with RENAME_SWAP); False where it cannot."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
    except OSError:
        return False
    first_bytes, second_bytes = os.fsencode(first), os.fsencode(second)
    if sys.platform.startswith("linux") and hasattr(libc, "renameat2"):
        at_current_folder, rename_exchange = -100, 2
        return libc.renameat2(at_current_folder, first_bytes, at_current_folder, second_bytes, rename_exchange) == 0
    if sys.platform == "darwin" and hasattr(libc, "renamex_np"):
        rename_swap = 2
        return libc.renamex_np(first_bytes, second_bytes, rename_swap) == 0
    return False


def replace_folder(fresh: str, target: str) -> None:
    """Puts the folder fresh in the place of target and removes what target held. Where the
    system can swap two names the place is never empty; elsewhere the earlier folder is moved
    aside just before and removed only once fresh has taken its place."""
    if os.path.isdir(target) and _exchange_names(fresh, target):
        shutil.rmtree(fresh, ignore_errors=True)
        return
    stale = target + ".replaced"
    shutil.rmtree(stale, ignore_errors=True)
    if os.path.lexists(target):
        os.rename(target, stale)
    os.rename(fresh, target)
    shutil.rmtree(stale, ignore_errors=True)


def write_json(path: str, value, indent=None) -> None:
    """Writes JSON through a temporary file, so a reader never sees half a file."""
    text = json.dumps(value, indent=indent, ensure_ascii=False)
    temporary = path + ".partial"
    with open(temporary, "wb") as handle:
        handle.write(text.encode("utf-8"))
        handle.write(b"\n")
    os.replace(temporary, path)
