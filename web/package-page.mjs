// The last step of the page's build, once its files are in OUT_DIR:
//  - sw.js, the service worker, with its version: a digest of the files it
//    keeps, so that any change of the page makes a new version;
//  - junction.html, the page as one file (its style, scripts and the engine's
//    WebAssembly inside), which opens from a folder or a USB stick.
// Usage: node package-page.mjs OUT_DIR
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const out = process.argv[2];
if (!out) {
  console.error("usage: node package-page.mjs OUT_DIR");
  process.exit(2);
}
const here = new URL(".", import.meta.url).pathname;
const read = (name) => readFileSync(join(out, name));
const kept = ["index.html", "page.css", "page.js", "engine.js", "engine.wasm", "manifest.webmanifest", "icon.svg"];

const digest = createHash("sha256");
for (const name of kept) digest.update(name).update("\0").update(read(name)).update("\0");
const version = digest.digest("hex").slice(0, 16);
const worker = readFileSync(join(here, "sw.js"), "utf8");
if (!worker.includes("@VERSION@")) throw new Error("sw.js: no @VERSION@ to fill in");
writeFileSync(join(out, "sw.js"), worker.replace("@VERSION@", version));

// A script's text inside <script>: "</script" would end it early.
const inline = (text) => text.replace(/<\/(script)/gi, "<\\/$1");
let html = read("index.html").toString("utf8");
const replace = (from, to) => {
  if (!html.includes(from)) throw new Error(`index.html: no ${from}`);
  html = html.replace(from, () => to);
};
replace('<link rel="stylesheet" href="page.css">', `<style>\n${read("page.css")}</style>`);
replace('<link rel="manifest" href="manifest.webmanifest">\n', "");
replace('href="icon.svg"', `href="data:image/svg+xml;base64,${read("icon.svg").toString("base64")}"`);
replace(
  '<script src="engine.js"></script>',
  `<script>window.junctionWasm = "${read("engine.wasm").toString("base64")}";</script>\n<script>${inline(read("engine.js").toString("utf8"))}</script>`,
);
replace('<script src="page.js"></script>', `<script>${inline(read("page.js").toString("utf8"))}</script>`);
writeFileSync(join(out, "junction.html"), html);
console.error(`package-page: sw.js version ${version}; junction.html ${Math.round(html.length / 1024)} KiB`);
