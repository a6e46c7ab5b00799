// SPDX-License-Identifier: MIT
// The page's words: the language, and a run's lines and message made from
// the program's own patterns (texts.js, written by the desktop build from
// texts/ and the catalogues) and the engine's numbers, which come already
// formatted with the language's separator. No text is written here.
// A classic script, for the page, and a module for node's tests.
'use strict';

const HemiquestTexts = (() => {
  // A letter of a script written right to left, Hebrew's or Arabic's (not
  // their digits or separators, which numbers are written with).
  const kRightToLeft = /(?=\p{L})[\p{sc=Arabic}\p{sc=Hebrew}]/u;

  // A value put into a pattern of Arabic or Hebrew words reads as one piece
  // left to right, between the isolates LRI and PDI (U+2066, U+2069), as
  // the window puts its numbers into its messages: "0,5" and "-3" keep
  // their order, and the words around them keep theirs. A value in the
  // pattern's own script (a phrase put into a sentence) goes in as it is.
  function isolated(value, rightToLeft) {
    return rightToLeft && !kRightToLeft.test(value) ? `\u2066${value}\u2069` : value;
  }

  // As Qt's arg() with several arguments: every marker %1..%9 at once, each
  // once, so that a number's own text is never read again; isolated as
  // above where the pattern is right to left (`plain`: never, for a line
  // of the list, which is the window's bytes).
  function fill(pattern, values, plain = false) {
    const rightToLeft = !plain && kRightToLeft.test(pattern);
    return pattern.replace(/%([1-9])/g,
                           (marker, n) => (n <= values.length ? isolated(String(values[n - 1]), rightToLeft) : marker));
  }

  // A text with a count (%n) in the form its language takes for n, the
  // count written in: `counted` holds the forms and, for each count from 0
  // to 199, its form's index; a larger count takes the form of
  // 100 + n % 100, as every plural rule of the catalogues does.
  function counted(text, n) {
    const at = n < text.pick.length ? n : 100 + (n % 100);
    const form = text.forms[Number(text.pick[at])];
    return form.replace(/%n/g, isolated(String(n), kRightToLeft.test(form)));
  }

  // The catalogue a language tag asks for, as the window chooses it:
  // "de-DE", "de_DE" and "de" all speak "de", the catalogues being per
  // language, not per country, but for the two whose one catalogue is of a
  // country's form (pt_BR, for every "pt") or of a script (zh_CN, for
  // Chinese but in Traditional characters: "zh-TW", "zh-Hant"; the first of
  // script and country decides, "zh-Hans-HK" is Simplified); "iw" is
  // Hebrew's old code. null for a tag no catalogue serves.
  function code(language) {
    const parts = String(language).replace(/_/g, '-').toLowerCase().split('-');
    if (parts[0] === 'pt') return 'pt_BR';
    if (parts[0] === 'iw') return 'he';
    if (parts[0] !== 'zh') return parts[0];
    for (const part of parts.slice(1)) {
      if (part === 'hans') break;
      if (['hant', 'tw', 'hk', 'mo'].includes(part)) return null;
    }
    return 'zh_CN';
  }

  // A catalogue's language as a BCP 47 tag, for <html lang>: "pt-BR",
  // "zh-CN".
  function tag(language) {
    return language.replace('_', '-');
  }

  // A value as a notice shows it, whatever its length: its first 40
  // characters.
  function shown(text) {
    return text.length > 40 ? `${text.slice(0, 40)}\u2026` : text;
  }

  // The language of ?lang=xx when it has texts (a catalogue's name,
  // "pt_BR", or a tag that asks for one, "pt-BR"), else the first of the
  // browser's languages that has, else English, as the window chooses
  // from the system's; `refused` tells that ?lang= named none, `all` what
  // it could have named.
  function choose(texts, requested, uiLanguages) {
    const all = Object.keys(texts).sort();
    const asked = requested === null ? null : Object.hasOwn(texts, requested) ? requested : code(requested);
    if (asked !== null && Object.hasOwn(texts, asked)) return { language: asked, refused: false, all };
    const ui = (uiLanguages || []).map(code).find((c) => c !== null && Object.hasOwn(texts, c));
    return { language: ui || 'en', refused: requested !== null, all };
  }

  // The page's language, as every view of it chooses it: choose() over the
  // texts of texts.js (self.hqTexts) from ?lang= in `query` and the
  // browser's languages, with `t` the chosen language's texts; <html lang>
  // and dir are set to it.
  function pageLanguage(query) {
    const chosen = choose(self.hqTexts, query.get('lang'), navigator.languages);
    const t = self.hqTexts[chosen.language];
    document.documentElement.lang = tag(chosen.language);
    document.documentElement.dir = t.direction;
    return { ...chosen, t };
  }

  // The run's result message.
  function resultMessage(t, result) {
    return fill(t.resultMessage, [result.successes, result.trials, result.probability]);
  }

  // The lines the window lists: the sample lines, then Method 4's summary.
  function listedLines(t, result) {
    const summary = result.summary === null ? [] : [fill(t.summaryLine, [result.summary.successes, result.summary.p], true)];
    return [...result.samples, ...summary];
  }

  // Image1's description once a line is drawn, put together from the
  // window's phrases as the window puts them together; `s` is the engine's
  // summary of the drawing.
  function description(t, s) {
    const d = t.description;
    if (s.phrase === 0) return d.diameters[0];
    const points = s.dots === 1 ? fill(d.onePoint, [s.values]) : fill(d.points, [String(s.dots), s.values]);
    return fill(d.diameters[s.phrase], [points, String(s.diameters)]);
  }

  // The watch view's speeds as the address names them: trials a second,
  // or `full`.
  const kSpeedNames = ['1', '10', '100', '1000', 'full'];
  const kMaxTarget = 100000000;

  // What the address presets, one rule for both views: ?points= and
  // ?method= a whole decimal number in the program's range (`facts`,
  // texts.js), ?seed= one from 0 to 2^64 - 1, ?arc= as typed (the engine
  // reads it), ?speed= one of kSpeedNames (its index), ?target= a trial
  // count from 1 to 10^8, ?embed=1 for a course page's frame. Each value
  // given that cannot be used is in `refused`, as [name, value], and reads
  // as not given.
  function readAddress(query, facts) {
    const refused = [];
    const whole = (name, low, high, digits) => {
      const text = query.get(name);
      if (text === null) return null;
      if (new RegExp(`^[0-9]{1,${digits}}$`).test(text) && BigInt(text) >= BigInt(low) && BigInt(text) <= high)
        return BigInt(text);
      refused.push([name, text]);
      return null;
    };
    const points = whole('points', facts.points.min, BigInt(facts.points.max), 2);
    const method = whole('method', 1, BigInt(facts.methods.length), 2);
    const seed = whole('seed', 0, 2n ** 64n - 1n, 20);
    const target = whole('target', 1, BigInt(kMaxTarget), 9);
    // The watch view's circle (2, the default) or sphere (3).
    const dim = whole('dim', 2, 3n, 1);
    let speed = null;
    if (query.get('speed') !== null) {
      speed = kSpeedNames.indexOf(query.get('speed'));
      if (speed < 0) {
        refused.push(['speed', query.get('speed')]);
        speed = null;
      }
    }
    return { points: points === null ? null : Number(points), method: method === null ? null : Number(method),
             seed, arc: query.get('arc'), dim: dim === null ? null : Number(dim), speed,
             target: target === null ? null : Number(target),
             embed: query.get('embed') === '1', refused };
  }

  // The address of what is on screen, to share: the page's own (`page`, a
  // URL), the language and each setting given (`settings`: points, seed,
  // and in the watch view method, arc, dim (3 for the sphere), speed's
  // index and target), in that order, and #watch for the watch view. Opened, it shows the same
  // settings, and the same seed gives the same trials and presses.
  function shareAddress(page, language, settings, watch) {
    const url = new URL(page);
    url.search = '';
    url.hash = watch ? '#watch' : '';
    const query = url.searchParams;
    query.set('lang', language);
    for (const name of ['points', 'seed', 'method', 'arc', 'dim', 'speed', 'target', 'embed']) {
      const value = settings[name];
      if (value === null || value === undefined || value === false) continue;
      query.set(name, name === 'speed' ? kSpeedNames[value] : name === 'embed' ? '1' : String(value));
    }
    return url.href;
  }

  return { fill, counted, code, tag, shown, shareAddress, choose, pageLanguage, resultMessage, listedLines, description,
           readAddress };
})();

if (typeof module !== 'undefined') module.exports = HemiquestTexts;
