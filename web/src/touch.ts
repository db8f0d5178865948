// Cars picked by finger, pen or mouse, and the drawing zoomed by pinching.
// A tap selects the nearest car within a finger's reach of it, however the
// drawing is scaled; the model's field is unchanged by any of it.

import { Car } from "./engine";

// How far from a car's centre a tap still takes it, in CSS pixels on the
// screen: a fingertip covers about 9 mm, 34 CSS px.
export const Reach: Record<string, number> = { touch: 24, pen: 14, mouse: 10 };

// The slot (1..30) of the car on the road nearest to (x, y), within reach,
// all in the field's pixels; 0 if none is that near. Of two at the same
// distance the later slot wins, as it is drawn over the earlier one.
export function nearestCar(cars: readonly Car[], x: number, y: number, reach: number): number {
  let best = 0;
  let bestDistance = Infinity;
  for (const car of cars) {
    if (car.Kind <= 0) continue;
    const d = Math.hypot(car.X - x, car.Y - y);
    if (d <= reach && d <= bestDistance) {
      best = car.slot;
      bestDistance = d;
    }
  }
  return best;
}

// The slot of the car that entered next after the car numbered `number`
// (direction 1) or before it (-1), going round at the ends; with no such car
// on the road, the first (1) or last (-1) car to enter of those on it. 0
// when the road is empty.
export function neighbourCar(cars: readonly Car[], number: number | undefined, direction: 1 | -1): number {
  const onRoad = cars.filter((c) => c.Kind > 0).sort((a, b) => a.Number - b.Number);
  if (onRoad.length === 0) return 0;
  const i = number === undefined ? -1 : onRoad.findIndex((c) => c.Number === number);
  if (i < 0) return (direction === 1 ? onRoad[0] : onRoad[onRoad.length - 1]).slot;
  return onRoad[(i + direction + onRoad.length) % onRoad.length].slot;
}

// Calls pick with the field's coordinates of a tap or click on the canvas
// and the reach of the pointer that made it, in the field's pixels. A drag or
// a pinch picks nothing.
export function wirePicking(canvas: HTMLCanvasElement, pick: (x: number, y: number, reach: number) => void): void {
  const down = new Map<number, { x: number; y: number }>();
  let gesture = false;
  canvas.addEventListener("pointerdown", (e) => {
    down.set(e.pointerId, { x: e.clientX, y: e.clientY });
    if (down.size > 1) gesture = true;
  });
  const end = (e: PointerEvent, take: boolean) => {
    const start = down.get(e.pointerId);
    down.delete(e.pointerId);
    const wasGesture = gesture;
    if (down.size === 0) gesture = false;
    if (!take || !start || wasGesture) return;
    if (Math.hypot(e.clientX - start.x, e.clientY - start.y) > 10) return;
    const r = canvas.getBoundingClientRect();
    // CSS pixels of the field per pixel on the screen.
    const k = canvas.offsetWidth / (r.width || 1);
    const reach = (Reach[e.pointerType] ?? Reach.mouse) * k;
    pick((e.clientX - r.left) * k, (e.clientY - r.top) * k, reach);
  };
  canvas.addEventListener("pointerup", (e) => end(e, e.button === 0 || e.pointerType !== "mouse"));
  canvas.addEventListener("pointercancel", (e) => end(e, false));
}

// Two fingers on the element zoom: zoom(ratio) with the ratio of their
// distance now to their distance at the last call.
export function wirePinch(element: HTMLElement, zoom: (ratio: number) => void): void {
  const points = new Map<number, { x: number; y: number }>();
  let last = 0;
  const spread = () => {
    const [a, b] = [...points.values()];
    return a && b ? Math.hypot(a.x - b.x, a.y - b.y) : 0;
  };
  element.addEventListener("pointerdown", (e) => {
    if (e.pointerType !== "touch") return;
    points.set(e.pointerId, { x: e.clientX, y: e.clientY });
    last = spread();
  });
  element.addEventListener("pointermove", (e) => {
    if (!points.has(e.pointerId)) return;
    points.set(e.pointerId, { x: e.clientX, y: e.clientY });
    const now = spread();
    if (points.size === 2 && last > 20 && now > 20 && Math.abs(now / last - 1) > 0.02) {
      zoom(now / last);
      last = now;
    }
  });
  const up = (e: PointerEvent) => {
    points.delete(e.pointerId);
    last = spread();
  };
  element.addEventListener("pointerup", up);
  element.addEventListener("pointercancel", up);
}
