// The lessons in the page, in Debian's Chromium, headless: an intervention
// made by touch, the space-time diagram's held marks, Compare's twin, the
// built-in scenarios and the links that carry a whole lesson, each against
// junction-sim.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { after, before, test } from "node:test";
import { openBrowser } from "./browser.mjs";
import { displaysAt, runSim, runSimLastTick, shellWords, traceCarsAt } from "./sim.mjs";

const Shots = process.env.JUNCTION_WEB_SHOTS;
let browser;

before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

// Every tick from..to that the page's run (or its twin) holds: the cars and
// the three display boxes, read in the page in one go.
async function ticksOf(page, from, to, side = "run") {
  return page.evaluate(
    (from, to, side) => {
      const p = window.junctionPage;
      const run = side === "twin" ? p.lessons.compare.open.twin : p.run;
      const shown = run.shownTick();
      const states = [];
      for (let t = from; t <= to; t++) {
        if (!run.showTick(t)) throw new Error(`tick ${t} is not kept`);
        const v = run.cars();
        const cars = [];
        for (let i = 0; i < 30; i++)
          if (v[i * 7 + 2] > 0)
            cars.push({ slot: i + 1, X: v[i * 7], Y: v[i * 7 + 1], Kind: v[i * 7 + 2], Number: v[i * 7 + 3],
                        Leader: v[i * 7 + 4], Speed: v[i * 7 + 5], Pos: v[i * 7 + 6] });
        states.push({ tick: t, cars, boxes: [run.display(0), run.display(1), run.display(2), run.failure()] });
      }
      run.showTick(shown);
      return states;
    },
    from,
    to,
    side,
  );
}

function assertTickForTick(states, sim, what) {
  for (const s of states) {
    assert.deepEqual(s.cars, traceCarsAt(sim.traceRows, s.tick), `${what}: the cars after tick ${s.tick}`);
    assert.deepEqual(s.boxes, displaysAt(sim.displayRows, s.tick), `${what}: the boxes after tick ${s.tick}`);
  }
}

// Runs n ticks, failed ones among them (runTicks stops after one).
async function runTicks(page, n) {
  await page.evaluate((n) => {
    const p = window.junctionPage;
    const to = p.run.shownTick() + n;
    while (p.run.shownTick() < to) p.run.runTicks(to - p.run.shownTick(), 0);
    p.draw(true);
  }, n);
}

async function copied(page, selector) {
  await page.evaluate(() => (document.getElementById("copied").textContent = ""));
  await page.click(selector);
  await page.waitForFunction(() => document.getElementById("copied").textContent !== "");
  const text = await page.$eval("#copied", (e) => e.textContent);
  return text.slice(text.indexOf(": ") + 2);
}

// Where the car numbered number is drawn, in the page's coordinates.
async function carOnScreen(page, number) {
  return page.evaluate((number) => {
    const v = window.junctionPage.run.cars();
    // The drawing area as the page lays it out, scaled to the screen.
    const r = document.getElementById("Image1").getBoundingClientRect();
    const g = window.junctionPage.run.counters();
    for (let i = 0; i < 30; i++)
      if (v[i * 7 + 2] > 0 && v[i * 7 + 3] === number)
        return { x: r.left + (v[i * 7] * r.width) / g.FieldW, y: r.top + (v[i * 7 + 1] * r.height) / g.FieldH };
    return undefined;
  }, number);
}

test("a car braked by touch equals junction-sim --intervene of the copied command, tick for tick, and the diagram marks it held", async () => {
  const page = await browser.open("?seed=3&turn=0", { touch: true, width: 800, height: 1400 });
  await runTicks(page, 240);
  // The middle car of the road, tapped on the screen.
  const car = await page.evaluate(() => {
    const v = window.junctionPage.run.cars();
    const cars = [];
    for (let i = 0; i < 30; i++) if (v[i * 7 + 2] > 0) cars.push({ number: v[i * 7 + 3], pos: v[i * 7 + 6] });
    cars.sort((a, b) => a.pos - b.pos);
    return cars[Math.floor(cars.length / 2)].number;
  });
  const at = await carOnScreen(page, car);
  await page.touchscreen.tap(at.x, at.y);
  assert.equal(await page.evaluate(() => window.junctionPage.selectedCar()?.number), car);
  await page.$eval("#interventionPanel", (e) => (e.open = true));
  await page.$eval("#spaceTimePanel", (e) => (e.open = true));
  // The button tapped where the page has put it, scrolled into view.
  await (await page.$("#brake")).tap();
  assert.deepEqual(await page.evaluate(() => window.junctionPage.run.interventions()), [{ tick: 241, car, kmh: 0, ticks: 60 }]);
  await runTicks(page, 360);
  const command = await copied(page, "#command");
  assert.ok(command.includes(`--intervene 241:${car}=0:60`), command);
  const sim = runSim(shellWords(command).slice(1));
  assertTickForTick(await ticksOf(page, 1, 600), sim, "the braked run");

  // The diagram's band lies where the trace has the car from 241 to 300;
  // the pixel under the band's middle is orange.
  await page.waitForFunction(() => window.junctionPage.lessons.diagramTick === 600);
  const marks = await page.evaluate(() => {
    const run = window.junctionPage.run;
    const canvas = document.getElementById("spaceTime");
    return { tracks: run.spaceTime(0, 600).filter((t) => t.held.length > 0).map((t) => ({ number: t.number, held: t.held, firstTick: t.firstTick, pos: Array.from(t.pos) })),
             width: canvas.width / devicePixelRatio, height: canvas.height / devicePixelRatio };
  });
  assert.equal(marks.tracks.length, 1);
  const [held] = marks.tracks;
  assert.equal(held.number, car);
  assert.deepEqual(held.held, [241, 300]);
  const traced = sim.traceRows.filter((r) => Number(r.number) === car && Number(r.tick) >= 241 && Number(r.tick) <= 300);
  assert.deepEqual(held.pos.slice(241 - held.firstTick, 301 - held.firstTick), traced.map((r) => Math.fround(Number(r.pos))));
  const colour = await page.evaluate((pos) => {
    const canvas = document.getElementById("spaceTime");
    const a = { left: 40, right: canvas.width / devicePixelRatio - 46, top: 18, bottom: canvas.height / devicePixelRatio - 20 };
    const x = a.left + 0.5 + ((270 - 0) * (a.right - a.left - 1)) / 1199;
    const y = a.bottom - 0.5 - (pos * (a.bottom - a.top - 1)) / 500;
    return Array.from(canvas.getContext("2d").getImageData(Math.round(x * devicePixelRatio), Math.round(y * devicePixelRatio), 1, 1).data);
  }, held.pos[270 - held.firstTick]);
  assert.ok(colour[0] > 200 && colour[1] > 90 && colour[1] < 190 && colour[2] < 80, `orange under the band: ${colour}`);
  if (Shots) {
    mkdirSync(Shots, { recursive: true });
    await (await page.$("#spaceTimePanel")).screenshot({ path: `${Shots}/spacetime.png` });
  }
  await page.close();
});

test("Compare's twin runs in lockstep with its own texts and equals junction-sim of its copied command", async () => {
  const page = await browser.open("?seed=8&min-interval=20", { width: 1100, height: 1600 });
  await runTicks(page, 500);
  await page.$eval("#comparePanel", (e) => (e.open = true));
  await page.keyboard.press("m");
  await page.waitForSelector("#twin-min-group");
  await page.$eval("#twin-min-group", (e) => e.select());
  await page.type("#twin-min-group", "6");
  await page.evaluate(() => document.activeElement.blur());
  // Both go on: a step by key, then a stretch, the twin following each.
  await page.keyboard.press(".");
  await runTicks(page, 499);
  const ticks = await page.evaluate(() => [window.junctionPage.run.shownTick(), window.junctionPage.lessons.compare.open.twin.shownTick()]);
  assert.deepEqual(ticks, [1000, 1000]);
  const twinCommand = await copied(page, "#comparePanel figure:nth-child(2) button");
  const runCommand = await copied(page, "#comparePanel figure:nth-child(1) button");
  assert.match(twinCommand, /--set 5[0-9][0-9]:min-group=6/);
  assert.ok(!runCommand.includes("min-group=6"), runCommand);
  assertTickForTick(await ticksOf(page, 490, 1000, "twin"), runSim(shellWords(twinCommand).slice(1)), "the twin");
  assertTickForTick(await ticksOf(page, 490, 1000), runSim(shellWords(runCommand).slice(1)), "the run");
  const table = await page.$$eval("#compareTable tr", (rows) => rows.map((r) => Array.from(r.cells, (c) => c.textContent)));
  assert.deepEqual(table[0], ["", "this run", "the twin", "difference"]);
  const perHour = table.find((r) => r[0] === "car per hour");
  assert.equal(perHour[1], await page.$eval("#Edit9", (e) => e.value));
  if (Shots) {
    mkdirSync(Shots, { recursive: true });
    await (await page.$("#comparePanel")).screenshot({ path: `${Shots}/compare.png` });
  }
  // Rewound, both show the tick: the twin keeps the shared past.
  await page.evaluate(() => window.junctionPage.seek(300));
  assert.equal(await page.evaluate(() => window.junctionPage.lessons.compare.open.twin.shownTick()), 300);
  await page.close();
});

test("a link with typed changes, interventions, a detector and 50,000 ticks reproduces the state", async () => {
  const page = await browser.open("?seed=12", { width: 1100, height: 1400 });
  await runTicks(page, 300);
  await page.evaluate(() => window.junctionPage.run.setText(4, "35")); // turn
  await runTicks(page, 20000);
  await page.evaluate(() => window.junctionPage.run.setText(5, "8,5")); // min interval: a bad text, failed reads
  await runTicks(page, 100);
  await page.evaluate(() => window.junctionPage.run.setText(5, "9"));
  await runTicks(page, 9600);
  // A car held by the keyboard: the first one, chosen with ].
  await page.keyboard.press("]");
  const car = await page.evaluate(() => window.junctionPage.selectedCar().number);
  await page.$eval("#interventionPanel", (e) => (e.open = true));
  await page.$eval("#holdKmh", (e) => (e.value = "12.5"));
  await page.$eval("#holdSeconds", (e) => (e.value = "4"));
  await page.keyboard.press("h");
  await page.evaluate(() => window.junctionPage.run.addDetector("branch:400"));
  await runTicks(page, 20000);
  await page.keyboard.press("]");
  const selected = await page.evaluate(() => window.junctionPage.selectedCar().number);
  assert.equal(await page.evaluate(() => window.junctionPage.run.shownTick()), 50000);
  const link = await copied(page, "#lessonLink");
  const search = new URL(link).search;
  // Copy link gives the same: the short link could not carry this run.
  assert.equal(new URL(await copied(page, "#link")).search, search);
  assert.ok(search.length < 400, `a compact link: ${search}`);
  const command = await page.evaluate(() => window.junctionPage.run.commandLine());
  assert.ok(command.includes(`--intervene 30001:${car}=12.5:80`), command);
  assert.match(command, /--set 3[0-9][0-9]:turn=35 .*min-interval=8,5 .*min-interval=9/);

  const opened = await browser.open(search);
  const state = await opened.evaluate(() => {
    const p = window.junctionPage;
    return { tick: p.run.shownTick(), command: p.run.commandLine(), car: p.selectedCar()?.number, detectors: p.run.detectors().map((d) => d.name), running: p.isRunning() };
  });
  assert.deepEqual(state, { tick: 50000, command, car: selected, detectors: ["branch:400"], running: false });
  const sim = await runSimLastTick(shellWords(command).slice(1), 50000);
  assertTickForTick(await ticksOf(opened, 50000, 50000), sim, "the link");
  assertTickForTick(await ticksOf(page, 50000, 50000), sim, "the page");
  await opened.close();
  await page.close();
});

test("a lesson's link that cannot be read is refused by name, and the page starts as it would without it", async () => {
  const cases = [
    ["?lesson=AAAA", "The link: lesson: not a lesson written by the page (the link may be cut short)."],
    ["?lesson=x!y", "The link: lesson: not a lesson written by the page (the link may be cut short)."],
    ["?lesson=&seed=4", "The link: seed: not a parameter of a lesson's link."],
  ];
  for (const [search, message] of cases) {
    const page = await browser.open(search);
    assert.equal(await page.$eval("#copied", (e) => e.textContent), message, search);
    assert.deepEqual(await page.evaluate(() => [window.junctionPage.run.seed(), document.getElementById("Edit5").value]), [0, "15"], search);
    await page.close();
  }
});

test("the lesson panel sets up each step, on a phone's screen", async () => {
  const page = await browser.open("", { width: 390, height: 844, touch: true, scale: 3 });
  await page.$eval("#lessonPanel", (e) => (e.open = true));
  for (const [lesson, step, panel, texts] of [
    [2, 1, "spaceTimePanel", { Edit5: "30", Edit8: "1" }],
    [3, 1, "plotsPanel", { Edit5: "15", Edit7: "30" }],
  ]) {
    await page.tap(`#lesson${lesson} summary`);
    await page.tap(`#lesson${lesson}step${step}`);
    const state = await page.evaluate((panel) => {
      const value = (id) => document.getElementById(id).value;
      return { open: document.getElementById(panel).open, running: window.junctionPage.isRunning(), tick: window.junctionPage.run.shownTick(),
               texts: { Edit5: value("Edit5"), Edit7: value("Edit7"), Edit8: value("Edit8") } };
    }, panel);
    assert.equal(state.open, true, `lesson ${lesson}`);
    assert.equal(state.running, true, `lesson ${lesson}`);
    for (const [id, text] of Object.entries(texts)) assert.equal(state.texts[id], text, `lesson ${lesson}: ${id}`);
    // Nothing of the panel is wider than the phone's screen.
    const overflow = await page.$eval("#lessonPanel", (e) => e.getBoundingClientRect().right);
    assert.ok(overflow <= 390, `the panel ends at ${overflow}`);
  }
  // Lesson 2's change of min group comes at 60 s, as junction-sim's --set.
  await page.evaluate(() => window.junctionPage.setRunning(false));
  await page.tap("#lesson2step1");
  await page.evaluate(() => window.junctionPage.setRunning(false));
  await runTicks(page, 1300);
  const command = await page.evaluate(() => window.junctionPage.run.commandLine());
  const changes = shellWords(command).slice(1).filter((w) => w.includes("min-group="));
  assert.equal(changes.length, 1, command);
  assert.match(changes[0], /^12[0-9][0-9]:min-group=6$/);
  if (Shots) await (await page.$("#lessonPanel")).screenshot({ path: `${Shots}/lesson-panel.png` });
  await page.close();
});

test("every scenario of data/scenarios opens from the menu and runs as junction-sim --scenario, tick for tick, or is refused in one sentence naming the key", async () => {
  const { readdirSync } = await import("node:fs");
  const folder = new URL("../../data/scenarios/", import.meta.url).pathname;
  const refused = {
    "turn-and-group-sweep.json": "turn-and-group-sweep.json: sweep: a sweep scenario runs in junction-sim or Python; the page runs single runs.",
  };
  const page = await browser.open("", { width: 1100, height: 1400 });
  const names = await page.$$eval("#scenarioMenu option", (options) => options.map((o) => o.value));
  assert.deepEqual(names, readdirSync(folder).filter((f) => f.endsWith(".json")).sort());
  for (const name of names) {
    await page.select("#scenarioMenu", name);
    const description = await page.$eval("#scenarioDescription", (e) => e.textContent);
    const file = JSON.parse((await import("node:fs")).readFileSync(folder + name, "utf8"));
    assert.equal(description, file.description, name);
    await page.evaluate(() => window.junctionPage.setRunning(false));
    await page.evaluate(() => (document.getElementById("copied").textContent = ""));
    await page.click("#scenarioOpen");
    const said = await page.$eval("#copied", (e) => e.textContent);
    if (refused[name]) {
      assert.equal(said, refused[name]);
      continue;
    }
    assert.ok(said.startsWith(`Opened ${name}`), said);
    // As junction-sim runs it: its length, and the page pauses there.
    await page.evaluate(() => window.junctionPage.setRunning(true));
    await page.evaluate(() => window.junctionPage.setSpeed(7));
    await page.waitForFunction(() => !window.junctionPage.isRunning(), { timeout: 120000 });
    const ticks = file.ticks ?? 1200;
    assert.equal(await page.evaluate(() => window.junctionPage.run.shownTick()), ticks, name);
    assertTickForTick(await ticksOf(page, 1, ticks), runSim(["--scenario", folder + name]), name);
  }
  await page.close();
});
