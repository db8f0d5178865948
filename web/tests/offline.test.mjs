// The page without a network and away from its server, in Debian's
// Chromium, headless: once loaded it opens and runs offline (its service
// worker), a new version is offered and taken whole, the browser finds it
// installable; the single-file build runs from file://; and in a learning
// platform's cross-origin frame, with doc/web.md's snippet, Copy and full
// screen work. The traffic is junction-sim's in each.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { PageDir, openBrowser } from "./browser.mjs";
import { assertSame, press, shown } from "./pagestate.mjs";
import { runSim } from "./sim.mjs";
import { startServer } from "../serve.mjs";

const folders = [];
function folder(prefix) {
  const dir = mkdtempSync(join(tmpdir(), prefix));
  folders.push(dir);
  return dir;
}
after(() => folders.forEach((d) => rmSync(d, { recursive: true, force: true })));

const ready = (page) => page.waitForFunction(() => window.junctionPage && window.junctionPage.framesDrawn > 0, { timeout: 60000 });

test("once loaded the page runs offline, and a new version is offered and taken whole", async () => {
  const dir = folder("junction-offline-");
  cpSync(PageDir, dir, { recursive: true });
  let online = true;
  const browser = await openBrowser({ folder: dir, online: () => online });
  try {
    const page = await browser.open();
    // The worker keeps this version's eight files and controls the page.
    await page.waitForFunction(
      async () => {
        if (!navigator.serviceWorker.controller) return false;
        const keys = await caches.keys();
        return keys.length === 1 && (await (await caches.open(keys[0])).keys()).length === 8;
      },
      { timeout: 60000, polling: 200 },
    );
    const first = await page.evaluate(async () => (await caches.keys())[0]);
    // Installable: a manifest with a name, an icon and a start address.
    const cdp = await page.createCDPSession();
    assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
    await cdp.detach();
    // The network gone, a reload still opens the page, and it runs.
    online = false;
    await page.reload({ waitUntil: "load" });
    await ready(page);
    await press(page, ".", 37);
    assertSame(await shown(page), runSim(["--ticks", "37"]), 37, "offline");
    // A new version on the server: the page goes on with the one it has
    // until the new one is in whole, then offers it; Reload takes it.
    online = true;
    writeFileSync(join(dir, "index.html"), readFileSync(join(dir, "index.html"), "utf8").replace("</body>", "<!-- the second version -->\n</body>"));
    execFileSync(process.execPath, [new URL("../package-page.mjs", import.meta.url).pathname, dir], { stdio: "ignore" });
    await page.reload({ waitUntil: "load" });
    await ready(page);
    assert.equal(await page.evaluate(() => document.documentElement.outerHTML.includes("the second version")), false);
    await page.waitForFunction(() => !document.getElementById("update").hidden, { timeout: 60000, polling: 200 });
    await Promise.all([page.waitForNavigation({ waitUntil: "load", timeout: 60000 }), page.click("#reload")]);
    await ready(page);
    assert.equal(await page.evaluate(() => document.documentElement.outerHTML.includes("the second version")), true);
    await page.waitForFunction(async (old) => {
      const keys = await caches.keys();
      return keys.length === 1 && keys[0] !== old;
    }, { timeout: 60000, polling: 200 }, first);
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    await browser.close();
  }
});

test("the single-file build opens from a folder and runs the same traffic", async () => {
  const dir = folder("junction-file-");
  cpSync(join(PageDir, "junction.html"), join(dir, "junction.html"));
  const browser = await openBrowser();
  try {
    const url = `file://${join(dir, "junction.html")}?seed=4&paused`;
    const page = await browser.open("", { url });
    await press(page, ".", 37);
    assertSame(await shown(page), runSim(["--ticks", "37", "--seed", "4"]), 37, "from file://");
    // Nothing but the file itself and what it carries.
    for (const r of browser.requests) assert.match(r, /^(file:|data:)/, r);
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    await browser.close();
  }
});

// doc/web.md's snippet for a learning platform, with the page's address.
function snippet(address) {
  const doc = readFileSync(new URL("../../doc/web.md", import.meta.url), "utf8");
  const m = /```html\n(<iframe[\s\S]*?<\/iframe>)\n```/.exec(doc);
  assert.ok(m, "doc/web.md has no iframe snippet");
  return m[1].replace(/src="[^"]*"/, `src="${address}"`);
}

test("in a learning platform's cross-origin frame, doc/web.md's snippet lets Copy and full screen work", async () => {
  const browser = await openBrowser();
  const lms = folder("junction-lms-");
  const address = `${browser.origin}/?seed=9&paused`;
  writeFileSync(join(lms, "with.html"), `<!DOCTYPE html><title>Lesson</title><h1>Lesson</h1>\n${snippet(address)}\n`);
  writeFileSync(join(lms, "without.html"), `<!DOCTYPE html><title>Lesson</title><h1>Lesson</h1>\n<iframe src="${address}" width="1100" height="820"></iframe>\n`);
  // Another host name, another port: another origin.
  const server = await startServer(lms, 0);
  const platform = `http://localhost:${server.address().port}`;
  try {
    // The page's origin may write to the clipboard; whether a frame may is
    // the frame's own permission policy.
    await browser.browser.defaultBrowserContext().overridePermissions(browser.origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    const cases = [
      // the platform's page, the frame's full screen, Copy link's message
      ["with.html", true, /^Copied the link: http:\/\/127\.0\.0\.1:\d+\/\?seed=9&paused$/],
      ["without.html", false, /^The link \(select and copy it\): /],
    ];
    for (const [file, fullscreen, message] of cases) {
      const page = await browser.browser.newPage();
      await page.setViewport({ width: 1200, height: 950 });
      await page.goto(`${platform}/${file}`, { waitUntil: "load" });
      const handle = await page.waitForSelector("iframe");
      const frame = await handle.contentFrame();
      await frame.waitForFunction(() => window.junctionPage && window.junctionPage.framesDrawn > 0, { timeout: 60000 });
      assert.notEqual(new URL(frame.url()).origin, platform);
      assert.equal(await frame.evaluate(() => document.fullscreenEnabled), fullscreen, file);
      await frame.click("#link");
      await frame.waitForFunction(() => /^(Copied|The link)/.test(document.getElementById("copied").textContent), { timeout: 30000 });
      assert.match(await frame.$eval("#copied", (e) => e.textContent), message, file);
      await press(page, ".", 20);
      const state = await frame.evaluate(() => window.junctionPage.run.shownTick());
      assert.equal(state, 20);
      await page.close();
    }
  } finally {
    server.close();
    await browser.close();
  }
});
