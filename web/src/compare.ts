// Compare: a twin of the run from the tick shown, with its own five boxes,
// run in lockstep beside it. Both frames and both space-time diagrams, the
// difference since the branch, and each side's junction-sim command. The
// twin is the engine's (new PageRun(run)): the same past, its own future.

import { Box, Engine, Figures, PageRun, SettingBoxes, carsOf } from "./engine";
import { drawCars, drawRoad, prepareCanvas } from "./frame";
import { drawHeldCars } from "./interventions";
import { lessonAttribute, lessonNode, lessonTr, lessonTrNoop } from "./lessontext";
import { drawSpaceTime } from "./spacetime";

export class Compare {
  readonly twin: PageRun;
  readonly branchTick: number;
  private readonly atBranch: Figures;

  constructor(engine: Engine, readonly run: PageRun) {
    this.twin = new engine.PageRun(run);
    this.branchTick = run.shownTick();
    this.atBranch = run.figures();
  }

  // Brings the twin to the tick the run shows: the ticks the run went on by,
  // or back to a kept tick. False when the twin cannot follow (the run went
  // back before the branch and the twin no longer holds the tick).
  follow(): boolean {
    const target = this.run.shownTick();
    if (target < this.twin.shownTick()) return this.twin.showTick(target);
    while (this.twin.shownTick() < target) this.twin.tick();
    return true;
  }

  setText(box: Box, text: string): void {
    this.twin.setText(box, text);
  }

  // Each side's figures since the branch, and the twin's minus the run's.
  rows(): [string, string, string, string][] {
    const a = this.run.figures();
    const b = this.twin.figures();
    const number = (v: number, digits = 0) => (Number.isFinite(v) ? v.toFixed(digits) : "\u2014");
    const signed = (v: number, digits = 0) => (Number.isFinite(v) ? (v > 0 ? "+" : "") + v.toFixed(digits) : "\u2014");
    const entered = (f: Figures) => f.carCount - this.atBranch.carCount;
    const perHour = (f: Figures) => Number(f.carsPerHour);
    return [
      [lessonTr("cars entered since the branch"), number(entered(a)), number(entered(b)), signed(entered(b) - entered(a))],
      [lessonTr("car per hour"), a.carsPerHour, b.carsPerHour, signed(perHour(b) - perHour(a))],
      [lessonTr("mean speed (km/h)"), number(a.meanSpeedKmh, 1), number(b.meanSpeedKmh, 1), signed(b.meanSpeedKmh - a.meanSpeedKmh, 1)],
      [lessonTr("queue before the junction"), number(a.queue), number(b.queue), signed(b.queue - a.queue)],
      [lessonTr("cars on the road"), number(a.carsOnRoad), number(b.carsOnRoad), signed(b.carsOnRoad - a.carsOnRoad)],
    ];
  }

  close(): void {
    this.twin.delete();
  }
}

// Draws one side's frame into canvas, as the form's drawing area.
export function drawSideFrame(canvas: HTMLCanvasElement, run: PageRun, width: number): void {
  const g = run.counters();
  const scale = width / g.FieldW;
  const context = prepareCanvas(canvas, width, Math.round(g.FieldH * scale));
  context.scale(scale, scale);
  drawRoad(context, g);
  const cars = carsOf(run);
  if (!run.failure()) {
    drawCars(context, cars);
    drawHeldCars(context, run, cars);
  }
}

// The Compare panel: built into container, the two sides' canvases and the
// twin's boxes; redraw() after every frame of the run.
export class ComparePanel {
  private compare: Compare | undefined;
  private readonly body: HTMLElement;

  constructor(
    private readonly container: HTMLDetailsElement,
    private readonly engine: Engine,
    private readonly host: { run: PageRun; copy(text: string, link: boolean): void; say(text: string): void },
  ) {
    this.body = document.createElement("div");
    container.appendChild(this.body);
    this.showClosed();
  }

  get open(): Compare | undefined {
    return this.compare;
  }

  private showClosed(): void {
    const start = document.createElement("button");
    start.type = "button";
    start.id = "compareStart";
    start.append(lessonNode("Compare from this tick"));
    start.addEventListener("click", () => this.start());
    const hint = document.createElement("p");
    hint.className = "hint";
    hint.append(lessonNode("A twin of the run goes on from the tick shown, in step with it; give it other texts and see both."));
    this.body.replaceChildren(start, hint);
  }

  start(): void {
    this.close();
    this.compare = new Compare(this.engine, this.host.run);
    this.container.open = true;
    const c = this.compare;
    const head = document.createElement("div");
    head.className = "row";
    const branch = document.createElement("span");
    branch.className = "status";
    branch.append(lessonNode("twin from tick %1", c.branchTick));
    const stop = document.createElement("button");
    stop.type = "button";
    stop.id = "compareClose";
    stop.append(lessonNode("Close the twin"));
    stop.addEventListener("click", () => this.close());
    head.append(branch, stop);
    const boxes = document.createElement("div");
    boxes.className = "row compare-boxes";
    for (const { box, option, label } of SettingBoxes) {
      const l = document.createElement("label");
      l.textContent = `${label} `;
      const input = document.createElement("input");
      input.id = `twin-${option}`;
      input.size = 5;
      input.value = c.twin.text(box);
      input.autocomplete = "off";
      input.spellcheck = false;
      input.addEventListener("input", () => c.setText(box, input.value));
      l.appendChild(input);
      boxes.appendChild(l);
    }
    const sides = document.createElement("div");
    sides.className = "compare-sides";
    const sideLooks = [
      { id: "compareRun", run: c.run, title: lessonTrNoop("this run"), frame: lessonTrNoop("this run: the junction"),
        diagram: lessonTrNoop("this run: the space-time diagram") },
      { id: "compareTwin", run: c.twin, title: lessonTrNoop("the twin"), frame: lessonTrNoop("the twin: the junction"),
        diagram: lessonTrNoop("the twin: the space-time diagram") },
    ];
    for (const { id, run, title, frame: frameLabel, diagram: diagramLabel } of sideLooks) {
      const side = document.createElement("figure");
      const caption = document.createElement("figcaption");
      caption.append(lessonNode(title));
      const frame = document.createElement("canvas");
      frame.id = `${id}Frame`;
      lessonAttribute(frame, "aria-label", frameLabel);
      const diagram = document.createElement("canvas");
      diagram.id = `${id}Diagram`;
      lessonAttribute(diagram, "aria-label", diagramLabel);
      const command = document.createElement("button");
      command.type = "button";
      command.append(lessonNode("Copy its junction-sim command"));
      command.addEventListener("click", () => this.host.copy(run.commandLine(), false));
      side.append(caption, frame, diagram, command);
      sides.appendChild(side);
    }
    const table = document.createElement("table");
    table.id = "compareTable";
    this.body.replaceChildren(head, boxes, sides, table);
    this.redraw(true);
  }

  close(): void {
    if (!this.compare) return;
    this.compare.close();
    this.compare = undefined;
    this.showClosed();
  }

  // After the run's tick or a rewind: the twin follows, both sides drawn;
  // force draws the diagrams and figures at once too.
  redraw(force = false): void {
    const c = this.compare;
    if (!c) return;
    if (!c.follow()) {
      this.close();
      this.host.say(lessonTr("The twin closed: the run went back before its branch."));
      return;
    }
    if (!this.container.open) return;
    const width = this.sideWidth();
    for (const [id, run] of [["compareRun", c.run], ["compareTwin", c.twin]] as const)
      drawSideFrame(document.getElementById(`${id}Frame`) as HTMLCanvasElement, run, width);
    // The diagrams and the figures at most five times a second, the last
    // state always shown.
    const now = performance.now();
    if (!force && now - this.lastSlow < 200) {
      if (this.slowTimer === undefined)
        this.slowTimer = window.setTimeout(() => {
          this.slowTimer = undefined;
          if (this.compare === c) this.redrawSlow(c);
        }, 200 - (now - this.lastSlow));
      return;
    }
    this.redrawSlow(c);
  }

  private lastSlow = -Infinity;
  private slowTimer: number | undefined;

  private sideWidth(): number {
    return Math.min(240, Math.floor((this.container.clientWidth || 480) / 2) - 8);
  }

  private redrawSlow(c: Compare): void {
    this.lastSlow = performance.now();
    if (!this.container.open) return;
    const width = this.sideWidth();
    for (const [id, run] of [["compareRun", c.run], ["compareTwin", c.twin]] as const)
      drawSpaceTime(document.getElementById(`${id}Diagram`) as HTMLCanvasElement, run, width, 160, "");
    const table = document.getElementById("compareTable") as HTMLTableElement;
    const head = document.createElement("tr");
    for (const text of ["", lessonTr("this run"), lessonTr("the twin"), lessonTr("difference")]) {
      const th = document.createElement("th");
      th.textContent = text;
      head.appendChild(th);
    }
    table.replaceChildren(
      head,
      ...c.rows().map((cells) => {
        const row = document.createElement("tr");
        cells.forEach((text, i) => {
          const cell = document.createElement(i === 0 ? "th" : "td");
          cell.textContent = text;
          row.appendChild(cell);
        });
        return row;
      }),
    );
  }
}
