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
  const start = engine.cwrap('hq_watch_start', 'string', ['number', 'number', 'string', 'string', 'string', 'number']);
  const next = engine.cwrap('hq_watch_next', 'string', ['string', 'number', 'string']);
  const info = JSON.parse(start(method, points, seed, arc, '.', 2));
  const run = { method, points, arcText: info.arc, arcValue: info.arcValue, band: info.band, answer: info.answer,
                answerText: info.answerText, limit: info.limit, limitText: info.limitText };
  return { run, list: JSON.parse(next(String(count), 0, '.')).trials };
}

test.before(() => require(enginePath)().ready.then((m) => { engine = m; }));

// Whether x lies on the arc [from, from + length] around the circle.
const on = ([from, length], x) => {
  const along = (x - from + 2) % 1;
  return along <= length + 1e-12 || along >= 1 - 1e-12;
};

test('Method 3 draws the arc that holds the points, or every gap too short', () => {
  for (const [points, arc] of [[5, '1/2'], [3, '1/2'], [6, '2/3'], [4, '1/3']]) {
    const { run, list } = trials(3, points, arc, 300);
    for (const trial of list) {
      const why = M.reasonOf(trial, run, '.', w);
      const gaps = trial.reason.arcs;
      assert.equal(gaps.length, points);
      assert.ok(Math.abs(gaps.reduce((sum, g) => sum + g[1], 0) - 1) < 1e-12, 'the gaps go round once');
      const widest = Math.max(...gaps.map((g) => g[1]));
      assert.equal(trial.reason.measure, widest);
      assert.deepEqual(why.verdict, { success: trial.success, word: trial.success ? w.verdictSuccess : w.verdictFail });
      if (trial.success) {
        assert.equal(why.hold[1], run.arcValue);
        assert.ok(trial.drawn.every((x) => on(why.hold, x)), trial.line);
      } else {
        assert.deepEqual(why.gaps, gaps);
        assert.ok(widest < 1 - run.arcValue, trial.line);
        assert.match(why.text, /^.*\d\.\d{3,9}.*\d\.\d{3,9}.*$/);
      }
    }
  }
});

test('Method 4 is explained by its own sweep: the points it tried, and where it stopped', () => {
  for (const [points, arc] of [[3, '1/2'], [7, '1/2'], [4, '1/3'], [6, '2/3']]) {
    const { run, list } = trials(4, points, arc, 300);
    const semicircle = arc === '1/2';
    for (const trial of list) {
      const why = M.reasonOf(trial, run, '.', w);
      assert.deepEqual(why.numbered, trial.drawn);
      assert.equal(why.diameters, semicircle);
      assert.equal(why.verdict.word, trial.success ? w.verdictOk : w.verdictFail);
      if (trial.success) {
        // It stops at the first point whose arc holds the others; each
        // point before it was tried in vain.
        const stop = why.tried.length;
        assert.equal(why.at, trial.drawn[stop]);
        assert.ok(on(why.hold, why.at) && trial.drawn.every((x) => on(why.hold, x)), trial.line);
        const words = semicircle ? M.fill(w.whySweepHalf, stop + 1) : M.fill(w.whySweepArc, stop + 1, run.arcText);
        assert.equal(why.text, words);
      } else {
        assert.deepEqual(why.tried, trial.drawn);
        assert.equal(why.hold, undefined);
        assert.equal(why.text, semicircle ? M.fill(w.whySweepHalfFail, points)
                                          : M.fill(w.whySweepArcFail, points, run.arcText));
      }
    }
  }
});

test('a bad method measures along 0 to 1, dashes what is too long, and has Method 3 beside it', () => {
  for (const [method, points, key] of [[1, 3, 'whyPairs'], [2, 6, 'whySpread']]) {
    const { run, list } = trials(method, points, '1/2', 400);
    let disagreements = 0;
    for (const trial of list) {
      const why = M.reasonOf(trial, run, ',', w);
      assert.equal(why.top, true);
      assert.equal(why.pairs.length, method === 1 ? 3 : 1);
      assert.ok(why.pairs.every((pair) => pair.short === pair.length < 0.5));
      assert.equal(why.text, M.fill(w[key], trial.reason.measure.toFixed(3).replace('.', ',')));
      assert.equal(trial.reason.measure < 0.5, trial.success, trial.line);
      // Method 3 never fails where a bad method succeeds: they differ only
      // on a set that straddles the top.
      const c = why.compare;
      assert.equal(c.agrees, c.success === trial.success);
      assert.ok(!trial.success || c.success);
      assert.ok(c.text.startsWith(c.agrees ? w.compareAgrees : w.compareDisagrees));
      disagreements += c.agrees ? 0 : 1;
    }
    assert.ok(disagreements > 20, `${disagreements} disagreements in 400 trials`);
  }
});

test('a count takes its language\'s form, by the catalogues\' rules', () => {
  const cases = [['en', 0, 'in 0 trials'], ['en', 1, 'in 1 trial'], ['en', 2, 'in 2 trials'], ['fr', 0, 'en 0 essai'],
                 ['fr', 1, 'en 1 essai'], ['fr', 2, 'en 2 essais'], ['de', 1, 'in 1 Versuch'],
                 ['de', 1000001, 'in 1000001 Versuchen'], ['es', 101, 'en 101 ensayos']];
  for (const [language, n, expected] of cases)
    assert.equal(HemiquestTexts.counted(texts[language].watch.countTrials, n), expected, `${language} ${n}`);
  assert.match(HemiquestTexts.counted(w.questionHalf, 1), /^1 point is placed/);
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
  // Solid, faded into the paper, under everything else: no opacity.
  assert.equal(shown[0], funnel);
  assert.equal(funnel.opacity, undefined);
  // The funnel up to the target's decade, from the engine's band.
  assert.equal(funnel.points.length, 2 * run.band.filter(([n]) => n <= 1000 * 1.001).length);
  assert.ok(shown.some((s) => s.kind === 'text' && s.text === M.fill(w.limit, run.limitText)));
  const good = M.chartShapes({ ...run, revealed: true }, w, '.', colours, false);
  assert.ok(!good.some((s) => s.kind === 'text' && s.text === M.fill(w.limit, run.limitText)));
  // The funnel's label keeps clear of the answer's, near 1 (7/8) as near 0,
  // on a short chart too.
  for (const answer of [0.0195, 0.5, 0.875, 1]) {
    const labels = M.chartShapes({ ...run, answer, answerText: String(answer), revealed: true }, w, '.', colours,
                                 false, 200);
    const at = (text) => labels.find((s) => s.kind === 'text' && s.text === text).y;
    assert.ok(Math.abs(at(w.funnel) - at(M.fill(w.answer, String(answer)))) >= 18, `answer ${answer}`);
  }
});

test('a saved chart names its run in a caption under it', () => {
  const { run } = trials(2, 1, '1/2', 1);
  Object.assign(run, { target: 100000000, series: [], count: { trials: 1 }, playSeed: 18446744073709551615n,
                       revealed: false });
  const caption = M.captionOf(run, w, 'Mehtod 2 (Bad)');
  assert.equal(caption, 'Mehtod 2 (Bad) · 1 point · arc 1/2 · 1 trial · seed 18446744073709551615');
  const shapes = M.exportShapes(run, w, '.', { ...colours, good: '#1b8a3a', paper: '#ffffff' }, true, caption);
  assert.deepEqual(shapes[0], { kind: 'rect', x: 0, y: 0, w: M.kChart.width, h: M.kChart.height + M.kCaption.height,
                                fill: '#ffffff' });
  assert.equal(shapes[shapes.length - 1].text, caption);
  assert.ok(shapes[shapes.length - 1].y > M.kChart.height);
  // Ten decades: the axis's labels from 10^4 on are powers.
  const labels = shapes.filter((s) => s.kind === 'text' && s.anchor === 'middle' && /^\d+$/.test(s.text));
  assert.deepEqual(labels.map((s) => s.text + (s.sup ? `^${s.sup}` : '')),
                   ['1', '10', '100', '1000', '10^4', '10^5', '10^6', '10^7', '10^8']);
  assert.equal(M.mix('#1b8a3a', '#ffffff', 0.18), '#d6eadc');
});

test('both views read the address by one rule, and write it back for a link', () => {
  const none = { points: null, seed: null, method: null, arc: null, dim: null, speed: null, target: null,
                 embed: false };
  const cases = [
    ['points=7&seed=42&method=4&arc=1/3', { ...none, points: 7, seed: 42n, method: 4, arc: '1/3', refused: [] }],
    ['points=11&seed=-1&method=x', { ...none, refused: [['points', '11'], ['method', 'x'], ['seed', '-1']] }],
    ['seed=18446744073709551615&points=01', { ...none, points: 1, seed: 18446744073709551615n, refused: [] }],
    ['seed=18446744073709551616&points=3abc', { ...none,
                                                refused: [['points', '3abc'], ['seed', '18446744073709551616']] }],
    ['speed=full&target=100000000&embed=1', { ...none, speed: 4, target: 100000000, embed: true, refused: [] }],
    ['speed=1&target=1', { ...none, speed: 0, target: 1, refused: [] }],
    ['speed=5&target=100000001&embed=yes', { ...none, refused: [['target', '100000001'], ['speed', '5']] }],
    ['dim=3&points=4', { ...none, dim: 3, points: 4, refused: [] }],
    ['dim=2', { ...none, dim: 2, refused: [] }],
    ['dim=4', { ...none, refused: [['dim', '4']] }],
    ['dim=03', { ...none, refused: [['dim', '03']] }],
  ];
  for (const [query, expected] of cases)
    assert.deepEqual(HemiquestTexts.readAddress(new URLSearchParams(query), facts), expected, query);
  // A link of what is shown reads back as the same settings, the page's own
  // address whatever it had.
  const settings = { points: 5, seed: 18446744073709551615n, method: 2, arc: '2/3', speed: 3, target: 5000 };
  const link = HemiquestTexts.shareAddress('https://school.example/hq/index.html?seed=1&x=2#watch', 'de', settings,
                                           true);
  assert.equal(link, 'https://school.example/hq/index.html?lang=de&points=5&seed=18446744073709551615&method=2&' +
                     'arc=2%2F3&speed=1000&target=5000#watch');
  const back = HemiquestTexts.readAddress(new URL(link).searchParams, facts);
  assert.deepEqual({ ...back, refused: undefined }, { ...none, ...settings, refused: undefined });
  // The sphere's link names its dimension, after the arc.
  const sphere = { points: 4, seed: 9n, method: 3, arc: '1/2', dim: 3, speed: 1, target: 100 };
  const sphereLink = HemiquestTexts.shareAddress('https://school.example/hq/', 'en', sphere, true);
  assert.equal(sphereLink, 'https://school.example/hq/?lang=en&points=4&seed=9&method=3&arc=1%2F2&dim=3&speed=10&' +
                           'target=100#watch');
  assert.deepEqual({ ...HemiquestTexts.readAddress(new URL(sphereLink).searchParams, facts), refused: undefined },
                   { ...none, ...sphere, refused: undefined });
  assert.equal(HemiquestTexts.shareAddress('file:///a/index.html#watch', 'en', { points: 3, seed: 0n }, false),
               'file:///a/index.html?lang=en&points=3&seed=0');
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
