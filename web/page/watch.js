// SPDX-License-Identifier: MIT
// The page's second view, "Watch the trials" (#watch): the trials of one
// run fall on a large circle one by one with the reason of each verdict
// drawn, at a chosen speed or as fast as the engine runs, while a chart
// shows the estimate settle. The engine is the page's one worker, through
// engine-client.js: the trials are those of `hemiquest run` with the same
// seed, in order, each with its reason as the method decides it. What is
// shown is worked out in watch-model.js and drawn by watch-draw.js; this is
// the view: its elements, its state and its controls. The words come from
// texts.js (texts/ and the catalogues through the build); nothing from the
// address is ever inserted as markup.
'use strict';

(() => {
  const M = HemiquestWatchModel, D = HemiquestWatchDraw;
  const { kSpeeds, kChart, fill } = M;
  const { shown } = HemiquestTexts;
  const kSpeaking = 1;  // the fastest speed whose verdicts are said
  const kDefaultTarget = 1000000;
  const kMaxTarget = 100000000;
  const kStepsPerRequest = 1000;  // trials asked for at once at a slow speed
  // The methods and the point count as the program has them (texts.js);
  // a method's caption is its button's.
  const kMethodButtons = ['ErrorBtn1', 'ErrBtn2', 'SearchBtn3', 'SearchBtn4'];
  const facts = () => self.hqFacts;
  const methodFacts = (number) => facts().methods[number - 1];
  const clampPoints = (n) => Math.min(facts().points.max, Math.max(facts().points.min, n));

  function freshSeed() {
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return (BigInt(words[0]) << 32n) | BigInt(words[1]);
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

  // A text field, as the window's: any text typed or pasted stays, and is
  // read by the window's rule (field-rule.js).
  function spinField(id, low, high, value, props = {}) {
    return element('input', { id, type: 'text', role: 'spinbutton', inputMode: 'numeric', ariaValuemin: String(low),
                              ariaValuemax: String(high), value: String(value), spellcheck: false, ...props });
  }

  function controls(t, w) {
    const speed = element('select', { id: 'WatchSpeed' }, kSpeeds.map((s, i) => element('option', {
      value: String(i), text: s === 1 ? w.onePerSecond : s ? fill(w.perSecond, s) : w.fullSpeed })));
    speed.value = '4';
    const p = facts().points;
    return {
      method: element('select', { id: 'WatchMethod' }, facts().methods.map((m) => element('option', {
        value: String(m.number), text: t.captions[kMethodButtons[m.number - 1]] }))),
      semicircleOnly: element('span', { className: 'watch-note', text: w.semicircleOnly, hidden: true }),
      points: spinField('WatchPoints', p.min, p.max, p.first, { size: 4 }),
      arc: element('input', { id: 'WatchArc', type: 'text', value: '1/2', inputMode: 'decimal', size: 6,
                              spellcheck: false }),
      predict: element('input', { id: 'WatchPredict', type: 'text', inputMode: 'decimal', size: 8,
                                  spellcheck: false }),
      play: element('button', { id: 'WatchPlay', type: 'button', text: w.play }),
      step: element('button', { id: 'WatchStep', type: 'button', text: w.step }),
      reset: element('button', { id: 'WatchReset', type: 'button', text: w.reset }),
      speed,
      target: spinField('WatchTarget', 1, kMaxTarget, kDefaultTarget, { ariaLabel: w.target, size: 10 }),
      count: element('p', { id: 'WatchCount', ariaLive: 'off' }),
      answer: element('button', { id: 'WatchAnswer', type: 'button', text: w.showAnswer }),
      exports: ['csv', 'svg', 'png'].map((format) => {
        const b = element('button', { type: 'button', text: w[`export${format[0].toUpperCase()}${format.slice(1)}`] });
        b.dataset.format = format;
        return b;
      }),
    };
  }

  function buildView(t, w) {
    const v = {
      view: element('section', { id: 'Watch', hidden: true, ariaLabel: w.title, role: 'region' }),
      title: element('h1', { text: w.title }),
      back: element('a', { id: 'WatchBack', href: '#', text: w.back }),
      question: element('p', { id: 'WatchQuestion' }),
      notice: element('p', { id: 'WatchNotice', role: 'status', hidden: true }),
      circle: element('canvas', { id: 'WatchCircle', role: 'img', ariaLabel: w.title }),
      why: element('p', { id: 'WatchWhy', text: w.ready }),
      say: element('p', { id: 'WatchSay', className: 'watch-quiet', ariaLive: 'polite' }),
      chart: document.createElementNS(D.kSvg, 'svg'),
      ...controls(t, w),
    };
    v.chart.id = 'WatchChart';
    v.chart.setAttribute('role', 'img');
    v.chart.setAttribute('viewBox', `0 0 ${kChart.width} ${kChart.height}`);
    const row = (children, className = 'watch-row') => element('div', { className }, children);
    v.view.append(
      element('header', { className: 'watch-head' }, [v.title, v.back, v.question, v.notice]),
      element('div', { className: 'watch-stage' }, [v.circle, v.why, v.say]),
      element('div', { className: 'watch-side' }, [
        element('div', { className: 'watch-settings' }, [
          row([labelled('WatchMethod', w.method, v.method), v.semicircleOnly]),
          row([labelled('WatchPoints', w.points, v.points), labelled('WatchArc', w.arc, v.arc)]),
          row([labelled('WatchPredict', w.predict, v.predict)])]),
        element('div', { className: 'watch-run' }, [
          row([v.play, v.step, v.reset, labelled('WatchSpeed', w.speed, v.speed), v.target], 'watch-row watch-buttons'),
          row([v.count, v.answer])]),
        v.chart,
        element('div', { id: 'WatchExport', role: 'group', ariaLabel: w.export },
                [element('span', { text: w.export }), ...v.exports]),
      ]));
    document.body.append(v.view);
    return v;
  }

  // ---- The view: one run and its controls.

  class WatchView {
    constructor(t, address) {
      this.t = t;
      this.w = t.watch;
      this.v = buildView(t, this.w);
      this.engine = HemiquestEngineClient.engine(t.maxText);
      this.run = {
        method: address.method || 3, points: address.points || facts().points.first, arcText: '1/2', arcValue: 0.5,
        semicircle: true, band: [], seed: address.seed, playSeed: null, answer: 0, answerText: '', limit: 0,
        limitText: '', count: { successes: 0, trials: 0, estimate: '' }, series: [], guess: null, revealed: false,
        last: null, playing: false, speed: 4, target: kDefaultTarget, dirty: true, started: 0, pending: false,
        generation: 0,
      };
      // What the address asked for and cannot be: said together, once.
      this.addressNotices = address.refused.map(([name, value]) => fill(this.w.badAddress, name, shown(value)));
      this.showNotice(this.addressNotices.join(' '));
    }

    // One notice at a time: a new one takes the place of the last.
    showNotice(text) {
      this.v.notice.hidden = !text;
      this.v.notice.textContent = text || '';
    }

    refuseFromAddress(text) {
      this.addressNotices.push(text);
      this.showNotice(this.addressNotices.join(' '));
    }

    // The engine stopped, or refused what it was asked: the run stops there.
    failed(e) {
      console.error(e);
      if (this.run.playing) this.setPlaying(false);
      this.run.pending = false;
      this.v.view.dataset.state = 'failed';
      this.showNotice(this.t.notices.engine);
    }

    showQuestion() {
      const { run, w } = this;
      this.v.question.textContent = run.semicircle ? fill(w.questionHalf, run.points)
                                                   : fill(w.questionArc, run.points, run.arcText);
    }

    showCount() {
      const c = this.run.count, v = this.v;
      v.count.textContent = fill(this.w.count, c.successes, c.trials, c.trials ? c.estimate : '–');
      v.view.dataset.successes = String(c.successes);
      v.view.dataset.trials = String(c.trials);
      v.chart.setAttribute('aria-label', v.count.textContent);
    }

    // Everything drawn on the next frame, once.
    draw() {
      const { run, v, w, t } = this;
      run.dirty = false;
      const why = run.last ? M.reasonOf(run.last, run, t.decimalSeparator, w) : null;
      const c = D.colours(v.view);
      D.drawCircle(v.circle, run.last, why, c);
      if (why && (kSpeeds[run.speed] === kSpeaking || !run.playing)) {
        // Methods 1 and 2 state their rule, not the verdict: it goes first.
        const verdict = fill(run.last.success ? w.saySuccess : w.sayFailure, run.last.number);
        v.why.textContent = methodFacts(run.method).wrong ? `${verdict}. ${why.text}` : why.text;
        v.circle.setAttribute('aria-label', v.why.textContent);
      }
      const box = v.chart.getBoundingClientRect();
      const height = box.width ? Math.round(Math.min(520, Math.max(200, kChart.width * box.height / box.width))) : 380;
      v.chart.setAttribute('viewBox', `0 0 ${kChart.width} ${height}`);
      D.svgOf(M.chartShapes(run, w, t.decimalSeparator, c, methodFacts(run.method).wrong, height), v.chart);
      this.showCount();
    }

    frame(now) {
      const run = this.run;
      if (run.playing && kSpeeds[run.speed] && !run.pending) {
        const elapsed = Math.floor((now - run.playFrom) * kSpeeds[run.speed] / 1000);
        const due = Math.min(run.target, run.started + elapsed + 1);
        if (due > run.count.trials) this.step(Math.min(kStepsPerRequest, due - run.count.trials));
      }
      if (run.dirty) this.draw();
      requestAnimationFrame((at) => this.frame(at));
    }

    setPlaying(on) {
      const { run, v, w } = this;
      run.playing = on;
      v.play.textContent = on ? w.pause : w.play;
      v.view.dataset.playing = String(on);
      // Quiet at fast speeds: nothing for a screen reader to keep up with.
      v.say.setAttribute('aria-live', on && kSpeeds[run.speed] !== kSpeaking ? 'off' : 'polite');
    }

    // The guess, read before the first trial: a decimal in the language's
    // way or a fraction; empty skips it.
    readGuess() {
      const { run, v, w } = this;
      const typed = v.predict.value.trim();
      v.predict.readOnly = true;
      if (!typed) return Promise.resolve();
      return this.engine.ask({ kind: 'fraction', text: typed.replace(this.t.decimalSeparator, '.') }).then((r) => {
        if (r.value) run.guess = { value: r.value.value, typed };
        else this.showNotice(fill(w.predictRefused, shown(typed)));
        run.dirty = true;
      }, (e) => this.failed(e));
    }

    beforeFirst() {
      const run = this.run;
      if (run.count.trials > 0 || run.guessRead) return Promise.resolve();
      run.guessRead = true;
      return this.readGuess();
    }

    step(count) {
      const run = this.run, generation = run.generation;
      run.pending = true;
      return this.engine.ask({ kind: 'step', count }).then((reply) => {
        run.pending = false;
        if (generation === run.generation) this.stepped(reply.result);
      }, (e) => this.failed(e));
    }

    // The trials of a step, one by one on the chart, the last on the circle.
    stepped(r) {
      const { run, v, w } = this;
      let successes = run.count.successes;
      for (const trial of r.trials) {
        successes += trial.success ? 1 : 0;
        M.addToSeries(run.series, { trials: trial.number, successes });
      }
      run.count = r.count;
      run.last = r.trials[r.trials.length - 1];
      v.circle.dataset.line = run.last.line;
      v.circle.dataset.success = String(run.last.success);
      if (!run.playing || kSpeeds[run.speed] === kSpeaking) {
        v.say.textContent = fill(run.last.success ? w.saySuccess : w.sayFailure, run.last.number);
      }
      if (run.count.trials >= run.target && run.playing) this.setPlaying(false);
      run.dirty = true;
    }

    play() {
      const run = this.run;
      if (run.count.trials >= run.target) return;
      this.beforeFirst().then(() => {
        this.setPlaying(true);
        if (kSpeeds[run.speed]) {
          run.started = run.count.trials;
          run.playFrom = performance.now();
        } else this.engine.play(run.target - run.count.trials, run.generation).catch((e) => this.failed(e));
      }, (e) => this.failed(e));
    }

    pause() {
      this.setPlaying(false);
      if (!kSpeeds[this.run.speed]) this.engine.ask({ kind: 'pause' }).catch((e) => this.failed(e));
    }

    onProgress(m) {
      const run = this.run;
      // A pause lets the chunk under way finish: its count holds.
      if (m.id !== run.generation) return;
      if (m.count.error) return this.failed(new Error(m.count.error));
      run.count = m.count;
      for (const [trials, successes] of m.count.passed) M.addToSeries(run.series, { trials, successes });
      M.addToSeries(run.series, m.count);
      if (m.count.last) run.last = m.count.last;
      this.v.view.dataset.chunkMs = m.chunkMs.toFixed(1);
      if (m.finished && run.playing) this.setPlaying(false);
      run.dirty = true;
    }

    // A fresh run of the settings: the same seed when the address gave one.
    restart() {
      const run = this.run, v = this.v;
      if (run.playing) this.pause();
      run.generation += 1;
      // As the window's Method 1, whatever the field says.
      if (methodFacts(run.method).fixedPoints) run.points = methodFacts(run.method).fixedPoints;
      run.playSeed = run.seed === null ? freshSeed() : run.seed;
      v.view.dataset.seed = String(run.playSeed);
      return this.engine.ask({ kind: 'start', method: run.method, points: run.points, seed: String(run.playSeed),
                               arc: run.arcText, separator: this.t.decimalSeparator }).then((r) => {
        const info = r.info;
        Object.assign(run, { arcText: info.arc, arcValue: info.arcValue, semicircle: info.semicircle,
                             answer: info.answer, answerText: info.answerText, band: info.band, limit: info.limit,
                             limitText: info.limitText, count: info.count, series: [], last: null, guess: null,
                             guessRead: false });
        // A new question: the answer hidden again and the guess cleared, so
        // that the class guesses afresh.
        run.revealed = false;
        v.answer.textContent = this.w.showAnswer;
        v.view.dataset.revealed = 'false';
        v.predict.value = '';
        v.predict.readOnly = false;
        v.why.textContent = this.w.ready;
        v.say.textContent = '';
        delete v.circle.dataset.line;
        this.showQuestion();
        this.showMethods();
        run.dirty = true;
        v.view.dataset.state = 'idle';
      });
    }

    // Methods 1 and 2 judge the semicircle only: not offered for another arc.
    showMethods() {
      const run = this.run, v = this.v;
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

    setArc(text, fromAddress) {
      const { run, w } = this;
      return this.engine.ask({ kind: 'fraction', text }).then((r) => {
        if (r.value) {
          run.arcText = r.value.text;
          run.semicircle = run.arcText === '1/2';
        } else if (fromAddress) {
          this.refuseFromAddress(fill(w.badAddress, 'arc', shown(text)));
        } else {
          this.showNotice(fill(w.arcRefused, shown(text), run.arcText));
        }
        if (!run.semicircle && !methodFacts(run.method).takesArcs) {
          if (fromAddress) this.refuseFromAddress(w.semicircleOnly);
          run.method = 3;
        }
        return Boolean(r.value);
      });
    }

    exportRun(format) {
      const { run, w, t } = this;
      const name = `hemiquest-watch-method${run.method}-${run.points}points-seed${run.playSeed}`;
      if (format === 'csv') {
        this.engine.ask({ kind: 'csv' })
          .then((r) => D.download(`${name}.csv`, new Blob([r.text], { type: 'text/csv' })), (e) => this.failed(e));
        return;
      }
      // On the view's own paper, which a dark scheme makes dark.
      const c = D.colours(this.v.view);
      const shapes = [{ kind: 'rect', x: 0, y: 0, w: kChart.width, h: kChart.height, fill: c.paper },
                      ...M.chartShapes(run, w, t.decimalSeparator, c, methodFacts(run.method).wrong)];
      if (format === 'svg') {
        const svg = D.svgOf(shapes, document.createElementNS(D.kSvg, 'svg'));
        svg.setAttribute('xmlns', D.kSvg);
        svg.setAttribute('viewBox', `0 0 ${kChart.width} ${kChart.height}`);
        svg.setAttribute('width', kChart.width);
        svg.setAttribute('height', kChart.height);
        const text = new XMLSerializer().serializeToString(svg);
        D.download(`${name}.svg`, new Blob([text], { type: 'image/svg+xml' }));
        return;
      }
      const scale = 2, canvas = element('canvas', { width: kChart.width * scale, height: kChart.height * scale });
      const g = canvas.getContext('2d');
      g.scale(scale, scale);
      D.paintShapes(g, shapes);
      canvas.toBlob((blob) => D.download(`${name}.png`, blob), 'image/png');
    }

    wireRun() {
      const { run, v } = this;
      v.play.addEventListener('click', () => (run.playing ? this.pause() : this.play()));
      v.step.addEventListener('click', () => {
        if (run.playing) this.pause();
        if (run.count.trials < kMaxTarget) this.beforeFirst().then(() => this.step(1));
      });
      v.reset.addEventListener('click', () => this.restart().catch((e) => this.failed(e)));
      v.speed.addEventListener('change', () => {
        const was = run.playing;
        if (was) this.pause();
        run.speed = Number(v.speed.value);
        if (was) this.play();
      });
      v.answer.addEventListener('click', () => {
        run.revealed = !run.revealed;
        v.answer.textContent = run.revealed ? this.w.hideAnswer : this.w.showAnswer;
        v.view.dataset.revealed = String(run.revealed);
        run.dirty = true;
      });
      v.exports.forEach((b) => b.addEventListener('click', () => this.exportRun(b.dataset.format)));
    }

    // The fields read their text by the window's rule for its field.
    wireSettings() {
      const { run, v } = this;
      v.target.addEventListener('change', () => {
        const n = HemiquestFieldRule.read(v.target.value);
        run.target = n === null ? kDefaultTarget : Math.min(kMaxTarget, Math.max(1, n));
        v.target.value = String(run.target);
        v.target.setAttribute('aria-valuenow', v.target.value);
        run.dirty = true;
      });
      v.method.addEventListener('change', () => {
        run.method = Number(v.method.value);
        this.restart().catch((e) => this.failed(e));
      });
      v.points.addEventListener('change', () => {
        run.points = clampPoints(HemiquestFieldRule.read(v.points.value) ?? facts().points.min);
        this.restart().catch((e) => this.failed(e));
      });
      v.arc.addEventListener('change', () => {
        const typed = v.arc.value.trim();
        if (!typed) v.arc.value = run.arcText;  // emptied: the arc stays
        else {
          this.setArc(typed.replace(this.t.decimalSeparator, '.'), false)
            .then((taken) => (taken ? this.restart() : this.showMethods()))
            .catch((e) => this.failed(e));
        }
      });
    }

    // Space plays and pauses, the right arrow steps, wherever the focus is
    // but in a field or on a control that takes those keys itself.
    wireKeys() {
      const v = this.v;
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
      new ResizeObserver(() => { this.run.dirty = true; }).observe(v.circle);
    }

    showView() {
      const on = location.hash === '#watch';
      this.v.view.hidden = !on;
      document.body.dataset.view = on ? 'watch' : 'window';
      if (on) {
        this.run.dirty = true;
        this.v.play.focus();
      } else if (this.run.playing) this.pause();
    }

    begin(arc) {
      this.wireRun();
      this.wireSettings();
      this.wireKeys();
      window.addEventListener('hashchange', () => this.showView());
      this.showView();
      this.v.view.dataset.state = 'loading';
      this.engine.onProgress((m) => this.onProgress(m));
      this.engine.onFailure((e) => this.failed(e));
      this.engine.ready
        .then(() => (arc === null ? null : this.setArc(arc, true)))
        .then(() => this.restart())
        .then(() => requestAnimationFrame((at) => this.frame(at)))
        .catch((e) => this.failed(e));
    }
  }

  // The control on the window's page that opens the view, in the credit
  // line's row.
  function addLink(t) {
    const link = element('a', { id: 'WatchLink', href: '#watch', text: t.watch.title });
    const credit = document.getElementById('StaticText1').style;
    Object.assign(link.style, { top: credit.top, height: credit.height, lineHeight: credit.height });
    document.getElementById('Form1').append(link);
  }

  document.addEventListener('DOMContentLoaded', () => {
    const query = new URLSearchParams(location.search);
    const chosen = HemiquestTexts.choose(self.hqTexts, query.get('lang'), navigator.languages);
    const t = self.hqTexts[chosen.language];
    addLink(t);
    const address = HemiquestTexts.readAddress(query, self.hqFacts);
    new WatchView(t, address).begin(address.arc);
  });
})();
