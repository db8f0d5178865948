#!/usr/bin/env python3
"""The real program on a real X server, driven as a user would drive it.

Starts Xvfb on a free display with openbox as its window manager, runs the
program, works it with xdotool and checks it through screenshots:

- the window appears, with a client area of 591 x 412, the drawing area at
  (80, 0) of it, the two roads (the main one along y 203..204) and a red car
  that moves; the label "red car speed" is written in red, "Min Speed" not;
- "Pause" freezes the picture and a second press resumes it;
- letters in "Min Speed", and then in "min interval", bring up exactly one
  error box each, with the caption "junction" and the text
  "'abc' is not a valid floating point value." (or "integer value"),
  compared pixel for pixel with a reference box of that text; while it is
  open the picture shows the roads without cars; OK closes it and the
  animation goes on; no second box opens for the same text in the same box,
  which a red frame marks until a good text is typed; a good text again stops
  the boxes, and the program still runs;
- the program ends with exit status 0 when the window manager closes its
  window and when it receives SIGTERM.

Every wait polls with a generous limit; no check depends on how fast the
machine is. The time from resuming with the bad text to the error box is
measured and printed, and only a generous bound is asserted.

Usage: program_test.py JUNCTION REFERENCE_BOX WORK_DIR
Exits 77 (skipped) only when Xvfb is not installed; screenshots of a failed
check are left in WORK_DIR.
"""

import collections
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77

# The form as designed: the client area, the drawing area in it, and the
# components the test uses, as (x, y, width, height) of the client area.
CLIENT_SIZE = (591, 412)
DRAWING_AREA = (80, 0, 500, 408)
PAUSE_BUTTON = (16, 8, 49, 25)
MIN_SPEED_BOX = (8, 172, 65, 21)
MIN_INTERVAL_BOX = (8, 343, 65, 21)
RED_CAR_SPEED_LABEL = (8, 107, 65, 13)
MIN_SPEED_LABEL = (8, 156, 65, 13)
MAIN_CAPTION = "Junction traffic"
BOX_CAPTION = "junction"
BAD_TEXT = "abc"

# The settings boxes that the test types a bad text into, in this order: the
# box's name, where it is, the good text that mends it, and the error box's
# text for BAD_TEXT.
BAD_SETTINGS = [
    ("Min Speed", MIN_SPEED_BOX, "10", "'abc' is not a valid floating point value."),
    ("min interval", MIN_INTERVAL_BOX, "14", "'abc' is not a valid integer value."),
]

# Generous limits, in seconds: a loaded machine or a sanitizer build is slow.
START_LIMIT = 60.0
STEP_LIMIT = 10.0
BOX_BOUND = 2.0  # the box is expected within a quarter of a second


def rgba(r, g, b):
    """A pixel of an RGBA screenshot read as a little-endian 32-bit word."""
    return r | g << 8 | b << 16 | 0xFF << 24


WHITE = rgba(255, 255, 255)
BLACK = rgba(0, 0, 0)
RED = rgba(255, 0, 0)
BLUE = rgba(0, 0, 255)
GREEN = rgba(0, 128, 0)
CAR_COLOURS = {RED, BLUE, GREEN}
MARK_RED = rgba(220, 0, 0)  # the frame of a settings box whose text does not convert
FRAME_COLOURS = {WHITE, BLACK} | CAR_COLOURS


def reddish(pixel):
    """A clearly red pixel, antialiased ones included."""
    return (pixel & 0xFF) >= 160 and (pixel >> 8 & 0xFF) <= 90 and (pixel >> 16 & 0xFF) <= 90


class CheckFailed(Exception):
    pass


class Shot:
    """A screenshot: width x height pixels as RGBA words, row by row."""

    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = data
        self.words = memoryview(data).cast("I")

    def row(self, x, y, width):
        start = y * self.width + x
        return self.words[start:start + width].tolist()

    def pixels(self, rect):
        """The pixels of rect (x, y, width, height), row by row."""
        x, y, width, height = rect
        out = []
        for row in range(y, y + height):
            out.extend(self.row(x, row, width))
        return out

    def save(self, path, rect=None):
        """Writes the shot, or the part rect of it, as a binary PPM."""
        x, y, width, height = rect or (0, 0, self.width, self.height)
        with open(path, "wb") as out:
            out.write(b"P6\n%d %d\n255\n" % (width, height))
            for row in range(y, y + height):
                line = self.data[(row * self.width + x) * 4:(row * self.width + x + width) * 4]
                out.write(bytes(b for i, b in enumerate(line) if i % 4 != 3))


class Session:
    def __init__(self, junction, reference, work):
        self.junction = junction
        self.reference = reference
        self.work = work
        self.processes = []
        self.env = None
        self.failures = 0
        self.saved = 0

    # --- processes -------------------------------------------------------

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, **kwargs)
        self.processes.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def tool(self, *args, check=True):
        result = subprocess.run(args, env=self.env, capture_output=True, timeout=STEP_LIMIT)
        if check and result.returncode != 0:
            raise CheckFailed("%s failed: %s" % (" ".join(args), result.stderr.decode(errors="replace").strip()))
        return result.stdout.decode(errors="replace")

    def start_display(self):
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.work, "xvfb.log"), "wb")
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
                   pass_fds=(write_end,), stdout=log, stderr=log)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + START_LIMIT
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                raise CheckFailed("Xvfb did not start; see xvfb.log")
            number += chunk
        os.close(read_end)
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env = dict(os.environ)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.update(DISPLAY=":" + number.decode().strip(), QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        log = open(os.path.join(self.work, "openbox.log"), "wb")
        self.start(["openbox", "--sm-disable"], stdout=log, stderr=log)
        if not poll(self.window_manager_running, START_LIMIT, 0.05):
            raise CheckFailed("openbox did not start; see openbox.log")

    def window_manager_running(self):
        out = self.tool("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
        return "window id" in out

    # --- windows and screenshots ------------------------------------------

    def windows(self, *search):
        out = self.tool("xdotool", "search", "--all", "--onlyvisible", *search, check=False)
        return [line for line in out.split() if line.strip()]

    def geometry(self, window):
        """Absolute position and size of a window's client area."""
        values = {}
        for line in self.tool("xwininfo", "-id", window).splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def shoot(self, window="root"):
        if window == "root":
            width, height = 1024, 768
        else:
            width, height = self.geometry(window)[2:]
        data = subprocess.run(["import", "-silent", "-window", window, "-depth", "8", "rgba:-"],
                              env=self.env, capture_output=True, timeout=STEP_LIMIT).stdout
        if len(data) != width * height * 4:
            raise CheckFailed("a screenshot of %s has %d bytes, not %d" % (window, len(data), width * height * 4))
        return Shot(width, height, data)

    def keep(self, shot, name, rect=None):
        self.saved += 1
        path = os.path.join(self.work, "%02d-%s.ppm" % (self.saved, name))
        shot.save(path, rect)
        return path

    # --- reports ------------------------------------------------------------

    def ok(self, what):
        print("ok: " + what, flush=True)

    def fail(self, what):
        print("FAIL: " + what, flush=True)
        self.failures += 1


def poll(condition, limit, interval=0.02):
    """Calls condition until it returns a true value or limit seconds pass."""
    deadline = time.monotonic() + limit
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def centre(rect):
    x, y, width, height = rect
    return x + width // 2, y + height // 2


class ProgramTest:
    def __init__(self, session):
        self.s = session
        self.main = None
        self.program = None
        self.client = None  # absolute (x, y, width, height) of the client area

    def absolute(self, rect):
        """A rect of the client area in screen coordinates."""
        return (self.client[0] + rect[0], self.client[1] + rect[1], rect[2], rect[3])

    def area_rect(self):
        return self.absolute(DRAWING_AREA)

    def area(self, shot=None):
        return (shot or self.s.shoot()).pixels(self.area_rect())

    def click(self, component):
        x, y = centre(component)
        self.s.tool("xdotool", "mousemove", "--window", self.main, str(x), str(y), "click", "1")

    def launch(self, name):
        log = open(os.path.join(self.s.work, name + ".log"), "wb")
        self.program = self.s.start([self.s.junction], stdout=log, stderr=log)

        def shown():
            status = self.program.poll()
            if status is not None:
                with open(os.path.join(self.s.work, name + ".log"), errors="replace") as output:
                    tail = "".join(output.readlines()[-25:])
                raise CheckFailed("the program ended with exit status %s before its window appeared:\n%s"
                                  % (status, tail))
            found = self.s.windows("--pid", str(self.program.pid), "--name", "^" + MAIN_CAPTION + "$")
            return found[0] if found else None

        self.main = poll(shown, START_LIMIT, 0.05)
        if not self.main:
            raise CheckFailed("no window '%s' within %g s; see %s.log" % (MAIN_CAPTION, START_LIMIT, name))
        self.client = self.s.geometry(self.main)

    def ended(self, limit):
        try:
            return self.program.wait(limit)
        except subprocess.TimeoutExpired:
            return None

    # --- the checks ----------------------------------------------------------

    def reference_box(self, text):
        """The pixels of the error box of text as it should look."""
        log = open(os.path.join(self.s.work, "reference.log"), "ab")
        process = self.s.start([self.s.reference, text, BOX_CAPTION], stdout=log, stderr=log)
        found = poll(lambda: self.s.windows("--pid", str(process.pid)), START_LIMIT, 0.05)
        if not found:
            raise CheckFailed("the reference box did not appear; see reference.log")
        box = found[0]
        self.s.tool("xdotool", "windowactivate", "--sync", box, check=False)
        shot = self.stable_shot(box)
        process.terminate()
        process.wait(STEP_LIMIT)
        return shot

    def stable_shot(self, window):
        """A screenshot of window once two in a row are the same."""
        last = [None]

        def settled():
            shot = self.s.shoot(window)
            same = last[0] is not None and shot.data == last[0].data
            last[0] = shot
            return same

        poll(settled, STEP_LIMIT, 0.1)
        return last[0]

    def window_and_drawing_area(self):
        if tuple(self.client[2:]) == CLIENT_SIZE:
            self.s.ok("window '%s' with a client area of %d x %d" % ((MAIN_CAPTION,) + CLIENT_SIZE))
        else:
            self.s.fail("the client area is %d x %d, not %d x %d" % (self.client[2:] + CLIENT_SIZE))

        # The drawing area is the white field: right of the edit boxes, the
        # white pixels of the client area fill exactly 500 x 408 at (80, 0).
        def drawn():
            shot = self.s.shoot()
            return shot if BLACK in self.area(shot) else None

        shot = poll(drawn, STEP_LIMIT, 0.1)
        if not shot:
            self.s.fail("the drawing area shows no roads")
            return
        left = self.client[0] + 76
        xs, ys = [], []
        for y in range(self.client[3]):
            row = shot.row(left, self.client[1] + y, self.client[2] - 76)
            whites = [x for x, pixel in enumerate(row) if pixel == WHITE]
            if whites:
                xs += [whites[0] + 76, whites[-1] + 76]
                ys.append(y)
        found = (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if xs else None
        if found == DRAWING_AREA:
            self.s.ok("the drawing area is %d x %d at (%d, %d)" % (DRAWING_AREA[2:] + DRAWING_AREA[:2]))
        else:
            self.s.fail("the white field is %s, not %s; see %s" % (found, DRAWING_AREA, self.s.keep(shot, "layout")))

        pixels = self.area(shot)
        strangers = collections.Counter(p for p in pixels if p not in FRAME_COLOURS)
        if not strangers:
            self.s.ok("the drawing area holds only the field, road and car colours")
        else:
            self.s.fail("the drawing area holds other colours %s; see %s"
                        % (strangers.most_common(3), self.s.keep(shot, "colours", self.area_rect())))

        # The main road along the middle and the branch towards the lower
        # right corner; cars may cover parts of them.
        width = DRAWING_AREA[2]
        rows = [pixels[y * width:(y + 1) * width].count(BLACK) for y in range(196, 212)]
        branch = sum(1 for x in range(260, 500, 10)
                     if BLACK in [pixels[y * width + x] for y in range(204 + (x - 250) * 204 // 250 - 3,
                                                                       min(408, 204 + (x - 250) * 204 // 250 + 4))])
        if max(rows) > 300 and branch >= 18:
            self.s.ok("the main road and the branch road are drawn")
        else:
            self.s.fail("roads not found (main road row %d black pixels, branch %d of 24 points); see %s"
                        % (max(rows), branch, self.s.keep(shot, "roads", self.area_rect())))
        # The main road is two pixels wide, rows 203 and 204 of the drawing
        # area; the cars on it cover a little of it.
        road = rows[203 - 196] + rows[204 - 196]
        if road > 900:
            self.s.ok("the main road runs along y 203..204 (%d black pixels of 1000)" % road)
        else:
            self.s.fail("the main road has %d black pixels of 1000 along y 203..204; see %s"
                        % (road, self.s.keep(shot, "main-road", self.area_rect())))

        red_speed = sum(1 for p in shot.pixels(self.absolute(RED_CAR_SPEED_LABEL)) if reddish(p))
        red_min = sum(1 for p in shot.pixels(self.absolute(MIN_SPEED_LABEL)) if reddish(p))
        if red_speed > 10 and red_min == 0:
            self.s.ok("the label 'red car speed' is written in red (%d red pixels), 'Min Speed' is not" % red_speed)
        else:
            self.s.fail("'red car speed' has %d red pixels, 'Min Speed' %d; see %s"
                        % (red_speed, red_min, self.s.keep(shot, "labels")))

    def red_car(self):
        """The centre of the red pixels in the drawing area, or None."""
        width = DRAWING_AREA[2]
        points = [(i % width, i // width) for i, p in enumerate(self.area()) if p == RED]
        if not points:
            return None
        return (sum(x for x, _ in points) / len(points), sum(y for _, y in points) / len(points))

    def red_car_moves(self):
        first = poll(self.red_car, STEP_LIMIT, 0.05)
        if not first:
            self.s.fail("no red car in the drawing area")
            return
        moved = poll(lambda: (lambda now: now if now and now != first else None)(self.red_car()), STEP_LIMIT, 0.05)
        if moved:
            self.s.ok("the red car moves: from (%.0f, %.0f) to (%.0f, %.0f)" % (first + moved))
        else:
            self.s.fail("the red car stays at (%.0f, %.0f)" % first)

    def pictures_change(self, count, limit=STEP_LIMIT):
        """Waits until the drawing has shown count new pictures, each unlike
        the one before; false when the deadline passes first."""
        picture = self.area()
        for _ in range(count):
            if self.error_boxes():
                return True  # a box stops the ticks; the caller sees it
            now = poll(lambda: (lambda p: p if p != picture else None)(self.area()), limit, 0.05)
            if not now:
                return False
            picture = now
        return True

    def changes(self, picture, limit=STEP_LIMIT):
        return poll(lambda: self.area() != picture, limit, 0.05)

    def pause(self):
        """Presses "Pause" and waits for a still picture; returns it."""
        self.click(PAUSE_BUTTON)

        def still():
            before = self.area()
            time.sleep(1.0)
            after = self.area()
            return after if before == after else None

        return poll(still, STEP_LIMIT, 0.0)

    def pause_and_resume(self):
        frozen = self.pause()
        if frozen:
            self.s.ok("'Pause' freezes the picture: two screenshots a second apart are identical")
        else:
            self.s.fail("the picture keeps changing after 'Pause'")
            return
        self.click(PAUSE_BUTTON)
        if self.changes(frozen):
            self.s.ok("a second press of 'Pause' resumes the animation")
        else:
            self.s.fail("the picture stays frozen after the second press")

    def type_into(self, box, text):
        self.click(box)
        self.s.tool("xdotool", "key", "--clearmodifiers", "ctrl+a")
        self.s.tool("xdotool", "type", "--delay", "20", text)

    def error_boxes(self):
        return self.s.windows("--pid", str(self.program.pid), "--name", "^" + BOX_CAPTION + "$")

    def bad_setting(self, name, component, good_text, box_text, reference):
        # The text is typed while the animation is paused, so that no reading
        # of the box sees it half typed; resuming lets the next reading fail.
        if not self.pause():
            self.s.fail("cannot pause before typing")
            return
        self.type_into(component, BAD_TEXT)
        time.sleep(0.3)
        if self.error_boxes():
            self.s.fail("an error box opened while the animation was paused")
            return
        self.click(PAUSE_BUTTON)
        resumed = time.monotonic()
        boxes = poll(self.error_boxes, STEP_LIMIT, 0.005)
        latency = time.monotonic() - resumed
        if not boxes:
            self.s.fail("no error box within %g s of letters in '%s'" % (STEP_LIMIT, name))
            return
        print("measured: the error box appeared %.0f ms after the animation resumed with '%s' in '%s'"
              % (latency * 1000, BAD_TEXT, name), flush=True)
        if latency <= BOX_BOUND:
            self.s.ok("the error box appears within %g s (%.0f ms)" % (BOX_BOUND, latency * 1000))
        else:
            self.s.fail("the error box took %.0f ms" % (latency * 1000))
        box = boxes[0]

        # While the box is open the picture is the tick's: the roads alone.
        # The box is moved off the drawing area, and what it still covers is
        # left out.
        self.s.tool("xdotool", "windowmove", box, "0", "600", check=False)
        poll(lambda: self.s.geometry(box)[1] >= 600, STEP_LIMIT, 0.02)
        shot = self.s.shoot()
        bx, by, bw, bh = self.s.geometry(box)
        ax, ay, aw, ah = self.area_rect()
        uncovered = []
        for y in range(ay, ay + ah):
            row = shot.row(ax, y, aw)
            uncovered.append([p for x, p in enumerate(row, ax)
                              if not (bx - 30 <= x < bx + bw + 30 and by - 40 <= y < by + bh + 30)])
        visible = [p for row in uncovered for p in row]
        colours = collections.Counter(visible)
        if set(colours) <= {WHITE, BLACK} and colours[BLACK] > 900 and len(visible) > aw * ah // 2:
            self.s.ok("while the box is open the picture shows the roads without cars")
        else:
            self.s.fail("the picture behind the box is not the roads alone: %s; see %s"
                        % (colours.most_common(5), self.s.keep(shot, "behind-box")))

        caption = self.s.tool("xdotool", "getwindowname", box).strip()
        if caption == BOX_CAPTION:
            self.s.ok("the box's caption is '%s'" % BOX_CAPTION)
        else:
            self.s.fail("the box's caption is '%s', not '%s'" % (caption, BOX_CAPTION))

        self.s.tool("xdotool", "windowactivate", "--sync", box, check=False)
        shown = [None]

        def as_reference():
            shown[0] = self.s.shoot(box)
            return (shown[0].width, shown[0].height, shown[0].data) == (reference.width, reference.height,
                                                                         reference.data)

        if poll(as_reference, STEP_LIMIT, 0.1):
            self.s.ok("the box shows \"%s\" with the error icon and OK, exactly as the reference box" % box_text)
        else:
            self.s.fail("the box differs from the reference box of \"%s\": %d x %d against %d x %d; see %s and %s"
                        % (box_text, shown[0].width, shown[0].height, reference.width, reference.height,
                           self.s.keep(shown[0], "box"), self.s.keep(reference, "reference-box")))

        time.sleep(1.0)
        count = len(self.error_boxes())
        if count == 1:
            self.s.ok("exactly one error box is open a second later")
        else:
            self.s.fail("%d error boxes are open" % count)

        # OK closes the box and the animation goes on: cars are drawn again.
        # The still bad text fails every settings read, but the window has
        # shown it for this box and brings up no second box for it; a red
        # frame marks the box instead.
        self.s.tool("xdotool", "windowactivate", "--sync", box, "key", "Return", check=False)
        if poll(lambda: box not in self.s.windows("--pid", str(self.program.pid)), STEP_LIMIT, 0.01):
            self.s.ok("OK closes the box")
        else:
            self.s.fail("the box stays open after OK")

        def cars_again():
            if self.error_boxes():
                return None
            pixels = self.area()
            return any(p in CAR_COLOURS for p in pixels) and pixels

        if poll(cars_again, STEP_LIMIT, 0.01):
            self.s.ok("after OK the cars are drawn again")
        else:
            self.s.fail("no car is drawn after OK")
        # Ticks go on reading the bad text; a second box would open on the
        # first of them. Three new pictures are three ticks seen at least.
        if not self.pictures_change(3):
            self.s.fail("the animation stops after OK")
        elif not self.error_boxes():
            self.s.ok("no second box opens for the same text in the same box")
        else:
            self.s.fail("another error box opened for the text already shown")
        self.marked_box(name, component)

        # Mending the text: OK whatever box is open and pause at once, then
        # type a good text and resume; no box opens any more.
        def paused_without_box():
            for box in self.error_boxes():
                self.s.tool("xdotool", "windowactivate", "--sync", box, "key", "Return", check=False)
            self.click(PAUSE_BUTTON)
            before = self.area()
            time.sleep(0.6)
            return not self.error_boxes() and self.area() == before

        if not poll(paused_without_box, STEP_LIMIT * 3, 0.0):
            self.s.fail("cannot pause between the error boxes")
            return
        self.type_into(component, good_text)
        frozen = self.area()
        self.click(PAUSE_BUTTON)
        if self.changes(frozen):
            time.sleep(1.0)
            if not self.error_boxes():
                self.s.ok("with a good text again the animation goes on without a box")
            else:
                self.s.fail("an error box opens after the text was mended")
        else:
            self.s.fail("the animation does not go on after the text was mended")
        self.marked_box(name, component, expected=False)

        if self.program.poll() is None:
            self.s.ok("the program still runs")
        else:
            self.s.fail("the program has ended with exit status %s" % self.program.returncode)

    def marked_box(self, name, component, expected=True):
        """Whether the box shows the red frame of a text that does not convert."""
        x, y, width, height = component
        shot = self.s.shoot()
        pixels = shot.pixels((self.client[0] + x, self.client[1] + y, width, height))
        red = sum(1 for p in pixels if p == MARK_RED)
        marked = red >= width + height
        if marked == expected:
            self.s.ok("'%s' is %s (%d red pixels)" % (name, "marked with a red frame" if expected else "not marked",
                                                      red))
        else:
            self.s.fail("'%s' is %s (%d red pixels); see %s"
                        % (name, "not marked" if expected else "still marked", red, self.s.keep(shot, "mark")))

    def close_by_window_manager(self):
        self.s.tool("xdotool", "windowactivate", "--sync", self.main, check=False)
        self.s.tool("xdotool", "key", "--clearmodifiers", "alt+F4")
        status = self.ended(START_LIMIT)
        if status == 0:
            self.s.ok("closing the window ends the program with exit status 0")
        else:
            self.s.fail("closing the window: exit status %s" % status)

    def terminate(self):
        self.program.send_signal(signal.SIGTERM)
        status = self.ended(START_LIMIT)
        if status == 0:
            self.s.ok("SIGTERM ends the program with exit status 0")
        elif status is not None and status < 0:
            self.s.fail("SIGTERM kills the program (signal %d) instead of ending it with exit status 0" % -status)
        else:
            self.s.fail("SIGTERM: exit status %s" % status)


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    junction, reference, work = argv[1:]
    if not shutil.which("Xvfb"):
        print("SKIP: Xvfb is not installed")
        return SKIPPED
    missing = [t for t in ("xdotool", "xwininfo", "xprop", "import", "openbox") if not shutil.which(t)]
    if missing:
        print("FAIL: missing tools: %s (script/bootstrap installs them)" % " ".join(missing))
        return 1

    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    session = Session(junction, reference, work)
    try:
        session.start_display()
        test = ProgramTest(session)
        references = [test.reference_box(box_text) for _, _, _, box_text in BAD_SETTINGS]

        test.launch("junction")
        test.window_and_drawing_area()
        test.red_car_moves()
        test.pause_and_resume()
        for setting, reference in zip(BAD_SETTINGS, references):
            test.bad_setting(*setting, reference)
        test.close_by_window_manager()

        test.launch("junction-sigterm")
        test.terminate()
    except CheckFailed as failure:
        session.fail(str(failure))
    except subprocess.TimeoutExpired as timeout:
        session.fail("a tool hung: %s" % timeout)
    finally:
        session.stop_all()

    if session.failures:
        print("%d check(s) failed; logs and screenshots in %s" % (session.failures, work))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
