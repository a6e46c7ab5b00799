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
  // The view opens at ten trials a second: slow enough to watch, fast
  // enough to see the estimate move; full speed is a choice.
  const kFirstSpeed = 1;
  const kChart = { width: 760, height: 380, left: 64, right: 36, top: 16, bottom: 52, narrowest: 340 };
  const kCaption = { height: 28, left: 8, baseline: 18 };  // a file's caption line, under the chart

  // The texts' fill, its values as arguments.
  const fill = (pattern, ...values) => texts.fill(pattern, values.map(String));

  // x with `digits` decimals and the language's separator.
  const fixed = (x, digits, separator) => x.toFixed(digits).replace('.', separator);

  // A gap's or a pair's length to three decimals, and a good method's
  // widest gap against what it must reach: as many digits as it takes to
  // see the two apart.
  function shortOf(measure, need, separator) {
    let digits = 3;
    while (digits < 9 && fixed(measure, digits, separator) === fixed(need, digits, separator)) digits += 1;
    return [fixed(measure, digits, separator), fixed(need, digits, separator)];
  }

  // Method 3's gaps: the widest holds the others' arc (`hold`) or falls
  // short (`gaps`, each with its length).
  function gapsReason(trial, arc, separator, w) {
    const r = trial.reason, widest = r.arcs[r.widest];
    if (trial.success) return { hold: [widest[0] + widest[1], arc.value], text: fill(w.whySuccess, arc.text) };
    return { gaps: r.arcs, label: (x) => fixed(x, 3, separator),
             text: fill(w.whyFailure, ...shortOf(r.measure, 1 - arc.value, separator)) };
  }

  // Method 4's sweep: the arc tried at each point in drawing order (`tried`,
  // the points' places) up to the one that holds the others (`hold`), each
  // point numbered as drawn.
  function sweepReason(trial, arc, w, semicircle) {
    const arcs = trial.reason.arcs, n = trial.drawn.length;
    const stop = trial.success ? arcs.length - 1 : -1;
    const tried = trial.drawn.slice(0, trial.success ? arcs.length - 1 : n);
    const sweep = { tried, numbered: trial.drawn, diameters: semicircle };
    if (!trial.success) {
      return { ...sweep, text: semicircle ? fill(w.whySweepHalfFail, n) : fill(w.whySweepArcFail, n, arc.text) };
    }
    const held = arcs[stop];
    return { ...sweep, hold: [held[0], held[1]], at: trial.drawn[stop],
             text: semicircle ? fill(w.whySweepHalf, stop + 1) : fill(w.whySweepArc, stop + 1, arc.text) };
  }

  // The verdict in the method's words: Method 4's sample lines say OK.
  function verdictWord(method, success, w) {
    if (!success) return w.verdictFail;
    return method === 4 ? w.verdictOk : w.verdictSuccess;
  }

  // What to draw of a trial's reason, and the sentence under the circle.
  // The engine's reason holds the arcs and the measure its method decides
  // on (ReasonOf): a bad method's pairs or spread, which it measures along
  // 0 to 1 (`top`: the place it never crosses), each dashed where it is a
  // half turn or more; Method 3's gaps; Method 4's sweep. A bad method's
  // trial also carries Method 3's verdict for the same points (`compare`).
  function reasonOf(trial, run, separator, w) {
    const r = trial.reason, arc = { value: run.arcValue, text: run.arcText };
    const verdict = { success: trial.success, word: verdictWord(run.method, trial.success, w) };
    if (run.method === 3) return { ...gapsReason(trial, arc, separator, w), verdict };
    if (run.method === 4) return { ...sweepReason(trial, arc, w, run.arcValue === 0.5), verdict };
    const text = fill(run.method === 1 ? w.whyPairs : w.whySpread, fixed(r.measure, 3, separator));
    const why = { pairs: r.arcs.map(([from, length]) => ({ from, length, short: length < 0.5 })), top: true, text,
                  verdict };
    if (trial.compare) {
      const right = gapsReason(trial.compare, { value: 0.5, text: '1/2' }, separator, w);
      const agrees = trial.compare.success === trial.success;
      why.compare = { ...right, agrees, success: trial.compare.success,
                      text: `${agrees ? w.compareAgrees : w.compareDisagrees} ${right.text}` };
    }
    return why;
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
  // Baselines of two labels at one side closer than this overlap.
  const kLabelGap = 18;

  function frame(target, height, width) {
    const k = { ...kChart, height, width };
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
      // 10^4 and on as a power, short enough for ten decades.
      shapes.push({ kind: 'text', x: f.X(10 ** d), y: bottom + 18, text: d < 4 ? String(10 ** d) : '10',
                    sup: d < 4 ? undefined : String(d), anchor: 'middle', fill: c.ink });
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
    const p = f.Y(run.answer), q = f.Y(run.limit);
    // The funnel's label in the top corner, unless an answer near 1 (7/8
    // on the sphere) puts its own label there: then in the bottom one.
    const funnelY = p - 6 - (f.top + 14) < kLabelGap ? f.top + f.plotH - 6 : f.top + 14;
    const shapes = [
      { kind: 'line', x1: f.left, y1: p, x2: f.right, y2: p, stroke: c.good, width: 2 },
      { kind: 'text', x: f.right - 4, y: p - 6, text: fill(w.answer, run.answerText), anchor: 'end', fill: c.ink,
        halo: c.paper },
      { kind: 'text', x: f.right - 4, y: funnelY, text: w.funnel, anchor: 'end', fill: c.ink, small: true },
    ];
    if (wrong) {
      shapes.push({ kind: 'line', x1: f.left, y1: q, x2: f.right, y2: q, stroke: c.bad, width: 2, dash: '8 5' });
      shapes.push({ kind: 'text', x: f.right - 4, y: q + 16, text: fill(w.limit, run.limitText), anchor: 'end',
                    fill: c.bad, halo: c.paper });
    }
    return shapes;
  }

  // The funnel, solid in the answer's colour faded into the paper (a fill
  // that every SVG renderer paints alike), under everything else.
  function funnel(run, f, c) {
    const upper = [], lower = [];
    for (const [n, low, high] of run.band) {
      if (n > 10 ** f.decades * 1.001) break;
      upper.push([f.X(n), f.Y(high)]);
      lower.unshift([f.X(n), f.Y(low)]);
    }
    return { kind: 'polygon', points: [...upper, ...lower], fill: mix(c.good, c.paper, 0.18) };
  }

  // Colour a over b at opacity t, as #rrggbb (both given as #rrggbb or #rgb).
  function mix(a, b, t) {
    const rgb = (hex) => {
      const h = hex.replace('#', '');
      const full = h.length === 3 ? [...h].map((x) => x + x).join('') : h;
      return [0, 2, 4].map((i) => parseInt(full.slice(i, i + 2), 16));
    };
    const [x, y] = [rgb(a), rgb(b)];
    return `#${x.map((v, i) => Math.round(v * t + y[i] * (1 - t)).toString(16).padStart(2, '0')).join('')}`;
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
  function chartShapes(run, w, separator, c, wrong, height = kChart.height, width = kChart.width) {
    const f = frame(run.target, height, width);
    const shapes = [...(run.revealed ? [funnel(run, f, c)] : []), ...axes(f, w, separator, c)];
    if (run.revealed) shapes.push(...revealed(run, f, w, c, wrong));
    if (run.guess) shapes.push(...guessed(run, f, w, c, wrong));
    if (run.series.length) {
      shapes.push({ kind: 'polyline', points: run.series.map(([n, s]) => [f.X(n), f.Y(s / n)]), stroke: c.ink,
                    width: 1.5, id: 'WatchEstimateLine' });
    }
    return shapes;
  }

  // The chart as a file shows it: on its paper, with a caption line under
  // it that names the run (`caption`, already worded).
  function exportShapes(run, w, separator, c, wrong, caption) {
    const k = kCaption;
    return [{ kind: 'rect', x: 0, y: 0, w: kChart.width, h: kChart.height + k.height, fill: c.paper },
            ...chartShapes(run, w, separator, c, wrong),
            { kind: 'text', x: k.left, y: kChart.height + k.baseline, text: caption, anchor: 'start', fill: c.ink,
              small: true }];
  }

  // The caption's words: the method's caption, the points, the arc, the
  // trials so far and the seed.
  function captionOf(run, w, methodCaption) {
    const { counted } = texts;
    return fill(w.caption, methodCaption, counted(w.captionPoints, run.points), run.arcText,
                counted(w.captionTrials, run.count.trials), run.playSeed);
  }

  return { kSpeeds, kFirstSpeed, kChart, kCaption, fill, mix, reasonOf, addToSeries, chartShapes, exportShapes,
           captionOf };
})();

if (typeof module !== 'undefined') module.exports = HemiquestWatchModel;
