#!/bin/bash
# The real program on a real X server (Xvfb), driven by xdotool and watched
# through screenshots: the window's size, the drawing area with its roads and
# the red car, the animation, "Pause" and the error box of a bad setting.
#
# Usage: window_test.sh PATH_TO_JUNCTION
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
#
# Every wait polls with a generous limit; nothing depends on how fast the
# program runs.

set -u
. "$(dirname "$0")/../support/checks.sh"

program=${1:?usage: window_test.sh PATH_TO_JUNCTION}
need_tools Xvfb xdotool xwininfo import convert compare

start_work
if ! start_display; then
    echo "FAIL: Xvfb did not start"
    exit 1
fi

# A window manager gives the window a frame and keyboard focus on click, as
# a desktop would; without one the test still runs.
if command -v openbox >/dev/null 2>&1; then
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 0.5
fi

"$program" >"$work/junction.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

window_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1
}

found_main() {
    main=$(window_named '^Junction traffic$')
    [ -n "$main" ]
}
if ! poll 200 found_main; then
    echo "FAIL: no window 'Junction traffic'"
    cat "$work/junction.log"
    exit 1
fi
pass "window 'Junction traffic' is shown"

info=$(xwininfo -id "$main")
width=$(sed -n 's/^ *Width: *//p' <<<"$info")
height=$(sed -n 's/^ *Height: *//p' <<<"$info")
if [ "$width" = 591 ] && [ "$height" = 412 ]; then
    pass "client area 591 x 412"
else
    fail "client area is $width x $height, not 591 x 412"
fi

# Takes a screenshot of the client area, NAME.png, and crops the drawing
# area out of it, NAME.area.png; prints the drawing area's file name.
shoot() {
    local name
    name=$(mktemp -u "$work/shotXXXXXX")
    import -window "$main" "$name.png" 2>/dev/null
    convert "$name.png" -crop 500x408+80+0 +repage "$name.area.png"
    echo "$name.area.png"
}
# Number of pixels of colour $2 (as #RRGGBB) in image $1.
pixels() {
    convert "$1" -format %c histogram:info:- | awk -v colour="$2" '
        index($0, colour " ") || $0 ~ colour "$" { sub(":", "", $1); n += $1 } END { print n + 0 }'
}
# Number of clearly red pixels in image $1, antialiased ones included.
reddish() {
    convert "$1" -format %c histogram:info:- | awk '
        match($0, /\( *[0-9]+, *[0-9]+, *[0-9]+/) {
            split(substr($0, RSTART + 1, RLENGTH - 1), c, ",")
            if (c[1] + 0 >= 160 && c[2] + 0 <= 90 && c[3] + 0 <= 90) { sub(":", "", $1); n += $1 }
        }
        END { print n + 0 }'
}
same() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

# The drawing area: a white field, the roads and the red car.
red_car_shown() {
    area=$(shoot)
    [ "$(pixels "$area" '#FF0000')" -gt 0 ]
}
if poll 100 red_car_shown; then
    pass "the red car is drawn"
else
    fail "no red car in the drawing area"
fi
road=$(convert "$area" -crop 500x2+0+203 +repage png:- | convert - -format %c histogram:info:- |
    awk '/#000000/ { sub(":", "", $1); print $1 }')
if [ "${road:-0}" -gt 900 ]; then
    pass "main road along y 203..204"
else
    fail "main road has ${road:-0} black pixels"
fi
shot=${area%.area.png}.png
convert "$shot" -crop 65x13+8+107 +repage "$work/label4.png"
convert "$shot" -crop 65x13+8+156 +repage "$work/label1.png"
if [ "$(reddish "$work/label4.png")" -gt 10 ] && [ "$(reddish "$work/label1.png")" = 0 ]; then
    pass "'red car speed' is written in red"
else
    fail "'red car speed' shows no red"
fi

# The animation runs.
animates() {
    local a b
    a=$(shoot)
    sleep 0.3
    b=$(shoot)
    ! same "$a" "$b"
}
if poll 30 animates; then
    pass "the drawing area changes from frame to frame"
else
    fail "the drawing area stands still"
fi

# "Pause" freezes the picture; a second press resumes.
xdotool mousemove --window "$main" 40 20 click 1
frozen() {
    local a b
    a=$(shoot)
    sleep 0.4
    b=$(shoot)
    same "$a" "$b"
}
if poll 30 frozen; then
    sleep 1
    if frozen; then
        pass "'Pause' freezes the picture"
    else
        fail "the picture moves while paused"
    fi
else
    fail "'Pause' does not stop the animation"
fi
xdotool mousemove --window "$main" 40 20 click 1
if poll 30 animates; then
    pass "a second press resumes"
else
    fail "the animation does not resume"
fi

# A bad setting opens an error box captioned with the program's name; while
# it is open the picture shows the roads alone.
xdotool mousemove --window "$main" 40 353 click 1
sleep 0.2
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 abc
box_open() {
    box=$(window_named '^junction$')
    [ -n "$box" ]
}
if poll 100 box_open; then
    pass "error box 'junction' opens"
    sleep 0.3
    area=$(shoot)
    colours=$(convert "$area" -format %c histogram:info:- | grep -cvE '#(000000|FFFFFF)( |$)')
    if [ "$colours" = 0 ] && [ "$(pixels "$area" '#000000')" -gt 900 ]; then
        pass "while the box is open the picture shows the roads without cars"
    else
        fail "the picture behind the box is not roads alone ($colours other colours)"
    fi
    sleep 0.5
    if [ "$(xdotool search --onlyvisible --name '^junction$' 2>/dev/null | wc -l)" = 1 ]; then
        pass "no second box opens while the first is open"
    else
        fail "error boxes stack"
    fi
    xdotool windowactivate --sync "$box" key Return 2>/dev/null
    box_closed() { [ -z "$(window_named '^junction$')" ] || [ "$(window_named '^junction$')" != "$box" ]; }
    if poll 50 box_closed; then
        pass "OK closes the box"
    else
        fail "the box stays open"
    fi
else
    fail "no error box for 'abc' in 'min interval'"
fi

if kill -0 "$program_pid" 2>/dev/null; then
    pass "the program still runs"
else
    fail "the program has ended"
fi

[ "$failures" -eq 0 ] && echo "all checks passed"
finish
