// SPDX-License-Identifier: MIT
// Raw DEFLATE data (RFC 1951) decoded into `size` bytes: the engine's two
// builds travel compressed in the worker's text (engine-source.js), a
// quarter of their size, and every browser that runs the page runs this,
// where DecompressionStream came years after WebAssembly. Each code is
// looked up by the next 15 bits of the stream: a few milliseconds for the
// engine.
'use strict';

const hqInflate = (() => {
  const kLengthBase = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131,
                       163, 195, 227, 258];
  const kLengthExtra = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
  const kDistanceBase = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
                         2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  const kDistanceExtra = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13,
                          13];
  // The order in which a block's code-length code lengths come.
  const kOrder = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  // A canonical Huffman code from its symbols' code lengths, as a table of
  // all that the stream's next bits may be, as many bits as the longest
  // code has (the first bit the lowest): each entry the symbol of the code
  // they start with, times 16, plus the code's length.
  function code(lengths) {
    const counts = new Uint16Array(16), next = new Uint16Array(16);
    for (const l of lengths) ++counts[l];
    counts[0] = 0;
    for (let l = 1, c = 0; l < 16; ++l) next[l] = c = (c + counts[l - 1]) << 1;
    let longest = 15;
    while (longest > 1 && !counts[longest]) --longest;
    const table = new Uint32Array(1 << longest);
    for (let s = 0; s < lengths.length; ++s) {
      const l = lengths[s];
      if (!l) continue;
      let c = next[l]++, reversed = 0;
      for (let k = 0; k < l; ++k, c >>= 1) reversed = (reversed << 1) | (c & 1);
      for (let j = reversed; j < table.length; j += 1 << l) table[j] = (s << 4) | l;
    }
    return table;
  }

  const fixed = (() => {
    const lengths = new Uint8Array(288);
    lengths.fill(8, 0, 144);
    lengths.fill(9, 144, 256);
    lengths.fill(7, 256, 280);
    lengths.fill(8, 280, 288);
    return { literals: code(lengths), distances: code(new Uint8Array(30).fill(5)) };
  })();

  return (input, size) => {
    const out = new Uint8Array(size);
    let at = 0, written = 0, buffer = 0, held = 0;
    // Past the end the stream reads as zeros; the size checked at the end
    // tells a stream cut short.
    const fill = (n) => {
      while (held < n) {
        buffer |= (at < input.length ? input[at] : 0) << held;
        ++at;
        held += 8;
      }
    };
    const bits = (n) => {
      fill(n);
      const value = buffer & ((1 << n) - 1);
      buffer >>>= n;
      held -= n;
      return value;
    };
    const decode = (table) => {
      fill(15);
      const entry = table[buffer & (table.length - 1)];
      if (!entry) throw new Error('the compressed engine holds an unknown code');
      buffer >>>= entry & 15;
      held -= entry & 15;
      return entry >> 4;
    };
    const dynamic = () => {
      const literals = bits(5) + 257, distances = bits(5) + 1, lengthCodes = bits(4) + 4;
      const lengthLengths = new Uint8Array(19);
      for (let i = 0; i < lengthCodes; ++i) lengthLengths[kOrder[i]] = bits(3);
      const lengthCode = code(lengthLengths);
      const lengths = new Uint8Array(literals + distances);
      for (let i = 0; i < lengths.length;) {
        const symbol = decode(lengthCode);
        if (symbol < 16) {
          lengths[i++] = symbol;
          continue;
        }
        const value = symbol === 16 ? lengths[i - 1] : 0;
        let repeat = symbol === 16 ? 3 + bits(2) : symbol === 17 ? 3 + bits(3) : 11 + bits(7);
        while (repeat--) lengths[i++] = value;
      }
      return { literals: code(lengths.subarray(0, literals)), distances: code(lengths.subarray(literals)) };
    };
    let last = 0;
    do {
      last = bits(1);
      const type = bits(2);
      if (type === 0) {
        at -= held >> 3;  // to the next byte, giving back the whole ones read ahead
        buffer = held = 0;
        const length = input[at] | (input[at + 1] << 8);
        at += 4;
        out.set(input.subarray(at, at + length), written);
        at += length;
        written += length;
        continue;
      }
      if (type === 3) throw new Error('the compressed engine holds an unknown block');
      const { literals, distances } = type === 1 ? fixed : dynamic();
      for (;;) {
        const symbol = decode(literals);
        if (symbol < 256) {
          out[written++] = symbol;
        } else if (symbol === 256) {
          break;
        } else {
          const length = kLengthBase[symbol - 257] + bits(kLengthExtra[symbol - 257]);
          const d = decode(distances);
          const distance = kDistanceBase[d] + bits(kDistanceExtra[d]);
          for (let k = 0; k < length; ++k, ++written) out[written] = out[written - distance];
        }
      }
    } while (!last);
    if (written !== size || at - (held >> 3) > input.length) throw new Error('the compressed engine has another size');
    return out;
  };
})();
