// The engine's interface (web/engine/PageApi.cpp), as the page sees it.
// Boxes are numbered as the model's TBox: Edit1, Edit2, Edit3, Edit4, Edit5,
// Edit7, Edit8, Edit9.

export const enum Box {
  Edit1 = 0,
  Edit2 = 1,
  Edit3 = 2,
  Edit4 = 3,
  Edit5 = 4,
  Edit7 = 5,
  Edit8 = 6,
  Edit9 = 7,
}

// The settings boxes in the order a settings read converts them, with the
// names that junction-sim, the link and scenario files give them and the
// form's texts: the run layer's, filled in from the engine at start.
export interface SettingBox {
  box: Box;
  id: string; // the form's component
  option: string; // "min-speed"
  key: string; // "min_speed"
  label: string; // "Min Speed"
  text: string; // the form's text, "10"
}
export const SettingBoxes: SettingBox[] = [];

export function loadSettingNames(run: PageRun): void {
  const names = JSON.parse(run.settingNames()) as Omit<SettingBox, "id">[];
  const ids: Record<number, string> = { 2: "Edit3", 3: "Edit4", 4: "Edit5", 5: "Edit7", 6: "Edit8" };
  SettingBoxes.splice(0, SettingBoxes.length, ...names.map((n) => ({ ...n, id: ids[n.box] })));
}

// Values per slot in cars(): X, Y, Kind, Number, Leader, Speed, Pos.
export const CarFields = 7;
export const CarSlots = 30;

export interface PageRun {
  restart(seed: number): void;
  text(box: Box): string;
  setText(box: Box, text: string): void;
  setDecimalSeparator(separator: string): void;
  decimalSeparator(): string;
  tick(): string; // the error box's text of the tick's failure, or ""
  runTicks(count: number, budgetMs: number): number;
  showTick(tick: number): boolean;
  shownTick(): number;
  firstTick(): number;
  lastTick(): number;
  seed(): number;
  failure(): string; // of the tick shown, as tick()
  display(which: number): string;
  cars(): Float64Array;
  counters(): string;
  checkText(box: Box, text: string): string;
  carAt(x: number, y: number): number;
  carPanel(slot: number, number: number): string;
  addDetector(place: string): string;
  removeDetector(id: number): boolean;
  detectors(): string;
  series(which: number, from: number, to: number): Float64Array;
  fundamental(): Float64Array;
  command(): string;
  commandLine(): string;
  scenario(): string;
  planClear(): void;
  planAdd(tick: number, box: Box, text: string): void;
  planCommit(): void;
  settingNames(): string;
  textForSeparator(box: Box, text: string, from: string, to: string): string;
  errorText(message: string): string;
  tickFailed(message: string): string;
  textChanged(box: Box): boolean;
  mark(box: Box): string;
  delete(): void;
}

export interface Engine {
  PageRun: new () => PageRun;
}

// What textForSeparator returns when no text will do.
export const NoText = "\u0001";

export interface CarPanel {
  slot: number;
  number: number;
  kind: string;
  speedKmh: number;
  pos: number;
  x: number;
  y: number;
  leaderSlot: number;
  leaderNumber: number | null;
  gapMetres: number | null;
  secondsOnRoad: number | null;
  enteredBeforeRecord: boolean;
  rule: string | null;
  left: string | null;
}

export interface DetectorFigures {
  id: number;
  name: string;
  road: "main" | "branch";
  at: number;
  passed: number;
  flowPerHour: number | null;
  meanSpeedKmh: number | null;
  meanHeadwaySeconds: number | null;
  spanSeconds: number;
}

// A car of the state shown.
export interface Car {
  slot: number;
  X: number;
  Y: number;
  Kind: number;
  Number: number;
  Leader: number;
  Speed: number;
  Pos: number;
}

export function carsOf(run: PageRun): Car[] {
  const values = run.cars();
  const cars: Car[] = [];
  for (let i = 0; i < CarSlots; i++) {
    const v = i * CarFields;
    cars.push({
      slot: i + 1,
      X: values[v],
      Y: values[v + 1],
      Kind: values[v + 2],
      Number: values[v + 3],
      Leader: values[v + 4],
      Speed: values[v + 5],
      Pos: values[v + 6],
    });
  }
  return cars;
}
