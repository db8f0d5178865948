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
