// The page in a real browser: Debian's Chromium, headless, against the page
// served from its folder. The page's state is compared with junction-sim's.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { after, before, test } from "node:test";
import { openBrowser } from "./browser.mjs";
import { assertSame, press, shown, typeInto } from "./pagestate.mjs";
import { displaysAt, runSim, shellWords } from "./sim.mjs";

const Shots = process.env.JUNCTION_WEB_SHOTS;
let browser;

before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

test("after 37 steps the page's state equals junction-sim --ticks 37", async () => {
  const page = await browser.open();
  await press(page, ".", 37);
  assertSame(await shown(page), runSim(["--ticks", "37"]), 37, "37 steps");
  if (Shots) {
    mkdirSync(Shots, { recursive: true });
    await page.screenshot({ path: `${Shots}/web-37.png` });
  }
  await page.close();
});

test("a run with typed changes equals junction-sim fed the page's copied command over 2,000 ticks", async () => {
  const page = await browser.open("?seed=11");
  const typing = [
    [30, "Edit7", "6"],
    [400, "Edit3", "30"],
    [900, "Edit5", "45"],
    [1300, "Edit8", "1"],
    [1700, "Edit4", "80"],
  ];
  let at = 0;
  for (const [tick, id, text] of typing) {
    await page.evaluate((n) => window.junctionPage.run.runTicks(n, 0), tick - at);
    at = tick;
    await typeInto(page, id, text);
  }
  await page.evaluate((n) => window.junctionPage.run.runTicks(n, 0), 2000 - at);
  await press(page, ",");
  await press(page, ".");
  await page.click("#command");
  const command = await page.$eval("#copied", (e) => e.textContent);
  const words = shellWords(command.replace(/^.*?(junction-sim )/, "$1"));
  assert.equal(words[0], "junction-sim");
  assert.deepEqual(words.slice(1, 5), ["--ticks", "2000", "--seed", "11"]);
  assertSame(await shown(page), runSim(words.slice(1)), 2000, "the copied command");
  await page.close();
});

test("a bad text gives the model's exact message beside its box, and the red mark", async () => {
  const page = await browser.open();
  await typeInto(page, "Edit8", "2.5");
  await press(page, ".", 5);
  const message = "'2.5' is not a valid integer value.";
  assert.deepEqual(displaysAt(runSim(["--ticks", "5", "--set", "1:min-group=2.5"]).displayRows, 5)[3], message);
  const report = await page.evaluate(() => ({
    bubble: document.getElementById("bubble-6")?.textContent,
    marked: document.getElementById("Edit8").classList.contains("marked"),
    title: document.getElementById("Edit8").title,
    others: [...document.querySelectorAll("input.marked")].map((e) => e.id),
    outline: getComputedStyle(document.getElementById("Edit8")).outlineColor,
  }));
  assert.deepEqual(report, { bubble: message, marked: true, title: message, others: ["Edit8"], outline: "rgb(224, 0, 0)" });
  if (Shots) {
    const form = await (await page.$("#TForm1")).boundingBox();
    await page.screenshot({ path: `${Shots}/web-bad-text.png`, clip: { x: 0, y: form.y - 8, width: 600, height: 430 } });
  }
  // The next failing read of the same text brings no new message.
  await page.evaluate(() => document.getElementById("bubble-6").remove());
  await press(page, ".", 5);
  assert.equal(await page.$("#bubble-6"), null);
  // Mended, the mark goes.
  await typeInto(page, "Edit8", "3");
  assert.equal(await page.$eval("#Edit8", (e) => e.classList.contains("marked")), false);
  await page.close();
});

test("rewind and branch", async () => {
  const page = await browser.open();
  await page.evaluate(() => window.junctionPage.run.runTicks(300, 0));
  await press(page, ".");
  // Back along the history's slider, then step on with another text.
  await page.$eval("#rewind", (e) => {
    e.value = "120";
    e.dispatchEvent(new Event("input"));
  });
  assertSame(await shown(page), runSim(["--ticks", "301"]), 120, "rewound");
  await press(page, ",", 20);
  assert.equal((await shown(page)).tick, 100);
  await typeInto(page, "Edit5", "70");
  await press(page, ".", 50);
  const state = await shown(page);
  assert.equal(await page.evaluate(() => window.junctionPage.run.lastTick()), 150);
  const command = await page.evaluate(() => window.junctionPage.run.commandLine());
  assert.match(command, /--set 1[0-9][0-9]:turn=70$/);
  assertSame(state, runSim(shellWords(command).slice(1)), 150, "the branch");
  await page.close();
});

test("a shared link opens the state it names", async () => {
  const page = await browser.open("?seed=7&min-interval=5&max-speed=80&ticks=250&paused");
  assertSame(await shown(page), runSim(["--seed", "7", "--min-interval", "5", "--max-speed", "80", "--ticks", "250"]), 250, "the link");
  const inputs = await page.evaluate(() => ["Edit3", "Edit4", "Edit5", "Edit7", "Edit8"].map((id) => document.getElementById(id).value));
  assert.deepEqual(inputs, ["10", "80", "15", "5", "3"]);
  assert.equal(await page.$eval("#status", (e) => e.textContent), "paused");
  // The page's own link for that state is the same state again.
  await page.click("#link");
  const link = await page.$eval("#copied", (e) => e.textContent);
  const search = new URL(link.replace(/^.*?(http)/, "$1")).search;
  assert.deepEqual(
    Object.fromEntries(new URLSearchParams(search)),
    { seed: "7", "max-speed": "80", "min-interval": "5", ticks: "250", paused: "" },
  );
  await page.close();
});

test("the page runs at 20 ticks a second and makes no request beyond its own files", async () => {
  const page = await browser.open("", { paused: false, scale: 2 });
  const start = await page.evaluate(() => [window.junctionPage.run.shownTick(), performance.now()]);
  await page.waitForFunction((t) => window.junctionPage.run.shownTick() >= t + 20, { timeout: 60000 }, start[0]);
  const end = await page.evaluate(() => [window.junctionPage.run.shownTick(), performance.now()]);
  // At most one tick an event of 50 ms: never faster than 20 a second.
  assert.ok((end[0] - start[0]) / ((end[1] - start[1]) / 1000) <= 21, JSON.stringify([start, end]));
  // Drawn at the screen's density: two device pixels a pixel.
  assert.deepEqual(await page.$eval("#Image1", (c) => [c.width, c.height, c.style.width]), [1000, 816, "500px"]);
  if (Shots) await page.screenshot({ path: `${Shots}/web-page.png` });
  const own = new Set(["/", "/page.css", "/engine.js", "/page.js", "/engine.wasm", "/manifest.webmanifest", "/icon.svg", "/sw.js"]);
  for (const url of browser.requests) {
    const u = new URL(url);
    assert.equal(u.origin, browser.origin, url);
    assert.ok(own.has(u.pathname), url);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the form: its components, texts, places and tab order", async () => {
  const page = await browser.open();
  const form = await page.evaluate(() => {
    const origin = document.getElementById("TForm1").getBoundingClientRect();
    const place = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [r.left - origin.left, r.top - origin.top, r.width, r.height];
    };
    const ids = ["Button1", "Label9", "Edit9", "Label5", "Edit1", "Label4", "Edit2", "Label1", "Edit3", "Label2",
                 "Edit4", "Label3", "Edit5", "Label6", "Edit6", "Label7", "Edit7", "Label8", "Edit8", "Image1"];
    return Object.fromEntries(ids.map((id) => {
      const e = document.getElementById(id);
      return [id, { place: place(id), text: e.tagName === "INPUT" ? e.value : e.textContent, disabled: !!e.disabled, colour: getComputedStyle(e).color }];
    }));
  });
  const expected = {
    Button1: [[16, 8, 49, 25], "Pause"], Label9: [[8, 33, 57, 13], "car per hour"], Edit9: [[8, 50, 65, 21], "0"],
    Label5: [[8, 69, 53, 13], "car number"], Edit1: [[8, 83, 65, 21], "0"], Label4: [[8, 107, 65, 13], "red car speed"],
    Edit2: [[8, 126, 65, 21], "0"], Label1: [[8, 156, 51, 13], "Min Speed"], Edit3: [[8, 172, 65, 21], "10"],
    Label2: [[8, 204, 54, 13], "Max Speed"], Edit4: [[8, 220, 65, 21], "100"], Label3: [[6, 244, 71, 13], "turn > (0-100%)"],
    Edit5: [[8, 260, 65, 21], "15"], Label6: [[6, 284, 65, 13], "car on screen"], Edit6: [[8, 300, 65, 21], "30"],
    Label7: [[14, 327, 53, 13], "min interval"], Edit7: [[8, 343, 65, 21], "14"], Label8: [[14, 372, 46, 13], "min group"],
    Edit8: [[8, 388, 65, 21], "3"], Image1: [[80, 0, 500, 408], ""],
  };
  for (const [id, [place, text]] of Object.entries(expected)) {
    assert.deepEqual(form[id].place, place, id);
    if (id !== "Image1") assert.equal(form[id].text, text, id);
  }
  assert.equal(form.Edit6.disabled, true);
  assert.equal(form.Label4.colour, "rgb(255, 0, 0)");
  assert.equal(form.Edit2.colour, "rgb(255, 0, 0)");
  // Tab order: the button, then the boxes 1 to 9; the disabled Edit6 takes no focus.
  await page.evaluate(() => document.activeElement.blur());
  const order = [];
  for (let i = 0; i < 9; i++) {
    await page.keyboard.press("Tab");
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(order, ["Button1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit7", "Edit8", "Edit9"]);
  // The frame: white, black roads along y = 204 and to the corner, the red car.
  await press(page, ".", 3);
  const pixels = await page.evaluate(() => {
    const c = document.getElementById("Image1").getContext("2d");
    const at = (x, y) => [...c.getImageData(x, y, 1, 1).data.slice(0, 3)];
    const car = window.junctionPage.run.cars();
    return { white: at(100, 100), road: at(400, 204), branch: at(375, 306), red: at(car[0] + 4, car[1]) };
  });
  assert.deepEqual(pixels, { white: [255, 255, 255], road: [0, 0, 0], branch: [0, 0, 0], red: [255, 0, 0] });
  await page.close();
});

test("keys as in the window, and a car's panel with the rule that set its speed", async () => {
  const page = await browser.open();
  await press(page, ".", 120);
  await press(page, ",", 20);
  assert.equal(await page.evaluate(() => window.junctionPage.run.shownTick()), 100);
  await press(page, "+");
  assert.equal(await page.$eval("#speed", (e) => e.selectedOptions[0].textContent), "2\u00d7");
  await press(page, "-", 2);
  assert.equal(await page.$eval("#speed", (e) => e.selectedOptions[0].textContent), "\u00bd\u00d7");
  await press(page, "p");
  assert.equal(await page.$eval("#status", (e) => e.textContent), "running");
  await press(page, "p");
  assert.equal(await page.$eval("#status", (e) => e.textContent), "paused");
  const tick = await page.evaluate(() => window.junctionPage.run.shownTick());
  // A click on a car selects it: its panel names it and the rule of its speed.
  const car = await page.evaluate(() => {
    const v = window.junctionPage.run.cars();
    for (let i = 1; i < 30; i++) if (v[i * 7 + 2] > 0) return { X: v[i * 7], Y: v[i * 7 + 1], Number: v[i * 7 + 3] };
    return null;
  });
  const box = await (await page.$("#Image1")).boundingBox();
  await page.mouse.click(box.x + car.X + 0.5, box.y + car.Y + 0.5);
  const panel = await page.$$eval("#carTable tr", (rows) => Object.fromEntries(rows.map((r) => [r.cells[0].textContent, r.cells[1].textContent])));
  assert.match(panel.car, new RegExp(`^${car.Number} in slot `));
  assert.match(panel["speed set by"], /^(free acceleration|follow blend|held to the leader's speed|junction braking|released by a turning leader|none in this tick)$/);
  if (Shots) await page.screenshot({ path: `${Shots}/web-car-panel.png` });
  await press(page, "r");
  assert.equal(await page.evaluate(() => window.junctionPage.run.shownTick()), 0);
  assert.ok(tick > 0);
  await page.close();
});

test("a scenario file opens as the window opens it, and replays in junction-sim", async () => {
  const { mkdtempSync, writeFileSync, rmSync } = await import("node:fs");
  const { tmpdir } = await import("node:os");
  const { join } = await import("node:path");
  const dir = mkdtempSync(join(tmpdir(), "junction-page-"));
  try {
    const file = join(dir, "run.json");
    const scenario = { seed: 5, turn: 40, min_interval: "10", set: [{ tick: 300, box: "min-group", text: "5" }], detectors: ["main:150"] };
    writeFileSync(file, JSON.stringify(scenario));
    const page = await browser.open();
    const input = await page.$("#openFile");
    await input.uploadFile(file);
    await page.waitForFunction(() => document.getElementById("copied").textContent.startsWith("Opened"));
    await page.evaluate(() => window.junctionPage.run.runTicks(600, 0));
    await press(page, ",");
    await press(page, ".");
    assert.equal(await page.$eval("#Edit8", (e) => e.value), "5");
    assertSame(await shown(page), runSim(["--scenario", file, "--ticks", "600"]), 600, "the scenario");
    const detectors = await page.$$eval("#detectorTable tr", (rows) => rows.map((r) => r.cells[0].textContent));
    assert.deepEqual(detectors, ["main:150"]);
    await page.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test("the drawing area records as WebM where the browser has a recorder", async () => {
  const page = await browser.open("", { paused: false });
  const supported = await page.evaluate(() => typeof MediaRecorder !== "undefined" && MediaRecorder.isTypeSupported("video/webm"));
  if (!supported) return;
  await page.evaluate(() => {
    window.recorded = [];
    const create = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      window.recorded.push({ type: blob.type, size: blob.size });
      return create(blob);
    };
    HTMLAnchorElement.prototype.click = function () {};
  });
  await page.click("#record");
  await page.waitForFunction(() => window.junctionPage.run.shownTick() > 40, { timeout: 60000 });
  await new Promise((r) => setTimeout(r, 1500));
  await page.click("#record");
  await page.waitForFunction(() => window.recorded.length > 0, { timeout: 30000 });
  const [video] = await page.evaluate(() => window.recorded);
  assert.equal(video.type, "video/webm");
  assert.ok(video.size > 1000, JSON.stringify(video));
  await page.close();
});
