// SPDX-License-Identifier: MIT
// The sound of "Watch the trials" (`WatchSound`): a toggle, off until
// pressed, after which each trial shown at up to 100 trials a second plays
// a short tone whose pitch follows the measure its method decides on (the
// largest gap for Methods 3 and 4, the spread for Method 2, the largest
// distance of a pair for Method 1), a pure note for a success and two
// falling notes of another timbre for a failure, so that a verdict can be
// told by ear; faster, a quiet note now and then whose pitch follows the
// estimate. With the view's live region, which says the verdicts, a
// student who cannot see the circle can follow a run.
// Nothing sounds by itself: no audio context is made before a user's
// gesture on the page (browsers refuse sound before one), and only trials
// the user plays or steps are heard. Whether the sound is on is kept for
// the visit (sessionStorage), never taken from the address.
'use strict';

const HemiquestWatchSound = (() => {
  const kKept = 'hemiquest-watch-sound';
  const kSlowest = 100;  // the fastest speed (trials a second) whose every trial sounds
  // Two octaves for a measure from 0 to 1, rising with it.
  const kLow = 220, kOctaves = 2;
  const kVolume = 0.22;
  const kSummaryEvery = 0.4;  // seconds between the summary's notes
  const kSummaryVolume = 0.08;
  const kLead = 0.02;  // seconds ahead a tone is set, so that it starts whole
  const kAhead = 0.25;  // tones set further ahead than this catch up

  const pitchOf = (x) => kLow * 2 ** (kOctaves * Math.min(1, Math.max(0, x)));

  // The widest gap between neighbours around the circle, the wrap included.
  function widestGap(drawn) {
    const p = [...drawn].sort((a, b) => a - b);
    let widest = 1 - p[p.length - 1] + p[0];
    for (let i = 1; i < p.length; ++i) widest = Math.max(widest, p[i] - p[i - 1]);
    return widest;
  }

  // The measure a trial's pitch follows: the engine's reason holds it for
  // Methods 1 to 3; Method 4's counts the points it tried, so its pitch
  // follows the points' widest gap, as Method 3's does. A trial on the
  // sphere has no gap to measure: its verdict alone is heard, at the middle
  // of the range.
  const measureOf = (trial, method) => {
    if (!trial.reason) return 0.5;
    return method === 4 ? widestGap(trial.drawn) : trial.reason.measure;
  };

  function kept() {
    try {
      return sessionStorage.getItem(kKept) === 'on';
    } catch {
      return false;  // no storage (a browser's setting): off
    }
  }

  function keep(on) {
    try {
      sessionStorage.setItem(kKept, on ? 'on' : 'off');
    } catch {
      // Kept for this page only.
    }
  }

  class WatchSound {
    // `texts`: the sound's words (texts.js's sound).
    constructor(texts) {
      this.texts = texts;
      this.on = kept();
      this.context = null;
      this.nextAt = 0;
      this.summaryAt = -Infinity;
      this.about = document.createElement('span');
      this.about.id = 'WatchSoundAbout';
      this.about.className = 'watch-quiet';
      this.button = document.createElement('button');
      this.button.id = 'WatchSound';
      this.button.type = 'button';
      this.button.textContent = texts.sound;
      this.button.setAttribute('aria-describedby', this.about.id);
      this.show();
      this.button.addEventListener('click', () => this.toggle());
      // On from an earlier page of the visit: the context waits for the
      // user's first gesture here.
      const gesture = () => {
        if (this.on) this.wake();
      };
      for (const kind of ['pointerdown', 'pointerup', 'keydown']) document.addEventListener(kind, gesture, { capture: true });
    }

    // What the tones mean, for the method's measure (none on the sphere).
    describe(method, onSphere = false) {
      const measure = method === 1 ? this.texts.pairs : method === 2 ? this.texts.spread : this.texts.gaps;
      this.about.textContent = onSphere ? this.texts.verdicts : `${measure} ${this.texts.verdicts}`;
    }

    show() {
      this.button.setAttribute('aria-pressed', String(this.on));
    }

    toggle() {
      this.on = !this.on;
      keep(this.on);
      this.show();
      if (this.on) this.wake();
      else if (this.context) this.context.suspend().catch(() => {});
    }

    // Called from a gesture's handler only.
    wake() {
      const Context = self.AudioContext || self.webkitAudioContext;
      if (!Context) return;
      if (!this.context) {
        this.context = new Context();
        this.out = this.context.createGain();
        this.out.gain.value = 1;
        this.out.connect(this.context.destination);
      }
      if (this.context.state !== 'running') this.context.resume().catch(() => {});
    }

    ready() {
      return this.on && this.context && this.context.state !== 'closed';
    }

    // One note from `at` for `length` seconds, from 0 to `volume` and back
    // without a click: a short rise, then an exponential fall. `notes`: the
    // frequencies, each an equal part of the length.
    note(at, length, volume, type, notes) {
      const c = this.context, tone = c.createOscillator(), envelope = c.createGain();
      tone.type = type;
      tone.frequency.setValueAtTime(notes[0], at);
      notes.slice(1).forEach((f, i) => tone.frequency.setValueAtTime(f, at + ((i + 1) * length) / notes.length));
      const rise = Math.min(0.008, length / 5);
      envelope.gain.setValueAtTime(0, at);
      envelope.gain.linearRampToValueAtTime(volume, at + rise);
      envelope.gain.setValueAtTime(volume, at + length * 0.6);
      envelope.gain.exponentialRampToValueAtTime(0.0001, at + length);
      tone.connect(envelope);
      envelope.connect(this.out);
      tone.start(at);
      tone.stop(at + length + 0.02);
    }

    // The trials just shown, each its tone, spaced as the speed shows them
    // (`speed` trials a second while playing, 0 as fast as the engine runs,
    // null for a step); faster than kSlowest the summary instead.
    trials(shown, method, speed, count) {
      if (!this.ready() || !shown.length) return;
      if (speed === 0 || speed > kSlowest) {
        this.summary(count);
        return;
      }
      const now = this.context.currentTime, gap = speed ? 1 / speed : 0;
      if (!gap || this.nextAt < now + kLead || this.nextAt > now + kAhead) this.nextAt = now + kLead;
      const length = gap ? Math.min(0.12, Math.max(0.025, 0.8 * gap)) : 0.12;
      const volume = kVolume * (speed >= kSlowest ? 0.6 : 1);
      for (const trial of shown) {
        const f = pitchOf(measureOf(trial, method));
        if (trial.success) this.note(this.nextAt, length, volume, 'sine', [f]);
        else this.note(this.nextAt, length, volume * 0.7, 'triangle', [f, f * 2 ** (-4 / 12)]);
        this.nextAt += gap || length;
      }
    }

    // Faster than the ear can follow: a quiet note now and then at the
    // estimate's pitch.
    summary(count) {
      if (!this.ready() || !count.trials) return;
      const now = this.context.currentTime;
      if (now - this.summaryAt < kSummaryEvery) return;
      this.summaryAt = now;
      this.note(now + kLead, 0.15, kSummaryVolume, 'sine', [pitchOf(count.successes / count.trials)]);
    }
  }

  return { WatchSound, pitchOf, measureOf };
})();
