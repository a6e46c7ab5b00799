// SPDX-License-Identifier: MIT
// The page's pure parts in node, each case by name: the watch view's
// reasons and chart from the engine's own trials, its series, the address
// both views read, and the fields' rule against the window's.
//   node watch_model_test.cjs ENGINE.js TEXTS.js FIELD-RULE.js
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const [enginePath, textsPath, fieldRulePath] = process.argv.slice(2);
const M = require(path.join(__dirname, '..', 'page', 'watch-model.js'));
const HemiquestTexts = require(path.join(__dirname, '..', 'page', 'page-texts.js'));
const context = { self: {} };
vm.runInNewContext(fs.readFileSync(textsPath, 'utf8'), context);
const { hqTexts: texts, hqFacts: facts } = context.self;
const w = texts.en.watch;
const colours = { ink: 'ink', point: 'point', good: 'good', bad: 'bad', faint: 'faint', paper: 'paper' };

// The engine's watch run as the worker asks it: its start and its trials.
let engine = null;
function trials(method, points, arc, count, seed = '7') {
  const start = engine.cwrap('hq_watch_start', 'string', ['number', 'number', 'string', 'string', 'string']);
  const next = engine.cwrap('hq_watch_next', 'string', ['string', 'number', 'string']);
  const info = JSON.parse(start(method, points, seed, arc, '.'));
  const run = { method, points, arcText: info.arc, arcValue: info.arcValue, band: info.band, answer: info.answer,
                answerText: info.answerText, limit: info.limit, limitText: info.limitText };
  return { run, list: JSON.parse(next(String(count), 0, '.')).trials };
}

test.before(() => require(enginePath)().ready.then((m) => { engine = m; }));

test('a good method draws the arc that holds the points, or every gap too short', () => {
  for (const [method, points, arc] of [[3, 5, '1/2'], [4, 3, '1/2'], [3, 6, '2/3'], [4, 4, '1/3']]) {
    const { run, list } = trials(method, points, arc, 300);
    for (const trial of list) {
      const why = M.reasonOf(trial, run, '.', w);
      const gaps = trial.reason.arcs;
      assert.equal(gaps.length, points);
      assert.ok(Math.abs(gaps.reduce((sum, g) => sum + g[1], 0) - 1) < 1e-12, 'the gaps go round once');
      const widest = Math.max(...gaps.map((g) => g[1]));
      assert.equal(trial.reason.measure, widest);
      if (trial.success) {
        assert.equal(why.hold[1], run.arcValue);
        assert.ok(widest >= 1 - run.arcValue, trial.line);
      } else {
        assert.deepEqual(why.gaps, gaps);
        assert.ok(widest < 1 - run.arcValue, trial.line);
        assert.match(why.text, /^.*\d\.\d{3,9}.*\d\.\d{3,9}.*$/);
      }
    }
  }
});

test('a bad method measures along 0 to 1, and says its number', () => {
  for (const [method, points, key] of [[1, 3, 'whyPairs'], [2, 6, 'whySpread']]) {
    const { run, list } = trials(method, points, '1/2', 200);
    for (const trial of list) {
      const why = M.reasonOf(trial, run, ',', w);
      assert.equal(why.top, true);
      assert.equal(why.pairs.length, method === 1 ? 3 : 1);
      assert.equal(why.text, M.fill(w[key], trial.reason.measure.toFixed(3).replace('.', ',')));
      assert.equal(trial.reason.measure < 0.5, trial.success, trial.line);
    }
  }
});

test('a gap just short of the arc is shown with the digits that tell it apart', () => {
  const trial = { success: false, reason: { arcs: [[0.1, 0.4999], [0.5999, 0.5001]], measure: 0.5001, widest: 1 } };
  const why = M.reasonOf(trial, { method: 3, arcValue: 0.5, arcText: '1/2' }, '.', w);
  assert.equal(why.text, M.fill(w.whyFailure, '0.5001', '0.5000'));
});

test('the series keeps the first hundred trials, then one each 1/200 decade', () => {
  const series = [];
  for (let n = 1; n <= 100000; ++n) M.addToSeries(series, { trials: n, successes: Math.floor(n * 0.75) });
  assert.deepEqual(series.slice(0, 100).map(([n]) => n), Array.from({ length: 100 }, (_, i) => i + 1));
  // About 200 a decade past the first hundred (the first decade holds a point per trial longer).
  assert.ok(series.length > 100 + 3 * 200 && series.length < 100 + 4 * 200, `${series.length} points`);
  assert.deepEqual(series[series.length - 1], [100000, 75000]);
});

test('the chart shows the funnel, the answer and a bad method\'s limit only when revealed', () => {
  const { run } = trials(2, 4, '1/2', 1);
  Object.assign(run, { target: 1000, series: [[10, 5], [100, 40]], guess: { value: 0.6, typed: '0.6' } });
  const kinds = (shapes) => shapes.map((s) => s.kind + (s.id ? `#${s.id}` : ''));
  const hidden = M.chartShapes({ ...run, revealed: false }, w, '.', colours, true);
  assert.ok(!kinds(hidden).includes('polygon'));
  assert.ok(kinds(hidden).includes('line#WatchGuessLine') && kinds(hidden).includes('polyline#WatchEstimateLine'));
  const shown = M.chartShapes({ ...run, revealed: true }, w, '.', colours, true);
  const funnel = shown.find((s) => s.kind === 'polygon');
  // The funnel up to the target's decade, from the engine's band.
  assert.equal(funnel.points.length, 2 * run.band.filter(([n]) => n <= 1000 * 1.001).length);
  assert.ok(shown.some((s) => s.kind === 'text' && s.text === M.fill(w.limit, run.limitText)));
  const good = M.chartShapes({ ...run, revealed: true }, w, '.', colours, false);
  assert.ok(!good.some((s) => s.kind === 'text' && s.text === M.fill(w.limit, run.limitText)));
});

test('both views read the address by one rule', () => {
  const cases = [
    ['points=7&seed=42&method=4&arc=1/3', { points: 7, seed: 42n, method: 4, arc: '1/3', refused: [] }],
    ['points=11&seed=-1&method=x', { points: null, seed: null, method: null, arc: null,
                                     refused: [['points', '11'], ['method', 'x'], ['seed', '-1']] }],
    ['seed=18446744073709551615&points=01', { points: 1, seed: 18446744073709551615n, method: null, arc: null,
                                              refused: [] }],
    ['seed=18446744073709551616&points=3abc', { points: null, seed: null, method: null, arc: null,
                                                refused: [['points', '3abc'], ['seed', '18446744073709551616']] }],
  ];
  for (const [query, expected] of cases)
    assert.deepEqual(HemiquestTexts.readAddress(new URLSearchParams(query), facts), expected, query);
});

test('the fields read a text as the window\'s field does', () => {
  const fieldContext = { globalThis: {}, atob: (b) => Buffer.from(b, 'base64').toString('binary'), WebAssembly };
  fieldContext.globalThis = fieldContext;
  vm.runInNewContext(fs.readFileSync(fieldRulePath, 'utf8'), fieldContext);
  const rule = vm.runInNewContext('HemiquestFieldRule', fieldContext);
  // The window's rule (util/spin_value.h): blanks before, a sign, decimal
  // or hexadecimal digits, nothing after, within 32 bits.
  const cases = [['7', 7], [' 5', 5], ['+6', 6], ['-4', -4], ['$A', 10], ['0x1f', 31], ['0X2', 2], ['2147483647', 2147483647],
                 ['-2147483648', -2147483648], ['2147483648', null], ['3abc', null], ['4 ', null], ['', null],
                 ['$', null], ['0x', null], ['\u0664', null], [' '.repeat(40000) + '5', null]];
  for (const [text, value] of cases) assert.equal(rule.read(text), value, JSON.stringify(text.slice(0, 12)));
  assert.equal(rule.maxLength(), 32767);
});
