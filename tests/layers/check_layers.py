#!/usr/bin/env python3
"""Checks the direction of the includes between the folders of the program.

It reads the C++ sources of src/ and of the faces outside it (FACE_DIRS: the
page's engine in web/, the Python module in python/). Every quoted include
names its folder from the one include root, src/ ("traffic/Boxes.h"); only a
face outside src/ names its own header of the same folder without one
("PageRun.h"). A folder may include its own headers and those of the folders
below it in LAYERS; no face includes another; the window's rooms (APP_ROOMS)
are ordered the same way among themselves; no two folders may include each
other, directly or round a longer loop. Prints each include that breaks this
and exits 1, else prints the folder graph and exits 0.

Usage: check_layers.py SOURCE_DIR
"""
import os
import re
import sys

# Lowest first: a folder may include only folders listed before it. The
# folders of the window and of junction-sim are faces: none includes another.
LAYERS = [
    "traffic",
    "run",
    "measure",
    "files",
    "modules",
    "render",
    "video",
    "plot",
    "experiment",
]
FACES = ["app", "sim", "python", "web"]
# The faces whose sources lie beside src/, not under it; they include src/'s
# headers from the same root.
FACE_DIRS = ["web", "python"]
# Folders of FACE_DIRS that hold no source of the program.
SKIPPED = {"node_modules", "tests"}
# The rooms of the window, lowest first: a room may include only rooms listed
# before it. The form knows no other room; the wiring at app/ itself, on
# top, is the one place that includes them all.
APP_ROOMS = [
    "app/form",
    "app/control",
    "app/inspect",
    "app/teach",
    "app",
]

# Headers that the build writes: uic's ui_*.h and the version.
GENERATED = {"Version.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    return os.path.dirname(path).replace(os.sep, "/")


def top(folder):
    return folder.split("/")[0]


def room(folder):
    """The room of the window that folder lies in: app/ROOM, or app itself."""
    parts = folder.split("/")
    return "/".join(parts[:2]) if len(parts) > 1 else parts[0]


def room_problem(where, here, there, target):
    """The refusal of an include from the window's room of here into that of there, if any."""
    a, b = room(here), room(there)
    for name in (a, b):
        if name not in APP_ROOMS:
            return [f"{where}: {name} is not a known room of the window (\"{target}\")"]
    if APP_ROOMS.index(b) > APP_ROOMS.index(a):
        return [f"{where}: {a} includes {b}, a room above it (\"{target}\")"]
    return []


def sources(top_dir):
    """The program's C++ sources: (path, its name from top_dir, its folder's name)."""
    root = os.path.join(top_dir, "src")
    for directory, folders, files in os.walk(root):
        folders.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(directory, name)
                source = os.path.relpath(path, root)
                yield path, "src/" + source.replace(os.sep, "/"), folder_of(source)
    for face in FACE_DIRS:
        for directory, folders, files in os.walk(os.path.join(top_dir, face)):
            folders[:] = sorted(f for f in folders if f not in SKIPPED)
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    path = os.path.join(directory, name)
                    source = os.path.relpath(path, top_dir).replace(os.sep, "/")
                    yield path, source, folder_of(source)


def main():
    top_dir = sys.argv[1]
    root = os.path.join(top_dir, "src")
    edges = {}
    problems = []
    for path, source, here in sources(top_dir):
        beside = not source.startswith("src/")  # a face outside src/
        directory = os.path.dirname(path)
        with open(path, encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                where = f"{source}:{number}"
                if target.startswith("ui_") or target in GENERATED:
                    continue  # written into the build folder
                if "/" not in target:
                    if not (beside and os.path.exists(os.path.join(directory, target))):
                        problems.append(f"{where}: \"{target}\" names no folder")
                    continue
                target = os.path.normpath(target).replace(os.sep, "/")
                there = folder_of(target)
                if target.startswith("../") or not os.path.exists(os.path.join(root, target)):
                    problems.append(f"{where}: \"{target}\" is not under src/")
                    continue
                if there == here:
                    continue
                edges.setdefault(here, set()).add(there)
                a, b = top(here), top(there)
                if a == b:
                    if a == "app":
                        problems.extend(room_problem(where, here, there, target))
                    continue
                if b in FACES:
                    problems.append(f"{where}: {a} includes the face {b} (\"{target}\")")
                elif a in LAYERS and b in LAYERS and LAYERS.index(b) > LAYERS.index(a):
                    problems.append(f"{where}: {a} includes {b}, a layer above it (\"{target}\")")
                elif b not in LAYERS:
                    problems.append(f"{where}: {b} is not a known folder (\"{target}\")")
    # Loops between folders, the subfolders of a face included.
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                loop = stack[stack.index(nxt):] + [nxt]
                problems.append("folders include each other: " + " -> ".join(loop))
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = 2

    for node in sorted(edges):
        if node not in state:
            visit(node)
    if problems:
        print("\n".join(problems))
        return 1
    for node in sorted(edges):
        print(f"{node} -> {', '.join(sorted(edges[node]))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
