// The page without a network: served over HTTP it registers its service
// worker (sw.js), which keeps this version's files for offline use. A new
// version, once the worker has fetched it whole, is offered with "Reload";
// the page never mixes files of two versions. The browser may offer to
// install the page (its manifest); an "Install" button appears where it
// does. Opened from a file (the single-file build) none of this applies.

export function startOffline(): void {
  const install = document.getElementById("install") as HTMLButtonElement | null;
  let prompt: (Event & { prompt(): Promise<void> }) | undefined;
  window.addEventListener("beforeinstallprompt", (e) => {
    e.preventDefault();
    prompt = e as Event & { prompt(): Promise<void> };
    if (install) install.hidden = false;
  });
  install?.addEventListener("click", async () => {
    install.hidden = true;
    await prompt?.prompt();
    prompt = undefined;
  });
  if (!("serviceWorker" in navigator) || !/^https?:$/.test(location.protocol)) return;
  const update = document.getElementById("update")!;
  const offer = (worker: ServiceWorker) => {
    update.hidden = false;
    document.getElementById("reload")!.onclick = () => worker.postMessage("take over");
  };
  const hadController = navigator.serviceWorker.controller !== null;
  let reloading = false;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    // The first worker takes the page without a reload; a new one reloads it.
    if (reloading || !hadController) return;
    reloading = true;
    location.reload();
  });
  navigator.serviceWorker
    .register("sw.js")
    .then((registration) => {
      if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
      registration.addEventListener("updatefound", () => {
        const worker = registration.installing;
        worker?.addEventListener("statechange", () => {
          if (worker.state === "installed" && navigator.serviceWorker.controller) offer(worker);
        });
      });
    })
    .catch(() => {
      // No worker (a private window, storage refused): the page runs online.
    });
}
