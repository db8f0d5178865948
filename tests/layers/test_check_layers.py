#!/usr/bin/env python3
"""The layer check on a small tree of its own: the tree as it should be
passes, and an include planted into it, in each face and in a layer, is
refused with the file, the line and the reason."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")

# A tree with a layer or two, each face, a room of the window and a folder of
# the page's packages (not the program's, not read).
TREE = {
    "src/traffic/Boxes.h": [],
    "src/run/Run.h": ['#include "traffic/Boxes.h"'],
    "src/run/Run.cpp": ['#include "run/Run.h"'],
    "src/sim/options/Options.h": ['#include "run/Run.h"'],
    "src/sim/main.cpp": ['#include "sim/options/Options.h"', '#include "Version.h"'],
    "src/app/form/Form.h": ['#include "run/Run.h"', '#include "ui_TForm1.h"'],
    "src/app/Wiring.cpp": ['#include "app/form/Form.h"'],
    "web/engine/PageRun.h": ['#include "run/Run.h"'],
    "web/engine/PageApi.cpp": ['#include "PageRun.h"', "#include <emscripten/bind.h>"],
    "web/node_modules/package/native.h": ['#include "sim/options/Options.h"'],
    "python/src/PythonRun.h": ['#include "run/Run.h"'],
    "python/src/Module.cpp": ['#include "PythonRun.h"', '#include "traffic/Boxes.h"'],
}

# An include added at the end of a file, and what the check says of it.
PLANTED = [
    ("python/src/Module.cpp", '#include "sim/options/Options.h"', "python includes the face sim"),
    ("python/src/PythonRun.h", '#include "app/form/Form.h"', "python includes the face app"),
    ("python/src/Module.cpp", '#include "../../web/engine/PageRun.h"', "is not under src/"),
    ("web/engine/PageApi.cpp", '#include "sim/options/Options.h"', "web includes the face sim"),
    ("web/engine/PageRun.h", '#include "app/form/Form.h"', "web includes the face app"),
    ("src/app/Wiring.cpp", '#include "sim/options/Options.h"', "app includes the face sim"),
    ("src/sim/main.cpp", '#include "app/form/Form.h"', "sim includes the face app"),
    ("src/traffic/Boxes.h", '#include "run/Run.h"', "traffic includes run, a layer above it"),
    # A header of another folder named without its folder, which an include
    # path would find: in a face beside src/ and in src/.
    ("python/src/Module.cpp", '#include "Boxes.h"', '"Boxes.h" names no folder'),
    ("web/engine/PageApi.cpp", '#include "Run.h"', '"Run.h" names no folder'),
    # Under src/ even a header of the same folder names its folder.
    ("src/run/Run.cpp", '#include "Run.h"', '"Run.h" names no folder'),
]


def write_tree(top, plant=None):
    for path, lines in TREE.items():
        lines = list(lines)
        if plant and plant[0] == path:
            lines.append(plant[1])
        full = os.path.join(top, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write("#pragma once\n" + "".join(line + "\n" for line in lines))


def check(top):
    return subprocess.run([sys.executable, CHECK, top], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_tree_as_it_should_be_passes(self):
        with tempfile.TemporaryDirectory() as top:
            write_tree(top)
            result = check(top)
            self.assertEqual(result.returncode, 0, result.stdout)
            self.assertIn("python/src -> run, traffic", result.stdout)
            self.assertIn("web/engine -> run", result.stdout)

    def test_planted_include_is_refused_by_name(self):
        for path, include, reason in PLANTED:
            with self.subTest(path=path, include=include), tempfile.TemporaryDirectory() as top:
                write_tree(top, (path, include))
                result = check(top)
                self.assertEqual(result.returncode, 1, result.stdout)
                line = len(TREE[path]) + 2  # after "#pragma once" and the file's own lines
                self.assertIn(f"{path}:{line}: ", result.stdout)
                self.assertIn(reason, result.stdout)


if __name__ == "__main__":
    unittest.main()
