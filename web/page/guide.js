// SPDX-License-Identifier: MIT
// The teacher's guide in the page's language: the language as the page
// chooses it (?lang=, else the browser's), every text from texts.js, and
// the links to the page keeping that language. No text is written here.
'use strict';

(() => {
  // A text the page shows, by its path in the language's texts ("watch.title",
  // "captions.SearchBtn3"), the facts ("facts.points.max") or the languages.
  function lookUp(root, path) {
    const found = path.split('.').reduce((o, key) => (o !== undefined && o !== null ? o[key] : undefined), root);
    if (found === undefined || found === null || typeof found === 'object')
      throw new Error(`guide.html: no text at ${path}`);
    return String(found);
  }

  // The element's text from its pattern: each marker %k takes the
  // element's k-th child from the markup, as an element, so that no text
  // is ever read as markup.
  function place(element, pattern) {
    if (typeof pattern !== 'string') throw new Error(`guide.html: no text ${element.dataset.text}`);
    const pieces = Array.from(element.children);
    const nodes = pattern.split(/%([1-9])/).map((piece, i) => {
      if (i % 2 === 0) return document.createTextNode(piece);
      const child = pieces[Number(piece) - 1];
      if (!child) throw new Error(`guide.html: ${element.dataset.text} has no piece for %${piece}`);
      return child;
    });
    element.replaceChildren(...nodes);
  }

  document.addEventListener('DOMContentLoaded', () => {
    const query = new URLSearchParams(location.search);
    const chosen = HemiquestTexts.pageLanguage(query);
    const t = chosen.t;
    const root = { ...t, facts: self.hqFacts, languages: chosen.all.join(', ') };
    for (const e of document.querySelectorAll('[data-from]')) e.textContent = lookUp(root, e.dataset.from);
    for (const e of document.querySelectorAll('[data-text]')) place(e, t.guide.texts[e.dataset.text]);
    document.title = document.querySelector('h1').textContent;
    // The page in the language shown here, whichever way it was chosen.
    for (const a of document.querySelectorAll('nav a'))
      a.href = `${a.getAttribute('href')}?lang=${encodeURIComponent(chosen.language)}${a.dataset.hash || ''}`;
    if (chosen.refused) {
      const notice = document.getElementById('GuideNotice');
      notice.textContent = HemiquestTexts.fill(t.notices.lang, [HemiquestTexts.shown(query.get('lang')),
                                                                chosen.all.join(', ')]);
      notice.hidden = false;
    }
    document.body.dataset.language = chosen.language;
    document.body.dataset.state = 'ready';
  });
})();
