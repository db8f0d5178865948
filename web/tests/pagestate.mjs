// The page's state as a test reads it, and the keys and typing that drive
// it, for the browser tests.
import assert from "node:assert/strict";
import { displaysAt, traceCarsAt } from "./sim.mjs";

// What the page shows: the cars of the state shown, the three display boxes
// as the form shows them, the tick, the failure.
export async function shown(page) {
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
             failure };
  });
}

export function assertSame(state, sim, tick, what) {
  assert.equal(state.tick, tick, `${what}: the tick shown`);
  assert.deepEqual(state.cars, traceCarsAt(sim.traceRows, tick), `${what}: the cars`);
  assert.deepEqual([...state.boxes, state.failure], displaysAt(sim.displayRows, tick), `${what}: the boxes`);
}

export async function press(page, key, times = 1) {
  for (let i = 0; i < times; i++) await page.keyboard.press(key);
}

export async function typeInto(page, id, text) {
  await page.focus(`#${id}`);
  await page.$eval(`#${id}`, (e) => e.select());
  await page.keyboard.press("Backspace");
  if (text) await page.type(`#${id}`, text);
  // Keys go to the page again, not to the box.
  await page.evaluate(() => document.activeElement.blur());
}

