// The page's layout, touch and slider rules that need no browser, bundled
// for node with esbuild: the form's scale on each screen, the car a tap
// takes, the car the keys go to, and the value a box's text stands for.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { build } from "esbuild";

const dir = mkdtempSync(join(tmpdir(), "junction-layout-"));
after(() => rmSync(dir, { recursive: true, force: true }));
const out = join(dir, "layout.mjs");
await build({
  stdin: {
    contents: 'export * from "./layout"; export * from "./touch"; export * from "./sliders";',
    resolveDir: new URL("../src", import.meta.url).pathname,
    loader: "ts",
  },
  bundle: true,
  format: "esm",
  platform: "node",
  outfile: out,
  logLevel: "error",
});
const m = await import(out);

test("the form's scale: exactly what fits below its size, a step at or above it", () => {
  const cases = [
    // width, height, scale
    [580, 408, 1],
    [374, 10000, 374 / 580], // a 390 px phone, its padding off
    [290, 10000, 0.5],
    [632, 800, 1], // a little wider than the form: its own size
    [725, 600, 1.25],
    [1330, 1000, 2], // between two steps (2.29): the lower
    [2920, 2100, 5],
    [2920, 1224, 3], // the height decides
    [100, 100, 0.25], // never below a quarter
  ];
  for (const [w, h, s] of cases) assert.equal(m.fitScale(w, h), s, `${w} x ${h}`);
});

test("the arrangement of phones, tablets, Chromebooks and projectors", () => {
  // viewport, then: controls beside, form scale at least, form scale at most,
  // control scale, and the form within the viewport.
  const cases = [
    [360, 640, false, 0.5, 0.6, 1],
    [390, 844, false, 0.6, 0.7, 1],
    [820, 1180, false, 1.25, 1.5, 1],
    [844, 390, false, 0.5, 0.8, 1], // a phone in landscape: the whole form in its height
    [1180, 820, true, 1, 1, 1],
    [1280, 800, true, 1.25, 1.25, 1],
    [1920, 1080, true, 2, 2, 1.25],
    [3840, 2160, true, 4, 5, 2],
  ];
  for (const [w, h, beside, low, high, controls] of cases) {
    const a = m.arrange(w, h, 30, 40, 1, false);
    const what = `${w} x ${h}: ${JSON.stringify(a)}`;
    assert.equal(a.beside, beside, what);
    assert.ok(a.scale >= low && a.scale <= high, what);
    assert.equal(a.controls, controls, what);
    assert.ok(a.frameWidth <= w, what);
    // Presenting, the drawing takes the whole screen's width or height.
    const p = m.arrange(w, h, 30, 40, 1, true);
    assert.ok(p.scale >= a.scale && p.frameWidth <= w, `presenting ${what} ${JSON.stringify(p)}`);
  }
  // Zoomed in beyond the screen, the frame stays within it and scrolls.
  const zoomed = m.arrange(390, 844, 30, 40, 3, false);
  assert.ok(zoomed.scale > 1.8 && zoomed.frameWidth <= 390, JSON.stringify(zoomed));
});

const car = (slot, X, Y, Number, Kind = 1) => ({ slot, X, Y, Number, Kind, Leader: 0, Speed: 0, Pos: 0 });
const empty = (slot) => car(slot, 0, 0, 0, 0);

test("a tap takes the nearest car within reach, and the keys go along the cars in order of entry", () => {
  const cars = [car(1, 100, 204, 7), car(2, 116, 204, 8), car(3, 300, 250, 9, 2), empty(4), car(5, 116, 204, 6)];
  const taps = [
    // x, y, reach, slot
    [100, 204, 5, 1],
    [107, 204, 24, 1], // 7 px right of the first: still it, not its neighbour
    [109, 204, 24, 5], // of two at the same place, the one drawn over
    [100, 212, 24, 1], // 8 px below
    [300, 274, 24, 3],
    [300, 275, 24, 0], // out of reach
    [0, 0, 24, 0], // an empty slot's (0, 0) is no car
  ];
  for (const [x, y, reach, slot] of taps) assert.equal(m.nearestCar(cars, x, y, reach), slot, `(${x}, ${y}) reach ${reach}`);
  const steps = [
    // selected number, direction, slot
    [undefined, 1, 5], // the first to enter: number 6
    [undefined, -1, 3],
    [6, 1, 1],
    [7, 1, 2],
    [9, 1, 5], // round at the end
    [6, -1, 3],
    [42, 1, 5], // gone from the road: from the start again
  ];
  for (const [number, direction, slot] of steps) assert.equal(m.neighbourCar(cars, number, direction), slot, `${number} ${direction}`);
  assert.equal(m.neighbourCar([empty(1), empty(2)], undefined, 1), 0);
});

test("the value of a box's text with the decimal separator, for its slider", () => {
  const cases = [
    ["15", ".", 15],
    [" 12.5 ", ".", 12.5],
    ["12,5", ",", 12.5],
    ["12.5", ",", NaN], // reads otherwise with ","
    ["12,5", ".", NaN],
    ["-3", ".", -3],
    ["1e2", ".", 100],
    ["", ".", NaN],
    ["abc", ".", NaN],
    ["0x10", ".", NaN],
  ];
  for (const [text, separator, value] of cases) assert.deepEqual(m.textValue(text, separator), value, `${text} with ${separator}`);
  assert.equal(m.sliderText(35), "35");
  for (const [option, range] of Object.entries(m.SliderRanges)) assert.ok(range.min < range.max && range.step > 0, option);
});
