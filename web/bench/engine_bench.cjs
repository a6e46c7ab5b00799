// SPDX-License-Identifier: MIT
// A window-sized run in node: 10^6 trials of Methods 3 and 4 at three and
// ten points, in the lanes and one stream at a time, of each engine build
// given (the fallback's hemiquest-engine.js, the SIMD build's
// hemiquest-engine-simd.js), all taken in turn so that a busy machine slows
// all alike; the median and the best of several.
//   node --no-experimental-fetch engine_bench.cjs ENGINE.js [ENGINE.js...] [REPEATS]
'use strict';
const path = require('node:path');
const args = process.argv.slice(2);
const repeats = Number(args.find((a) => /^\d+$/.test(a)) ?? '15');
const paths = args.filter((a) => !/^\d+$/.test(a)).map((p) => path.resolve(p));

Promise.all(paths.map((p) => require(p)().ready)).then((engines) => {
  const kinds = [];
  engines.forEach((engine, e) => {
    const run = engine.cwrap('hq_run', 'string', ['number', 'number', 'string', 'string', 'string', 'string']);
    const lanes = engine.cwrap('hq_lanes', null, ['number']);
    for (const on of [1, 0])
      for (const method of [3, 4])
        for (const points of [3, 10]) kinds.push({ name: path.basename(paths[e]), run, lanes, on, method, points, times: [] });
  });
  for (let k = 0; k < repeats; ++k)
    for (const kind of kinds) {
      kind.lanes(kind.on);
      const start = process.hrtime.bigint();
      kind.run(kind.method, kind.points, '1000000', String(k + 1), '0', '.');
      kind.times.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
  console.log(`node ${process.version}, 10^6 trials, median and best of ${repeats} interleaved runs (ms):\n`);
  console.log('| build | path | method | points | median | best |');
  console.log('|---|---|---|---|---|---|');
  for (const { name, on, method, points, times } of kinds) {
    times.sort((a, b) => a - b);
    console.log(`| ${name} | ${on ? 'lanes' : 'one stream'} | ${method} | ${points} | ` +
                `${times[times.length >> 1].toFixed(1)} | ${times[0].toFixed(1)} |`);
  }
});
