"""The real program through the accessibility bus, as a screen reader sees it.

Starts Xvfb on a free display with openbox, runs the program with Qt's
accessibility bridge on, and reads it over AT-SPI (pyatspi):

- every control of every window (buttons, boxes, lists, sliders, tables,
  check and radio buttons) has an accessible name; the Pause button's says
  whether the run waits, the Controls speed box is named "Speed";
- every companion window tells its figures: the car panel's values labelled
  by their rows, the plots' charts, the space-time diagram, the Settings
  window's sliders and their values, the scenario's description, Compare's
  canvas and the presentation view (caption, tick, figures, "paused");
- the drawing area ("Traffic picture") describes the scene, and the
  description changes while the traffic runs;
- a lesson walked with the keyboard alone: Escape gives the keys to the
  drawing area, P starts and pauses, C opens the Controls window, "." steps
  one tick there (its "Tick" text says so), Escape closes it, the right arrow
  selects a car (the description names it and the car panel opens), D places
  a detector (the Detectors window lists it), the Menu key's Brake holds
  it (the scene names the car held), G opens the plots, T the space-time
  diagram, S the Settings window, the Menu key Compare and F11 the
  presentation view.

Run it under a D-Bus session of its own (dbus-run-session), with Debian's
Python, which has pyatspi. Every wait polls with a generous limit. With
SCREENSHOTS=DIR it also saves PNG pictures of the windows it opened into DIR.

Usage: accessibility_test.py JUNCTION WORK_DIR
Exits 77 (skipped) when Xvfb, openbox, xdotool or pyatspi are missing.
"""

import os
import re
import select
import shutil
import subprocess
import sys
import time

SKIPPED = 77
LIMIT = 60.0
# Seconds for openbox to take the display, on a machine busy with other tests.
WINDOW_MANAGER_LIMIT = 150.0
CONTROLS = "Junction traffic \u2013 Controls"

try:
    import gi

    gi.require_version("Atspi", "2.0")
    import pyatspi
except (ImportError, ValueError) as error:
    print("SKIP: pyatspi: %s" % error)
    sys.exit(SKIPPED)

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_TOGGLE_BUTTON,
}


class CheckFailed(Exception):
    pass


def poll(condition, limit=LIMIT, interval=0.05):
    """Calls condition until it returns a true value or limit seconds pass."""
    deadline = time.monotonic() + limit
    while True:
        try:
            value = condition()
        except Exception:  # the tree changes under us while windows open
            value = None
        if value:
            return value
        if time.monotonic() >= deadline:
            return value
        time.sleep(interval)


class Session:
    def __init__(self, junction, work):
        self.junction = junction
        self.work = work
        self.processes = []
        self.env = dict(os.environ)
        self.failures = 0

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

    def tool(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True, timeout=20).stdout.decode(errors="replace")

    def start_display(self):
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.work, "xvfb.log"), "wb")
        self.xvfb = self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x900x24", "-nolisten", "tcp", "-noreset"],
                   pass_fds=(write_end,), stdout=log, stderr=log)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + LIMIT
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                raise CheckFailed("Xvfb did not start; see xvfb.log")
            number += chunk
        os.close(read_end)
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.update(DISPLAY=":" + number.decode().strip(), QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(self.work, "config"), QT_ACCESSIBILITY="1",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        os.environ.update(self.env)
        # The display answers a client before the window manager is started
        # on it.
        def answers():
            return subprocess.run(["xprop", "-root", "-len", "0"], env=self.env, capture_output=True,
                                  timeout=20).returncode == 0

        if not poll(answers, limit=WINDOW_MANAGER_LIMIT, interval=0.1):
            raise CheckFailed("the display does not answer (Xvfb %s); see xvfb.log" % self.state(self.xvfb))
        log_path = os.path.join(self.work, "openbox.log")
        log = open(log_path, "wb")
        openbox = self.start(["openbox", "--sm-disable"], stdout=log, stderr=log)

        # The window manager is up once it has put its check window on the
        # root; on a loaded machine that takes a while, so it gets longer
        # than a window of the program does, and a window manager that has
        # ended is told at once, with its log.
        def managed():
            if openbox.poll() is not None:
                return "ended"
            return "window id" in self.tool("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")

        state = poll(managed, limit=WINDOW_MANAGER_LIMIT, interval=0.1)
        if state is not True:
            log.flush()
            with open(log_path, errors="replace") as text:
                output = text.read().strip()
            how = ("ended with exit code %d" % openbox.returncode if state == "ended" else
                   "did not manage the display within %d s" % WINDOW_MANAGER_LIMIT)
            raise CheckFailed("openbox %s (Xvfb %s); openbox.log: %s" %
                              (how, self.state(self.xvfb), output or "(empty)"))

    @staticmethod
    def state(process):
        code = process.poll()
        return "running" if code is None else "ended with exit code %d" % code

    def ok(self, what):
        print("ok: " + what, flush=True)

    def check(self, condition, what):
        if condition:
            self.ok(what)
        else:
            print("FAIL: " + what, flush=True)
            self.failures += 1
        return condition

    # --- the program over AT-SPI -------------------------------------------

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "junction":
                return app
        return None

    def windows(self):
        app = self.application()
        if app is None:
            return {}
        found = {}
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                found[window.name] = window
        return found

    def window(self, title):
        return poll(lambda: self.windows().get(title))

    def menu_shown(self):
        """Waits until a popup menu of the program is on the screen, as the
        next keys need it there; gives up after a few seconds (the checks
        after the keys then say what is missing)."""
        roles = (pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU)
        return poll(lambda: any(node.getRole() in roles and node.getState().contains(pyatspi.STATE_SHOWING)
                                for window in self.windows().values() for node in self.walk(window)), limit=5)

    @staticmethod
    def walk(node, depth=0):
        if node is None or depth > 30:
            return
        yield node
        for i in range(node.childCount):
            yield from Session.walk(node.getChildAtIndex(i), depth + 1)

    def find(self, root, name):
        for node in self.walk(root):
            if node.name == name:
                return node
        return None

    @staticmethod
    def text(node):
        try:
            return node.queryText().getText(0, -1)
        except NotImplementedError:
            return node.name

    def key(self, *keys):
        self.tool("xdotool", "key", "--clearmodifiers", *keys)

    def activate(self, title):
        ids = self.tool("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title).split()
        if ids:
            self.tool("xdotool", "windowactivate", "--sync", ids[0])
        return ids[0] if ids else None

    def shoot(self, title, name):
        folder = os.environ.get("SCREENSHOTS")
        if not folder:
            return
        ids = self.tool("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title).split()
        if ids:
            # On top and repainted before the picture is taken: the picture is
            # of the screen where the window lies.
            self.tool("xdotool", "windowactivate", "--sync", ids[0])
            self.tool("xdotool", "windowraise", ids[0])
            time.sleep(1.0)
            subprocess.run(["import", "-silent", "-window", ids[0], os.path.join(folder, name)], env=self.env,
                           timeout=20)
            self.ok("screenshot %s" % name)

    # --- the checks ----------------------------------------------------------

    def run(self):
        self.start_display()
        log = open(os.path.join(self.work, "junction.log"), "wb")
        scenario = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "scenarios",
                                "free-flow.json")
        self.start([self.junction, "--paused", "--scenario", scenario], stdout=log, stderr=log)
        main = self.window("Junction traffic")
        if not main:
            raise CheckFailed("the main window did not appear on the accessibility bus; see junction.log")
        self.ok("the main window is on the accessibility bus")
        picture = poll(lambda: self.find(main, "Traffic picture"))
        if not picture:
            raise CheckFailed("no accessible named 'Traffic picture'")
        pause = next((n for n in self.walk(main)
                      if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.startswith("Pause")), None)
        self.check(pause is not None, "the Pause button is named")
        self.check(pause is not None and "paused" in pause.name,
                   "the Pause button's name says the run is paused: %s" % (pause.name if pause else None))
        for label in ("Min Speed", "car per hour", "min group"):
            box = next((n for n in self.walk(main) if n.name == label and n.getRole() in CONTROL_ROLES), None)
            self.check(box is not None, "the box beside '%s' is named after it" % label)

        # The keyboard alone from here on.
        self.activate("Junction traffic")
        self.key("Escape")
        before = poll(lambda: "cars on the road" in picture.description and picture.description)
        self.check(bool(before), "the picture describes the scene: %s" % before)
        self.key("p")
        changed = poll(lambda: picture.description != before and picture.description)
        self.check(bool(changed), "the description follows the running traffic: %s" % changed)
        if pause is not None:
            running = poll(lambda: pause.name == "Pause")
            self.check(bool(running), "running, the Pause button is named Pause: %s" % pause.name)
        self.key("p")
        if pause is not None:
            stopped = poll(lambda: "paused" in pause.name)
            self.check(bool(stopped), "P pauses: the Pause button says so: %s" % pause.name)
        # Paused, nothing may change. That is an absence, seen only over an
        # interval (two descriptions' time): the description of the last tick
        # may still be on its way, so the test waits for one that stands for
        # a whole interval, and fails only if none does before the deadline.
        seen = {"text": None, "since": 0.0}

        def standing():
            now, text = time.monotonic(), picture.description
            if text != seen["text"]:
                seen.update(text=text, since=now)
            return now - seen["since"] >= 1.2
        self.check(bool(poll(standing, LIMIT)), "P pauses: the description stands still")

        self.key("c")
        controls = self.window(CONTROLS)
        self.check(bool(controls), "C opens the Controls window")
        if controls:
            tick = poll(lambda: next((n for n in self.walk(controls)
                                      if n.getRole() == pyatspi.ROLE_LABEL and re.match(r"Tick \d", n.name)), None))
            first = self.text(tick) if tick else ""
            self.activate(CONTROLS)
            self.key("period")
            stepped = poll(lambda: self.text(tick) != first and self.text(tick))
            self.check(bool(stepped) and first.split()[1:2] != stepped.split()[1:2],
                       "'.' steps one tick in the Controls window: %s -> %s" % (first, stepped))
            speed = next((n for n in self.walk(controls) if n.getRole() == pyatspi.ROLE_COMBO_BOX), None)
            self.check(speed is not None and speed.name == "Speed",
                       "the speed box is named Speed: %s" % (speed.name if speed else None))
            self.shoot(CONTROLS, "controls-window.png")
            self.key("Escape")
            self.check(poll(lambda: CONTROLS not in self.windows()), "Escape closes the Controls window")

        self.activate("Junction traffic")
        self.key("Escape")
        self.key("Right")
        selected = poll(lambda: "selected car" in picture.description and picture.description)
        self.check(bool(selected), "the right arrow selects a car: %s" % selected)
        self.check(bool(self.window("Car panel")), "the car panel opens for it")
        self.key("d")
        detectors = self.window("Detectors")
        self.check(bool(detectors), "D places a detector and opens the Detectors window")
        if detectors:
            row = poll(lambda: next((n for n in self.walk(detectors) if n.name.startswith("D1")), None))
            self.check(row is not None, "the Detectors window lists D1")
        panel = self.window("Car panel")
        if panel:
            tied = poll(lambda: next((n for n in self.walk(panel)
                                      if n.getRole() == pyatspi.ROLE_LABEL and n.description == "speed"
                                      and "km/h" in n.name), None))
            self.check(tied is not None, "the car panel's speed is labelled by its row: %s" % (tied.name if tied else None))

        # The selected car made to brake by the keyboard alone: the menu for
        # it (its last two entries), then the scene names the car held.
        self.activate("Junction traffic")
        self.key("Menu")
        self.menu_shown()
        self.key("Up", "Up", "Return")
        self.key("p")
        held = poll(lambda: "held: car" in picture.description and picture.description)
        self.check(bool(held), "Brake from the menu by key; the scene names the held car: %s" % held)
        self.key("p")

        self.activate("Junction traffic")
        self.key("g")
        plots = self.window("Plots")
        self.check(bool(plots), "G opens the plots")
        if plots:
            charts = poll(lambda: [n for n in self.walk(plots)
                                   if n.name in ("Speed", "Cars") and n.description.startswith(n.name + ":")])
            self.check(bool(charts) and len(charts) == 2,
                       "the plots' charts are named and tell what they show: %s"
                       % "; ".join(n.description for n in charts or []))
        self.activate("Junction traffic")
        self.key("F1")
        self.check(bool(self.window("Junction traffic \u2013 Help")), "F1 opens the help")
        self.activate("Junction traffic")
        self.key("t")
        diagram = self.window("Space-time diagram")
        self.check(bool(diagram), "T opens the space-time diagram")
        if diagram:
            told = poll(lambda: "up to tick" in diagram.description and diagram.description)
            self.check(bool(told), "the space-time diagram tells what it shows: %s" % told)
        self.activate("Junction traffic")
        self.key("s")
        settings = self.window("Junction traffic \u2013 Settings")
        self.check(bool(settings), "S opens the Settings window")
        if settings:
            sliders = poll(lambda: [n for n in self.walk(settings) if n.getRole() == pyatspi.ROLE_SLIDER])
            named = [(n.name, n.queryValue().currentValue) for n in sliders or []]
            self.check(len(named) == 5 and ("Max Speed (km/h)", 100.0) in named,
                       "the Settings window's sliders are named and read their values: %s" % named)
        scenario = self.window("Scenario")
        self.check(bool(scenario), "the scenario's window is open")
        if scenario:
            described = poll(lambda: next((n for n in self.walk(scenario) if "Free flow" in self.text(n) or "Free flow" in n.description), None))
            self.check(described is not None, "the scenario's window reads its description")

        # Compare, from the menu: the entry before the car's two.
        self.activate("Junction traffic")
        self.key("Menu")
        self.menu_shown()
        self.key("Up", "Up", "Up", "Return")
        compare = poll(lambda: next((w for t, w in self.windows().items() if t.startswith("Compare")), None))
        self.check(bool(compare), "Compare… opens from the menu by key")
        if compare:
            both = poll(lambda: next((n for n in self.walk(compare)
                                      if "This run:" in n.description and "Twin:" in n.description), None))
            self.check(both is not None, "Compare's canvas tells both runs' figures: %s"
                       % (both.description if both else None))
            self.key("Escape")

        # Every control of every window open now has a name.
        unnamed = []
        for title, window in self.windows().items():
            for node in self.walk(window):
                if node.getRole() in CONTROL_ROLES and not node.name.strip():
                    unnamed.append("%s: %s" % (title, node.getRoleName()))
        self.check(not unnamed, "every control has a name%s" % (": missing " + ", ".join(unnamed) if unnamed else ""))

        self.activate("Junction traffic")
        # Some traffic for the pictures: run until the scene has moved on.
        still = picture.description
        self.key("p")
        poll(lambda: picture.description != still)
        self.key("p")
        self.shoot("Junction traffic", "window-focus.png")
        self.shoot("Plots", "plots.png")
        self.shoot("Car panel", "car-panel.png")
        self.shoot("Detectors", "detectors.png")
        self.shoot("Junction traffic \u2013 Help", "help.png")

        # The presentation view last: full screen, it tells its caption, tick
        # and figures, and that the run waits.
        self.activate("Junction traffic")
        self.key("F11")
        view = poll(lambda: next((w for t, w in self.windows().items() if t.startswith("Presentation view")), None))
        self.check(bool(view), "F11 opens the presentation view")
        if view:
            told = poll(lambda: "red car speed" in view.description and "tick" in view.description
                        and view.description)
            self.check(bool(told), "the presentation view tells its caption, tick and figures: %s" % told)
            self.check(poll(lambda: view.name == "Presentation view, paused"),
                       "its name says the run is paused: %s" % view.name)
            self.key("Escape")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    for tool in ("Xvfb", "openbox", "xdotool", "xprop"):
        if shutil.which(tool) is None:
            print("SKIP: %s is not installed" % tool)
            return SKIPPED
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("FAIL: no D-Bus session: run this under dbus-run-session")
        return 1
    work = sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    session = Session(sys.argv[1], work)
    try:
        session.run()
    except CheckFailed as error:
        print("FAIL: %s" % error, flush=True)
        session.failures += 1
    finally:
        session.stop_all()
    if session.failures:
        print("%d check(s) failed" % session.failures)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
