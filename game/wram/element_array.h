// WRAM names: the screen-space element array's direct-page words, and the
// layout of the array, its records and its column words. Addresses as in
// wram/shared.h.
//
// The screen-space element array: the level's static pieces of 8-pixel
// cells, drawn as sprites. CODE_B8B580 builds it at every level start from
// the level's element list; the per-frame element pass (CODE_B8B7CF,
// CODE_B8B89F and their helpers) reads it and may change column words.
// ElementCursor, ElementGroupMask and the window words are named below.
//
// ElementArray ($7E:C000): 16-byte ElementRecords, element n at offset
// 16n, then one terminator (PosX $FFFF, PosY 0, ColumnWordsAddr 0,
// NextStripLink 0, PrevStripLink the last strip's start); 256 records fit
// below ElementColumnWords ($7E:D000 up to $7E:FFFF, one word per 8-pixel
// column, the elements' columns in list order without gaps).
//
// Strips: the list runs in strips of non-decreasing PosY; an element whose
// PosY is smaller than its predecessor's starts the next strip (equal PosY
// stays in the strip). The links after the build:
//   - PrevStripLink: $FFFF in strip 0; a strip start's is the previous
//     start; any other element E's is the element of the previous strip
//     with the highest offset whose PosY <= E.PosY, else that strip's start.
//   - NextStripLink: a strip start's is the next start (the terminator for
//     the last strip); any other element E's is the element of the next
//     strip with the lowest offset whose PosY + 359 > (E - 16).PosY, else
//     that strip's last element; the terminator in the last strip.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t ElementWindowX = 0xBE;         // camera x - the lower camera bound
inline constexpr uint16_t ElementWindowY = 0xC0;         // camera y AND $3FFF
inline constexpr uint16_t ElementCursor = 0xC2;          // record offset where the drawing walk starts
inline constexpr uint16_t ElementGroupMask = 0xC4;       // groups drawn (AND with GroupBits)
inline constexpr uint16_t ElementDrawBase = 0xD1;        // $71E0, or $61E0 in scene mode 7

} // namespace wram

namespace element_array {

inline constexpr uint32_t kBase = 0x7EC000;          // ElementArray
inline constexpr uint32_t kColumnWords = 0x7ED000;   // ElementColumnWords
inline constexpr uint16_t kRecordSize = 16;
inline constexpr uint16_t kCapacity = 256;           // records, the terminator included
inline constexpr uint16_t kTerminatorPosX = 0xFFFF;
inline constexpr uint16_t kNoPrevStrip = 0xFFFF;     // PrevStripLink in strip 0 (bit 15: none)
inline constexpr uint16_t kNextLinkReach = 0x0167;   // 359: the forward links' PosY reach

// ElementRecord: offsets of its words.
inline constexpr uint16_t kPosX = 0x00;            // pixels, multiple of 8; terminator $FFFF
inline constexpr uint16_t kPosY = 0x02;            // pixels, multiple of 8; the strip order key
inline constexpr uint16_t kColumnBytes = 0x04;     // 2 x columns
inline constexpr uint16_t kWidth = 0x06;           // 8 x columns
inline constexpr uint16_t kGroupBits = 0x08;       // 1 or 2, ANDed with ElementGroupMask
inline constexpr uint16_t kColumnWordsAddr = 0x0A; // bank-$7E address of the first column word
inline constexpr uint16_t kPrevStripLink = 0x0C;
inline constexpr uint16_t kNextStripLink = 0x0E;

} // namespace element_array
