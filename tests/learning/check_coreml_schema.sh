#!/usr/bin/env bash
# Writes a sample model and checks it with coremltools. Exit 77 (skipped) only when the
# Python environment with coremltools cannot be set up, for example without network.
set -euo pipefail
writer="$1"; setup="$2"; checker="$3"

if ! python="$("$setup")"; then
  echo "SKIPPED: the Python environment with coremltools could not be created (no network?)." >&2
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$writer" "$work"
"$python" "$checker" "$work/model.mlmodel"
