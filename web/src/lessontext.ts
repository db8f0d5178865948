// The texts of the page's lessons, interventions, space-time diagram and
// Compare, in English: the source texts of translations/lessons_<lang>.ts
// (Qt Linguist, context "Lessons"). tr() looks a text up in the catalogue
// the page has loaded for its language and fills in %1, %2, ... as Qt does.

export const LessonsContext = "Lessons";

type Lookup = (context: string, source: string) => string | undefined;
let lookup: Lookup = () => undefined;

// The page's catalogue, once it has one for the browser's language.
export function useCatalogue(find: Lookup): void {
  lookup = find;
}

export function tr(source: string, ...args: (string | number)[]): string {
  const text = lookup(LessonsContext, source) || source;
  return text.replace(/%(\d)/g, (whole, n: string) => (Number(n) >= 1 && Number(n) <= args.length ? String(args[Number(n) - 1]) : whole));
}

// A text marked for translation where it is declared and translated where
// it is shown (Qt's QT_TR_NOOP): tables of texts made before the language.
export function trNoop(source: string): string {
  return source;
}

// A text node's holder that follows the language: retranslate() writes it
// anew in the language of the moment.
export function trNode(source: string, ...args: (string | number)[]): HTMLSpanElement {
  const span = document.createElement("span");
  span.dataset.trSource = source;
  if (args.length > 0) span.dataset.trArgs = JSON.stringify(args);
  span.textContent = tr(source, ...args);
  return span;
}

// An attribute (aria-label, title) that follows the language.
export function trAttribute(element: HTMLElement, attribute: string, source: string, ...args: (string | number)[]): void {
  element.dataset[`trAttr${attribute.replace(/-./g, (m) => m[1].toUpperCase()).replace(/^./, (c) => c.toUpperCase())}`] = JSON.stringify([source, ...args]);
  element.setAttribute(attribute, tr(source, ...args));
}

// Writes every text and attribute under root made by trNode and trAttribute
// in the language of the moment.
export function retranslate(root: ParentNode): void {
  for (const span of root.querySelectorAll<HTMLElement>("[data-tr-source]")) {
    const args = span.dataset.trArgs ? (JSON.parse(span.dataset.trArgs) as (string | number)[]) : [];
    span.textContent = tr(span.dataset.trSource!, ...args);
  }
  for (const element of root.querySelectorAll<HTMLElement>("*")) {
    for (const [key, value] of Object.entries(element.dataset)) {
      if (!key.startsWith("trAttr") || value === undefined) continue;
      const attribute = key.slice(6).replace(/[A-Z]/g, (c, i) => (i === 0 ? c.toLowerCase() : `-${c.toLowerCase()}`));
      const [source, ...args] = JSON.parse(value) as [string, ...(string | number)[]];
      element.setAttribute(attribute, tr(source, ...args));
    }
  }
}
