// SPDX-License-Identifier: MIT
// The sphere's trials as the engine gives the watch view, and the pure
// parts of its drawing, in node.
//   node sphere_model_test.cjs ENGINE.js TEXTS.js
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const [enginePath, textsPath] = process.argv.slice(2);
const S = require(path.join(__dirname, '..', 'page', 'watch-sphere.js'));
const context = { self: {} };
vm.runInNewContext(fs.readFileSync(textsPath, 'utf8'), context);
const { hqTexts: texts } = context.self;

let engine = null;
test.before(() => require(enginePath)().ready.then((m) => { engine = m; }));

function trials(points, count, seed) {
  const start = engine.cwrap('hq_watch_start', 'string', ['number', 'number', 'string', 'string', 'string', 'number']);
  const next = engine.cwrap('hq_watch_next', 'string', ['string', 'number', 'string']);
  const info = JSON.parse(start(3, points, seed, '1/2', '.', 3));
  return { info, list: JSON.parse(next(String(count), 0, '.')).trials };
}

const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];

test('a success comes with its hemisphere, a failure with its hull', () => {
  for (let n = 1; n <= 10; ++n) {
    const { info, list } = trials(n, 300, String(n * 17));
    assert.equal(info.dimension, 3);
    for (const t of list) {
      assert.equal(t.points.length, n);
      if (t.success) {
        assert.ok(Math.abs(dot(t.normal, t.normal) - 1) < 1e-12);
        assert.ok(t.points.every((p) => dot(t.normal, p) >= -1e-12), `trial ${t.number}`);
        assert.deepEqual(t.edges, []);
      } else {
        // Points on a sphere are all corners of their hull, a polyhedron
        // of triangles: 3n - 6 edges, each joining two of them.
        assert.ok(n >= 4);
        assert.equal(t.edges.length, 3 * n - 6, `trial ${t.number}`);
        assert.ok(t.edges.every(([i, j]) => i < j && j < n));
        assert.equal(t.normal, undefined);
      }
    }
  }
});

test('the answer is Wendel\'s: 7/8 for four points', () => {
  const answers = [1, 1, 1, 7 / 8, 11 / 16, 1 / 2, 11 / 32, 29 / 128, 37 / 256, 23 / 256];
  answers.forEach((p, i) => assert.equal(trials(i + 1, 0, '1').info.answer, p, `${i + 1} points`));
  assert.equal(trials(4, 0, '1').info.answerText, '0.8750');
});

test('a turn keeps the picture a rotation, and a great circle\'s plane is square to its normal', () => {
  let R = S.firstRotation();
  for (let k = 0; k < 50; ++k) R = S.turned(R, 0.3 * Math.sin(k), 0.2 * Math.cos(k));
  for (let i = 0; i < 3; ++i)
    for (let j = 0; j < 3; ++j) assert.ok(Math.abs(dot(R[i], R[j]) - (i === j ? 1 : 0)) < 1e-12);
  for (const n of [[0, 0, 1], [1, 0, 0], [0.6, 0, 0.8], [-0.48, 0.6, 0.64]]) {
    const [u, v] = S.planeOf(n);
    for (const [a, b, want] of [[u, u, 1], [v, v, 1], [u, v, 0], [u, n, 0], [v, n, 0]])
      assert.ok(Math.abs(dot(a, b) - want) < 1e-12, `${n}`);
  }
  // The nearest point of the sphere lies at the centre of the picture,
  // one at the rim no farther out than the outline.
  const o = { cx: 100, cy: 100, scale: 80 * Math.sqrt(S.kEye ** 2 - 1) / S.kEye };
  assert.deepEqual([S.project([0, 0, 1], o).x, S.project([0, 0, 1], o).y], [100, 100]);
  const rim = S.project([Math.sqrt(1 - 1 / S.kEye ** 2), 0, 1 / S.kEye], o);
  assert.ok(Math.abs(rim.x - 180) < 1e-9);
});

test('the reason says a success, a tetrahedron or a hull', () => {
  const w = texts.en.watch, s = texts.en.sphere;
  const success = { success: true, points: [[1, 0, 0]] };
  const four = { success: false, points: [[1, 0, 0], [0, 1, 0], [0, 0, 1], [0, 0, 1]] };
  const five = { success: false, points: [...four.points, [1, 0, 0]] };
  assert.deepEqual(S.reasonOf(success, w, s), { verdict: { success: true, word: w.verdictSuccess }, text: s.whySuccess });
  assert.equal(S.reasonOf(four, w, s).text, s.whyFailureFour);
  assert.equal(S.reasonOf(five, w, s).text, s.whyFailure);
  for (const language of Object.keys(texts)) {
    for (const key of ['dimension', 'circle', 'sphere', 'methodThreeOnly', 'turn', 'picture', 'whySuccess',
                       'whyFailureFour', 'whyFailure', 'caption', 'question'])
      assert.ok(texts[language].sphere[key], `${language}: ${key}`);
  }
});
