// SPDX-License-Identifier: MIT
// A window-sized run in node: 10^6 trials of Methods 3 and 4 at ten
// points, in the lanes and one stream at a time, taken in turn so that a
// busy machine slows all alike; the median and the best of several.
//   node --no-experimental-fetch engine_bench.cjs ENGINE.js [REPEATS]
'use strict';
const [enginePath, repeats = '15'] = process.argv.slice(2);
require(enginePath)().ready.then((engine) => {
  const run = engine.cwrap('hq_run', 'string', ['number', 'number', 'string', 'string', 'string', 'string']);
  const lanes = engine.cwrap('hq_lanes', null, ['number']);
  const kinds = [];
  for (const on of [1, 0]) for (const method of [3, 4]) kinds.push({ on, method, times: [] });
  for (let k = 0; k < Number(repeats); ++k)
    for (const kind of kinds) {
      lanes(kind.on);
      const start = process.hrtime.bigint();
      run(kind.method, 10, '1000000', String(k + 1), '0', '.');
      kind.times.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
  lanes(1);
  for (const { on, method, times } of kinds) {
    times.sort((a, b) => a - b);
    console.log(`Method ${method}, 10 points, 10^6 trials, ${on ? 'lanes' : 'one stream'}: ` +
                `median ${times[times.length >> 1].toFixed(1)} ms, best ${times[0].toFixed(1)} ms`);
  }
});
