// SPDX-License-Identifier: MIT
// The page's worker as it ships (engine-source.js), with either build of
// the engine: as a browser with WebAssembly SIMD starts it (the SIMD
// build), held to the fallback as a page can hold it (self.hqEngineSimd =
// false), and as a browser without SIMD starts it (a SIMD module does not
// validate there). For a table of methods, points, seeds and trial counts
// (counts below one lane group's, counts that fill no block evenly), each
// run's listed lines and message must be `hemiquest run --samples`'s bytes.
//   node --no-experimental-fetch engine_builds_test.cjs ENGINE-SOURCE.js TEXTS.js HEMIQUEST
'use strict';
const { execFileSync } = require('node:child_process');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const [sourcePath, textsPath, hemiquest] = process.argv.slice(2);
if (!sourcePath || !textsPath || !hemiquest) {
  console.error('usage: engine_builds_test.cjs ENGINE-SOURCE.js TEXTS.js HEMIQUEST');
  process.exit(2);
}
const HemiquestTexts = require(path.join(__dirname, '..', 'page', 'page-texts.js'));
const texts = (() => {
  const context = { self: {} };
  vm.runInNewContext(fs.readFileSync(textsPath, 'utf8'), context);
  return context.self.hqTexts.en;
})();

const kCases = [];
{
  const seeds = ['0', '7', '29', '1234567890123', '18446744073709551615'];
  const trials = ['1', '3', '5', '100', '4099', '65537', '1000000', '1048579'];
  let k = 0;
  for (const method of [2, 3, 4])
    for (const points of [1, 2, 3, 5, 8, 10]) {
      kCases.push({ method, points, trials: trials[k % trials.length], seed: seeds[k % seeds.length] });
      ++k;
    }
  kCases.push({ method: 1, points: 3, trials: '9', seed: '3' }, { method: 1, points: 3, trials: '1048577', seed: '0' });
}

function desktop(c) {
  return execFileSync(hemiquest, ['run', '--method', String(c.method), '--points', String(c.points), '--trials',
                                  c.trials, '--seed', c.seed, '--samples'],
                      { env: { ...process.env, LC_ALL: 'C', LANG: 'C', LANGUAGE: '' }, encoding: 'utf8' });
}

// The worker's text as the page takes it from engine-source.js (with the
// page's own self.hqEngineSimd), run as a worker runs it; `validates` is
// what this browser's WebAssembly.validate says of a SIMD module.
function startWorker({ hold, validates }) {
  const page = hold ? { hqEngineSimd: false } : {};
  vm.runInNewContext(fs.readFileSync(sourcePath, 'utf8'), { self: page });
  const replies = new Map();
  let ready = null;
  const worker = {
    atob, performance, setTimeout, console, importScripts() {}, location: { href: 'file:///page/' },
    postMessage: (m) => (m.kind === 'ready' ? (ready = m) : replies.set(m.id, m)),
  };
  worker.self = worker;
  vm.createContext(worker);
  if (!validates) vm.runInContext('WebAssembly.validate = () => false;', worker);
  vm.runInContext(page.hqWorkerSource, worker);
  let next = 1;
  const ask = (question) => {
    const id = next++;
    worker.onmessage({ data: { ...question, id } });
    return replies.get(id);
  };
  return new Promise((resolve) => {
    const wait = () => (ready ? resolve({ ready, ask }) : setTimeout(wait, 1));
    wait();
  });
}

(async () => {
  let failures = 0;
  for (const [name, how, simd] of [['the SIMD build', { validates: true }, true],
                                   ['the fallback, held', { hold: true, validates: true }, false],
                                   ['the fallback, without SIMD', { validates: false }, false]]) {
    const { ready, ask } = await startWorker(how);
    assert.equal(ready.simd, simd, name);
    for (const c of kCases) {
      const r = ask({ kind: 'run', method: c.method, points: c.points, seed: c.seed, block: '0', separator: '.',
                      trials: c.trials });
      assert.equal(r.error, undefined, JSON.stringify(c));
      const actual = [...HemiquestTexts.listedLines(texts, r.result), HemiquestTexts.resultMessage(texts, r.result)]
                         .map((l) => l + '\n').join('');
      if (actual !== desktop(c)) {
        ++failures;
        console.error(`${name}, ${JSON.stringify(c)}: another output than the desktop's`);
      }
    }
  }
  console.log(`${3 * kCases.length} runs, ${failures} with another output`);
  process.exit(failures ? 1 : 0);
})();
