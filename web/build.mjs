// Bundles the page's TypeScript into one script with esbuild.
// Usage: node build.mjs OUT_DIR
import { build } from "esbuild";
import { builtinScenarios } from "./scenarios.mjs";

const out = process.argv[2];
if (!out) {
  console.error("usage: node build.mjs OUT_DIR");
  process.exit(2);
}
await build({
  entryPoints: [new URL("./src/main.ts", import.meta.url).pathname],
  bundle: true,
  minify: true,
  format: "iife",
  target: ["es2020"],
  outfile: `${out}/page.js`,
  plugins: [builtinScenarios],
  logLevel: "warning",
});
