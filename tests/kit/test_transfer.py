"""transfer.py: packing a dataset for Windows, unpacking a Windows training, and refusing ZIP
members that would land outside their folders."""

import json
import os
import stat
import zipfile

import pytest

from conftest import error_lines, run_script


def make_staged_dataset(folder):
    files = {
        "train/annotations.json": b'[{"image": "a.png", "annotations": []}]',
        "train/a.png": b"picture a",
        "validation/annotations.json": b'[{"image": "b.jpg", "annotations": []}]',
        "validation/b.jpg": b"picture b",
        "dataset.json": b"{}",
    }
    for relative, data in files.items():
        path = os.path.join(str(folder), relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as handle:
            handle.write(data)
    return files


def progress(lines):
    return [json.loads(line[len("TTPROGRESS "):]) for line in lines if line.startswith("TTPROGRESS ")]


def test_pack_dataset_holds_the_files_and_the_passes(kit, tmp_path):
    files = make_staged_dataset(tmp_path / "staged")
    archive_path = tmp_path / "export.zip"
    status, lines = run_script(kit, "transfer.py", "pack-dataset", "--dataset", tmp_path / "staged", "--zip",
                               archive_path, "--epochs", "42")
    assert status == 0, "\n".join(lines)
    with zipfile.ZipFile(str(archive_path)) as archive:
        manifest = json.loads(archive.read("scorvane-rtdetr-dataset.json"))
        assert (manifest["format"], manifest["kind"], manifest["epochs"]) == (1, "dataset", 42)
        assert {name: archive.read("dataset/" + name) for name in files} == files
        assert sorted(archive.namelist()) == sorted(["scorvane-rtdetr-dataset.json"] + ["dataset/" + n for n in files])
    fractions = [p["fraction"] for p in progress(lines)]
    assert fractions == sorted(fractions) and fractions[-1] == 1.0
    assert not os.path.exists(str(archive_path) + ".partial")


def test_pack_without_an_export_fails(kit, tmp_path):
    status, lines = run_script(kit, "transfer.py", "pack-dataset", "--dataset", tmp_path / "empty", "--zip",
                               tmp_path / "x.zip", "--epochs", "5")
    assert status == 1 and error_lines(lines) and not (tmp_path / "x.zip").exists()


def training_zip(path, extra=()):
    """A training ZIP as the Windows trainer writes it, with extra (name, data) or ZipInfo members."""
    with zipfile.ZipFile(str(path), "w") as archive:
        archive.writestr("scorvane-rtdetr-training.json", json.dumps({"format": 1, "kind": "training"}))
        archive.writestr("checkpoint/best/config.json", '{"model_type": "rt_detr_v2"}')
        archive.writestr("checkpoint/best/model.safetensors", b"weights")
        archive.writestr("checkpoint/last/config.json", "{}")
        archive.writestr("dataset/validation/annotations.json", "[]")
        archive.writestr("dataset/validation/v.png", b"picture")
        archive.writestr("dataset/dataset.json", "{}")
        for member in extra:
            if isinstance(member, zipfile.ZipInfo):
                archive.writestr(member, b"x")
            else:
                archive.writestr(*member)


def test_unpack_training_restores_checkpoint_and_validation(kit, tmp_path):
    dataset = tmp_path / "Dataset"
    (dataset / "validation").mkdir(parents=True)
    (dataset / "validation" / "stale.png").write_bytes(b"from an earlier export")
    (dataset / "train").mkdir()
    old = kit / "work" / "checkpoints" / "trainer-3" / "best"
    old.mkdir(parents=True)
    (old / "old-weights.bin").write_bytes(b"old")
    training_zip(tmp_path / "training.zip", [("notes/readme.txt", "ignored")])

    status, lines = run_script(kit, "transfer.py", "unpack-training", "--zip", tmp_path / "training.zip", "--run",
                               "trainer-3", "--dataset", dataset)
    assert status == 0, "\n".join(lines)
    best = kit / "work" / "checkpoints" / "trainer-3" / "best"
    assert (best / "config.json").read_text() == '{"model_type": "rt_detr_v2"}'
    assert (best / "model.safetensors").read_bytes() == b"weights"
    assert not (best / "old-weights.bin").exists()
    assert (kit / "work" / "checkpoints" / "trainer-3" / "last" / "config.json").exists()
    assert sorted(os.listdir(str(dataset / "validation"))) == ["annotations.json", "v.png"]
    assert (dataset / "dataset.json").exists() and (dataset / "train").exists()
    assert not (kit / "notes").exists()


def symlink_member():
    info = zipfile.ZipInfo("checkpoint/best/link")
    info.external_attr = (stat.S_IFLNK | 0o777) << 16
    return info


def fifo_member():
    info = zipfile.ZipInfo("dataset/validation/pipe")
    info.external_attr = (stat.S_IFIFO | 0o644) << 16
    return info


UNSAFE_MEMBERS = [
    ("parent folder", ("../escaped.txt", "x")),
    ("parent inside a path", ("checkpoint/best/../../../escaped.txt", "x")),
    ("backslash parent", ("checkpoint\\best\\..\\..\\..\\escaped.txt", "x")),
    ("absolute path", ("/tmp/escaped.txt", "x")),
    ("drive letter", ("C:/escaped.txt", "x")),
    ("empty path part", ("checkpoint//best/x", "x")),
    ("symbolic link", symlink_member()),
    ("special file", fifo_member()),
]


@pytest.mark.parametrize("name,member", UNSAFE_MEMBERS, ids=[case[0] for case in UNSAFE_MEMBERS])
def test_unpack_refuses_unsafe_members(kit, tmp_path, name, member):
    old = kit / "work" / "checkpoints" / "trainer" / "best"
    old.mkdir(parents=True)
    (old / "config.json").write_text("previous")
    training_zip(tmp_path / "training.zip", [member])
    status, lines = run_script(kit, "transfer.py", "unpack-training", "--zip", tmp_path / "training.zip", "--run",
                               "trainer", "--dataset", tmp_path / "Dataset")
    assert status == 1
    assert error_lines(lines) and error_lines(lines)[-1].startswith("The ZIP file is refused")
    assert (old / "config.json").read_text() == "previous", "nothing is replaced"
    assert not (tmp_path / "Dataset").exists()
    for root, _, names in os.walk(str(tmp_path)):
        assert "escaped.txt" not in names


MISSING_TRAINING_CASES = [
    ("no training", lambda path: zipfile.ZipFile(str(path), "w").writestr("dataset/dataset.json", "{}")),
    ("not a ZIP", lambda path: path.write_bytes(b"plain text")),
]


@pytest.mark.parametrize("name,make", MISSING_TRAINING_CASES, ids=[case[0] for case in MISSING_TRAINING_CASES])
def test_unpack_without_a_training_fails(kit, tmp_path, name, make):
    make(tmp_path / "in.zip")
    status, lines = run_script(kit, "transfer.py", "unpack-training", "--zip", tmp_path / "in.zip", "--run",
                               "trainer", "--dataset", tmp_path / "Dataset")
    assert status == 1 and error_lines(lines)
    assert not (kit / "work" / "checkpoints" / "trainer").exists()
