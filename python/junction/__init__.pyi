"""Type stubs of the junction module: runs and sweeps of the junction traffic."""

from typing import Any, Dict, Iterable, List, Mapping, Optional, Sequence, Tuple, Union

import numpy
import numpy.typing

_Text = Union[str, int, float]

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
                 min_interval: _Text = "14", min_group: _Text = "3", seed: int = 0, width: int = 500,
                 height: int = 408, tick_ms: int = 50, clock_start: int = 0,
                 decimal_separator: str = ".") -> None: ...
    def step(self, n: int = 1, *, strict: bool = False) -> None:
        """Runs n ticks with the GIL released; failed ticks go into errors, or raise SettingError when strict."""
    @property
    def tick(self) -> int:
        """The ticks run since show time."""
    def set(self, box: str, text: _Text) -> None:
        """Types text into a settings box ("min-speed", "max-speed", "turn", "min-interval", "min-group")."""
    @property
    def texts(self) -> Dict[str, str]:
        """The five settings boxes' texts, by box name."""
    @property
    def displays(self) -> Dict[str, str]:
        """The display boxes' texts: car_number, red_car_speed, cars_per_hour."""
    @property
    def errors(self) -> List[Tuple[int, str]]:
        """Every failed tick so far, as (tick, message)."""
    def cars(self) -> numpy.ndarray:
        """The occupied slots: fields slot, number, kind, x, y, pos, speed, leader (junction-sim's trace rows)."""
    def frame(self) -> numpy.typing.NDArray[numpy.uint8]:
        """The frame as the window shows it, (height, width, 3) uint8 RGB."""
    def copy(self) -> "Run":
        """An independent run in the same state."""
    def __copy__(self) -> "Run": ...
    def __deepcopy__(self, memo: Any) -> "Run": ...
    def add_detector(self, detector: str) -> None:
        """Places a loop detector ("main:D" or "branch:D"), counting from the next tick."""
    def passages(self) -> numpy.ndarray:
        """Every passage so far: fields tick, detector, number, kind, speed (junction-sim's --detectors rows)."""
    def record(self, every: int = 1) -> None:
        """Records the plotted series after every tick that is a multiple of every, from the next tick."""
    def series(self) -> Dict[str, numpy.ndarray]:
        """The recorded series: tick, red_car_speed_kmh, mean_speed_kmh, cars_on_road, queue, flow_<detector>_veh_h."""
    def __getstate__(self) -> Tuple[Any, ...]: ...
    def __setstate__(self, state: Tuple[Any, ...]) -> None: ...

class SweepInterrupted(KeyboardInterrupt):
    """Ctrl-C during sweep: the finished runs in runs, done of total."""
    runs: Any
    done: int
    total: int
    def __init__(self, message: str, runs: Any, done: int, total: int) -> None: ...

def sweep(grid: Optional[Mapping[str, Iterable[_Text]]] = None, seeds: Union[int, Sequence[int]] = 10,
          ticks: int = 6000, jobs: Optional[int] = None, detectors: Sequence[str] = (), *,
          min_speed: _Text = "10", max_speed: _Text = "100", turn: _Text = "15", min_interval: _Text = "14",
          min_group: _Text = "3", width: int = 500, height: int = 408, tick_ms: int = 50, clock_start: int = 0,
          decimal_separator: str = ".", progress: Any = None) -> Any:
    """Runs every settings point of grid with every seed; one row per run (a DataFrame, or a dict of arrays)."""

def read_runs(*paths: str, allow_partial: bool = False) -> Any:
    """Reads junction-sim's runs files as sweep returns its runs, refusing what --from-runs refuses."""

def aggregate(runs: Any, allow_partial: bool = False) -> Any:
    """Mean, sd and 95 % bounds of every figure per settings point, tidy long form."""
