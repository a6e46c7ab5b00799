// SPDX-License-Identifier: MIT
// The window's controls on the page: the four method buttons start a run
// in the worker; its sample lines fill Memo2 and its result message shows
// as a modal message. The texts of the window are not written here: they
// come from texts/ and the catalogues through the build (texts.js), in the
// language of ?lang=xx or else the browser's.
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
  // field loses the focus, a text that is not a number read as 1.
  function pointCount(field) {
    const n = Number.parseInt(field.value, 10);
    const value = Number.isNaN(n) ? 1 : Math.min(10, Math.max(1, n));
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

  function start(engine, t) {
    const image = document.getElementById('Image1');
    const seed = seedFromAddress();
    let presses = 0n;
    const memo = document.getElementById('Memo2');
    const field = document.getElementById('SpinEdit1');
    const buttons = kButtons.map((id) => document.getElementById(id));
    memo.addEventListener('click', () => drawCaretLine(engine, memo, field, image));
    for (const id of ['Label1', 'Label2']) document.getElementById(id).textContent = t.captions[id];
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
    document.documentElement.lang = chosen.language;
    document.body.dataset.language = chosen.language;
    HemiquestEngineClient.start()
      .then((engine) => start(engine, self.hqTexts[chosen.language]))
      .catch((e) => {
        document.body.dataset.state = 'failed';
        console.error(e);
      });
  });
})();
