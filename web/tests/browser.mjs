// Debian's Chromium, headless, driven with puppeteer-core, against the page
// served from its build folder on a free port of 127.0.0.1. Every request
// the page makes is noted, so that a test can check it asks for nothing but
// its own files.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { startServer } from "../serve.mjs";

export { PageDir } from "./paths.mjs";
import { PageDir } from "./paths.mjs";
const Chromium = process.env.JUNCTION_CHROMIUM ?? "/usr/bin/chromium";

// folder: the page's files to serve (the built page by default); online():
// whether the server answers, asked at each request.
export async function openBrowser({ folder = PageDir, online = () => true } = {}) {
  const served = [];
  const server = await startServer(folder, 0, (path) => {
    served.push(path);
    return online();
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  const profile = mkdtempSync(join(tmpdir(), "junction-chromium-"));
  const args = [
    "--headless=new",
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-default-apps",
    "--disable-extensions",
    "--mute-audio",
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: Chromium,
    headless: true,
    args,
    userDataDir: profile,
    protocolTimeout: 120000,
  });
  const requests = [];
  return {
    browser,
    origin,
    served,
    requests,
    // A fresh page of the browser at the page's address with search; it
    // resolves once the page has drawn its first frame. touch: a phone's or
    // tablet's touch screen; languages: the browser's, as navigator.languages.
    async open(search = "", { width = 1100, height = 820, scale = 1, paused = true, touch = false, languages, url } = {}) {
      const page = await browser.newPage();
      await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch });
      if (languages) {
        await page.evaluateOnNewDocument((list) => {
          Object.defineProperty(navigator, "languages", { get: () => list });
          Object.defineProperty(navigator, "language", { get: () => list[0] });
        }, languages);
      }
      page.on("request", (r) => requests.push(r.url()));
      const errors = [];
      page.on("pageerror", (e) => errors.push(String(e)));
      page.errors = errors;
      let query = search;
      if (paused && !/(^|[?&])paused(&|=|$)/.test(query)) query += (query.includes("?") ? "&" : "?") + "paused";
      await page.goto(url ?? `${origin}/${query}`, { waitUntil: "load" });
      await page.waitForFunction(() => window.junctionPage && window.junctionPage.framesDrawn > 0, { timeout: 60000 });
      return page;
    },
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
