// SPDX-License-Identifier: MIT
// The proof's words and counts in node, from the engine's own trials: each
// step lit on a success and "none" for a failure, a bad method's missed
// start and broken step, what an arc changes, and the starts the engine
// counts adding up to its successes, stepped or counted at its speed.
//   node proof_model_test.cjs ENGINE.js TEXTS.js
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const [enginePath, textsPath] = process.argv.slice(2);
const P = require(path.join(__dirname, '..', 'page', 'watch-proof.js'));
const context = { self: {} };
vm.runInNewContext(fs.readFileSync(textsPath, 'utf8'), context);
const p = context.self.hqTexts.en.proof;

let engine = null;
test.before(() => require(enginePath)().ready.then((m) => { engine = m; }));

// A watch run with the starts counted: its settings as the view keeps them.
function start(method, points, arc, seed = '7') {
  const watchStart = engine.cwrap('hq_watch_start', 'string', ['number', 'number', 'string', 'string', 'string', 'number']);
  const info = JSON.parse(watchStart(method, points, seed, arc, '.', 2));
  engine.cwrap('hq_watch_starts', 'string', ['number', 'string'])(1, '0');
  return { method, points, arcText: info.arc, arcValue: info.arcValue, semicircle: info.semicircle,
           answer: info.answer, answerText: info.answerText, limitText: info.limitText };
}
const next = (count, fast) => JSON.parse(engine.cwrap('hq_watch_next', 'string', ['string', 'number', 'string'])(
  String(count), fast ? 1 : 0, '.'));

test('a success lights every step and names its start; a failure says none', () => {
  const run = start(3, 5, '1/2');
  const { trials } = next(200, false);
  for (const trial of trials) {
    const [first, chance, sum] = P.stepsOf(run, trial, p, '.', false);
    assert.equal(first.lit, true);
    assert.equal(first.state, trial.success ? 'start' : 'none');
    assert.equal([chance.lit, sum.lit].join(), [trial.success, trial.success].join());
    if (trial.success) assert.ok(first.here.includes(`point ${trial.start + 1}`), first.here);
    assert.equal(chance.why, p.stepChanceWhy);
    assert.equal(sum.here, 'Here: 5 × 1/16 = 0.3125.');
  }
  assert.ok(trials.some((t) => t.success) && trials.some((t) => !t.success));
});

test('a bad method breaks the first step and misses the starts across the top', () => {
  const run = start(2, 3, '1/2');
  const missed = next(300, false).trials.find((t) => !t.success && t.compare.success);
  const [first, chance] = P.stepsOf(run, missed, p, '.', true);
  assert.equal(first.state, 'missed');
  assert.ok(first.here.includes(`point ${missed.compare.start + 1} starts`), first.here);
  assert.ok(first.broken.includes('0.1667 instead of 1/4'), first.broken);
  assert.equal(chance.lit, false);
});

test('an arc below a half adds N a^(N-1); above a half the events overlap', () => {
  const short = P.stepsOf(start(3, 4, '1/3'), null, p, '.', false);
  assert.equal(short[2].here, p.sumArcShort.replace('%1', '4 × 0.0370 = 0.1481'));
  assert.ok(short[1].here.endsWith('Here N = 4: (1/3)^3 = 0.0370 for each point.'), short[1].here);
  const long = start(4, 4, '2/3');
  assert.ok(P.stepsOf(long, null, p, '.', false)[2].here.includes(long.answerText));
  assert.equal(P.shareOf(long, false), long.answer / 4);
});

test('the starts add up to the successes, stepped and counted at speed', () => {
  for (const [method, points, arc] of [[3, 6, '1/2'], [4, 4, '1/2'], [1, 3, '1/2'], [3, 3, '3/4']]) {
    const run = start(method, points, arc);
    next(500, false);
    const count = next(300000, true);
    const s = P.startsOf({ ...run, count }, count.starts, p, '.', method <= 2);
    assert.equal(s.items.length, points);
    assert.equal(s.sum, count.successes, `method ${method}`);
    assert.equal(count.starts.trials, count.trials);
    for (const item of s.items) assert.ok(Math.abs(item.share - item.expected) < 0.01, `${item.text}`);
  }
});
