// The page in a real browser: Debian's Chromium, headless, against the page
// served from its folder. The page's state is compared with junction-sim's.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { after, before, test } from "node:test";
import { openBrowser } from "./browser.mjs";
import { displaysAt, runSim, shellWords, traceCarsAt } from "./sim.mjs";

const Shots = process.env.JUNCTION_WEB_SHOTS;
let browser;

before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

// What the page shows: the cars of the state shown, the three display boxes
// as the form shows them, the tick, the failure.
async function shown(page) {
  return page.evaluate(() => {
    const p = window.junctionPage;
    const v = p.run.cars();
    const cars = [];
    for (let i = 0; i < 30; i++)
      if (v[i * 7 + 2] > 0)
        cars.push({ slot: i + 1, X: v[i * 7], Y: v[i * 7 + 1], Kind: v[i * 7 + 2], Number: v[i * 7 + 3],
                    Leader: v[i * 7 + 4], Speed: v[i * 7 + 5], Pos: v[i * 7 + 6] });
    const failure = p.run.failure();
    const value = (id) => document.getElementById(id).value;
    return { tick: p.run.shownTick(), cars, boxes: [value("Edit1"), value("Edit2"), value("Edit9")],
             failure: failure ? p.run.errorText(failure) : "" };
  });
}

function assertSame(state, sim, tick, what) {
  assert.equal(state.tick, tick, `${what}: the tick shown`);
  assert.deepEqual(state.cars, traceCarsAt(sim.traceRows, tick), `${what}: the cars`);
  assert.deepEqual([...state.boxes, state.failure], displaysAt(sim.displayRows, tick), `${what}: the boxes`);
}

async function press(page, key, times = 1) {
  for (let i = 0; i < times; i++) await page.keyboard.press(key);
}

async function typeInto(page, id, text) {
  await page.focus(`#${id}`);
  await page.$eval(`#${id}`, (e) => e.select());
  await page.keyboard.press("Backspace");
  if (text) await page.type(`#${id}`, text);
  // Keys go to the page again, not to the box.
  await page.evaluate(() => document.activeElement.blur());
}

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
  if (Shots) await page.screenshot({ path: `${Shots}/web-bad-text.png`, clip: { x: 0, y: 0, width: 600, height: 430 } });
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
  const own = new Set(["/", "/page.css", "/engine.js", "/page.js", "/engine.wasm"]);
  for (const url of browser.requests) {
    const u = new URL(url);
    assert.equal(u.origin, browser.origin, url);
    assert.ok(own.has(u.pathname), url);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});
