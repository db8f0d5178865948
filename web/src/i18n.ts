// The page's texts in the reader's language. Every text the page shows
// outside the form goes through tr() (context "Page"), translate() (another
// context: "Lessons", "Shared") or a data-tr attribute in index.html; the
// form keeps its own texts. The catalogue is made at build time from the Qt
// Linguist files in translations/ (web/catalogue.mjs) and installed by the
// page at start; before that, and for English, a text is its source.
//
// Placeholders are Qt's: %1, %2, ... in the source and in each translation.
// Numbers go in already written as the language writes them (number()).

export interface Catalogue {
  languages: string[]; // "en" first, then the translated ones
  messages: Record<string, Record<string, string>>; // language -> key -> translation
}

export const ContextSeparator = "\u0004";
const Storage = "junction-language";

let catalogue: Catalogue = { languages: ["en"], messages: {} };
let current = "en";
const listeners: Array<() => void> = [];

export function installCatalogue(c: Catalogue): void {
  catalogue = c;
}

export function languages(): string[] {
  return catalogue.languages;
}

export function language(): string {
  return current;
}

// The first of the reader's languages the page has (a stored choice first),
// else English: "de-AT" chooses "de".
export function chooseLanguage(wanted: readonly string[], stored: string | null): string {
  const have = catalogue.languages;
  for (const w of [stored ?? "", ...wanted]) {
    const base = w.toLowerCase().split(/[-_]/)[0];
    if (have.includes(base)) return base;
  }
  return "en";
}

export function storedLanguage(): string | null {
  try {
    return localStorage.getItem(Storage);
  } catch {
    return null;
  }
}

export function setLanguage(lang: string, remember = false): void {
  current = catalogue.languages.includes(lang) ? lang : "en";
  if (remember) {
    try {
      localStorage.setItem(Storage, current);
    } catch {
      // A page in a sandboxed frame may have no storage: the choice lasts
      // until the page is closed.
    }
  }
  if (typeof document !== "undefined") document.documentElement.lang = current;
  for (const listener of listeners) listener();
}

export function onLanguageChange(listener: () => void): void {
  listeners.push(listener);
}

function fill(text: string, args: ReadonlyArray<string | number>): string {
  return text.replace(/%([1-9])/g, (whole, n: string) => {
    const value = args[Number(n) - 1];
    return value === undefined ? whole : String(value);
  });
}

export function translate(context: string, source: string, ...args: Array<string | number>): string {
  const messages = catalogue.messages[current];
  const text =
    messages?.[context + ContextSeparator + source] ?? messages?.["Shared" + ContextSeparator + source] ?? source;
  return fill(text, args);
}

// A text of the page.
export function tr(source: string, ...args: Array<string | number>): string {
  return translate("Page", source, ...args);
}

// value written with the given number of decimals as the language writes
// it: 1234.5 is "1,234.5" in English, "1.234,5" in German, "1 234,5" in
// French.
export function number(value: number, digits = 0): string {
  // A formatter is costly to make and the page writes numbers 20 times a
  // second: one per language and number of decimals.
  const key = `${current}/${digits}`;
  let format = formats.get(key);
  if (!format) {
    format = new Intl.NumberFormat(current, { minimumFractionDigits: digits, maximumFractionDigits: digits });
    formats.set(key, format);
  }
  return format.format(value);
}
const formats = new Map<string, Intl.NumberFormat>();

// The texts of index.html: an element with data-tr has its text content
// translated, with data-tr-attrs="title aria-label" those attributes. The
// sources are the texts the file was written with, kept at the first call.
const sourceTexts = new WeakMap<Element, Record<string, string>>();

export function translateDocument(root: ParentNode): void {
  for (const element of root.querySelectorAll("[data-tr], [data-tr-attrs]")) {
    let sources = sourceTexts.get(element);
    if (!sources) {
      sources = {};
      if (element.hasAttribute("data-tr")) sources[""] = element.textContent ?? "";
      for (const name of (element.getAttribute("data-tr-attrs") ?? "").split(/\s+/).filter(Boolean))
        sources[name] = element.getAttribute(name) ?? "";
      sourceTexts.set(element, sources);
    }
    const context = element.getAttribute("data-tr-context") ?? "Page";
    for (const [name, source] of Object.entries(sources)) {
      const text = translate(context, source);
      if (name === "") {
        if (element.textContent !== text) element.textContent = text;
      } else if (element.getAttribute(name) !== text) element.setAttribute(name, text);
    }
  }
}

// A language's name as it writes it ("Deutsch"): the translation of the
// source "English" into that language.
export function languageName(lang: string): string {
  const english = trNoop("English");
  return catalogue.messages[lang]?.["Page" + ContextSeparator + english] ?? english;
}

// Marks a literal as a text of the catalogue where it is translated later,
// through tr() of a value (Qt's QT_TR_NOOP): the catalogue's test finds it.
export function trNoop(source: string): string {
  return source;
}
