// SPDX-License-Identifier: MIT
// The page's side of the run worker: starts it, and hands it one run at a
// time. A classic script, not a module: Chromium loads no module script,
// no worker file and no fetch from a page opened from a folder (file://),
// but classic scripts, and a worker made from a text the page holds.
'use strict';

const HemiquestEngineClient = (() => {
  // Served: the worker's own file. From a folder: engine-source.js, a
  // classic script holding the engine and the worker as one text.
  function loadWorker() {
    try {
      return Promise.resolve(new Worker('run-worker.js'));
    } catch (e) {
      if (e.name !== 'SecurityError') throw e;
    }
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'engine-source.js';
      script.onload = () => {
        const url = URL.createObjectURL(new Blob([self.hqWorkerSource], { type: 'text/javascript' }));
        resolve(new Worker(url));
      };
      script.onerror = () => reject(new Error('engine-source.js did not load'));
      document.head.append(script);
    });
  }

  function start() {
    return loadWorker().then((worker) => new Promise((resolve, reject) => {
      const waiting = new Map();
      let next = 1;
      worker.onerror = (e) => reject(new Error(e.message));
      worker.onmessage = (e) => {
        const m = e.data;
        if (m.kind === 'ready') {
          const ask = (question) => new Promise((done) => {
            const id = next++;
            waiting.set(id, done);
            worker.postMessage({ ...question, id });
          });
          resolve({
            // Numbers in the run's reply take `separator` as their decimal one.
            run: (method, points, seed, block, separator, trials) =>
              ask({ kind: 'run', method, points, seed: String(seed), block: String(block), separator, trials }),
            draw: (line, points, width, height) => ask({ kind: 'draw', line, points, width, height }),
          });
        } else if (m.kind === 'run' || m.kind === 'draw') {
          waiting.get(m.id)(m);
          waiting.delete(m.id);
        }
      };
    }));
  }

  return { start };
})();
