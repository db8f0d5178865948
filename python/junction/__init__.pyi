"""Type stubs of the junction module: runs and sweeps of the junction traffic."""

import os
from typing import Any, Dict, Iterable, List, Literal, Mapping, Optional, Sequence, Tuple, TypedDict, Union, overload

import numpy
import numpy.typing
# Debian has no type stubs for pandas: mypy takes a DataFrame as Any there
# with ignore_missing_imports for pandas (see doc/python.md).
import pandas

__version__: str
KMH_PER_PIXEL_TICK: float
METRES_PER_PIXEL: float
TICKS_PER_SECOND: float

_Int = Union[int, numpy.integer[Any]]
_Real = Union[float, int, numpy.integer[Any], numpy.floating[Any]]
_Text = Union[str, _Int, numpy.floating[Any], float]
_Path = Union[str, "os.PathLike[str]"]
_Rows = numpy.typing.NDArray[numpy.void]
_Floats = numpy.typing.NDArray[numpy.float64]

class _SetItem(TypedDict):
    tick: _Int
    box: str
    text: _Text

class _InterveneItemBase(TypedDict):
    tick: _Int
    car: _Int
    kmh: _Real

class _InterveneItem(_InterveneItemBase, total=False):
    ticks: _Int

_Set = Union[Tuple[_Int, str, _Text], _SetItem]
_Intervene = Union[Tuple[_Int, _Int, _Real], Tuple[_Int, _Int, _Real, _Int], _InterveneItem]

class _Texts(TypedDict):
    min_speed: str
    max_speed: str
    turn: str
    min_interval: str
    min_group: str

class _Displays(TypedDict):
    car_number: str
    red_car_speed: str
    cars_per_hour: str

class _Figures(TypedDict):
    car_number: Optional[int]
    red_car_speed_kmh: Optional[int]
    cars_per_hour: Optional[int]

class SettingError(ValueError):
    """A box text that does not convert: an initial text, a sweep's value, or
    (with step(strict=True)) a settings read that failed its tick."""

    message: str
    """The text the window's error box shows."""
    tick: Optional[int]
    """The failed tick; None for an initial text or a sweep's value."""

class Run:
    """One run of the junction traffic, as junction-sim runs it, at show time (tick 0)."""

    def __init__(self, *, min_speed: _Text = "10", max_speed: _Text = "100", turn: _Text = "15",
                 min_interval: _Text = "14", min_group: _Text = "3", seed: _Int = 0, width: _Int = 500,
                 height: _Int = 408, tick_ms: _Int = 50, clock_start: _Int = 0, decimal_separator: str = ".",
                 set: Iterable[_Set] = (), intervene: Iterable[_Intervene] = (),
                 detectors: Union[str, Iterable[str]] = (), ticks: _Int = 1200, description: str = "") -> None: ...
    @staticmethod
    def from_scenario(path: _Path, *, min_speed: _Text = ..., max_speed: _Text = ..., turn: _Text = ...,
                      min_interval: _Text = ..., min_group: _Text = ..., seed: _Int = ..., width: _Int = ...,
                      height: _Int = ..., tick_ms: _Int = ..., clock_start: _Int = ..., decimal_separator: str = ...,
                      set: Iterable[_Set] = ..., intervene: Iterable[_Intervene] = ...,
                      detectors: Union[str, Iterable[str]] = ..., ticks: _Int = ...,
                      description: str = ...) -> "Run":
        """The run of a scenario file, its keys overridden by the keywords given."""
    @overload
    def step(self, n: _Int = 1, *, strict: bool = False, trace: Literal[False] = False) -> None: ...
    @overload
    def step(self, n: _Int = 1, *, strict: bool = False, trace: Literal[True]) -> _Rows:
        """Runs n ticks with the GIL released; with trace=True returns every tick's cars (a tick field first)."""
    @overload
    def step(self, n: _Int = 1, *, strict: bool = False, trace: bool = False) -> Optional[_Rows]: ...
    def trajectory(self, n: _Int, *, strict: bool = False) -> _Rows:
        """Runs n ticks and returns their cars: step(n, trace=True)."""
    def trajectory_frame(self, n: _Int, *, strict: bool = False) -> pandas.DataFrame:
        """Runs n ticks and returns their cars as a DataFrame."""
    @property
    def tick(self) -> int:
        """The ticks run since show time."""
    def set(self, box: str, text: _Text) -> None:
        """Types text into a settings box ("min_speed", "max_speed", "turn", "min_interval", "min_group")."""
    def intervene(self, car: _Int, kmh: _Real, ticks: _Int = 1, *, tick: Optional[_Int] = None) -> None:
        """Makes a car drive at kmh for ticks ticks from tick on (the next by default): --intervene."""
    @property
    def texts(self) -> _Texts:
        """The five settings boxes' texts, by keyword."""
    @property
    def displays(self) -> _Displays:
        """The display boxes' texts: car_number, red_car_speed, cars_per_hour."""
    @property
    def figures(self) -> _Figures:
        """The display boxes' figures as numbers, None while a box is empty."""
    @property
    def errors(self) -> List[Tuple[int, str]]:
        """Every failed tick so far, as (tick, message)."""
    @property
    def notes(self) -> List[str]:
        """What the interventions found so far."""
    @property
    def command(self) -> List[str]:
        """junction-sim's arguments that replay the run's traffic."""
    @property
    def planned_ticks(self) -> int:
        """The run's length as junction-sim would run it."""
    @property
    def description(self) -> str:
        """The scenario's description; empty for none."""
    def cars(self) -> _Rows:
        """The occupied slots: fields slot, number, kind, x, y, pos, speed, leader (junction-sim's trace rows)."""
    def frame(self) -> numpy.typing.NDArray[numpy.uint8]:
        """The frame as the window shows it, (height, width, 3) uint8 RGB."""
    def copy(self) -> "Run":
        """An independent run in the same state."""
    def __copy__(self) -> "Run": ...
    def __deepcopy__(self, memo: Any) -> "Run": ...
    def add_detector(self, detector: str) -> None:
        """Places a loop detector ("main:D" or "branch:D"), counting from the next tick."""
    def passages(self) -> _Rows:
        """Every passage so far: fields tick, detector, number, kind, speed (junction-sim's --detectors rows)."""
    def record(self, every: _Int = 1) -> None:
        """Records the plotted series after every tick that is a multiple of every, from the next tick."""
    def series(self) -> Dict[str, numpy.typing.NDArray[Any]]:
        """The recorded series: tick, red_car_speed_kmh, mean_speed_kmh, cars_on_road, queue, DETECTOR_flow_per_hour."""
    def __getstate__(self) -> Tuple[Any, ...]: ...
    def __setstate__(self, state: Tuple[Any, ...]) -> None: ...

class SweepInterrupted(KeyboardInterrupt):
    """Ctrl-C during sweep: the finished runs in runs, done of total."""
    runs: pandas.DataFrame
    done: int
    total: int
    def __init__(self, message: str, runs: pandas.DataFrame, done: int, total: int) -> None: ...

def sweep(grid: Optional[Mapping[str, Iterable[_Text]]] = None, seeds: Union[_Int, Iterable[_Int]] = 10,
          ticks: _Int = 6000, jobs: Optional[_Int] = None, detectors: Union[str, Sequence[str]] = (), *,
          min_speed: _Text = "10", max_speed: _Text = "100", turn: _Text = "15", min_interval: _Text = "14",
          min_group: _Text = "3", width: _Int = 500, height: _Int = 408, tick_ms: _Int = 50, clock_start: _Int = 0,
          decimal_separator: str = ".",
          progress: Any = None) -> pandas.DataFrame:
    """Runs every settings point of grid with every seed; one row per run (a DataFrame; without pandas a dict)."""

def read_runs(*paths: _Path, allow_partial: bool = False) -> pandas.DataFrame:
    """Reads junction-sim's runs files as sweep returns its runs, refusing what --from-runs refuses."""

def aggregate(runs: Union[pandas.DataFrame, Mapping[str, Any]], allow_partial: bool = False) -> pandas.DataFrame:
    """Mean, sd and 95 % bounds of every figure per settings point, tidy long form."""

def to_frame(rows: _Rows) -> pandas.DataFrame:
    """A structured array (cars(), trajectory(), passages()) as a DataFrame."""

@overload
def kmh(pixels_per_tick: float) -> float: ...
@overload
def kmh(pixels_per_tick: _Floats) -> _Floats:
    """A speed in pixels per tick in km/h."""

@overload
def metres(pixels: float) -> float: ...
@overload
def metres(pixels: _Floats) -> _Floats:
    """A length in pixels in metres."""

@overload
def seconds(ticks: float) -> float: ...
@overload
def seconds(ticks: numpy.typing.NDArray[Any]) -> _Floats:
    """Ticks in seconds."""
