"""The module installed as a user installs it, with no network: pip from a
clean clone into a virtual environment that sees Debian's numpy, and the
wheel of `python3 -m build`, each imported and stepped from another folder,
where it equals the module of this build."""

import os
import pathlib
import shutil
import subprocess
import sys

import pytest

import junction

SOURCE = pathlib.Path(__file__).parents[2]
PROBE = ("import json, junction; run = junction.Run(turn=40, seed=3); run.step(700); "
         "print(json.dumps([junction.__file__, junction.__version__, run.displays, run.cars().tobytes().hex()]))")


def run(*args, cwd, env=None):
    done = subprocess.run([str(arg) for arg in args], cwd=cwd, env=env, capture_output=True, text=True)
    assert done.returncode == 0, f"{' '.join(map(str, args))}:\n{done.stdout[-3000:]}\n{done.stderr[-3000:]}"
    return done.stdout


@pytest.fixture(scope="module")
def clone(tmp_path_factory):
    """A clean clone of this work tree's commit."""
    if shutil.which("git") is None or not (SOURCE / ".git").exists():
        pytest.skip("the source is no git work tree to clone")
    folder = tmp_path_factory.mktemp("install")
    run("git", "clone", "--quiet", SOURCE, folder / "clone", cwd=folder)
    return folder / "clone"


def build_env(folder):
    env = dict(os.environ, PIP_NO_INDEX="1", PIP_DISABLE_PIP_VERSION_CHECK="1", CMAKE_BUILD_PARALLEL_LEVEL="3")
    env.pop("PYTHONPATH", None)
    # A shared compiler cache keeps its hits across clones in other folders.
    env.setdefault("CCACHE_BASEDIR", str(folder))
    return env


def venv(folder):
    run(sys.executable, "-m", "venv", "--system-site-packages", folder, cwd=folder.parent)
    return folder / "bin" / "python"


def expected():
    run = junction.Run(turn=40, seed=3)
    run.step(700)
    return [junction.__version__, run.displays, run.cars().tobytes().hex()]


def probe(python, folder, env):
    import json
    elsewhere = folder / "elsewhere"
    elsewhere.mkdir(exist_ok=True)
    file, *shown = json.loads(run(python, "-c", PROBE, cwd=elsewhere, env=env))
    return pathlib.Path(file), shown


def test_the_wheel_installs_and_runs_outside_the_clone(clone):
    # As `python3 -m build` makes them: the source distribution, and the
    # wheel built from that alone, so the sdist must carry every source.
    env = build_env(clone.parent)
    run(sys.executable, "-m", "build", "--no-isolation", "--outdir", clone.parent / "dist", clone,
        cwd=clone.parent, env=env)
    (sdist,) = (clone.parent / "dist").glob("junction-*.tar.gz")
    assert sdist.name == f"junction-{junction.__version__}.tar.gz"
    (wheel,) = (clone.parent / "dist").glob("junction-*.whl")
    assert wheel.name.startswith(f"junction-{junction.__version__}-")
    python = venv(clone.parent / "wheel-venv")
    run(python, "-m", "pip", "install", wheel, cwd=clone.parent, env=env)
    file, shown = probe(python, clone.parent, env)
    assert file.is_relative_to(clone.parent / "wheel-venv")
    assert shown == expected()


def test_pip_installs_the_clone_into_a_venv(clone):
    env = build_env(clone.parent)
    python = venv(clone.parent / "pip-venv")
    run(python, "-m", "pip", "install", "--no-build-isolation", clone, cwd=clone.parent, env=env)
    file, shown = probe(python, clone.parent, env)
    assert file.is_relative_to(clone.parent / "pip-venv")
    assert shown == expected()


def test_cmake_leaves_the_module_out_for_a_python_without_numpy(tmp_path):
    # A virtual environment that does not see Debian's packages has no numpy.
    python = tmp_path / "bare" / "bin" / "python"
    run(sys.executable, "-m", "venv", "--without-pip", tmp_path / "bare", cwd=tmp_path)
    assert subprocess.run([python, "-c", "import numpy"], capture_output=True).returncode != 0
    done = subprocess.run(["cmake", "-S", SOURCE, "-B", tmp_path / "build", f"-DPython3_EXECUTABLE={python}",
                           "-DJUNCTION_BUILD_TESTS=OFF", "-DJUNCTION_BUILD_BENCH=OFF"],
                          capture_output=True, text=True)
    assert done.returncode == 0, done.stderr[-3000:]
    said = [line for line in done.stdout.splitlines() if "Python module" in line]
    assert said == [f"-- The Python module is not built: {python} has no numpy (Debian: python3-numpy)"]
    assert "_junction" not in (tmp_path / "build" / "Makefile").read_text()
