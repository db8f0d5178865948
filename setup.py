"""Builds the extension junction._junction with the project's CMake build
(the target _junction and the engine's libraries it links, nothing else),
for the Python that runs this file. The version is the project()'s of the
top CMakeLists.txt, the one that junction-sim --version and the runs files
name. Environment: CMAKE_BUILD_PARALLEL_LEVEL (jobs, default the processors),
JUNCTION_CMAKE_ARGS (more configure arguments, split on spaces)."""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).resolve().parent


def project_version() -> str:
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    found = re.search(r"project\(\s*junction\s+VERSION\s+([0-9.]+)", text)
    if not found:
        raise RuntimeError("CMakeLists.txt: no project(junction VERSION ...)")
    return found.group(1)


class CMakeBuild(build_ext):
    """Configures the project in build_temp for this Python and builds _junction."""

    def build_extension(self, ext: Extension) -> None:
        build = Path(self.build_temp).resolve() / "cmake"
        build.mkdir(parents=True, exist_ok=True)
        configure = [
            "cmake", "-S", str(ROOT), "-B", str(build),
            f"-DPython3_EXECUTABLE={sys.executable}",
            "-DJUNCTION_BUILD_TESTS=OFF", "-DJUNCTION_BUILD_BENCH=OFF",
            # The project's optimisation without debugging information: the
            # same code, a module a tenth of the size.
            "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG", "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG",
        ]
        configure += os.environ.get("JUNCTION_CMAKE_ARGS", "").split()
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 2)
        subprocess.run(["cmake", "--build", str(build), "--target", "_junction", "-j", jobs], check=True)
        built = sorted((build / "python" / "junction").glob("_junction*"))
        if not built:
            raise RuntimeError(f"{build}: CMake built no _junction (does {sys.executable} have numpy and its development files?)")
        target = Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built[0], target)


setup(
    version=project_version(),
    ext_modules=[Extension("junction._junction", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
)
