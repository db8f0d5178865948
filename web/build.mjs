// Bundles the page's TypeScript into one script with esbuild, with the
// message catalogue made from the Qt Linguist files in translations/.
// Usage: node build.mjs OUT_DIR
import { build } from "esbuild";
import { readCatalogue } from "./catalogue.mjs";
import { builtinScenarios } from "./scenarios.mjs";

const out = process.argv[2];
if (!out) {
  console.error("usage: node build.mjs OUT_DIR");
  process.exit(2);
}
const translations = new URL("../translations", import.meta.url).pathname;

// import catalogue from "virtual:catalogue": the languages and their
// finished translations.
const cataloguePlugin = {
  name: "catalogue",
  setup(b) {
    b.onResolve({ filter: /^virtual:catalogue$/ }, () => ({ path: "catalogue", namespace: "catalogue" }));
    b.onLoad({ filter: /.*/, namespace: "catalogue" }, () => {
      const { languages, messages } = readCatalogue(translations);
      return { contents: JSON.stringify({ languages, messages }), loader: "json", watchFiles: [] };
    });
  },
};

await build({
  entryPoints: [new URL("./src/main.ts", import.meta.url).pathname],
  bundle: true,
  minify: true,
  format: "iife",
  target: ["es2020"],
  outfile: `${out}/page.js`,
  logLevel: "warning",
  plugins: [cataloguePlugin, builtinScenarios],
});
