# Installs the RT-DETR kit's Python tools into "venv" beside this script: finds a suitable
# Python, creates the virtual environment and installs the pinned packages of requirements.txt
# (PyTorch, Hugging Face Transformers, coremltools and what they need) from the Python package
# index over HTTPS. Run with /bin/sh from the kit folder. Running it again on a finished
# environment only checks it and ends quickly.
#
# Exit status: 0 when the tools are installed, 1 when no suitable Python exists or the virtual
# environment cannot be made, 2 when the packages cannot be installed or do not import.

set -u

kit=$(cd "$(dirname "$0")" && pwd) || exit 1
cd "$kit" || exit 1
venv="$kit/venv"
requirements="$kit/requirements.txt"
stamp="$venv/.scorvane-requirements"

say() {
    printf '%s\n' "$*"
}

fail() {
    status=$1
    shift
    say "Error: $*"
    exit "$status"
}

# Intel Macs have no PyTorch builds for Python 3.13; every other machine needs 3.11 or newer.
minimum=11
maximum=13
if [ "$(uname -s)" = Darwin ] && [ "$(uname -m)" = x86_64 ]; then
    minimum=9
    maximum=12
fi

# Prints "3.12" for an interpreter of a supported version, nothing otherwise.
supported_version() {
    "$1" -c "import sys
v = sys.version_info
if v[0] == 3 and $minimum <= v[1] <= $maximum:
    print('%d.%d' % (v[0], v[1]))" 2>/dev/null
}

# Prints "3.12" for any interpreter that runs.
any_version() {
    "$1" -c "import sys; print('%d.%d' % sys.version_info[:2])" 2>/dev/null
}

# A program started from the desktop has a short PATH, so the usual install places are tried
# by name before the ones on PATH; newer versions first.
find_python() {
    too_old=""
    for version in 13 12 11 10 9; do
        [ "$version" -lt "$minimum" ] && continue
        [ "$version" -gt "$maximum" ] && continue
        for candidate in \
            "/Library/Frameworks/Python.framework/Versions/3.$version/bin/python3" \
            "/opt/homebrew/bin/python3.$version" \
            "/usr/local/bin/python3.$version" \
            "$HOME/.local/bin/python3.$version" \
            "/usr/bin/python3.$version" \
            "$(command -v "python3.$version" 2>/dev/null)"; do
            if [ -n "$candidate" ] && [ -x "$candidate" ] && [ -n "$(supported_version "$candidate")" ]; then
                printf '%s\n' "$candidate"
                return 0
            fi
        done
    done
    for candidate in /opt/homebrew/bin/python3 /usr/local/bin/python3 /usr/bin/python3 \
        "$(command -v python3 2>/dev/null)"; do
        if [ -n "$candidate" ] && [ -x "$candidate" ]; then
            if [ -n "$(supported_version "$candidate")" ]; then
                printf '%s\n' "$candidate"
                return 0
            fi
            found=$(any_version "$candidate")
            [ -n "$found" ] && too_old="$candidate (Python $found)"
        fi
    done
    [ -n "$too_old" ] && printf 'unsupported:%s\n' "$too_old"
    return 1
}

[ -f "$requirements" ] || fail 1 "requirements.txt is missing from $kit."

# A finished environment is recognised by the copy of the requirements it was installed from.
if [ -x "$venv/bin/python" ] && [ -f "$stamp" ] && cmp -s "$requirements" "$stamp" &&
    [ -n "$(supported_version "$venv/bin/python")" ]; then
    say "Checking the installed RT-DETR tools in $venv…"
    if "$venv/bin/python" -c "import torch, transformers, coremltools, scipy, PIL" >/dev/null 2>&1; then
        say "The RT-DETR tools are already installed."
        exit 0
    fi
    say "The installed tools are incomplete; installing them again."
fi

say "Looking for Python 3.$minimum to 3.$maximum…"
python=$(find_python)
case "$python" in
"" | unsupported:*)
    if [ -n "$python" ]; then
        say "Found only ${python#unsupported:}, which is not supported."
    fi
    fail 1 "Python 3.$minimum to 3.$maximum is needed for the RT-DETR tools. Install it from python.org or Homebrew, then try again."
    ;;
esac
say "Using $python (Python $(supported_version "$python"))."

# An environment made by another interpreter version, or a broken one, is made anew.
if [ -e "$venv" ]; then
    current=""
    [ -x "$venv/bin/python" ] && current=$(supported_version "$venv/bin/python")
    if [ -z "$current" ] || [ "$current" != "$(supported_version "$python")" ]; then
        say "Removing the old virtual environment…"
        rm -rf "$venv" || fail 1 "The old virtual environment $venv could not be removed."
    fi
fi
if [ ! -x "$venv/bin/python" ]; then
    say "Creating the virtual environment in $venv…"
    "$python" -m venv "$venv" || fail 1 "The virtual environment could not be created with $python. On Debian or Ubuntu install the python3-venv package."
fi
rm -f "$stamp"

say "Installing PyTorch, Hugging Face Transformers and coremltools (about 1 GB). This takes a few minutes…"
PIP_DISABLE_PIP_VERSION_CHECK=1
export PIP_DISABLE_PIP_VERSION_CHECK
"$venv/bin/python" -m pip install --progress-bar off --prefer-binary -r "$requirements" ||
    fail 2 "The Python packages could not be installed. Check the internet connection, then try again."

say "Checking the installation…"
"$venv/bin/python" -c "import torch, transformers, coremltools, scipy, PIL
print('PyTorch %s, Transformers %s, coremltools %s' % (torch.__version__, transformers.__version__, coremltools.__version__))" ||
    fail 2 "The installed packages cannot be loaded. Remove the venv folder and try again."
cp "$requirements" "$stamp" || fail 2 "The installation could not be marked as finished in $venv."
say "The RT-DETR tools are installed."
