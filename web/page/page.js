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
    // Without a seed the page chooses one, so that a link can give it.
    return { points: address.points, seed: address.seed ?? freshSeed(), embed: address.embed, notices };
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

  const { freshSeed } = HemiquestEngineClient;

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
  // holds it however it wraps: where it starts in the text, and all of it.
  function caretLineAt(memo) {
    const before = memo.value.slice(0, memo.selectionStart);
    const start = before.lastIndexOf('\n') + 1;
    const end = memo.value.indexOf('\n', start);
    return { start, text: memo.value.slice(start, end < 0 ? undefined : end) };
  }

  // As much of the caret's line as the window reads.
  const caretLine = (memo, maxLength) => caretLineAt(memo).text.slice(0, maxLength);

  // The window's text boxes have a scroll bar as wide as its style's (14
  // pixels, at every scale; texts.js); the browser's may be wider, narrower
  // or drawn over the text. The margin on the scroll bar's side (the right,
  // or the left in a box written right to left) takes the difference, so that
  // a row holds what the window's holds: a sample line too long for a row
  // breaks where the next character no longer fits, as the window breaks
  // it (its commas and digits give Unicode's rules no place to break).
  function matchRows(box) {
    const windowBar = facts().list.scrollBar;
    const style = getComputedStyle(box);
    const border = parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth);
    const bar = box.offsetWidth - box.clientWidth - border;
    box.style.paddingInlineEnd = `${Math.max(0, parseFloat(style.paddingInlineStart) + windowBar - bar)}px`;
  }

  // The line drawn, marked in Memo2 as the window marks it: a background
  // across all its rows, until the next drawing, a run (which empties the
  // list) or an edit that changes that line; an edit elsewhere moves it
  // along with its line. The rows are found by laying the text out again,
  // unseen, at the list's width, margins and font; the mark over the text
  // (it lets the clicks through) follows the list's scrolling. The list
  // keeps its own editing.
  function lineMark(memo) {
    const back = document.getElementById('Memo2Back');
    const sheet = back.querySelector('.sheet'), rows = back.querySelector('.rows');
    const bar = back.querySelector('.mark');
    for (const edge of ['left', 'top', 'width', 'height']) back.style[edge] = memo.style[edge];
    let mark = null;  // the marked line: where it starts in the text, and its text
    let value = memo.value;
    const scroll = () => { sheet.style.transform = `translateY(${-memo.scrollTop}px)`; };
    const show = () => {
      back.style.paddingInlineEnd = memo.style.paddingInlineEnd;
      bar.hidden = mark === null;
      rows.textContent = '';
      if (mark === null) return;
      // The text up to the line, and the line (an empty one a row high).
      const line = document.createElement('span');
      line.textContent = mark.text || '\u200b';
      rows.append(value.slice(0, mark.start), line);
      const padding = getComputedStyle(back);
      Object.assign(bar.style, { top: `${line.offsetTop}px`, height: `${line.offsetHeight}px`,
                                 left: `-${padding.paddingLeft}`, right: `-${padding.paddingRight}` });
      scroll();
    };
    // An edit, as the window follows it: the mark goes when the line's
    // text changed, when the line no longer starts a line, or when the edit
    // took the whole line; text before it moves it.
    const follow = () => {
      const now = memo.value;
      if (mark !== null) {
        let p = 0;
        while (p < value.length && p < now.length && value[p] === now[p]) p++;
        let s = 0;
        while (s < value.length - p && s < now.length - p && value[value.length - 1 - s] === now[now.length - 1 - s]) s++;
        const oldEnd = value.length - s, newEnd = now.length - s;
        const { start, text } = mark;
        const taken = oldEnd > p && p <= start && oldEnd >= start + text.length;
        const moved = oldEnd <= start ? start + newEnd - oldEnd : p < start ? newEnd : start;
        const end = moved + text.length;
        const kept = !taken && (moved === 0 || now[moved - 1] === '\n') && now.slice(moved, end) === text &&
                     (end === now.length || now[end] === '\n');
        mark = kept ? { start: moved, text } : null;
      }
      value = now;
      show();
    };
    memo.addEventListener('input', follow);
    memo.addEventListener('scroll', scroll);
    // The list's rows change with its width and with the font's arrival.
    new ResizeObserver(show).observe(memo);
    document.fonts.addEventListener('loadingdone', show);
    return {
      set(line) {
        value = memo.value;
        mark = line;
        show();
      },
      clear() {
        value = memo.value;
        mark = null;
        show();
      },
    };
  }

  // Memo2's click: the caret's line on Image1, pixel for pixel as the
  // window draws it; where a value too large stops the drawing, what was
  // drawn stays and the window's message says why.
  function drawCaretLine(engine, t, memo, field, image, mark) {
    mark.set(caretLineAt(memo));
    // In the column the drawing comes into sight over the list.
    if (document.body.dataset.layout === 'column') image.scrollIntoView({ block: 'nearest' });
    return drawLine(engine, t, caretLine(memo, t.maxText), pointCount(field), image, memo);
  }

  // The line on Image1 at the size it has; `again` for the same line
  // drawn anew at another size, which says nothing new.
  function drawLine(engine, t, line, points, image, memo, again = false) {
    redrawDiagram = () => drawLine(engine, t, line, points, image, memo, true).catch(() => {});
    const { width, height } = image;
    return engine.draw(line, points, width, height)
      .then((reply) => {
        if (image.width !== width || image.height !== height) return undefined;  // resized since: drawn again
        const picture = new ImageData(new Uint8ClampedArray(reply.rgba.buffer), width, height);
        image.getContext('2d').putImageData(picture, 0, 0);
        if (again) return undefined;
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

  // The About box, as the window's F1 opens it: its title over the
  // paragraphs every edition's says (texts.js), the licence's with the
  // link to the index of the licences of what the page holds; modal, OK
  // focused; Enter (on OK) and Escape close it, and the focus goes back
  // where it was.
  const kLicenceParagraph = 2;  // the version's, what it teaches, the licence's, the credit's
  function fillAbout(t) {
    document.getElementById('AboutTitle').textContent = t.about.title;
    const text = document.getElementById('AboutText');
    const licences = document.getElementById('AboutLicences');
    t.about.paragraphs.forEach((paragraph, i) => {
      const p = document.createElement('p');
      p.textContent = paragraph;
      if (i === kLicenceParagraph) p.append(licences);
      text.append(p);
    });
    const ok = document.getElementById('AboutOk');
    ok.textContent = t.ok;
    const dialog = document.getElementById('About');
    // Closed at once, the focus back with it (the dialog's close event
    // comes later, after a key that may already have gone elsewhere).
    const close = () => {
      dialog.close();
      if (aboutReturnTo && aboutReturnTo.isConnected) aboutReturnTo.focus();
    };
    ok.addEventListener('click', close);
    dialog.addEventListener('cancel', (e) => {
      e.preventDefault();
      close();
    });
  }

  let aboutReturnTo = null;
  function showAbout() {
    aboutReturnTo = document.activeElement;
    document.getElementById('About').showModal();
    document.getElementById('AboutOk').focus();
  }

  // F1, in the window view, where nothing holds the page (a run, its
  // message, or the About box itself), as the window's.
  function aboutOnF1() {
    document.addEventListener('keydown', (e) => {
      if (e.key !== 'F1' || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
      if (document.body.dataset.view === 'watch') return;
      e.preventDefault();  // the browser's own help
      if (document.querySelector('dialog[open]') || document.body.dataset.state === 'running') return;
      showAbout();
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
  // pixels, relative to its parent), as the window places it; in a
  // language written right to left its mirror image on the panel, as the
  // window mirrors it: the list on the left, the texts on the right, the
  // button columns swapped (the diagram's picture is not mirrored, only
  // its place).
  function placeControls(layout, rightToLeft) {
    const panel = layout.Panel1, credit = layout.StaticText1;
    for (const [id, place] of Object.entries(layout)) {
      const style = document.getElementById(id).style;
      const mirrored = rightToLeft && id !== 'Panel1' && id !== 'StaticText1';
      const left = mirrored ? panel[2] - place[0] - place[2] : place[0];
      [left, place[1], place[2], place[3]].forEach((value, i) => {
        style[['left', 'top', 'width', 'height'][i]] = `${value * kDesignToCss}px`;
      });
    }
    const form = document.getElementById('Form1').style;
    form.width = `${panel[2] * kDesignToCss}px`;
    form.height = `${(credit[1] + credit[3]) * kDesignToCss}px`;
    windowSize = { width: panel[2] * kDesignToCss, height: (credit[1] + credit[3]) * kDesignToCss,
                   button: layout.ErrorBtn1[3] * kDesignToCss, diagram: layout.Image1[2] };
  }

  // The window's size in CSS pixels at scale 1, its buttons' height, and
  // the diagram's in pixels (placeControls).
  let windowSize = null;
  // The least size of a target for a finger (WCAG 2.5.5), in CSS pixels.
  const kFingerPx = 44;
  // The browser's zoom since the page opened: a zoom enlarges the window as
  // it enlarges any page, which the fit alone would undo.
  const openedAtRatio = window.devicePixelRatio || 1;
  const zoom = () => Math.max(1, (window.devicePixelRatio || 1) / openedAtRatio);

  // The window as it is where the screen holds it at its width and where a
  // pointer can hit its buttons; else the column (hemiquest.css). The
  // width is the screen's as its media queries see it, which a phone does
  // not widen to the page's.
  function columnLayout(fit) {
    const narrow = window.matchMedia(`(max-width: ${windowSize.width - 0.02}px)`).matches;
    const finger = window.matchMedia('(pointer: coarse)').matches;
    return narrow || (finger && fit * windowSize.button < kFingerPx);
  }

  // The diagram as large as a column allows it, at least the window's, at
  // the screen's pixel density (the window draws a pixel per device
  // pixel too); the window's own size in the window's layout. A new size
  // draws the line drawn again.
  let redrawDiagram = () => {};
  function sizeDiagram(column) {
    const image = document.getElementById('Image1');
    const css = column ? Math.max(windowSize.diagram, Math.min(240, Math.floor(document.documentElement.clientWidth * 0.5)))
                       : 0;
    const pixels = column ? Math.round(css * (window.devicePixelRatio || 1)) : windowSize.diagram;
    document.documentElement.style.setProperty('--diagram', `${css}px`);
    if (image.width === pixels) return;
    image.width = image.height = pixels;
    redrawDiagram();
  }

  // The whole window scaled alike in both directions to fill the browser's
  // as far as it can, centred across it, and further as the browser zooms;
  // never so small that it cannot be read (the page scrolls then). Or, on
  // a narrow screen or under a finger, the column. The layout and the
  // scale are on the body for the tests.
  function fitToWindow() {
    const form = document.getElementById('Form1');
    const { width, height } = windowSize;
    // Below the notices while they are open, not under them.
    const notice = document.getElementById('Notice');
    const top = notice.hidden ? 0 : notice.offsetHeight;
    const fit = Math.min(window.innerWidth / width, (window.innerHeight - top) / height);
    const column = columnLayout(fit);
    document.body.dataset.layout = column ? 'column' : 'window';
    sizeDiagram(column);
    const scale = column ? 1 : Math.max(kSmallestScale, fit * zoom());
    if (column) {
      form.style.transform = '';
      document.documentElement.style.overflow = '';
    } else {
      const left = Math.max(0, (window.innerWidth - width * scale) / 2);
      form.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
      // A fitting page has nothing to scroll (the fraction of a pixel it may
      // overshoot would otherwise bring a scroll bar, and a smaller fit).
      document.documentElement.style.overflow = scale > fit ? 'auto' : 'hidden';
    }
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

  function start(engine, t, preset, mark) {
    const image = document.getElementById('Image1');
    const seed = preset.seed;
    document.body.dataset.seed = String(seed);
    let presses = 0n;
    let holding = false;  // a run or its message holds the page
    const memo = document.getElementById('Memo2');
    const field = document.getElementById('SpinEdit1');
    const buttons = kButtons.map((id) => document.getElementById(id));
    const draw = () => {
      holding = true;
      // An engine that stopped is told by onFailure.
      drawCaretLine(engine, t, memo, field, image, mark).catch(() => {}).finally(() => {
        holding = false;
      });
    };
    drawOnClick(memo, draw, () => holding);
    buttons.forEach((button, i) => {
      button.addEventListener('click', () => {
        if (holding) return;
        holding = true;
        const method = i + 1;
        const runSeed = seed;
        const block = presses++;
        memo.value = '';
        mark.clear();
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
    // The window's mark for the line drawn, in its colour.
    document.documentElement.style.setProperty('--mark', facts().list.mark);
    placeControls(t.layout, t.direction === 'rtl');
    showTexts(t);
    nameControls(t);
    document.getElementById('MessageOk').textContent = t.ok;
    document.getElementById('MessageOk').addEventListener('click', () => document.getElementById('Message').close());
    fillAbout(t);
    aboutOnF1();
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
    // Under a finger a tap in the list draws its line: no on-screen
    // keyboard comes up for it (a keyboard still types in it).
    if (window.matchMedia('(pointer: coarse)').matches) document.getElementById('Memo2').inputMode = 'none';
    for (const id of [...kButtons, 'ShowHideBtn', 'NoticeOk']) pressOnce(document.getElementById(id));
    showNotices(preset.notices, t);
    fitToWindow();
    // The boxes' rows as the window's, again when the browser's scroll
    // bars change (its zoom).
    const matchAll = () => ['Memo1', 'Memo2', 'Memo4'].forEach((id) => matchRows(document.getElementById(id)));
    matchAll();
    window.addEventListener('resize', () => {
      fitToWindow();
      matchAll();
    });
    // The focus in Memo1, its text from the top, as the window opens.
    const first = document.getElementById('Memo1');
    first.setSelectionRange(0, 0);
    first.focus();
    first.scrollTop = 0;
    return lineMark(document.getElementById('Memo2'));
  }

  // ShareLink puts into ShareText, and the clipboard where the browser
  // allows it, the address of what is on screen: in the window view the
  // language, the points and the seed; in the watch view its own settings
  // (watch.js gives them, self.hqWatchShare). Both views show the pair:
  // watch.js takes it into its view and gives it back. A course page's
  // frame (?embed=1) has no use for it.
  function shareControls(t, language, preset) {
    const link = document.createElement('button');
    Object.assign(link, { id: 'ShareLink', type: 'button', textContent: t.share.link });
    const text = document.createElement('input');
    Object.assign(text, { id: 'ShareText', type: 'text', readOnly: true, spellcheck: false });
    text.setAttribute('aria-label', t.share.name);
    const row = document.createElement('div');
    row.id = 'Share';
    row.hidden = preset.embed;
    row.append(link, text);
    document.getElementById('Form1').append(row);
    const credit = document.getElementById('StaticText1').style;
    Object.assign(row.style, { top: credit.top, height: credit.height });
    link.addEventListener('click', () => {
      const watching = location.hash === '#watch' && self.hqWatchShare;
      const settings = watching ? self.hqWatchShare()
                                : { points: pointCount(document.getElementById('SpinEdit1')), seed: preset.seed };
      text.value = HemiquestTexts.shareAddress(location.href, language, settings, Boolean(watching));
      text.select();
      if (navigator.clipboard) navigator.clipboard.writeText(text.value).catch(() => {});
    });
  }

  document.addEventListener('DOMContentLoaded', () => {
    const query = new URLSearchParams(location.search);
    const chosen = HemiquestTexts.pageLanguage(query);
    const t = chosen.t;
    document.body.dataset.language = chosen.language;
    const preset = readAddress(query, t, chosen);
    const engine = HemiquestEngineClient.engine(t.maxText);
    const mark = prepare(engine, t, preset);
    shareControls(t, chosen.language, preset);
    if (preset.embed) document.body.dataset.embed = '1';
    engine.onFailure((e) => engineFailed(t, e));
    engine.ready.then(() => start(engine, t, preset, mark), () => {});
  });
})();
