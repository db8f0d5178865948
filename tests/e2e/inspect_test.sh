#!/bin/bash
# The closer look in the real program on a real X server (Xvfb), driven by
# xdotool: a click exactly on a car selects it, the ring (the palette's orange,
# #E69F00) is drawn around it,
# and its panel's speed is the runner's speed of that car at that tick.
#
# Usage: inspect_test.sh PATH_TO_JUNCTION PATH_TO_JUNCTION_SIM PATH_TO_CLIPBOARD_READER
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.

set -u
. "$(dirname "$0")/../support/checks.sh"

program=${1:?usage: inspect_test.sh JUNCTION JUNCTION_SIM CLIPBOARD}
runner=${2:?usage: inspect_test.sh JUNCTION JUNCTION_SIM CLIPBOARD}
clipboard=${3:?usage: inspect_test.sh JUNCTION JUNCTION_SIM CLIPBOARD}
need_tools Xvfb xdotool import convert compare

start_work
if ! start_desktop; then
    echo "FAIL: the display or its window manager did not start"
    exit 1
fi

# On the steady clock the window reads what the runner's default clock reads;
# paused, it runs only the ticks it is stepped through.
"$program" --paused --steady-clock >"$work/junction.log" 2>&1 &
pids+=($!)
found_main() {
    main=$(xdotool search --onlyvisible --name '^Junction traffic$' 2>/dev/null | head -1)
    [ -n "$main" ]
}
if ! poll 200 found_main; then
    echo "FAIL: no window 'Junction traffic'"
    cat "$work/junction.log"
    exit 1
fi

# The drawing area's pixels of one colour, as "x y" lines.
pixels_of() {
    convert "$1" txt:- | awk -F'[,: ]+' -v colour="$2" 'index($0, colour) { print $1, $2 }'
}
shoot() {
    import -window "$main" "$work/shot.png" 2>/dev/null
    convert "$work/shot.png" -crop 500x408+80+0 +repage "$work/area.png"
}

# Four seconds of traffic, stepped with "." (the focus is on Pause): the
# drawing area then shows junction-sim's frame of tick 80.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool windowfocus --sync "$main" 2>/dev/null
for _ in $(seq 80); do
    xdotool key --window "$main" --clearmodifiers period
done
"$runner" --ticks 80 --frame "$work/sim-80.png" >/dev/null
shows_tick_80() { shoot && [ "$(compare -metric AE "$work/area.png" "$work/sim-80.png" null: 2>&1)" = 0 ]; }
if ! poll 100 shows_tick_80; then
    fail "80 steps do not show junction-sim's tick 80"
    finish
fi
# A blue car (a through car in slots 2..30) alone on the road: the blue pixels
# of the first circle along the road, their box's centre its drawn centre.
read -r cx cy < <(pixels_of "$work/area.png" '#0000FF' | sort -n -k1,1 | awk '
    NR == 1 { x0 = $1 }
    $1 <= x0 + 12 { if (minx == "" || $1 < minx) minx = $1; if ($1 > maxx) maxx = $1
                    if (miny == "" || $2 < miny) miny = $2; if ($2 > maxy) maxy = $2 }
    END { if (minx != "") printf "%d %d\n", int((minx + maxx + 1) / 2), int((miny + maxy + 1) / 2) }')
if [ -z "${cx:-}" ]; then
    fail "no blue car to click"
    finish
fi
xdotool mousemove --window "$main" $((80 + cx)) "$cy" click 1
panel_shown() {
    panel=$(xdotool search --onlyvisible --name '^Car panel$' 2>/dev/null | head -1)
    [ -n "$panel" ]
}
if poll 50 panel_shown; then
    pass "a click on the car at ($cx, $cy) opens the car panel"
else
    fail "no car panel after a click on the car at ($cx, $cy)"
    finish
fi
ringed() { shoot && [ "$(pixels_of "$work/area.png" '#E69F00' | wc -l)" -gt 20 ]; }
if poll 50 ringed; then
    pass "the selected car has its ring"
else
    fail "no ring around the selected car"
fi

# The panel's figures through the clipboard.
xdotool windowactivate --sync "$panel" 2>/dev/null
copied() {
    xdotool key --clearmodifiers ctrl+c
    "$clipboard" >"$work/figures.txt" 2>"$work/clipboard.log" && grep -q '^tick: ' "$work/figures.txt"
}
poll 50 copied
tick=$(sed -n 's/^tick: \([0-9]*\) .*/\1/p' "$work/figures.txt")
number=$(sed -n 's/^car: \([0-9]*\)$/\1/p' "$work/figures.txt")
speed=$(sed -n 's/^speed: .*(\(.*\) px\/tick)$/\1/p' "$work/figures.txt")
if [ -z "$tick" ] || [ -z "$number" ] || [ -z "$speed" ]; then
    fail "the panel's figures were not read: $(cat "$work/figures.txt" "$work/clipboard.log")"
    finish
fi
pass "the panel shows car $number at tick $tick, $speed px/tick"

# The runner's trace of the same tick, on the same clock.
traced=$("$runner" --ticks "$tick" --trace - 2>/dev/null | awk -F, -v t="$tick" -v n="$number" '$1 == t && $3 == n { print $8 }')
if [ "$traced" = "$speed" ]; then
    pass "the panel's speed is the trace's speed of car $number at tick $tick"
else
    fail "the panel shows $speed px/tick, the trace ${traced:-nothing} for car $number at tick $tick"
fi
finish
