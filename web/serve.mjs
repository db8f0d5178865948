// Serves a folder of static files on 127.0.0.1, on the port given or a free
// one, and prints the address: node serve.mjs DIR [PORT]
// Only the folder's own files are served; anything else is 404.
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";

const root = resolve(process.argv[2] ?? ".");
const port = Number(process.argv[3] ?? 0);
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

// onRequest(path) is told of every request; where it returns false, the
// connection is dropped unanswered, as a network that is down would.
export function startServer(folder, listenPort, onRequest) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    if (onRequest?.(path) === false) {
      request.socket.destroy();
      return;
    }
    const file = normalize(join(folder, path.endsWith("/") ? path + "index.html" : path));
    let ok = file.startsWith(folder + sep);
    if (ok) {
      try {
        ok = statSync(file).isFile();
      } catch {
        ok = false;
      }
    }
    if (!ok) {
      response.writeHead(404, { "content-type": "text/plain" });
      response.end("not found\n");
      return;
    }
    response.writeHead(200, { "content-type": types[extname(file)] ?? "application/octet-stream", "cache-control": "no-cache" });
    createReadStream(file).pipe(response);
  });
  return new Promise((done) => server.listen(listenPort, "127.0.0.1", () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await startServer(root, port);
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
