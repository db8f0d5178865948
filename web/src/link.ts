// The page's address as a shareable link: the seed, the five texts where
// they are not the form's, the decimal separator where it is not the page's
// usual ".", paused and the speed, and, for a run without typed changes, the
// tick it stands at. ?seed=7&min-interval=5&paused opens that state.

import { SettingBoxes } from "./engine";
import { tr } from "./i18n";
import { RunSpeeds, NormalSpeed, speedIndexOf } from "./speeds";

// The form's texts by option name.
export function defaultTexts(): Record<string, string> {
  return Object.fromEntries(SettingBoxes.map((b) => [b.option, b.text]));
}

export interface LinkState {
  seed: number;
  texts: Record<string, string>; // by option name, the five
  separator?: string;
  paused: boolean;
  speed: number; // index into RunSpeeds
  ticks: number; // ticks to run at opening
}

export interface LinkReading {
  state: LinkState;
  problems: string[]; // parameters that were not understood, as sentences
}

function flag(params: URLSearchParams, name: string): boolean {
  if (!params.has(name)) return false;
  const value = params.get(name) ?? "";
  return value === "" || value === "1" || value === "true" || value === "yes";
}

function wholeNumber(text: string, max: number): number | undefined {
  if (!/^[0-9]{1,16}$/.test(text)) return undefined;
  const n = Number(text);
  return n <= max ? n : undefined;
}

export function readLink(search: string): LinkReading {
  const params = new URLSearchParams(search);
  const problems: string[] = [];
  const state: LinkState = { seed: 0, texts: defaultTexts(), paused: false, speed: NormalSpeed, ticks: 0 };
  const known = new Set(["seed", "paused", "speed", "ticks", "decimal-separator", ...SettingBoxes.map((b) => b.option)]);
  for (const key of params.keys()) if (!known.has(key)) problems.push(tr("'%1' is not a setting of the link", key));
  const seed = params.get("seed");
  if (seed !== null) {
    const n = wholeNumber(seed, 4294967295);
    if (n === undefined) problems.push(tr("seed: '%1' is not a number 0..4294967295", seed));
    else state.seed = n;
  }
  for (const { option } of SettingBoxes) {
    const text = params.get(option);
    if (text !== null) state.texts[option] = text;
  }
  const separator = params.get("decimal-separator");
  if (separator !== null && separator !== "") state.separator = separator;
  state.paused = flag(params, "paused");
  const speed = params.get("speed");
  if (speed !== null) {
    const i = speedIndexOf(speed);
    if (i === undefined) problems.push(tr("speed: '%1' is not one of %2", speed, RunSpeeds.map((s) => s.name).join(", ")));
    else state.speed = i;
  }
  const ticks = params.get("ticks");
  if (ticks !== null) {
    const n = wholeNumber(ticks, 12000);
    if (n === undefined) problems.push(tr("ticks: '%1' is not a number 0..12000", ticks));
    else state.ticks = n;
  }
  return { state, problems };
}

export function writeLink(state: LinkState): string {
  const params = new URLSearchParams();
  if (state.seed !== 0) params.set("seed", String(state.seed));
  const defaults = defaultTexts();
  for (const { option } of SettingBoxes)
    if (state.texts[option] !== defaults[option]) params.set(option, state.texts[option]);
  if (state.separator !== undefined) params.set("decimal-separator", state.separator);
  if (state.speed !== NormalSpeed) params.set("speed", RunSpeeds[state.speed].name);
  if (state.ticks > 0) params.set("ticks", String(state.ticks));
  let text = params.toString();
  if (state.paused) text += (text ? "&" : "") + "paused";
  return text ? `?${text}` : "";
}
