// SPDX-License-Identifier: MIT
// The engine, off the page's thread so that a run does not freeze it: one
// worker for both views. The window view's runs and drawings; the watch
// view's run, its trials stepped one by one or counted as fast as the
// engine goes in chunks of about kChunkMs, with the count posted after each
// so that the page draws while it runs and a pause arrives between two
// chunks. The page makes this worker from one text holding the engine and
// this script, the engine first (engine-source.js), served or opened from
// a folder alike. Every question is answered by its id, with `error` set
// where the engine refused it.
'use strict';

const kChunkMs = 25;

// The engine's build in WebAssembly SIMD where this browser validates a
// module with a SIMD instruction (i8x16.splat) and the page has not held
// it to the fallback (self.hqEngineSimd = false), else the fallback, the
// same counts without SIMD instructions (a module holding any does not
// validate without SIMD). Both are in hqEngineWasm, compressed.
const kSimdProbe = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 8, 1, 6, 0, 65,
                                   0, 253, 15, 11]);
const simd = self.hqEngineSimd !== false && WebAssembly.validate(kSimdProbe);
const build = simd ? hqEngineWasm.simd : hqEngineWasm.plain;
const wasmBinary = (() => {
  const text = atob(build.deflated), deflated = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) deflated[i] = text.charCodeAt(i);
  return hqInflate(deflated, build.size);
})();

HemiquestEngine({ wasmBinary }).ready.then((m) => {
  // The runs in Highway's lanes: without a 64-bit multiply to 128 bits, one
  // stream at a time costs WebAssembly more than the lanes' 32-bit partial
  // products (the results are the same either way).
  m.cwrap('hq_lanes', null, ['number'])(1);
  const run = m.cwrap('hq_run', 'string', ['number', 'number', 'string', 'string', 'string', 'string']);
  const windowTrials = m.cwrap('hq_window_trials', 'number', ['number']);
  const draw = m.cwrap('hq_draw', 'number', ['string', 'number', 'number', 'number']);
  const pixels = m.cwrap('hq_pixels', 'number', []);
  const describe = m.cwrap('hq_describe', 'string', ['string', 'number']);
  const watchStart = m.cwrap('hq_watch_start', 'string', ['number', 'number', 'string', 'string', 'string', 'number']);
  const watchNext = m.cwrap('hq_watch_next', 'string', ['string', 'number', 'string']);
  const watchSeek = m.cwrap('hq_watch_seek', 'string', ['number', 'string']);
  const csv = m.cwrap('hq_watch_csv', 'string', []);
  const watchStarts = m.cwrap('hq_watch_starts', 'string', ['number', 'string']);
  const fraction = m.cwrap('hq_fraction', 'string', ['string']);
  let separator = '.';
  let playing = null;  // the watch view's fast run under way: { target, done, id }

  // One chunk, sized to take about kChunkMs from the last one's speed.
  let perChunk = 20000;
  function chunk() {
    if (!playing) return;
    const started = performance.now();
    const count = Math.min(playing.target - playing.done, perChunk);
    const reply = JSON.parse(watchNext(String(count), 1, separator));
    const ms = performance.now() - started;
    playing.done += count;
    perChunk = Math.max(1000, Math.min(4000000, Math.round(count * kChunkMs / Math.max(ms, 1))));
    const finished = reply.error !== undefined || playing.done >= playing.target;
    self.postMessage({ kind: 'progress', id: playing.id, count: reply, finished, chunkMs: ms });
    if (finished) playing = null;
    else setTimeout(chunk, 0);  // lets a pause in first
  }

  const answers = {
    run: (q) => {
      const started = performance.now();
      const total = q.trials === undefined ? String(windowTrials(q.method)) : q.trials;
      const result = JSON.parse(run(q.method, q.points, total, q.seed, q.block, q.separator));
      return { result, milliseconds: performance.now() - started, error: result.error };
    },
    draw: (q) => {
      const whole = draw(q.line, q.points, q.width, q.height) === 1;
      const rgba = m.HEAPU8.slice(pixels(), pixels() + q.width * q.height * 4);
      return { whole, rgba, summary: JSON.parse(describe(q.line, q.points)), transfer: [rgba.buffer] };
    },
    start: (q) => {
      playing = null;
      separator = q.separator;
      const info = JSON.parse(watchStart(q.method, q.points, q.seed, q.arc, q.separator, q.dimension ?? 2));
      return { info, error: info.error };
    },
    step: (q) => {
      const result = JSON.parse(watchNext(String(q.count), 0, separator));
      return { result, error: result.error };
    },
    seek: (q) => {
      const result = JSON.parse(watchSeek(q.limit, separator));
      return { result, error: result.error };
    },
    pause: () => {
      playing = null;
      return {};
    },
    // The proof shown or hidden: the starts so far, the trials before it
    // was shown counted again, `limit` more of them an answer.
    starts: (q) => {
      const result = JSON.parse(watchStarts(q.on ? 1 : 0, String(q.limit)));
      return { result, error: result ? result.error : undefined };
    },
    csv: () => ({ text: csv() }),
    fraction: (q) => ({ value: JSON.parse(fraction(q.text)) }),
  };

  self.onmessage = (e) => {
    const q = e.data;
    if (q.kind === 'play') {
      // The trials to go: to the target from where the run stands.
      playing = { target: q.count, done: 0, id: q.id };
      chunk();
      return;
    }
    const { transfer = [], ...answer } = answers[q.kind](q);
    self.postMessage({ ...answer, kind: 'reply', id: q.id }, transfer);
  };
  self.postMessage({ kind: 'ready', simd });
});
