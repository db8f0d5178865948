// The page's lessons: the scenario and lesson menu, the lesson panel of
// doc/lessons.md, interventions on a selected car, the live space-time
// diagram, Compare and the links that carry a whole lesson. main.ts makes
// one Lessons over the page and calls it after every frame and for keys it
// does not take itself.

import builtinScenarios from "builtin-scenarios";
import { Car, Engine, PageRun } from "./engine";
import { ComparePanel } from "./compare";
import { BrakeSeconds, describeIntervention, drawHeldCars, interventionFor } from "./interventions";
import { lessonAttribute, lessonNode, lessonOption, lessonTr, lessonTrNoop, retranslate } from "./lessontext";
import { errorText, messageText } from "./messages";
import { readLessonLink, writeLessonLink } from "./runlink";
import { drawSpaceTime } from "./spacetime";
import { speedIndexOf } from "./speeds";

// What the lessons need of the page.
export interface LessonsHost {
  readonly run: PageRun;
  selectedCar(): { slot: number; number: number } | undefined;
  selectCar(slot: number): void; // 1..30, 0 for none
  draw(force: boolean): void;
  // Starts the run a scenario file's text describes and returns its
  // length, where it gives one; throws an Error whose message names the
  // file (name) and the key for a file the page cannot run.
  startScenario(text: string, name: string): number | undefined;
  setRunning(running: boolean): void;
  isRunning(): boolean;
  speedIndex(): number;
  setSpeed(index: number): void;
  say(text: string): void;
  // Copies a link (link true) or a command to the clipboard, saying so.
  copy(text: string, link: boolean): void;
}

// A lesson of doc/lessons.md: what to set (each step a scenario the page
// opens), what to watch and what to ask.
interface LessonStep {
  label: string;
  scenario: string; // a built-in file's name, or a scenario's JSON text
  panels: string[]; // the panels it opens
  speed?: number; // index into RunSpeeds
}
interface Lesson {
  title: string;
  intro: string;
  steps: LessonStep[];
  watch: string;
  ask: string;
}

export function lessons(): Lesson[] {
  return [
    {
      title: lessonTrNoop("1. The phantom jam"),
      intro: lessonTrNoop("A jam with no cause in sight: one driver brakes hard for three seconds, and long after that driver has gone, cars further back still stand."),
      steps: [
        { label: lessonTrNoop("Open the phantom jam"), scenario: "phantom-jam.json", panels: ["spaceTimePanel"] },
        {
          label: lessonTrNoop("Free flow, to brake a car yourself"),
          scenario: JSON.stringify({ turn: "0", min_interval: "4" }),
          panels: ["spaceTimePanel", "interventionPanel"],
        },
      ],
      watch: lessonTrNoop("In the space-time diagram each car is a line, time across, position up. The orange band is the car held, the triangle marks where the hold began. Below it the lines bend flat one after the other: the jam's tail travels back towards the entry while every car in it drives forwards."),
      ask: lessonTrNoop("The car that braked is long gone at 36 s. Why do the cars at the entry still stand? Where on the road would you have to stand to see the jam coming towards you, and how fast does it come?"),
    },
    {
      title: lessonTrNoop("2. Turning groups and the min group"),
      intro: lessonTrNoop("A turning car brakes before the junction and holds up everyone behind it. The same number of turning cars hurts less when they come together."),
      steps: [
        {
          label: lessonTrNoop("turn 30, min group 1, then min group 6 from 60 s"),
          scenario: JSON.stringify({ turn: "30", min_group: "1", set: [{ tick: 1200, box: "min-group", text: "6" }] }),
          panels: ["spaceTimePanel"],
          speed: speedIndexOf("5"),
        },
      ],
      watch: lessonTrNoop("In the first minute the diagram is a comb of kinks below the junction line: each lone green turner brakes, and the blue through cars behind it bend with it. After the change the kinks gather into a few dense blocks with long straight stretches between them, and \"car per hour\" rises."),
      ask: lessonTrNoop("Thirty cars in a hundred turn either way. Why does bunching them let a third more cars through? Would a traffic engineer want turning traffic grouped for the same reason?"),
    },
    {
      title: lessonTrNoop("3. The min interval and the fundamental diagram"),
      intro: lessonTrNoop("The fundamental diagram plots flow (cars an hour) against density (cars a kilometre). A setting that changes how drivers follow moves the road's state."),
      steps: [
        {
          label: lessonTrNoop("turn 15, min interval 30, then min interval 4 from 3 minutes"),
          scenario: JSON.stringify({ turn: "15", min_interval: "30", set: [{ tick: 3600, box: "min-interval", text: "4" }] }),
          panels: ["plotsPanel"],
          speed: speedIndexOf("10"),
        },
      ],
      watch: lessonTrNoop("The pale points of the first three minutes lie low; after the change the dark points climb to more flow at about the same density. The whole curve is a sweep, which runs in junction-sim or Python: junction-sim --sweep min-interval=2:40:2 --seeds 3 --ticks 6000 --plot sweep.png"),
      ask: lessonTrNoop("No driver drives slower by choice when the min interval is larger, yet the road carries a third less. What changes? Where beyond 20 px does the min interval stop mattering, and why?"),
    },
  ];
}

// The names the menu gives the files of data/scenarios.
const BuiltinTitles: Record<string, string> = {
  "free-flow.json": lessonTrNoop("Free flow"),
  "phantom-jam.json": lessonTrNoop("The phantom jam"),
  "stop-and-go.json": lessonTrNoop("Stop-and-go waves"),
  "turn-and-group-sweep.json": lessonTrNoop("Turn and min group: a sweep"),
  "turning-jam.json": lessonTrNoop("A jam from turning groups"),
};

// The description of a built-in scenario, or "" when it has none or is not JSON.
function descriptionOf(text: string): string {
  try {
    const d = (JSON.parse(text) as { description?: unknown }).description;
    return typeof d === "string" ? d : "";
  } catch {
    return "";
  }
}

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

function element<K extends keyof HTMLElementTagNameMap>(tag: K, props: Partial<HTMLElementTagNameMap[K]> = {}, ...children: (Node | string)[]): HTMLElementTagNameMap[K] {
  const e = Object.assign(document.createElement(tag), props);
  e.append(...children);
  return e;
}

function panel(id: string, title: Node | string, open = false): HTMLDetailsElement {
  const details = element("details", { id, open });
  details.appendChild(element("summary", {}, title));
  return details;
}

export class Lessons {
  private readonly compare: ComparePanel;
  private readonly spaceTime: HTMLDetailsElement;
  private readonly interventionList: HTMLUListElement;
  private readonly holdKmh: HTMLInputElement;
  private readonly holdSeconds: HTMLInputElement;
  private lastDiagram = 0;
  private diagramTimer: number | undefined;
  // The tick the run of an opened scenario stops at, once.
  private stopAt: number | undefined;
  // The lines last drawn and the tick they end at, for the tests.
  diagramTracks = 0;
  diagramTick = -1;

  constructor(
    private readonly host: LessonsHost,
    engine: Engine,
    container: HTMLElement,
  ) {
    // The scenario and lesson menu.
    const menu = panel("lessonPanel", lessonNode("Lessons and scenarios"), true);
    const select = element("select", { id: "scenarioMenu" });
    lessonAttribute(select, "aria-label", "scenarios that come with the program");
    for (const { name } of builtinScenarios) {
      const title = BuiltinTitles[name];
      select.add(title ? lessonOption(title, name) : new Option(name.replace(/\.json$/, ""), name));
    }
    const description = element("p", { id: "scenarioDescription", className: "hint" });
    // A built-in file's description in the page's language: the files'
    // descriptions are texts of the lessons' catalogue too.
    const showDescription = () => {
      const file = builtinScenarios.find((s) => s.name === select.value);
      description.replaceChildren(file && descriptionOf(file.text) ? lessonNode(descriptionOf(file.text)) : "");
    };
    select.addEventListener("change", showDescription);
    showDescription();
    const open = element("button", { type: "button", id: "scenarioOpen" }, lessonNode("Open"));
    open.addEventListener("click", () => this.openBuiltin(select.value));
    menu.append(element("div", { className: "row" }, element("label", {}, lessonNode("scenario"), " ", select), open), description);
    lessons().forEach((lesson, i) => {
      const part = element("details", { className: "lesson", id: `lesson${i + 1}` });
      part.appendChild(element("summary", {}, lessonNode(lesson.title)));
      part.appendChild(element("p", {}, lessonNode(lesson.intro)));
      const steps = element("div", { className: "row lesson-steps" });
      lesson.steps.forEach((step, k) => {
        const b = element("button", { type: "button", id: `lesson${i + 1}step${k + 1}` }, lessonNode(step.label));
        b.addEventListener("click", () => this.startStep(step));
        steps.appendChild(b);
      });
      part.append(
        steps,
        element("p", {}, element("strong", {}, lessonNode("Watch.")), " ", lessonNode(lesson.watch)),
        element("p", {}, element("strong", {}, lessonNode("Ask.")), " ", lessonNode(lesson.ask)),
      );
      menu.appendChild(part);
    });

    // Interventions on the selected car.
    const interventions = panel("interventionPanel", lessonNode("Brake or hold a car"));
    const hint = element("p", { className: "hint" }, lessonNode("Tap or click a car, or choose one with [ and ]; B brakes it, H holds it."));
    const brake = element("button", { type: "button", id: "brake" }, lessonNode("Brake to a stop for %1 s", BrakeSeconds));
    brake.addEventListener("click", () => this.intervene(0, BrakeSeconds));
    this.holdKmh = element("input", { id: "holdKmh", value: "30", size: 4, inputMode: "decimal" });
    this.holdSeconds = element("input", { id: "holdSeconds", value: "5", size: 4, inputMode: "decimal" });
    const hold = element("button", { type: "button", id: "hold" }, lessonNode("Hold"));
    hold.addEventListener("click", () => this.hold());
    this.interventionList = element("ul", { id: "interventionList" });
    interventions.append(
      hint,
      element("div", { className: "row" }, brake),
      element("div", { className: "row" }, hold, element("label", {}, lessonNode("at"), " ", this.holdKmh, " ", lessonNode("km/h")), element("label", {}, lessonNode("for"), " ", this.holdSeconds, " ", lessonNode("s"))),
      this.interventionList,
    );

    // The space-time diagram.
    this.spaceTime = panel("spaceTimePanel", lessonNode("Space-time diagram"));
    const canvas = element("canvas", { id: "spaceTime" });
    lessonAttribute(canvas, "aria-label", "space-time diagram: every car a line, time across, position up");
    this.spaceTime.appendChild(canvas);
    this.spaceTime.addEventListener("toggle", () => this.afterDraw(undefined, [], true));

    const comparePanel = panel("comparePanel", lessonNode("Compare"));
    this.compare = new ComparePanel(comparePanel, engine, host);
    const linkButton = element("button", { type: "button", id: "lessonLink" }, lessonNode("Copy link to this lesson"));
    linkButton.addEventListener("click", () => void this.copyLink());
    container.append(element("div", { className: "row" }, linkButton), menu, interventions, this.spaceTime, comparePanel);
    this.container = container;
  }

  private readonly container: HTMLElement;

  // Writes the lessons' texts anew in the language of the moment.
  retranslate(): void {
    retranslate(this.container);
    this.host.draw(true);
  }

  // ---- scenarios and lessons ----------------------------------------------

  openBuiltin(name: string): boolean {
    const file = builtinScenarios.find((s) => s.name === name);
    return file ? this.open(file.text, name) : false;
  }

  // Opens a scenario's text, as a file opened: the run pauses at its
  // length, as junction-sim stops there. False when it was refused (said in
  // one sentence naming the key).
  open(text: string, name: string): boolean {
    let length: number | undefined;
    try {
      length = this.host.startScenario(text, name);
    } catch (error) {
      const message = errorText(error);
      this.host.say(message.endsWith(".") ? message : `${message}.`);
      return false;
    }
    this.reset();
    this.stopAt = length;
    this.host.say(length === undefined ? lessonTr("Opened %1.", name) : lessonTr("Opened %1; it pauses after %2 ticks, as junction-sim stops there.", name, length));
    return true;
  }

  private startStep(step: LessonStep): void {
    const name = step.scenario.startsWith("{") ? lessonTr("the lesson's run") : step.scenario;
    const opened = step.scenario.startsWith("{") ? this.open(step.scenario, name) : this.openBuiltin(step.scenario);
    if (!opened) return;
    for (const id of step.panels) ($(id) as HTMLDetailsElement | null)?.setAttribute("open", "");
    if (step.speed !== undefined) this.host.setSpeed(step.speed);
    this.host.setRunning(true);
    this.host.draw(true);
  }

  // The run restarted or another scenario opened: the twin's past is gone.
  reset(): void {
    this.compare.close();
    this.stopAt = undefined;
  }

  // ---- interventions ------------------------------------------------------

  private intervene(kmh: number, seconds: number): void {
    const selected = this.host.selectedCar();
    const car = selected && this.host.run.cars()[(selected.slot - 1) * 7 + 3] === selected.number ? selected : undefined;
    if (!car) {
      this.host.say(lessonTr("Select a car first: tap or click it, or press ] for the first one."));
      return;
    }
    const intervention = interventionFor(this.host.run, car.number, kmh, seconds);
    const error = this.host.run.intervene(intervention);
    this.host.say(error ? lessonTr("The car cannot be held: %1.", messageText(error)) : describeIntervention(intervention));
    this.host.draw(true);
  }

  private hold(): void {
    const kmh = Number(this.holdKmh.value.replace(",", "."));
    const seconds = Number(this.holdSeconds.value.replace(",", "."));
    if (!(kmh >= 0 && Number.isFinite(kmh))) {
      this.host.say(lessonTr("'%1' is not a speed of 0 km/h or more.", this.holdKmh.value));
      return;
    }
    if (!(seconds >= 0.05 && Number.isFinite(seconds))) {
      this.host.say(lessonTr("'%1' is not a number of seconds, 0.05 or more.", this.holdSeconds.value));
      return;
    }
    this.intervene(kmh, seconds);
  }

  // Keys the page leaves to the lessons; true when taken.
  key(e: KeyboardEvent): boolean {
    const actions: Record<string, () => void> = {
      b: () => this.intervene(0, BrakeSeconds),
      B: () => this.intervene(0, BrakeSeconds),
      h: () => this.hold(),
      H: () => this.hold(),
      t: () => this.toggle(this.spaceTime),
      T: () => this.toggle(this.spaceTime),
      m: () => (this.compare.open ? this.compare.close() : this.compare.start()),
      M: () => (this.compare.open ? this.compare.close() : this.compare.start()),
    };
    const action = actions[e.key];
    if (!action) return false;
    action();
    return true;
  }

  private toggle(details: HTMLDetailsElement): void {
    details.open = !details.open;
  }

  // The ticks the run may go on by before an opened scenario's length.
  ticksLeft(): number {
    return this.stopAt === undefined ? Number.MAX_SAFE_INTEGER : Math.max(1, this.stopAt - this.host.run.shownTick());
  }

  // ---- after every frame --------------------------------------------------

  // The held marks over the frame, the diagram (a few times a second, or
  // at once when forced) and Compare's twin in step.
  afterDraw(context: CanvasRenderingContext2D | undefined, cars: Car[], force = false): void {
    if (context) drawHeldCars(context, this.host.run, cars);
    const run = this.host.run;
    if (this.stopAt !== undefined && run.shownTick() >= this.stopAt) {
      this.stopAt = undefined;
      this.host.setRunning(false);
    }
    this.compare.redraw(force);
    this.drawDiagram(force);
    const list = run.interventions();
    if (this.interventionList.childElementCount !== list.length)
      this.interventionList.replaceChildren(...list.map((i) => element("li", {}, describeIntervention(i))));
  }

  // The diagram at most five times a second; a frame that comes sooner is
  // drawn when the fifth of a second is up, so the last state is always shown.
  private drawDiagram(force: boolean): void {
    if (!this.spaceTime.open) return;
    const now = performance.now();
    if (!force && now - this.lastDiagram < 200) {
      if (this.diagramTimer === undefined)
        this.diagramTimer = window.setTimeout(() => {
          this.diagramTimer = undefined;
          this.drawDiagram(true);
        }, 200 - (now - this.lastDiagram));
      return;
    }
    this.lastDiagram = now;
    const width = Math.max(280, Math.min(640, this.spaceTime.clientWidth || 440));
    const tracks = drawSpaceTime($("spaceTime"), this.host.run, width, 260, lessonTr("positions along the road (px) against time"));
    this.diagramTracks = tracks.length;
    this.diagramTick = this.host.run.shownTick();
  }

  // ---- links --------------------------------------------------------------

  async link(): Promise<string> {
    const selected = this.host.selectedCar();
    return writeLessonLink({
      scenario: this.host.run.scenario(),
      car: selected?.number,
      paused: !this.host.isRunning(),
      speed: this.host.speedIndex(),
    });
  }

  private async copyLink(): Promise<void> {
    this.host.copy(location.origin + location.pathname + (await this.link()), true);
  }

  // Opens a lesson's link: its run up to its tick, its car selected; false
  // for an address without a lesson. Throws for one that cannot be read.
  async openLink(search: string): Promise<boolean> {
    const link = await readLessonLink(search);
    if (!link) return false;
    const ticks = this.host.startScenario(link.scenario, "lesson") ?? 0;
    this.reset();
    const run = this.host.run;
    while (run.shownTick() < ticks) if (run.runTicks(ticks - run.shownTick(), 0) === 0) break;
    if (link.car !== undefined) {
      const cars = run.cars();
      for (let slot = 1; slot <= 30; slot++)
        if (cars[(slot - 1) * 7 + 3] === link.car && cars[(slot - 1) * 7 + 2] > 0) this.host.selectCar(slot);
    }
    this.host.setSpeed(link.speed);
    this.host.setRunning(!link.paused);
    return true;
  }
}
