// SPDX-License-Identifier: MIT
// The engine's diagram against the window's: for every value with three
// decimals, the edge cases of the reader and the sample lines of real runs,
// the pixels of the 129 x 129 picture must be the window's, compared as
// digests that the desktop's hq_diagram_digest writes. Method 4's summary
// line in every language (texts.js) draws nothing, as in the window.
//   node --no-experimental-fetch diagram_test.cjs ENGINE.js TEXTS.js HQ_DIAGRAM_DIGEST
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const [enginePath, textsPath, digestTool] = process.argv.slice(2);
if (!enginePath || !textsPath || !digestTool) {
  console.error('usage: diagram_test.cjs ENGINE.js TEXTS.js HQ_DIAGRAM_DIGEST');
  process.exit(2);
}
const HemiquestTexts = require(path.join(__dirname, '..', 'page', 'page-texts.js'));
const context = { self: {} };
vm.runInNewContext(fs.readFileSync(textsPath, 'utf8'), context);
const texts = context.self.hqTexts;

// FNV-1a over the pixels as 0xAARRGGBB words, as hq_diagram_digest makes it.
function digest(rgba) {
  let h = 2166136261;
  for (let i = 0; i < rgba.length; i += 4) {
    const word = ((rgba[i + 3] << 24) | (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]) >>> 0;
    h = Math.imul((h ^ word) >>> 0, 16777619) >>> 0;
  }
  return h.toString(16).padStart(8, '0');
}

require(enginePath)().ready.then((engine) => {
  const run = engine.cwrap('hq_run', 'string', ['number', 'number', 'string', 'string', 'string', 'string']);
  const draw = engine.cwrap('hq_draw', 'number', ['string', 'number', 'number', 'number']);
  const pixels = engine.cwrap('hq_pixels', 'number', []);

  const cases = [];
  // Each value with three decimals, as sample lines write them: a dot and
  // its diameter, so both ends of the angle are held.
  for (let k = 0; k <= 1000; ++k) cases.push([2, (k / 1000).toFixed(3) + ',']);
  for (const line of ['0.000,0.250,0.500,Success,', '0.100,', '0.999,', '0.5x,0.2,', '0,123,', ',0.5,', '0.5',
                      '', '0.250,1e39,0.5,', '1.25,3e30,0.0005,',
                      '1e-50,7,-0.25,99999999,'])
    for (const n of [1, 3, 10]) cases.push([n, line]);
  for (const [method, n, seed] of [[3, 10, '1'], [4, 10, '2'], [3, 4, '3'], [4, 7, '18446744073709551615']])
    for (const line of JSON.parse(run(method, n, '1000', seed, '0', '.')).samples) cases.push([n, line]);
  for (const t of Object.values(texts)) {
    const summary = HemiquestTexts.listedLines(t, JSON.parse(run(4, 3, '1000', '57', '0', t.decimalSeparator))).at(-1);
    for (const n of [1, 3, 10]) cases.push([n, summary]);
  }

  const expected = execFileSync(digestTool, { input: cases.map(([n, line]) => `${n}\t${line}\n`).join(''),
                                              encoding: 'latin1' }).split('\n');
  let failures = 0;
  cases.forEach(([n, line], i) => {
    const whole = draw(line, n, 129, 129);
    const shown = digest(engine.HEAPU8.subarray(pixels(), pixels() + 129 * 129 * 4)) + (whole ? '' : ' overflow');
    if (shown !== expected[i]) {
      ++failures;
      console.error(`${JSON.stringify(line)} at ${n} points: ${shown}, the window's ${expected[i]}`);
    }
  });
  console.log(`${cases.length} drawings, ${failures} with other pixels`);
  process.exit(failures ? 1 : 0);
});
