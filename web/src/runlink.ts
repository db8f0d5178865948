// A link that carries a whole lesson: the run up to the tick shown as the
// scenario file the engine writes for it (texts, seed, decimal separator,
// typed changes, interventions, detectors and the tick count, any number of
// ticks), deflated and written in base64url as ?lesson=..., and beside it
// the selected car, the speed and paused. Opening it reads the scenario
// with the page's scenario reader, as a file opened, and runs it to its
// tick. ?seed=7&min-interval=5&ticks=250&paused links (link.ts) still open.

import { tr } from "./i18n";
import { NormalSpeed, RunSpeeds, speedIndexOf } from "./speeds";

export interface LessonLink {
  scenario: string; // a scenario file's JSON text
  car?: number; // the selected car's number
  paused: boolean;
  speed: number; // index into RunSpeeds
}

function toBase64Url(bytes: Uint8Array): string {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function fromBase64Url(text: string): Uint8Array {
  if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new Error("not base64url");
  const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/") + "=".repeat((4 - (text.length % 4)) % 4));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

async function through(bytes: Uint8Array, stream: GenerateTransform): Promise<Uint8Array> {
  const out = new Blob([bytes as BlobPart]).stream().pipeThrough(stream);
  return new Uint8Array(await new Response(out).arrayBuffer());
}
type GenerateTransform = CompressionStream | DecompressionStream;

// Scenarios are far smaller; a link that inflates beyond this is refused.
export const MaxLessonBytes = 1024 * 1024;

export async function writeLessonLink(link: LessonLink): Promise<string> {
  const deflated = await through(new TextEncoder().encode(link.scenario), new CompressionStream("deflate-raw"));
  let text = `?lesson=${toBase64Url(deflated)}`;
  if (link.car !== undefined) text += `&car=${link.car}`;
  if (link.speed !== NormalSpeed) text += `&speed=${encodeURIComponent(RunSpeeds[link.speed].name)}`;
  if (link.paused) text += "&paused";
  return text;
}

// The lesson of a link, or undefined for a link without one. Throws an
// Error naming the parameter for one that cannot be read.
export async function readLessonLink(search: string): Promise<LessonLink | undefined> {
  const params = new URLSearchParams(search);
  const lesson = params.get("lesson");
  if (lesson === null) return undefined;
  for (const key of params.keys())
    if (!["lesson", "car", "speed", "paused"].includes(key)) throw new Error(tr("%1: not a parameter of a lesson's link", key));
  let scenario: string;
  try {
    const bytes = await through(fromBase64Url(lesson), new DecompressionStream("deflate-raw"));
    if (bytes.length > MaxLessonBytes) throw new Error("too long");
    scenario = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch {
    throw new Error(tr("lesson: not a lesson written by the page (the link may be cut short)"));
  }
  const result: LessonLink = { scenario, paused: params.has("paused"), speed: NormalSpeed };
  const car = params.get("car");
  if (car !== null) {
    if (!/^[1-9][0-9]{0,9}$/.test(car) || Number(car) > 2147483647) throw new Error(tr("car: '%1' is not a car's number", car));
    result.car = Number(car);
  }
  const speed = params.get("speed");
  if (speed !== null) {
    const i = speedIndexOf(speed);
    if (i === undefined) throw new Error(tr("speed: '%1' is not one of %2", speed, RunSpeeds.map((s) => s.name).join(", ")));
    result.speed = i;
  }
  return result;
}
