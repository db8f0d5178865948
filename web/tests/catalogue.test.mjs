// The page's message catalogue (translations/*.ts through web/catalogue.mjs):
// every text is translated into every language, with the same placeholders;
// every text the page's code and index.html pass to the catalogue is in it,
// and every text in it is used. Under node, without a browser; the page's
// browser test checks the texts on the page itself.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { Separator, readCatalogue, readTsFile } from "../catalogue.mjs";
import { loadEngine } from "./engine.mjs";

const web = new URL("..", import.meta.url).pathname;
const translations = new URL("../../translations", import.meta.url).pathname;
const catalogue = readCatalogue(translations);

test("English and the three translations, each complete", () => {
  assert.deepEqual([...catalogue.languages].sort(), ["de", "en", "es", "fr"]);
  for (const language of ["de", "fr", "es"]) assert.deepEqual(catalogue.missing[language], [], `untranslated in ${language}`);
});

test("each translation has its source's placeholders, and no translation is its source by mistake", () => {
  const placeholders = (text) => [...text.matchAll(/%[1-9]/g)].map((m) => m[0]).sort();
  for (const [language, messages] of Object.entries(catalogue.messages))
    for (const [key, translation] of Object.entries(messages)) {
      const { source } = catalogue.sources[key];
      assert.deepEqual(placeholders(translation), placeholders(source), `${language}: ${JSON.stringify(source)}`);
    }
  // A text with a word in it reads differently in at least one language.
  for (const [key, { source }] of Object.entries(catalogue.sources)) {
    if (!/[a-z]{3}/i.test(source.replace(/%[1-9]/g, "").replace(/\b(km|veh|px|WebM|F11|Esc|Pos)\b/g, ""))) continue;
    const same = ["de", "fr", "es"].filter((l) => catalogue.messages[l][key] === source);
    assert.ok(same.length < 3, `${JSON.stringify(source)} is the same in every language`);
  }
});

// The texts the code hands to the catalogue: tr("..."), translate("Context",
// "..."), trNoop("...") and the lessons' lessonTr, lessonTrNoop and lessonNode
// with a literal, and index.html's data-tr texts and
// data-tr-attrs attributes.
function usedTexts() {
  const used = new Set();
  const literal = String.raw`"((?:[^"\\]|\\.)*)"`;
  for (const file of readdirSync(join(web, "src")).filter((f) => f.endsWith(".ts"))) {
    const code = readFileSync(join(web, "src", file), "utf8");
    for (const m of code.matchAll(new RegExp(String.raw`\b(?:tr|trNoop)\(\s*` + literal, "g"))) used.add("Page" + Separator + JSON.parse(`"${m[1]}"`));
    for (const m of code.matchAll(new RegExp(String.raw`\b(?:lessonTr|lessonTrNoop|lessonNode)\(\s*` + literal, "g"))) used.add("Lessons" + Separator + JSON.parse(`"${m[1]}"`));
    for (const m of code.matchAll(new RegExp(String.raw`\btranslate\(\s*` + literal + String.raw`\s*,\s*` + literal, "g")))
      used.add(JSON.parse(`"${m[1]}"`) + Separator + JSON.parse(`"${m[2]}"`));
  }
  const html = readFileSync(join(web, "index.html"), "utf8");
  const decode = (t) =>
    t.replace(/&#x([0-9a-f]+);/gi, (_, h) => String.fromCodePoint(parseInt(h, 16)))
      .replace(/&#([0-9]+);/g, (_, d) => String.fromCodePoint(Number(d)))
      .replace(/&hellip;/g, "\u2026").replace(/&minus;/g, "\u2212").replace(/&gt;/g, ">").replace(/&lt;/g, "<").replace(/&amp;/g, "&");
  for (const m of html.matchAll(/<(\w+)([^>]*)>([^<]*)(?=<)/g)) {
    const [, , attributes, content] = m;
    if (/\sdata-tr(\s|>|$)/.test(attributes + ">")) used.add("Page" + Separator + decode(content));
    const names = /data-tr-attrs="([^"]*)"/.exec(attributes)?.[1].split(/\s+/) ?? [];
    for (const name of names) {
      const value = new RegExp(`\\s${name}="([^"]*)"`).exec(attributes);
      assert.ok(value, `index.html: ${name} named in data-tr-attrs but missing: ${attributes}`);
      used.add("Page" + Separator + decode(value[1]));
    }
  }
  return used;
}

test("every text the page hands to the catalogue is in it, and every text in it is used", () => {
  const used = usedTexts();
  const known = new Set(Object.keys(catalogue.sources));
  // A page text may live in Shared, where the window has it too.
  const unknown = [...used].filter((key) => !known.has(key) && !known.has("Shared" + Separator + key.split(Separator)[1]));
  assert.deepEqual(unknown, [], "texts missing from translations/page_*.ts");
  const inCode = new Set([...used].map((key) => key.split(Separator)[1]));
  // Texts the engine hands over (a car's kind, the rule of its speed, how it
  // left the road) are shown through tr() of a value, not of a literal.
  const fromEngine = new Set([...readFileSync(join(web, "engine", "PageApi.cpp"), "utf8").matchAll(/"((?:[^"\\\n]|\\.)*)"/g)].map((m) => m[1]));
  const unused = Object.values(catalogue.sources)
    .filter((s) => s.context === "Page" || s.context === "Shared")
    .filter((s) => !inCode.has(s.source) && !fromEngine.has(s.source))
    .map((s) => s.source);
  assert.deepEqual(unused, [], "texts in the catalogue that nothing shows");
});

test("the engine's messages: every kind the engine words is in the catalogue, context Engine, and nothing else is there", async () => {
  const engine = await loadEngine();
  const run = new engine.PageRun();
  const kinds = run.messageKinds();
  run.delete();
  // A kind that is only its argument (a text as it is) reads the same in
  // every language.
  const worded = new Set(kinds.filter((k) => k.english.replace(/%[1-9]/g, "") !== "").map((k) => k.english));
  assert.ok(worded.has("%1 is not a seed (0 to 4294967295)") && worded.has("%1: %2"));
  const inCatalogue = Object.values(catalogue.sources).filter((s) => s.context === "Engine").map((s) => s.source);
  assert.deepEqual(inCatalogue.filter((source) => !worded.has(source)), [], "texts of context Engine that no kind of the engine has");
  assert.deepEqual([...worded].filter((source) => !inCatalogue.includes(source)), [], "kinds of the engine missing from translations/page_*.ts");
});

// The texts (source and disambiguation) that both the window's catalogue
// (window_<lang>.ts) and the page's own (page_ and lessons_<lang>.ts) hold,
// in the language's files of dir: each such text belongs in shared_<lang>.ts,
// translated once for both.
function textsOfBothFaces(dir, language) {
  const pairs = (faces) =>
    new Set(faces.flatMap((face) => {
      const path = join(dir, `${face}_${language}.ts`);
      return existsSync(path) ? readTsFile(path).map((m) => JSON.stringify([m.source, m.comment ?? ""])) : [];
    }));
  const page = pairs(["page", "lessons"]);
  return [...pairs(["window"])].filter((pair) => page.has(pair)).map((pair) => JSON.parse(pair)).sort();
}

test("a text both the window and the page show is translated once, in shared_*.ts", () => {
  for (const language of ["de", "fr", "es"]) assert.deepEqual(textsOfBothFaces(translations, language), [], language);
  const dir = mkdtempSync(join(tmpdir(), "junction-faces-"));
  try {
    const ts = (context, body) =>
      `<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE"><context><name>${context}</name>${body}</context></TS>\n`;
    const message = (source, comment, translation) =>
      `<message><source>${source}</source>${comment ? `<comment>${comment}</comment>` : ""}<translation>${translation}</translation></message>`;
    writeFileSync(join(dir, "window_de.ts"), ts("TCarPanelWindow",
      message("Plots", "", "Diagramme") + message("speed", "", "Geschwindigkeit") + message("Pause &amp; go", "", "Halt &amp; los") +
      message("left", "", "verlassen")));
    writeFileSync(join(dir, "page_de.ts"), ts("Page",
      message("Plots", "", "Diagramme") + message("speed", "the speed of the animation", "Tempo") + message("Pause &amp; go", "", "Halt und los")));
    writeFileSync(join(dir, "lessons_de.ts"), ts("Lessons", message("left", "", "links")));
    writeFileSync(join(dir, "shared_de.ts"), ts("Shared", message("Restart", "", "Neu starten")));
    // The same text and disambiguation in both faces is reported, whether
    // translated alike or not and from the page's or the lessons' file; a
    // text disambiguated apart is not; shared_*.ts is no face's own.
    assert.deepEqual(textsOfBothFaces(dir, "de"), [["Pause & go", ""], ["Plots", ""], ["left", ""]]);
    assert.deepEqual(textsOfBothFaces(dir, "fr"), []);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test("a message marked unfinished, or an empty translation, counts as missing", () => {
  const dir = mkdtempSync(join(tmpdir(), "junction-catalogue-"));
  try {
    const ts = (body) => `<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE"><context><name>Page</name>${body}</context></TS>\n`;
    writeFileSync(join(dir, "page_de.ts"), ts(
      "<message><source>Done &amp; dusted</source><translation>Fertig &amp; erledigt</translation></message>" +
      '<message><source>Half</source><translation type="unfinished">Halb</translation></message>' +
      "<message><source>Empty</source><translation></translation></message>"));
    const c = readCatalogue(dir);
    assert.deepEqual(c.messages.de, { [`Page${Separator}Done & dusted`]: "Fertig & erledigt" });
    assert.deepEqual(c.missing.de, [`Page${Separator}Empty`, `Page${Separator}Half`]);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

// Qt's own lrelease, where the build found it, reads each file as the page's
// build does: as many finished translations, none unfinished.
test("Qt's lrelease reads the same finished translations from each file", { skip: !process.env.JUNCTION_LRELEASE && "no lrelease" }, () => {
  const dir = mkdtempSync(join(tmpdir(), "junction-lrelease-"));
  try {
    for (const file of readdirSync(translations).filter((f) => /^(page|shared)_[a-z]+\.ts$/.test(f))) {
      const output = execFileSync(process.env.JUNCTION_LRELEASE, [join(translations, file), "-qm", join(dir, "out.qm")], { encoding: "utf8" });
      const m = /Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)/.exec(output);
      assert.ok(m, `${file}: ${output}`);
      const ours = readTsFile(join(translations, file)).filter((x) => x.finished).length;
      assert.deepEqual([Number(m[1]), Number(m[2]), Number(m[3])], [ours, ours, 0], file);
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
