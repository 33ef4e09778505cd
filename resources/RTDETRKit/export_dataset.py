"""Exports the companion app's training datasets as the training and validation sets the kit
trains on.

    python export_dataset.py --out FOLDER --tight-box PIXELS --new-impact FOLDER
                             (--all-holes FOLDER | --no-all-holes) [--model NAME]

The datasets are read exactly as the trainer reads them: the pictures below "images/train"
(png, jpg, jpeg in any case; hidden entries ignored; the first folder level is the target
model), their label files below "labels/train" (one "class cx cy w h" box per line, fractions of
the picture size), the optional "metadata.jsonl", and the capture time from the metadata's
"created_at", a "_yyyyMMdd_HHmmss" stamp in the file name, or the file date. The samples of each
target model are split by shooting day (a calendar day in local time) the same way the trainer
splits them, and boxes of Normal-target new-impact pictures larger than --tight-box pixels are
shrunk around their centre ("0" leaves them as they are). A --new-impact folder that does not
exist gives no samples.

Written below --out (earlier "train", "validation" and "dataset.json" there are replaced):
- "train/" and "validation/": the pictures, copied under the name source + "__" + target model
  + "__" + file name, and "annotations.json": a list with one object per picture:
  {"image": file name, "width": px, "height": px, "source": "impact" or "allholes",
   "origin": path below images/train, "annotations": [{"label": "bullet_hole",
   "coordinates": {"x": centre x, "y": centre y, "width": w, "height": h}}]} (pixels, origin at
  the top-left corner). Pictures without holes are kept, with an empty "annotations" list, as
  negatives. "validation/" is only written when there are validation pictures.
- "dataset.json": the report lines, the counts and "metadata", the "scorvane.training." entries
  a converted model carries.

Only the standard library is used, so any Python 3.8 or newer can run this script.
"""

from __future__ import annotations

import argparse
import calendar
import datetime
import json
import os
import re
import shutil
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit_common import (  # noqa: E402
    ANNOTATIONS_FILE,
    CLASS_NAME,
    DATASET_INFO_FILE,
    KitError,
    run_main,
    say,
    write_json,
)

IMPACT = "impact"
ALL_HOLES = "allholes"
UNSPECIFIED = "Unspecified"
PICTURE_EXTENSIONS = (b"png", b"jpg", b"jpeg")
MAXIMUM_FOLDER_DEPTH = 256
MAXIMUM_LABEL_BYTES = 64 * 1024 * 1024
MAXIMUM_METADATA_BYTES = 512 * 1024 * 1024
MAXIMUM_VALIDATION_SHARE = 0.5
PREFERRED_VALIDATION_SHARE = 0.2
EARLIEST_MS = -62135596800 * 1000  # 0001-01-01T00:00:00Z

# ---------------------------------------------------------------------------------------------
# Label text rules

# The line breaks a label file is cut at, and the Unicode White_Space characters fields are
# separated by. (Python's own splitlines() and split() know a few more characters.)
_LINE_BREAKS = re.compile("[\n\x0b\x0c\r\x85\u2028\u2029]")
_WHITE_SPACE = re.compile("[\t\n\x0b\x0c\r \x85\xa0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000]+")
_DECIMAL_NUMBER = re.compile(r"[+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?", re.ASCII)
_SPECIAL_NUMBER = re.compile(r"[+-]?(?:inf|infinity|nan)", re.ASCII | re.IGNORECASE)


def split_lines(text: str) -> list:
    return [line for line in _LINE_BREAKS.split(text) if line]


def split_fields(line: str) -> list:
    return [piece for piece in _WHITE_SPACE.split(line) if piece]


def parse_number(piece: str):
    """A number in decimal notation (exponent allowed) or inf/infinity/nan; None otherwise."""
    if _DECIMAL_NUMBER.fullmatch(piece) or _SPECIAL_NUMBER.fullmatch(piece):
        return float(piece)
    return None


def has_box_line(text: str) -> bool:
    """True when some line holds more than spaces and tabs: the picture shows a hole."""
    return any(line.strip(" \t") for line in split_lines(text))


def convert_label_boxes(text: str, limit, width: float, height: float):
    """The pixel boxes (x, y, width, height, centre-based) of a label text and the number of
    boxes shrunk to the limit (None: no shrinking)."""
    boxes = []
    tightened = 0
    for line in split_lines(text):
        pieces = split_fields(line)
        if len(pieces) != 5:
            continue
        numbers = [parse_number(piece) for piece in pieces[1:]]
        if any(number is None for number in numbers):
            continue
        cx, cy, w, h = numbers
        if not (w > 0 and h > 0) or not all(_finite(number) for number in numbers):
            continue
        box_width = w * width
        box_height = h * height
        if limit is not None:
            if box_width > limit:
                box_width = limit
                box_height = min(box_height, limit)
                tightened += 1
            elif box_height > limit:
                box_height = limit
                tightened += 1
        boxes.append({"x": cx * width, "y": cy * height, "width": box_width, "height": box_height})
    return boxes, tightened


def _finite(number: float) -> bool:
    return number == number and number not in (float("inf"), float("-inf"))


def decode_label_bytes(data: bytes):
    """Strict UTF-8 with one leading byte order mark dropped; None for anything else."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        return None
    return text[1:] if text.startswith("\ufeff") else text


def read_limited(path: bytes, maximum: int):
    """The bytes of a regular file (symbolic links followed) of at most maximum bytes, or None."""
    try:
        flags = os.O_RDONLY | getattr(os, "O_NONBLOCK", 0) | getattr(os, "O_NOCTTY", 0) | getattr(os, "O_CLOEXEC", 0)
        fd = os.open(path, flags)
    except OSError:
        return None
    try:
        info = os.fstat(fd)
        import stat

        if not stat.S_ISREG(info.st_mode) or info.st_size > maximum:
            return None
        chunks = []
        total = 0
        while True:
            chunk = os.read(fd, 1 << 20)
            if not chunk:
                break
            total += len(chunk)
            if total > maximum:
                return None
            chunks.append(chunk)
        return b"".join(chunks)
    except OSError:
        return None
    finally:
        os.close(fd)


# ---------------------------------------------------------------------------------------------
# Capture times and shooting days


def _two_digits(text: str, at: int) -> int:
    piece = text[at : at + 2]
    return int(piece) if len(piece) == 2 and piece.isascii() and piece.isdigit() else -1


def parse_internet_date_time(text: str):
    """Milliseconds since 1970 of "yyyy-MM-ddTHH:mm:ss" followed by "Z" or "+hh:mm"/"-hh:mm"."""
    if len(text) not in (20, 25):
        return None
    if text[4] != "-" or text[7] != "-" or text[10] != "T" or text[13] != ":" or text[16] != ":":
        return None
    year_text = text[0:4]
    if not (year_text.isascii() and year_text.isdigit()):
        return None
    year = int(year_text)
    month, day = _two_digits(text, 5), _two_digits(text, 8)
    hour, minute, second = _two_digits(text, 11), _two_digits(text, 14), _two_digits(text, 17)
    if min(month, day, hour, minute, second) < 0:
        return None
    offset = 0
    if len(text) == 20:
        if text[19] != "Z":
            return None
    else:
        if text[19] not in "+-" or text[22] != ":":
            return None
        offset_hours, offset_minutes = _two_digits(text, 20), _two_digits(text, 23)
        if not (0 <= offset_hours <= 23 and 0 <= offset_minutes <= 59):
            return None
        offset = (offset_hours * 60 + offset_minutes) * 60 * (-1 if text[19] == "-" else 1)
    try:
        datetime.date(year, month, day)
    except ValueError:
        return None
    if hour > 23 or minute > 59 or second > 59:
        return None
    seconds = calendar.timegm((year, month, day, hour, minute, second, 0, 0, 0)) - offset
    return seconds * 1000


_NAME_STAMP = re.compile(r"_([0-9]{8})_([0-9]{6})", re.ASCII)


def file_name_timestamp(sample_name: str):
    """Milliseconds since 1970 of the first "_yyyyMMdd_HHmmss" in the name, read in local time.
    Only the first such stamp counts; an impossible date gives None."""
    match = _NAME_STAMP.search(sample_name)
    if not match:
        return None
    day, clock = match.group(1), match.group(2)
    year, month, date = int(day[0:4]), int(day[4:6]), int(day[6:8])
    hour, minute, second = int(clock[0:2]), int(clock[2:4]), int(clock[4:6])
    try:
        wall = datetime.datetime(year, month, date, hour, minute, second)
    except ValueError:
        return None
    try:
        # A naive time is read in local time; a time skipped by a daylight saving change is
        # read with the offset before the change (02:30 in a 02:00 to 03:00 gap is 03:30).
        return int(round(wall.timestamp())) * 1000
    except (OverflowError, OSError, ValueError):
        return calendar.timegm(wall.timetuple()) * 1000


def capture_time(sample_name: str, metadata, picture: bytes) -> int:
    if metadata is not None:
        created = metadata.get("created_at")
        if isinstance(created, str):
            parsed = parse_internet_date_time(created)
            if parsed is not None:
                return parsed
    stamped = file_name_timestamp(sample_name)
    if stamped is not None:
        return stamped
    try:
        return os.stat(picture).st_mtime_ns // 1_000_000
    except (OSError, ValueError):
        return EARLIEST_MS


def session_day(milliseconds: int) -> str:
    """The calendar day in local time, "yyyy-MM-dd"; years before year 1 as years of their era."""
    try:
        local = time.localtime(milliseconds // 1000)
        year = local.tm_year if local.tm_year > 0 else 1 - local.tm_year
        return "%04d-%02d-%02d" % (year, local.tm_mon, local.tm_mday)
    except (OverflowError, OSError, ValueError):
        moment = datetime.datetime(1970, 1, 1) + datetime.timedelta(milliseconds=milliseconds)
        return moment.strftime("%Y-%m-%d")


# ---------------------------------------------------------------------------------------------
# Dataset reading


def is_picture_name(name: bytes) -> bool:
    dot = name.rfind(b".")
    if dot <= 0:
        return False
    return name[dot + 1 :].lower() in PICTURE_EXTENSIONS


def walk_pictures(images_folder: bytes):
    """The relative paths (bytes, "/"-separated) of the pictures below images_folder in
    ascending byte order, or None when the folder cannot be listed. Hidden entries are skipped,
    symbolic links are never followed into and a folder open higher up is not entered again."""
    pictures = []

    def listing(folder: bytes):
        entries = []
        with os.scandir(folder) as iterator:
            for entry in iterator:
                if entry.name.startswith(b"."):
                    continue
                try:
                    is_folder = entry.is_dir(follow_symlinks=False)
                except OSError:
                    is_folder = False
                entries.append((entry.name, is_folder))
        # A folder sorts as if its name ended in "/", so whole relative paths come out sorted.
        entries.sort(key=lambda item: item[0] + b"/" if item[1] else item[0])
        return entries

    def walk(folder: bytes, prefix: bytes, depth: int, ancestors: list) -> None:
        try:
            info = os.stat(folder, follow_symlinks=False)
            if (info.st_dev, info.st_ino) in ancestors:
                return
            entries = listing(folder)
        except OSError:
            if depth == 0:
                raise
            return
        ancestors.append((info.st_dev, info.st_ino))
        for name, is_folder in entries:
            relative = prefix + name
            if is_picture_name(name):
                pictures.append(relative)
            if is_folder and depth < MAXIMUM_FOLDER_DEPTH:
                walk(os.path.join(folder, name), relative + b"/", depth + 1, ancestors)
        ancestors.pop()

    try:
        if not os.path.isdir(images_folder):
            return None
        walk(images_folder, b"", 0, [])
    except OSError:
        return None
    return pictures


def read_sample_metadata(root: bytes) -> dict:
    data = read_limited(os.path.join(root, b"metadata.jsonl"), MAXIMUM_METADATA_BYTES)
    metadata = {}
    if data is None:
        return metadata
    text = decode_label_bytes(data)
    if text is None:
        return metadata

    def refuse_constant(name):
        raise ValueError(name)

    for line in split_lines(text):
        try:
            value = json.loads(line, parse_constant=refuse_constant)
        except (ValueError, RecursionError):
            continue
        if isinstance(value, dict) and isinstance(value.get("sample"), str):
            metadata[value["sample"]] = value
    return metadata


def _number(metadata, key):
    value = metadata.get(key) if metadata is not None else None
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        return None
    return float(value)


class Sample:
    """One dataset sample: a picture with a readable label file."""

    __slots__ = ("image", "origin", "label_text", "model", "source", "positive", "session", "captured",
                 "target_type", "holes")

    def __init__(self, **values):
        for key, value in values.items():
            setattr(self, key, value)


def load_samples(root: str, source: str, model_filter=None) -> list:
    """The samples of one dataset root in ascending order of their paths below images/train."""
    root_bytes = os.fsencode(root)
    images = os.path.join(root_bytes, b"images", b"train")
    labels = os.path.join(root_bytes, b"labels", b"train")
    pictures = walk_pictures(images)
    if pictures is None:
        return []
    metadata = read_sample_metadata(root_bytes)
    samples = []
    for relative in pictures:
        slash = relative.find(b"/")
        model = os.fsdecode(relative[:slash]) if slash > 0 else UNSPECIFIED
        if model_filter is not None and model != model_filter:
            continue
        stem = relative[: relative.rfind(b".")]
        data = read_limited(os.path.join(labels, stem + b".txt"), MAXIMUM_LABEL_BYTES)
        text = decode_label_bytes(data) if data is not None else None
        if text is None:
            continue
        file_name = relative[relative.rfind(b"/") + 1 :]
        sample_name = os.fsdecode(file_name[: file_name.rfind(b".")])
        picture = os.path.join(images, relative)
        info = metadata.get(sample_name)
        captured = capture_time(sample_name, info, picture)
        target_type = info.get("target_type") if info is not None else None
        samples.append(
            Sample(
                image=picture,
                origin=os.fsdecode(relative),
                label_text=text,
                model=model,
                source=source,
                positive=has_box_line(text),
                session=session_day(captured),
                captured=captured,
                target_type=target_type if isinstance(target_type, str) else None,
                holes=count_holes(text),
            )
        )
    return samples


def count_holes(text: str) -> int:
    holes = 0
    for line in split_lines(text):
        pieces = split_fields(line)
        if len(pieces) == 5:
            w, h = parse_number(pieces[3]), parse_number(pieces[4])
            if w is not None and h is not None and w > 0 and h > 0:
                holes += 1
    return holes


# ---------------------------------------------------------------------------------------------
# Split by shooting day


def text_order(text: str) -> bytes:
    """Sort key of the trainer's plain text order (UTF-16 code units)."""
    return text.encode("utf-16-be", "surrogatepass")


def fallback_validation_count(count: int) -> int:
    if count <= 1:
        return 0
    if count <= 4:
        return 1
    # Halves round away from zero, as the trainer rounds them.
    return max(1, int(count * PREFERRED_VALIDATION_SHARE + 0.5))


def split_by_session(samples: list, report: list, is_example) -> tuple:
    """(train, validation): per target model the shooting day closest to a fifth of the
    model's samples (at most half of them, with an example in it and one left outside) becomes
    validation; a model with one usable day gives its newest fifth of each class instead."""
    groups = {}
    for sample in samples:
        groups.setdefault(sample.model, []).append(sample)
    train, validation = [], []
    for model in sorted(groups, key=text_order):
        group = sorted(groups[model], key=lambda sample: sample.captured)  # stable
        total = len(group)
        sessions = {}
        for sample in group:
            sessions.setdefault(sample.session, []).append(sample)
        examples_in_group = sum(1 for sample in group if is_example(sample))
        chosen = None
        chosen_size = 0
        if len(sessions) >= 2:
            preferred = PREFERRED_VALIDATION_SHARE * total
            best = 0.0
            for day in sorted(sessions, key=text_order):
                members = sessions[day]
                examples = sum(1 for sample in members if is_example(sample))
                eligible = examples > 0 and len(members) <= MAXIMUM_VALIDATION_SHARE * total
                if not eligible or examples_in_group - examples <= 0:
                    continue
                distance = abs(len(members) - preferred)
                if chosen is None or distance < best:
                    chosen, chosen_size, best = day, len(members), distance
        if chosen is not None:
            for sample in group:
                (validation if sample.session == chosen else train).append(sample)
            report.append(
                "%s: validation = session %s (%d of %d images, a different shooting day)."
                % (model, chosen, chosen_size, total)
            )
        else:
            for members in ([s for s in group if is_example(s)], [s for s in group if not is_example(s)]):
                if not members:
                    continue
                keep = len(members) - fallback_validation_count(len(members))
                train.extend(members[:keep])
                validation.extend(members[keep:])
            report.append(
                "%s: only one shooting session, so validation = newest ~20%% of shots "
                "(score will be optimistic; collect another day for a real test)." % model
            )
    if not validation and len(train) >= 2:
        validation.append(train.pop())
    return train, validation


# ---------------------------------------------------------------------------------------------
# Picture sizes (read from the file header; no image library needed)


def picture_size(path: bytes):
    """(width, height) in stored pixels of a PNG or JPEG file (no orientation applied), or None."""
    try:
        with open(path, "rb") as handle:
            head = handle.read(32)
            if head.startswith(b"\x89PNG\r\n\x1a\n") and head[12:16] == b"IHDR":
                width, height = struct.unpack(">II", head[16:24])
                return (width, height) if width > 0 and height > 0 else None
            if head.startswith(b"\xff\xd8"):
                handle.seek(2)
                return _jpeg_size(handle)
    except (OSError, struct.error):
        return None
    return None


def _jpeg_size(handle):
    size = None
    while True:
        byte = handle.read(1)
        if not byte:
            return None
        if byte != b"\xff":
            continue
        marker = handle.read(1)
        while marker == b"\xff":
            marker = handle.read(1)
        if not marker:
            return None
        code = marker[0]
        if code == 0xD9:  # end of image before any scan
            return None
        if code == 0xDA:  # start of scan: the header is complete
            return size
        if code == 0x01 or 0xD0 <= code <= 0xD7:
            continue
        length_bytes = handle.read(2)
        if len(length_bytes) != 2:
            return None
        length = struct.unpack(">H", length_bytes)[0]
        if length < 2:
            return None
        body = handle.read(length - 2)
        if len(body) != length - 2:
            return None
        if 0xC0 <= code <= 0xCF and code not in (0xC4, 0xC8, 0xCC) and size is None:
            if len(body) < 5:
                return None
            height, width = struct.unpack(">HH", body[1:5])
            if width == 0 or height == 0:
                return None
            size = (width, height)


# ---------------------------------------------------------------------------------------------
# Training-data record carried by a converted model


def _encode_metadata_json(value):
    """Compact JSON with sorted keys and escaped slashes, or None when it cannot be UTF-8."""
    text = json.dumps(value, sort_keys=True, separators=(",", ":"), ensure_ascii=False).replace("/", "\\/")
    try:
        text.encode("utf-8")
    except UnicodeEncodeError:
        return None
    return text


def training_metadata(samples: list, positives: int, malformed: int, model_filter) -> dict:
    groups = {}
    for sample in samples:
        kind = sample.target_type or ""
        groups.setdefault(kind + "/" + sample.model, []).append(sample)
    targets = []
    for members in groups.values():
        targets.append(
            {
                "type": members[0].target_type or "",
                "model": members[0].model,
                "images": len(members),
                "positives": sum(1 for sample in members if sample.positive),
                "holes": sum(sample.holes for sample in members),
                "days": sorted({sample.session for sample in members}, key=text_order),
            }
        )
    targets.sort(key=lambda target: (text_order(target["type"]), text_order(target["model"])))
    if model_filter is None:
        choice = {"allData": True, "startedEmpty": False, "chosen": []}
    else:
        chosen = {(sample.target_type or "") + "/" + sample.model + "/" + sample.session for sample in samples}
        choice = {"allData": False, "startedEmpty": False, "chosen": sorted(chosen, key=text_order)}
    entries = {
        "scorvane.training.images": str(len(samples)),
        "scorvane.training.positives": str(positives),
        "scorvane.training.negatives": str(len(samples) - positives),
        "scorvane.training.malformed": str(malformed),
        "scorvane.training.datasets": "\n".join(sorted({s.model for s in samples}, key=text_order)),
    }
    for key, value in (("scorvane.training.targets", targets), ("scorvane.training.choice", choice)):
        encoded = _encode_metadata_json(value)
        if encoded is not None:
            entries[key] = encoded
    return entries


# ---------------------------------------------------------------------------------------------
# Export


def copied_name(sample: Sample, taken: set) -> str:
    """source__model__file name; a name already used in the split (compared without regard to
    case, for case-insensitive disks) gets "-2", "-3", ... before its extension."""
    file_name = sample.origin.rsplit("/", 1)[-1]
    name = sample.source + "__" + sample.model.replace("/", "_") + "__" + file_name
    stem, dot, extension = name.rpartition(".")
    candidate = name
    number = 2
    while candidate.lower() in taken:
        candidate = "%s-%d%s%s" % (stem, number, dot, extension)
        number += 1
    taken.add(candidate.lower())
    return candidate


def export_split(name: str, samples: list, out: str, tight_box: int, counters: dict) -> dict:
    folder = os.path.join(out, name)
    os.makedirs(folder, exist_ok=True)
    entries = []
    taken = set()
    holes = 0
    negatives = 0
    for sample in samples:
        size = picture_size(sample.image)
        if size is None:
            counters["unreadable"] += 1
            continue
        limit = None
        if tight_box > 0 and sample.source == IMPACT and (sample.target_type or "Normal") == "Normal":
            limit = float(tight_box)
        boxes, tightened = convert_label_boxes(sample.label_text, limit, float(size[0]), float(size[1]))
        if sample.positive and not boxes:
            counters["no_boxes"] += 1
            continue
        counters["tightened"] += tightened
        target = copied_name(sample, taken)
        shutil.copyfile(os.path.realpath(sample.image), os.path.join(folder, target))
        entries.append(
            {
                "image": target,
                "width": size[0],
                "height": size[1],
                "source": sample.source,
                "origin": sample.origin,
                "annotations": [{"label": CLASS_NAME, "coordinates": box} for box in boxes],
            }
        )
        holes += len(boxes)
        negatives += 0 if boxes else 1
    write_json(os.path.join(folder, ANNOTATIONS_FILE), entries, indent=2)
    return {"images": len(entries), "holes": holes, "negatives": negatives}


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Exports the training and validation sets for RT-DETR.")
    parser.add_argument("--out", required=True, help="folder to write train/ and validation/ into")
    parser.add_argument("--tight-box", type=int, default=0, help="box size limit in pixels, 0 for none")
    parser.add_argument("--new-impact", required=True, help="new-impact dataset root (missing: no samples)")
    holes = parser.add_mutually_exclusive_group(required=True)
    holes.add_argument("--all-holes", help="all-holes dataset root")
    holes.add_argument("--no-all-holes", action="store_true", help="leave the all-holes dataset out")
    parser.add_argument("--model", help="use only this target model")
    arguments = parser.parse_args(argv)
    if arguments.tight_box < 0:
        parser.error("--tight-box must be 0 or a number of pixels")
    return arguments


def main(argv=None) -> int:
    arguments = parse_arguments(argv)
    report = []
    samples = []
    if os.path.isdir(arguments.new_impact):
        loaded = load_samples(arguments.new_impact, IMPACT, arguments.model)
        samples += loaded
        report.append("New-impact samples: %d (newest hole labelled only)." % len(loaded))
    else:
        report.append("New-impact samples: not used.")
    if arguments.all_holes is not None:
        loaded = load_samples(arguments.all_holes, ALL_HOLES, arguments.model)
        samples += loaded
        report.append("All-holes samples: %d (every visible hole labelled)." % len(loaded))

    positives = sum(1 for sample in samples if sample.positive)
    if len(samples) < 10 or positives < 5:
        for line in report:
            say(line)
        raise KitError(
            "The selected target model does not yet have enough examples. Collect at least 10 images "
            "including at least 5 positive bullet-hole samples."
        )
    train, validation = split_by_session(samples, report, lambda sample: sample.positive)
    if not train or not any(sample.positive for sample in train):
        for line in report:
            say(line)
        raise KitError("Unable to create a train/validation split from this dataset.")

    out = os.path.abspath(arguments.out)
    for stale in ("train", "validation"):
        shutil.rmtree(os.path.join(out, stale), ignore_errors=True)
    try:
        os.remove(os.path.join(out, DATASET_INFO_FILE))
    except FileNotFoundError:
        pass
    os.makedirs(out, exist_ok=True)

    counters = {"unreadable": 0, "no_boxes": 0, "tightened": 0}
    written = {"train": export_split("train", train, out, arguments.tight_box, counters)}
    if validation:
        written["validation"] = export_split("validation", validation, out, arguments.tight_box, counters)
    for name in ("train", "validation"):
        if name in written:
            counts = written[name]
            report.append(
                "%s: %d images (%d background-only kept as negatives), %d holes."
                % (name.capitalize(), counts["images"], counts["negatives"], counts["holes"])
            )
        else:
            report.append("Validation: no pictures.")
    if counters["unreadable"] or counters["no_boxes"]:
        report.append(
            "Left out %d pictures whose size could not be read and %d labelled pictures without a usable box."
            % (counters["unreadable"], counters["no_boxes"])
        )
    if arguments.tight_box > 0:
        report.append(
            "Tightened %d oversized Normal-target new-impact boxes to %d px." % (counters["tightened"], arguments.tight_box)
        )
    for line in report:
        say(line)
    if written["train"]["holes"] == 0:
        raise KitError(
            "The train split has no labelled holes. Collect more positive samples, ideally on another shooting day."
        )

    malformed = counters["unreadable"] + counters["no_boxes"]
    write_json(
        os.path.join(out, DATASET_INFO_FILE),
        {
            "format": 1,
            "report": report,
            "model": arguments.model,
            "tight_box": arguments.tight_box,
            "splits": written,
            "metadata": training_metadata(samples, positives, malformed, arguments.model),
        },
        indent=2,
    )
    return 0


if __name__ == "__main__":
    run_main(main)
