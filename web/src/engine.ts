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
  const ids: Record<number, string> = { 2: "Edit3", 3: "Edit4", 4: "Edit5", 5: "Edit7", 6: "Edit8" };
  SettingBoxes.splice(0, SettingBoxes.length, ...run.settingNames().map((n) => ({ ...n, box: n.box as Box, id: ids[n.box] })));
}

// Values per slot in cars(): X, Y, Kind, Number, Leader, Speed, Pos.
export const CarFields = 7;
export const CarSlots = 30;

// The engine's enums: objects with a value, compared by identity
// (engine.TrackRole.Red === track.role); the name only keeps them apart
// for TypeScript.
export interface EnumValue<Name extends string> {
  readonly value: number;
  readonly __enum?: Name;
}
export type CarKind = EnumValue<"CarKind">;
export type Road = EnumValue<"Road">;
export type TrackRole = EnumValue<"TrackRole">;

// Every field of a traffic state but the cars.
export interface Counters {
  FieldW: number;
  FieldH: number;
  JunctionX: number;
  RoadY: number;
  MinSpeed: number;
  MaxSpeed: number;
  TurnPercent: number;
  MinInterval: number;
  MinGroup: number;
  CarCount: number;
  GroupLeft: number;
  ReadTick: number;
  LastEntryTime: number;
  TurnSeed: number;
}

export interface SettingName {
  box: number;
  option: string;
  key: string;
  label: string;
  text: string;
}

export interface CarPanel {
  slot: number;
  number: number;
  kind: CarKind;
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
  road: Road;
  at: number;
  passed: number;
  flowPerHour: number | null;
  meanSpeedKmh: number | null;
  meanHeadwaySeconds: number | null;
  spanSeconds: number;
}

// The window's rule after a failed tick: whether to show the message, and
// the box it came from.
export interface Verdict {
  show: boolean;
  box: Box | null;
}

// A text typed into a box just before tick (1..).
export interface TypedText {
  tick: number;
  box: Box;
  text: string;
}

// A car made to drive at kmh from tick on for ticks ticks, as
// junction-sim's --intervene TICK:CAR=KMH:TICKS.
export interface Intervention {
  tick: number;
  car: number;
  kmh: number;
  ticks: number;
}

// A car's line of the space-time diagram: Pos after every tick from
// firstTick on; held: [first, last] tick pairs of the stretches held.
export interface Track {
  number: number;
  role: TrackRole;
  firstTick: number;
  pos: Float32Array;
  held: number[];
}

// A message of the engine (its table of kinds is the run layer's
// run/Message.h), which the page words in its language (messages.ts): the
// name of its kind and the arguments %1, %2, ... of the kind's text, each a
// text that reads the same in every language (a file's name, a key, a value
// as the file writes it) or a message of its own.
export interface Message {
  kind: string;
  args: Array<string | Message>;
}

// A kind of the engine's messages and its English text, the source text of
// its translations (context "Engine").
export interface MessageKind {
  kind: string;
  english: string;
}

// What opening a scenario gave: why it was refused (null when it opened;
// else a message naming the file and the key), the run's length where the
// file gives one, and its description.
export interface Opened {
  error: Message | null;
  ticks: number | null;
  description: string;
}

// What Compare sets side by side, as of the tick shown.
export interface Figures {
  tick: number;
  carCount: number;
  carsOnRoad: number;
  meanSpeedKmh: number; // NaN on an empty road
  queue: number;
  carsPerHour: string;
}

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
  counters(): Counters;
  checkText(box: Box, text: string): string;
  carAt(x: number, y: number): number;
  carPanel(slot: number, number: number): CarPanel | null;
  addDetector(place: string): Message | null; // null, or why it cannot stand there
  removeDetector(id: number): boolean;
  detectors(): DetectorFigures[];
  series(which: number, from: number, to: number): Float64Array;
  fundamental(): Float64Array;
  command(): string[];
  commandLine(): string;
  scenario(): string; // a scenario file's JSON text
  open(text: string, name: string): Opened;
  plan(texts: TypedText[]): void;
  intervene(intervention: Intervention): Message | null; // null, or what is wrong
  messageKinds(): MessageKind[];
  interventions(): Intervention[];
  holdOf(car: number): Intervention | null;
  heldSlots(): number;
  spaceTime(from: number, to: number): Track[];
  figures(): Figures;
  settingNames(): SettingName[];
  textForSeparator(box: Box, text: string, from: string, to: string): string | null;
  errorText(message: string): string;
  tickFailed(message: string): Verdict;
  textChanged(box: Box): boolean;
  mark(box: Box): string;
  delete(): void;
}

export interface Engine {
  // new PageRun() a run at show time; new PageRun(other) Compare's twin of
  // other from the tick it shows.
  PageRun: new (other?: PageRun) => PageRun;
  CarKind: { Through: CarKind; Turning: CarKind };
  Road: { Main: Road; Branch: Road };
  TrackRole: { Through: TrackRole; Turning: TrackRole; Red: TrackRole };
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

// The engine's enums, once the page has the engine (useEngineEnums).
export const Enums = {} as Pick<Engine, "CarKind" | "Road" | "TrackRole">;
export function useEngineEnums(engine: Engine): void {
  Object.assign(Enums, { CarKind: engine.CarKind, Road: engine.Road, TrackRole: engine.TrackRole });
}
