#!/usr/bin/env python3
"""The page's copies of the run layer's tables are the tables: its speeds of
the animation (web/src/speeds.ts) are src/run/RunSpeeds.h's, with the same
names, labels, intervals and ticks an event, in the same order, the same
normal speed and the same budget of the fastest; and its sliders' ranges and
units (web/src/sliders.ts) are those of src/run/SettingNames.h.

Usage: check_page_tables.py SOURCE_DIR
Prints what differs and exits 1, or prints the table and exits 0.
"""
import os
import re
import sys


def unescape(text):
    """A C++ or TypeScript string literal's text, its \\uXXXX escapes read."""
    return re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), text)


def cpp_table(text):
    body = re.search(r"RunSpeeds = \{\{(.*?)\}\};", text, re.S).group(1)
    # A label may be marked for translation: QT_TRANSLATE_NOOP("...", "...").
    rows = re.findall(r'\{"([^"]*)",\s*(?:QT_TRANSLATE_NOOP\("[^"]*",\s*)?"([^"]*)"\)?,\s*(\d+),\s*(\d+)\}', body)
    constants = {name: int(value) for name, value in re.findall(r"constexpr int (\w+) = (\d+);", text)}
    return [(unescape(a), unescape(b), int(c), int(d)) for a, b, c, d in rows], constants


def ts_table(text):
    body = re.search(r"RunSpeeds: RunSpeed\[\] = \[(.*?)\];", text, re.S).group(1)
    # A label may be marked for translation: trNoop("...").
    rows = re.findall(r'\{\s*name: "([^"]*)",\s*label: (?:trNoop\()?"([^"]*)"\)?,\s*intervalMs: (\d+),'
                      r'\s*ticksPerEvent: (\d+)\s*\}', body)
    constants = {name: int(value) for name, value in re.findall(r"export const (\w+) = (\d+);", text)}
    return [(unescape(a), unescape(b), int(c), int(d)) for a, b, c, d in rows], constants


def cpp_settings(text):
    """The rows of the settings' table, their fields named (.Option = "turn")."""
    settings = {}
    for row in re.findall(r"\{\s*\.Box = TBox::\w+,(.*?)\n    \}", text, re.S):
        fields = dict(re.findall(r'\.(\w+) = (?:"([^"]*)"|[\d.]+)', row))
        numbers = dict(re.findall(r"\.(\w+) = ([\d.]+)", row))
        settings[fields["Option"]] = (fields["Unit"], float(numbers["SliderMin"]), float(numbers["SliderMax"]),
                                      float(numbers["SliderStep"]))
    return settings


def ts_sliders(text):
    rows = re.findall(r'"?([\w-]+)"?: \{ min: ([\d.]+), max: ([\d.]+), step: ([\d.]+), unit: trNoop\("%1 ([^"]*)"\) \}',
                      text)
    return {option: (unit, float(lo), float(hi), float(step)) for option, lo, hi, step, unit in rows}


def main():
    root = sys.argv[1]
    with open(os.path.join(root, "src", "run", "RunSpeeds.h"), encoding="utf-8") as f:
        window, window_constants = cpp_table(f.read())
    with open(os.path.join(root, "web", "src", "speeds.ts"), encoding="utf-8") as f:
        page, page_constants = ts_table(f.read())
    problems = []
    if not window:
        problems.append("no speeds read from src/run/RunSpeeds.h")
    if window != page:
        problems.append("the speeds differ:\n  window %s\n  page   %s" % (window, page))
    with open(os.path.join(root, "src", "run", "SettingNames.h"), encoding="utf-8") as f:
        settings = cpp_settings(f.read())
    with open(os.path.join(root, "web", "src", "sliders.ts"), encoding="utf-8") as f:
        sliders = ts_sliders(f.read())
    if not settings:
        problems.append("no settings read from src/run/SettingNames.h")
    if settings != sliders:
        problems.append("the sliders differ from the settings:\n  settings %s\n  sliders  %s" % (settings, sliders))
    for name in ("NormalSpeed", "FastBudgetMs"):
        if window_constants.get(name) != page_constants.get(name):
            problems.append("%s: window %s, page %s" % (name, window_constants.get(name), page_constants.get(name)))
    if problems:
        print("\n".join(problems))
        return 1
    for row in window:
        print("%s\t%s\t%d ms\t%d" % row)
    for option, (unit, lo, hi, step) in settings.items():
        print("%s\t%g..%g by %g %s" % (option, lo, hi, step, unit))
    return 0


if __name__ == "__main__":
    sys.exit(main())
