// Measures the web page: the WebAssembly step against the native one, the
// page's engine alone under node, "as fast as it goes" in headless Chromium
// in turns with junction-sim, the CPU use at 1x, the page's size compressed
// and the time to its first frame. Prints a Markdown table
// (doc/benchmarks.md keeps the last one).
//
// Usage: node web/bench.mjs   (after script/web --build-only and the native
// and WebAssembly builds of script/test; the paths below can be set)
//   JUNCTION_WEB_PAGE   the built page (build-web/page)
//   JUNCTION_WEB_PAGE_BEFORE  another build of the page (an earlier commit's)
//                       to run "as fast as it goes" in the same rounds, for a
//                       before and after measured side by side
//   STEP_LOOP_NATIVE    build/bin/traffic_step_loop
//   STEP_LOOP_WASM      build-wasm/bin/traffic_step_loop.js
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { openBrowser, PageDir } from "./tests/browser.mjs";
import { loadEngine } from "./tests/engine.mjs";

const root = new URL("..", import.meta.url).pathname;
const native = process.env.STEP_LOOP_NATIVE ?? join(root, "build/bin/traffic_step_loop");
const wasm = process.env.STEP_LOOP_WASM ?? join(root, "build-wasm/bin/traffic_step_loop.js");
const rows = [];
const row = (figure, value, goal = "", met = "") => rows.push([figure, value, goal, met]);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// 1. The step, side by side.
const stepOf = (command, args) => {
  const out = execFileSync(command, args, { encoding: "utf8" });
  return Number(/median_ns_per_tick ([0-9.]+)/.exec(out)[1]);
};
const nativeNs = stepOf(native, ["200000", "7"]);
const wasmNs = stepOf(process.execPath, [wasm, "200000", "7"]);
row("`Simulate`, defaults, native (x86-64, the step as chosen)", `${(nativeNs / 1000).toFixed(2)} µs`);
row("`Simulate`, defaults, WebAssembly under node", `${(wasmNs / 1000).toFixed(2)} µs (${(wasmNs / nativeNs).toFixed(2)} × native)`, "≤ 2 × native", wasmNs <= 2 * nativeNs ? "yes" : "no");

// The page's engine alone under node, as the page runs it as fast as it goes
// (bursts of 40 ms, every tick recorded in the history and the
// measurements), without drawing: what the engine gives before the page's
// own work.
{
  const engine = await loadEngine();
  const run = new engine.PageRun();
  run.runTicks(20000, 0);
  const rates = [];
  for (let r = 0; r < 5; r++) {
    const t0 = performance.now();
    for (let n = 0; n < 300000; ) n += run.runTicks(300000 - n, 40);
    rates.push(300000 / ((performance.now() - t0) / 1000));
  }
  run.delete();
  row("the page's engine alone under node (`runTicks` in 40 ms bursts, no drawing), median of 5", `${Math.round(median(rates) / 1000)}k ticks/s`);
}

// 2. to 5. In the browser.
const browser = await openBrowser();
try {
  // "As fast as it goes" side by side with the native runner, in turns:
  // the page's ticks a second over 400,000 ticks (after 20,000 to warm up),
  // then junction-sim's over 1,000,000 ticks of the same defaults, three
  // rounds; the medians.
  const sim = process.env.JUNCTION_SIM ?? join(root, "build/bin/junction-sim");
  const beforeDir = process.env.JUNCTION_WEB_PAGE_BEFORE;
  const before = beforeDir ? await openBrowser({ folder: beforeDir }) : undefined;
  // The page's ticks a second as fast as it goes, in a fresh page of b.
  const fastRate = async (b) => {
    const fast = await b.open("?speed=max", { paused: false });
    await fast.waitForFunction(() => window.junctionPage.run.shownTick() > 20000, { timeout: 120000, polling: 100 });
    const [t0, n0] = await fast.evaluate(() => [performance.now(), window.junctionPage.run.shownTick()]);
    await fast.waitForFunction((n0) => window.junctionPage.run.shownTick() >= n0 + 400000, { timeout: 300000, polling: 100 }, n0);
    const [t1, n1] = await fast.evaluate(() => [performance.now(), window.junctionPage.run.shownTick()]);
    await fast.close();
    return (n1 - n0) / ((t1 - t0) / 1000);
  };
  const pageRates = [];
  const simRates = [];
  const ratios = [];
  const beforeRatios = [];
  try {
    for (let round = 0; round < 3; round++) {
      pageRates.push(await fastRate(browser));
      const s0 = performance.now();
      execFileSync(sim, ["--ticks", "1000000"], { stdio: "ignore" });
      simRates.push(1000000 / ((performance.now() - s0) / 1000));
      ratios.push(pageRates[round] / simRates[round]);
      if (before) beforeRatios.push((await fastRate(before)) / simRates[round]);
    }
  } finally {
    await before?.close();
  }
  const rate = median(pageRates);
  const simRate = median(simRates);
  const ratio = median(ratios);
  const rounds = (rs) => rs.map((r) => r.toFixed(2)).join(", ");
  row('"as fast as it goes" in headless Chromium (history, record and frame included), median of 3', `${Math.round(rate / 1000)}k ticks/s`);
  row("`junction-sim --ticks 1000000`, defaults, in turns with it, median of 3", `${Math.round(simRate / 1000)}k ticks/s`);
  row('"as fast as it goes" against the native runner (median of the rounds\' ratios)', `${ratio.toFixed(2)} × (rounds ${rounds(ratios)})`, "≥ 0.5 ×", ratio >= 0.5 ? "yes" : "no");
  if (before)
    row(`the same for the page of ${beforeDir}, in the same rounds`, `${median(beforeRatios).toFixed(2)} × (rounds ${rounds(beforeRatios)})`, "", "");

  // CPU at 1x: every process of the browser, over 10 s.
  const slow = await browser.open("", { paused: false });
  await new Promise((r) => setTimeout(r, 1000));
  // The CPU time of each of this browser's processes (the browser's own and
  // its descendants: the machine may run other browsers, other tests' among
  // them), by process id and start time (a reused id is another process).
  const browserPid = browser.browser.process().pid;
  const cpu = () => {
    const hz = 100; // USER_HZ on Linux
    const stats = new Map();
    for (const pid of readdirSync("/proc").filter((p) => /^[0-9]+$/.test(p))) {
      try {
        const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
        stats.set(Number(pid), stat.slice(stat.lastIndexOf(")") + 2).split(" "));
      } catch {
        // gone meanwhile
      }
    }
    const ours = (pid) => {
      for (let p = pid, hops = 0; p > 1 && hops < 64; p = Number(stats.get(p)?.[1] ?? 0), hops++)
        if (p === browserPid) return true;
      return false;
    };
    const times = new Map();
    for (const [pid, fields] of stats)
      if (ours(pid)) times.set(`${pid}/${fields[19]}`, (Number(fields[11]) + Number(fields[12])) / hz);
    return times;
  };
  // The CPU seconds spent between two readings by the processes alive at the
  // second. A process that ended in between (a closed page's renderer) is
  // left out: subtracting its whole past from a total, as the sum over every
  // browser of the tests' profile folders did, made the figure negative when
  // one ended, and far too large when another test's browser started.
  const spent = (before, after) => {
    let total = 0;
    for (const [id, seconds] of after) total += seconds - (before.get(id) ?? 0);
    return total;
  };
  const c0 = cpu();
  const w0 = performance.now();
  const b0 = await slow.evaluate(() => window.junctionPage.busyMs);
  await new Promise((r) => setTimeout(r, 10000));
  const seconds = (performance.now() - w0) / 1000;
  const share = (spent(c0, cpu()) / seconds) * 100;
  const busy = (await slow.evaluate(() => window.junctionPage.busyMs)) - b0;
  await slow.close();
  // The floor: a bare canvas redrawn 20 times a second in the same browser.
  const bare = await browser.open("?paused");
  await bare.evaluate(() => {
    document.body.innerHTML = "<canvas id=c width=500 height=408></canvas>";
    const x = document.getElementById("c").getContext("2d");
    let i = 0;
    setInterval(() => {
      x.fillStyle = "#fff";
      x.fillRect(0, 0, 500, 408);
      x.strokeRect(i++ % 500, 200, 10, 10);
    }, 50);
  });
  await new Promise((r) => setTimeout(r, 1000));
  const f0 = cpu();
  const v0 = performance.now();
  await new Promise((r) => setTimeout(r, 10000));
  const floor = (spent(f0, cpu()) / ((performance.now() - v0) / 1000)) * 100;
  await bare.close();
  row("CPU at 1× (20 ticks and frames a second): the page's own script (ticks, drawing calls, panels)", `${(busy / seconds / 10).toFixed(1)} % of a core`, "< 5 % of a core", busy / seconds / 10 < 5 ? "yes" : "no");
  row("CPU at 1×: all of headless Chromium's processes (software compositing, no GPU)", `${share.toFixed(1)} % of a core`, "", "");
  row("CPU of the same browser redrawing a bare 500 × 408 canvas 20 times a second", `${floor.toFixed(1)} % of a core`, "", "");

  // The first frame from a local server, in fresh pages.
  const firsts = [];
  for (let i = 0; i < 7; i++) {
    const page = await browser.open("", { paused: true });
    firsts.push(await page.evaluate(() => window.junctionPage.firstFrameAt));
    await page.close();
  }
  row("first frame from a local server, from the start of navigation (median of 7)", `${Math.round(median(firsts))} ms`, "< 1 s", median(firsts) < 1000 ? "yes" : "no");
} finally {
  await browser.close();
}

// The page's files, compressed: those a browser loads (junction.html, the
// same page in one file, is counted on its own).
let plain = 0;
let gzip = 0;
let brotli = 0;
for (const file of readdirSync(PageDir).filter((f) => f !== "junction.html")) {
  const bytes = readFileSync(join(PageDir, file));
  plain += bytes.length;
  gzip += gzipSync(bytes, { level: 9 }).length;
  brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
}
const engineSize = (dir) => ["engine.js", "engine.wasm"].reduce((n, f) => n + readFileSync(join(dir, f)).length, 0);
const engineBytes = engineSize(PageDir);
row("the engine (engine.js and engine.wasm), plain", `${Math.round(engineBytes / 1024)} KB`, "< 400 KB", engineBytes < 400 * 1024 ? "yes" : "no");
if (process.env.JUNCTION_WEB_PAGE_BEFORE)
  row(`the engine of the page of ${process.env.JUNCTION_WEB_PAGE_BEFORE}`, `${Math.round(engineSize(process.env.JUNCTION_WEB_PAGE_BEFORE) / 1024)} KB`, "", "");
row("the page's files: plain, gzip -9, brotli", `${Math.round(plain / 1024)} KB, ${Math.round(gzip / 1024)} KB, ${Math.round(brotli / 1024)} KB`, "≤ 400 KB compressed", gzip <= 400 * 1024 ? "yes" : "no");
const single = readFileSync(join(PageDir, "junction.html"));
row("junction.html, the page in one file: plain, gzip -9", `${Math.round(single.length / 1024)} KB, ${Math.round(gzipSync(single, { level: 9 }).length / 1024)} KB`, "", "");

console.log("| figure | measured | goal | met? |\n| --- | ---: | --- | --- |");
for (const r of rows) console.log(`| ${r.join(" | ")} |`);
