// SPDX-License-Identifier: MIT
// The window's controls on the page, each at the window's own rectangle:
// the four method buttons start a run in the worker; its sample lines fill
// Memo2 and its result message shows as a modal message; the spoiler
// button brings the analytical solution to the front and back. The texts
// and the rectangles of the window are not written here: they come from
// texts/, the catalogues and the window through the build (texts.js), in
// the language of ?lang=xx or else the browser's.
'use strict';

(() => {
  const kButtons = ['ErrorBtn1', 'ErrBtn2', 'SearchBtn3', 'SearchBtn4'];

  // ?seed=S makes the presses repeatable: press k is block k of S, as in a
  // window started with --seed S. Only a whole decimal number counts.
  function seedFromAddress() {
    const text = new URLSearchParams(location.search).get('seed');
    return text !== null && /^[0-9]{1,20}$/.test(text) && BigInt(text) < 2n ** 64n ? BigInt(text) : null;
  }

  function freshSeed() {
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return (BigInt(words[0]) << 32n) | BigInt(words[1]);
  }

  // The field's value as the window reads it: clamped to 1..10 when the
  // field loses the focus; a text that is not a number stays, and reads
  // as 1.
  function pointCount(field) {
    const n = Number.parseInt(field.value, 10);
    if (Number.isNaN(n)) return 1;
    const value = Math.min(10, Math.max(1, n));
    field.value = String(value);
    return value;
  }

  // The line of the caret. The window reads the displayed line, which a
  // long sample line wraps onto several; here the memo's text line.
  function caretLine(memo) {
    const before = memo.value.slice(0, memo.selectionStart);
    const first = before.lastIndexOf('\n') + 1;
    const end = memo.value.indexOf('\n', first);
    return memo.value.slice(first, end < 0 ? undefined : end);
  }

  // Memo2's click: the caret's line on Image1, pixel for pixel as the
  // window draws it.
  function drawCaretLine(engine, memo, field, image) {
    engine.draw(caretLine(memo), pointCount(field), image.width, image.height).then((reply) => {
      const picture = new ImageData(new Uint8ClampedArray(reply.rgba.buffer), image.width, image.height);
      image.getContext('2d').putImageData(picture, 0, 0);
      document.body.dataset.drawn = String(Number(document.body.dataset.drawn || 0) + 1);
    });
  }

  // A design pixel is 0.8 of a CSS pixel at scale 1, as of a Qt window's
  // device-independent pixel.
  const kDesignToCss = 96 / 120;
  // Half the window's size: its 16-pixel text at 8, as small as it reads.
  const kSmallestScale = 0.5;

  // Every control at its rectangle (left, top, width, height in design
  // pixels, relative to its parent), as the window places it.
  function placeControls(layout) {
    for (const [id, place] of Object.entries(layout)) {
      const style = document.getElementById(id).style;
      ['left', 'top', 'width', 'height'].forEach((edge, i) => {
        style[edge] = `${place[i] * kDesignToCss}px`;
      });
    }
    const form = document.getElementById('Form1').style;
    const panel = layout.Panel1, credit = layout.StaticText1;
    form.width = `${panel[2] * kDesignToCss}px`;
    form.height = `${(credit[1] + credit[3]) * kDesignToCss}px`;
  }

  // The whole window scaled alike in both directions to fill the browser's
  // as far as it can, centred across it; never so small that it cannot be
  // read (the page scrolls then). The scale is on the body for the tests.
  function fitToWindow() {
    const form = document.getElementById('Form1');
    const width = form.offsetWidth, height = form.offsetHeight;
    const fit = Math.min(window.innerWidth / width, window.innerHeight / height);
    const scale = Math.max(kSmallestScale, fit);
    const left = Math.max(0, (window.innerWidth - width * scale) / 2);
    form.style.transform = `translate(${left}px, 0) scale(${scale})`;
    // A fitting page has nothing to scroll (the fraction of a pixel it may
    // overshoot would otherwise bring a scroll bar, and a smaller fit).
    document.documentElement.style.overflow = scale > fit ? 'auto' : 'hidden';
    document.body.dataset.scale = String(scale);
  }

  // ShowHideBtn: the analytical solution to the front, or back behind the
  // experimental solutions; Memo4's tag holds which (1 in front).
  function toggleSpoiler() {
    const memo = document.getElementById('Memo4');
    memo.dataset.tag = memo.dataset.tag === '0' ? '1' : '0';
  }

  // The texts that do not change with a run: the explanatory boxes, the
  // credit line (a page of its own, in a new tab) and the captions.
  function showTexts(t) {
    for (const [id, text] of Object.entries(t.memos)) document.getElementById(id).value = text;
    const credit = document.getElementById('StaticText1');
    credit.textContent = t.credit.text;
    if (t.credit.address) credit.href = t.credit.address;
    for (const id of ['Label1', 'Label2', 'ShowHideBtn']) document.getElementById(id).textContent = t.captions[id];
  }

  function start(engine, t) {
    const image = document.getElementById('Image1');
    const seed = seedFromAddress();
    let presses = 0n;
    const memo = document.getElementById('Memo2');
    const field = document.getElementById('SpinEdit1');
    const buttons = kButtons.map((id) => document.getElementById(id));
    memo.addEventListener('click', () => drawCaretLine(engine, memo, field, image));
    // Leaving the field sets a number out of range to the nearer end.
    field.addEventListener('blur', () => pointCount(field));
    document.getElementById('ShowHideBtn').addEventListener('click', toggleSpoiler);
    buttons.forEach((button, i) => {
      button.textContent = t.captions[button.id];
      button.addEventListener('click', () => {
        const method = i + 1;
        const points = method === 1 ? 3 : pointCount(field);
        const runSeed = seed === null ? freshSeed() : seed;
        const block = seed === null ? 0n : presses++;
        memo.value = '';
        buttons.forEach((b) => { b.disabled = true; });
        document.body.dataset.state = 'running';
        engine.run(method, points, runSeed, block, t.decimalSeparator).then((reply) => {
          const r = reply.result;
          buttons.forEach((b) => { b.disabled = false; });
          document.body.dataset.lastRunMs = reply.milliseconds.toFixed(1);
          if (r.error) throw new Error(r.error);
          memo.value = HemiquestTexts.listedLines(t, r).join('\n');
          document.body.dataset.state = 'message';
          // The modal message as the window's ShowMessage: OK focused,
          // Enter and Escape close it.
          window.alert(HemiquestTexts.resultMessage(t, r));
          document.body.dataset.state = 'idle';
        });
      });
      button.disabled = false;
    });
    // For the benchmark: from navigation to a page that takes a press.
    document.body.dataset.readyMs = performance.now().toFixed(0);
    document.body.dataset.state = 'idle';
  }

  document.addEventListener('DOMContentLoaded', () => {
    const chosen = HemiquestTexts.choose(self.hqTexts, new URLSearchParams(location.search).get('lang'),
                                         navigator.languages);
    const t = self.hqTexts[chosen.language];
    document.documentElement.lang = chosen.language;
    document.body.dataset.language = chosen.language;
    placeControls(t.layout);
    showTexts(t);
    fitToWindow();
    window.addEventListener('resize', fitToWindow);
    // The focus in Memo1, its text from the top, as the window opens.
    const first = document.getElementById('Memo1');
    first.setSelectionRange(0, 0);
    first.focus();
    first.scrollTop = 0;
    HemiquestEngineClient.start()
      .then((engine) => start(engine, t))
      .catch((e) => {
        document.body.dataset.state = 'failed';
        console.error(e);
      });
  });
})();
