"""export_dataset.py: the dataset rules, the split by shooting day and agreement with the
trainer's own reading of the same datasets."""

import json
import os
import struct
import subprocess
import sys
import zlib

import pytest

from conftest import KIT_SOURCE, demo_roots, error_lines, run_script

sys.path.insert(0, KIT_SOURCE)
import export_dataset as ed  # noqa: E402


def write(path, data):
    os.makedirs(os.path.dirname(str(path)), exist_ok=True)
    with open(str(path), "wb") as handle:
        handle.write(data if isinstance(data, bytes) else data.encode("utf-8"))


def png(width, height):
    """A valid grey PNG of the given size."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    rows = b"".join(b"\0" + b"\x80" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def read_split(out, name):
    path = os.path.join(str(out), name, "annotations.json")
    with open(path, encoding="utf-8") as handle:
        return json.load(handle)


# ---------------------------------------------------------------------------------------------
# Agreement with the trainer


AGREEMENT_CASES = [
    # (name, export arguments, trainer-split arguments)
    ("both sources, tightened", ["--tight-box", "20"], ["--tight-box", "20"]),
    ("new-impact only, one target", ["--no-all-holes", "--model", "Fox", "--tight-box", "0"], ["--model", "Fox"]),
    ("all-holes only", ["--tight-box", "12", "--new-impact", "MISSING"], ["--tight-box", "12"]),
]


@pytest.mark.parametrize("name,export_arguments,split_arguments", AGREEMENT_CASES, ids=[c[0] for c in AGREEMENT_CASES])
def test_export_agrees_with_the_trainers_split(kit, tmp_path, name, export_arguments, split_arguments):
    impact, all_holes = demo_roots(tmp_path / "home", "--days", "3", "--per-day", "4", "--all-holes-per-day", "4",
                                   "--models", "Fox,Dart Board", "--min-size", "320x240", "--max-size", "640x480",
                                   "--faults")
    arguments = list(export_arguments)
    if "--new-impact" in arguments:
        arguments[arguments.index("MISSING")] = str(tmp_path / "none")
        impact_for_split = str(tmp_path / "none")
    else:
        arguments += ["--new-impact", impact]
        impact_for_split = impact
    if "--no-all-holes" not in arguments:
        arguments += ["--all-holes", all_holes]
    out = tmp_path / "out"
    status, lines = run_script(kit, "export_dataset.py", "--out", out, *arguments)
    assert status == 0, "\n".join(lines)

    split_command = [os.environ["KIT_TRAINER_SPLIT"], "--new-impact", impact_for_split] + split_arguments
    if "--no-all-holes" not in arguments:
        split_command += ["--all-holes", all_holes]
    trainer = json.loads(subprocess.run(split_command, check=True, stdout=subprocess.PIPE, text=True).stdout)
    for line in trainer["report"]:
        assert line in lines

    for split in ("train", "validation"):
        # The kit keeps what the trainer can use: readable pictures, negatives and positives
        # with at least one box.
        expected = [entry for entry in trainer[split]
                    if entry["size"] is not None and (not entry["positive"] or entry["boxes"])]
        exported = read_split(out, split)
        assert [(e["source"], e["origin"]) for e in exported] == [(e["source"], e["origin"]) for e in expected]
        for mine, theirs in zip(exported, expected):
            assert [mine["width"], mine["height"]] == theirs["size"]
            assert [a["coordinates"] for a in mine["annotations"]] == theirs["boxes"]
            assert all(a["label"] == "bullet_hole" for a in mine["annotations"])
            assert os.path.isfile(os.path.join(str(out), split, mine["image"]))
    assert any(not e["annotations"] for e in read_split(out, "train")), "negatives are kept"


def test_rerun_replaces_the_earlier_export(kit, tmp_path):
    impact, _ = demo_roots(tmp_path / "home", "--days", "2", "--per-day", "8", "--all-holes-per-day", "0",
                           "--models", "Fox", "--min-size", "200x150", "--max-size", "300x200")
    out = tmp_path / "out"
    write(out / "train" / "stale.png", b"old")
    status, lines = run_script(kit, "export_dataset.py", "--out", out, "--tight-box", "0", "--new-impact", impact,
                               "--no-all-holes")
    assert status == 0, "\n".join(lines)
    assert not (out / "train" / "stale.png").exists()
    info = json.loads((out / "dataset.json").read_text(encoding="utf-8"))
    entries = info["metadata"]
    assert entries["scorvane.training.images"] == "16"
    assert entries["scorvane.training.choice"] == '{"allData":true,"chosen":[],"startedEmpty":false}'
    assert entries["scorvane.training.datasets"] == "Fox"


# ---------------------------------------------------------------------------------------------
# Reading rules on a hand-made dataset


def make_dataset(root):
    """A small new-impact dataset that exercises the reading rules."""
    picture = png(100, 80)
    box = "0 0.5 0.5 0.3 0.25\n"
    samples = {
        "images/train/x.png": box,                           # directly in images/train
        "images/train/Fox/sub/deep_20250314_092653.JPG": box,  # deeper folder, upper-case extension
        "images/train/Fox/blank.Jpeg": " \t\n\n",            # background only
        "images/train/Fox/visi.png": box,                    # VisiColor: never tightened
        "images/train/Deer/a.png": box,
        "images/train/Deer/b.png": "0 0.5 0.5 0.3\n",        # positive without a usable box
        "images/train/Deer/latin1.png": b"0 0.5 0.5 0.1 0.1 \xe9\n",  # not UTF-8: left out
    }
    for relative, label in samples.items():
        write(os.path.join(root, relative), picture)
        stem = relative[len("images/train/"):].rsplit(".", 1)[0]
        write(os.path.join(root, "labels", "train", stem + ".txt"), label)
    write(os.path.join(root, "images/train/Fox/nolabel.png"), picture)   # no label: left out
    write(os.path.join(root, "images/train/Fox/photo.heic"), picture)    # not a picture
    write(os.path.join(root, "images/train/.hidden/h.png"), picture)     # hidden folder
    write(os.path.join(root, "labels/train/.hidden/h.txt"), box)
    write(os.path.join(root, "metadata.jsonl"),
          '{"sample": "visi", "target_type": "VisiColor", "created_at": "2025-03-02T10:00:00Z"}\n'
          '{"sample": "deep_20250314_092653", "created_at": "2025-03-20T08:00:00+01:00"}\n'
          'not json\n'
          '{"sample": "a", "target_type": "Normal"}\n'
          '{"sample": "a", "target_type": "VisiColor"}\n')


def test_reading_rules(tmp_path):
    root = str(tmp_path / "impact")
    make_dataset(root)
    samples = {s.origin: s for s in ed.load_samples(root, ed.IMPACT)}
    assert list(samples) == sorted(samples, key=lambda o: o.encode()), "sorted by path bytes"
    expected = {
        # origin: (model, positive, target type, session)
        "x.png": ("Unspecified", True, None, None),
        "Fox/sub/deep_20250314_092653.JPG": ("Fox", True, None, "2025-03-20"),  # created_at wins
        "Fox/blank.Jpeg": ("Fox", False, None, None),
        "Fox/visi.png": ("Fox", True, "VisiColor", "2025-03-02"),
        "Deer/a.png": ("Deer", True, "VisiColor", None),  # the later metadata line wins
        "Deer/b.png": ("Deer", True, None, None),
    }
    assert set(samples) == set(expected)
    for origin, (model, positive, target_type, session) in expected.items():
        sample = samples[origin]
        assert (sample.model, sample.positive, sample.target_type) == (model, positive, target_type), origin
        if session is not None:
            assert sample.session == session, origin
    assert [s.origin for s in ed.load_samples(root, ed.IMPACT, "Deer")] == ["Deer/a.png", "Deer/b.png"]
    assert ed.load_samples(str(tmp_path / "missing"), ed.IMPACT) == []


def test_file_name_stamp_is_local_time():
    milliseconds = ed.file_name_timestamp("shot_20250314_092653")
    local = __import__("time").localtime(milliseconds // 1000)
    assert (local.tm_year, local.tm_mon, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec) == (
        2025, 3, 14, 9, 26, 53)
    assert ed.session_day(milliseconds) == "2025-03-14"
    assert ed.file_name_timestamp("shot_20251314_092653") is None  # month 13 falls through
    assert ed.parse_internet_date_time("2025-03-14T09:26:53+02:00") == ed.parse_internet_date_time(
        "2025-03-14T07:26:53Z")
    assert ed.parse_internet_date_time("2025-03-14T09:26:53.5Z") is None


BOX_CASES = [
    # (label line, limit, expected boxes, expected tightened count) on a 1000 x 800 picture
    ("0 0.5 0.5 0.065 0.08", 20.0, [(500, 400, 20, 20)], 1),
    ("0 0.5 0.5 0.065 0.08", None, [(500, 400, 65, 64)], 0),
    ("0 0.5 0.5 0.01 0.05", 20.0, [(500, 400, 10, 20)], 1),
    ("0 0.5 0.5 0.012 0.01875", 20.0, [(500, 400, 12, 15)], 0),
    ("0 1.3 0.5 0.01 0.01", None, [(1300, 400, 10, 8)], 0),
    ("0 0.5 0.5 0.1", None, [], 0),
    ("0 0.5 0.5 0 0.1", None, [], 0),
    ("0 0.5 0.5 inf 0.1", None, [], 0),
    ("0 0.5 0.5 0x1 0.1", None, [], 0),
    ("0 0.5\u00a00.5 .1 1e-1\r\n\r\n0 0.25 0.25 0.1 0.1", None, [(500, 400, 100, 80), (250, 200, 100, 80)], 0),
]


@pytest.mark.parametrize("line,limit,boxes,tightened", BOX_CASES)
def test_box_conversion(line, limit, boxes, tightened):
    converted, count = ed.convert_label_boxes(line, limit, 1000.0, 800.0)
    flat = [value for b in converted for value in (b["x"], b["y"], b["width"], b["height"])]
    assert flat == pytest.approx([value for box in boxes for value in box])
    assert count == tightened


def test_tightening_only_for_normal_new_impact_boxes(kit, tmp_path):
    root = str(tmp_path / "impact")
    make_dataset(root)
    # Enough samples for the export: more pictures of the kinds above on a second day.
    for index in range(8):
        write(os.path.join(root, "images/train/Fox/more_20250401_1000%02d.png" % index), png(100, 80))
        write(os.path.join(root, "labels/train/Fox/more_20250401_1000%02d.txt" % index), "0 0.5 0.5 0.3 0.25\n")
    out = tmp_path / "out"
    status, lines = run_script(kit, "export_dataset.py", "--out", out, "--tight-box", "10", "--new-impact", root,
                               "--no-all-holes")
    assert status == 0, "\n".join(lines)
    entries = {e["origin"]: e for split in ("train", "validation") for e in read_split(out, split)}
    assert "Deer/b.png" not in entries and "Deer/latin1.png" not in entries
    size = {origin: (e["annotations"][0]["coordinates"]["width"], e["annotations"][0]["coordinates"]["height"])
            for origin, e in entries.items() if e["annotations"]}
    assert size["Fox/visi.png"] == (30, 20)  # VisiColor keeps its box
    assert size["x.png"] == (10, 10)         # no target type counts as Normal
    assert entries["Fox/blank.Jpeg"]["annotations"] == []
    assert any(line.startswith("Tightened ") and line.endswith(" to 10 px.") for line in lines)


def test_too_few_samples_is_an_error(kit, tmp_path):
    root = str(tmp_path / "impact")
    make_dataset(root)
    status, lines = run_script(kit, "export_dataset.py", "--out", tmp_path / "out", "--tight-box", "0",
                               "--new-impact", root, "--no-all-holes")
    assert status == 1
    assert error_lines(lines) == [
        "The selected target model does not yet have enough examples. Collect at least 10 images including at "
        "least 5 positive bullet-hole samples."]


# ---------------------------------------------------------------------------------------------
# Split by shooting day


def samples_of(days, model="Fox", positive=lambda index: True):
    """Samples with the given number per day ("2025-03-01", ...), one second apart."""
    samples = []
    for day_index, count in enumerate(days):
        for index in range(count):
            samples.append(ed.Sample(model=model, session="2025-03-%02d" % (day_index + 1),
                                     captured=day_index * 86400000 + index * 1000,
                                     positive=positive(len(samples)), origin="%s/%d_%d" % (model, day_index, index)))
    return samples


def test_day_closest_to_a_fifth_becomes_validation():
    report = []
    train, validation = ed.split_by_session(samples_of([10, 4, 6]), report, lambda s: s.positive)
    assert {s.session for s in validation} == {"2025-03-02"} and len(validation) == 4 and len(train) == 16
    assert report == ["Fox: validation = session 2025-03-02 (4 of 20 images, a different shooting day)."]


FALLBACK_CASES = [(1, 0), (2, 1), (4, 1), (5, 1), (7, 1), (8, 2), (12, 2), (13, 3), (50, 10)]


@pytest.mark.parametrize("count,validation", FALLBACK_CASES)
def test_fallback_count(count, validation):
    assert ed.fallback_validation_count(count) == validation


def test_one_day_takes_the_newest_of_each_class():
    samples = samples_of([9], positive=lambda index: index < 6)
    report = []
    train, validation = ed.split_by_session(samples, report, lambda s: s.positive)
    assert [s.origin for s in validation] == ["Fox/0_5", "Fox/0_8"]
    assert len(train) == 7
    assert report[0].startswith("Fox: only one shooting session, so validation = newest ~20% of shots")


def test_single_samples_move_one_to_validation():
    samples = samples_of([1], model="Deer") + samples_of([1], model="Fox")
    train, validation = ed.split_by_session(samples, [], lambda s: s.positive)
    assert [s.model for s in train] == ["Deer"] and [s.model for s in validation] == ["Fox"]
