// SPDX-License-Identifier: MIT
// The page's second view, "Watch the trials" (#watch): the trials of one
// run fall on a large circle one by one with the reason of each verdict
// drawn, at a chosen speed or as fast as the engine runs, while a chart
// shows the estimate settle. The engine is the page's one worker, through
// engine-client.js: the trials are those of `hemiquest run` with the same
// seed, in order. The words come from texts.js (texts/ and the catalogues
// through the build); nothing from the address is ever inserted as markup.
'use strict';

(() => {
  const kSpeeds = [1, 10, 100, 1000, 0];  // trials a second; 0 as fast as it runs
  const kSpeaking = 1;                    // the fastest speed whose verdicts are said
  const kDefaultTarget = 1000000;
  const kMaxTarget = 100000000;
  const kStepsPerRequest = 1000;  // trials asked for at once at a slow speed
  // The methods and the point count as the program has them (texts.js);
  // a method's caption is its button's.
  const kMethodButtons = ['ErrorBtn1', 'ErrBtn2', 'SearchBtn3', 'SearchBtn4'];
  const facts = () => self.hqFacts;
  const methodFacts = (number) => facts().methods[number - 1];
  const clampPoints = (n) => Math.min(facts().points.max, Math.max(facts().points.min, n));
  const kSvg = 'http://www.w3.org/2000/svg';

  // ---- The address: #watch, ?points=, ?seed=, ?method=, ?arc=.

  // A value as a notice shows it: its first 40 characters.
  function shown(text) {
    return text.length > 40 ? `${text.slice(0, 40)}\u2026` : text;
  }

  function fromAddress() {
    const q = new URLSearchParams(location.search);
    const refused = [];
    const whole = (name, low, high) => {
      const text = q.get(name);
      if (text === null) return null;
      if (/^[0-9]{1,2}$/.test(text) && Number(text) >= low && Number(text) <= high) return Number(text);
      refused.push([name, text]);
      return null;
    };
    const points = whole('points', facts().points.min, facts().points.max);
    const method = whole('method', 1, facts().methods.length);
    const seedText = q.get('seed');
    let seed = null;
    if (seedText !== null) {
      if (/^[0-9]{1,20}$/.test(seedText) && BigInt(seedText) < 2n ** 64n) seed = BigInt(seedText);
      else refused.push(['seed', seedText]);
    }
    return { points, method, seed, arc: q.get('arc'), refused };
  }

  function freshSeed() {
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return (BigInt(words[0]) << 32n) | BigInt(words[1]);
  }

  // As Qt's arg(): every marker at once.
  function fill(pattern, ...values) {
    return pattern.replace(/%([1-9])/g, (marker, n) => (n <= values.length ? String(values[n - 1]) : marker));
  }

  // ---- The view's elements, made here so that the page's markup stays the
  // window's.

  function element(tag, props = {}, children = []) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(props)) {
      if (k === 'text') e.textContent = v;
      else if (k.startsWith('aria')) e.setAttribute(`aria-${k.slice(4).toLowerCase()}`, v);
      else if (k === 'role' || k === 'for') e.setAttribute(k, v);
      else e[k] = v;
    }
    e.append(...children);
    return e;
  }

  function labelled(id, caption, control) {
    return element('label', { className: 'watch-field', for: id }, [element('span', { text: caption }), control]);
  }

  function buildView(t, w) {
    const methods = element('select', { id: 'WatchMethod' },
      facts().methods.map((m) => element('option', { value: String(m.number),
                                                     text: t.captions[kMethodButtons[m.number - 1]] })));
    const speed = element('select', { id: 'WatchSpeed' }, kSpeeds.map((s, i) => element('option', {
      value: String(i), text: s === 1 ? w.onePerSecond : s ? fill(w.perSecond, s) : w.fullSpeed })));
    speed.value = '4';
    const v = {
      view: element('section', { id: 'Watch', hidden: true, ariaLabel: w.title, role: 'region' }),
      title: element('h1', { text: w.title }),
      back: element('a', { id: 'WatchBack', href: '#', text: w.back }),
      question: element('p', { id: 'WatchQuestion' }),
      notice: element('p', { id: 'WatchNotice', role: 'status', hidden: true }),
      circle: element('canvas', { id: 'WatchCircle', role: 'img', ariaLabel: w.title }),
      why: element('p', { id: 'WatchWhy', text: w.ready }),
      say: element('p', { id: 'WatchSay', className: 'watch-quiet', ariaLive: 'polite' }),
      method: methods,
      semicircleOnly: element('span', { className: 'watch-note', text: w.semicircleOnly, hidden: true }),
      // Text fields, as the window's: any text typed or pasted stays, and
      // is read by the window's rule.
      points: element('input', { id: 'WatchPoints', type: 'text', role: 'spinbutton', inputMode: 'numeric',
                                 ariaValuemin: String(facts().points.min), ariaValuemax: String(facts().points.max),
                                 value: String(facts().points.first), size: 4, spellcheck: false }),
      arc: element('input', { id: 'WatchArc', type: 'text', value: '1/2', inputMode: 'decimal', size: 6,
                              spellcheck: false }),
      predict: element('input', { id: 'WatchPredict', type: 'text', inputMode: 'decimal', size: 8,
                                  spellcheck: false }),
      play: element('button', { id: 'WatchPlay', type: 'button', text: w.play }),
      step: element('button', { id: 'WatchStep', type: 'button', text: w.step }),
      reset: element('button', { id: 'WatchReset', type: 'button', text: w.reset }),
      speed,
      target: element('input', { id: 'WatchTarget', type: 'text', role: 'spinbutton', inputMode: 'numeric',
                                 ariaValuemin: '1', ariaValuemax: String(kMaxTarget), value: String(kDefaultTarget),
                                 ariaLabel: w.target, size: 10, spellcheck: false }),
      count: element('p', { id: 'WatchCount', ariaLive: 'off' }),
      answer: element('button', { id: 'WatchAnswer', type: 'button', text: w.showAnswer }),
      chart: document.createElementNS(kSvg, 'svg'),
      exportCsv: element('button', { type: 'button', text: w.exportCsv }),
      exportSvg: element('button', { type: 'button', text: w.exportSvg }),
      exportPng: element('button', { type: 'button', text: w.exportPng }),
    };
    v.exportCsv.dataset.format = 'csv';
    v.exportSvg.dataset.format = 'svg';
    v.exportPng.dataset.format = 'png';
    v.chart.id = 'WatchChart';
    v.chart.setAttribute('role', 'img');
    v.chart.setAttribute('viewBox', `0 0 ${kChart.width} ${kChart.height}`);
    const exporter = element('div', { id: 'WatchExport', role: 'group', ariaLabel: w.export },
                             [element('span', { text: w.export }), v.exportCsv, v.exportSvg, v.exportPng]);
    v.view.append(
      element('header', { className: 'watch-head' }, [v.title, v.back, v.question, v.notice]),
      element('div', { className: 'watch-stage' }, [v.circle, v.why, v.say]),
      element('div', { className: 'watch-side' }, [
        element('div', { className: 'watch-settings' }, [
          element('div', { className: 'watch-row' }, [labelled('WatchMethod', w.method, v.method), v.semicircleOnly]),
          element('div', { className: 'watch-row' }, [labelled('WatchPoints', w.points, v.points),
                                                      labelled('WatchArc', w.arc, v.arc)]),
          element('div', { className: 'watch-row' }, [labelled('WatchPredict', w.predict, v.predict)])]),
        element('div', { className: 'watch-run' }, [
          element('div', { className: 'watch-row watch-buttons' },
                  [v.play, v.step, v.reset, labelled('WatchSpeed', w.speed, v.speed), v.target]),
          element('div', { className: 'watch-row' }, [v.count, v.answer])]),
        v.chart,
        exporter,
      ]));
    document.body.append(v.view);
    return v;
  }

  // ---- The circle, crisp at any size: its canvas has a pixel per device
  // pixel. A point x in [0, 1) is a fraction of a turn clockwise from the top.

  function colours() {
    const s = getComputedStyle(document.getElementById('Watch'));
    const c = (name) => s.getPropertyValue(name).trim();
    return { ink: c('--watch-ink'), point: c('--watch-point'), good: c('--watch-good'), bad: c('--watch-bad'),
             faint: c('--watch-faint'), paper: c('--watch-chart') };
  }

  function angle(x) {
    return (x - 0.25) * 2 * Math.PI;
  }

  function arcStroke(g, cx, cy, r, from, length, colour, width, dash = []) {
    g.beginPath();
    g.strokeStyle = colour;
    g.lineWidth = width;
    g.setLineDash(dash);
    g.arc(cx, cy, r, angle(from), angle(from + length));
    g.stroke();
    g.setLineDash([]);
  }

  function radius(g, cx, cy, r, x, colour, width, dash = []) {
    g.beginPath();
    g.strokeStyle = colour;
    g.lineWidth = width;
    g.setLineDash(dash);
    g.moveTo(cx, cy);
    g.lineTo(cx + r * Math.cos(angle(x)), cy + r * Math.sin(angle(x)));
    g.stroke();
    g.setLineDash([]);
  }

  // The gaps between neighbours, the wrap included: [from, length] in turns.
  function gaps(points) {
    const s = [...points].sort((a, b) => a - b);
    return s.map((x, i) => (i + 1 < s.length ? [x, s[i + 1] - x] : [x, s[0] + 1 - x]));
  }

  // What the verdict rests on, as the method decides it: shapes to draw
  // and the sentence under the circle.
  function reason(trial, run, t, w) {
    const fixed = (x) => x.toFixed(3).replace('.', t.decimalSeparator);
    const p = trial.drawn;
    if (run.method === 1) {
      const pairs = [[p[0], p[1]], [p[0], p[2]], [p[1], p[2]]].map(([a, b]) => [Math.min(a, b), Math.abs(a - b)]);
      return { pairs, top: true, text: fill(w.whyPairs, fixed(Math.max(...pairs.map((q) => q[1])))) };
    }
    if (run.method === 2) {
      const low = Math.min(...p), spread = Math.max(...p) - low;
      return { pairs: [[low, spread]], top: true, text: fill(w.whySpread, fixed(spread)) };
    }
    const g = gaps(p);
    const widest = g.reduce((a, b) => (b[1] > a[1] ? b : a));
    if (trial.success) return { hold: [widest[0] + widest[1], run.arcValue], text: fill(w.whySuccess, run.arcText) };
    if (p.length === 1) return { alone: true, text: w.whyAlone };
    // As many digits as it takes to see the largest gap short of 1 - a.
    let digits = 3;
    const need = 1 - run.arcValue, shown = (x) => x.toFixed(digits).replace('.', t.decimalSeparator);
    while (digits < 9 && shown(widest[1]) === shown(need)) digits += 1;
    return { gaps: g, fixed, text: fill(w.whyFailure, shown(widest[1]), shown(need)) };
  }

  function drawCircle(canvas, trial, why) {
    const ratio = window.devicePixelRatio || 1;
    const size = canvas.clientWidth;
    if (!size) return;
    const pixels = Math.round(size * ratio);
    if (canvas.width !== pixels) canvas.width = canvas.height = pixels;
    const g = canvas.getContext('2d');
    const c = colours();
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, size, size);
    const cx = size / 2, cy = size / 2, r = size * 0.44, line = Math.max(1.5, size / 250);
    arcStroke(g, cx, cy, r, 0, 1, c.ink, line * 1.5);
    g.fillStyle = c.ink;
    g.font = `${Math.round(size / 36)}px "Liberation Sans", Arial, sans-serif`;
    g.textAlign = 'center';
    g.fillText('0 | 1', cx, cy - r - r * 0.07);
    g.fillRect(cx - line, cy - line, 2 * line, 2 * line);
    if (!trial) return;
    if (why.top) radius(g, cx, cy, r, 0, c.faint, line, [line * 3, line * 3]);
    if (why.hold) {
      arcStroke(g, cx, cy, r * 0.93, why.hold[0], why.hold[1], c.good, r * 0.1);
      radius(g, cx, cy, r, why.hold[0], c.good, line, [line * 4, line * 2]);
      radius(g, cx, cy, r, why.hold[0] + why.hold[1], c.good, line, [line * 4, line * 2]);
    }
    // Each gap on its own, a little short of its two points, with its length.
    if (why.gaps) why.gaps.forEach(([from, length]) => {
      const inset = Math.min(0.012, length / 4);
      arcStroke(g, cx, cy, r * 0.95, from + inset, length - 2 * inset, c.bad, line * 3);
      const middle = angle(from + length / 2);
      g.fillStyle = c.bad;
      g.textBaseline = 'middle';
      g.fillText(why.fixed(length), cx + r * 0.84 * Math.cos(middle), cy + r * 0.84 * Math.sin(middle));
      g.textBaseline = 'alphabetic';
    });
    if (why.pairs) why.pairs.forEach(([from, length], i) => {
      arcStroke(g, cx, cy, r * (0.86 - 0.12 * i), from, length, length < 0.5 ? c.good : c.bad, line * 3);
    });
    if (why.alone) radius(g, cx, cy, r, trial.drawn[0], c.bad, line, [line * 4, line * 2]);
    g.fillStyle = c.point;
    for (const x of trial.drawn) {
      g.beginPath();
      g.arc(cx + r * Math.cos(angle(x)), cy + r * Math.sin(angle(x)), r * 0.045, 0, 2 * Math.PI);
      g.fill();
    }
  }

  // ---- The chart: shapes, drawn as SVG on the page and in its download,
  // and on a canvas for the PNG.

  const kChart = { width: 760, height: 380, left: 64, right: 36, top: 16, bottom: 52 };

  // The chart as wide as kChart, as high as its place on the page allows
  // (a saved chart kChart's height).
  function chartShapes(run, t, w, height = kChart.height) {
    const k = { ...kChart, height };
    const plotW = k.width - k.left - k.right, plotH = k.height - k.top - k.bottom;
    const decades = Math.max(2, Math.ceil(Math.log10(Math.max(run.target, 100))));
    const X = (n) => k.left + (Math.log10(Math.max(n, 1)) / decades) * plotW;
    const Y = (p) => k.top + (1 - p) * plotH;
    const number = (p, d) => p.toFixed(d).replace('.', t.decimalSeparator);
    const shapes = [];
    const c = colours();
    shapes.push({ kind: 'rect', x: k.left, y: k.top, w: plotW, h: plotH, stroke: c.ink });
    for (const p of [0, 0.25, 0.5, 0.75, 1]) {
      shapes.push({ kind: 'line', x1: k.left, y1: Y(p), x2: k.left + plotW, y2: Y(p), stroke: c.faint, width: 0.5 });
      shapes.push({ kind: 'text', x: k.left - 6, y: Y(p) + 4, text: number(p, 2), anchor: 'end', fill: c.ink });
    }
    for (let d = 0; d <= decades; ++d) {
      shapes.push({ kind: 'line', x1: X(10 ** d), y1: k.top + plotH, x2: X(10 ** d), y2: k.top + plotH + 5,
                    stroke: c.ink, width: 1 });
      shapes.push({ kind: 'text', x: X(10 ** d), y: k.top + plotH + 18, text: String(10 ** d), anchor: 'middle',
                    fill: c.ink });
    }
    shapes.push({ kind: 'text', x: k.left + plotW / 2, y: k.height - 8, text: w.axisTrials, anchor: 'middle',
                  fill: c.ink });
    shapes.push({ kind: 'text', x: 14, y: k.top + plotH / 2, text: w.axisEstimate, anchor: 'middle', fill: c.ink,
                  rotate: true });
    if (run.revealed) {
      // The funnel: where a good estimate lies about 95 times in 100
      // after n trials, as the engine gives it for the run's answer.
      const p = run.answer, upper = [], lower = [];
      for (const [n, low, high] of run.band) {
        if (n > 10 ** decades * 1.001) break;
        upper.push([X(n), Y(high)]);
        lower.unshift([X(n), Y(low)]);
      }
      shapes.push({ kind: 'polygon', points: [...upper, ...lower], fill: c.good, opacity: 0.18 });
      shapes.push({ kind: 'line', x1: k.left, y1: Y(p), x2: k.left + plotW, y2: Y(p), stroke: c.good, width: 2 });
      shapes.push({ kind: 'text', x: k.left + plotW - 4, y: Y(p) - 6, text: fill(w.answer, run.answerText),
                    anchor: 'end', fill: c.ink, halo: c.paper });
      shapes.push({ kind: 'text', x: k.left + plotW - 4, y: k.top + 14, text: w.funnel, anchor: 'end', fill: c.ink,
                    small: true });
      if (methodFacts(run.method).wrong) {
        const q = run.limit;
        shapes.push({ kind: 'line', x1: k.left, y1: Y(q), x2: k.left + plotW, y2: Y(q), stroke: c.bad, width: 2,
                      dash: '8 5' });
        shapes.push({ kind: 'text', x: k.left + plotW - 4, y: Y(q) + 16, text: fill(w.limit, run.limitText),
                      anchor: 'end', fill: c.bad, halo: c.paper });
      }
    }
    if (run.guess) {
      const g = run.guess.value;
      shapes.push({ kind: 'line', x1: k.left, y1: Y(g), x2: k.left + plotW, y2: Y(g), stroke: c.point, width: 2,
                    dash: '2 4', id: 'WatchGuessLine' });
      // Above its line or below it, wherever the other lines leave more room.
      const others = run.revealed ? [run.answer, ...(methodFacts(run.method).wrong ? [run.limit] : [])].map(Y) : [];
      const room = (y) => Math.min(40, ...others.map((o) => Math.abs(o - y)));
      const y = room(Y(g) - 10) >= room(Y(g) + 12) ? Y(g) - 6 : Y(g) + 16;
      shapes.push({ kind: 'text', x: k.left + 6, y, text: fill(w.guess, run.guess.typed), anchor: 'start',
                    fill: c.point, halo: c.paper });
    }
    if (run.series.length) {
      shapes.push({ kind: 'polyline', points: run.series.map(([n, s]) => [X(n), Y(s / n)]), stroke: c.ink,
                    width: 1.5, id: 'WatchEstimateLine' });
    }
    return shapes;
  }

  function svgOf(shapes, svg) {
    const made = shapes.map((s) => {
      const e = document.createElementNS(kSvg, s.kind);
      const set = (k, v) => e.setAttribute(k, String(v));
      if (s.kind === 'rect') Object.entries({ x: s.x, y: s.y, width: s.w, height: s.h }).forEach(([k, v]) => set(k, v));
      if (s.kind === 'line') ['x1', 'y1', 'x2', 'y2'].forEach((k) => set(k, s[k].toFixed(1)));
      if (s.kind === 'polyline' || s.kind === 'polygon')
        set('points', s.points.map(([x, y]) => `${x.toFixed(1)},${y.toFixed(1)}`).join(' '));
      if (s.kind === 'text') {
        set('x', s.x.toFixed(1));
        set('y', s.y.toFixed(1));
        set('text-anchor', s.anchor);
        set('font-size', s.small ? 12 : 14);
        set('font-family', 'Liberation Sans, Arial, sans-serif');
        if (s.rotate) set('transform', `rotate(-90 ${s.x} ${s.y})`);
        // A rim of the paper's colour keeps a text legible where a line crosses it.
        if (s.halo) {
          Object.entries({ stroke: s.halo, 'stroke-width': 4, 'paint-order': 'stroke', 'stroke-linejoin': 'round' })
            .forEach(([k, v]) => set(k, v));
        }
        e.textContent = s.text;
      }
      set('fill', s.fill || 'none');
      if (s.stroke) set('stroke', s.stroke);
      if (s.width) set('stroke-width', s.width);
      if (s.dash) set('stroke-dasharray', s.dash);
      if (s.opacity) set('fill-opacity', s.opacity);
      if (s.id) set('data-shape', s.id);
      return e;
    });
    svg.replaceChildren(...made);
    return svg;
  }

  function paintShapes(g, shapes) {
    for (const s of shapes) {
      g.setLineDash(s.dash ? s.dash.split(' ').map(Number) : []);
      g.lineWidth = s.width || 1;
      g.strokeStyle = s.stroke || 'transparent';
      if (s.kind === 'rect' && s.fill) {
        g.fillStyle = s.fill;
        g.fillRect(s.x, s.y, s.w, s.h);
      }
      if (s.kind === 'rect' && s.stroke) g.strokeRect(s.x, s.y, s.w, s.h);
      if (s.kind === 'line' || s.kind === 'polyline' || s.kind === 'polygon') {
        const points = s.kind === 'line' ? [[s.x1, s.y1], [s.x2, s.y2]] : s.points;
        g.beginPath();
        points.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
        if (s.kind === 'polygon') {
          g.globalAlpha = s.opacity || 1;
          g.fillStyle = s.fill;
          g.fill();
          g.globalAlpha = 1;
        } else g.stroke();
      }
      if (s.kind === 'text') {
        g.save();
        g.fillStyle = s.fill;
        g.font = `${s.small ? 12 : 14}px "Liberation Sans", Arial, sans-serif`;
        g.textAlign = s.anchor === 'middle' ? 'center' : s.anchor === 'end' ? 'right' : 'left';
        g.translate(s.x, s.y);
        if (s.rotate) g.rotate(-Math.PI / 2);
        if (s.halo) {
          g.strokeStyle = s.halo;
          g.lineWidth = 4;
          g.lineJoin = 'round';
          g.strokeText(s.text, 0, 0);
        }
        g.fillText(s.text, 0, 0);
        g.restore();
      }
    }
  }

  function download(name, blob) {
    const a = element('a', { href: URL.createObjectURL(blob), download: name });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  // ---- The run and its controls.

  function start(t, address) {
    const w = t.watch;
    const v = buildView(t, w);
    const engine = HemiquestEngineClient.engine(t.maxText);
    const run = {
      method: address.method || 3, points: address.points || facts().points.first, arcText: '1/2', arcValue: 0.5,
      semicircle: true, band: [],
      seed: address.seed, playSeed: null, answer: 0, answerText: '', limit: 0, limitText: '',
      count: { successes: 0, trials: 0, estimate: '' }, series: [], guess: null, revealed: false,
      last: null, playing: false, speed: 4, target: kDefaultTarget, dirty: true, asked: 0, started: 0,
      pending: false, generation: 0,
    };
    // One notice at a time: a new one takes the place of the last.
    function showNotice(text) {
      v.notice.hidden = !text;
      v.notice.textContent = text || '';
    }
    // What the address asked for and cannot be: said together, once.
    const addressNotices = address.refused.map(([name, value]) => fill(w.badAddress, name, shown(value)));
    const refuseFromAddress = (text) => {
      addressNotices.push(text);
      showNotice(addressNotices.join(' '));
    };
    showNotice(addressNotices.join(' '));

    // The engine stopped, or refused what it was asked: the run stops there.
    function failed(e) {
      console.error(e);
      if (run.playing) setPlaying(false);
      run.pending = false;
      v.view.dataset.state = 'failed';
      showNotice(t.notices.engine);
    }

    function showQuestion() {
      v.question.textContent = run.semicircle ? fill(w.questionHalf, run.points)
                                              : fill(w.questionArc, run.points, run.arcText);
    }

    function addToSeries(count) {
      const n = count.trials, s = run.series;
      if (n === 0) return;
      const last = s.length ? s[s.length - 1][0] : 0;
      // Every trial of the first hundred, then a point each 1/200 decade.
      if (n <= 100 || Math.log10(n) - Math.log10(s.length > 1 ? s[s.length - 2][0] : 1) >= 0.005 || s.length < 2) {
        s.push([n, count.successes]);
      } else if (last !== n) s[s.length - 1] = [n, count.successes];
    }

    function showCount() {
      const c = run.count;
      v.count.textContent = fill(w.count, c.successes, c.trials, c.trials ? c.estimate : '–');
      v.view.dataset.successes = String(c.successes);
      v.view.dataset.trials = String(c.trials);
      v.chart.setAttribute('aria-label', v.count.textContent);
    }

    // Everything drawn on the next frame, once.
    function draw() {
      run.dirty = false;
      const why = run.last ? reason(run.last, run, t, w) : null;
      drawCircle(v.circle, run.last, why);
      if (why && (kSpeeds[run.speed] === kSpeaking || !run.playing)) {
        // Methods 1 and 2 state their rule, not the verdict: it goes first.
        const verdict = fill(run.last.success ? w.saySuccess : w.sayFailure, run.last.number);
        v.why.textContent = methodFacts(run.method).wrong ? `${verdict}. ${why.text}` : why.text;
        v.circle.setAttribute('aria-label', v.why.textContent);
      }
      const box = v.chart.getBoundingClientRect();
      const height = box.width ? Math.round(Math.min(520, Math.max(200, kChart.width * box.height / box.width))) : 380;
      v.chart.setAttribute('viewBox', `0 0 ${kChart.width} ${height}`);
      svgOf(chartShapes(run, t, w, height), v.chart);
      showCount();
    }
    function frame(now) {
      if (run.playing && kSpeeds[run.speed] && !run.pending) {
        const elapsed = Math.floor((now - run.playFrom) * kSpeeds[run.speed] / 1000);
        const due = Math.min(run.target, run.started + elapsed + 1);
        if (due > run.count.trials) step(Math.min(kStepsPerRequest, due - run.count.trials));
      }
      if (run.dirty) draw();
      requestAnimationFrame(frame);
    }

    function setPlaying(on) {
      run.playing = on;
      v.play.textContent = on ? w.pause : w.play;
      v.view.dataset.playing = String(on);
      // Quiet at fast speeds: nothing for a screen reader to keep up with.
      v.say.setAttribute('aria-live', on && kSpeeds[run.speed] !== kSpeaking ? 'off' : 'polite');
    }

    // The guess, read before the first trial: a decimal in the language's
    // way or a fraction; empty skips it.
    function readGuess() {
      const typed = v.predict.value.trim();
      v.predict.readOnly = true;
      if (!typed) return Promise.resolve();
      return engine.ask({ kind: 'fraction', text: typed.replace(t.decimalSeparator, '.') }).then((r) => {
        if (r.value) run.guess = { value: r.value.value, typed };
        else showNotice(fill(w.predictRefused, shown(typed)));
        run.dirty = true;
      }, failed);
    }

    function beforeFirst() {
      return run.count.trials === 0 && !run.guessRead ? (run.guessRead = true, readGuess()) : Promise.resolve();
    }

    function step(count) {
      const generation = run.generation;
      run.pending = true;
      return engine.ask({ kind: 'step', count }).then((reply) => {
        run.pending = false;
        if (generation !== run.generation) return;
        const r = reply.result;
        let successes = run.count.successes;
        for (const trial of r.trials) {
          successes += trial.success ? 1 : 0;
          addToSeries({ trials: trial.number, successes });
        }
        run.count = r.count;
        run.last = r.trials[r.trials.length - 1];
        v.circle.dataset.line = run.last.line;
        v.circle.dataset.success = String(run.last.success);
        if (!run.playing || kSpeeds[run.speed] === kSpeaking) {
          v.say.textContent = fill(run.last.success ? w.saySuccess : w.sayFailure, run.last.number);
        }
        if (run.count.trials >= run.target && run.playing) setPlaying(false);
        run.dirty = true;
      }, failed);
    }

    function play() {
      if (run.count.trials >= run.target) return;
      beforeFirst().then(() => {
        setPlaying(true);
        if (kSpeeds[run.speed]) {
          run.started = run.count.trials;
          run.playFrom = performance.now();
        } else engine.play(run.target - run.count.trials, run.generation).catch(failed);
      }, failed);
    }

    function pause() {
      setPlaying(false);
      if (!kSpeeds[run.speed]) engine.ask({ kind: 'pause' }).catch(failed);
    }

    function onProgress(m) {
      // A pause lets the chunk under way finish: its count holds.
      if (m.id !== run.generation) return;
      if (m.count.error) return failed(new Error(m.count.error));
      run.count = m.count;
      for (const [trials, successes] of m.count.passed) addToSeries({ trials, successes });
      addToSeries(m.count);
      if (m.count.last) run.last = m.count.last;
      v.view.dataset.chunkMs = m.chunkMs.toFixed(1);
      if (m.finished && run.playing) setPlaying(false);
      run.dirty = true;
    }

    // A fresh run of the settings: the same seed when the address gave one.
    function restart() {
      if (run.playing) pause();
      run.generation += 1;
      // As the window's Method 1, whatever the field says.
      if (methodFacts(run.method).fixedPoints) run.points = methodFacts(run.method).fixedPoints;
      run.playSeed = run.seed === null ? freshSeed() : run.seed;
      v.view.dataset.seed = String(run.playSeed);
      return engine.ask({ kind: 'start', method: run.method, points: run.points, seed: String(run.playSeed),
                          arc: run.arcText, separator: t.decimalSeparator }).then((r) => {
        const info = r.info;
        Object.assign(run, { arcText: info.arc, arcValue: info.arcValue, semicircle: info.semicircle,
                             answer: info.answer, answerText: info.answerText, band: info.band, limit: info.limit,
                             limitText: info.limitText, count: info.count, series: [], last: null, guess: null,
                             guessRead: false });
        v.predict.readOnly = false;
        v.why.textContent = w.ready;
        v.say.textContent = '';
        delete v.circle.dataset.line;
        showQuestion();
        showMethods();
        run.dirty = true;
        v.view.dataset.state = 'idle';
      });
    }

    // Methods 1 and 2 judge the semicircle only: not offered for another arc.
    function showMethods() {
      for (const option of v.method.options) {
        option.hidden = option.disabled = !run.semicircle && !methodFacts(Number(option.value)).takesArcs;
      }
      v.semicircleOnly.hidden = run.semicircle;
      v.method.value = String(run.method);
      v.points.value = String(run.points);
      v.points.setAttribute('aria-valuenow', v.points.value);
      v.points.disabled = methodFacts(run.method).fixedPoints > 0;
      v.arc.value = run.arcText;
    }

    function setArc(text, fromAddress) {
      return engine.ask({ kind: 'fraction', text }).then((r) => {
        if (r.value) {
          run.arcText = r.value.text;
          run.semicircle = run.arcText === '1/2';
        } else if (fromAddress) {
          refuseFromAddress(fill(w.badAddress, 'arc', shown(text)));
        } else {
          showNotice(fill(w.arcRefused, shown(text), run.arcText));
        }
        if (!run.semicircle && !methodFacts(run.method).takesArcs) {
          if (fromAddress) refuseFromAddress(w.semicircleOnly);
          run.method = 3;
        }
        return Boolean(r.value);
      });
    }

    function exportRun(format) {
      const name = `hemiquest-watch-method${run.method}-${run.points}points-seed${run.playSeed}`;
      if (format === 'csv') {
        engine.ask({ kind: 'csv' })
          .then((r) => download(`${name}.csv`, new Blob([r.text], { type: 'text/csv' })), failed);
        return;
      }
      // On the view's own paper, which a dark scheme makes dark.
      const paper = colours().paper;
      const shapes = [{ kind: 'rect', x: 0, y: 0, w: kChart.width, h: kChart.height, fill: paper },
                      ...chartShapes(run, t, w)];
      if (format === 'svg') {
        const svg = svgOf(shapes, document.createElementNS(kSvg, 'svg'));
        svg.setAttribute('xmlns', kSvg);
        svg.setAttribute('viewBox', `0 0 ${kChart.width} ${kChart.height}`);
        svg.setAttribute('width', kChart.width);
        svg.setAttribute('height', kChart.height);
        const text = new XMLSerializer().serializeToString(svg);
        download(`${name}.svg`, new Blob([text], { type: 'image/svg+xml' }));
        return;
      }
      const scale = 2, canvas = element('canvas', { width: kChart.width * scale, height: kChart.height * scale });
      const g = canvas.getContext('2d');
      g.scale(scale, scale);
      paintShapes(g, shapes);
      canvas.toBlob((blob) => download(`${name}.png`, blob), 'image/png');
    }

    function wire() {
      v.play.addEventListener('click', () => (run.playing ? pause() : play()));
      v.step.addEventListener('click', () => {
        if (run.playing) pause();
        if (run.count.trials < kMaxTarget) beforeFirst().then(() => step(1));
      });
      v.reset.addEventListener('click', () => restart().catch(failed));
      v.speed.addEventListener('change', () => {
        const was = run.playing;
        if (was) pause();
        run.speed = Number(v.speed.value);
        if (was) play();
      });
      // The fields read their text by the window's rule for its field.
      v.target.addEventListener('change', () => {
        const n = HemiquestFieldRule.read(v.target.value);
        run.target = n === null ? kDefaultTarget : Math.min(kMaxTarget, Math.max(1, n));
        v.target.value = String(run.target);
        v.target.setAttribute('aria-valuenow', v.target.value);
        run.dirty = true;
      });
      v.method.addEventListener('change', () => {
        run.method = Number(v.method.value);
        restart().catch(failed);
      });
      v.points.addEventListener('change', () => {
        const n = HemiquestFieldRule.read(v.points.value);
        run.points = clampPoints(n ?? facts().points.min);
        restart().catch(failed);
      });
      v.arc.addEventListener('change', () => {
        const typed = v.arc.value.trim();
        if (!typed) v.arc.value = run.arcText;  // emptied: the arc stays
        else {
          setArc(typed.replace(t.decimalSeparator, '.'), false)
            .then((taken) => (taken ? restart() : showMethods()))
            .catch(failed);
        }
      });
      v.answer.addEventListener('click', () => {
        run.revealed = !run.revealed;
        v.answer.textContent = run.revealed ? w.hideAnswer : w.showAnswer;
        v.view.dataset.revealed = String(run.revealed);
        run.dirty = true;
      });
      [v.exportCsv, v.exportSvg, v.exportPng].forEach((b) => b.addEventListener('click', () =>
        exportRun(b.dataset.format)));
      // Space plays and pauses, the right arrow steps, wherever the focus is
      // but in a field or on a control that takes those keys itself.
      document.addEventListener('keydown', (e) => {
        if (v.view.hidden || e.altKey || e.ctrlKey || e.metaKey) return;
        const tag = e.target.tagName;
        if (['INPUT', 'SELECT', 'TEXTAREA'].includes(tag)) return;
        if (e.key === ' ' && tag !== 'BUTTON' && tag !== 'A') {
          e.preventDefault();
          v.play.click();
        } else if (e.key === 'ArrowRight') {
          e.preventDefault();
          v.step.click();
        }
      });
      new ResizeObserver(() => { run.dirty = true; }).observe(v.circle);
    }

    function showView() {
      const on = location.hash === '#watch';
      v.view.hidden = !on;
      document.body.dataset.view = on ? 'watch' : 'window';
      if (on) {
        run.dirty = true;
        v.play.focus();
      } else if (run.playing) pause();
    }

    wire();
    window.addEventListener('hashchange', showView);
    showView();
    v.view.dataset.state = 'loading';
    engine.onProgress(onProgress);
    engine.onFailure(failed);
    engine.ready
      .then(() => (address.arc === null ? null : setArc(address.arc, true)))
      .then(restart)
      .then(() => requestAnimationFrame(frame))
      .catch(failed);
  }

  // The control on the window's page that opens the view.
  function addLink(t) {
    const link = element('a', { id: 'WatchLink', href: '#watch', text: t.watch.title });
    document.getElementById('Form1').append(link);
  }

  document.addEventListener('DOMContentLoaded', () => {
    const chosen = HemiquestTexts.choose(self.hqTexts, new URLSearchParams(location.search).get('lang'),
                                         navigator.languages);
    const t = self.hqTexts[chosen.language];
    addLink(t);
    start(t, fromAddress());
  });
})();
