// Interventions from the page: a car selected by tap, click or keyboard is
// braked to a stop or held at a speed for some seconds, from the tick after
// the one shown, as junction-sim's --intervene TICK:CAR=KMH:TICKS. The
// engine plans it in the run (PageRun.intervene), the copied command, the
// saved scenario and the link carry it; held cars wear the desktop's mark.

import { Car, Intervention, PageRun } from "./engine";
import { lessonTr } from "./lessontext";

export const TicksPerSecond = 20;
export const BrakeSeconds = 3;

// The intervention that brakes car to a stop, or holds it at kmh, for
// seconds from the tick after the one run shows.
export function interventionFor(run: PageRun, car: number, kmh: number, seconds: number): Intervention {
  return { tick: run.shownTick() + 1, car, kmh, ticks: Math.max(1, Math.round(seconds * TicksPerSecond)) };
}

// The held cars' mark over the frame: an orange ring around the car and a
// triangle above it, pointing down, for as long as it is held.
export function drawHeldCars(context: CanvasRenderingContext2D, run: PageRun, cars: Car[]): void {
  const held = run.heldSlots();
  if (held === 0) return;
  context.save();
  context.strokeStyle = "rgb(255, 120, 0)";
  context.fillStyle = "rgb(255, 120, 0)";
  context.lineWidth = 3;
  for (const car of cars) {
    if (car.Kind <= 0 || (held & (1 << (car.slot - 1))) === 0) continue;
    context.beginPath();
    context.arc(car.X, car.Y, 8, 0, 2 * Math.PI);
    context.stroke();
    context.beginPath();
    context.moveTo(car.X, car.Y - 10);
    context.lineTo(car.X - 5, car.Y - 18);
    context.lineTo(car.X + 5, car.Y - 18);
    context.closePath();
    context.fill();
  }
  context.restore();
}

// A sentence for an intervention, for the list and the status line.
export function describeIntervention(i: Intervention): string {
  const seconds = (i.ticks / TicksPerSecond).toLocaleString(undefined, { maximumFractionDigits: 2 });
  const at = (i.tick / TicksPerSecond).toLocaleString(undefined, { maximumFractionDigits: 2 });
  return i.kmh === 0
    ? lessonTr("car %1 brakes to a stop for %2 s from %3 s (tick %4)", i.car, seconds, at, i.tick)
    : lessonTr("car %1 held at %2 km/h for %3 s from %4 s (tick %5)", i.car, i.kmh, seconds, at, i.tick);
}
