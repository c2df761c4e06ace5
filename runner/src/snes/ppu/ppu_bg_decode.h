// Tile-row decode and the unsigned-maximum tile draw of the background line
// renderers (the templated one and mode 2's offset-per-tile one). Inline and
// allocation-free.
#pragma once

#include <cstdint>

#include "ppu_internal.h"

namespace ppu_detail {

// Decoded colours of one tile row, one byte per pixel column (already in
// display order for a horizontally flipped tile).
// An 8-bit row's eight planes are an 8x8 bit matrix (byte i plane i, bit 7
// the leftmost pixel): transposed it gives one colour byte per pixel, the
// rightmost first, so only the unflipped row has its bytes reversed. Plain
// arithmetic, where the table lookups of the narrower depths would take eight
// loads. Each step swaps the bits at `mask` with the ones `shift` above them
// (one mask a step, where keeping, moving up and moving down take three).
inline uint64_t swap_bits(uint64_t x, uint64_t mask, int shift) {
    uint64_t t = ((x >> shift) ^ x) & mask;
    return x ^ t ^ (t << shift);
}
inline uint64_t transpose_planes(uint64_t x) {
    x = swap_bits(x, 0x00AA00AA00AA00AAull, 7);
    x = swap_bits(x, 0x0000CCCC0000CCCCull, 14);
    return swap_bits(x, 0x00000000F0F0F0F0ull, 28);
}

// The row whose first bit-plane word lies at byte offset `at` of VRAM (twice
// its word address, below $10000). That word is row 0-7 of a tile whose data
// starts at a multiple of 4 x BPP words (a tile base is a multiple of $1000),
// so the row's further bit-plane words lie 8, 16 and 24 words on without
// wrapping past the end of VRAM.
template <int BPP>
[[gnu::always_inline]] inline uint64_t decode_row_at(const uint16_t* vram, uint32_t at, bool hflip) {
    const uint16_t* w = vram + (at >> 1);
    if (BPP == 8) {
        uint64_t planes = (uint64_t)w[0] | (uint64_t)w[8] << 16 | (uint64_t)w[16] << 32 | (uint64_t)w[24] << 48;
        uint64_t t = transpose_planes(planes);
        return hflip ? t : __builtin_bswap64(t);
    }
    const uint64_t* t = hflip ? kPlanes8.flipped : kPlanes8.normal;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // The plane bytes loaded one by one (a word's low byte first in memory):
    // a byte load is cheaper than a word load and the shifts and masks that
    // split it.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(vram) + at;
    uint64_t c = t[bytes[0]] | (t[bytes[1]] << 1);
    if (BPP >= 4) c |= (t[bytes[16]] << 2) | (t[bytes[17]] << 3);
#else
    uint64_t c = t[w[0] & 0xFF] | (t[w[0] >> 8] << 1);
    if (BPP >= 4) c |= (t[w[8] & 0xFF] << 2) | (t[w[8] >> 8] << 3);
#endif
    return c;
}

// The same for the row at word address `addr` (wrapped to VRAM).
template <int BPP>
[[gnu::always_inline]] inline uint64_t decode_row(const uint16_t* vram, uint32_t addr, bool hflip) {
    return decode_row_at<BPP>(vram, (addr & 0x7FFF) * 2, hflip);
}

// Writes a whole tile row of a layer whose words never carry direct colour:
// pixel i (colour byte i of `colours`) becomes value + colour where its colour
// is not 0 and the buffer word is lower than `value`. `value` keeps the
// layer's priority class and source in its high byte, which no other word of
// the line buffer has, and its low byte plus any colour stays below $100: a
// buffer word is then lower than `value` exactly when it is lower than
// value + colour, and the write is the unsigned maximum of the two (colour 0
// gives 0, which never wins). put_tile8 draws the same.
inline void put_tile8_max(uint16_t* dst, uint64_t colours, uint16_t value) {
#if defined(PPU_SSE2)
    const __m128i zero = _mm_setzero_si128();
    __m128i c = _mm_unpacklo_epi8(_mm_cvtsi64_si128((long long)colours), zero);
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    __m128i v = _mm_andnot_si128(_mm_cmpeq_epi16(c, zero), _mm_add_epi16(splat16(value), c));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_add_epi16(_mm_subs_epu16(v, d), d));
#else
    put_tile8(dst, colours, value);
#endif
}

#if defined(PPU_SSE2)
// Eight tile-map word addresses from tile rows `r` and columns `c` (each
// below 64): 32 x 32 screens, the screen below at `map_below` and the one to
// the right at `map_right` (0 where the map has none), wrapped to VRAM.
[[gnu::always_inline]] inline __m128i map_address8(__m128i map_base, __m128i map_below, __m128i map_right, __m128i r,
                                                   __m128i c) {
    const __m128i m31 = _mm_set1_epi16(31), m32 = _mm_set1_epi16(32);
    __m128i a = _mm_add_epi16(map_base, _mm_slli_epi16(_mm_and_si128(r, m31), 5));
    a = _mm_add_epi16(a, _mm_and_si128(map_below, _mm_cmpeq_epi16(_mm_and_si128(r, m32), m32)));
    a = _mm_add_epi16(a, _mm_and_si128(c, m31));
    a = _mm_add_epi16(a, _mm_and_si128(map_right, _mm_cmpeq_epi16(_mm_and_si128(c, m32), m32)));
    return _mm_and_si128(a, _mm_set1_epi16(0x7FFF));
}
// The VRAM words at the eight word addresses in `a` (each below $8000), one
// per 16-bit lane.
[[gnu::always_inline]] inline __m128i gather_vram8(const uint16_t* vram, __m128i a) {
    __m128i e = _mm_setzero_si128();
    e = _mm_insert_epi16(e, vram[_mm_extract_epi16(a, 0)], 0);
    e = _mm_insert_epi16(e, vram[_mm_extract_epi16(a, 1)], 1);
    e = _mm_insert_epi16(e, vram[_mm_extract_epi16(a, 2)], 2);
    e = _mm_insert_epi16(e, vram[_mm_extract_epi16(a, 3)], 3);
    e = _mm_insert_epi16(e, vram[_mm_extract_epi16(a, 4)], 4);
    e = _mm_insert_epi16(e, vram[_mm_extract_epi16(a, 5)], 5);
    e = _mm_insert_epi16(e, vram[_mm_extract_epi16(a, 6)], 6);
    e = _mm_insert_epi16(e, vram[_mm_extract_epi16(a, 7)], 7);
    return e;
}
#endif

}  // namespace ppu_detail
