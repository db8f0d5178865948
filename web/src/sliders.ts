// The settings' sliders beside the form: each writes a valid text into its
// box exactly as typing would (the box's input event), so the boxes stay the
// form's and typing still works as on the desktop. A slider shows its range
// and value; a box's text outside the range the model expects gets a note,
// and a text that does not convert shows the model's message beside it,
// readable without hovering.

import { Box, PageRun, SettingBoxes } from "./engine";
import { number, onLanguageChange, tr, trNoop } from "./i18n";

export interface SliderRange {
  min: number;
  max: number;
  step: number;
  unit: string; // a catalogue text with %1 for the value
}

// What the model expects of each setting, by option name.
export const SliderRanges: Record<string, SliderRange> = {
  "min-speed": { min: 0, max: 100, step: 1, unit: trNoop("%1 km/h") },
  "max-speed": { min: 0, max: 200, step: 1, unit: trNoop("%1 km/h") },
  turn: { min: 0, max: 100, step: 1, unit: trNoop("%1 %") },
  "min-interval": { min: 0, max: 100, step: 1, unit: trNoop("%1 px") },
  "min-group": { min: 1, max: 20, step: 1, unit: trNoop("%1 cars") },
};

// The value a box's text stands for, read with the decimal separator; NaN
// where it is no plain number (the model decides whether it converts).
export function textValue(text: string, separator: string): number {
  const t = text.trim();
  if (t === "" || !/^[-+]?[0-9]*([.,][0-9]*)?([eE][-+]?[0-9]+)?$/.test(t)) return NaN;
  if (separator !== "." && t.includes(".")) return NaN;
  if (separator === "." && t.includes(",")) return NaN;
  return Number(t.replace(separator, "."));
}

// The text a slider writes for a value: whole numbers need no separator.
export function sliderText(value: number): string {
  return String(Math.round(value));
}

export interface SliderPage {
  readonly run: PageRun;
  readonly inputs: Map<number, HTMLInputElement>;
  readonly drawn: Array<(panels: boolean) => void>;
}

interface Row {
  box: Box;
  range: SliderRange;
  slider: HTMLInputElement;
  value: HTMLOutputElement;
  span: HTMLElement;
  note: HTMLElement;
  problem: HTMLElement;
  label: string;
}

export class Sliders {
  private readonly rows: Row[] = [];

  constructor(private readonly page: SliderPage) {
    const host = document.getElementById("sliders")!;
    for (const setting of SettingBoxes) {
      const range = SliderRanges[setting.option];
      if (!range) continue;
      const row = document.createElement("div");
      row.className = "slider";
      const id = `slider-${setting.option}`;
      const label = document.createElement("label");
      label.htmlFor = id;
      // The box's own name on the form, as the form writes it.
      label.textContent = setting.label;
      label.translate = false;
      label.lang = "en";
      const slider = document.createElement("input");
      slider.type = "range";
      slider.id = id;
      slider.min = String(range.min);
      slider.max = String(range.max);
      slider.step = String(range.step);
      const value = document.createElement("output");
      value.htmlFor.add(id);
      const span = document.createElement("span");
      span.className = "range";
      span.id = `${id}-range`;
      const note = document.createElement("p");
      note.className = "note";
      note.id = `${id}-note`;
      const problem = document.createElement("p");
      problem.className = "problem";
      problem.id = `${id}-problem`;
      // The model's own message, as the form's bubble shows it.
      problem.translate = false;
      problem.lang = "en";
      slider.setAttribute("aria-describedby", `${span.id} ${note.id} ${problem.id}`);
      row.append(label, slider, value, span, note, problem);
      host.appendChild(row);
      const input = page.inputs.get(setting.box)!;
      slider.addEventListener("input", () => {
        input.value = sliderText(Number(slider.value));
        input.dispatchEvent(new Event("input", { bubbles: true }));
      });
      input.addEventListener("input", () => this.update());
      this.rows.push({ box: setting.box, range, slider, value, span, note, problem, label: setting.label });
    }
    // With the panels: twice a second while the traffic runs (a scenario's
    // timeline may type into a box), at once after a step or a pause.
    page.drawn.push((panels) => panels && this.update());
    onLanguageChange(() => this.update());
    this.update();
  }

  update(): void {
    const run = this.page.run;
    const separator = run.decimalSeparator();
    for (const r of this.rows) {
      const text = this.page.inputs.get(r.box)!.value;
      const v = textValue(text, separator);
      const mark = run.mark(r.box);
      const range = tr(r.range.unit, tr("%1 to %2", number(r.range.min), number(r.range.max)));
      set(r.span, range);
      if (Number.isFinite(v)) {
        const inside = Math.min(r.range.max, Math.max(r.range.min, v));
        if (Number(r.slider.value) !== inside && document.activeElement !== r.slider) r.slider.value = String(inside);
        const shown = tr(r.range.unit, number(v, Number.isInteger(v) ? 0 : Math.min(4, decimals(text))));
        set(r.value, shown);
        r.slider.setAttribute("aria-valuetext", shown);
        const outside = v < r.range.min || v > r.range.max;
        set(r.note, outside ? tr("%1 lies outside %2, what the model expects; the box's text is used as typed.", shown, range) : "");
      } else {
        set(r.value, text);
        r.slider.setAttribute("aria-valuetext", text);
        set(r.note, "");
      }
      set(r.problem, mark ? run.errorText(mark) : "");
      r.slider.setAttribute("aria-invalid", mark ? "true" : "false");
    }
  }
}

function decimals(text: string): number {
  const m = /[.,]([0-9]*)/.exec(text);
  return m ? m[1].length : 0;
}

function set(element: HTMLElement, text: string): void {
  if (element.textContent !== text) element.textContent = text;
  if (element.tagName === "P") element.hidden = text === "";
}
