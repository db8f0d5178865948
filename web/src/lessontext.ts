// The texts of the page's lessons, interventions, space-time diagram and
// Compare, in English: the source texts of translations/lessons_<lang>.ts
// (Qt Linguist, context "Lessons"), looked up in the page's catalogue
// (i18n.ts) for its language, %1, %2, ... filled in as Qt does.

import { translate } from "./i18n";

export const LessonsContext = "Lessons";

export function lessonTr(source: string, ...args: (string | number)[]): string {
  return translate(LessonsContext, source, ...args);
}

// A text marked for translation where it is declared and translated where
// it is shown (Qt's QT_TR_NOOP): tables of texts made before the language.
export function lessonTrNoop(source: string): string {
  return source;
}

// A text node's holder that follows the language: retranslate() writes it
// anew in the language of the moment.
export function lessonNode(source: string, ...args: (string | number)[]): HTMLSpanElement {
  const span = document.createElement("span");
  span.dataset.trSource = source;
  if (args.length > 0) span.dataset.trArgs = JSON.stringify(args);
  span.textContent = lessonTr(source, ...args);
  return span;
}

// An option of a select whose text follows the language.
export function lessonOption(source: string, value: string): HTMLOptionElement {
  const option = new Option(lessonTr(source), value);
  option.dataset.trSource = source;
  return option;
}

// An attribute (aria-label, title) that follows the language.
export function lessonAttribute(element: HTMLElement, attribute: string, source: string, ...args: (string | number)[]): void {
  element.dataset[`trAttr${attribute.replace(/-./g, (m) => m[1].toUpperCase()).replace(/^./, (c) => c.toUpperCase())}`] = JSON.stringify([source, ...args]);
  element.setAttribute(attribute, lessonTr(source, ...args));
}

// Writes every text and attribute under root made by trNode and trAttribute
// in the language of the moment.
export function retranslate(root: ParentNode): void {
  for (const span of root.querySelectorAll<HTMLElement>("[data-tr-source]")) {
    const args = span.dataset.trArgs ? (JSON.parse(span.dataset.trArgs) as (string | number)[]) : [];
    span.textContent = lessonTr(span.dataset.trSource!, ...args);
  }
  for (const element of root.querySelectorAll<HTMLElement>("*")) {
    for (const [key, value] of Object.entries(element.dataset)) {
      if (!key.startsWith("trAttr") || value === undefined) continue;
      const attribute = key.slice(6).replace(/[A-Z]/g, (c, i) => (i === 0 ? c.toLowerCase() : `-${c.toLowerCase()}`));
      const [source, ...args] = JSON.parse(value) as [string, ...(string | number)[]];
      element.setAttribute(attribute, lessonTr(source, ...args));
    }
  }
}
