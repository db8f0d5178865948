// The speeds of the animation, as the window offers them: how often an event
// comes and how many ticks it runs (the last one drawn); 0 ticks: as many as
// fit in FastBudgetMs.
import { trNoop } from "./i18n";

export interface RunSpeed {
  name: string;
  label: string;
  intervalMs: number;
  ticksPerEvent: number;
}

export const RunSpeeds: RunSpeed[] = [
  { name: "0.25", label: "\u00bc\u00d7", intervalMs: 200, ticksPerEvent: 1 },
  { name: "0.5", label: "\u00bd\u00d7", intervalMs: 100, ticksPerEvent: 1 },
  { name: "1", label: "1\u00d7", intervalMs: 50, ticksPerEvent: 1 },
  { name: "2", label: "2\u00d7", intervalMs: 50, ticksPerEvent: 2 },
  { name: "5", label: "5\u00d7", intervalMs: 50, ticksPerEvent: 5 },
  { name: "10", label: "10\u00d7", intervalMs: 50, ticksPerEvent: 10 },
  { name: "50", label: "50\u00d7", intervalMs: 50, ticksPerEvent: 50 },
  { name: "max", label: trNoop("as fast as it goes"), intervalMs: 50, ticksPerEvent: 0 },
];

export const NormalSpeed = 2;
export const FastBudgetMs = 40;

export function speedIndexOf(name: string): number | undefined {
  const i = RunSpeeds.findIndex((s) => s.name === name);
  return i >= 0 ? i : undefined;
}
