// SPDX-License-Identifier: MIT
#pragma once

// The operations the lanes' kernels take from WebAssembly SIMD itself,
// where Highway 1.0.3's WASM target has none for 64-bit lanes (variable
// shifts) or builds a 32-bit one from several (the widening multiply; the
// extremes are kept in 32-bit lanes, which it has). Included by lanes_hwy.cpp for that target only; the kernels'
// results are the same as on every other target, which the page's engine
// tests hold them to against the one-stream path.

#include <hwy/highway.h>
#include <wasm_simd128.h>

#include <bit>
#include <cstdint>

HWY_BEFORE_NAMESPACE();
namespace hq::lanes::HWY_NAMESPACE::wasm {

using VU64 = hwy::HWY_NAMESPACE::Vec128<std::uint64_t>;

// Keeps a constant in a local: the compiler would otherwise write it out
// again at each use, which the browser builds anew every time.
HWY_INLINE v128_t Held(v128_t v) {
  __asm__("" : "+r"(v));
  return v;
}

// (a mod 2^32) * (b mod 2^32) in each lane: the two low halves side by side,
// then one widening multiply, where Highway masks both and multiplies all
// 64 bits (three multiplies in the browser). The widening multiply in
// assembly: emscripten 3.1.6's compiler turns wasm_u64x2_extmul_low_u32x4
// into widening and a full multiply.
HWY_INLINE VU64 Mul32(VU64 a, VU64 b) {
  const v128_t evenA = wasm_i32x4_shuffle(a.raw, a.raw, 0, 2, 0, 2);
  const v128_t evenB = Held(wasm_i32x4_shuffle(b.raw, b.raw, 0, 2, 0, 2));
  v128_t product;
  __asm__("local.get %1\n\tlocal.get %2\n\ti64x2.extmul_low_i32x4_u\n\tlocal.set %0"
          : "=r"(product)
          : "r"(evenA), "r"(evenB));
  return VU64{product};
}

// x rotated right by r (0 to 63) in each lane: the lanes' counts differ
// and the instruction set shifts a vector by one count, so each lane
// rotates on its own.
HWY_INLINE VU64 RotateRight(VU64 x, VU64 r) {
  const auto x0 = static_cast<std::uint64_t>(wasm_i64x2_extract_lane(x.raw, 0));
  const auto x1 = static_cast<std::uint64_t>(wasm_i64x2_extract_lane(x.raw, 1));
  const auto r0 = static_cast<int>(wasm_i64x2_extract_lane(r.raw, 0));
  const auto r1 = static_cast<int>(wasm_i64x2_extract_lane(r.raw, 1));
  return VU64{
      wasm_i64x2_make(static_cast<std::int64_t>(std::rotr(x0, r0)), static_cast<std::int64_t>(std::rotr(x1, r1)))};
}

}  // namespace hq::lanes::HWY_NAMESPACE::wasm
HWY_AFTER_NAMESPACE();
