// Ringside's service worker: keeps a copy of the game so that, after the first visit, it starts
// with no network. Each build has a cache of its own (stamp.sh writes the build's version and
// files below); a new build's worker fills its cache, and once it takes over it drops the old ones.
'use strict';

const VERSION = /*version*/'unstamped'/*version*/;
const FILES = /*files*/{}/*files*/;   // file -> size in bytes
const CACHE = 'ringside-' + VERSION;
const PAGE = new URL('index.html', self.registration.scope).href;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Asked of the server again (not of the browser's HTTP cache), and checked against the sizes
    // of this build, so the copy is never a mix of two builds.
    await Promise.all(Object.keys(FILES).map(async (file) => {
      const request = new Request(file, { cache: 'no-cache', credentials: 'same-origin' });
      const response = await fetch(request);
      if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
      const size = (await response.clone().arrayBuffer()).byteLength;
      if (size !== FILES[file]) throw new Error(file + ': ' + size + ' bytes, this build has ' + FILES[file]);
      await cache.put(request, response);
    }));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('ringside-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// A page that finds a new build waiting, before it has started the game, asks it to take over,
// so the game it then downloads is the new one.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  let key = request;
  if (request.mode === 'navigate') {
    // The game's address, with or without index.html, is the page; other addresses are not ours.
    const path = url.origin + url.pathname;
    if (path !== self.registration.scope && path !== PAGE) return;
    key = PAGE;
  }
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(key, { ignoreSearch: true });
    return hit || fetch(request);
  })());
});
