// The page's own modules that need no browser, bundled for node with
// esbuild: the shareable links, with the settings' names the engine gives
// them, the lessons' translations, and the engine's messages in the page's
// languages.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { build } from "esbuild";
import { readCatalogue } from "../catalogue.mjs";
import { loadEngine } from "./engine.mjs";
import { SimProgram } from "./sim.mjs";

const dir = mkdtempSync(join(tmpdir(), "junction-modules-"));
after(() => rmSync(dir, { recursive: true, force: true }));
const out = join(dir, "modules.mjs");
await build({
  stdin: {
    contents:
      'export * from "./link"; export * from "./runlink"; export { loadSettingNames, SettingBoxes } from "./engine"; ' +
      'export * from "./messages"; export { installCatalogue, setLanguage } from "./i18n";',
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
modules.loadMessageKinds(run);
const { languages, messages } = readCatalogue(new URL("../../translations", import.meta.url).pathname);
modules.installCatalogue({ languages, messages });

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

// junction-sim's refusal of a scenario file of text named name: its stderr
// without the program's name, and its exit status.
function simRefusal(text, name) {
  const dir = mkdtempSync(join(tmpdir(), "junction-refusal-"));
  try {
    writeFileSync(join(dir, name), text);
    const sim = spawnSync(SimProgram, ["--scenario", name, "--ticks", "1"], { cwd: dir, encoding: "utf8" });
    return { status: sim.status, message: sim.stderr.replace(/^junction-sim: /, "").replace(/\n$/, "") };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test("the scenario reader's refusals read in English as junction-sim prints them, and in German and French through the catalogue", () => {
  // text, German, French (where given)
  const cases = [
    ["{", "b.json: Zeile 1, Spalte 2: nicht abgeschlossenes Objekt", "b.json : ligne 1, colonne 2 : objet non terminé"],
    ['{"a": 1,}', "b.json: Zeile 1, Spalte 10: nach einem Komma fehlt ein Objekt"],
    ["[1]", "b.json: kein Szenario: Die Datei enthält ein JSON-Array, kein Objekt"],
    ['{\n"seed": 1,\n"seed": 2}', "b.json: Zeile 3: seed ist zweimal angegeben (zuerst in Zeile 2)"],
    ['{"speed": 1}', "b.json: speed: kein Schlüssel einer Szenariodatei"],
    ['{"seed": -1}', "b.json: seed: -1 ist kein Startwert (0 bis 4294967295)", "b.json : seed : -1 n’est pas une graine (0 à 4294967295)"],
    ['{"width": 1}', "b.json: width: 1 ist keine Größe von 2 bis 16384"],
    ['{"description": 5}', "b.json: description: 5 ist kein Text"],
    ['{"set": {}}', "b.json: set: ein Objekt ist kein Array", "b.json : set : un objet n’est pas un tableau"],
    ['{"set": [{"tick": 1, "box": "x", "text": "1"}]}',
     'b.json: set[0].box: "x" ist kein Feld (min-speed, max-speed, turn, min-interval oder min-group)'],
    ['{"set": [{"tick": 1, "box": "turn"}]}', "b.json: set[0]: hat kein text"],
    ['{"set": [{"tick": 1, "box": "turn", "text": "1", "when": 2}]}', "b.json: set[0].when: hier kein Schlüssel (tick, box, text)"],
    ['{"set": [{"tick": 0, "box": "turn", "text": "1"}]}', "b.json: set[0].tick: 0 ist keine Taktnummer (1 oder mehr)"],
    // The model's own message stays as the form words it, in every language.
    ['{"turn": "abc"}', "b.json: turn: 'abc' is not a valid floating point value."],
    // A control character of the file's text is written out, on the page as in the terminal.
    ['{"turn": "1\n2"}', "b.json: turn: '1\\n2' is not a valid floating point value."],
    ['{"decimal_separator": "ab"}', 'b.json: decimal_separator: "ab" ist nicht genau ein Satzzeichen wie „.“ oder „,“'],
    ['{"intervene": [{"tick": 1, "car": 1, "kmh": -3, "ticks": 1}]}', "b.json: intervene[0].kmh: -3 ist keine Geschwindigkeit in km/h (0 oder mehr)"],
    ['{"detectors": [5]}', "b.json: detectors[0]: 5 ist kein Detektor („main:D“ oder „branch:D“, D in Pixeln)"],
    ['{"sweep": [{"box": "turn", "from": "a", "to": "1", "step": "1"}]}',
     "b.json: sweep[0]: FROM 'a' ist keine Dezimalzahl (Ziffern, wahlweise „-“ und „.“, kein Exponent)"],
    ['{"sweep": [{"box": "turn", "from": "5", "to": "1", "step": "1"}]}', "b.json: sweep[0]: FROM '5' ist größer als TO '1'"],
    ['{"seeds": [1, 1]}', "b.json: seeds[1]: der Startwert 1 ist zweimal angegeben"],
    ['{"seeds": []}', "b.json: seeds: eine leere Liste von Startwerten"],
  ];
  try {
    for (const [text, german, french] of cases) {
      const refused = run.open(text, "b.json").error;
      assert.ok(refused, text);
      modules.setLanguage("en");
      const sim = simRefusal(text, "b.json");
      assert.equal(sim.status, 2, text);
      assert.equal(modules.messageText(refused), sim.message, text);
      modules.setLanguage("de");
      assert.equal(modules.messageText(refused), german, text);
      if (french) {
        modules.setLanguage("fr");
        assert.equal(modules.messageText(refused), french, text);
      }
    }
  } finally {
    modules.setLanguage("en");
  }
});

test("a detector off the road, a bad intervention and the page's own refusals are worded in the language", () => {
  const cases = [
    // what the engine said, English, German, Spanish
    [() => run.addDetector("main:900"), "main:900 is off the main road, which runs from -10 to 500",
     "main:900 liegt nicht auf der Hauptstraße, die von -10 bis 500 reicht", "main:900 está fuera de la carretera principal, que va de -10 a 500"],
    [() => run.addDetector("branch:2.5e2"), "branch:250 is off the branch road, which runs from above 250 to 500",
     "branch:250 liegt nicht auf der abzweigenden Straße, die von über 250 bis 500 reicht", "branch:250 está fuera del ramal, que va de más de 250 a 500"],
    [() => run.addDetector("side:3"), "'side:3' is not main:D or branch:D", "„side:3“ ist weder main:D noch branch:D", "«side:3» no es ni main:D ni branch:D"],
    [() => run.intervene({ tick: 5, car: 3, kmh: 0, ticks: 2 ** 60 }), "the ticks are not a number of ticks (1 or more)",
     "die Takte sind keine Anzahl von Takten (1 oder mehr)", "los pasos no son un número de pasos (1 o más)"],
    [() => run.open('{"tick_ms": 100}', "c.json").error, "c.json: tick_ms: the page's ticks read 50 ms of its clock each",
     "c.json: tick_ms: jeder Takt der Seite dauert auf ihrer Uhr 50 ms", "c.json: tick_ms: cada paso de la página dura 50 ms en su reloj"],
    [() => run.open('{"detectors": ["branch:100"]}', "c.json").error, "c.json: detectors[0]: branch:100 is off the branch road, which runs from above 250 to 500",
     "c.json: detectors[0]: branch:100 liegt nicht auf der abzweigenden Straße, die von über 250 bis 500 reicht",
     "c.json: detectors[0]: branch:100 está fuera del ramal, que va de más de 250 a 500"],
  ];
  try {
    for (const [said, english, german, spanish] of cases) {
      const message = said();
      for (const [language, text] of [["en", english], ["de", german], ["es", spanish]]) {
        modules.setLanguage(language);
        assert.equal(modules.messageText(message), text, `${language}: ${english}`);
      }
    }
  } finally {
    modules.setLanguage("en");
  }
  assert.deepEqual(run.detectors(), [], "nothing refused was placed");
  assert.deepEqual(run.interventions(), []);
});
