// SPDX-License-Identifier: MIT
// The watch view's engine, off the page's thread: one run at a time, its
// trials stepped one by one, or counted as fast as the engine goes in
// chunks of about kChunkMs, with the count posted after each so that the
// page draws while it runs and a pause arrives between two chunks. Served,
// it loads the engine's script; opened from a folder, the page makes it
// from one text holding the engine and this script (watch-source.js).
'use strict';
if (typeof HemiquestEngine === 'undefined') importScripts('hemiquest-engine.js');

const kChunkMs = 25;

HemiquestEngine().ready.then((m) => {
  const start = m.cwrap('hq_watch_start', 'string', ['number', 'number', 'string', 'string', 'string']);
  const next = m.cwrap('hq_watch_next', 'string', ['string', 'number', 'string']);
  const csv = m.cwrap('hq_watch_csv', 'string', []);
  const fraction = m.cwrap('hq_fraction', 'string', ['string']);
  let separator = '.';
  let playing = null;  // the fast run under way: { target, id }

  // One chunk, sized to take about kChunkMs from the last one's speed.
  let perChunk = 20000;
  function chunk() {
    if (!playing) return;
    const started = performance.now();
    const left = playing.target - playing.done;
    const count = Math.min(left, perChunk);
    const reply = JSON.parse(next(String(count), 1, separator));
    const ms = performance.now() - started;
    playing.done += count;
    perChunk = Math.max(1000, Math.min(4000000, Math.round(count * kChunkMs / Math.max(ms, 1))));
    const finished = playing.done >= playing.target;
    self.postMessage({ kind: 'progress', id: playing.id, count: reply, finished, chunkMs: ms });
    if (finished) playing = null;
    else setTimeout(chunk, 0);  // lets a pause in first
  }

  self.onmessage = (e) => {
    const q = e.data;
    if (q.kind === 'start') {
      playing = null;
      separator = q.separator;
      const info = JSON.parse(start(q.method, q.points, q.seed, q.arc, q.separator));
      self.postMessage({ kind: 'reply', id: q.id, info });
    } else if (q.kind === 'step') {
      self.postMessage({ kind: 'reply', id: q.id, result: JSON.parse(next(String(q.count), 0, separator)) });
    } else if (q.kind === 'play') {
      // The trials to go: to the target from where the run stands.
      playing = { target: q.count, done: 0, id: q.id };
      chunk();
    } else if (q.kind === 'pause') {
      playing = null;
      self.postMessage({ kind: 'reply', id: q.id });
    } else if (q.kind === 'csv') {
      self.postMessage({ kind: 'reply', id: q.id, text: csv() });
    } else if (q.kind === 'fraction') {
      self.postMessage({ kind: 'reply', id: q.id, value: JSON.parse(fraction(q.text)) });
    }
  };
  self.postMessage({ kind: 'ready' });
});
