"""The junction traffic from Python: the very model of the window and of
junction-sim, tick by tick, with numpy arrays out.

    import junction
    run = junction.Run(turn="40")
    run.step(2000)
    run.cars()          # the occupied slots, as junction-sim's trace rows
    run.frame()         # the frame as the window shows it, (408, 500, 3) uint8
    runs = junction.sweep(grid={"turn": range(0, 101, 10)}, seeds=10, ticks=6000)
    junction.aggregate(runs)

Runs and sweeps are junction-sim's own, bit for bit: the module links the
engine and re-implements nothing of it.
"""

from __future__ import annotations

import errno
import math
import os
from typing import Any, Callable, Iterable, Mapping, Optional, Sequence, Union

import numpy

from ._junction import Run, SettingError, KMH_PER_PIXEL_TICK, METRES_PER_PIXEL, TICKS_PER_SECOND
from ._junction import __version__
from . import _junction

__all__ = ["Run", "SettingError", "SweepInterrupted", "sweep", "aggregate", "read_runs", "to_frame", "kmh",
           "metres", "seconds", "KMH_PER_PIXEL_TICK", "METRES_PER_PIXEL", "TICKS_PER_SECOND", "__version__"]

_Text = Union[str, int, float]


def _table(columns: dict) -> Any:
    """A pandas DataFrame of the columns where pandas is installed, else the dict."""
    try:
        import pandas
    except ImportError:
        return columns
    return pandas.DataFrame(columns)


def _columns(runs: Any) -> dict:
    """The columns of runs, a DataFrame or a mapping of arrays."""
    if hasattr(runs, "columns") and hasattr(runs, "__getitem__"):
        return {str(name): runs[name].to_numpy() for name in runs.columns}
    return dict(runs)


def _field(value: Any) -> str:
    """A value of a runs column as the runs file writes it: a number's
    shortest text that reads back to it, nothing for NaN, a text quoted."""
    if isinstance(value, (bool, numpy.bool_)):
        return str(int(value))
    if isinstance(value, (int, numpy.integer)):
        return str(int(value))
    if isinstance(value, (float, numpy.floating)):
        number = float(value)
        if math.isnan(number):
            return ""
        if number.is_integer() and abs(number) < 2**53:
            return str(int(number))
        return repr(number)
    text = str(value)
    return '"' + text.replace('"', '""') + '"'


class SweepInterrupted(KeyboardInterrupt):
    """Ctrl-C (a KeyboardInterrupt) during sweep: the runs that had finished are in runs, as sweep returns
    them (in grid order, the others left out), done of total; the runs under way were given up."""

    def __init__(self, message: str, runs: Any, done: int, total: int) -> None:
        super().__init__(message)
        self.runs = runs
        self.done = done
        self.total = total


def _progress_call(progress: Any) -> Any:
    """progress as sweep calls it, progress(done, total): a callable as it is, or a bar with update() and n
    (tqdm's) moved on to done of total."""
    if progress is None or callable(progress) or not hasattr(progress, "update"):
        return progress
    bar = progress

    def call(done: int, total: int) -> None:
        if getattr(bar, "total", None) != total:
            bar.total = total
            if hasattr(bar, "refresh"):
                bar.refresh()
        bar.update(done - getattr(bar, "n", 0))

    return call


def _runs_csv(runs: Any) -> str:
    """The runs as the text of a runs file: its columns, in its order; the others (a column a caller
    added) are left out."""
    columns = _columns(runs)
    names = [name for name in _junction._runs_columns(list(columns)) if name in columns]
    values = [list(columns[name]) for name in names]
    lines = [",".join(names)]
    for row in zip(*values):
        lines.append(",".join(_field(value) for value in row))
    return "\n".join(lines) + "\n"


def sweep(grid: Optional[Mapping[str, Iterable[_Text]]] = None, seeds: Union[int, Sequence[int]] = 10,
          ticks: int = 6000, jobs: Optional[int] = None, detectors: Sequence[str] = (), *,
          min_speed: _Text = "10", max_speed: _Text = "100", turn: _Text = "15", min_interval: _Text = "14",
          min_group: _Text = "3", width: int = 500, height: int = 408, tick_ms: int = 50, clock_start: int = 0,
          decimal_separator: str = ".", progress: Any = None) -> Any:
    """Runs every settings point of grid with every seed, as junction-sim's sweep does.

    grid maps a setting ("turn", "min_group", or "min-group" as junction-sim
    names it) to the values its box takes; the first setting varies slowest.
    seeds is a number N (the seeds 0..N-1) or a list of seeds; ticks the
    ticks of each run; jobs the runs at a time, each on a thread of its own
    (None: one per hardware thread); detectors loop detectors ("main:400")
    measured in every run. The settings no grid names keep the texts given.

    Returns junction-sim's runs file of the same sweep (--runs), as numbers:
    one row per run in grid order (seeds fastest) with its columns: the
    sweep's hash, the run's index, the five settings as numbers (and a
    SETTING_text column of the typed texts where they differ), the seed, the
    generator's start, the figures (detectors' included, NaN for one that
    does not exist) and the sweep's identity. A pandas DataFrame where
    pandas is installed, else a dict of numpy arrays (and lists of str). The
    GIL is released while the runs go.

    progress, when given, is called as progress(done, total) about every 0.1 s
    and at the end, on the calling thread: a function, or a tqdm bar
    (tqdm.tqdm()), which is moved on to done of total. Ctrl-C (SIGINT) stops
    the sweep within about a second: no run starts, the runs under way are
    given up, and SweepInterrupted (a KeyboardInterrupt) is raised with the
    finished runs in its runs. An exception that progress raises stops the
    sweep the same way and goes on up.
    """
    args = _junction._run_arguments(
        dict(min_speed=min_speed, max_speed=max_speed, turn=turn, min_interval=min_interval, min_group=min_group,
             width=width, height=height, tick_ms=tick_ms, clock_start=clock_start,
             decimal_separator=decimal_separator), "sweep()")
    args += ["--ticks", str(_junction._count(ticks, "ticks", 0))]
    if isinstance(seeds, (int, numpy.integer)) and not isinstance(seeds, (bool, numpy.bool_)):
        args += ["--seeds", str(_junction._count(seeds, "seeds", 0))]
    else:
        args += ["--seed-list", ",".join(str(_junction._count(seed, "seeds", 0)) for seed in seeds)]
    if jobs is not None:
        args += ["--jobs", str(_junction._count(jobs, "jobs", 0))]
    if isinstance(detectors, str):
        detectors = (detectors,)
    for detector in detectors:
        args += ["--detector", detector]
    axes = [(str(name), list(values)) for name, values in (grid or {}).items()]
    columns, done, total, stopped = _junction._sweep(args, axes, _progress_call(progress))
    if stopped is None:
        return _table(columns)
    if isinstance(stopped, KeyboardInterrupt):
        raise SweepInterrupted(f"the sweep was interrupted: {done} of {total} runs finished (in its runs)",
                               _table(columns), done, total) from stopped
    raise stopped


def read_runs(*paths: Union[str, "os.PathLike[str]"], allow_partial: bool = False) -> Any:
    """Reads junction-sim's runs files (--runs, of one sweep or of its shards; a folder for its .csv files)
    as junction-sim's --from-runs reads them, with every check it makes, into what sweep returns.

    Refuses (ValueError, in junction-sim's words) what --from-runs refuses: files of two sweeps or other
    columns, a run twice, a row that disagrees with its run, and a sweep with runs missing unless
    allow_partial (junction-sim's --allow-partial). A call without paths is refused (ValueError); a path
    that does not exist raises FileNotFoundError."""
    if not paths:
        raise ValueError("read_runs: give one or more runs files or folders of them")
    files = [os.fspath(path) for path in paths]
    for file in files:
        if file != "-" and not os.path.exists(file):
            raise FileNotFoundError(errno.ENOENT, "no such runs file or folder", file)
    return _table(_junction._read_runs(files, allow_partial))


def aggregate(runs: Any, allow_partial: bool = False) -> Any:
    """The mean, standard deviation and 95 % confidence bounds of every figure of runs, per settings point.

    runs: as sweep or read_runs give them (a DataFrame or a dict of arrays),
    all of a sweep or some of its rows. Tidy long form, one row per settings
    point and figure: point (its index in grid order), the five settings (and
    their typed texts where the runs have them), metric (the runs' column), n
    (the runs that have the figure), mean, sd (n - 1), ci95_low and ci95_high
    (Student's t): junction-sim's --aggregate-long, figure for figure. A
    DataFrame where pandas is installed, else a dict of numpy arrays.

    The runs are checked as --from-runs checks a runs file, and a sweep with
    runs missing is refused unless allow_partial (--allow-partial), when each
    point's figures are over the seeds it has. Columns that no runs file has
    (one a caller added) are left out.
    """
    return _table(_junction._aggregate(_runs_csv(runs), allow_partial))


def kmh(pixels_per_tick: Any) -> Any:
    """A speed in pixels per tick (cars()' speed) in km/h: a number or a numpy array."""
    return pixels_per_tick * KMH_PER_PIXEL_TICK


def metres(pixels: Any) -> Any:
    """A length in pixels (cars()' pos) in metres: a number or a numpy array."""
    return pixels * METRES_PER_PIXEL


def seconds(ticks: Any) -> Any:
    """A number of ticks in seconds, at the model's 50 ms a tick: a number or a numpy array."""
    return ticks / TICKS_PER_SECOND


def to_frame(rows: Any) -> Any:
    """A structured array (cars(), trajectory(), passages()) as a pandas DataFrame, one column a field."""
    import pandas
    return pandas.DataFrame({name: rows[name] for name in rows.dtype.names})


class _FormerNames(dict):  # type: ignore[type-arg]
    """A dict that also answers to the former names of its keys (run.texts["min-speed"],
    series["flow_main:400_veh_h"]), which earlier versions of the module used."""

    def __init__(self, items: Mapping[str, Any], former: Mapping[str, str]) -> None:
        super().__init__(items)
        self._former = dict(former)

    def __missing__(self, key: str) -> Any:
        if key in self._former:
            return self[self._former[key]]
        raise KeyError(key)


_former_texts = {option: keyword for keyword, option, _ in _junction._settings()}
_run_texts = Run.texts
_run_series = Run.series


def _texts(run: Run) -> Any:
    return _FormerNames(_run_texts.__get__(run), _former_texts)


def _series(run: Run) -> Any:
    former = {f"flow_{name}_veh_h": f"{stem}_flow_per_hour" for name, stem in run._detector_stems.items()}
    return _FormerNames(_run_series(run), former)


def _trajectory_frame(run: Run, n: int, *, strict: bool = False) -> Any:
    return to_frame(run.trajectory(n, strict=strict))


_texts.__doc__ = _run_texts.__doc__
_series.__doc__ = _run_series.__doc__
_trajectory_frame.__doc__ = "Runs n ticks and returns their cars as a pandas DataFrame: to_frame(trajectory(n))."
Run.texts = property(_texts, doc=_run_texts.__doc__)  # type: ignore[assignment]
Run.series = _series  # type: ignore[assignment]
Run.trajectory_frame = _trajectory_frame  # type: ignore[attr-defined]

# Pickles name the classes where users import them from.
Run.__module__ = __name__
SettingError.__module__ = __name__
