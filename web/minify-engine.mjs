// Minifies emscripten's loader of the engine (engine.js) with esbuild:
// whitespace, comments and the names of its local variables; no property
// is renamed, so the module's exports and the engine's bindings keep their
// names. Usage: node minify-engine.mjs IN OUT
import { readFileSync, writeFileSync } from "node:fs";
import { transform } from "esbuild";

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error("usage: node minify-engine.mjs IN OUT");
  process.exit(2);
}
const { code } = await transform(readFileSync(input, "utf8"), { minify: true, target: "es2020", logLevel: "warning" });
writeFileSync(output, code);
