// SPDX-License-Identifier: MIT
// Raw DEFLATE data (RFC 1951) decoded into `size` bytes: the engine's two
// builds travel compressed in the worker's text (engine-source.js), a
// quarter of their size, and every browser that runs the page runs this,
// where DecompressionStream came years after WebAssembly. Bit by bit, as
// the format defines its codes: a few milliseconds for the engine.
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

  // A canonical Huffman code from its symbols' code lengths: how many codes
  // of each length, and the symbols in code order.
  function code(lengths) {
    const counts = new Uint16Array(16), offsets = new Uint16Array(16);
    for (const l of lengths) ++counts[l];
    counts[0] = 0;
    for (let l = 1; l < 16; ++l) offsets[l] = offsets[l - 1] + counts[l - 1];
    const symbols = new Uint16Array(lengths.length);
    for (let s = 0; s < lengths.length; ++s)
      if (lengths[s]) symbols[offsets[lengths[s]]++] = s;
    return { counts, symbols };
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
    const bits = (n) => {
      while (held < n) {
        if (at >= input.length) throw new Error('the compressed engine ends early');
        buffer |= input[at++] << held;
        held += 8;
      }
      const value = buffer & ((1 << n) - 1);
      buffer >>>= n;
      held -= n;
      return value;
    };
    // One symbol, its code read a bit at a time (codes start with their
    // first bit, the stream's lowest).
    const decode = ({ counts, symbols }) => {
      let value = 0, first = 0, index = 0;
      for (let l = 1; l < 16; ++l) {
        value |= bits(1);
        const count = counts[l];
        if (value - first < count) return symbols[index + value - first];
        index += count;
        first = (first + count) << 1;
        value <<= 1;
      }
      throw new Error('the compressed engine holds an unknown code');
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
        buffer = held = 0;  // to the next byte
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
    if (written !== size) throw new Error('the compressed engine has another size');
    return out;
  };
})();
