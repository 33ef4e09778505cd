#!/usr/bin/env bash
# Runs the kit's pytest files: run_pytest.sh light|heavy FILE...
# "heavy" first makes (or reuses) the cached environment with PyTorch, Transformers and
# coremltools and passes its interpreter on as KIT_PYTHON; without it (no network) the tests
# are skipped with exit status 77.
set -uo pipefail
kind=$1
shift

runner=""
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c "import pytest" >/dev/null 2>&1; then
    runner=$candidate
    break
  fi
done
if [ -z "$runner" ]; then
  echo "run_pytest.sh: no Python with pytest found (scripts/install-deps installs python3-pytest)" >&2
  exit 1
fi

if [ "$kind" = heavy ]; then
  if ! KIT_PYTHON=$("$KIT_SETUP_TEST_ENV"); then
    echo "run_pytest.sh: the kit test environment could not be made; skipping the training tests" >&2
    exit 77
  fi
  export KIT_PYTHON
fi
export PYTHONDONTWRITEBYTECODE=1
exec "$runner" -m pytest -q -p no:cacheprovider "$@"
