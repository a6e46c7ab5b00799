// SPDX-License-Identifier: MIT
// The engine, off the page's thread so that a run does not freeze it: one
// of the page's workers (engine-client.js starts as many as help, and asks
// them all alike). The window view's runs and drawings; the watch view's
// run, its trials stepped one by one, and the ranges of a fast run that
// each worker counts of its own copy of the run, then added to the first
// worker's in order. The page makes this worker from one text holding the
// engine and this script, the engine first (engine-source.js), served or
// opened from a folder alike. Every question is answered by its id, with
// `error` set where the engine refused it.
'use strict';

const kWarmUpTrials = 65536;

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
  const runShare = m.cwrap('hq_run_share', 'string',
                           ['number', 'number', 'string', 'string', 'string', 'string', 'number', 'number']);
  const windowTrials = m.cwrap('hq_window_trials', 'number', ['number']);
  const draw = m.cwrap('hq_draw', 'number', ['string', 'number', 'number', 'number']);
  const pixels = m.cwrap('hq_pixels', 'number', []);
  const describe = m.cwrap('hq_describe', 'string', ['string', 'number']);
  const watchStart = m.cwrap('hq_watch_start', 'string', ['number', 'number', 'string', 'string', 'string', 'number']);
  const watchNext = m.cwrap('hq_watch_next', 'string', ['string', 'number', 'string']);
  const watchSeek = m.cwrap('hq_watch_seek', 'string', ['number', 'string']);
  const range = m.cwrap('hq_watch_range', 'string', ['string', 'string']);
  const add = m.cwrap('hq_watch_add', 'string', ['string', 'string', 'string', 'string']);
  const estimate = m.cwrap('hq_estimate', 'string', ['string', 'string', 'string']);
  const csv = m.cwrap('hq_watch_csv', 'string', []);
  const watchStarts = m.cwrap('hq_watch_starts', 'string', ['number', 'string']);
  const fraction = m.cwrap('hq_fraction', 'string', ['string']);
  let separator = '.';
  const answers = {
    run: (q) => {
      const started = performance.now();
      const total = q.trials === undefined ? String(windowTrials(q.method)) : q.trials;
      const result = JSON.parse(q.shares ? runShare(q.method, q.points, total, q.seed, q.block, q.separator,
                                                    q.shares, q.share)
                                         : run(q.method, q.points, total, q.seed, q.block, q.separator));
      return { result, milliseconds: performance.now() - started, error: result.error };
    },
    draw: (q) => {
      const whole = draw(q.line, q.points, q.width, q.height) === 1;
      const rgba = m.HEAPU8.slice(pixels(), pixels() + q.width * q.height * 4);
      return { whole, rgba, summary: JSON.parse(describe(q.line, q.points)), transfer: [rgba.buffer] };
    },
    start: (q) => {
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
    // Where the run stands, as a fast run's chunk leaves it.
    position: () => {
      const count = JSON.parse(watchNext('0', 1, separator));
      return { count, error: count.error };
    },
    // A fast run's chunk: the trials [from, to) counted, the run unmoved.
    range: (q) => {
      const started = performance.now();
      const counted = JSON.parse(range(q.from, q.to));
      return { counted, milliseconds: performance.now() - started, error: counted.error };
    },
    // The run moved on by a chunk counted here or by another worker.
    add: (q) => {
      const count = JSON.parse(add(q.count, q.successes, q.passed, separator));
      return { count, error: count.error };
    },
    estimate: (q) => {
      const text = JSON.parse(estimate(q.successes, q.trials, q.separator));
      return text.error === undefined ? { text } : { error: text.error };
    },
    ping: () => ({}),
    // The first press as fast as later ones: every method's kernels at
    // every point count run a little, one between any two questions, so
    // that the browser has them at its optimizing tier before a press (a
    // press's first run took a quarter longer than the next).
    warmUp: () => {
      const cold = [];
      for (const points of [10, 9, 8, 7, 6, 5, 4, 3, 2, 1])
        for (let method = 1; method <= 4; ++method) cold.push([method, points]);
      const next = () => {
        const [method, points] = cold.shift();
        run(method, points, String(kWarmUpTrials), '0', '0', '.');
        if (cold.length) setTimeout(next, 0);
      };
      setTimeout(next, 0);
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
    const { transfer = [], ...answer } = answers[q.kind](q);
    self.postMessage({ ...answer, kind: 'reply', id: q.id }, transfer);
  };
  self.postMessage({ kind: 'ready', simd, blockTrials: m.cwrap('hq_block_trials', 'number', [])() });
});
