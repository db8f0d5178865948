#!/bin/bash
# The real program on a real X server (Xvfb), stepped with the keyboard:
# started paused on the steady clock, "." pressed 37 times shows the frame
# that junction-sim writes after 37 ticks, "," 7 times that of tick 30, and
# "." 3 more times that of tick 33, pixel for pixel. Then the window's
# command line: a refused one exits 2 with one line and no window.
#
# Usage: steps_test.sh PATH_TO_JUNCTION PATH_TO_JUNCTION_SIM PATH_TO_CLIPBOARD_READER
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.

set -u
. "$(dirname "$0")/../support/checks.sh"

program=${1:?usage: steps_test.sh JUNCTION JUNCTION_SIM CLIPBOARD}
runner=${2:?usage: steps_test.sh JUNCTION JUNCTION_SIM CLIPBOARD}
clipboard=${3:?usage: steps_test.sh JUNCTION JUNCTION_SIM CLIPBOARD}
need_tools Xvfb xdotool import convert compare

start_work

# A refused command line needs no display: one line on stderr, exit 2.
for args in "--speed 3" "--seed 4294967296" "--seed -1" "--bogus" "extra"; do
    # shellcheck disable=SC2086
    env -u DISPLAY QT_QPA_PLATFORM=xcb "$program" $args >"$work/out" 2>"$work/err"
    status=$?
    if [ "$status" = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] && [ ! -s "$work/out" ] &&
        grep -q '^junction: ' "$work/err"; then
        pass "'junction $args' is refused: $(cat "$work/err")"
    else
        fail "'junction $args' gave status $status and: $(cat "$work/err")"
    fi
done
if env -u DISPLAY "$program" --help >"$work/out" 2>&1 && grep -q -- '--steady-clock' "$work/out" &&
    env -u DISPLAY "$program" --version | grep -q '^junction [0-9]'; then
    pass "--help and --version need no display"
else
    fail "--help or --version failed"
fi

if ! start_desktop; then
    echo "FAIL: the display or its window manager did not start"
    exit 1
fi

"$program" --paused --steady-clock >"$work/junction.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

found_main() {
    main=$(xdotool search --onlyvisible --name '^Junction traffic$' 2>/dev/null | head -1)
    [ -n "$main" ]
}
if ! poll 200 found_main; then
    echo "FAIL: no window 'Junction traffic'"
    cat "$work/junction.log"
    exit 1
fi
pass "window shown"

# The drawing area of the client area, as a PNG.
shoot() {
    import -window "$main" "$work/shot.png" 2>/dev/null &&
        convert "$work/shot.png" -crop 500x408+80+0 +repage "$work/$1.png"
}
same() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}
# Presses a key count times into the main window, whose focus is on Pause.
press() {
    local i
    for i in $(seq "$2"); do
        xdotool key --window "$main" --clearmodifiers "$1"
    done
}
# Waits until the drawing area equals junction-sim's frame of tick $1.
shows_tick() {
    "$runner" --ticks "$1" --frame "$work/sim-$1.png" >/dev/null || return 1
    shows() { shoot "area-$1" && same "$work/area-$1.png" "$work/sim-$1.png"; }
    poll 100 shows "$1"
}

xdotool windowactivate --sync "$main" 2>/dev/null
xdotool windowfocus --sync "$main" 2>/dev/null
# Paused, the window shows the first frame, and only the steps below move it.
if shows_tick 0; then pass "--paused: the window shows tick 0"; else fail "paused, the window is not at tick 0"; fi

press period 37
if shows_tick 37; then pass "37 x '.' shows junction-sim's tick 37"; else fail "37 x '.' is not tick 37"; fi
press comma 7
if shows_tick 30; then pass "7 x ',' shows tick 30"; else fail "7 x ',' is not tick 30"; fi
press period 3
if shows_tick 33; then pass "3 x '.' shows tick 33"; else fail "3 x '.' is not tick 33"; fi

# A "." typed into a settings box is typed, not a step: once the box's text,
# copied after it, ends with it, the drawing area is still tick 33's.
xdotool mousemove --window "$main" 40 353 click 1
xdotool key --clearmodifiers End period 2>/dev/null
typed() {
    xdotool key --clearmodifiers ctrl+a ctrl+c 2>/dev/null
    [ "$("$clipboard" 2>/dev/null)" = "14." ]
}
if poll 100 typed && shoot typed && same "$work/typed.png" "$work/sim-33.png"; then
    pass "'.' in 'min interval' runs no tick"
else
    fail "'.' in an edit box stepped, or did not reach the box"
fi

if kill -0 "$program_pid" 2>/dev/null; then
    pass "the program still runs"
else
    fail "the program has ended"
fi
[ "$failures" -eq 0 ] && echo "all checks passed"
finish
