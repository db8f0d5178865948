// The engine's interface as web/src/engine.ts declares it for TypeScript,
// checked both ways: tsc checks the page's code against the declaration,
// and the declaration is held against the engine itself (the functions of
// PageRun, the fields of every value object it returns, its enums).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { test } from "node:test";
import { Box, loadEngine, occupiedCars } from "./engine.mjs";

const web = new URL("..", import.meta.url).pathname;
const require = createRequire(import.meta.url);
const ts = require(require.resolve("typescript", { paths: [web] }));

// The members of each interface and the keys of each object type that
// engine.ts declares, by name.
function declared() {
  const path = `${web}src/engine.ts`;
  const source = ts.createSourceFile(path, readFileSync(path, "utf8"), ts.ScriptTarget.ES2020, true);
  const types = new Map();
  const membersOf = (members) =>
    members.filter((m) => m.name).map((m) => m.name.getText(source)).sort();
  ts.forEachChild(source, (node) => {
    if (ts.isInterfaceDeclaration(node)) types.set(node.name.text, membersOf(node.members));
  });
  // Engine's enums: { Through: CarKind; Turning: CarKind }.
  const engine = source.statements.find((s) => ts.isInterfaceDeclaration(s) && s.name.text === "Engine");
  const enums = new Map();
  for (const m of engine.members)
    if (m.type && ts.isTypeLiteralNode(m.type)) enums.set(m.name.getText(source), membersOf(m.type.members));
  return { types, enums };
}

test("tsc finds the page's code in agreement with the engine's declaration", () => {
  const tsc = require.resolve("typescript/bin/tsc", { paths: [web] });
  try {
    execFileSync(process.execPath, [tsc, "--noEmit", "-p", web], { encoding: "utf8", stdio: "pipe" });
  } catch (error) {
    assert.fail(`tsc:\n${error.stdout}${error.stderr}`);
  }
});

test("the declaration names what the engine has: functions, value objects' fields, enums", async () => {
  const engine = await loadEngine();
  const { types, enums } = declared();
  // Every function of PageRun, and no other, and delete of embind's own,
  // which the page calls.
  const functions = Object.getOwnPropertyNames(engine.PageRun.prototype).filter((n) => n !== "constructor");
  assert.equal(typeof engine.PageRun.prototype.delete, "function");
  assert.deepEqual(types.get("PageRun"), [...functions, "delete"].sort());
  for (const [name, values] of enums)
    assert.deepEqual(Object.keys(engine[name]).filter((k) => k !== "values").sort(), values, name);

  // Each value object as the engine returns it, from a run that has every
  // kind: a detector, a held car, a failed tick.
  const run = new engine.PageRun();
  run.addDetector("main:200");
  for (let t = 0; t < 150; t++) run.tick();
  const car = occupiedCars(run)[2];
  run.intervene({ tick: 151, car: car.Number, kmh: 0, ticks: 30 });
  for (let t = 0; t < 20; t++) run.tick();
  run.setText(Box.Edit8, "x");
  let failure = "";
  while (!failure) failure = run.tick();
  const samples = {
    Counters: run.counters(),
    CarPanel: run.carPanel(car.slot, car.Number),
    DetectorFigures: run.detectors()[0],
    SettingName: run.settingNames()[0],
    Verdict: run.tickFailed(failure),
    Intervention: run.interventions()[0],
    Track: run.spaceTime(0, 200)[0],
    Figures: run.figures(),
    Opened: run.open('{"ticks": 5}', "a.json"),
    Message: run.addDetector("main:900"),
    MessageKind: run.messageKinds()[0],
  };
  for (const [name, value] of Object.entries(samples)) {
    assert.ok(value, name);
    assert.deepEqual(Object.keys(value).sort(), types.get(name), name);
  }
  assert.ok(samples.Track.pos instanceof Float32Array);
  assert.equal(samples.CarPanel.kind === engine.CarKind.Through || samples.CarPanel.kind === engine.CarKind.Turning, true);
  assert.equal(run.textForSeparator(Box.Edit3, "1.5", ".", "."), "1.5");
  assert.equal(run.textForSeparator(Box.Edit3, "1,5", ",", "."), "1.5");
  assert.ok(Array.isArray(run.command()) && run.command().every((w) => typeof w === "string"));
  // A message's arguments are texts or messages: "FILE: KEY: WHAT".
  const refused = run.open('{"seed": -1}', "a.json").error;
  assert.deepEqual(refused.args[0], "a.json");
  assert.deepEqual(Object.keys(refused.args[1]).sort(), types.get("Message"));
  run.delete();
});
