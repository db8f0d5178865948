// The page's message catalogue, made from the Qt Linguist files in
// translations/: page_<lang>.ts and lessons_<lang>.ts (the page's own texts)
// and shared_<lang>.ts (texts the window shows too, context "Shared").
// English is the source language: its texts are the sources themselves.
//
// readCatalogue(dir) -> { languages: ["en", "de", ...],
//   sources: { "Page\u0004Copy link": { context, source, comment }, ... },
//   messages: { de: { "Page\u0004Copy link": "Link kopieren", ... }, ... },
//   missing: { de: [key, ...] } }
// A message whose translation is empty or marked unfinished, obsolete or
// vanished counts as missing and falls back to the source text.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { XMLParser } from "fast-xml-parser";

export const Faces = ["page", "lessons", "shared"];
export const Separator = "\u0004";

const parser = new XMLParser({
  ignoreAttributes: false,
  attributeNamePrefix: "",
  textNodeName: "text",
  trimValues: false,
  parseTagValue: false,
  isArray: (name) => name === "context" || name === "message",
});

function text(node) {
  if (node === undefined || node === null) return "";
  if (typeof node === "string") return node;
  return typeof node.text === "string" ? node.text : "";
}

// The messages of one .ts file: [{ context, source, comment, translation, finished }].
export function readTsFile(path) {
  const document = parser.parse(readFileSync(path, "utf8"));
  const ts = document.TS;
  if (!ts) throw new Error(`${path}: not a Qt Linguist file (no <TS> element)`);
  const messages = [];
  for (const context of ts.context ?? []) {
    const name = text(context.name).trim();
    for (const message of context.message ?? []) {
      const translation = message.translation ?? "";
      const type = typeof translation === "object" ? translation.type : undefined;
      const value = text(translation);
      messages.push({
        context: name,
        source: text(message.source),
        comment: text(message.comment),
        translation: value,
        finished: value !== "" && type !== "unfinished" && type !== "obsolete" && type !== "vanished",
      });
    }
  }
  return messages;
}

export function readCatalogue(dir) {
  const files = readdirSync(dir).filter((f) => new RegExp(`^(${Faces.join("|")})_([a-z]{2,3})\\.ts$`).test(f)).sort();
  const languages = ["en", ...new Set(files.map((f) => f.replace(/^.*_|\.ts$/g, "")))];
  const sources = {};
  const messages = {};
  const byLanguage = {};
  for (const file of files) {
    const language = file.replace(/^.*_|\.ts$/g, "");
    messages[language] ??= {};
    byLanguage[language] ??= new Set();
    for (const m of readTsFile(join(dir, file))) {
      const key = m.context + Separator + m.source;
      sources[key] ??= { context: m.context, source: m.source, comment: m.comment };
      byLanguage[language].add(key);
      if (m.finished) messages[language][key] = m.translation;
    }
  }
  const missing = {};
  for (const language of languages.slice(1))
    missing[language] = Object.keys(sources).filter((key) => !(key in messages[language])).sort();
  return { languages, sources, messages, missing };
}
