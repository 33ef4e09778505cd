#!/usr/bin/env bash
# cmake --install into a temporary prefix (with a blank in its path, as a desktop may have):
# the program, its kit, the application-menu entry and the icons land where the desktop finds
# them, the entry passes desktop-file-validate and starts the installed program, and the
# installed program, started offscreen in a sandbox home, finds its resources (it copies the kit
# it was installed with into the user's kit folder).
#   install_test.sh <build folder>
set -euo pipefail
build=$1
scratch=$(mktemp -d)
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix="$scratch/my prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; fail "cmake --install"; }

entry="$prefix/share/applications/scorvane-ai-trainer.desktop"
for file in "$prefix/bin/scorvane-ai-trainer" "$entry" \
  "$prefix/share/icons/hicolor/scalable/apps/scorvane-ai-trainer.svg" \
  "$prefix/share/scorvane-ai-trainer/RTDETRKit/train.py"; do
  [ -f "$file" ] || fail "not installed: $file"
done
for size in 16 24 32 48 64 128 256 512; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/scorvane-ai-trainer.png" ] || fail "no ${size}px icon"
done
desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = "\"$prefix/bin/scorvane-ai-trainer\"" ] || fail "Exec=$exec_line does not start the installed program"
echo "installed into $prefix; the entry is valid and starts $exec_line"

home="$scratch/home"
mkdir -p "$home"
(
  cd "$scratch"
  exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/scorvane-ai-trainer"
) >"$scratch/program.log" 2>&1 &
program_pid=$!
copied="$home/.local/share/Scorvane/AITrainer/RTDETRKit/train.py"
for _ in $(seq 100); do
  [ -f "$copied" ] && break
  kill -0 "$program_pid" 2>/dev/null || { cat "$scratch/program.log"; fail "the installed program exited"; }
  sleep 0.2
done
[ -f "$copied" ] || { cat "$scratch/program.log"; fail "the installed program did not set up its kit folder"; }
cmp "$copied" "$prefix/share/scorvane-ai-trainer/RTDETRKit/train.py" || fail "the kit copied is not the installed one"
sleep 1
kill -0 "$program_pid" 2>/dev/null || { cat "$scratch/program.log"; fail "the installed program exited"; }
echo "the installed program runs and found its kit"
