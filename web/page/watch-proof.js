// SPDX-License-Identifier: MIT
// The proof beside the circle of "Watch the trials" (`WatchProof`): the
// classic argument in three steps, each lit on the trial shown — which
// point starts the half turn that holds the others (none for a failure),
// why each of the N starts has probability 1/2^(N-1), why the events add
// up — and the successes counted by their start (`WatchStarts`), which
// the engine counts while the proof is shown, at every speed. The steps'
// general sentences are the analytical solution's, word for word (the
// texts' "proof" table). What the steps and the counts say is worked out
// without a page (stepsOf, startsOf, tested in node); Proof is the part
// of the view.
'use strict';

const HemiquestWatchProof = (() => {
  const texts = typeof HemiquestTexts !== 'undefined' ? HemiquestTexts : require('./page-texts.js');
  const fill = (pattern, ...values) => texts.fill(pattern, values.map(String));
  const fixed = (x, digits, separator) => x.toFixed(digits).replace('.', separator);
  // Trials counted again for each answer while the proof catches up with
  // a run shown without it: about a tenth of a second of the engine's.
  const kCatchUp = 300000;

  // What one start's probability is as the run's method sees it: a^(N-1)
  // while the starts exclude each other, an N-th of the answer once they
  // overlap, and for a bad method, which only sees a start whose half turn
  // does not cross the top, (N+1)/(N 2^N).
  function shareOf(run, wrong) {
    const n = run.points;
    if (wrong) return (n + 1) / (n * 2 ** n);
    return run.arcValue <= 0.5 ? run.arcValue ** (n - 1) : run.answer / n;
  }

  // The three steps on `trial` (null before the first): each with its
  // title, its general sentences, what it says of this trial and whether
  // it is lit; the first also with its state ("start", "none", "missed"
  // where a bad method fails a set that lies in a half turn) and, for a
  // bad method, the step it breaks. A formula worked out for the run is one
  // value of its text, so that a text written right to left keeps it whole,
  // left to right.
  function stepsOf(run, trial, p, separator, wrong) {
    const n = run.points, half = run.semicircle, a = run.arcText, power = 2 ** (n - 1);
    const success = Boolean(trial && trial.success);
    const start = { key: 'start', title: half ? p.stepStart : fill(p.stepStartArc, a), why: half ? p.stepStartWhy : '',
                    here: '', lit: Boolean(trial), state: '' };
    if (trial && success) {
      start.state = 'start';
      start.here = half ? fill(p.startHere, trial.start + 1) : fill(p.startHereArc, trial.start + 1, a);
    } else if (trial && wrong && trial.compare && trial.compare.success) {
      start.state = 'missed';
      start.here = fill(p.badMissed, trial.compare.start + 1, run.method);
    } else if (trial) {
      start.state = 'none';
      start.here = half ? p.startNone : fill(p.startNoneArc, a);
    }
    if (wrong) {
      start.broken = fill(p.badBreaks, run.method, fixed(shareOf(run, true), 4, separator), `1/${power}`, run.limitText);
    }
    const each = run.arcValue ** (n - 1);
    const chance = { key: 'chance', title: half ? p.stepChance : p.stepChanceArc, why: half ? p.stepChanceWhy : '',
                     here: half ? fill(p.chanceHere, n, `(1/2)^${n - 1} = 1/${power}`) :
                       fill(p.chanceArc, a, `(${a})^(N-1)`, n, `(${a})^${n - 1} = ${fixed(each, 4, separator)}`),
                     lit: success };
    let sum = fill(p.sumHere, `${n} × 1/${power} = ${fixed(n / power, 4, separator)}`);
    if (!half) {
      sum = run.arcValue < 0.5 ?
        fill(p.sumArcShort, `${n} × ${fixed(each, 4, separator)} = ${fixed(n * each, 4, separator)}`) :
        fill(p.sumArcLong, run.answerText);
    }
    const add = { key: 'sum', title: p.stepSum, why: half ? p.stepSumWhy : '', here: sum, lit: success };
    return [start, chance, add];
  }

  // The counts by start: an item per point in drawing order with its count,
  // its share of the trials and the share expected; the note that says
  // what is counted; their sum; and, while the trials before the proof was
  // shown are counted again, how far that is.
  function startsOf(run, starts, p, separator, wrong) {
    const trials = run.count.trials, expected = shareOf(run, wrong);
    const counts = starts ? starts.counts : new Array(run.points).fill(0);
    const items = counts.map((c, i) => ({
      count: c, share: trials ? c / trials : 0, expected,
      text: fill(p.startsItem, i + 1, texts.counted(p.startsTrials, c), trials ? fixed(c / trials, 4, separator) : '–',
                 fixed(expected, 4, separator)),
    }));
    const sum = counts.reduce((s, c) => s + c, 0);
    const note = wrong ? fill(p.startsBad, fixed(expected, 4, separator), `1/${2 ** (run.points - 1)}`) :
      fill(p.startsGood, fixed(expected, 4, separator));
    const catching = starts && starts.behind > 0 ? fill(p.startsCatching, starts.trials, trials) : '';
    return { items, note, sum, total: texts.counted(p.startsSum, sum), catching };
  }

  const element = (tag, props = {}, children = []) => {
    const e = Object.assign(document.createElement(tag), props);
    e.append(...children);
    return e;
  };

  // The proof's part of the view: its button beside the answer's, its
  // panel above the chart, its marks on the circle.
  class Proof {
    constructor(view, p) {
      this.view = view;
      this.p = p;
      this.on = false;
      this.offered = true;
      this.toggle = element('button', { id: 'WatchProof', type: 'button', textContent: p.toggle });
      this.toggle.setAttribute('aria-pressed', 'false');
      this.toggle.setAttribute('aria-controls', 'WatchProofSteps');
      this.steps = ['start', 'chance', 'sum'].map((key) => {
        const li = element('li', { className: 'watch-step' }, [element('h3'), element('p', { className: 'watch-step-why' }),
          element('p', { className: 'watch-step-here' }), element('p', { className: 'watch-step-broken', hidden: true })]);
        li.dataset.step = key;
        return li;
      });
      this.starts = element('ol', { id: 'WatchStarts' });
      this.note = element('p', { className: 'watch-starts-note' });
      this.sum = element('p', { id: 'WatchStartsSum' });
      this.catching = element('p', { id: 'WatchStartsCatching', hidden: true });
      this.panel = element('section', { id: 'WatchProofSteps', hidden: true }, [
        element('h2', { textContent: p.title }), element('ol', { className: 'watch-steps' }, this.steps),
        element('h2', { textContent: p.startsTitle }), this.starts, this.sum, this.catching, this.note]);
      this.panel.setAttribute('aria-label', p.title);
      this.toggle.addEventListener('click', () => this.show(!this.on));
    }

    // Beside the answer's button, and above the chart.
    mount(v) {
      v.answer.after(this.toggle);
      v.chart.before(this.panel);
    }

    // The proof is the circle's: on the sphere neither its button nor its
    // steps are shown, and the engine counts no starts.
    offer(offered) {
      if (offered === this.offered) return;
      this.offered = offered;
      this.toggle.hidden = !offered;
      if (!offered && this.on) this.show(false);
    }

    show(on) {
      this.on = on;
      this.toggle.setAttribute('aria-pressed', String(on));
      this.panel.hidden = !on;
      this.view.v.view.dataset.proof = String(on);
      this.ask().catch((e) => this.view.failed(e));
      this.view.touch();
    }

    // The engine counts the starts while the proof is shown, the run's
    // trials so far counted again a piece at an answer.
    ask() {
      const view = this.view, run = view.run, generation = run.generation;
      return view.engine.ask({ kind: 'starts', on: this.on, limit: kCatchUp }).then((r) => {
        if (generation !== run.generation || this.on !== Boolean(r.result)) return undefined;
        run.count = { ...run.count, starts: r.result };
        view.touch();
        return r.result && r.result.behind > 0 ? this.ask() : undefined;
      });
    }

    // A new run: the engine counts its starts from its first trial.
    restarted() {
      if (this.on) this.ask().catch((e) => this.view.failed(e));
    }

    // The steps and the counts on the trial shown, and its start on the
    // circle.
    draw(colours) {
      if (!this.on) return;
      const { run, t, v } = this.view, wrong = this.wrong();
      const steps = stepsOf(run, run.last, this.p, t.decimalSeparator, wrong);
      steps.forEach((s, i) => {
        const li = this.steps[i], [title, why, here, broken] = li.children;
        title.textContent = s.title;
        why.textContent = s.why;
        why.hidden = !s.why;
        here.textContent = s.here;
        here.hidden = !s.here;
        broken.hidden = !s.broken;
        broken.textContent = s.broken || '';
        li.dataset.lit = String(s.lit);
        li.dataset.broken = String(Boolean(s.broken));
        if (s.lit) li.setAttribute('aria-current', 'step');
        else li.removeAttribute('aria-current');
        if (s.state !== undefined) li.dataset.state = s.state;
      });
      const s = startsOf(run, run.count.starts, this.p, t.decimalSeparator, wrong);
      while (this.starts.children.length > s.items.length) this.starts.lastChild.remove();
      while (this.starts.children.length < s.items.length) {
        this.starts.append(element('li', {}, [element('span'), element('span', { className: 'watch-share' },
          [element('span', { className: 'watch-share-bar' }), element('span', { className: 'watch-share-expected' })])]));
      }
      const start = run.last && run.last.success ? run.last.start : -1;
      s.items.forEach((item, i) => {
        const li = this.starts.children[i], [text, bar] = li.children;
        text.textContent = item.text;
        li.dataset.count = String(item.count);
        li.dataset.current = String(i === start);
        // The bar's full width is twice the share expected, whose mark is
        // in the middle.
        bar.firstChild.style.inlineSize = `${Math.min(100, (50 * item.share) / item.expected)}%`;
      });
      this.sum.textContent = s.total;
      this.sum.dataset.sum = String(s.sum);
      this.note.textContent = s.note;
      this.catching.hidden = !s.catching;
      this.catching.textContent = s.catching;
      v.view.dataset.startsBehind = String(run.count.starts ? run.count.starts.behind : -1);
      this.mark(v.circle, run.last, colours);
    }

    // The points numbered as drawn while the proof is shown, as Method 4
    // numbers them: the steps and the counts name them so.
    numbered(why, trial) {
      return this.on && !why.numbered ? { ...why, numbered: trial.drawn } : why;
    }

    wrong() {
      return self.hqFacts.methods[this.view.run.method - 1].wrong;
    }

    // The start and the arc it starts, outside the circle; for a bad
    // method's miss, the half turn it did not see, dashed across the top.
    mark(canvas, trial, c) {
      if (!trial || !canvas.clientWidth) return;
      const success = trial.success, missed = !success && trial.compare && trial.compare.success;
      if (!success && !missed) return;
      const at = trial.drawn[success ? trial.start : trial.compare.start];
      const length = success ? this.view.run.arcValue : 0.5;
      const size = canvas.clientWidth, g = canvas.getContext('2d');
      const cx = size / 2, cy = size / 2, r = size * 0.42;
      const angle = (x) => (x - 0.25) * 2 * Math.PI;
      const colour = success ? c.good : c.bad;
      g.save();
      g.strokeStyle = colour;
      // Outside the points' numbers (at 1.1 r), inside the canvas (1.19 r).
      g.lineWidth = r * 0.025;
      g.setLineDash(success ? [] : [r * 0.06, r * 0.04]);
      g.beginPath();
      g.arc(cx, cy, r * 1.165, angle(at), angle(at + length));
      g.stroke();
      g.setLineDash([]);
      // A ring round the start, clear of its number.
      g.lineWidth = r * 0.014;
      g.beginPath();
      g.arc(cx + r * Math.cos(angle(at)), cy + r * Math.sin(angle(at)), r * 0.068, 0, 2 * Math.PI);
      g.stroke();
      g.restore();
    }
  }

  return { stepsOf, startsOf, shareOf, Proof };
})();

if (typeof module !== 'undefined') module.exports = HemiquestWatchProof;
