// The frame as the window draws it: white, the two roads in black with a
// pen 2 pixels wide, and every occupied slot as a circle of diameter 10
// outlined in its colour and filled white, slot 1 red, through cars blue,
// turning cars green, later slots over earlier ones. Drawn at the screen's
// pixel density: the canvas has devicePixelRatio device pixels per pixel.

import { Car, DetectorFigures, Enums } from "./engine";

export interface Geometry {
  FieldW: number;
  FieldH: number;
  JunctionX: number;
  RoadY: number;
}

export const Colours = {
  red: "rgb(255, 0, 0)",
  blue: "rgb(0, 0, 255)",
  green: "rgb(0, 128, 0)",
  black: "rgb(0, 0, 0)",
  white: "rgb(255, 255, 255)",
};

// Sizes the canvas for the density, times scale where the canvas is shown
// scaled; returns its context, scaled so that one unit is one pixel of the
// frame.
export function prepareCanvas(canvas: HTMLCanvasElement, width: number, height: number, scale = 1): CanvasRenderingContext2D {
  const density = (window.devicePixelRatio || 1) * scale;
  const w = Math.round(width * density);
  const h = Math.round(height * density);
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
  if (canvas.style.width !== `${width}px`) canvas.style.width = `${width}px`;
  if (canvas.style.height !== `${height}px`) canvas.style.height = `${height}px`;
  const context = canvas.getContext("2d")!;
  context.setTransform(density, 0, 0, density, 0, 0);
  return context;
}

export function drawRoad(context: CanvasRenderingContext2D, g: Geometry): void {
  context.fillStyle = Colours.white;
  context.fillRect(0, 0, g.FieldW, g.FieldH);
  context.lineWidth = 2;
  context.strokeStyle = Colours.black;
  context.beginPath();
  context.moveTo(0, g.RoadY);
  context.lineTo(g.FieldW, g.RoadY);
  context.moveTo(g.JunctionX, g.RoadY);
  context.lineTo(g.FieldW, g.FieldH);
  context.stroke();
}

export function carColour(car: Car): string {
  if (car.slot === 1) return Colours.red;
  return car.Kind === 2 ? Colours.green : Colours.blue;
}

export function drawCars(context: CanvasRenderingContext2D, cars: Car[]): void {
  context.lineWidth = 2;
  context.fillStyle = Colours.white;
  for (const car of cars) {
    if (car.Kind <= 0) continue;
    context.strokeStyle = carColour(car);
    context.beginPath();
    context.ellipse(car.X, car.Y, 5, 5, 0, 0, 2 * Math.PI);
    context.fill();
    context.stroke();
  }
  context.strokeStyle = Colours.black;
}

// Overlays over the frame, which stay out of the frame itself: the selected
// car's ring and the detectors' marks.
export function drawSelection(context: CanvasRenderingContext2D, car: Car | undefined): void {
  if (!car || car.Kind <= 0) return;
  context.save();
  context.lineWidth = 1.5;
  context.strokeStyle = "rgba(255, 140, 0, 0.95)";
  context.setLineDash([3, 2]);
  context.beginPath();
  context.arc(car.X, car.Y, 9, 0, 2 * Math.PI);
  context.stroke();
  context.restore();
}

export function drawDetectors(
  context: CanvasRenderingContext2D,
  g: Geometry,
  detectors: ReadonlyArray<Pick<DetectorFigures, "road" | "at" | "name">>,
): void {
  context.save();
  context.strokeStyle = "rgba(160, 0, 160, 0.8)";
  context.fillStyle = "rgba(160, 0, 160, 0.9)";
  context.lineWidth = 1;
  context.font = "9px sans-serif";
  for (const d of detectors) {
    let x = d.at;
    let y = g.RoadY;
    if (d.road === Enums.Road.Branch) {
      // The branch road runs from (JunctionX, RoadY) to (FieldW, FieldH).
      const t = (d.at - g.JunctionX) / (g.FieldW - g.JunctionX);
      x = d.at;
      y = g.RoadY + t * (g.FieldH - g.RoadY);
    }
    context.beginPath();
    context.moveTo(x, y - 9);
    context.lineTo(x, y + 9);
    context.stroke();
    context.fillText(d.name, x + 2, y - 10);
  }
  context.restore();
}
