#!/usr/bin/env bash
# install-deps on a machine that has every package: it exits 0 without a word and without
# calling apt-get, for an unprivileged user and for root. apt-get is replaced by a recorder on
# PATH. The time taken is printed; it is judged by hand, not asserted.
set -euo pipefail
install_deps=$(cd "$(dirname "$0")/../../scripts" && pwd)/install-deps
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir "$scratch/bin"
cat >"$scratch/bin/apt-get" <<RECORDER
#!/bin/sh
echo "apt-get \$*" >>"$scratch/apt-get-calls"
exit 1
RECORDER
chmod 755 "$scratch/bin/apt-get"

failures=0
check() { # description, command...
  local description=$1
  shift
  local start end status=0
  start=$(date +%s%N)
  env PATH="$scratch/bin:$PATH" "$@" >"$scratch/out" 2>&1 || status=$?
  end=$(date +%s%N)
  printf '%s: exit %d in %d ms\n' "$description" "$status" $(((end - start) / 1000000))
  if [ "$status" -ne 0 ] || [ -s "$scratch/out" ]; then
    echo "  expected exit 0 and no output, got:" && sed 's/^/  | /' "$scratch/out"
    failures=$((failures + 1))
  fi
  if [ -e "$scratch/apt-get-calls" ]; then
    echo "  apt-get was called:" && sed 's/^/  | /' "$scratch/apt-get-calls"
    rm -f "$scratch/apt-get-calls"
    failures=$((failures + 1))
  fi
}

if [ "$(id -u)" -eq 0 ]; then
  check "as root" "$install_deps"
  check "as nobody" setpriv --reuid=65534 --regid=65534 --clear-groups "$install_deps"
else
  check "as $(id -un)" "$install_deps"
fi
exit "$failures"
