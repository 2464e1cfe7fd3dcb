// Keeps one build of the site for use offline. Every file but the page itself is asked for with
// its build's version in the address, so a page only ever runs the files of its own build: online
// the page comes from the network (a new build runs at once, its files fetched fresh), offline from
// the cache with the files of the build it belongs to. A new build replaces the old cache on the
// next load. The build writes VERSION and FILES.
const VERSION = '@VERSION@';
const FILES = [@FILES@];
const CACHE = `linear-transform-${VERSION}`;

self.addEventListener('install', (event) => {
  // All or nothing: a failed write (a full disk, private browsing) leaves the page on the network.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('linear-transform-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    const page = new URL('index.html', self.registration.scope).href;
    event.respondWith(fetch(request, { cache: 'no-cache' })
      .catch(() => caches.match(request, { ignoreSearch: true })
        .then((hit) => hit || caches.match(page, { ignoreSearch: true }))
        .then((hit) => hit || Response.error())));
    return;
  }
  event.respondWith(caches.match(request).then((hit) => hit || fetch(request)));
});
