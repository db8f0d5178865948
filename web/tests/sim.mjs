// junction-sim, the runner of the same model, for comparing with the page.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const SimProgram =
  process.env.JUNCTION_SIM ?? new URL("../../build/bin/junction-sim", import.meta.url).pathname;

// Runs junction-sim with args and returns the trace rows of its last tick
// and every row of its displays file, as objects of numbers and texts.
export function runSim(args) {
  const dir = mkdtempSync(join(tmpdir(), "junction-sim-"));
  try {
    const trace = join(dir, "trace.csv");
    const displays = join(dir, "displays.csv");
    const stderr = execFileSync(SimProgram, [...args, "--trace", trace, "--displays", displays], {
      encoding: "utf8",
      stdio: ["ignore", "pipe", "pipe"],
    });
    void stderr;
    const traceRows = parseCsv(readFileSync(trace, "utf8"));
    const displayRows = parseCsv(readFileSync(displays, "utf8"));
    return { traceRows, displayRows };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The messages junction-sim reports on stderr for failed ticks, by tick.
export function simFailures(args) {
  const dir = mkdtempSync(join(tmpdir(), "junction-sim-"));
  try {
    const displays = join(dir, "displays.csv");
    execFileSync(SimProgram, [...args, "--displays", displays], { stdio: "ignore" });
    const failures = new Map();
    for (const row of parseCsv(readFileSync(displays, "utf8"))) if (row.error) failures.set(Number(row.tick), row.error);
    return failures;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// A small CSV reader: a header line, then rows; quoted fields with "" inside.
export function parseCsv(text) {
  const lines = [];
  let field = "";
  let row = [];
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') {
        field += '"';
        i++;
      } else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ",") {
      row.push(field);
      field = "";
    } else if (c === "\n") {
      row.push(field);
      lines.push(row);
      row = [];
      field = "";
    } else field += c;
  }
  const [header, ...rest] = lines;
  return rest.map((values) => Object.fromEntries(header.map((h, i) => [h, values[i]])));
}

// The trace's rows of one tick as the page's cars: occupied slots, numbers
// read back to the very doubles (the trace writes them exactly).
export function traceCarsAt(traceRows, tick) {
  return traceRows
    .filter((r) => Number(r.tick) === tick)
    .map((r) => ({
      slot: Number(r.slot),
      Number: Number(r.number),
      Kind: Number(r.kind),
      X: Number(r.x),
      Y: Number(r.y),
      Pos: Number(r.pos),
      Speed: Number(r.speed),
      Leader: Number(r.leader),
    }));
}

export function displaysAt(displayRows, tick) {
  const row = displayRows.find((r) => Number(r.tick) === tick);
  return row ? [row.car_number, row.red_car_speed, row.cars_per_hour, row.error] : undefined;
}

// Splits a command line the page copied (POSIX shell words, '...' quoting).
export function shellWords(command) {
  const words = [];
  let word = null;
  for (let i = 0; i < command.length; i++) {
    const c = command[i];
    if (c === "'") {
      const end = command.indexOf("'", i + 1);
      word = (word ?? "") + command.slice(i + 1, end);
      i = end;
    } else if (c === "\\") {
      word = (word ?? "") + command[++i];
    } else if (c === " ") {
      if (word !== null) words.push(word);
      word = null;
    } else word = (word ?? "") + c;
  }
  if (word !== null) words.push(word);
  return words;
}

// The trace rows of junction-sim's last tick alone and its displays, for
// runs too long to keep every tick's rows: the trace streams through a pipe.
export async function runSimLastTick(args, ticks) {
  const { spawn } = await import("node:child_process");
  const { createInterface } = await import("node:readline");
  const dir = mkdtempSync(join(tmpdir(), "junction-sim-"));
  try {
    const displays = join(dir, "displays.csv");
    const child = spawn(SimProgram, [...args, "--trace", "-", "--displays", displays], { stdio: ["ignore", "pipe", "ignore"] });
    const lines = [];
    let header;
    const prefix = `${ticks},`;
    for await (const line of createInterface({ input: child.stdout })) {
      if (header === undefined) header = line;
      else if (line.startsWith(prefix)) lines.push(line);
    }
    const status = await new Promise((resolve) => child.on("close", resolve));
    if (status !== 0) throw new Error(`junction-sim ${args.join(" ")}: exit status ${status}`);
    const traceRows = parseCsv([header, ...lines, ""].join("\n"));
    const displayRows = parseCsv(readFileSync(displays, "utf8")).filter((r) => Number(r.tick) === ticks);
    return { traceRows, displayRows };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
