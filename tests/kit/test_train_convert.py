"""train.py and export_coreml.py with the tiny random configuration on the CPU: the protocol
lines, the checkpoint marker and a package coremltools reads back."""

import filecmp
import json
import os
import shutil
import signal
import subprocess

import pytest

from conftest import KIT_SOURCE, demo_roots, error_lines, run_script

PYTHON = os.environ.get("KIT_PYTHON")
pytestmark = pytest.mark.skipif(not PYTHON, reason="KIT_PYTHON (the kit test environment) is not set")

# Tiny model, no downloads, and few CPU threads: a busy machine makes many threads crawl.
ENVIRONMENT = {"SCORVANE_RTDETR_TINY": "1", "HF_HUB_OFFLINE": "1", "OMP_NUM_THREADS": "2"}


def progress(lines):
    return [json.loads(line[len("TTPROGRESS "):]) for line in lines if line.startswith("TTPROGRESS ")]


@pytest.fixture(scope="module")
def trained(tmp_path_factory):
    """A kit copy, an exported demo dataset and a two-pass training in it."""
    base = tmp_path_factory.mktemp("kit-training")
    kit = base / "kit"
    shutil.copytree(KIT_SOURCE, kit, ignore=shutil.ignore_patterns("__pycache__", "venv", "work"))
    impact, all_holes = demo_roots(base / "home", "--days", "2", "--per-day", "5", "--all-holes-per-day", "2",
                                   "--models", "Fox", "--min-size", "200x150", "--max-size", "320x240")
    dataset = base / "Dataset"
    status, lines = run_script(kit, "export_dataset.py", "--out", dataset, "--tight-box", "20", "--new-impact",
                               impact, "--all-holes", all_holes, python=PYTHON)
    assert status == 0, "\n".join(lines)
    status, lines = run_script(kit, "train.py", "--dataset", dataset, "--run", "trainer-3", "--epochs", "2",
                               python=PYTHON, environment=ENVIRONMENT)
    return kit, dataset, status, lines


def test_training_reports_and_keeps_the_best_pass(trained):
    kit, _, status, lines = trained
    assert status == 0, "\n".join(lines)
    reports = progress(lines)
    passes = [p for p in reports if p.get("stage") == "validation"]
    assert [p["epoch"] for p in passes] == [1, 2]
    for report in passes:
        assert 0.0 <= report["recall"] <= 1.0 and 0.0 <= report["false_accept_rate"] <= 1.0
    fractions = [p["fraction"] for p in reports if "fraction" in p]
    assert fractions == sorted(fractions) and fractions[-1] == 1.0 and 0 < len(fractions)
    run = kit / "work" / "checkpoints" / "trainer-3"
    for name in ("best", "last"):
        assert (run / name / "config.json").is_file() and (run / name / "model.safetensors").is_file()
    assert json.loads((run / "last" / "kit.json").read_text())["epoch"] == 2
    assert not error_lines(lines)


def folder_files(folder):
    return sorted(os.path.relpath(os.path.join(base, name), folder) for base, _, names in os.walk(folder)
                  for name in names)


def test_a_stopped_training_leaves_the_earlier_one_as_it_was(trained):
    kit, dataset, status, _ = trained
    assert status == 0
    checkpoints = kit / "work" / "checkpoints"
    earlier = checkpoints / "trainer-4"
    shutil.copytree(checkpoints / "trainer-3", earlier)
    env = dict(os.environ, PYTHONUNBUFFERED="1", **ENVIRONMENT)
    process = subprocess.Popen([PYTHON, "train.py", "--dataset", str(dataset), "--run", "trainer-4", "--epochs", "50"],
                               cwd=str(kit), env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    lines = []
    for line in process.stdout:
        lines.append(line.rstrip("\n"))
        if line.startswith("Saved pass 1 "):
            process.send_signal(signal.SIGTERM)
            break
    lines += process.stdout.read().splitlines()
    process.wait(timeout=300)
    assert any(line.startswith("Saved pass 1 ") for line in lines), "\n".join(lines)
    assert folder_files(earlier) == folder_files(checkpoints / "trainer-3")
    for name in folder_files(earlier):
        assert filecmp.cmp(str(earlier / name), str(checkpoints / "trainer-3" / name), shallow=False), name
    assert sorted(os.listdir(str(checkpoints))) == ["trainer-3", "trainer-4"], "nothing half-trained is left"
    assert process.returncode != 0
    assert error_lines(lines)[-1:] == ["Stopped."], "\n".join(lines)


def read_spec(package):
    """Input, outputs and metadata of a package, read by coremltools in the kit environment."""
    script = (
        "import json, sys, coremltools as ct\n"
        "model_spec = ct.models.MLModel(sys.argv[1], skip_model_load=True).get_spec()\n"
        "image = model_spec.description.input[0]\n"
        "print(json.dumps({'input': [image.name, image.type.imageType.width, image.type.imageType.height],\n"
        "  'outputs': [o.name for o in model_spec.description.output],\n"
        "  'license': model_spec.description.metadata.license, 'author': model_spec.description.metadata.author,\n"
        "  'entries': dict(model_spec.description.metadata.userDefined),\n"
        "  'fp16': 'FLOAT16' in str(model_spec.mlProgram)}))\n"
    )
    completed = subprocess.run([PYTHON, "-c", script, str(package)], check=True, stdout=subprocess.PIPE, text=True,
                               env=dict(os.environ, TQDM_DISABLE="1"))
    return json.loads(completed.stdout.strip().splitlines()[-1])


CONVERSION_CASES = [
    # (name, extra arguments, precision, checked on pictures)
    ("float16 checked", ["--dataset", "DATASET"], "Float16", True),
    ("float32 unchecked", ["--check-images", "0", "--fp32"], "Float32", False),
]


@pytest.mark.parametrize("name,extra,precision,checked", CONVERSION_CASES, ids=[c[0] for c in CONVERSION_CASES])
def test_conversion_writes_a_readable_package(trained, tmp_path, name, extra, precision, checked):
    kit, dataset, status, _ = trained
    assert status == 0
    package = tmp_path / ("BulletHoleDetector-RTDETR-%s.mlpackage" % precision)
    arguments = [str(dataset) if a == "DATASET" else a for a in extra]
    status, lines = run_script(kit, "export_coreml.py", "--run", "trainer-3", "--out", package, *arguments,
                               python=PYTHON, environment=ENVIRONMENT)
    assert status == 0, "\n".join(lines)
    model_spec = read_spec(package)
    assert model_spec["input"] == ["image", 128, 128]
    assert model_spec["outputs"] == ["confidence", "coordinates"]
    assert model_spec["license"] == "Apache-2.0 (RT-DETR)" and model_spec["author"]
    assert model_spec["entries"]["scorvane.rtdetr.precision"] == precision
    assert model_spec["fp16"] == (precision == "Float16")
    assert ("scorvane.training.images" in model_spec["entries"]) == checked
    assert any("Core ML predictions can only run on macOS" in line for line in lines) == checked
    assert [p for p in os.listdir(str(tmp_path)) if "partial" in p] == []


FAILURE_CASES = [
    # (name, script arguments, words the error line must contain)
    ("no training pictures", ["train.py", "--dataset", "EMPTY", "--run", "x", "--epochs", "1"], "no training pictures"),
    ("no training to convert", ["export_coreml.py", "--run", "missing", "--out", "OUT", "--check-images", "0"],
     "no finished RT-DETR training"),
]


@pytest.mark.parametrize("name,arguments,words", FAILURE_CASES, ids=[c[0] for c in FAILURE_CASES])
def test_failures_are_reported(kit, tmp_path, name, arguments, words):
    replaced = {"EMPTY": str(tmp_path / "empty"), "OUT": str(tmp_path / "x.mlpackage")}
    status, lines = run_script(kit, *[replaced.get(a, a) for a in arguments], python=PYTHON,
                               environment=ENVIRONMENT)
    assert status != 0
    assert error_lines(lines) and words in error_lines(lines)[-1]
