// The page's interface to the engine under node, without a browser: the
// same traffic as junction-sim, tick for tick and field for field.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { Box, englishOf, loadEngine, occupiedCars } from "./engine.mjs";
import { displaysAt, runSim, shellWords, simFailures, traceCarsAt } from "./sim.mjs";

const engine = await loadEngine();

function assertSameState(run, sim, tick, what) {
  assert.equal(run.shownTick(), tick, `${what}: the tick shown`);
  assert.deepEqual(occupiedCars(run), traceCarsAt(sim.traceRows, tick), `${what}: the cars after tick ${tick}`);
  const failure = run.failure();
  assert.deepEqual(
    [run.display(0), run.display(1), run.display(2), failure],
    displaysAt(sim.displayRows, tick),
    `${what}: the display boxes after tick ${tick}`,
  );
}

test("after 37 ticks the state is junction-sim's after --ticks 37", () => {
  const run = new engine.PageRun();
  for (let t = 0; t < 37; t++) run.tick();
  assertSameState(run, runSim(["--ticks", "37"]), 37, "37 ticks");
  assert.deepEqual(shellWords(run.commandLine()).slice(0, 3), ["junction-sim", "--ticks", "37"]);
  run.delete();
});

test("typed texts, bad ones among them, replay through the copied command over 2,000 ticks", () => {
  const run = new engine.PageRun();
  run.restart(7);
  const typing = new Map([
    [40, [Box.Edit7, "5"]],
    [300, [Box.Edit3, "25.5"]],
    [301, [Box.Edit3, "27"]], // typed and changed again before a read sees it
    [700, [Box.Edit8, "x1"]],
    [760, [Box.Edit8, "2"]],
    [1100, [Box.Edit5, "60"]],
    [1500, [Box.Edit4, "1e2"]],
    [1800, [Box.Edit7, "abc"]],
  ]);
  for (let t = 1; t <= 2000; t++) {
    const typed = typing.get(t);
    if (typed) run.setText(typed[0], typed[1]);
    run.tick();
  }
  const command = run.commandLine();
  const words = shellWords(command);
  assert.equal(words[0], "junction-sim");
  assert.ok(command.includes("--seed 7"), command);
  const sim = runSim(words.slice(1));
  assertSameState(run, sim, 2000, "the copied command");
  // And every tick on the way: the history holds them all.
  for (const t of [1, 5, 41, 45, 305, 705, 765, 1105, 1805, 1999]) {
    assert.ok(run.showTick(t));
    assertSameState(run, sim, t, "the history");
  }
  run.delete();
});

test("a bad text fails its tick with the model's message, reported once per box and text", () => {
  const run = new engine.PageRun();
  run.setText(Box.Edit8, "2.5");
  const failures = simFailures(["--ticks", "30", "--set", "1:min-group=2.5"]);
  const verdicts = [];
  for (let t = 1; t <= 30; t++) {
    const failure = run.tick();
    assert.equal(failure || undefined, failures.get(t), `tick ${t}`);
    if (failure) verdicts.push(run.tickFailed(failure));
  }
  assert.equal(failures.get(5), "'2.5' is not a valid integer value.");
  assert.deepEqual(verdicts[0], { show: true, box: Box.Edit8 });
  assert.ok(verdicts.slice(1).every((v) => !v.show && v.box === Box.Edit8), JSON.stringify(verdicts));
  assert.equal(run.mark(Box.Edit8), "'2.5' is not a valid integer value");
  // Another bad text in the same box is reported again; a good one clears the mark.
  run.setText(Box.Edit8, "x");
  run.textChanged(Box.Edit8);
  let failure = "";
  while (!failure) failure = run.tick();
  assert.deepEqual(run.tickFailed(failure), { show: true, box: Box.Edit8 });
  run.setText(Box.Edit8, "3");
  assert.equal(run.textChanged(Box.Edit8), true);
  assert.equal(run.mark(Box.Edit8), "");
  run.delete();
});

test("the separator of the browser's language reads the boxes, and the command names it", () => {
  const run = new engine.PageRun();
  run.setDecimalSeparator(",");
  run.setText(Box.Edit3, "12,5");
  for (let t = 0; t < 60; t++) assert.equal(run.tick(), "");
  run.setText(Box.Edit3, "12.5");
  let failure = "";
  for (let t = 0; t < 10 && !failure; t++) failure = run.tick();
  assert.equal(failure, "'12.5' is not a valid floating point value.");
  const words = shellWords(run.commandLine());
  assert.deepEqual(words.slice(1, 3), ["--ticks", String(run.shownTick())]);
  assert.equal(words[words.indexOf("--decimal-separator") + 1], ",");
  assertSameState(run, runSim(words.slice(1)), run.shownTick(), "a comma run");
  run.delete();
});

test("rewinding and going on from an earlier tick starts a new branch", () => {
  const run = new engine.PageRun();
  for (let t = 0; t < 400; t++) run.tick();
  assert.equal(run.firstTick(), 0);
  assert.equal(run.lastTick(), 400);
  assert.ok(run.showTick(150));
  assertSameState(run, runSim(["--ticks", "400"]), 150, "rewound");
  run.setText(Box.Edit5, "90");
  for (let t = 0; t < 100; t++) run.tick();
  assert.equal(run.lastTick(), 250, "the ticks after 150 of the old branch are gone");
  const words = shellWords(run.commandLine());
  assert.ok(words.includes("--set"), words.join(" "));
  assertSameState(run, runSim(words.slice(1)), 250, "the branch");
  // Ten minutes of history, and no more.
  for (let t = 0; t < 12500; t++) run.tick();
  assert.equal(run.lastTick() - run.firstTick(), 12000);
  assert.equal(run.showTick(run.firstTick() - 1), false);
  run.delete();
});

test("a saved scenario replays in junction-sim --scenario", () => {
  const run = new engine.PageRun();
  run.restart(3);
  run.addDetector("main:200");
  run.setText(Box.Edit7, "9");
  for (let t = 0; t < 250; t++) run.tick();
  const held = occupiedCars(run)[3];
  run.intervene({ tick: 260, car: held.Number, kmh: 4.25, ticks: 70 });
  for (let t = 0; t < 250; t++) run.tick();
  const scenario = JSON.parse(run.scenario());
  assert.deepEqual(scenario.detectors, ["main:200"]);
  assert.deepEqual(scenario.intervene, [{ tick: 260, car: held.Number, kmh: 4.25, ticks: 70 }]);
  assert.equal(scenario.seed, 3);
  const dir = mkdtempSync(join(tmpdir(), "junction-scenario-"));
  try {
    const file = join(dir, "run.json");
    writeFileSync(file, JSON.stringify(scenario));
    assertSameState(run, runSim(["--scenario", file]), 500, "the scenario");
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  const detectors = run.detectors();
  assert.equal(detectors.length, 1);
  assert.ok(detectors[0].passed > 0);
  run.delete();
});

test("a car's panel names the rule that set its speed", () => {
  const run = new engine.PageRun();
  for (let t = 0; t < 200; t++) run.tick();
  const car = occupiedCars(run).find((c) => c.slot > 1);
  assert.ok(car);
  assert.equal(run.carAt(car.X, car.Y) >= 1, true);
  const panel = run.carPanel(car.slot, car.Number);
  assert.equal(panel.number, car.Number);
  assert.ok(
    ["free acceleration", "follow blend", "held to the leader's speed", "junction braking", "released by a turning leader", "none in this tick"].includes(panel.rule),
    panel.rule,
  );
  assert.equal(panel.speedKmh, car.Speed * 20);
  run.delete();
});

// The trace rows of the car numbered number, by tick.
function traceOfCar(sim, number) {
  return new Map(sim.traceRows.filter((r) => Number(r.number) === number).map((r) => [Number(r.tick), r]));
}

test("interventions replay as junction-sim --intervene, held stretches where the trace has the car", () => {
  // A brake to a stop, a hold at a speed, one on a car not yet on the road
  // (skipped), one whose car leaves while held.
  const cases = [
    { label: "a brake to a stop", seed: 0, at: 300, pick: (cars) => cars[Math.floor(cars.length / 2)], kmh: 0, ticks: 60 },
    { label: "a hold at 37.5 km/h", seed: 5, at: 450, pick: (cars) => cars[cars.length - 1], kmh: 37.5, ticks: 200 },
    { label: "a hold past the car's leaving", seed: 2, at: 200, pick: (cars) => cars.reduce((a, b) => (a.Pos > b.Pos ? a : b)), kmh: 90, ticks: 2000 },
  ];
  for (const c of cases) {
    const run = new engine.PageRun();
    run.restart(c.seed);
    run.setText(Box.Edit5, "0");
    while (run.shownTick() < c.at) run.tick();
    const car = c.pick(occupiedCars(run));
    assert.equal(run.intervene({ tick: c.at + 1, car: car.Number, kmh: c.kmh, ticks: c.ticks }), null, c.label);
    // A car that never comes: junction-sim skips it, and so does the run.
    assert.equal(run.intervene({ tick: c.at + 5, car: 99999, kmh: 0, ticks: 10 }), null, c.label);
    for (let t = 0; t < 400; t++) run.tick();
    const words = shellWords(run.commandLine());
    assert.ok(words.includes(`${c.at + 1}:${car.Number}=${c.kmh}:${c.ticks}`), words.join(" "));
    const sim = runSim(words.slice(1));
    assertSameState(run, sim, run.shownTick(), c.label);
    assert.deepEqual(run.interventions().map((i) => i.car), [car.Number, 99999], c.label);
    // The diagram's held stretch covers the ticks the trace has the car at
    // the intervention's speed (before the step's own change within the
    // tick), from its first tick on, as long as the car is on the road.
    const track = run.spaceTime(0, run.shownTick()).find((t) => t.number === car.Number);
    assert.ok(track, c.label);
    const trace = traceOfCar(sim, car.Number);
    const lastHeld = Math.min(c.at + c.ticks, Math.max(...trace.keys()));
    assert.deepEqual(track.held, [c.at + 1, lastHeld], c.label);
    for (let t = track.firstTick; t <= track.firstTick + track.pos.length - 1; t++)
      assert.equal(track.pos[t - track.firstTick], Math.fround(Number(trace.get(t).pos)), `${c.label}: Pos at ${t}`);
    if (c.ticks < 400) assert.equal(run.holdOf(car.Number), null, c.label);
    run.delete();
  }
});

test("an intervention the run cannot take is refused with the reason", () => {
  const run = new engine.PageRun();
  const cases = [
    [{ tick: 0, car: 3, kmh: 0, ticks: 5 }, "the tick is not a tick number (1 or more)"],
    [{ tick: 1.5, car: 3, kmh: 0, ticks: 5 }, "the tick is not a tick number (1 or more)"],
    [{ tick: 4, car: 0, kmh: 0, ticks: 5 }, "the car is not a car's number (1 or more)"],
    [{ tick: 4, car: 3, kmh: -1, ticks: 5 }, "the speed is not 0 km/h or more"],
    [{ tick: 4, car: 3, kmh: NaN, ticks: 5 }, "the speed is not 0 km/h or more"],
    [{ tick: 4, car: 3, kmh: 0, ticks: 0 }, "the ticks are not a number of ticks (1 or more)"],
  ];
  for (const [value, message] of cases) assert.equal(englishOf(run, run.intervene(value)), message, JSON.stringify(value));
  assert.deepEqual(run.interventions(), []);
  run.delete();
});

test("Compare's twin goes on from the tick shown with its own texts, and replays through its own command", () => {
  const run = new engine.PageRun();
  run.restart(9);
  run.setText(Box.Edit7, "6");
  for (let t = 0; t < 700; t++) run.tick();
  // From a rewound tick: the twin starts where the run is shown.
  assert.ok(run.showTick(600));
  const twin = new engine.PageRun(run);
  assert.equal(twin.shownTick(), 600);
  assert.deepEqual(occupiedCars(twin), occupiedCars(run));
  twin.setText(Box.Edit8, "6");
  twin.intervene({ tick: 650, car: occupiedCars(twin)[0].Number, kmh: 20, ticks: 40 });
  for (let t = 0; t < 500; t++) {
    run.tick();
    twin.tick();
  }
  assert.equal(run.shownTick(), 1100);
  assert.equal(twin.shownTick(), 1100);
  for (const side of [run, twin]) assertSameState(side, runSim(shellWords(side.commandLine()).slice(1)), 1100, "a side");
  assert.notDeepEqual(occupiedCars(twin), occupiedCars(run));
  assert.equal(run.interventions().length, 0, "the twin's intervention is its own");
  const [a, b] = [run.figures(), twin.figures()];
  assert.equal(a.tick, 1100);
  assert.equal(a.carsPerHour, run.display(2));
  assert.equal(b.carsPerHour, twin.display(2));
  run.delete();
  twin.delete();
});

test("the space-time diagram follows a rewind and a new branch", () => {
  const run = new engine.PageRun();
  for (let t = 0; t < 300; t++) run.tick();
  assert.ok(run.showTick(200));
  const rewound = run.spaceTime(0, 1000);
  assert.equal(Math.max(...rewound.map((t) => t.firstTick + t.pos.length - 1)), 200);
  run.setText(Box.Edit5, "100");
  for (let t = 0; t < 100; t++) run.tick();
  const sim = runSim(shellWords(run.commandLine()).slice(1));
  for (const track of run.spaceTime(150, 300)) {
    const trace = traceOfCar(sim, track.number);
    track.pos.forEach((pos, k) => assert.equal(pos, Math.fround(Number(trace.get(track.firstTick + k).pos))));
    assert.ok(track.firstTick >= 150);
  }
  run.delete();
});

test("a scenario opens through the program's scenario reader, or is refused in one line naming the file and the key", () => {
  const run = new engine.PageRun();
  run.setDecimalSeparator(",");
  const opened = run.open(
    JSON.stringify({ description: "x", seed: 3, turn: 12.5, min_group: "2", set: [{ tick: 9, box: "min-speed", text: "abc" }],
                     intervene: [{ tick: 20, car: 4, kmh: 12.5, ticks: 30 }], detectors: ["main:100"], ticks: 50, width: 500, tick_ms: 50 }),
    "a.json",
  );
  assert.deepEqual(opened, { error: null, ticks: 50, description: "x" });
  // The texts as the page's boxes read them, with its separator.
  assert.deepEqual([run.text(Box.Edit5), run.text(Box.Edit8), run.seed()], ["12,5", "2", 3]);
  assert.deepEqual(run.interventions(), [{ tick: 20, car: 4, kmh: 12.5, ticks: 30 }]);
  assert.deepEqual(run.detectors().map((d) => d.name), ["main:100"]);
  for (let t = 0; t < 50; t++) run.tick();
  const command = shellWords(run.commandLine()).slice(1);
  assert.ok(command.some((w) => /^(9|10):min-speed=abc$/.test(w)) && command.includes("20:4=12.5:30"), command.join(" "));
  const refused = [
    ['{"speed": 1}', /^b\.json: speed: /],
    ['{"seed": -1}', /^b\.json: seed: /],
    ['{"turn": "abc"}', /^b\.json: turn: 'abc' is not a valid floating point value\.$/],
    ['{"set": [{"tick": 0, "box": "turn", "text": "1"}]}', /^b\.json: set\[0\]\.tick: /],
    ["{", /^b\.json: line 1, column 2: /],
    ['{"sweep": [{"box": "turn", "from": "0", "to": "10", "step": "5"}]}', /^b\.json: sweep: a sweep scenario runs in junction-sim or Python; the page runs single runs$/],
    ['{"seeds": 3}', /^b\.json: seeds: a sweep scenario runs in junction-sim or Python; the page runs single runs$/],
    ['{"width": 800}', /^b\.json: width: the page's drawing area is 500 x 408 pixels$/],
    ['{"height": 200}', /^b\.json: height: the page's drawing area is 500 x 408 pixels$/],
    ['{"tick_ms": 100}', /^b\.json: tick_ms: the page's ticks read 50 ms of its clock each$/],
    ['{"clock_start": 7}', /^b\.json: clock_start: the page's clock starts at 0$/],
    ['{"detectors": ["main:900"]}', /^b\.json: detectors\[0\]: /],
    // 1.5 with "." reads otherwise with the page's ",": no text of the
    // page's boxes reads as "1.5,5" does under "."... a text that cannot move.
    ['{"decimal_separator": ".", "set": [{"tick": 3, "box": "turn", "text": "1,5"}]}', /^b\.json: set\[0\]\.text: '1,5' does not read with the page's decimal separator ',' as it does with the file's '\.'$/],
  ];
  for (const [text, message] of refused) {
    const before = run.commandLine();
    const result = run.open(text, "b.json");
    assert.match(englishOf(run, result.error), message, text);
    assert.equal(run.commandLine(), before, `${text}: a refused file changes nothing`);
  }
  run.delete();
});
