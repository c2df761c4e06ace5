// A run of whole 8x8 tile rows of one background row (one map column each,
// no offset-per-tile): the map entries are copied out of the map row first
// and their tile-row addresses worked out eight at a time, so the per-tile
// loop of the line renderer only loads, decodes and draws. Inline and
// allocation-free.
#pragma once

#include <cstdint>
#include <cstring>

#include "ppu_internal.h"

namespace ppu_detail {

// Tiles a run holds at most (a line of the widest margins, 56 tiles and a
// cut one), rounded up to whole groups of eight, plus one group of slack
// for the padded tail.
inline constexpr int kRunMax = (kPpuLineWords / 8 + 2 + 7) / 8 * 8 + 8;

// A 64-wide map row whose two screens' rows start at word addresses
// screens[0] and screens[1] (multiples of 32), twice over: out[c] for c in
// 0-127 is the entry of column c & 63, so the entries of any run of up to 64
// columns from column 0-63 lie in a row (fixed-size copies, no variable-length
// one whose start-up costs more than the copy).
inline void run_row(const uint16_t* vram, const uint32_t screens[2], uint16_t out[128]) {
    const uint16_t* left = vram + (screens[0] & 0x7FFF);
    const uint16_t* right = vram + (screens[1] & 0x7FFF);
    std::memcpy(out, left, 64);
    std::memcpy(out + 32, right, 64);
    std::memcpy(out + 64, left, 64);
    std::memcpy(out + 96, right, 64);
}

// The tile rows of the entries (count rounded up to eight) as byte offsets
// into VRAM (twice the word address, as decode_row_at takes them): BPP-bit
// tiles at word `tiles`, row `fine_y` (counted from the bottom for a
// vertically flipped entry). With HIRES, a0 holds the left half's row of the
// 16-pixel tile and a1 the right half's (the halves swapped when the entry
// is flipped horizontally); without, a1 is not written.
template <int BPP, bool HIRES>
inline void run_addresses(const uint16_t* ent, int count, uint32_t tiles, int fine_y, uint16_t* a0, uint16_t* a1) {
    constexpr int kShift = BPP == 2 ? 3 : BPP == 4 ? 4 : 5;
#if defined(PPU_SSE2)
    const __m128i tiles_v = _mm_set1_epi16((short)(uint16_t)tiles);
    const __m128i fy = _mm_set1_epi16((short)fine_y);
    const __m128i seven = _mm_set1_epi16(7);
    const __m128i tile_mask = _mm_set1_epi16(0x3FF);
    const __m128i addr_mask = _mm_set1_epi16(0x7FFF);
    const __m128i one = _mm_set1_epi16(1);
    for (int k = 0; k < count; k += 8) {
        __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ent + k));
        __m128i row = _mm_xor_si128(fy, _mm_and_si128(_mm_srai_epi16(e, 15), seven));
        __m128i base = _mm_add_epi16(tiles_v, row);
        __m128i tile = _mm_and_si128(e, tile_mask);
        if constexpr (HIRES) {
            __m128i flip = _mm_and_si128(_mm_srli_epi16(e, 14), one);
            __m128i t0 = _mm_and_si128(_mm_add_epi16(tile, flip), tile_mask);
            __m128i t1 = _mm_and_si128(_mm_add_epi16(tile, _mm_xor_si128(flip, one)), tile_mask);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(a0 + k),
                             _mm_slli_epi16(_mm_and_si128(_mm_add_epi16(base, _mm_slli_epi16(t0, kShift)), addr_mask), 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(a1 + k),
                             _mm_slli_epi16(_mm_and_si128(_mm_add_epi16(base, _mm_slli_epi16(t1, kShift)), addr_mask), 1));
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(a0 + k),
                             _mm_slli_epi16(_mm_and_si128(_mm_add_epi16(base, _mm_slli_epi16(tile, kShift)), addr_mask), 1));
        }
    }
#else
    for (int k = 0; k < count; k++) {
        uint32_t e = ent[k];
        uint32_t row = (uint32_t)fine_y ^ ((e >> 15) ? 7u : 0u);
        uint32_t tile = e & 0x3FF;
        if constexpr (HIRES) {
            uint32_t flip = (e >> 14) & 1;
            a0[k] = (uint16_t)(((tiles + (((tile + flip) & 0x3FF) << kShift) + row) & 0x7FFF) * 2);
            a1[k] = (uint16_t)(((tiles + (((tile + (flip ^ 1)) & 0x3FF) << kShift) + row) & 0x7FFF) * 2);
        } else {
            a0[k] = (uint16_t)(((tiles + (tile << kShift) + row) & 0x7FFF) * 2);
        }
    }
#endif
}

#if defined(PPU_SSE2)
// The byte offsets of the entries' priority and palette settings (entry bits
// 10-13) in a table of 32-byte records (count rounded up to eight).
inline void run_value_offsets(const uint16_t* ent, int count, uint16_t* out) {
    const __m128i mask = _mm_set1_epi16(15 << 5);
    for (int k = 0; k < count; k += 8) {
        __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ent + k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_and_si128(_mm_srli_epi16(e, 5), mask));
    }
}
#endif

// The 64 entries of one row of a 64-wide map (the row's word address on the
// left screen from layout_row): entry c of the row is out[c], as
// layout_entry(vram, m, row_addr, c) gives it for any column c (masked to
// 0-63). Offset-per-tile reads BG3's two rows this way once a line.
inline void map_row_entries(const uint16_t* vram, const MapLayout& m, uint32_t row_addr, uint16_t out[64]) {
    std::memcpy(out, vram + (row_addr & 0x7FFF), 32 * sizeof(uint16_t));
    std::memcpy(out + 32, vram + ((row_addr + m.right) & 0x7FFF), 32 * sizeof(uint16_t));
}

}  // namespace ppu_detail
