// The engine as the page loads it, under node.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { PageDir } from "./paths.mjs";

export async function loadEngine() {
  const createEngine = createRequire(import.meta.url)(join(PageDir, "engine.js"));
  // Given the module's bytes, the loader does not fetch them.
  return createEngine({ wasmBinary: readFileSync(join(PageDir, "engine.wasm")) });
}

// The occupied slots of the run's state shown.
export function occupiedCars(run) {
  const v = run.cars();
  const cars = [];
  for (let i = 0; i < 30; i++) {
    const f = v.subarray(i * 7, i * 7 + 7);
    if (f[2] > 0)
      cars.push({ slot: i + 1, X: f[0], Y: f[1], Kind: f[2], Number: f[3], Leader: f[4], Speed: f[5], Pos: f[6] });
  }
  return cars;
}

// A message of the engine (null, or its kind and arguments) in English: its
// kind's text from the engine's table, %1, %2, ... filled in.
export function englishOf(run, message) {
  if (message === null) return null;
  const kinds = new Map(run.messageKinds().map((k) => [k.kind, k.english]));
  const fill = (m) =>
    kinds.get(m.kind).replace(/%([1-9])/g, (whole, n) => {
      const arg = m.args[Number(n) - 1];
      return arg === undefined ? whole : typeof arg === "string" ? arg : fill(arg);
    });
  return fill(message);
}

export const Box = { Edit1: 0, Edit2: 1, Edit3: 2, Edit4: 3, Edit5: 4, Edit7: 5, Edit8: 6, Edit9: 7 };
