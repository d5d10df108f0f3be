// Keeps the game's files on the phone so that it starts and plays with no connection. Each build
// has its own cache, named by the build's stamp: a new build served is a new worker, which fetches
// every file afresh and drops the old cache once it takes over.
"use strict";

const build = "@BUILD@";
const cacheName = "threehands-" + build;
// What a start needs, and the icons the browser shows for the app. The whole faces and the
// other sizes join the cache when first fetched.
const startFiles = [
  "index.html", "page.js", "page.css", "threehands.js", "threehands.wasm", "manifest.webmanifest",
  "DejaVuSans.woff2", "DejaVuSans-Bold.woff2", "favicon-32.png", "favicon-16.png",
  "apple-touch-icon-180.png", "icon-144.png", "icon-192.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName)
    // Past the browser's own cache: a file that changed within the second of the last build
    // would otherwise be kept in its old form.
    .then((cache) => cache.addAll(startFiles.map((f) => new Request(f, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys
      .filter((key) => key.startsWith("threehands-") && key !== cacheName)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The cache first; the network for the rest, kept when it answers whole.
async function answer(request) {
  const cache = await caches.open(cacheName);
  // Every page of the game is the one page, whatever its address asks of the game.
  const kept = request.mode === "navigate" ? await cache.match("index.html")
                                           : await cache.match(request);
  if (kept) {
    return kept;
  }
  const fetched = await fetch(request);
  if (fetched.ok && fetched.status === 200 && fetched.type === "basic") {
    cache.put(request, fetched.clone()).catch(() => {});
  }
  return fetched;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(answer(request));
});
