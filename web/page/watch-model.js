// SPDX-License-Identifier: MIT
// What "Watch the trials" shows, worked out without a page: the sentence
// and the shapes of a trial's reason (which the engine decides), the
// estimate's series, and the chart as a list of shapes that watch-draw.js
// draws as SVG or on a canvas. No document here: a classic script for the
// page, and a module for node's tests.
'use strict';

const HemiquestWatchModel = (() => {
  // The page's words (page-texts.js): as a page's script, or in node.
  const texts = typeof HemiquestTexts !== 'undefined' ? HemiquestTexts : require('./page-texts.js');
  const kSpeeds = [1, 10, 100, 1000, 0];  // trials a second; 0 as fast as it runs
  const kChart = { width: 760, height: 380, left: 64, right: 36, top: 16, bottom: 52 };

  // The texts' fill, its values as arguments.
  const fill = (pattern, ...values) => texts.fill(pattern, values.map(String));

  // x with `digits` decimals and the language's separator.
  const fixed = (x, digits, separator) => x.toFixed(digits).replace('.', separator);

  // What to draw of a trial's reason, and the sentence under the circle.
  // The engine's reason holds the arcs and the measure its method decides
  // on (ReasonOf): a bad method's pairs or spread, which it measures along
  // 0 to 1 (`top`: the place it never crosses); a good method's gaps, the
  // widest of which holds the others' arc (`hold`) or falls short (`gaps`,
  // each with its length).
  function reasonOf(trial, run, separator, w) {
    const r = trial.reason;
    if (run.method === 1 || run.method === 2) {
      const text = fill(run.method === 1 ? w.whyPairs : w.whySpread, fixed(r.measure, 3, separator));
      return { pairs: r.arcs, top: true, text };
    }
    const widest = r.arcs[r.widest];
    if (trial.success) return { hold: [widest[0] + widest[1], run.arcValue], text: fill(w.whySuccess, run.arcText) };
    // As many digits as it takes to see the widest gap short of 1 - a.
    const need = 1 - run.arcValue;
    let digits = 3;
    while (digits < 9 && fixed(r.measure, digits, separator) === fixed(need, digits, separator)) digits += 1;
    return { gaps: r.arcs, label: (x) => fixed(x, 3, separator),
             text: fill(w.whyFailure, fixed(r.measure, digits, separator), fixed(need, digits, separator)) };
  }

  // The estimate's points for the chart, [trials, successes]: every trial of
  // the first hundred, then one each 1/200 decade (the last one moved on).
  function addToSeries(series, count) {
    const n = count.trials, s = series;
    if (n === 0) return;
    const last = s.length ? s[s.length - 1][0] : 0;
    if (n <= 100 || Math.log10(n) - Math.log10(s.length > 1 ? s[s.length - 2][0] : 1) >= 0.005 || s.length < 2) {
      s.push([n, count.successes]);
    } else if (last !== n) s[s.length - 1] = [n, count.successes];
  }

  // The chart's frame: where n trials and a probability p lie, from 1 to
  // the decade that holds the target.
  function frame(target, height) {
    const k = { ...kChart, height };
    const plotW = k.width - k.left - k.right, plotH = k.height - k.top - k.bottom;
    const decades = Math.max(2, Math.ceil(Math.log10(Math.max(target, 100))));
    return { ...k, plotW, plotH, decades, right: k.left + plotW,
             X: (n) => k.left + (Math.log10(Math.max(n, 1)) / decades) * plotW, Y: (p) => k.top + (1 - p) * plotH };
  }

  function axes(f, w, separator, c) {
    const shapes = [{ kind: 'rect', x: f.left, y: f.top, w: f.plotW, h: f.plotH, stroke: c.ink }];
    for (const p of [0, 0.25, 0.5, 0.75, 1]) {
      shapes.push({ kind: 'line', x1: f.left, y1: f.Y(p), x2: f.right, y2: f.Y(p), stroke: c.faint, width: 0.5 });
      shapes.push({ kind: 'text', x: f.left - 6, y: f.Y(p) + 4, text: fixed(p, 2, separator), anchor: 'end',
                    fill: c.ink });
    }
    const bottom = f.top + f.plotH;
    for (let d = 0; d <= f.decades; ++d) {
      shapes.push({ kind: 'line', x1: f.X(10 ** d), y1: bottom, x2: f.X(10 ** d), y2: bottom + 5, stroke: c.ink,
                    width: 1 });
      shapes.push({ kind: 'text', x: f.X(10 ** d), y: bottom + 18, text: String(10 ** d), anchor: 'middle',
                    fill: c.ink });
    }
    shapes.push({ kind: 'text', x: f.left + f.plotW / 2, y: f.height - 8, text: w.axisTrials, anchor: 'middle',
                  fill: c.ink });
    shapes.push({ kind: 'text', x: 14, y: f.top + f.plotH / 2, text: w.axisEstimate, anchor: 'middle', fill: c.ink,
                  rotate: true });
    return shapes;
  }

  // The answer, the funnel the engine gives around it (where a good
  // estimate lies about 95 times in 100 after n trials) and a wrong
  // method's own limit.
  function revealed(run, f, w, c, wrong) {
    const upper = [], lower = [];
    for (const [n, low, high] of run.band) {
      if (n > 10 ** f.decades * 1.001) break;
      upper.push([f.X(n), f.Y(high)]);
      lower.unshift([f.X(n), f.Y(low)]);
    }
    const p = f.Y(run.answer), q = f.Y(run.limit);
    const shapes = [
      { kind: 'polygon', points: [...upper, ...lower], fill: c.good, opacity: 0.18 },
      { kind: 'line', x1: f.left, y1: p, x2: f.right, y2: p, stroke: c.good, width: 2 },
      { kind: 'text', x: f.right - 4, y: p - 6, text: fill(w.answer, run.answerText), anchor: 'end', fill: c.ink,
        halo: c.paper },
      { kind: 'text', x: f.right - 4, y: f.top + 14, text: w.funnel, anchor: 'end', fill: c.ink, small: true },
    ];
    if (wrong) {
      shapes.push({ kind: 'line', x1: f.left, y1: q, x2: f.right, y2: q, stroke: c.bad, width: 2, dash: '8 5' });
      shapes.push({ kind: 'text', x: f.right - 4, y: q + 16, text: fill(w.limit, run.limitText), anchor: 'end',
                    fill: c.bad, halo: c.paper });
    }
    return shapes;
  }

  // The guess's line, its label above or below it, wherever the other
  // lines leave more room.
  function guessed(run, f, w, c, wrong) {
    const y = f.Y(run.guess.value);
    const others = run.revealed ? [run.answer, ...(wrong ? [run.limit] : [])].map(f.Y) : [];
    const room = (at) => Math.min(40, ...others.map((o) => Math.abs(o - at)));
    return [
      { kind: 'line', x1: f.left, y1: y, x2: f.right, y2: y, stroke: c.point, width: 2, dash: '2 4',
        id: 'WatchGuessLine' },
      { kind: 'text', x: f.left + 6, y: room(y - 10) >= room(y + 12) ? y - 6 : y + 16,
        text: fill(w.guess, run.guess.typed), anchor: 'start', fill: c.point, halo: c.paper },
    ];
  }

  // The chart as wide as kChart and `height` high, in colours `c`; `wrong`
  // whether the run's method is one of the wrong ones.
  function chartShapes(run, w, separator, c, wrong, height = kChart.height) {
    const f = frame(run.target, height);
    const shapes = axes(f, w, separator, c);
    if (run.revealed) shapes.push(...revealed(run, f, w, c, wrong));
    if (run.guess) shapes.push(...guessed(run, f, w, c, wrong));
    if (run.series.length) {
      shapes.push({ kind: 'polyline', points: run.series.map(([n, s]) => [f.X(n), f.Y(s / n)]), stroke: c.ink,
                    width: 1.5, id: 'WatchEstimateLine' });
    }
    return shapes;
  }

  return { kSpeeds, kChart, fill, reasonOf, addToSeries, chartShapes };
})();

if (typeof module !== 'undefined') module.exports = HemiquestWatchModel;
