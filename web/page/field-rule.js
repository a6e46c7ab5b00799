// SPDX-License-Identifier: MIT
// The window's rule for its point-count field, as the page reads its own
// fields: the C++ of util/spin_value.h compiled to a module of a few
// hundred bytes (field_rule.cpp), which the build puts before this text as
// self.hqFieldRuleWasm (base64), so that a page opened from a folder has
// it too. Small enough to be compiled at once on the page's thread, so
// that a field reads its text as a key goes down, as the window's does.
'use strict';

const HemiquestFieldRule = (() => {
  let rule = null;

  function exports() {
    if (!rule) {
      const bytes = Uint8Array.from(atob(globalThis.hqFieldRuleWasm), (c) => c.charCodeAt(0));
      rule = new WebAssembly.Instance(new WebAssembly.Module(bytes), {}).exports;
      rule._initialize();
    }
    return rule;
  }

  // The text's number by the window's rule (blanks before, a sign, decimal
  // or hexadecimal digits after $ or 0x, nothing after, within 32 bits),
  // or null; of a longer text, as much as the window's field holds.
  function read(text) {
    const e = exports();
    const length = Math.min(text.length, e.hq_field_max_length());
    const units = new Uint16Array(e.memory.buffer, e.hq_field_text(), length);
    for (let i = 0; i < length; ++i) units[i] = text.charCodeAt(i);
    return e.hq_field_read(length) ? e.hq_field_value() : null;
  }

  // How many characters the window's field holds.
  const maxLength = () => exports().hq_field_max_length();

  return { read, maxLength };
})();

if (typeof module !== 'undefined') module.exports = HemiquestFieldRule;
