// The page's service worker: keeps every file of one version of the page in
// a cache named after that version, and answers the page's requests from it,
// so that a page once loaded opens and runs without a network. A new
// version (a new sw.js, whose list and version the build writes) fetches all
// its files before it is offered; it takes over when the page asks ("take
// over", the page's Reload), and then the old version's cache goes.
const Version = "@VERSION@";
const Files = ["./", "./index.html", "./page.css", "./page.js", "./engine.js", "./engine.wasm", "./manifest.webmanifest", "./icon.svg"];
const Cache = `junction-page-${Version}`;

self.addEventListener("install", (event) => {
  // cache: "reload" goes past the browser's HTTP cache, so that the files
  // are the new version's.
  event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files.map((f) => new Request(f, { cache: "reload" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("junction-page-") && k !== Cache).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(Cache).then((cache) =>
      // The page's address with any link's search is the page itself.
      cache.match(request, { ignoreSearch: request.mode === "navigate" }).then((hit) => hit ?? fetch(request)),
    ),
  );
});
