// SPDX-License-Identifier: MIT
// The page's one way to the engine, for both views: it starts the worker
// (engine-worker.js with the engine, as one text in engine-source.js) when
// a view first asks, and hands it questions, each answered by its id. A
// classic script, not a module: Chromium loads no module script, no worker
// file and no fetch from a page opened from a folder (file://), but classic
// scripts, and a worker made from a text the page holds.
//
// Every question's promise settles: it rejects where the engine refused it
// (the reply's `error`), and every waiting one rejects, as does every later
// one, once the worker has failed (a script that did not load, an engine
// that stopped). Every text handed to the engine is cut to `maxText`
// characters first: the engine takes its arguments on a stack of a few
// megabytes.
'use strict';

const HemiquestEngineClient = (() => {
  let connection = null;  // the one worker's, once asked for

  // The worker, made from the engine's text; rejects if it cannot load.
  function loadWorker() {
    if (self.hqWorkerSource !== undefined) return Promise.resolve(makeWorker());
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'engine-source.js';
      script.onload = () => resolve(makeWorker());
      script.onerror = () => reject(new Error('engine-source.js did not load'));
      document.head.append(script);
    });
  }

  function makeWorker() {
    return new Worker(URL.createObjectURL(new Blob([self.hqWorkerSource], { type: 'text/javascript' })));
  }

  function bounded(question, maxText) {
    const cut = {};
    for (const [key, value] of Object.entries(question))
      cut[key] = typeof value === 'string' && value.length > maxText ? value.slice(0, maxText) : value;
    return cut;
  }

  // The worker, listened to: resolves with its way in once it is ready;
  // `fail` hears what stops it, `receive` every other message.
  function start(fail, receive) {
    return loadWorker().then((worker) => new Promise((resolve) => {
      worker.addEventListener('error', (e) => {
        e.preventDefault();
        fail(new Error(e.message || 'the engine stopped'));
      });
      worker.addEventListener('messageerror', () => fail(new Error('a reply could not be read')));
      worker.addEventListener('message', (e) => {
        if (e.data.kind !== 'ready') return receive(e.data);
        return resolve((message) => worker.postMessage(message));
      });
    }));
  }

  // The worker started and its questions' table.
  function connect(maxText) {
    const waiting = new Map();
    const progress = new Set(), failed = new Set();
    let next = 1;
    let failure = null;
    let post = null;
    const fail = (error) => {
      if (!failure) {
        failure = error;
        for (const listener of failed) listener(failure);
      }
      for (const { reject } of waiting.values()) reject(failure);
      waiting.clear();
    };
    // A reply settles its question; a fast run's progress goes to the
    // listeners.
    const receive = (m) => {
      if (m.kind === 'progress') {
        for (const listener of progress) listener(m);
      } else if (m.kind === 'reply' && waiting.has(m.id)) {
        const { resolve: done, reject } = waiting.get(m.id);
        waiting.delete(m.id);
        if (m.error === undefined) done(m);
        else reject(new Error(m.error));
      }
    };
    const ready = start(fail, receive).then((p) => { post = p; }).catch(fail);
    const ask = (question) => ready.then(() => new Promise((resolve, reject) => {
      if (failure) return reject(failure);
      const id = next++;
      waiting.set(id, { resolve, reject });
      post({ ...bounded(question, maxText), id });
    }));
    return {
      ready: ready.then(() => {
        if (failure) throw failure;
      }),
      ask,
      // The watch view's fast run: `count` trials more, posted as progress
      // for `id` to the listeners of onProgress.
      play: (count, id) => ready.then(() => {
        if (failure) throw failure;
        post({ kind: 'play', count, id });
      }),
      onProgress: (listener) => progress.add(listener),
      // Told once, when the engine has failed, whatever was asked of it.
      onFailure: (listener) => {
        if (failure) listener(failure);
        else failed.add(listener);
      },
      // Numbers in the run's reply take `separator` as their decimal one.
      run: (method, points, seed, block, separator, trials) =>
        ask({ kind: 'run', method, points, seed: String(seed), block: String(block), separator, trials }),
      draw: (line, points, width, height) => ask({ kind: 'draw', line, points, width, height }),
    };
  }

  // The engine, started on the first call; `maxText` bounds every text
  // handed to it.
  function engine(maxText) {
    if (!connection) connection = connect(maxText);
    return connection;
  }

  // A seed for a run the address gave none: 64 random bits, as the
  // desktop's fresh seeds, for both views.
  function freshSeed() {
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return (BigInt(words[0]) << 32n) | BigInt(words[1]);
  }

  return { engine, freshSeed };
})();
