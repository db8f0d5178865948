// The page's own modules that need no browser, bundled for node with
// esbuild: the shareable links, with the settings' names the engine gives
// them, and the lessons' translations.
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
    contents: 'export * from "./link"; export * from "./runlink"; export { loadSettingNames, SettingBoxes } from "./engine";',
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

test("every text of the lessons is translated in translations/lessons_de, _fr and _es, with the same placeholders", async () => {
  const { readFileSync, readdirSync } = await import("node:fs");
  const { createRequire } = await import("node:module");
  const web = new URL("..", import.meta.url).pathname;
  const ts = createRequire(import.meta.url)(createRequire(import.meta.url).resolve("typescript", { paths: [web] }));
  // The sources handed to lessontext.ts by the files that use it:
  // lessonTr("...") and lessonTrNoop("...") take the source itself;
  // lessonNode, lessonOption and lessonAttribute(element, attribute, ...)
  // take it or a text marked by lessonTrNoop.
  const sources = new Set();
  const at = { lessonTr: 0, lessonTrNoop: 0, lessonAttribute: 2, lessonNode: 0, lessonOption: 0 };
  const files = readdirSync(`${web}src`).filter((f) => f.endsWith(".ts") && f !== "lessontext.ts");
  for (const file of files) {
    const text = readFileSync(`${web}src/${file}`, "utf8");
    if (!text.includes('from "./lessontext"')) continue;
    const source = ts.createSourceFile(file, text, ts.ScriptTarget.ES2020, true);
    const visit = (node) => {
      if (ts.isCallExpression(node) && ts.isIdentifier(node.expression) && node.expression.text in at) {
        const name = node.expression.text;
        const argument = node.arguments[at[name]];
        if (argument && ts.isStringLiteralLike(argument)) sources.add(argument.text);
        else assert.ok(name !== "lessonTr" && name !== "lessonTrNoop", `${file}: ${name}() of ${argument?.getText(source)}, not a literal`);
      }
      ts.forEachChild(node, visit);
    };
    visit(source);
  }
  assert.ok(sources.has("Compare"));
  // The descriptions of the scenarios built in, which the menu shows.
  const scenarios = new URL("../../data/scenarios/", import.meta.url).pathname;
  for (const file of readdirSync(scenarios).filter((f) => f.endsWith(".json")))
    sources.add(JSON.parse(readFileSync(scenarios + file, "utf8")).description);
  const unescape = (t) => t.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, "&");
  const placeholders = (t) => [...t.matchAll(/%\d/g)].map((m) => m[0]).sort();
  for (const lang of ["de", "fr", "es"]) {
    const read = (face) => {
      const xml = readFileSync(new URL(`../../translations/${face}_${lang}.ts`, import.meta.url), "utf8");
      return [xml, new Map(
        [...xml.matchAll(/<message>\s*<source>([^<]*)<\/source>\s*<translation( type="[a-z]+")?>([^<]*)<\/translation>/g)].map((m) => [unescape(m[1]), { type: m[2], text: unescape(m[3]) }]),
      )];
    };
    const [xml, messages] = read("lessons");
    assert.match(xml, /<name>Lessons<\/name>/);
    // A text the window shows too is translated once, in shared_<lang>.ts.
    const [, shared] = read("shared");
    for (const text of sources) {
      const message = messages.get(text) ?? shared.get(text);
      assert.ok(message, `${lang}: "${text}" is in neither lessons_${lang}.ts nor shared_${lang}.ts`);
      assert.ok(message.text && !message.type, `${lang}: "${text}" is not translated`);
      assert.deepEqual(placeholders(message.text), placeholders(text), `${lang}: the placeholders of "${text}"`);
    }
    for (const text of messages.keys()) assert.ok(sources.has(text), `${lang}: "${text}" is no longer a text of the page`);
  }
});

test("a lesson's link carries its scenario text exactly, and one that cannot be read is refused by name", async () => {
  const scenario = JSON.stringify({ ticks: 50000, seed: 4, decimal_separator: ",", turn: "12,5", set: [{ tick: 9, box: "min-speed", text: "ü \u0001 &?#" }],
                                    intervene: [{ tick: 30, car: 7, kmh: 12.5, ticks: 80 }], detectors: ["main:100"] });
  for (const link of [
    { scenario, car: 7, paused: true, speed: 7 },
    { scenario: "{}", paused: false, speed: 2 },
  ]) {
    const search = await modules.writeLessonLink(link);
    assert.match(search, /^\?lesson=[A-Za-z0-9_-]+(&|$)/);
    assert.deepEqual(await modules.readLessonLink(search), link.car === undefined ? { scenario: link.scenario, paused: false, speed: 2 } : link);
  }
  assert.equal(await modules.readLessonLink("?seed=3"), undefined);
  const good = (await modules.writeLessonLink({ scenario, paused: false, speed: 2 })).slice("?lesson=".length);
  const refused = [
    [`?lesson=${good.slice(0, good.length - 6)}`, "lesson: not a lesson written by the page (the link may be cut short)"],
    ["?lesson=a+b", "lesson: not a lesson written by the page (the link may be cut short)"],
    [`?lesson=${good}&seed=3`, "seed: not a parameter of a lesson's link"],
    [`?lesson=${good}&car=0`, "car: '0' is not a car's number"],
    [`?lesson=${good}&car=2147483648`, "car: '2147483648' is not a car's number"],
    [`?lesson=${good}&speed=3`, "speed: '3' is not one of 0.25, 0.5, 1, 2, 5, 10, 50, max"],
  ];
  for (const [search, message] of refused) await assert.rejects(modules.readLessonLink(search), { message }, search);
});
