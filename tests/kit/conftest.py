"""Fixtures of the kit tests: a private copy of the kit (its scripts write below their own
folder), generated demo datasets and a runner for the scripts."""

import os
import shutil
import subprocess
import sys

import pytest

KIT_SOURCE = os.environ.get("KIT_SOURCE") or os.path.join(
    os.path.dirname(__file__), "..", "..", "resources", "RTDETRKit"
)


@pytest.fixture
def kit(tmp_path):
    target = tmp_path / "kit"
    shutil.copytree(KIT_SOURCE, target, ignore=shutil.ignore_patterns("__pycache__", "venv", "work"))
    return target


def run_script(kit, *arguments, python=None, environment=None):
    """Runs a kit script from the kit folder as the trainer does; returns (status, lines)."""
    env = dict(os.environ, PYTHONUNBUFFERED="1", PYTORCH_ENABLE_MPS_FALLBACK="1")
    env.update(environment or {})
    completed = subprocess.run(
        [python or sys.executable] + [str(a) for a in arguments],
        cwd=str(kit),
        env=env,
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        text=True,
        timeout=1500,
    )
    return completed.returncode, completed.stdout.splitlines()


def error_lines(lines):
    return [line[len("TTERROR "):] for line in lines if line.startswith("TTERROR ")]


def demo_roots(home, *extra):
    """Generates the demo datasets below home and returns (new-impact root, all-holes root)."""
    program = os.environ.get("KIT_DEMO_DATASET")
    if not program:
        pytest.skip("the demo dataset generator is not built (KIT_DEMO_DATASET is not set)")
    subprocess.run([program, "--home", str(home), "--threads", "2"] + list(extra), check=True,
                   stdout=subprocess.DEVNULL)
    base = os.path.join(str(home), "Library", "Containers", "com.Draxley.ScorvaneLive", "Data", "Library",
                        "Application Support", "Scorvane")
    return os.path.join(base, "AITrainingDataset"), os.path.join(base, "AllHolesTrainingDataset")
