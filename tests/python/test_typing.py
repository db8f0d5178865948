"""The type stubs under mypy --strict (Debian's mypy): the package itself,
the worked example of doc/python.md and a typed caller pass; a caller that
misuses the module is caught where it does."""

import os
import pathlib
import subprocess
import sys

import pytest

import junction

HERE = pathlib.Path(__file__).parent
# Debian has no type stubs for pandas and matplotlib: mypy takes them as Any.
CONFIG = """[mypy]
strict = True
[mypy-pandas.*,matplotlib.*]
ignore_missing_imports = True
"""


def mypy(tmp_path, *args):
    config = tmp_path / "mypy.ini"
    config.write_text(CONFIG)
    env = dict(os.environ, MYPYPATH=str(pathlib.Path(junction.__file__).parents[1]))
    return subprocess.run([sys.executable, "-m", "mypy", "--config-file", str(config), "--cache-dir",
                           str(tmp_path / "cache"), *map(str, args)], capture_output=True, text=True, env=env)


@pytest.mark.parametrize("target", [["-p", "junction"], [HERE.parents[1] / "doc" / "python-example.py"],
                                    [HERE / "typed_use.py"]], ids=["package", "example", "caller"])
def test_strict_types_pass(tmp_path, target):
    done = mypy(tmp_path, *target)
    assert done.returncode == 0, done.stdout + done.stderr


def test_a_misuse_is_caught(tmp_path):
    misuse = tmp_path / "misuse.py"
    misuse.write_text("import junction\n"
                      "run = junction.Run(turn=40)\n"
                      "run.step(10).shape\n"         # without trace, step returns None
                      "run.texts['min-speed']\n"     # the texts are keyed by keyword
                      "junction.Run(seed='1')\n")
    done = mypy(tmp_path, misuse)
    lines = [line.split(": error:")[0] for line in done.stdout.splitlines() if ": error:" in line]
    assert lines == [f"{misuse}:3", f"{misuse}:4", f"{misuse}:5"], done.stdout
