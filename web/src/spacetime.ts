// The live space-time diagram: every car a line, time across, Pos up, over
// the last minute up to the tick shown, as the window's diagram draws it:
// through cars blue, turning cars green, the red car red, the junction's x
// dashed, and the stretches an intervention held a car as a broad orange
// band with a triangle above where the hold began. The lines and the held
// stretches are the engine's (PageRun.spaceTime, from the run's history),
// so the diagram follows rewinds and branches; the page only draws them.

import { Enums, PageRun, Track } from "./engine";
import { Colours, prepareCanvas } from "./frame";
import { lessonTr } from "./lessontext";

export const SpaceTimeSpan = 1200; // ticks across: one minute
export const HeldColour = "rgba(255, 140, 0, 0.75)";

export interface SpaceTimeArea {
  width: number;
  height: number;
  left: number;
  right: number;
  top: number;
  bottom: number;
}

export function spaceTimeArea(width: number, height: number): SpaceTimeArea {
  return { width, height, left: 40, right: width - 46, top: 18, bottom: height - 20 };
}

// Where a car at pos after tick lies, in a diagram of ticks from..from+span-1.
export function spaceTimePoint(a: SpaceTimeArea, from: number, fieldW: number, tick: number, pos: number): [number, number] {
  const x = a.left + 0.5 + ((tick - from) * (a.right - a.left - 1)) / Math.max(1, SpaceTimeSpan - 1);
  const y = a.bottom - 0.5 - (pos * (a.bottom - a.top - 1)) / Math.max(1, fieldW);
  return [x, y];
}

function roleColour(track: Track): string {
  if (track.role === Enums.TrackRole.Red) return Colours.red;
  return track.role === Enums.TrackRole.Turning ? Colours.green : Colours.blue;
}

// The held stretch's band over the line, and the triangle pointing down at
// where it began.
function drawHeld(c: CanvasRenderingContext2D, points: [number, number][]): void {
  c.save();
  c.strokeStyle = HeldColour;
  c.lineWidth = 6;
  c.lineCap = "round";
  c.lineJoin = "round";
  c.beginPath();
  points.forEach(([x, y], i) => (i === 0 ? c.moveTo(x, y) : c.lineTo(x, y)));
  if (points.length === 1) c.lineTo(points[0][0] + 0.1, points[0][1]);
  c.stroke();
  const [x, y] = points[0];
  c.fillStyle = "rgb(255, 120, 0)";
  c.beginPath();
  c.moveTo(x, y - 5);
  c.lineTo(x - 5, y - 13);
  c.lineTo(x + 5, y - 13);
  c.closePath();
  c.fill();
  c.restore();
}

// Draws the diagram of run up to the tick shown into canvas; returns the
// tracks drawn (for the tests and for picking a car).
export function drawSpaceTime(canvas: HTMLCanvasElement, run: PageRun, width: number, height: number, title: string): Track[] {
  const c = prepareCanvas(canvas, width, height);
  const a = spaceTimeArea(width, height);
  const g = run.counters();
  const to = run.shownTick();
  const from = Math.max(0, to - SpaceTimeSpan + 1);
  c.fillStyle = Colours.white;
  c.fillRect(0, 0, width, height);
  c.fillStyle = "#222";
  c.font = "10px sans-serif";
  c.fillText(title, a.left, 12);
  // Axes: seconds across, Pos up, a grid line every 10 s and 100 px.
  c.strokeStyle = "#e4e4e4";
  c.lineWidth = 1;
  c.beginPath();
  // A label every 10 s where they fit, else every 20 s.
  const every = a.right - a.left >= 360 ? 10 : 20;
  for (let s = Math.ceil(from / (20 * every)) * every; s * 20 <= from + SpaceTimeSpan - 1; s += every) {
    const [x] = spaceTimePoint(a, from, g.FieldW, s * 20, 0);
    c.moveTo(x, a.top);
    c.lineTo(x, a.bottom);
    c.fillText(`${s} s`, x - 8, height - 6);
  }
  for (let p = 0; p <= g.FieldW; p += 100) {
    const [, y] = spaceTimePoint(a, from, g.FieldW, from, p);
    c.moveTo(a.left, y);
    c.lineTo(a.right, y);
    c.fillText(String(p), 4, y + 3);
  }
  c.stroke();
  c.save();
  c.beginPath();
  c.rect(a.left, a.top, a.right - a.left, a.bottom - a.top);
  c.clip();
  const tracks = run.spaceTime(from, to);
  // Through cars first, turning cars above them, the red car on top.
  const order = [Enums.TrackRole.Through, Enums.TrackRole.Turning, Enums.TrackRole.Red];
  // Lines grow fainter where many ticks share a pixel column, so that dense
  // traffic reads as shade; turning cars and the red car fade less.
  const ticksPerPixel = SpaceTimeSpan / Math.max(1, a.right - a.left);
  for (const role of order) {
    c.lineWidth = role === Enums.TrackRole.Red ? 2 : 1;
    c.globalAlpha = Math.min(1, (role === Enums.TrackRole.Through ? 1.2 : 2.5) / ticksPerPixel);
    for (const track of tracks) {
      if (track.role !== role) continue;
      c.strokeStyle = roleColour(track);
      c.beginPath();
      for (let k = 0; k < track.pos.length; k++) {
        const [x, y] = spaceTimePoint(a, from, g.FieldW, track.firstTick + k, track.pos[k]);
        if (k === 0) c.moveTo(x, y);
        else c.lineTo(x, y);
      }
      c.stroke();
    }
  }
  c.globalAlpha = 1;
  for (const track of tracks)
    for (let i = 0; i + 1 < track.held.length; i += 2) {
      const points: [number, number][] = [];
      for (let t = track.held[i]; t <= track.held[i + 1]; t++)
        points.push(spaceTimePoint(a, from, g.FieldW, t, track.pos[t - track.firstTick]));
      drawHeld(c, points);
    }
  c.restore();
  // The junction's x, dashed, with its label; the frame.
  const [, jy] = spaceTimePoint(a, from, g.FieldW, from, g.JunctionX);
  c.strokeStyle = "#555";
  c.setLineDash([4, 3]);
  c.beginPath();
  c.moveTo(a.left, jy);
  c.lineTo(a.right, jy);
  c.stroke();
  c.setLineDash([]);
  c.fillStyle = "#333";
  c.fillText(lessonTr("junction"), a.right + 3, jy + 3);
  c.strokeStyle = "#888";
  c.strokeRect(a.left + 0.5, a.top + 0.5, a.right - a.left - 1, a.bottom - a.top - 1);
  return tracks;
}
