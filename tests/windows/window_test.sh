#!/bin/bash
# The Windows program of the portable folder, under wine64 on a display of
# the test's own (Xvfb, openbox) and in a wine prefix of its own, driven as a
# user would drive it:
# - the window "Junction traffic" shows with its client area of 591 x 412;
# - started paused, "." pressed 37 times shows the Linux build's junction-sim
#   frame of tick 37 pixel for pixel (the model, its drawing and Qt's raster
#   painting are the same on both systems);
# - "Pause" lets it run: the picture changes;
# - "abc" in "Min Speed" raises the error box "junction" once; OK closes it,
#   no second one comes for the same text while the run goes on, and a good
#   text mends it;
# - "g" opens the Plots window, which the charts module (lib/junction, with
#   Qt6Charts.dll) makes;
# - closing the window ends the program with exit status 0.
# A screenshot of the desktop with both windows is left as SHOT.
#
# Usage: window_test.sh PORTABLE_FOLDER LINUX_SIM SHOT.png
# Exits 77 (skipped) when Xvfb, openbox, xdotool or ImageMagick is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/checks.sh"

folder=${1:?usage: window_test.sh PORTABLE_FOLDER LINUX_SIM SHOT.png}
runner=${2:?usage: window_test.sh PORTABLE_FOLDER LINUX_SIM SHOT.png}
shot_out=${3:?usage: window_test.sh PORTABLE_FOLDER LINUX_SIM SHOT.png}
need_tools Xvfb openbox xdotool xwininfo import convert compare
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || skip "wine64 is not installed"
if [ ! -e "$folder/bin/junction.exe" ]; then
    echo "FAIL: no portable folder at $folder (script/windows package makes it)"
    exit 1
fi
if [ ! -x "$runner" ]; then
    echo "FAIL: the Linux build's junction-sim is missing ($runner)"
    exit 1
fi

start_work
# The prefix is set up without a display, then the program gets one.
if ! "$here/../../script/wine-run" "$work/prefix" cmd /c exit >/dev/null 2>&1; then
    echo "FAIL: the wine prefix could not be set up"
    exit 1
fi
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
# The wine server of the set-up, and its desktop process, have no display:
# the program's own start begins with a new one that has.
"$wineserver" -w
stop_wine() {
    "$wineserver" -k 2>/dev/null
    end_work
}
trap stop_wine EXIT

if ! start_desktop; then
    echo "FAIL: the display or its window manager did not start"
    exit 1
fi

"$wine" "$folder/bin/junction.exe" --paused --steady-clock >"$work/junction.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null
}
found_main() {
    main=$(named '^Junction traffic$' | head -1)
    [ -n "$main" ]
}
if ! poll 600 found_main; then
    echo "FAIL: no window 'Junction traffic'; the windows there:"
    xdotool search --name . 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done | sort | uniq -c
    cat "$work/junction.log"
    exit 1
fi
size=$(xwininfo -id "$main" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
if [ "$size" = 591x412 ]; then pass "window shown, client area $size"; else fail "client area $size, not 591x412"; fi

# The drawing area of the client area, as a PNG.
shoot() {
    import -window "$main" "$work/shot.png" 2>/dev/null &&
        convert "$work/shot.png" -crop 500x408+80+0 +repage "$work/$1.png"
}
same() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool windowfocus --sync "$main" 2>/dev/null
for _ in $(seq 37); do
    xdotool key --window "$main" --clearmodifiers period
done
"$runner" --ticks 37 --frame "$work/sim-37.png" >/dev/null
shows_37() { shoot area && same "$work/area.png" "$work/sim-37.png"; }
if poll 100 shows_37; then
    pass "37 x '.' shows the Linux junction-sim's frame of tick 37, pixel for pixel"
else
    fail "the frame of tick 37 differs from the Linux one: $(compare -metric AE "$work/area.png" "$work/sim-37.png" null: 2>&1) pixels"
fi

# Pause (at 16, 8 of the client area) lets the run go on.
xdotool mousemove --window "$main" 40 20 click 1
shoot before
moved() { shoot now && ! same "$work/before.png" "$work/now.png"; }
if poll 100 moved; then pass "the picture moves"; else fail "the picture does not move"; fi

# A bad text in Min Speed (8, 172, 65 x 21): one error box.
xdotool mousemove --window "$main" 40 182 click 1 key --clearmodifiers ctrl+a type abc
boxes() { named '^junction$' | wc -l; }
one_box() { [ "$(boxes)" -ge 1 ]; }
if poll 200 one_box && [ "$(boxes)" = 1 ]; then
    pass "'abc' in Min Speed raises one error box"
else
    fail "$(boxes) error boxes for 'abc'"
fi
import -window root "$work/box.png" 2>/dev/null
box=$(named '^junction$' | head -1)
[ -n "$box" ] && xdotool key --window "$box" --clearmodifiers Return
no_box() { [ "$(boxes)" = 0 ]; }
if poll 100 no_box; then pass "OK closes the box"; else fail "the box stays"; fi
# While the text stays bad, the run goes on and asks no second time.
shoot before
if poll 100 moved && [ "$(boxes)" = 0 ]; then
    pass "no second box for the same text; the run goes on"
else
    fail "a second box, or the run stopped"
fi
xdotool mousemove --window "$main" 40 182 click 1 key --clearmodifiers ctrl+a type 10

# The Plots window, from the charts module.
xdotool mousemove --window "$main" 300 100 click 1 key --clearmodifiers g
plots_shown() { [ -n "$(named '^Plots$' | head -1)" ]; }
if poll 200 plots_shown; then pass "'g' opens the Plots window"; else fail "no Plots window"; fi
shoot before
poll 100 moved
import -window root "$shot_out" 2>/dev/null

xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers alt+F4 2>/dev/null
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
if poll 300 ended; then
    wait "$program_pid"
    status=$?
    if [ "$status" = 0 ]; then pass "closing the window ends the program with status 0"; else fail "exit status $status"; fi
else
    fail "the program did not end when its window was closed"
fi
finish
