// The switch of the page's language: each language under its own name; the
// choice is kept for the next visit.
import { language, languageName, languages, onLanguageChange, setLanguage } from "./i18n";

export function wireLanguageSwitch(select: HTMLSelectElement): void {
  select.replaceChildren(
    ...languages().map((lang) => {
      const option = new Option(languageName(lang), lang);
      option.lang = lang;
      return option;
    }),
  );
  select.value = language();
  select.addEventListener("change", () => setLanguage(select.value, true));
  onLanguageChange(() => {
    if (select.value !== language()) select.value = language();
  });
}
