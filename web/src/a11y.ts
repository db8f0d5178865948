// The scene in words for those who do not see the drawing: a live text that
// a screen reader speaks as the traffic changes (at once after a step, a
// rewind or a pause; every few seconds while it runs), each plot's text
// alternative with its figures, and the large figures of the presentation.

import { PageRun, carsOf } from "./engine";
import { number, onLanguageChange, tr } from "./i18n";

export interface NarratedPage {
  readonly run: PageRun;
  readonly drawn: Array<(panels: boolean) => void>;
  isRunning(): boolean;
  selectedCar(): { slot: number; number: number } | undefined;
}

// While the traffic runs, the live text changes at most this often.
const RunningEveryMs = 5000;

export interface SceneFigures {
  tick: number;
  seconds: number;
  failed: boolean;
  onRoad: number;
  turning: number;
  redKmh: number; // NaN: the red car is not on the road
  meanKmh: number;
  queue: number;
}

function latest(run: PageRun, which: number, tick: number): number {
  const values = run.series(which, tick, tick);
  return values.length > 0 ? values[values.length - 1] : NaN;
}

export function sceneFigures(run: PageRun): SceneFigures {
  const tick = run.shownTick();
  const cars = carsOf(run).filter((c) => c.Kind > 0);
  return {
    tick,
    seconds: tick / 20,
    failed: run.failure() !== "",
    onRoad: cars.length,
    turning: cars.filter((c) => c.Kind === 2).length,
    redKmh: latest(run, 0, tick),
    meanKmh: latest(run, 1, tick),
    queue: latest(run, 3, tick),
  };
}

const kmh = (v: number) => (Number.isFinite(v) ? tr("%1 km/h", number(v, 1)) : "\u2014");
const count = (v: number) => (Number.isFinite(v) ? number(v) : "\u2014");

export function sceneText(f: SceneFigures): string {
  if (f.failed) return tr("Tick %1 (%2 s): the roads without cars, as a box's text does not convert.", number(f.tick), number(f.seconds, 2));
  return tr(
    "Tick %1 (%2 s): %3 cars on the road, %4 of them turning; red car %5; queue before the junction %6.",
    number(f.tick),
    number(f.seconds, 2),
    number(f.onRoad),
    number(f.turning),
    Number.isFinite(f.redKmh) ? kmh(f.redKmh) : tr("not on the road"),
    count(f.queue),
  );
}

export function plotsText(f: SceneFigures): string {
  return tr(
    "The last minute up to %1 s: red car speed %2, mean speed %3, %4 cars on the road, queue %5.",
    number(f.seconds, 2),
    kmh(f.redKmh),
    kmh(f.meanKmh),
    number(f.onRoad),
    count(f.queue),
  );
}

export function fundamentalText(values: ArrayLike<number>): string {
  const points = Math.floor(values.length / 2);
  if (points === 0) return tr("Fundamental diagram: no point yet (one every 10 s).");
  const density = values[2 * points - 2];
  const flow = values[2 * points - 1];
  return tr("Fundamental diagram, %1 points; the latest: %2 at %3.", number(points),
    tr("%1 veh/h", number(Math.round(flow))), tr("%1 veh/km", number(density, 1)));
}

export class Narrator {
  private lastSpoken = -Infinity;
  private readonly scene = document.getElementById("scene")!;
  private readonly plots = document.getElementById("plots")!;
  private readonly fundamental = document.getElementById("fundamental")!;
  private readonly figures = document.getElementById("figures")!;

  constructor(private readonly page: NarratedPage) {
    page.drawn.push((panels) => this.update(panels));
    onLanguageChange(() => this.update(true, true));
  }

  update(panels: boolean, now = false): void {
    const presenting = document.documentElement.classList.contains("presenting");
    if (!presenting && !panels) return;
    const f = sceneFigures(this.page.run);
    if (presenting) this.showFigures(f);
    if (!panels) return;
    const time = performance.now();
    if (now || !this.page.isRunning() || time - this.lastSpoken >= RunningEveryMs) {
      this.lastSpoken = time;
      let text = sceneText(f);
      const selected = this.page.selectedCar();
      if (selected) {
        const panel = this.page.run.carPanel(selected.slot, selected.number);
        if (panel) text += " " + tr("Selected: car %1 at %2.", panel.number, kmh(panel.speedKmh));
      }
      if (this.scene.textContent !== text) this.scene.textContent = text;
    }
    setLabel(this.plots, plotsText(f));
    setLabel(this.fundamental, fundamentalText(this.page.run.fundamental()));
  }

  private showFigures(f: SceneFigures): void {
    const items: [string, string][] = [
      [tr("Time"), tr("%1 s", number(f.seconds, 1))],
      [tr("Cars on the road"), number(f.onRoad)],
      [tr("Mean speed"), kmh(f.meanKmh)],
      [tr("Queue"), count(f.queue)],
    ];
    if (this.figures.childElementCount !== items.length) {
      this.figures.replaceChildren(
        ...items.map(() => {
          const div = document.createElement("div");
          const label = document.createElement("span");
          label.className = "label";
          const value = document.createElement("span");
          value.className = "value";
          div.append(label, value);
          return div;
        }),
      );
    }
    items.forEach(([label, value], i) => {
      const [l, v] = this.figures.children[i].children;
      if (l.textContent !== label) l.textContent = label;
      if (v.textContent !== value) v.textContent = value;
    });
  }
}

function setLabel(element: Element, text: string): void {
  if (element.getAttribute("aria-label") !== text) element.setAttribute("aria-label", text);
}
