// SPDX-License-Identifier: MIT
// A window-sized run in node: 10^6 trials of Methods 3 and 4 at ten
// points, with the lanes and one stream at a time; the median of several.
//   node --no-experimental-fetch engine_bench.cjs ENGINE.js [REPEATS]
'use strict';
const [enginePath, repeats = '9'] = process.argv.slice(2);
require(enginePath)().ready.then((engine) => {
  const run = engine.cwrap('hq_run', 'string', ['number', 'number', 'string', 'string', 'string']);
  const lanes = engine.cwrap('hq_lanes', null, ['number']);
  for (const on of [1, 0]) {
    lanes(on);
    for (const method of [3, 4]) {
      const times = [];
      for (let k = 0; k < Number(repeats); ++k) {
        const start = process.hrtime.bigint();
        run(method, 10, '1000000', String(k + 1), '0');
        times.push(Number(process.hrtime.bigint() - start) / 1e6);
      }
      times.sort((a, b) => a - b);
      console.log(`Method ${method}, 10 points, 10^6 trials, ${on ? 'lanes' : 'one stream'}: ` +
                  `median ${times[times.length >> 1].toFixed(1)} ms, best ${times[0].toFixed(1)} ms`);
    }
  }
});
