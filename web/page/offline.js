// SPDX-License-Identifier: MIT
// Served over http(s), the page is installable and kept for offline use:
// it names its web app manifest (hemiquest.webmanifest) and registers its
// service worker (service-worker.js), which keeps this version's files in
// the browser, so that the next visit opens both views with the network
// gone. Opened from a folder (file://) the page needs no network and does
// neither: there a browser may fetch no manifest, and says so in the
// console.
'use strict';

(() => {
  if (location.protocol === 'file:') return;
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'hemiquest.webmanifest';
  document.head.append(manifest);
  if (!('serviceWorker' in navigator)) return;  // not a secure context (http but not localhost)
  // Once the page has loaded, so that caching the files does not compete
  // with loading them. A browser may refuse (a frame of another site whose
  // storage is blocked, a private window): the page then runs as before.
  addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
  });
})();
