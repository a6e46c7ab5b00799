// SPDX-License-Identifier: MIT
// The engine's runs, off the page's thread so that a run does not freeze
// it. Served, the worker loads the engine's script; opened from a folder
// (file://, where a worker cannot load a file) the page makes this worker
// from one text holding the engine and this script, the engine first.
'use strict';
if (typeof HemiquestEngine === 'undefined') importScripts('hemiquest-engine.js');

// Compiled at once; ready when its start-up has run.
const engine = HemiquestEngine().ready;

engine.then((m) => {
  const run = m.cwrap('hq_run', 'string', ['number', 'number', 'string', 'string', 'string', 'string']);
  const trials = m.cwrap('hq_window_trials', 'number', ['number']);
  const draw = m.cwrap('hq_draw', 'number', ['string', 'number', 'number', 'number']);
  const pixels = m.cwrap('hq_pixels', 'number', []);
  const describe = m.cwrap('hq_describe', 'string', ['string', 'number']);
  self.onmessage = (e) => {
    const q = e.data;
    if (q.kind === 'draw') {
      const whole = draw(q.line, q.points, q.width, q.height) === 1;
      const rgba = m.HEAPU8.slice(pixels(), pixels() + q.width * q.height * 4);
      const summary = JSON.parse(describe(q.line, q.points));
      self.postMessage({ kind: 'draw', id: q.id, whole, rgba, summary }, [rgba.buffer]);
    } else if (q.kind === 'run') {
      const started = performance.now();
      const total = q.trials === undefined ? String(trials(q.method)) : q.trials;
      const result = JSON.parse(run(q.method, q.points, total, q.seed, q.block, q.separator));
      self.postMessage({ kind: 'run', id: q.id, result, milliseconds: performance.now() - started });
    }
  };
  self.postMessage({ kind: 'ready' });
});
