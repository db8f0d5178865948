// Scenario files, the same JSON as the window's and junction-sim's
// (doc/scenarios.md): what the page starts from one, and the keys it knows.
// The texts are taken as they are; the engine converts them.

import { SettingBoxes } from "./engine";

export interface ScenarioStart {
  texts: Record<string, string>; // by option name; only those the file gives
  seed: number;
  separator: string; // the file's, "." without one
  timeline: { tick: number; option: string; text: string }[];
  detectors: string[];
  description?: string; // what the scenario shows, for its caption
}

const Keys = new Set([
  "description", "decimal_separator", "min_speed", "max_speed", "turn", "min_interval", "min_group", "seed",
  "width", "height", "tick_ms", "clock_start", "ticks", "set", "detectors", "sweep", "seeds",
]);

function isWhole(value: unknown, max: number): value is number {
  return typeof value === "number" && Number.isInteger(value) && value >= 0 && value <= max;
}

// The start of a scenario file's text; throws an Error whose message names
// the key and what is wrong.
export function readScenario(text: string): ScenarioStart {
  let data: unknown;
  try {
    data = JSON.parse(text);
  } catch (error) {
    throw new Error(`not JSON: ${(error as Error).message}`);
  }
  if (typeof data !== "object" || data === null || Array.isArray(data)) throw new Error("not a scenario: not one JSON object");
  const file = data as Record<string, unknown>;
  for (const key of Object.keys(file)) if (!Keys.has(key)) throw new Error(`${key}: not a key of a scenario file`);
  const start: ScenarioStart = { texts: {}, seed: 0, separator: ".", timeline: [], detectors: [] };
  if (typeof file.description === "string" && file.description.trim() !== "") start.description = file.description.trim();
  if ("decimal_separator" in file) {
    if (typeof file.decimal_separator !== "string" || [...file.decimal_separator].length !== 1)
      throw new Error("decimal_separator: not one character");
    start.separator = file.decimal_separator;
  }
  const textOf = (key: string, value: unknown): string => {
    if (typeof value === "string") return value;
    if (typeof value === "number" && Number.isFinite(value)) return String(value).replace(".", start.separator);
    throw new Error(`${key}: not a string or a number`);
  };
  for (const { option, key } of SettingBoxes) if (key in file) start.texts[option] = textOf(key, file[key]);
  if ("seed" in file) {
    if (!isWhole(file.seed, 4294967295)) throw new Error("seed: not an integer 0..4294967295");
    start.seed = file.seed;
  }
  if ("set" in file) {
    if (!Array.isArray(file.set)) throw new Error("set: not an array");
    file.set.forEach((entry: unknown, i: number) => {
      const where = `set[${i}]`;
      if (typeof entry !== "object" || entry === null) throw new Error(`${where}: not an object`);
      const e = entry as Record<string, unknown>;
      for (const key of Object.keys(e))
        if (!["tick", "box", "text"].includes(key)) throw new Error(`${where}.${key}: not a key of a change`);
      if (!isWhole(e.tick, Number.MAX_SAFE_INTEGER) || e.tick < 1) throw new Error(`${where}.tick: not a tick from 1 on`);
      const box = SettingBoxes.find((b) => b.option === e.box);
      if (!box)
        throw new Error(`${where}.box: ${JSON.stringify(e.box)} is not a box (min-speed, max-speed, turn, min-interval or min-group)`);
      start.timeline.push({ tick: e.tick, option: box.option, text: textOf(`${where}.text`, e.text) });
    });
  }
  if ("detectors" in file) {
    if (!Array.isArray(file.detectors) || !file.detectors.every((d: unknown) => typeof d === "string"))
      throw new Error("detectors: not an array of strings");
    start.detectors = file.detectors as string[];
  }
  return start;
}
