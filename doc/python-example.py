import junction
import matplotlib.pyplot as plt

# A sweep: turn 0 to 100 % against min group 1, 3 and 5, ten seeds each,
# 6,000 ticks (five minutes) a run, on every processor.
runs = junction.sweep(grid={"turn": range(0, 101, 10), "min_group": [1, 3, 5]}, seeds=10, ticks=6000)
print(runs[["turn", "min_group", "seed", "flow_per_hour", "turning_percent"]].head())
tidy = junction.aggregate(runs)
flow = tidy[tidy.metric == "flow_per_hour"]

# One run, stepped and inspected: a detector after the junction, the series
# recorded every second (20 ticks), and after one minute "5" typed into the
# turn box.
run = junction.Run(turn="30")
run.add_detector("main:400")
run.record(every=20)
run.step(1200)
run.set("turn", "5")
run.step(1200)
cars = run.cars()
print(run.tick, run.displays, f"{len(cars)} cars, turning:", list(cars[cars["kind"] == 2]["number"]))
series = run.series()
seconds = series["tick"] / 20

figure, (left, middle, right) = plt.subplots(1, 3, figsize=(17, 4.8), width_ratios=[1.1, 1, 1.1])
for group, points in flow.groupby("min_group"):
    left.plot(points.turn, points["mean"], marker="o", label=f"min group {group}")
    left.fill_between(points.turn, points.ci95_low, points.ci95_high, alpha=0.25)
left.set(xlabel="turn (%)", ylabel="cars per hour", title="Flow, mean of 10 seeds with 95 % band")
left.legend()
middle.imshow(run.frame())
middle.set(title=f"The frame at tick {run.tick}", xticks=[], yticks=[])
right.plot(seconds, series["mean_speed_kmh"], label="mean speed (km/h)")
right.axvline(60, color="grey", linestyle="--")
right.text(61, 108, "turn 30 \u2192 5", color="grey")
right.set(xlabel="time (s)", ylabel="km/h", ylim=(0, 130), title="The run's series")
flow_axis = right.twinx()
flow_axis.plot(seconds, series["detector_main_400_flow_per_hour"], color="C2", label="flow at main:400 (veh/h)")
flow_axis.set(ylabel="vehicles per hour", ylim=(0, 14000))
right.legend(handles=right.get_legend_handles_labels()[0] + flow_axis.get_legend_handles_labels()[0],
             loc="upper left")
figure.tight_layout()
figure.savefig("python-example.png", dpi=90)
