// The page on any screen: the form, drawn at its own layout, scaled as a
// whole to the space it has (a 360 px phone to a 4K projector), crisp at the
// screen's density; the controls beside it where there is room and below it
// where there is not; a zoom for the drawing; and a presentation mode that
// gives the screen to the drawing, the scenario's caption and large figures.
// Scaling changes how the frame is shown, never the model's field.

import { tr, trNoop } from "./i18n";

export const FormWidth = 580;
export const FormHeight = 408;
// Scales at or above 1 are taken from these steps, so that a screen slightly
// wider than the form keeps the form at its own size.
const Steps = [1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 8];
export const ZoomLimits = { min: 0.5, max: 4 };

// The scale at which the form fits width x height CSS px: below 1 exactly
// what fits (a phone), else the largest step that fits.
export function fitScale(width: number, height: number): number {
  const fit = Math.min(width / FormWidth, height / FormHeight);
  if (!(fit >= 1)) return Math.max(0.25, Number.isFinite(fit) ? fit : 1);
  let best = 1;
  for (const step of Steps) if (step <= fit + 1e-9) best = step;
  return best;
}

// How large the controls' text and targets are for a viewport of this
// width: their own size up to a full-HD screen, larger on bigger ones.
export function controlScale(viewportWidth: number): number {
  if (viewportWidth >= 3000) return 2;
  if (viewportWidth >= 2200) return 1.5;
  if (viewportWidth >= 1700) return 1.25;
  return 1;
}

export const ControlsWidth = 440; // CSS px at control scale 1
const Padding = 8;
const Gap = 12;

export interface Arrangement {
  scale: number; // of the form
  controls: number; // control scale
  beside: boolean; // the controls beside the form, else below
  frameWidth: number; // CSS px the form's frame takes (less than the form's scaled width when zoomed in)
}

// Where things go on a viewport of width x height CSS px, with `above` px
// taken by the title and `below` px needed under the form (the zoom row),
// the user's zoom and whether the page presents.
export function arrange(width: number, height: number, above: number, below: number, zoom: number, presenting: boolean): Arrangement {
  const controls = controlScale(width);
  const pad = Padding * controls;
  const full = Math.max(0, width - 2 * pad);
  const controlsWidth = ControlsWidth * controls;
  const besideWidth = full - Gap - controlsWidth;
  const high = Math.max(0, height - above - below - 2 * pad);
  let beside = false;
  let room = full;
  if (!presenting && besideWidth >= FormWidth) {
    beside = true;
    room = besideWidth;
  }
  // Presenting, the form takes all the room there is.
  // The whole form on the screen, in landscape as in portrait.
  const fit = presenting ? Math.max(0.25, Math.min(room / FormWidth, high / FormHeight)) : fitScale(room, high);
  const scale = fit * zoom;
  return { scale, controls, beside, frameWidth: Math.min(FormWidth * scale, full) };
}

// ---- the page's side ---------------------------------------------------

// The form's labels in their own boxes: where the browser's substitute
// for the form's font writes a caption wider than its label, the caption is
// narrowed to fit, so that "turn > (0-100%)" keeps its ")" clear of the
// drawing. Texts and places stay the form's.
function fitLabels(): void {
  for (const label of document.querySelectorAll<HTMLElement>("#TForm1 > label")) {
    if (label.dataset.fitted) continue;
    label.dataset.fitted = "1";
    const width = label.offsetWidth;
    const text = label.scrollWidth;
    if (text > width + 0.5 && text > 0) {
      // The caption in a span of its own, so that the label keeps its box.
      const span = document.createElement("span");
      span.style.display = "inline-block";
      span.style.transformOrigin = "0 0";
      span.style.transform = `scaleX(${(width / text).toFixed(3)})`;
      span.append(...label.childNodes);
      label.append(span);
    }
  }
}

let drawing = 1;

// The scale of the form as shown: the drawing is made at this many times
// the screen's density, so that it stays sharp.
export function drawingScale(): number {
  return drawing;
}

export class Layout {
  zoom = 1;
  presenting = false;
  private readonly listeners: Array<() => void> = [];

  constructor(private readonly redraw: () => void) {
    window.addEventListener("resize", () => this.apply());
    document.addEventListener("fullscreenchange", () => {
      if (!document.fullscreenElement && this.presenting) this.present(false);
    });
    document.addEventListener("keydown", (e) => {
      if (e.key === "F11" && !e.ctrlKey && !e.altKey && !e.metaKey) {
        e.preventDefault();
        this.present(!this.presenting);
      } else if (e.key === "Escape" && this.presenting && !document.fullscreenElement) {
        this.present(false);
      }
    });
    const byId = (id: string) => document.getElementById(id)!;
    byId("zoomIn").addEventListener("click", () => this.zoomBy(1.25));
    byId("zoomOut").addEventListener("click", () => this.zoomBy(0.8));
    byId("zoomFit").addEventListener("click", () => this.setZoom(1));
    byId("present").addEventListener("click", () => this.present(!this.presenting));
    // A finger anywhere on the page makes its targets finger-sized.
    const touch = () => document.documentElement.classList.add("touch");
    if (navigator.maxTouchPoints > 0 || matchMedia("(any-pointer: coarse)").matches) touch();
    window.addEventListener("pointerdown", (e) => e.pointerType === "touch" && touch(), { passive: true });
  }

  onChange(listener: () => void): void {
    this.listeners.push(listener);
  }

  zoomBy(ratio: number): void {
    this.setZoom(this.zoom * ratio);
  }

  setZoom(zoom: number): void {
    this.zoom = Math.min(ZoomLimits.max, Math.max(ZoomLimits.min, zoom));
    this.apply();
  }

  async present(on: boolean): Promise<void> {
    this.presenting = on;
    document.documentElement.classList.toggle("presenting", on);
    const button = document.getElementById("present")!;
    button.setAttribute("aria-pressed", on ? "true" : "false");
    document.getElementById("figures")!.hidden = !on;
    // The figures drawn first, so that the form leaves them their room.
    this.redraw();
    this.apply();
    try {
      if (on && document.fullscreenEnabled && !document.fullscreenElement) await document.documentElement.requestFullscreen();
      if (!on && document.fullscreenElement) await document.exitFullscreen();
    } catch {
      // Full screen refused (a frame without the permission, no user
      // gesture): the presentation fills the browser's window instead.
    }
  }

  apply(): void {
    fitLabels();
    const root = document.documentElement;
    const above = document.getElementById("bar")!.offsetHeight;
    // Under the form: the zoom row, the scene's text, the large figures.
    const below = document.getElementById("stage")!.offsetHeight - document.getElementById("formFrame")!.offsetHeight + 8;
    const a = arrange(root.clientWidth, window.innerHeight, above, below, this.zoom, this.presenting);
    root.style.setProperty("--ui", String(a.controls));
    root.classList.toggle("beside", a.beside);
    const frame = document.getElementById("formFrame")!;
    const form = document.getElementById("TForm1")!;
    const width = `${a.frameWidth}px`;
    const height = `${FormHeight * a.scale}px`;
    if (frame.style.width !== width) frame.style.width = width;
    if (frame.style.height !== height) frame.style.height = height;
    const transform = a.scale === 1 ? "" : `scale(${a.scale})`;
    if (form.style.transform !== transform) form.style.transform = transform;
    const button = document.getElementById("present")!;
    const label = tr(this.presenting ? trNoop("Leave presentation (Esc)") : trNoop("Presentation (F11)"));
    if (button.textContent !== label) button.textContent = label;
    const changed = drawing !== a.scale;
    drawing = a.scale;
    if (changed) this.redraw();
    for (const listener of this.listeners) listener();
  }
}
