#!/bin/bash
# The installed Python module: Debian's python3 imports it from the
# installation's dist-packages (not from the build), with its type stubs
# beside it, and its run is the installed junction-sim's.
#
# Usage: python_imports.sh PYTHON SITE_DIR SIM_PROGRAM

set -u
. "$(dirname "$0")/../support/checks.sh"

python=${1:?usage: python_imports.sh PYTHON SITE_DIR SIM_PROGRAM}
site=${2:?}
sim=${3:?}
[ -d "$site/junction" ] || skip "$site/junction is missing: its setup did not run"

for file in __init__.py __init__.pyi py.typed; do
    [ -f "$site/junction/$file" ] && pass "junction/$file" || fail "junction/$file is missing"
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$sim" --ticks 600 --turn 40 --displays "$scratch/displays.csv" >/dev/null || fail "$sim did not run"
expected=$(tail -n 1 "$scratch/displays.csv")
# From a folder of its own, so that nothing but the installation is on the path.
shown=$(cd "$scratch" && PYTHONPATH=$site PYTHONDONTWRITEBYTECODE=1 "$python" -c '
import sys, junction
assert junction.__file__.startswith(sys.argv[1]), junction.__file__
run = junction.Run(turn="40")
run.step(600)
d = run.displays
print(",".join([str(run.tick), d["car_number"], d["red_car_speed"], d["cars_per_hour"], ""]))
' "$site")
[ "$shown" = "$expected" ] && pass "the installed module runs junction-sim's run: $shown" ||
    fail "the installed module shows '$shown' where junction-sim shows '$expected'"
finish
