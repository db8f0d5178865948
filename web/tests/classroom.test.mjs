// The page as a class uses it, in Debian's Chromium, headless: on phones,
// tablets, Chromebooks and projectors (no horizontal scroll, the drawing
// scaled and sharp, the traffic still junction-sim's), by touch, with the
// sliders, in four languages, with axe-core's checks, by keyboard, and with
// the panels up to date after every step.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { readCatalogue } from "../catalogue.mjs";
import { openBrowser } from "./browser.mjs";
import { assertSame, press, shown, typeInto } from "./pagestate.mjs";
import { runSim, shellWords } from "./sim.mjs";

const Shots = process.env.JUNCTION_WEB_SHOTS;
const AxeScript = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
const catalogue = readCatalogue(new URL("../../translations", import.meta.url).pathname);
let browser;

before(async () => {
  browser = await openBrowser();
  if (Shots) mkdirSync(Shots, { recursive: true });
});
after(async () => {
  await browser?.close();
});

const run = (page, ticks) => page.evaluate((n) => window.junctionPage.run.runTicks(n, 0), ticks);

async function layoutOf(page) {
  return page.evaluate(() => {
    const root = document.documentElement;
    const form = document.getElementById("TForm1").getBoundingClientRect();
    const canvas = document.getElementById("Image1");
    return {
      scrollWidth: root.scrollWidth,
      clientWidth: root.clientWidth,
      scale: form.width / 580,
      formLeft: form.left,
      formRight: form.right,
      formBottom: form.bottom,
      canvas: [canvas.width, canvas.height],
      density: window.devicePixelRatio,
    };
  });
}

const Screens = [
  // name, width, height, density, touch, least scale of the form, screenshot
  ["phone", 390, 844, 3, true, 0.6, "web-phone.png"],
  ["small phone", 360, 640, 2, true, 0.55, null],
  ["phone in landscape", 844, 390, 3, true, 0.5, null],
  ["tablet in landscape", 1180, 820, 2, true, 1, null],
  ["tablet", 820, 1180, 2, true, 1.25, "web-tablet.png"],
  ["Chromebook", 1280, 800, 2, false, 1.25, "web-chromebook.png"],
  ["projector", 1920, 1080, 1, false, 2, "web-projector-1080.png"],
  ["4K projector", 3840, 2160, 1, false, 4, "web-projector-2160.png"],
];

test("every screen: no horizontal scroll, the form scaled to fit, the drawing sharp, the traffic junction-sim's", async () => {
  const sim = runSim(["--ticks", "200"]);
  for (const [name, width, height, density, touch, least, shot] of Screens) {
    const page = await browser.open("", { width, height, scale: density, touch });
    await press(page, ".", 3);
    const l = await layoutOf(page);
    const what = `${name}: ${JSON.stringify(l)}`;
    assert.ok(l.scrollWidth <= l.clientWidth, `${what}: a horizontal scroll`);
    assert.ok(l.scale >= least - 1e-9, what);
    // The whole form on the screen, in portrait and landscape.
    assert.ok(l.formLeft >= 0 && l.formRight <= width + 0.5 && l.formBottom <= height + 0.5, what);
    // The canvas has a device pixel for each pixel on the screen.
    assert.deepEqual(l.canvas, [Math.round(500 * density * l.scale), Math.round(408 * density * l.scale)], what);
    // The field is the model's, drawn to scale: the red car's outline where
    // the model has the car.
    const red = await page.evaluate((k) => {
      const v = window.junctionPage.run.cars();
      const c = document.getElementById("Image1").getContext("2d");
      return [...c.getImageData(Math.round((v[0] + 5) * k), Math.round(v[1] * k), 1, 1).data.slice(0, 3)];
    }, density * l.scale);
    assert.ok(red[0] > 200 && red[1] < 90 && red[2] < 90, `${what}: ${red}`);
    await run(page, 196);
    await press(page, ".");
    assertSame(await shown(page), sim, 200, name);
    if (touch) {
      // Where a finger uses the page, its targets are at least 44 x 44.
      const small = await page.evaluate(() =>
        [...document.querySelectorAll("#controls button, #controls select, #controls summary, #controls input:not([type=file]), #view button")]
          .filter((e) => e.offsetParent !== null)
          .map((e) => ({ id: e.id || e.textContent, r: e.getBoundingClientRect() }))
          .filter(({ r }) => r.width < 44 || r.height < 44)
          .map(({ id, r }) => `${id} ${r.width}x${r.height}`),
      );
      assert.deepEqual(small, [], `${name}: targets under 44 x 44 CSS px`);
    }
    if (Shots && shot) await page.screenshot({ path: join(Shots, shot) });
    await page.close();
  }
});

test("a tap on a phone selects the nearest car within a finger's reach, and a tap beside the roads none", async () => {
  const page = await browser.open("", { width: 390, height: 844, scale: 2, touch: true });
  // A car with no other within 80 px of it.
  let car = null;
  for (let tries = 0; tries < 40 && !car; tries++) {
    await run(page, 50);
    await press(page, ".");
    car = await page.evaluate(() => {
      const v = window.junctionPage.run.cars();
      const cars = [];
      for (let i = 0; i < 30; i++) if (v[i * 7 + 2] > 0) cars.push({ slot: i + 1, X: v[i * 7], Y: v[i * 7 + 1], Number: v[i * 7 + 3] });
      return cars.find((c) => cars.every((o) => o === c || Math.hypot(o.X - c.X, o.Y - c.Y) > 80) && c.X > 20 && c.X < 480) ?? null;
    });
  }
  assert.ok(car, "no lone car on the road");
  const box = await (await page.$("#Image1")).boundingBox();
  const k = box.width / 500;
  const selected = () => page.evaluate(() => window.junctionPage.selectedCar()?.number ?? null);
  const taps = [
    // offset on the screen in CSS px, the car taken
    [[0, 0], car.Number],
    [[15, 0], car.Number],
    [[0, 16], car.Number],
    [[-12, -12], car.Number],
  ];
  for (const [[dx, dy], number] of taps) {
    await page.evaluate(() => window.junctionPage.selectCar(0));
    await page.touchscreen.tap(box.x + car.X * k + dx, box.y + car.Y * k + dy);
    assert.equal(await selected(), number, `tap at ${dx}, ${dy}`);
    const panel = await page.$$eval("#carTable tr", (rows) => rows.map((r) => r.cells[1].textContent));
    assert.match(panel[0], new RegExp(`^${number} in slot ${car.slot} `));
  }
  // Above the main road no car ever drives: a tap there selects none.
  await page.touchscreen.tap(box.x + 250 * k, box.y + 40 * k);
  assert.equal(await selected(), null);
  assert.equal(await page.$$eval("#carTable tr", (rows) => rows.length), 0);
  // The zoom: larger, the drawing scrolls in its frame, not the page.
  const fit = (await layoutOf(page)).scale;
  for (let i = 0; i < 3; i++) await page.tap("#zoomIn");
  const zoomed = await layoutOf(page);
  assert.ok(zoomed.scale > fit * 1.9 && zoomed.scrollWidth <= zoomed.clientWidth, JSON.stringify([fit, zoomed]));
  assert.ok(await page.$eval("#formFrame", (f) => f.scrollWidth > f.clientWidth));
  await page.tap("#zoomFit");
  assert.equal((await layoutOf(page)).scale, fit);
  await page.close();
});

test("the sliders write valid texts into the boxes, and the run replays in junction-sim", async () => {
  const page = await browser.open("?seed=3");
  const slide = (option, value) =>
    page.$eval(`#slider-${option}`, (e, v) => {
      e.value = String(v);
      e.dispatchEvent(new Event("input", { bubbles: true }));
    }, value);
  await run(page, 100);
  await slide("turn", 35);
  await run(page, 200);
  await slide("min-group", 5);
  await slide("max-speed", 120);
  await run(page, 300);
  await press(page, ",");
  await press(page, ".");
  const boxes = await page.evaluate(() => ["Edit4", "Edit5", "Edit8"].map((id) => document.getElementById(id).value));
  assert.deepEqual(boxes, ["120", "35", "5"]);
  const command = await page.evaluate(() => window.junctionPage.run.commandLine());
  assert.match(command, /--set 1[0-9][0-9]:turn=35 (--set 3[0-9][0-9]:(max-speed=120|min-group=5) ?){2}$/);
  assertSame(await shown(page), runSim(shellWords(command).slice(1)), 600, "the sliders");
  // Typed texts: beyond the range, a note; not converting, the model's
  // message, which stays beside the slider after the bubble fades.
  const row = (option) =>
    page.evaluate((o) => {
      const text = (id) => {
        const e = document.getElementById(id);
        return e.hidden ? null : e.textContent;
      };
      return { slider: document.getElementById(`slider-${o}`).value, value: document.querySelector(`#slider-${o} + output`).textContent,
               range: text(`slider-${o}-range`), note: text(`slider-${o}-note`), problem: text(`slider-${o}-problem`) };
    }, option);
  const typed = [
    // box, text, slider, shown value, note, problem
    ["Edit5", "150", "turn", "100", "150 %", /^150 % lies outside 0 to 100 %, /, null],
    ["Edit5", "-5", "turn", "0", "-5 %", /^-5 % lies outside /, null],
    ["Edit5", "40", "turn", "40", "40 %", null, null],
    ["Edit8", "abc", "min-group", "5", "abc", null, "'abc' is not a valid integer value."],
    ["Edit8", "3", "min-group", "3", "3 cars", null, null],
  ];
  for (const [id, text, option, slider, value, note, problem] of typed) {
    await typeInto(page, id, text);
    // The settings are read four times a second: within five ticks.
    await press(page, ".", 5);
    await page.evaluate(() => document.querySelectorAll(".bubble").forEach((b) => b.remove()));
    const r = await row(option);
    const what = `${id}=${text}: ${JSON.stringify(r)}`;
    assert.equal(r.slider, slider, what);
    assert.equal(r.value, value, what);
    if (note) assert.match(r.note ?? "", note, what);
    else assert.equal(r.note, null, what);
    assert.equal(r.problem, problem, what);
  }
  await page.close();
});

test("after quick steps, a rewind or a pause every panel shows the tick shown", async () => {
  const page = await browser.open();
  await page.click("#addDetector");
  await run(page, 400);
  const panels = () =>
    page.evaluate(() => {
      const p = window.junctionPage;
      const d = p.run.detectors()[0];
      return {
        tick: p.run.shownTick(),
        passed: d.passed,
        table: document.querySelector("#detectorTable tr").cells[1].textContent,
        scene: document.getElementById("scene").textContent,
        tickText: document.getElementById("tickText").textContent,
        plots: document.getElementById("plots").getAttribute("aria-label"),
        carSpeed: document.querySelector("#carTable tr:nth-child(2) td")?.textContent ?? null,
        carModel: p.selectedCar() ? p.run.carPanel(p.selectedCar().slot, p.selectedCar().number)?.speedKmh : null,
      };
    });
  const check = (s, step) => {
    const what = `${step}: ${JSON.stringify(s)}`;
    assert.equal(s.table, `${s.passed} passed`, what);
    assert.match(s.scene, new RegExp(`^Tick ${s.tick} \\(`), what);
    assert.match(s.tickText, new RegExp(`^tick ${s.tick} \\(`), what);
    assert.match(s.plots, new RegExp(`up to ${(s.tick / 20).toFixed(2)} s:`), what);
    if (s.carModel !== null && s.carModel !== undefined) assert.equal(s.carSpeed, `${s.carModel.toFixed(1)} km/h`, what);
  };
  await press(page, "]");
  await press(page, ".", 25);
  check(await panels(), "25 steps");
  await press(page, ",", 7);
  check(await panels(), "7 back");
  await page.$eval("#rewind", (e) => {
    e.value = String(Number(e.max) - 100);
    e.dispatchEvent(new Event("input"));
  });
  check(await panels(), "rewound on the slider");
  await press(page, "p");
  await page.waitForFunction((t) => window.junctionPage.run.shownTick() > t + 3, { timeout: 60000 }, await page.evaluate(() => window.junctionPage.run.shownTick()));
  await press(page, "p");
  check(await panels(), "paused");
  await page.close();
});

// The texts on the page outside the form, and the attributes that are read
// out, in the elements not marked translate="no".
function pageTexts(page) {
  return page.evaluate(() => {
    const texts = [];
    const skip = (e) => e.closest("#TForm1, [translate=no]");
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      const t = n.textContent.trim();
      if (t && !skip(n.parentElement) && n.parentElement.tagName !== "SCRIPT") texts.push(t);
    }
    for (const e of document.body.querySelectorAll("[aria-label], [title], [placeholder], [alt]"))
      if (!skip(e)) for (const a of ["aria-label", "title", "placeholder", "alt"]) if (e.getAttribute(a)) texts.push(e.getAttribute(a));
    texts.push(document.title);
    return texts;
  });
}

const escape = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

function patterns(language) {
  const messages = language === "en" ? Object.fromEntries(Object.entries(catalogue.sources).map(([k, s]) => [k, s.source])) : catalogue.messages[language];
  return Object.values(messages).map((t) => new RegExp(`^${t.split(/%[1-9]/).map(escape).join("[\\s\\S]+?")}$`));
}

const Languages = [
  // browser's languages, the page's, its title, the tick's text at 601, a detector's mean speed
  [["de-DE", "de"], "de", "Verkehr an der Abzweigung", "Takt 601 (30,05 s)", /^\d+,\d km\/h$/],
  [["fr-FR"], "fr", "Circulation à l'embranchement", "pas 601 (30,05 s)", /^\d+,\d km\/h$/],
  [["es-ES", "es"], "es", "Tráfico en el cruce", "paso 601 (30,05 s)", /^\d+,\d km\/h$/],
  [["de-AT"], "de", "Verkehr an der Abzweigung", "Takt 601 (30,05 s)", /^\d+,\d km\/h$/],
  [["it-IT", "fr-CA"], "fr", "Circulation à l'embranchement", "pas 601 (30,05 s)", /^\d+,\d km\/h$/],
  [["ja-JP"], "en", "Junction traffic", "tick 601 (30.05 s)", /^\d+\.\d km\/h$/],
];

test("the page in the browser's language: every text through the catalogue, numbers as the language writes them", async () => {
  const names = new Set(catalogue.languages.map((l) => (l === "en" ? "English" : catalogue.messages[l]["Page\u0004English"])));
  for (const [languages, language, title, tickText, speed] of Languages) {
    // A link with a parameter it does not know: its message goes through the catalogue too.
    const page = await browser.open("?colour=blue", { width: 1280, height: 800, languages });
    await page.click("#addDetector");
    await run(page, 600);
    await press(page, "]");
    await press(page, ".");
    assert.equal(await page.evaluate(() => document.documentElement.lang), language);
    assert.equal(await page.title(), title);
    assert.equal(await page.$eval("#tickText", (e) => e.textContent), tickText);
    assert.match(await page.$eval("#detectorTable tr", (r) => r.cells[3].textContent), speed);
    const known = patterns(language);
    const stray = (await pageTexts(page)).filter(
      (t) => !names.has(t) && !/^[\d\s.,:;%()+\-\u2212\u2013\u2014\u00d7\u00bd\u00bc\u25c0\u25b6\ufe0e/]*$/.test(t) && !known.some((p) => p.test(t)),
    );
    assert.deepEqual(stray, [], `${language}: texts not from the catalogue`);
    if (Shots && language === "de" && languages[0] === "de-DE") await page.screenshot({ path: join(Shots, "web-german.png") });
    await page.close();
  }
  // The switch: the choice holds over a reload; the form keeps its texts.
  const page = await browser.open("", { languages: ["de-DE"] });
  assert.equal(await page.$eval("#restart", (e) => e.textContent), "Neu starten");
  await page.select("#language", "es");
  assert.equal(await page.$eval("#restart", (e) => e.textContent), "Reiniciar");
  assert.equal(await page.$eval("#Label1", (e) => e.textContent), "Min Speed");
  assert.equal(await page.$eval("#Button1", (e) => e.textContent), "Pause");
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.junctionPage && window.junctionPage.framesDrawn > 0, { timeout: 60000 });
  assert.equal(await page.$eval("#restart", (e) => e.textContent), "Reiniciar");
  assert.equal(await page.$eval("#language", (e) => e.value), "es");
  await page.select("#language", "en");
  await page.close();
});

test("the engine's messages in the page's language: a refused scenario, a detector off the road, a bad intervention", async () => {
  const dir = mkdtempSync(join(tmpdir(), "junction-messages-"));
  const file = join(dir, "b.json");
  writeFileSync(file, '{"seed": -1}');
  const cases = [
    // language, the refused file, the detector at main:900, a hold of 1e300 s
    ["en", "b.json: seed: -1 is not a seed (0 to 4294967295).", "main:900 is off the main road, which runs from -10 to 500",
     "The car cannot be held: the ticks are not a number of ticks (1 or more)."],
    ["de", "b.json: seed: -1 ist kein Startwert (0 bis 4294967295).", "main:900 liegt nicht auf der Hauptstraße, die von -10 bis 500 reicht",
     "Das Auto kann nicht gehalten werden: die Takte sind keine Anzahl von Takten (1 oder mehr)."],
  ];
  try {
    for (const [language, refused, offRoad, held] of cases) {
      const page = await browser.open("", { languages: [language] });
      await page.select("#language", language);
      const said = () => page.$eval("#copied", (e) => e.textContent);
      await (await page.$("#openFile")).uploadFile(file);
      await page.waitForFunction(() => document.getElementById("copied").textContent !== "", { timeout: 60000 });
      assert.equal(await said(), refused, language);
      await typeInto(page, "detectorPlace", "main:900");
      await page.click("#addDetector");
      assert.equal(await page.$eval("#detectorError", (e) => e.textContent), offRoad, language);
      await run(page, 200);
      await press(page, "]");
      await page.$eval("#interventionPanel", (e) => (e.open = true));
      await typeInto(page, "holdSeconds", "1e300");
      await page.click("#hold");
      assert.equal(await said(), held, language);
      assert.deepEqual(await page.evaluate(() => [window.junctionPage.run.detectors().length, window.junctionPage.run.interventions().length]), [0, 0]);
      if (Shots && language === "de") {
        const panel = await page.$("#detectorError");
        await panel.evaluate((e) => e.scrollIntoView({ block: "center" }));
        await page.screenshot({ path: join(Shots, "web-german-messages.png") });
      }
      // The message shown follows a change of language.
      await page.select("#language", "en");
      assert.equal(await page.$eval("#detectorError", (e) => e.textContent), cases[0][2], language);
      await page.close();
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

async function axe(page) {
  await page.addScriptTag({ path: AxeScript });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"] },
      resultTypes: ["violations"],
    });
    return result.violations
      .filter((v) => v.impact === "serious" || v.impact === "critical")
      .map((v) => ({ id: v.id, nodes: v.nodes.map((n) => n.target.join(" ")) }));
  });
}

test("axe-core finds no serious or critical fault, but the form's own red; the keyboard reaches everything in DOM order", async () => {
  for (const [what, options] of [["desktop", {}], ["phone", { width: 390, height: 844, scale: 2, touch: true }], ["German", { languages: ["de"] }]]) {
    const page = await browser.open("", options);
    await page.click("#addDetector");
    await run(page, 300);
    await press(page, "]");
    await press(page, ".");
    // The form as it is: its red on grey (doc/accessibility.md), and, on
    // a phone where the whole form is shown at 0.6 of its size, its boxes
    // closer than 24 px, whose settings the sliders offer at 44 px.
    const form = new Set(["#Label4", "#Edit2"]);
    const shrunk = options.touch ? new Set(["#Edit1", "#Edit2", "#Edit3", "#Edit4", "#Edit5", "#Edit7", "#Edit8", "#Edit9", "#Button1"]) : new Set();
    const faults = (await axe(page, what))
      .map((v) => ({ ...v, nodes: v.nodes.filter((n) => !(v.id === "color-contrast" && form.has(n.split(" ")[0])) && !(v.id === "target-size" && shrunk.has(n))) }))
      .filter((v) => v.nodes.length > 0);
    assert.deepEqual(faults, [], what);
    await page.close();
  }
  const page = await browser.open();
  assert.deepEqual(await page.$$eval("[tabindex]", (es) => es.filter((e) => e.tabIndex > 0).map((e) => e.id)), []);
  // Cars by keyboard: ] and [ go along the cars in the order they entered,
  // and the live text says which is selected.
  await run(page, 300);
  await press(page, ".");
  const order = await page.evaluate(() => {
    const v = window.junctionPage.run.cars();
    const n = [];
    for (let i = 0; i < 30; i++) if (v[i * 7 + 2] > 0) n.push(v[i * 7 + 3]);
    return n.sort((a, b) => a - b);
  });
  const selected = () => page.evaluate(() => window.junctionPage.selectedCar()?.number);
  await press(page, "]");
  assert.equal(await selected(), order[0]);
  await press(page, "]");
  assert.equal(await selected(), order[1]);
  await press(page, "[", 2);
  assert.equal(await selected(), order[order.length - 1]);
  assert.match(await page.$eval("#scene", (e) => e.textContent), new RegExp(`^Tick 301 \\(15\\.05 s\\): ${order.length} cars on the road, .* Selected: car ${order[order.length - 1]} at `));
  assert.equal(await page.$eval("#scene", (e) => e.getAttribute("aria-live")), "polite");
  // Each plot has a text alternative of its figures.
  const plots = await page.evaluate(() => ["plots", "fundamental"].map((id) => document.getElementById(id).getAttribute("aria-label")));
  assert.match(plots[0], /^The last minute up to 15\.05 s: red car speed .* km\/h, mean speed .* km\/h, \d+ cars on the road, queue \d+\.$/);
  assert.match(plots[1], /^Fundamental diagram, 1 points; the latest: [\d,]+ veh\/h at [\d.]+ veh\/km\.$/);
  // The Tab key goes from the form's Pause through its boxes to the drawing's
  // buttons and on to the controls.
  await page.evaluate(() => document.activeElement.blur());
  const ids = [];
  for (let i = 0; i < 14; i++) {
    await page.keyboard.press("Tab");
    ids.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(ids, ["Button1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit7", "Edit8", "Edit9", "zoomOut", "zoomFit", "zoomIn", "present", "back"]);
  await page.close();
});

test("presentation: the drawing fills the screen with the scenario's caption and large figures, and Escape leaves it", async () => {
  const dir = mkdtempSync(join(tmpdir(), "junction-present-"));
  try {
    const file = join(dir, "lesson.json");
    writeFileSync(file, JSON.stringify({ description: "Groups of turning cars slow the main road.", turn: 40 }));
    const page = await browser.open("", { width: 1920, height: 1080 });
    await (await page.$("#openFile")).uploadFile(file);
    await page.waitForFunction(() => document.getElementById("copied").textContent.startsWith("Opened"));
    await run(page, 600);
    await press(page, ".");
    const before = (await layoutOf(page)).scale;
    await page.keyboard.press("F11");
    await page.waitForFunction(() => document.documentElement.classList.contains("presenting"));
    const p = await page.evaluate(() => ({
      caption: document.getElementById("caption").hidden ? null : document.getElementById("caption").textContent,
      controls: getComputedStyle(document.getElementById("controls")).display,
      figures: [...document.querySelectorAll("#figures .label")].map((e) => e.textContent),
      values: [...document.querySelectorAll("#figures .value")].map((e) => e.textContent),
      size: parseFloat(getComputedStyle(document.querySelector("#figures .value")).fontSize),
      button: document.getElementById("present").textContent,
    }));
    const l = await layoutOf(page);
    assert.equal(p.caption, "Groups of turning cars slow the main road.");
    assert.equal(p.controls, "none");
    assert.deepEqual(p.figures, ["Time", "Cars on the road", "Mean speed", "Queue"]);
    assert.equal(p.values[0], "30.1 s");
    assert.ok(p.size >= 48, JSON.stringify(p));
    assert.ok(l.scale > before && l.scrollWidth <= l.clientWidth, JSON.stringify([before, l]));
    assert.equal(p.button, "Leave presentation (Esc)");
    if (Shots) await page.screenshot({ path: join(Shots, "web-presentation.png") });
    await page.keyboard.press("Escape");
    await page.click("#present").catch(() => {});
    await page.waitForFunction(() => !document.documentElement.classList.contains("presenting"));
    assert.equal((await layoutOf(page)).scale, before);
    await page.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
