// WRAM names: the screen-space element array's direct-page words (the array, its records and its
// column words: game/b8/element_array.h). Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t ElementWindowX = 0xBE;         // camera x - the lower camera bound
inline constexpr uint16_t ElementWindowY = 0xC0;         // camera y AND $3FFF
inline constexpr uint16_t ElementCursor = 0xC2;          // record offset where the drawing walk starts
inline constexpr uint16_t ElementGroupMask = 0xC4;       // groups drawn (AND with GroupBits)
inline constexpr uint16_t ElementDrawBase = 0xD1;        // $71E0, or $61E0 in scene mode 7

} // namespace wram
