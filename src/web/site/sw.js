// The site's offline copy: the page (the program is inside it), its
// manifest and icon, kept by the browser after the first visit. The
// network comes first, so that a new build is seen at once; when the
// server cannot be reached, the copy answers. web.sh writes the build's
// own name into the cache's, so that a new build replaces the old copy.
const cacheName = 'tolvanex-@BUILD@';
const files = ['./', 'index.html', 'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName)
        .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => name.startsWith('tolvanex-') && name !== cacheName)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(fetch(request)
        .then((response) => {
            if (response.ok) {
                const copy = response.clone();
                caches.open(cacheName).then((cache) => cache.put(request, copy));
            }
            return response;
        })
        .catch(() => caches.match(request, { ignoreSearch: true })
            .then((kept) => kept || (request.mode === 'navigate' ? caches.match('index.html') : undefined))
            .then((kept) => kept || Response.error())));
});
