// The plots of the last minute up to the tick shown, and the fundamental
// diagram, drawn on canvases: small and quick enough to redraw with every
// frame at 20 frames a second.

import { PageRun } from "./engine";
import { prepareCanvas } from "./frame";
import { number, tr, trNoop } from "./i18n";

const SeriesSpan = 1200; // ticks: one minute

interface SeriesLook {
  which: number;
  label: string;
  colour: string;
  axis: "kmh" | "cars";
}

const Looks: SeriesLook[] = [
  { which: 0, label: trNoop("red car speed (km/h)"), colour: "#e00000", axis: "kmh" },
  { which: 1, label: trNoop("mean speed (km/h)"), colour: "#0050d0", axis: "kmh" },
  { which: 2, label: trNoop("cars on the road"), colour: "#208020", axis: "cars" },
  { which: 3, label: trNoop("queue before the junction"), colour: "#a060a0", axis: "cars" },
];

// How much larger than its own size the page shows a plot (a projector's
// larger controls), so that it is drawn sharp at that size.
function shownScale(canvas: HTMLCanvasElement, width: number): number {
  const shown = canvas.getBoundingClientRect().width;
  return shown > width ? shown / width : 1;
}

export function drawPlots(canvas: HTMLCanvasElement, run: PageRun): void {
  const width = 420;
  const height = 240;
  const c = prepareCanvas(canvas, width, height, shownScale(canvas, width));
  c.fillStyle = "#fff";
  c.fillRect(0, 0, width, height);
  const to = run.shownTick();
  const from = Math.max(0, to - SeriesSpan + 1);
  const left = 34;
  const right = width - 30;
  const top = 26;
  const bottom = height - 18;
  const x = (t: number) => left + ((t - from) / Math.max(1, SeriesSpan - 1)) * (right - left);
  const series = Looks.map((look) => ({ look, values: Array.from(run.series(look.which, from, to)) }));
  const first = Math.max(from, to - (series[0]?.values.length ?? 0) + 1);
  let maxKmh = 100;
  let maxCars = 10;
  for (const s of series)
    for (const v of s.values)
      if (Number.isFinite(v)) {
        if (s.look.axis === "kmh") maxKmh = Math.max(maxKmh, v);
        else maxCars = Math.max(maxCars, v);
      }
  c.strokeStyle = "#ddd";
  c.lineWidth = 1;
  c.beginPath();
  c.moveTo(left, top);
  c.lineTo(left, bottom);
  c.lineTo(right, bottom);
  c.lineTo(right, top);
  c.stroke();
  c.fillStyle = "#444";
  c.font = "10px sans-serif";
  // The axes' largest values above the plot, clear of its lines.
  c.fillText(tr("%1 km/h", number(Math.round(maxKmh))), 2, top - 4);
  c.fillText(number(maxCars), right + 4, top - 4);
  c.fillText(tr("%1 s", number(from / 20)), left, height - 4);
  const end = tr("%1 s", number((from + SeriesSpan - 1) / 20));
  c.fillText(end, right - c.measureText(end).width, height - 4);
  for (const s of series) {
    const max = s.look.axis === "kmh" ? maxKmh : maxCars;
    c.strokeStyle = s.look.colour;
    c.lineWidth = 1.2;
    c.beginPath();
    let pen = false;
    s.values.forEach((v, i) => {
      if (!Number.isFinite(v)) {
        pen = false;
        return;
      }
      const px = x(first + i);
      const py = bottom - (v / max) * (bottom - top);
      if (pen) c.lineTo(px, py);
      else c.moveTo(px, py);
      pen = true;
    });
    c.stroke();
  }
  let lx = 4;
  for (const look of Looks) {
    const label = tr(look.label);
    c.fillStyle = look.colour;
    c.fillText(label, lx, 12);
    lx += c.measureText(label).width + 10;
    if (lx > width - 60) break;
  }
}

export function drawFundamental(canvas: HTMLCanvasElement, run: PageRun): void {
  const width = 420;
  const height = 200;
  const c = prepareCanvas(canvas, width, height, shownScale(canvas, width));
  c.fillStyle = "#fff";
  c.fillRect(0, 0, width, height);
  const values = run.fundamental();
  const left = 44;
  const right = width - 10;
  const top = 18;
  const bottom = height - 22;
  let maxDensity = 50;
  let maxFlow = 1000;
  for (let i = 0; i + 1 < values.length; i += 2) {
    maxDensity = Math.max(maxDensity, values[i]);
    maxFlow = Math.max(maxFlow, values[i + 1]);
  }
  c.strokeStyle = "#999";
  c.beginPath();
  c.moveTo(left, top);
  c.lineTo(left, bottom);
  c.lineTo(right, bottom);
  c.stroke();
  c.fillStyle = "#444";
  c.font = "10px sans-serif";
  c.fillText(tr("fundamental diagram: flow (veh/h) against density (veh/km), every 10 s"), 4, 11);
  c.fillText(number(Math.round(maxFlow)), 4, top + 8);
  c.fillText("0", left - 10, bottom);
  const densityLabel = tr("%1 veh/km", number(Math.round(maxDensity)));
  c.fillText(densityLabel, right - c.measureText(densityLabel).width, height - 6);
  const count = values.length / 2;
  for (let i = 0; i < count; i++) {
    const density = values[2 * i];
    const flow = values[2 * i + 1];
    const px = left + (density / maxDensity) * (right - left);
    const py = bottom - (flow / maxFlow) * (bottom - top);
    // The newer the point, the darker.
    const shade = count > 1 ? i / (count - 1) : 1;
    c.fillStyle = `rgba(0, 60, 180, ${0.25 + 0.75 * shade})`;
    c.beginPath();
    c.arc(px, py, i === count - 1 ? 3.5 : 2.2, 0, 2 * Math.PI);
    c.fill();
  }
}
