// The page's own modules that need no browser, bundled for node with
// esbuild: the shareable link and the scenario files, with the settings'
// names the engine gives them.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { build } from "esbuild";
import { loadEngine } from "./engine.mjs";

const dir = mkdtempSync(join(tmpdir(), "junction-modules-"));
after(() => rmSync(dir, { recursive: true, force: true }));
const out = join(dir, "modules.mjs");
await build({
  stdin: {
    contents: 'export * from "./link"; export * from "./scenario"; export { loadSettingNames, SettingBoxes } from "./engine";',
    resolveDir: new URL("../src", import.meta.url).pathname,
    loader: "ts",
  },
  bundle: true,
  format: "esm",
  platform: "node",
  outfile: out,
  logLevel: "error",
});
const modules = await import(out);
const engine = await loadEngine();
const run = new engine.PageRun();
modules.loadSettingNames(run);

test("the settings' names come from the run layer, in the order of a settings read", () => {
  assert.deepEqual(
    modules.SettingBoxes.map((b) => [b.id, b.option, b.key, b.text]),
    [
      ["Edit3", "min-speed", "min_speed", "10"],
      ["Edit4", "max-speed", "max_speed", "100"],
      ["Edit5", "turn", "turn", "15"],
      ["Edit7", "min-interval", "min_interval", "14"],
      ["Edit8", "min-group", "min_group", "3"],
    ],
  );
});

test("a link reads back as it was written, and names what it does not understand", () => {
  const cases = [
    ["", { seed: 0, paused: false, speed: 2, ticks: 0 }, []],
    ["?seed=7&min-interval=5&paused", { seed: 7, paused: true, speed: 2, ticks: 0 }, []],
    ["?seed=4294967295&speed=max&ticks=12000", { seed: 4294967295, paused: false, speed: 7, ticks: 12000 }, []],
    ["?seed=-1", { seed: 0 }, ["seed: '-1' is not a number 0..4294967295"]],
    ["?seed=4294967296", { seed: 0 }, ["seed: '4294967296' is not a number 0..4294967295"]],
    ["?speed=3", { speed: 2 }, ["speed: '3' is not one of 0.25, 0.5, 1, 2, 5, 10, 50, max"]],
    ["?ticks=12001", { ticks: 0 }, ["ticks: '12001' is not a number 0..12000"]],
    ["?colour=red&paused=no", { paused: false }, ["'colour' is not a setting of the link"]],
  ];
  for (const [search, expected, problems] of cases) {
    const reading = modules.readLink(search);
    for (const [key, value] of Object.entries(expected)) assert.equal(reading.state[key], value, `${search}: ${key}`);
    assert.deepEqual(reading.problems, problems, search);
  }
  const state = modules.readLink("?turn=1e2&min-speed=%2012,5&decimal-separator=,&speed=0.25&paused").state;
  assert.deepEqual(state.texts, { "min-speed": " 12,5", "max-speed": "100", turn: "1e2", "min-interval": "14", "min-group": "3" });
  assert.equal(state.separator, ",");
  assert.deepEqual(modules.readLink(modules.writeLink(state)).state, state);
  assert.equal(modules.writeLink(modules.readLink("").state), "");
});

test("a scenario file gives its texts, seed, timeline and detectors, or says what is wrong", () => {
  const start = modules.readScenario(
    JSON.stringify({ description: "x", seed: 3, turn: 12.5, min_group: "2", set: [{ tick: 9, box: "min-speed", text: "abc" }], detectors: ["main:100"], ticks: 50 }),
  );
  assert.deepEqual(start, {
    texts: { turn: "12.5", "min-group": "2" },
    seed: 3,
    separator: ".",
    timeline: [{ tick: 9, option: "min-speed", text: "abc" }],
    detectors: ["main:100"],
    description: "x",
  });
  assert.deepEqual(modules.readScenario('{"decimal_separator": ",", "turn": 12.5}').texts, { turn: "12,5" });
  const refused = [
    ['{"speed": 1}', "speed: not a key of a scenario file"],
    ['{"seed": -1}', "seed: not an integer 0..4294967295"],
    ['{"set": [{"tick": 1, "box": "min-speed", "text": "1"}, {"tick": 2, "box": "speed", "text": "1"}]}',
     'set[1].box: "speed" is not a box (min-speed, max-speed, turn, min-interval or min-group)'],
    ['{"set": [{"tick": 0, "box": "turn", "text": "1"}]}', "set[0].tick: not a tick from 1 on"],
    ['{"detectors": "main:100"}', "detectors: not an array of strings"],
    ["[1]", "not a scenario: not one JSON object"],
  ];
  for (const [text, message] of refused) assert.throws(() => modules.readScenario(text), { message }, text);
  assert.throws(() => modules.readScenario("{"), /^Error: not JSON/);
});
