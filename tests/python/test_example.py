"""The worked example of doc/python.md runs as it stands there."""

import os
import pathlib
import re
import subprocess
import sys

import numpy as np
from PIL import Image

DOC = pathlib.Path(__file__).resolve().parents[2] / "doc"


def test_the_docs_script_is_the_example_file():
    text = (DOC / "python.md").read_text()
    block = re.search(r"```python\n(.*?)```", text, re.S).group(1)
    assert block == (DOC / "python-example.py").read_text()


def test_the_example_runs_and_draws_its_picture(tmp_path):
    env = dict(os.environ, MPLBACKEND="Agg")
    done = subprocess.run([sys.executable, str(DOC / "python-example.py")], cwd=tmp_path, env=env,
                          capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    assert "2400 {'car_number': '316', 'red_car_speed': '42 km/h', 'cars_per_hour': '8000'}" in done.stdout
    picture = np.asarray(Image.open(tmp_path / "python-example.png").convert("RGB"))
    committed = np.asarray(Image.open(DOC / "python-example.png").convert("RGB"))
    assert picture.shape == committed.shape
