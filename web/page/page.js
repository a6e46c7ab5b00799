// SPDX-License-Identifier: MIT
// The window's controls on the page, each at the window's own rectangle:
// the four method buttons start a run in the worker; its sample lines fill
// Memo2 and its result message shows in a modal dialog; the spoiler
// button brings the analytical solution to the front and back. The texts
// and the rectangles of the window are not written here: they come from
// texts/, the catalogues and the window through the build (texts.js), in
// the language of ?lang=xx or else the browser's. The address's values
// (?points=, ?seed=, ?lang=) that cannot be used are named in a notice,
// always as text. The keys, the tab order and the names a screen reader
// hears are the window's. The field reads its text by the window's own
// rule (field-rule.js).
'use strict';

(() => {
  const kButtons = ['ErrorBtn1', 'ErrBtn2', 'SearchBtn3', 'SearchBtn4'];

  // The point count's range and first value, and each method's fixed point
  // count, as the program has them (texts.js).
  const facts = () => self.hqFacts;
  const kMinPoints = facts().points.min, kMaxPoints = facts().points.max, kFirstPoints = facts().points.first;
  const kLargestSeed = 2n ** 64n - 1n;

  // What the address asks for (?points=S presets the field; ?seed=S makes
  // the presses repeatable: press k is block k of S, as in a window started
  // with --seed S), and a notice for each value that cannot be used (its
  // default is used instead).
  function readAddress(query, t, languages) {
    const notices = [];
    const { shown } = HemiquestTexts;
    const address = HemiquestTexts.readAddress(query, facts());
    for (const [name, value] of address.refused) {
      if (name === 'points')
        notices.push(HemiquestTexts.fill(t.notices.points, [shown(value), kMinPoints, kMaxPoints, kFirstPoints]));
      if (name === 'seed') notices.push(HemiquestTexts.fill(t.notices.seed, [shown(value), String(kLargestSeed)]));
    }
    if (languages.refused)
      notices.push(HemiquestTexts.fill(t.notices.lang, [shown(query.get('lang')), languages.all.join(', ')]));
    return { points: address.points, seed: address.seed, notices };
  }

  // The notices above the page, as text, until OK closes them.
  function showNotices(notices, t) {
    if (notices.length === 0) return;
    const box = document.getElementById('Notice');
    const ok = document.getElementById('NoticeOk');
    ok.textContent = t.ok;
    ok.addEventListener('click', () => {
      box.hidden = true;
      fitToWindow();
      document.getElementById('Memo1').focus();
    });
    box.hidden = false;
    const text = document.getElementById('NoticeText');
    text.textContent = notices.join('\n');  // the height they take, for the layout
    // Written again once the region is there, so that a screen reader
    // reads it.
    requestAnimationFrame(() => {
      text.textContent = '';
      text.textContent = notices.join('\n');
    });
  }

  function freshSeed() {
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return (BigInt(words[0]) << 32n) | BigInt(words[1]);
  }

  const clamped = (n) => Math.min(kMaxPoints, Math.max(kMinPoints, n));

  // The field's text as the window converts it, by the window's own rule
  // (field-rule.js): a number, or null for any other text.
  const fieldNumber = (text) => HemiquestFieldRule.read(text);

  // The field's value as the window reads it: clamped to 1..10 when the
  // field loses the focus; a text that is not a number stays, and reads
  // as 1.
  function pointCount(field) {
    const n = fieldNumber(field.value);
    if (n === null) return kMinPoints;
    setField(field, clamped(n));
    return clamped(n);
  }

  function setField(field, value) {
    field.value = String(value);
    field.setAttribute('aria-valuenow', field.value);
  }

  // A step of the field as the window's arrow keys take it: by one, and
  // stopping at the bounds (from a number beyond them, at the nearer one);
  // from text that is not a number as from the minimum.
  function step(field, steps) {
    const value = fieldNumber(field.value) ?? kMinPoints;
    setField(field, value === clamped(value) ? clamped(value + steps) : clamped(value));
    field.select();
  }

  // The window's field keys: Up and Down step; Page Up, Page Down and Enter
  // do nothing there; of the printable keys only digits, signs and the
  // decimal separator type.
  function fieldKeys(field, separator) {
    const refused = (key) => key.length === 1 && !/[0-9+-]/.test(key) && key !== separator;
    field.addEventListener('keydown', (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      if (e.key === 'ArrowUp' || e.key === 'ArrowDown') step(field, e.key === 'ArrowUp' ? 1 : -1);
      else if (!['PageUp', 'PageDown', 'Enter'].includes(e.key) && !refused(e.key)) return;
      e.preventDefault();
    });
    // The wheel does not change the count, as in the window.
    field.addEventListener('wheel', (e) => {
      if (document.activeElement === field) e.preventDefault();
    }, { passive: false });
  }

  // The field's step buttons, over the right of its rectangle as in the
  // window, for a mouse, a pen and a finger alike: a press steps once and
  // gives the focus to the field; held, it repeats after 400 ms, then
  // every 100 ms.
  function stepButtons(field) {
    const steps = document.getElementById('SpinEdit1Steps');
    for (const edge of ['left', 'top', 'width', 'height']) steps.style[edge] = field.style[edge];
    let timer = null;
    const stop = () => {
      clearTimeout(timer);
      clearInterval(timer);
      timer = null;
    };
    for (const button of steps.querySelectorAll('button')) {
      const by = Number(button.dataset.step);
      button.addEventListener('pointerdown', (e) => {
        if (e.button !== 0) return;
        e.preventDefault();  // the focus goes to the field, not to the button
        button.setPointerCapture(e.pointerId);
        field.focus();
        step(field, by);
        stop();
        timer = setTimeout(() => { timer = setInterval(() => step(field, by), 100); }, 400);
      });
      for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) button.addEventListener(end, stop);
    }
  }

  // The line of the caret (or of the selection's start), as the memo
  // holds it however it wraps, as much of it as the window reads.
  function caretLine(memo, maxLength) {
    const before = memo.value.slice(0, memo.selectionStart);
    const first = before.lastIndexOf('\n') + 1;
    const end = memo.value.indexOf('\n', first);
    return memo.value.slice(first, end < 0 ? undefined : end).slice(0, maxLength);
  }

  // Memo2's click: the caret's line on Image1, pixel for pixel as the
  // window draws it; where a value too large stops the drawing, what was
  // drawn stays and the window's message says why.
  function drawCaretLine(engine, t, memo, field, image) {
    return engine.draw(caretLine(memo, t.maxText), pointCount(field), image.width, image.height)
      .then((reply) => {
        const picture = new ImageData(new Uint8ClampedArray(reply.rgba.buffer), image.width, image.height);
        image.getContext('2d').putImageData(picture, 0, 0);
        // What was drawn is described too, as the window describes it.
        image.setAttribute('aria-description', HemiquestTexts.description(t, reply.summary));
        document.body.dataset.drawn = String(Number(document.body.dataset.drawn || 0) + 1);
        if (!reply.whole) return showMessage(t.errors.overflow, memo);
        return undefined;
      });
  }

  // What draws: a click (a tap too) that ends in the text, not on the
  // scroll bar, once for a double click; and Ctrl+Enter, as the window's
  // shortcut. Nothing while a run or its message holds the page.
  function drawOnClick(memo, draw, blocked) {
    memo.addEventListener('click', (e) => {
      if (blocked() || e.detail > 1 || e.offsetX >= memo.clientWidth || e.offsetY >= memo.clientHeight) return;
      draw();
    });
    memo.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' || !e.ctrlKey || e.altKey || e.metaKey || e.shiftKey) return;
      e.preventDefault();
      if (!blocked()) draw();
    });
  }

  // The result message, modal as the window's: the page's title over the
  // text, OK focused; Enter (on OK) and Escape close it, and the focus goes
  // back where it was. Resolves when it is closed.
  function showMessage(text, returnTo) {
    const dialog = document.getElementById('Message');
    document.getElementById('MessageTitle').textContent = document.title;
    document.getElementById('MessageText').textContent = text;
    return new Promise((closed) => {
      dialog.addEventListener('close', () => {
        if (returnTo && returnTo.isConnected) returnTo.focus();
        closed();
      }, { once: true });
      dialog.showModal();
      document.getElementById('MessageOk').focus();
    });
  }

  // Enter presses a button as Space does, once however long it is held.
  function pressOnce(button) {
    button.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && e.repeat) e.preventDefault();
    });
  }

  // A design pixel is 0.8 of a CSS pixel at scale 1, as of a Qt window's
  // device-independent pixel.
  const kDesignToCss = 96 / 120;
  // Half the window's size: its 16-pixel text at 8, as small as it reads.
  const kSmallestScale = 0.5;

  // The window's faces, as its controls have them (texts.js): the window's
  // own for the page's text, and the credit line's and the spoiler
  // button's; as CSS variables for the page's own boxes too.
  function setFonts(fonts) {
    const root = document.documentElement.style;
    for (const [id, [pixels, bold, underline]] of Object.entries(fonts)) {
      root.setProperty(`--font-${id}`, `${pixels * kDesignToCss}px`);
      const style = id === 'Form1' ? document.body.style : document.getElementById(id).style;
      style.fontSize = `var(--font-${id})`;
      style.fontWeight = bold ? 'bold' : 'normal';
      if (underline) style.textDecoration = 'underline';
    }
  }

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
    // Below the notices while they are open, not under them.
    const notice = document.getElementById('Notice');
    const top = notice.hidden ? 0 : notice.offsetHeight;
    const fit = Math.min(window.innerWidth / width, (window.innerHeight - top) / height);
    const scale = Math.max(kSmallestScale, fit);
    const left = Math.max(0, (window.innerWidth - width * scale) / 2);
    form.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    // A fitting page has nothing to scroll (the fraction of a pixel it may
    // overshoot would otherwise bring a scroll bar, and a smaller fit).
    document.documentElement.style.overflow = scale > fit ? 'auto' : 'hidden';
    document.body.dataset.scale = String(scale);
    // The page's own boxes (the message, the notices) grow with it.
    document.documentElement.style.setProperty('--scale', String(scale));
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
    // The method buttons' too: they wait, disabled, for the engine, and stay
    // so where it cannot run.
    for (const id of ['Label1', 'Label2', 'ShowHideBtn', ...kButtons])
      document.getElementById(id).textContent = t.captions[id];
  }

  // Names for assistive technology where the window's differs from what
  // the page shows (the buttons are named by their captions, the credit
  // line by its text).
  function nameControls(t) {
    for (const [id, name] of Object.entries(t.names)) document.getElementById(id).setAttribute('aria-label', name);
  }

  // While a run is under way the window waits: no button takes a press,
  // and the list tells that it is being filled.
  function setBusy(busy) {
    for (const id of [...kButtons, 'ShowHideBtn']) document.getElementById(id).disabled = busy;
    document.getElementById('Memo2').setAttribute('aria-busy', String(busy));
    document.getElementById('Panel1').setAttribute('aria-busy', String(busy));
  }

  // The engine could not start, or stopped: the buttons stay as they are,
  // and a notice says so.
  let engineStopped = false;
  function engineFailed(t, error) {
    engineStopped = true;
    document.body.dataset.state = 'failed';
    console.error(error);
    showNotices([t.notices.engine], t);
    fitToWindow();
  }

  function start(engine, t, preset) {
    const image = document.getElementById('Image1');
    const seed = preset.seed;
    let presses = 0n;
    let holding = false;  // a run or its message holds the page
    const memo = document.getElementById('Memo2');
    const field = document.getElementById('SpinEdit1');
    const buttons = kButtons.map((id) => document.getElementById(id));
    const draw = () => {
      holding = true;
      // An engine that stopped is told by onFailure.
      drawCaretLine(engine, t, memo, field, image).catch(() => {}).finally(() => {
        holding = false;
      });
    };
    drawOnClick(memo, draw, () => holding);
    buttons.forEach((button, i) => {
      button.addEventListener('click', () => {
        if (holding) return;
        holding = true;
        const method = i + 1;
        const runSeed = seed === null ? freshSeed() : seed;
        const block = seed === null ? 0n : presses++;
        memo.value = '';
        setBusy(true);
        document.body.dataset.state = 'running';
        const points = facts().methods[i].fixedPoints || pointCount(field);
        engine.run(method, points, runSeed, block, t.decimalSeparator)
          .then((reply) => {
            const r = reply.result;
            document.body.dataset.lastRunMs = reply.milliseconds.toFixed(1);
            setBusy(false);
            memo.value = HemiquestTexts.listedLines(t, r).join('\n');
            document.body.dataset.state = 'message';
            return showMessage(HemiquestTexts.resultMessage(t, r), button);
          }, () => {
            // The engine stopped under the run (onFailure puts up the
            // notice): said as the window says what stops a run, in a
            // message.
            setBusy(false);
            return showMessage(t.notices.engine, button);
          })
          .finally(() => {
            setBusy(false);
            holding = false;
            document.body.dataset.state = engineStopped ? 'failed' : 'idle';
          });
      });
      button.disabled = false;
    });
    // For the benchmark: from navigation to a page that takes a press.
    document.body.dataset.readyMs = performance.now().toFixed(0);
    document.body.dataset.state = 'idle';
  }

  // What works before the engine is there: the texts, the field, the
  // spoiler, the keyboard.
  function prepare(engine, t, preset) {
    setFonts(facts().fonts);
    placeControls(t.layout);
    showTexts(t);
    nameControls(t);
    document.getElementById('MessageOk').textContent = t.ok;
    document.getElementById('MessageOk').addEventListener('click', () => document.getElementById('Message').close());
    const field = document.getElementById('SpinEdit1');
    for (const [name, value] of [['min', kMinPoints], ['max', kMaxPoints], ['aria-valuemin', kMinPoints],
                                 ['aria-valuemax', kMaxPoints]])
      field.setAttribute(name, String(value));
    field.setAttribute('value', String(kFirstPoints));
    setField(field, preset.points ?? kFirstPoints);
    field.maxLength = HemiquestFieldRule.maxLength();
    fieldKeys(field, t.decimalSeparator);
    stepButtons(field);
    // Leaving the field sets a number out of range to the nearer end.
    field.addEventListener('blur', () => pointCount(field));
    document.getElementById('ShowHideBtn').addEventListener('click', toggleSpoiler);
    for (const id of [...kButtons, 'ShowHideBtn', 'NoticeOk']) pressOnce(document.getElementById(id));
    showNotices(preset.notices, t);
    fitToWindow();
    window.addEventListener('resize', fitToWindow);
    // The focus in Memo1, its text from the top, as the window opens.
    const first = document.getElementById('Memo1');
    first.setSelectionRange(0, 0);
    first.focus();
    first.scrollTop = 0;
  }

  document.addEventListener('DOMContentLoaded', () => {
    const query = new URLSearchParams(location.search);
    const chosen = HemiquestTexts.choose(self.hqTexts, query.get('lang'), navigator.languages);
    const t = self.hqTexts[chosen.language];
    document.documentElement.lang = chosen.language;
    document.body.dataset.language = chosen.language;
    const preset = readAddress(query, t, chosen);
    const engine = HemiquestEngineClient.engine(t.maxText);
    prepare(engine, t, preset);
    engine.onFailure((e) => engineFailed(t, e));
    engine.ready.then(() => start(engine, t, preset), () => {});
  });
})();
