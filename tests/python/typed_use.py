"""A typed caller of the module, checked by mypy --strict (test_typing.py)."""

import numpy as np
import numpy.typing

import junction


def mean_speed_kmh(run: junction.Run, ticks: int) -> float:
    rows: numpy.typing.NDArray[np.void] = run.step(ticks, trace=True)
    speeds: numpy.typing.NDArray[np.float64] = junction.kmh(rows["speed"].astype(np.float64))
    return float(speeds.mean())


def branch(run: junction.Run) -> junction.Run:
    other = run.copy()
    other.set("turn", np.float64(12.5))
    other.intervene(np.int64(3), 0.0, ticks=20)
    return other


run = junction.Run(turn=np.int64(30), seed=np.uint32(2), set=[(100, "turn", 40)], intervene=[(50, 2, 0, 10)])
again = junction.Run(**run.texts)
texts: str = run.texts["min_group"]
figure: int | None = run.figures["cars_per_hour"]
print(mean_speed_kmh(branch(run), 100), texts, figure, again.tick, junction.seconds(1200) + 1.0)
print(run.step(5), run.errors[0][1] if run.errors else "", run.command[0], junction.__version__)
