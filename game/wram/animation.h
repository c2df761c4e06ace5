// WRAM names: the animation engine: its scratch words, script and per-frame routine words.
// Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t ScratchPointer = 0x4C;       // word: address of the zone list chosen
inline constexpr uint16_t RoutinePointer = 0x7A;       // three bytes: routine address and bank ($7D receives a spill)
inline constexpr uint16_t AnimCallScriptPos = 0x8A;    // script position a long call expects afterwards
inline constexpr uint16_t AnimNumber = 0x10D1;
inline constexpr uint16_t AnimTimer = 0x1105;
inline constexpr uint16_t AnimRate = 0x1139;
inline constexpr uint16_t AnimScriptPointer = 0x116D;
inline constexpr uint16_t AnimRoutineBank = 0x130D;    // per-frame routine bank (low byte), 0 = none
inline constexpr uint16_t AnimRoutineAddress = 0x1341;

} // namespace wram
