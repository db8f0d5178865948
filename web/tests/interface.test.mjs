// The page's interface to the engine under node, without a browser: the
// same traffic as junction-sim, tick for tick and field for field.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { Box, loadEngine, occupiedCars } from "./engine.mjs";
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
    if (failure) verdicts.push(JSON.parse(run.tickFailed(failure)));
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
  assert.deepEqual(JSON.parse(run.tickFailed(failure)), { show: true, box: Box.Edit8 });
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
  for (let t = 0; t < 500; t++) run.tick();
  const scenario = JSON.parse(run.scenario());
  assert.deepEqual(scenario.detectors, ["main:200"]);
  assert.equal(scenario.seed, 3);
  const dir = mkdtempSync(join(tmpdir(), "junction-scenario-"));
  try {
    const file = join(dir, "run.json");
    writeFileSync(file, JSON.stringify(scenario));
    assertSameState(run, runSim(["--scenario", file]), 500, "the scenario");
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  const detectors = JSON.parse(run.detectors());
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
  const panel = JSON.parse(run.carPanel(car.slot, car.Number));
  assert.equal(panel.number, car.Number);
  assert.ok(
    ["free acceleration", "follow blend", "held to the leader's speed", "junction braking", "released by a turning leader", "none in this tick"].includes(panel.rule),
    panel.rule,
  );
  assert.equal(panel.speedKmh, car.Speed * 20);
  run.delete();
});
