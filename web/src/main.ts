// The page: the form over the engine, its timer, the controls beside it and
// a closer look at the traffic. The page draws, reads input and calls the
// engine; every step of the traffic, every conversion of a text, the
// history and the replaying command come from the engine.

import { Box, DetectorFigures, Engine, Enums, Message, PageRun, SettingBoxes, carsOf, loadSettingNames, useEngineEnums } from "./engine";
import { Geometry, drawCars, drawDetectors, drawRoad, drawSelection, prepareCanvas } from "./frame";
import { LinkState, readLink, writeLink } from "./link";
import { drawFundamental, drawPlots } from "./plots";
import { FastBudgetMs, NormalSpeed, RunSpeeds } from "./speeds";
import catalogue from "virtual:catalogue";
import { chooseLanguage, installCatalogue, number, onLanguageChange, setLanguage, storedLanguage, tr, trNoop, translateDocument } from "./i18n";
import { MessageError, errorText, loadMessageKinds, messageText } from "./messages";
import { wireLanguageSwitch } from "./languages";
import { nearestCar, neighbourCar, wirePicking, wirePinch } from "./touch";
import { Layout, drawingScale } from "./layout";
import { Sliders } from "./sliders";
import { Narrator } from "./a11y";
import { startOffline } from "./offline";
import { Lessons, LessonsHost } from "./lessons";

declare const createEngine: (options?: object) => Promise<Engine>;

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// The boxes of the form by TBox.
const BoxIds: Record<number, string> = {
  [Box.Edit1]: "Edit1",
  [Box.Edit2]: "Edit2",
  [Box.Edit3]: "Edit3",
  [Box.Edit4]: "Edit4",
  [Box.Edit5]: "Edit5",
  [Box.Edit7]: "Edit7",
  [Box.Edit8]: "Edit8",
  [Box.Edit9]: "Edit9",
};
const DisplayBoxes = [Box.Edit1, Box.Edit2, Box.Edit9];

// The decimal separator of the browser's language.
export function browserSeparator(): string {
  try {
    const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === "decimal");
    return part?.value ?? ".";
  } catch {
    return ".";
  }
}

class Page implements LessonsHost {
  readonly run: PageRun;
  private running = true;
  private speed = NormalSpeed;
  private timer: number | undefined;
  private due = 0;
  private selected: { slot: number; number: number } | undefined;
  private written = new Map<number, string>(); // display texts last written by the model
  private bubbleTimers = new Map<number, number>();
  private lastPlots = 0;
  private recorder: MediaRecorder | undefined;
  private detectorList: DetectorFigures[] = [];
  readonly inputs = new Map<number, HTMLInputElement>();
  private readonly canvas = $<HTMLCanvasElement>("Image1");
  // Frames drawn, for the tests and the first-frame measurement.
  framesDrawn = 0;
  // Time spent in the timer's events, script and drawing commands.
  busyMs = 0;
  firstFrameAt: number | undefined;
  // Called after each frame; panels: whether the panels were brought up to date.
  readonly drawn: Array<(panels: boolean) => void> = [];

  constructor(engine: Engine) {
    useEngineEnums(engine);
    this.run = new engine.PageRun();
    loadSettingNames(this.run);
    loadMessageKinds(this.run);
    for (const [box, id] of Object.entries(BoxIds)) this.inputs.set(Number(box), $<HTMLInputElement>(id));
    this.run.setDecimalSeparator(browserSeparator());
    const speedSelect = $<HTMLSelectElement>("speed");
    RunSpeeds.forEach((s, i) => speedSelect.add(new Option(tr(s.label), String(i))));
    onLanguageChange(() => {
      RunSpeeds.forEach((s, i) => (speedSelect.options[i].text = tr(s.label)));
      this.showDetectorProblem();
      this.draw(true);
    });
    this.wire();
    this.lessons = new Lessons(this, engine, $("lessons"));
    onLanguageChange(() => this.lessons.retranslate());
  }

  // What the lessons ask of the page.
  readonly lessons: Lessons;
  setRunning(running: boolean): void {
    if (running !== this.running) this.Button1Click();
  }
  speedIndex(): number {
    return this.speed;
  }

  // Starts from the address: its seed, texts, paused, speed and ticks.
  async start(address: string): Promise<void> {
    // A lesson's link carries the whole run; one that cannot be read starts
    // the page as an address without a link does.
    let search = address;
    let lessonProblem: string | undefined;
    try {
      if (await this.lessons.openLink(search)) {
        this.draw(true);
        this.schedule();
        return;
      }
    } catch (error) {
      lessonProblem = errorText(error);
      search = "";
    }
    const { state, problems } = readLink(search);
    if (lessonProblem) problems.unshift(lessonProblem);
    // A link names its separator unless it is "."; without any text, the
    // page reads with the browser's.
    const texts = SettingBoxes.some(({ option }) => new URLSearchParams(search).has(option));
    if (state.separator !== undefined) this.run.setDecimalSeparator(state.separator);
    else if (texts) this.run.setDecimalSeparator(".");
    for (const { box, option } of SettingBoxes) this.setBoxText(box, state.texts[option]);
    this.run.restart(state.seed);
    $<HTMLInputElement>("seed").value = String(state.seed);
    this.setSpeed(state.speed);
    for (let t = 0; t < state.ticks; t++) this.afterTick(this.run.tick(), false);
    this.running = !state.paused;
    if (problems.length > 0) this.say(tr("The link: %1.", problems.join("; ")));
    this.draw(true);
    this.schedule();
  }

  // ---- the form -------------------------------------------------------

  private wire(): void {
    $("Button1").addEventListener("click", () => this.Button1Click());
    for (const [box, input] of this.inputs) {
      input.addEventListener("input", () => {
        this.run.setText(box, input.value);
        if (SettingBoxes.some((b) => b.box === box) && this.run.textChanged(box)) this.showMarks();
      });
    }
    wirePicking(this.canvas, (x, y, reach) => this.selectCar(nearestCar(carsOf(this.run), x, y, reach)));
    $("runPause").addEventListener("click", () => this.Button1Click());
    $("previousCar").addEventListener("click", () => this.selectNextCar(-1));
    $("nextCar").addEventListener("click", () => this.selectNextCar(1));
    $("back").addEventListener("click", () => this.stepBack());
    $("forward").addEventListener("click", () => this.stepForward());
    $<HTMLSelectElement>("speed").addEventListener("change", (e) =>
      this.setSpeed(Number((e.target as HTMLSelectElement).value)),
    );
    $<HTMLInputElement>("rewind").addEventListener("input", (e) =>
      this.seek(Number((e.target as HTMLInputElement).value)),
    );
    $("restart").addEventListener("click", () => this.restart());
    $("open").addEventListener("click", () => $<HTMLInputElement>("openFile").click());
    $<HTMLInputElement>("openFile").addEventListener("change", (e) => this.openScenario(e.target as HTMLInputElement));
    $("save").addEventListener("click", () => this.saveScenario());
    $("link").addEventListener("click", () => void this.copyLink());
    $("command").addEventListener("click", () => this.copy(this.run.commandLine(), false));
    $("record").addEventListener("click", () => this.toggleRecording());
    $("addDetector").addEventListener("click", () => this.addDetector());
    document.addEventListener("keydown", (e) => this.key(e));
  }

  // "Pause" switches the timer off and on; its caption stays.
  Button1Click(): void {
    this.running = !this.running;
    this.due = performance.now() + RunSpeeds[this.speed].intervalMs;
    this.draw(true);
  }

  // ---- a car chosen by tap, click or keys -----------------------------------

  // slot: 1..30, or 0 for none.
  selectCar(slot: number): void {
    const car = slot > 0 ? carsOf(this.run)[slot - 1] : undefined;
    this.selected = car && car.Kind > 0 ? { slot, number: car.Number } : undefined;
    this.draw(true);
  }

  selectedCar(): { slot: number; number: number } | undefined {
    return this.selected;
  }

  // The next car along the road (direction 1: the one that entered after the
  // selected one) or the previous one; the first or last with none selected.
  selectNextCar(direction: 1 | -1): void {
    const slot = neighbourCar(carsOf(this.run), this.selected?.number, direction);
    if (slot === 0) this.say(tr("No car on the road."));
    this.selectCar(slot);
  }

  private setBoxText(box: Box, text: string): void {
    this.inputs.get(box)!.value = text;
    this.run.setText(box, text);
    this.run.textChanged(box);
  }

  // ---- the timer --------------------------------------------------------

  private schedule(): void {
    const now = performance.now();
    // As fast as it goes, the next event comes as soon as the frame is
    // drawn: a message to itself, which no timer's least delay holds back.
    if (this.running && RunSpeeds[this.speed].ticksPerEvent === 0) {
      this.due = now;
      this.soon.port2.postMessage(null);
      return;
    }
    const interval = RunSpeeds[this.speed].intervalMs;
    // A late event is not made up for: the next one comes an interval later.
    this.due = Math.max(this.due + interval, now);
    this.timer = window.setTimeout(() => this.timerEvent(), Math.max(0, this.due - now));
  }

  private readonly soon = (() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => this.timerEvent();
    return channel;
  })();

  private timerEvent(): void {
    const began = performance.now();
    if (this.running) {
      const speed = RunSpeeds[this.speed];
      if (speed.ticksPerEvent === 1) {
        this.afterTick(this.run.tick(), true);
      } else {
        // An opened scenario's run pauses at its length.
        const count = Math.min(speed.ticksPerEvent > 0 ? speed.ticksPerEvent : Number.MAX_SAFE_INTEGER, this.lessons.ticksLeft());
        const budget = speed.ticksPerEvent > 0 ? 0 : FastBudgetMs;
        this.run.runTicks(count, budget);
        this.afterTick(this.run.failure(), true);
      }
    }
    this.busyMs += performance.now() - began;
    this.schedule();
  }

  // After the tick shown came to be: its failure reported, the display
  // boxes written, the texts typed by a scenario's timeline shown.
  private afterTick(failure: string, draw: boolean): void {
    if (failure) this.reportFailure(failure);
    // Typing goes into the engine at once; only a scenario's timeline can
    // have changed a box's text since.
    for (const { box } of SettingBoxes) {
      const text = this.run.text(box);
      if (this.inputs.get(box)!.value !== text) {
        this.inputs.get(box)!.value = text;
        this.run.textChanged(box);
      }
    }
    if (draw) this.draw(false);
  }

  private reportFailure(errorText: string): void {
    const verdict = this.run.tickFailed(errorText);
    this.showMarks();
    if (verdict.show) this.bubble(verdict.box ?? -1, errorText);
  }

  // The message beside its box for a few seconds; once per box and text.
  private bubble(box: number, text: string): void {
    const errors = $("errors");
    const id = `bubble-${box}`;
    let element = document.getElementById(id);
    if (!element) {
      element = document.createElement("div");
      element.id = id;
      element.className = "bubble";
      element.setAttribute("role", "alert");
      errors.appendChild(element);
    }
    const input = this.inputs.get(box);
    element.style.top = `${input ? input.offsetTop + 2 : 4}px`;
    element.textContent = text;
    window.clearTimeout(this.bubbleTimers.get(box));
    this.bubbleTimers.set(box, window.setTimeout(() => element!.remove(), 8000));
  }

  private showMarks(): void {
    for (const { box } of SettingBoxes) {
      const mark = this.run.mark(box);
      const input = this.inputs.get(box)!;
      input.classList.toggle("marked", mark !== "");
      input.title = mark ? this.run.errorText(mark) : "";
      input.setAttribute("aria-invalid", mark ? "true" : "false");
    }
  }

  // ---- time in the user's hands -------------------------------------------

  stepForward(): void {
    this.running = false;
    this.afterTick(this.run.tick(), true);
  }

  stepBack(): void {
    this.seek(this.run.shownTick() - 1);
  }

  seek(tick: number): void {
    this.running = false;
    if (this.run.showTick(tick)) this.draw(true);
    else this.updateStatus();
  }

  setSpeed(index: number): void {
    this.speed = Math.min(Math.max(index, 0), RunSpeeds.length - 1);
    $<HTMLSelectElement>("speed").value = String(this.speed);
    this.updateStatus();
  }

  restart(): void {
    const text = $<HTMLInputElement>("seed").value.trim();
    const seed = /^[0-9]{1,10}$/.test(text) && Number(text) <= 4294967295 ? Number(text) : NaN;
    if (Number.isNaN(seed)) {
      this.say(tr("The seed '%1' is not a number 0..4294967295.", text));
      return;
    }
    this.run.restart(seed);
    this.lessons.reset();
    this.written.clear();
    this.selected = undefined;
    this.draw(true);
  }

  private key(e: KeyboardEvent): void {
    const target = e.target as HTMLElement;
    if (target instanceof HTMLInputElement && !target.disabled && target.type !== "range") return;
    if (target instanceof HTMLSelectElement || target instanceof HTMLTextAreaElement) return;
    if (e.ctrlKey && (e.key === "s" || e.key === "S")) {
      e.preventDefault();
      this.saveFrame();
      return;
    }
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    const actions: Record<string, () => void> = {
      ".": () => this.stepForward(),
      ",": () => this.stepBack(),
      p: () => this.Button1Click(),
      P: () => this.Button1Click(),
      Pause: () => this.Button1Click(),
      "[": () => this.selectNextCar(-1),
      "]": () => this.selectNextCar(1),
      "+": () => this.setSpeed(this.speed + 1),
      "=": () => this.setSpeed(this.speed + 1),
      "-": () => this.setSpeed(this.speed - 1),
      r: () => this.restart(),
      R: () => this.restart(),
      c: () => $("controls").querySelector("button")?.focus(),
      C: () => $("controls").querySelector("button")?.focus(),
    };
    const action = actions[e.key];
    if (action) {
      e.preventDefault();
      action();
    } else if (this.lessons.key(e)) e.preventDefault();
  }

  // ---- drawing ----------------------------------------------------------

  geometry(): Geometry {
    return this.run.counters();
  }

  draw(force: boolean): void {
    const g = this.geometry();
    const context = prepareCanvas(this.canvas, g.FieldW, g.FieldH, drawingScale());
    drawRoad(context, g);
    const cars = carsOf(this.run);
    // A tick that failed shows the roads without cars.
    if (!this.run.failure()) drawCars(context, cars);
    this.detectorList = this.run.detectors();
    drawDetectors(context, g, this.detectorList);
    if (this.selected) {
      const car = cars[this.selected.slot - 1];
      if (car && car.Number === this.selected.number) drawSelection(context, car);
    }
    this.lessons?.afterDraw(this.run.failure() ? undefined : context, cars, force);
    // The display boxes show what the model last wrote into them.
    DisplayBoxes.forEach((box, i) => {
      const text = this.run.display(i);
      if (this.written.get(box) !== text) {
        this.written.set(box, text);
        this.inputs.get(box)!.value = text;
      }
    });
    this.framesDrawn++;
    if (this.firstFrameAt === undefined) this.firstFrameAt = performance.now();
    this.updateStatus();
    const now = performance.now();
    // While the timer runs, the panels follow twice a second; a step, a
    // rewind or a pause brings them up to date at once.
    const panels = force || !this.running || now - this.lastPlots > 500;
    if (panels) {
      this.lastPlots = now;
      this.updatePanels();
    }
    for (const listener of this.drawn) listener(panels);
  }

  isRunning(): boolean {
    return this.running;
  }

  private updateStatus(): void {
    const set = (element: HTMLElement, key: "textContent" | "min" | "max" | "value", value: string) => {
      const e = element as HTMLInputElement;
      if (e[key] !== value) e[key] = value;
    };
    const rewind = $<HTMLInputElement>("rewind");
    set(rewind, "min", String(this.run.firstTick()));
    set(rewind, "max", String(this.run.lastTick()));
    set(rewind, "value", String(this.run.shownTick()));
    const tick = this.run.shownTick();
    set($("tickText"), "textContent", tr("tick %1 (%2 s)", number(tick), number(tick / 20, 2)));
    set($("status"), "textContent", this.running ? tr("running") : tr("paused"));
    set($("separator"), "textContent", tr("decimal separator \"%1\"", this.run.decimalSeparator()));
  }

  private updatePanels(): void {
    const table = $<HTMLTableElement>("carTable");
    let rows: [string, string][] = [];
    if (this.selected) {
      const panel = this.run.carPanel(this.selected.slot, this.selected.number);
      if (panel) {
        const f = (v: number | null, digits: number, unit: string) => (v === null ? "\u2014" : tr(unit, number(v, digits)));
        rows = [
          [tr("car"), tr("%1 in slot %2 (%3)", panel.number, panel.slot, panel.kind === Enums.CarKind.Turning ? tr("turning") : tr("through"))],
          [tr("speed"), f(panel.speedKmh, 1, trNoop("%1 km/h"))],
          [tr("position"), tr("Pos %1, drawn at (%2, %3)", number(panel.pos, 2), panel.x, panel.y)],
          [tr("leader"), panel.leaderNumber === null ? tr("none") : tr("car %1 (slot %2), %3 ahead", panel.leaderNumber, panel.leaderSlot, f(panel.gapMetres, 1, trNoop("%1 m")))],
          [tr("speed set by"), panel.rule ? tr(panel.rule) : "\u2014"],
          [tr("on the road"), panel.enteredBeforeRecord ? tr("%1 or more", f(panel.secondsOnRoad, 2, trNoop("%1 s"))) : f(panel.secondsOnRoad, 2, trNoop("%1 s"))],
        ];
        if (panel.left) rows.push([tr("left"), tr(panel.left)]);
      } else {
        rows = [[tr("car"), tr("gone from the record")]];
      }
    }
    table.replaceChildren(
      ...rows.map(([k, v]) => {
        const row = document.createElement("tr");
        const th = document.createElement("th");
        th.textContent = k;
        const td = document.createElement("td");
        td.textContent = v;
        row.append(th, td);
        return row;
      }),
    );
    const detectors = $<HTMLTableElement>("detectorTable");
    detectors.replaceChildren(
      ...this.detectorList.map((d) => {
        const row = document.createElement("tr");
        const cells = [
          d.name,
          tr("%1 passed", number(d.passed)),
          d.flowPerHour === null ? tr("flow \u2014") : tr("%1 veh/h", number(Math.round(d.flowPerHour))),
          d.meanSpeedKmh === null ? "" : tr("%1 km/h", number(d.meanSpeedKmh, 1)),
        ];
        for (const c of cells) {
          const td = document.createElement("td");
          td.textContent = c;
          // The detector's place, as typed: no text to translate.
          if (c === d.name) td.translate = false;
          row.appendChild(td);
        }
        const remove = document.createElement("button");
        remove.type = "button";
        remove.textContent = tr("Remove");
        remove.addEventListener("click", () => {
          this.run.removeDetector(d.id);
          this.draw(true);
        });
        const td = document.createElement("td");
        td.appendChild(remove);
        row.appendChild(td);
        return row;
      }),
    );
    drawPlots($<HTMLCanvasElement>("plots"), this.run);
    drawFundamental($<HTMLCanvasElement>("fundamental"), this.run);
  }

  private addDetector(): void {
    this.detectorProblem = this.run.addDetector($<HTMLInputElement>("detectorPlace").value.trim());
    this.showDetectorProblem();
    this.draw(true);
  }

  // Why the last detector asked for could not be placed, in the language of
  // the moment; null when it was placed.
  private detectorProblem: Message | null = null;
  private showDetectorProblem(): void {
    $("detectorError").textContent = this.detectorProblem ? messageText(this.detectorProblem) : "";
  }

  // ---- scenarios, links, commands, recordings -----------------------------

  // The short link where it carries the state exactly, else the lesson's
  // link, which carries typed changes, interventions, detectors, the
  // selected car and any tick: a link never drops what the run holds.
  async shareableLink(): Promise<string> {
    const command = this.run.command();
    const short =
      !command.includes("--set") && !command.includes("--intervene") && this.run.detectors().length === 0 &&
      this.selected === undefined && (this.running || this.run.shownTick() <= 12000);
    return short ? writeLink(this.linkState()) : this.lessons.link();
  }

  private async copyLink(): Promise<void> {
    this.copy(location.origin + location.pathname + (await this.shareableLink()), true);
  }

  linkState(): LinkState {
    const texts: Record<string, string> = {};
    for (const { box, option } of SettingBoxes) texts[option] = this.run.text(box);
    const command = this.run.command();
    const untyped = !command.includes("--set");
    const separator = this.run.decimalSeparator();
    return {
      seed: this.run.seed(),
      texts,
      separator: separator !== "." ? separator : undefined,
      paused: !this.running,
      speed: this.speed,
      ticks: untyped && !this.running ? this.run.shownTick() : 0,
    };
  }

  private async openScenario(input: HTMLInputElement): Promise<void> {
    const file = input.files?.[0];
    input.value = "";
    if (!file) return;
    this.lessons.open(await file.text(), file.name);
  }

  // Starts the run a scenario file's text describes, read by the engine's
  // scenario reader (the program's one), name the file's in its messages;
  // throws a MessageError naming the file and the key when the page cannot
  // run it. Returns the run's length, where the file gives one.
  startScenario(text: string, name: string): number | undefined {
    const opened = this.run.open(text, name);
    if (opened.error) throw new MessageError(opened.error);
    $<HTMLInputElement>("seed").value = String(this.run.seed());
    for (const { box } of SettingBoxes) this.inputs.get(box)!.value = this.run.text(box);
    this.lessons?.reset();
    this.written.clear();
    this.showMarks();
    const caption = $("caption");
    caption.textContent = opened.description;
    caption.hidden = !opened.description;
    this.draw(true);
    return opened.ticks ?? undefined;
  }

  private saveScenario(): void {
    const text = JSON.stringify(JSON.parse(this.run.scenario()), null, 2) + "\n";
    this.download(new Blob([text], { type: "application/json" }), `junction-${this.run.shownTick()}.json`);
  }

  private saveFrame(): void {
    this.canvas.toBlob((blob) => blob && this.download(blob, `frame-${this.run.shownTick()}.png`));
  }

  private download(blob: Blob, name: string): void {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = name;
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }

  async copy(text: string, link: boolean): Promise<void> {
    $("copied").textContent = text;
    try {
      await navigator.clipboard.writeText(text);
      this.say(link ? tr("Copied the link: %1", text) : tr("Copied the command: %1", text));
    } catch {
      this.say(link ? tr("The link (select and copy it): %1", text) : tr("The command (select and copy it): %1", text));
    }
  }

  private toggleRecording(): void {
    const button = $<HTMLButtonElement>("record");
    if (this.recorder) {
      this.recorder.stop();
      return;
    }
    const type = ["video/webm;codecs=vp9", "video/webm;codecs=vp8", "video/webm"].find(
      (t) => typeof MediaRecorder !== "undefined" && MediaRecorder.isTypeSupported(t),
    );
    if (!type || !this.canvas.captureStream) {
      this.say(tr("This browser cannot record the drawing area as WebM."));
      return;
    }
    const chunks: Blob[] = [];
    const recorder = new MediaRecorder(this.canvas.captureStream(20), { mimeType: type });
    recorder.ondataavailable = (e) => e.data.size > 0 && chunks.push(e.data);
    recorder.onstop = () => {
      this.recorder = undefined;
      button.textContent = tr("Record WebM");
      this.download(new Blob(chunks, { type: "video/webm" }), `junction-${this.run.shownTick()}.webm`);
    };
    recorder.start(1000);
    this.recorder = recorder;
    button.textContent = tr("Stop recording");
  }

  say(text: string): void {
    $("copied").textContent = text;
  }
}

async function main(): Promise<void> {
  installCatalogue(catalogue);
  setLanguage(chooseLanguage(navigator.languages ?? [navigator.language], storedLanguage()));
  translateDocument(document);
  document.title = tr("Junction traffic");
  onLanguageChange(() => {
    translateDocument(document);
    document.title = tr("Junction traffic");
  });
  wireLanguageSwitch($<HTMLSelectElement>("language"));
  // The single-file build carries the engine's WebAssembly in the page.
  const inline = (window as unknown as { junctionWasm?: string }).junctionWasm;
  const engine = await createEngine(inline ? { wasmBinary: Uint8Array.from(atob(inline), (c) => c.charCodeAt(0)) } : {});
  const page = new Page(engine);
  (window as unknown as { junctionPage: Page }).junctionPage = page;
  const layout = new Layout(() => page.draw(true));
  wirePinch($("formFrame"), (ratio) => layout.zoomBy(ratio));
  onLanguageChange(() => layout.apply());
  new Sliders(page);
  new Narrator(page);
  layout.apply();
  await page.start(location.search);
  startOffline();
}

main().catch((error) => {
  document.body.prepend(tr("The page could not start: %1", String(error)));
});
