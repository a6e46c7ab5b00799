// SPDX-License-Identifier: MIT
// The engine compiled for the page against the desktop program: for a
// table of methods, point counts, trial counts and seeds, the sample lines,
// Method 4's summary line and the result message, made as the page makes
// them from the program's patterns (texts.js) and joined as `hemiquest run
// --samples` prints them, must be the same bytes: in English, and for a few
// runs in each translation with its decimal separator.
//   node --no-experimental-fetch engine_test.cjs ENGINE.js TEXTS.js HEMIQUEST
'use strict';
const { execFileSync } = require('node:child_process');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const [enginePath, textsPath, hemiquest] = process.argv.slice(2);
if (!enginePath || !textsPath || !hemiquest) {
  console.error('usage: engine_test.cjs ENGINE.js TEXTS.js HEMIQUEST');
  process.exit(2);
}
const HemiquestTexts = require(path.join(__dirname, '..', 'page', 'page-texts.js'));
// texts.js as the page runs it, a classic script setting self.hqTexts.
const context = { self: {} };
vm.runInNewContext(fs.readFileSync(textsPath, 'utf8'), context);
const texts = context.self.hqTexts;
// The locale the desktop program takes each language's separator from.
const kLocales = { en: 'C', de: 'de_DE.UTF-8', fr: 'fr_FR.UTF-8', es: 'es_ES.UTF-8', it: 'it_IT.UTF-8',
                   pt_BR: 'pt_BR.UTF-8', nl: 'nl_NL.UTF-8', pl: 'pl_PL.UTF-8', uk: 'uk_UA.UTF-8', tr: 'tr_TR.UTF-8',
                   zh_CN: 'zh_CN.UTF-8', ja: 'ja_JP.UTF-8', ar: 'ar_EG.UTF-8', he: 'he_IL.UTF-8' };
assert.deepEqual(Object.keys(texts).sort(), Object.keys(kLocales).sort());

const seeds = ['0', '1', '29', '1234567890123', '9223372036854775808', '18446744073709551615'];
// Around the listed trials, a window's run, and past one and three blocks.
const trials = ['8', '100', '101', '1000000', '1048577', '3145729'];

function cases() {
  const table = [];
  let k = 0;
  for (const method of [3, 4])
    for (let points = 1; points <= 10; ++points, ++k)
      table.push({ method, points, trials: trials[k % trials.length], seed: seeds[k % seeds.length] });
  table.push({ method: 1, points: 3, trials: '100000', seed: '5' });
  table.push({ method: 1, points: 3, trials: '1048577', seed: '18446744073709551615' });
  for (const points of [1, 6, 10]) table.push({ method: 2, points, trials: '1000000', seed: String(points * 7) });
  for (const c of table) c.language = 'en';
  // Each translation: Method 4 with its summary line, and a message alone.
  for (const language of Object.keys(texts).filter((l) => l !== 'en')) {
    table.push({ method: 4, points: 5, trials: '1000', seed: '29', language });
    table.push({ method: 2, points: 6, trials: '100000', seed: '18446744073709551615', language });
  }
  return table;
}

// What the desktop prints in the case's language, whatever the user's.
function desktop(c) {
  const locale = kLocales[c.language];
  return execFileSync(hemiquest, ['run', '--method', String(c.method), '--points', String(c.points),
                                  '--trials', c.trials, '--seed', c.seed, '--samples'],
                      { env: { ...process.env, LC_ALL: locale, LANG: locale, LANGUAGE: c.language === 'en' ? '' : c.language },
                        encoding: 'utf8' });
}

function web(run, c) {
  const t = texts[c.language];
  const r = JSON.parse(run(c.method, c.points, c.trials, c.seed, '0', t.decimalSeparator));
  assert.equal(r.error, undefined, JSON.stringify(c));
  return [...HemiquestTexts.listedLines(t, r), HemiquestTexts.resultMessage(t, r)].map((l) => l + '\n').join('');
}

require(enginePath)().ready.then((engine) => {
  const run = engine.cwrap('hq_run', 'string', ['number', 'number', 'string', 'string', 'string', 'string']);
  const lanes = engine.cwrap('hq_lanes', null, ['number']);
  let failures = 0;
  // Every run twice: in the lanes (as the page's worker asks), and one
  // stream at a time.
  const table = cases().flatMap((c) => [{ ...c, lanes: 1 }, { ...c, lanes: 0 }]);
  for (const c of table) {
    lanes(c.lanes);
    const expected = desktop(c), actual = web(run, c);
    if (actual !== expected) {
      ++failures;
      const a = actual.split('\n'), e = expected.split('\n');
      const i = a.findIndex((line, j) => line !== e[j]);
      console.error(`${JSON.stringify(c)}: line ${i + 1} is ${JSON.stringify(a[i])}, the desktop's ${JSON.stringify(e[i])}`);
    }
  }
  // Plans the desktop refuses are refused here too, as an error, not a crash.
  for (const [method, points, t, seed] of [[1, 4, '10', '1'], [3, 11, '10', '1'], [3, 3, '0', '1'], [3, 3, '10', '-1'],
                                           [3, 3, '10', '18446744073709551616'], [5, 3, '10', '1']])
    assert.ok(JSON.parse(run(method, points, t, seed, '0', '.')).error, `${method} ${points} ${t} ${seed}`);
  assert.ok(JSON.parse(run(3, 3, '10', '1', '0', '')).error, 'no separator');
  console.log(`${table.length} runs, ${failures} with another output`);
  process.exit(failures ? 1 : 0);
});
