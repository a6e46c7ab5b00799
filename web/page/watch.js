// SPDX-License-Identifier: MIT
// The page's second view, "Watch the trials" (#watch): the trials of one
// run fall on a large circle one by one with the reason of each verdict
// drawn, at a chosen speed or as fast as the engine runs, while a chart
// shows the estimate settle. The engine is the page's one worker, through
// engine-client.js: the trials are those of `hemiquest run` with the same
// seed, in order, each with its reason as the method decides it. What is
// shown is worked out in watch-model.js, drawn by watch-draw.js and, when
// the user turns the sound on, heard through watch-sound.js; this is the
// view: its elements, its state and its controls. The words come from
// texts.js (texts/ and the catalogues through the build); nothing from the
// address is ever inserted as markup.
'use strict';

(() => {
  const M = HemiquestWatchModel, D = HemiquestWatchDraw, S = HemiquestWatchSphere;
  const { kSpeeds, kFirstSpeed, kChart, kCaption, fill } = M;
  const { shown, counted } = HemiquestTexts;
  const kSpeaking = 1;  // the fastest speed whose verdicts are said
  const kDefaultTarget = 1000000;
  const kMaxTarget = 100000000;
  const kStepsPerRequest = 1000;  // trials asked for at once at a slow speed
  const kStepped = 100;  // a full-speed run's first trials, one by one for the chart
  const kSeekLimit = 100000;  // trials looked through for the next disagreement
  // A frame this long after the last one means the page was away (a tab in
  // the background, a sleeping machine): the time away does not count.
  const kAwayMs = 250;
  // The methods and the point count as the program has them (texts.js);
  // a method's caption is its button's.
  const kMethodButtons = ['ErrorBtn1', 'ErrBtn2', 'SearchBtn3', 'SearchBtn4'];
  const facts = () => self.hqFacts;
  const methodFacts = (number) => facts().methods[number - 1];
  const clampPoints = (n) => Math.min(facts().points.max, Math.max(facts().points.min, n));

  const { freshSeed } = HemiquestEngineClient;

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
  // read by the window's rule (field-rule.js). Numbers are written left to
  // right in every language (dir="ltr", in a page written right to left
  // too), as the number fields below.
  function spinField(id, low, high, value, props = {}) {
    return element('input', { id, type: 'text', dir: 'ltr', role: 'spinbutton', inputMode: 'numeric', ariaValuemin: String(low),
                              ariaValuemax: String(high), value: String(value), spellcheck: false, ...props });
  }

  function controls(t, w, s = t.sphere) {
    const speed = element('select', { id: 'WatchSpeed' }, kSpeeds.map((s, i) => element('option', {
      value: String(i), text: s === 1 ? w.onePerSecond : s ? fill(w.perSecond, s) : w.fullSpeed })));
    speed.value = String(kFirstSpeed);
    const p = facts().points;
    return {
      method: element('select', { id: 'WatchMethod' }, facts().methods.map((m) => element('option', {
        value: String(m.number), text: t.captions[kMethodButtons[m.number - 1]] }))),
      semicircleOnly: element('span', { className: 'watch-note', text: w.semicircleOnly, hidden: true }),
      // The circle or the sphere; on the sphere Method 3 and the hemisphere alone.
      dimension: element('select', { id: 'WatchDimension' }, [element('option', { value: '2', text: s.circle }),
                                                               element('option', { value: '3', text: s.sphere })]),
      methodThreeOnly: element('span', { className: 'watch-note', text: s.methodThreeOnly, hidden: true }),
      turn: element('p', { id: 'WatchTurn', className: 'watch-note', text: s.turn, hidden: true }),
      points: spinField('WatchPoints', p.min, p.max, p.first, { size: 4 }),
      arc: element('input', { id: 'WatchArc', type: 'text', dir: 'ltr', value: '1/2', inputMode: 'decimal', size: 6,
                              spellcheck: false }),
      predict: element('input', { id: 'WatchPredict', type: 'text', dir: 'ltr', inputMode: 'decimal', size: 8,
                                  spellcheck: false }),
      play: element('button', { id: 'WatchPlay', type: 'button', text: w.play }),
      step: element('button', { id: 'WatchStep', type: 'button', text: w.step }),
      seek: element('button', { id: 'WatchNextDisagreement', type: 'button', text: w.nextDisagreement, hidden: true }),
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

  function buildView(t, w, sound) {
    const v = {
      view: element('section', { id: 'Watch', hidden: true, ariaLabel: w.title, role: 'region' }),
      title: element('h1', { text: w.title, tabIndex: -1 }),
      back: element('a', { id: 'WatchBack', href: '#', text: w.back }),
      question: element('p', { id: 'WatchQuestion' }),
      notice: element('p', { id: 'WatchNotice', role: 'status', hidden: true }),
      circle: element('canvas', { id: 'WatchCircle', role: 'img', ariaLabel: w.title }),
      verdict: element('p', { id: 'WatchVerdict', ariaHidden: 'true' }),
      why: element('p', { id: 'WatchWhy', text: w.ready }),
      compare: element('p', { id: 'WatchCompare', hidden: true }),
      // The light scheme's colours, which a saved chart takes in either.
      paperProbe: element('div', { className: 'watch-light', hidden: true }),
      say: element('p', { id: 'WatchSay', className: 'watch-quiet', ariaLive: 'polite' }),
      chart: document.createElementNS(D.kSvg, 'svg'),
      ...controls(t, w),
    };
    v.head = element('header', { className: 'watch-head' }, [v.title, v.back, v.question, v.notice]);
    v.chart.id = 'WatchChart';
    v.chart.setAttribute('role', 'img');
    v.chart.setAttribute('viewBox', `0 0 ${kChart.width} ${kChart.height}`);
    const row = (children, className = 'watch-row') => element('div', { className }, children);
    v.view.append(
      v.paperProbe,
      v.head,
      element('div', { className: 'watch-stage' }, [v.circle, v.turn, v.verdict, v.why, v.compare, v.say]),
      element('div', { className: 'watch-side' }, [
        element('div', { className: 'watch-settings' }, [
          row([labelled('WatchDimension', t.sphere.dimension, v.dimension)]),
          row([labelled('WatchMethod', w.method, v.method), v.semicircleOnly, v.methodThreeOnly]),
          row([labelled('WatchPoints', w.points, v.points), labelled('WatchArc', w.arc, v.arc)]),
          row([labelled('WatchPredict', w.predict, v.predict)])]),
        element('div', { className: 'watch-run' }, [
          row([v.play, v.step, v.seek, v.reset, labelled('WatchSpeed', w.speed, v.speed), v.target, sound.button,
               sound.about], 'watch-row watch-buttons'),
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
      // The trials heard (watch-sound.js), off until the user turns it on.
      this.sound = new HemiquestWatchSound.WatchSound(t.sound);
      this.v = buildView(t, this.w, this.sound);
      this.engine = HemiquestEngineClient.engine(t.maxText);
      // The argument beside the circle and the successes by their start.
      this.proof = new HemiquestWatchProof.Proof(this, t.proof);
      this.proof.mount(this.v);
      this.run = {
        method: address.method || 3, points: address.points || facts().points.first, arcText: '1/2', arcValue: 0.5,
        semicircle: true, band: [], seed: address.seed, playSeed: null, answer: 0, answerText: '', limit: 0,
        limitText: '', count: { successes: 0, trials: 0, estimate: '' }, series: [], guess: null, revealed: false,
        last: null, playing: false, speed: address.speed ?? kFirstSpeed, target: address.target ?? kDefaultTarget,
        dirty: true, started: 0, dimension: address.dim || 2,
        pending: false, generation: 0, frameAt: 0,
      };
      this.frameAsked = false;
      this.sphere = S.turner(this.v.circle, () => this.run.dimension === 3, () => this.touch());
      this.v.speed.value = String(this.run.speed);
      this.v.target.value = String(this.run.target);
      this.sound.describe(this.run.method);
      // The notices by their cause: a new one of a cause takes the place of
      // the last, and each goes when its cause goes. What the address asked
      // for and cannot be goes when the user sets that value.
      this.notices = new Map();
      for (const [name, value] of address.refused)
        this.refuseFromAddress(name, fill(this.w.badAddress, name, shown(value)));
    }

    showNotice(cause, text) {
      if (text) this.notices.set(cause, text);
      else this.notices.delete(cause);
      const all = [...this.notices.values()].join(' ');
      this.v.notice.hidden = !all;
      this.v.notice.textContent = all;
    }

    refuseFromAddress(name, text) {
      this.showNotice(`address-${name}`, text);
    }

    // Something to draw: on the next frame, once. No frame is asked for
    // while nothing changes and nothing plays.
    touch() {
      this.run.dirty = true;
      this.schedule();
    }

    schedule() {
      if (this.frameAsked) return;
      this.frameAsked = true;
      requestAnimationFrame((at) => this.frame(at));
    }

    // The engine stopped, or refused what it was asked: the run stops there.
    failed(e) {
      console.error(e);
      if (this.run.playing) this.setPlaying(false);
      this.run.pending = false;
      this.v.view.dataset.state = 'failed';
      this.showNotice('engine', this.t.notices.engine);
    }

    showQuestion() {
      const { run, w } = this;
      const question = run.dimension === 3 ? this.t.sphere.question
        : run.semicircle ? w.questionHalf : run.arcText === '1' ? w.questionWhole : w.questionArc;
      this.v.question.textContent = fill(counted(question, run.points), run.arcText);
    }

    showCount() {
      const c = this.run.count, v = this.v, w = this.w;
      v.count.textContent = fill(w.count, counted(w.countSuccesses, c.successes), counted(w.countTrials, c.trials),
                                 c.trials ? c.estimate : '–');
      v.view.dataset.successes = String(c.successes);
      v.view.dataset.trials = String(c.trials);
      v.chart.setAttribute('aria-label', v.count.textContent);
    }

    // The trial on the circle, its verdict and why, at every speed: all of
    // them drawn from the same trial on the same frame.
    showTrial(why) {
      const { run, v, w } = this;
      const onSphere = run.dimension === 3;
      if (onSphere) S.drawSphere(v.circle, run.last, this.sphere.rotation(), D.colours(v.view));
      else D.drawCircle(v.circle, run.last, why, D.colours(v.view));
      const named = (text) => (onSphere ? [this.t.sphere.picture, text].filter(Boolean).join('. ') : text);
      v.circle.dataset.number = run.last ? String(run.last.number) : '';
      if (!why) {
        v.verdict.textContent = '';
        delete v.verdict.dataset.verdict;
        v.why.textContent = w.ready;
        v.compare.hidden = true;
        v.circle.setAttribute('aria-label', named(onSphere ? '' : w.title));
        return;
      }
      v.verdict.textContent = why.verdict.word;
      v.verdict.dataset.verdict = why.verdict.success ? 'success' : 'failure';
      v.why.textContent = why.text;
      v.compare.hidden = !why.compare;
      if (why.compare) {
        v.compare.textContent = why.compare.text;
        v.compare.dataset.agrees = String(why.compare.agrees);
      }
      v.circle.dataset.drawn = (onSphere ? run.last.points.flat() : run.last.drawn).join(' ');
      // On the sphere, what the verdict rests on: the hemisphere's normal or the hull's edges.
      if (onSphere) {
        v.circle.dataset.normal = (run.last.normal ?? []).join(' ');
        v.circle.dataset.edges = run.last.edges.map((e) => e.join('-')).join(' ');
      }
      v.circle.setAttribute('aria-label', named([why.verdict.word, why.text, why.compare ? why.compare.text : '']
        .filter(Boolean).join('. ')));
    }

    // Everything drawn on the next frame, once.
    draw() {
      const { run, v, w, t } = this;
      run.dirty = false;
      const why = !run.last ? null
        : run.dimension === 3 ? S.reasonOf(run.last, w, t.sphere)
        : this.proof.numbered(M.reasonOf(run.last, run, t.decimalSeparator, w), run.last);
      this.showTrial(why);
      const c = D.colours(v.view);
      // The chart's own units: as wide as it is on a narrow screen (its
      // words stay legible), else as wide as a saved chart; as high as its
      // box in those units.
      const box = v.chart.getBoundingClientRect();
      const width = box.width ? Math.round(Math.min(kChart.width, Math.max(kChart.narrowest, box.width))) : kChart.width;
      const height = box.width ? Math.round(Math.min(520, Math.max(200, width * box.height / box.width))) : 380;
      v.chart.setAttribute('viewBox', `0 0 ${width} ${height}`);
      D.svgOf(M.chartShapes(run, w, t.decimalSeparator, c, methodFacts(run.method).wrong, height, width), v.chart);
      this.showCount();
      this.proof.draw(c);
    }

    frame(now) {
      const run = this.run;
      this.frameAsked = false;
      this.v.speed.value = String(this.run.speed);
      this.v.target.value = String(this.run.target);
      const timed = run.playing && kSpeeds[run.speed];
      if (timed) {
        // Playback goes on from where it was when the page comes back.
        if (run.frameAt && now - run.frameAt > kAwayMs) run.playFrom += now - run.frameAt;
        run.frameAt = now;
      }
      if (timed && !run.pending) {
        const elapsed = Math.floor((now - run.playFrom) * kSpeeds[run.speed] / 1000);
        const due = Math.min(run.target, run.started + elapsed + 1);
        if (due > run.count.trials) this.step(Math.min(kStepsPerRequest, due - run.count.trials));
      }
      if (run.dirty) this.draw();
      if (timed) this.schedule();
    }

    setPlaying(on) {
      const { run, v, w } = this;
      run.playing = on;
      run.frameAt = 0;
      if (on) this.schedule();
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
        else this.showNotice('guess', fill(w.predictRefused, shown(typed)));
        this.touch();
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
      // Heard at the speed they were asked at, should a pause come first.
      const speed = run.playing ? kSpeeds[run.speed] : null;
      run.pending = true;
      return this.engine.ask({ kind: 'step', count }).then((reply) => {
        run.pending = false;
        if (generation === run.generation) this.stepped(reply.result, speed);
      }, (e) => this.failed(e));
    }

    // The trials of a step, one by one on the chart, the last on the circle;
    // each heard as `speed` plays them (watch-sound.js), null for a step.
    stepped(r, speed = null) {
      const { run, v, w } = this;
      let successes = run.count.successes, trials = run.count.trials;
      // A seek's trials come as their verdicts alone, the last in full.
      for (const verdict of r.verdicts ?? r.trials.map((trial) => (trial.success ? '1' : '0'))) {
        successes += verdict === '1' ? 1 : 0;
        M.addToSeries(run.series, { trials: ++trials, successes });
      }
      run.count = r.count;
      if (!r.trials.length) return;
      run.last = r.trials[r.trials.length - 1];
      v.circle.dataset.line = run.last.line ?? '';
      v.circle.dataset.success = String(run.last.success);
      this.sound.trials(r.trials, run.method, speed, run.count);
      if (!run.playing || kSpeeds[run.speed] === kSpeaking) {
        v.say.textContent = fill(run.last.success ? w.saySuccess : w.sayFailure, run.last.number);
      }
      if (run.count.trials >= run.target && run.playing) this.setPlaying(false);
      this.touch();
    }

    // Play at the end of the run says so, and what to do.
    atTarget() {
      const run = this.run;
      if (run.count.trials < run.target) return false;
      this.showNotice('target', counted(this.w.atTarget, run.target));
      return true;
    }

    play() {
      const run = this.run;
      if (this.atTarget()) return;
      this.beforeFirst().then(() => {
        this.setPlaying(true);
        if (kSpeeds[run.speed]) {
          run.started = run.count.trials;
          run.playFrom = performance.now();
          return;
        }
        // The first trials one by one, so that the chart draws the estimate
        // from the first; then the rest counted at the engine's speed.
        const first = Math.min(kStepped, run.target) - run.count.trials;
        const generation = run.generation;
        (first > 0 ? this.step(first) : Promise.resolve()).then(() => {
          if (!run.playing || generation !== run.generation || run.count.trials >= run.target) return;
          this.engine.play(run.target - run.count.trials, run.generation).catch((e) => this.failed(e));
        });
      }, (e) => this.failed(e));
    }

    // A bad method's trials up to the next one where Method 3 decides
    // otherwise: the moment a set that straddles the top is judged wrong.
    seek() {
      const run = this.run;
      if (run.playing) this.pause();
      if (this.atTarget() || run.pending) return;
      const generation = run.generation;
      this.beforeFirst().then(() => {
        run.pending = true;
        const limit = Math.min(kSeekLimit, run.target - run.count.trials);
        return this.engine.ask({ kind: 'seek', limit }).then((reply) => {
          run.pending = false;
          if (generation !== run.generation) return;
          this.showNotice('seek', reply.result.found ? '' : fill(this.w.noDisagreement, reply.result.verdicts.length));
          this.stepped(reply.result);
        });
      }).catch((e) => this.failed(e));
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
      this.sound.summary(run.count);
      this.v.view.dataset.chunkMs = m.chunkMs.toFixed(1);
      if (m.finished && run.playing) this.setPlaying(false);
      this.touch();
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
      // On the sphere: Method 3's generalisation, for the hemisphere.
      if (run.dimension === 3) Object.assign(run, { method: 3, arcText: '1/2', semicircle: true });
      v.view.dataset.dimension = String(run.dimension);
      return this.engine.ask({ kind: 'start', method: run.method, points: run.points, seed: String(run.playSeed),
                               arc: run.arcText, separator: this.t.decimalSeparator,
                               dimension: run.dimension }).then((r) => {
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
        v.say.textContent = '';
        delete v.circle.dataset.line;
        // What the last run's notices were about is gone with it.
        for (const cause of ['guess', 'target', 'seek']) this.showNotice(cause, '');
        this.showQuestion();
        this.showMethods();
        this.touch();
        this.proof.restarted();
        v.view.dataset.state = 'idle';
      });
    }

    // Methods 1 and 2 judge the semicircle only: not offered for another arc.
    // On the sphere Method 3 alone, and no arc but the half.
    showMethods() {
      const run = this.run, v = this.v, onSphere = run.dimension === 3;
      for (const option of v.method.options) {
        option.hidden = option.disabled = onSphere ? option.value !== '3'
          : !run.semicircle && !methodFacts(Number(option.value)).takesArcs;
      }
      v.semicircleOnly.hidden = run.semicircle;
      v.methodThreeOnly.hidden = v.turn.hidden = !onSphere;
      v.arc.disabled = onSphere;
      v.dimension.value = String(run.dimension);
      // The sphere's picture takes the focus, for its arrow keys.
      if (onSphere) v.circle.tabIndex = 0;
      else v.circle.removeAttribute('tabindex');
      v.circle.dataset.dimension = String(run.dimension);
      v.seek.hidden = !methodFacts(run.method).wrong;
      v.method.value = String(run.method);
      this.sound.describe(run.method, onSphere);
      this.proof.offer(!onSphere);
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
          this.showNotice('arc', '');
        } else if (fromAddress) {
          this.refuseFromAddress('arc', fill(w.badAddress, 'arc', shown(text)));
        } else {
          this.showNotice('arc', fill(w.arcRefused, shown(text), run.arcText));
        }
        if (!run.semicircle && !methodFacts(run.method).takesArcs) {
          if (fromAddress) this.refuseFromAddress('method', w.semicircleOnly);
          run.method = 3;
        }
        return Boolean(r.value);
      });
    }

    // On the sphere an address's other method or arc cannot be: it says so,
    // as the circle's does for Methods 1 and 2 with another arc.
    fromAddressOnSphere() {
      const run = this.run;
      if (run.dimension === 3 && (run.method !== 3 || !run.semicircle))
        this.refuseFromAddress('method', this.t.sphere.methodThreeOnly);
    }

    // The chart as a file: light whatever the page's scheme, with a caption
    // line that names the run.
    exportRun(format) {
      const { run, w, t, v } = this;
      const name = `hemiquest-watch-method${run.method}-${run.points}points${run.dimension === 3 ? '-sphere' : ''}` +
                   `-seed${run.playSeed}`;
      if (format === 'csv') {
        this.engine.ask({ kind: 'csv' })
          .then((r) => D.download(`${name}.csv`, new Blob([r.text], { type: 'text/csv' })), (e) => this.failed(e));
        return;
      }
      const c = D.colours(v.paperProbe);
      const methodCaption = t.captions[kMethodButtons[run.method - 1]];
      const caption = run.dimension === 3 ? S.captionOf(run, w, t.sphere, methodCaption)
                                          : M.captionOf(run, w, methodCaption);
      const shapes = M.exportShapes(run, w, t.decimalSeparator, c, methodFacts(run.method).wrong, caption);
      const width = kChart.width, height = kChart.height + kCaption.height;
      if (format === 'svg') {
        const svg = D.svgOf(shapes, document.createElementNS(D.kSvg, 'svg'));
        for (const [k, value] of [['xmlns', D.kSvg], ['viewBox', `0 0 ${width} ${height}`], ['width', width],
                                  ['height', height]]) svg.setAttribute(k, value);
        const text = new XMLSerializer().serializeToString(svg);
        D.download(`${name}.svg`, new Blob([text], { type: 'image/svg+xml' }));
        return;
      }
      const scale = 2, canvas = element('canvas', { width: width * scale, height: height * scale });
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
        if (!this.atTarget() && !run.pending) this.beforeFirst().then(() => this.step(1));
      });
      v.seek.addEventListener('click', () => this.seek());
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
        this.touch();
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
        if (run.count.trials < run.target) this.showNotice('target', '');
        this.touch();
      });
      // A setting the user sets replaces what the address asked for it.
      const changed = (...names) => {
        for (const name of names) this.showNotice(`address-${name}`, '');
        return this.restart();
      };
      v.dimension.addEventListener('change', () => {
        run.dimension = Number(v.dimension.value);
        changed('dim', 'method', 'arc').catch((e) => this.failed(e));
      });
      v.method.addEventListener('change', () => {
        run.method = Number(v.method.value);
        changed('method').catch((e) => this.failed(e));
      });
      v.points.addEventListener('change', () => {
        run.points = clampPoints(HemiquestFieldRule.read(v.points.value) ?? facts().points.min);
        changed('points').catch((e) => this.failed(e));
      });
      v.arc.addEventListener('change', () => {
        const typed = v.arc.value.trim();
        if (!typed) v.arc.value = run.arcText;  // emptied: the arc stays
        else {
          this.setArc(typed.replace(this.t.decimalSeparator, '.'), false)
            .then((taken) => (taken ? changed('arc', 'method') : this.showMethods()))
            .catch((e) => this.failed(e));
        }
      });
    }

    // Space plays and pauses, the right arrow steps, wherever the focus is
    // but in a field or on a control that takes those keys itself. A list
    // keeps its up and down arrows; left and right would change a closed
    // list's choice unseen, and a method's or speed's change resets the
    // run, so there they do what they do elsewhere.
    wireKeys() {
      const v = this.v;
      document.addEventListener('keydown', (e) => {
        if (v.view.hidden || e.altKey || e.ctrlKey || e.metaKey) return;
        const tag = e.target.tagName;
        if (tag === 'SELECT' && (e.key === 'ArrowLeft' || e.key === 'ArrowRight')) e.preventDefault();
        else if (['INPUT', 'SELECT', 'TEXTAREA'].includes(tag)) return;
        if (e.key === ' ' && tag !== 'BUTTON' && tag !== 'A') {
          e.preventDefault();
          v.play.click();
        } else if (e.key === 'ArrowRight') {
          e.preventDefault();
          v.step.click();
        }
      });
      new ResizeObserver(() => this.touch()).observe(v.circle);
    }

    // What a link of the view gives (page.js's ShareLink): its settings and
    // the seed of its run.
    shareSettings() {
      const run = this.run;
      return { points: run.points, seed: run.playSeed, method: run.method, arc: run.arcText,
               dim: run.dimension === 3 ? 3 : null, speed: run.speed, target: run.target };
    }

    // The focus goes where the user went: to the top of the view, from
    // where Tab takes the controls in order, or back to the link that
    // opened it. The page's ShareLink comes into the view's head and goes
    // back.
    showView() {
      const on = location.hash === '#watch';
      const share = document.getElementById('Share');
      if (share && on) this.v.back.after(share);
      else if (share) document.getElementById('Form1').append(share);
      this.v.view.hidden = !on;
      document.body.dataset.view = on ? 'watch' : 'window';
      if (on) {
        this.touch();
        this.v.title.focus();
      } else if (this.shown) {
        if (this.run.playing) this.pause();
        document.getElementById('WatchLink').focus();
      }
      this.shown = on;
    }

    begin(arc) {
      self.hqWatchShare = () => this.shareSettings();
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
        .then(() => this.fromAddressOnSphere())
        .then(() => this.restart())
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
    const { t } = HemiquestTexts.pageLanguage(query);
    addLink(t);
    const address = HemiquestTexts.readAddress(query, self.hqFacts);
    new WatchView(t, address).begin(address.arc);
  });
})();
