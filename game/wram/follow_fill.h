// WRAM names: the follow-path fill's loop state in the shared scratch words, namespace
// wram::follow_fill. Addresses as in wram/shared.h.
#pragma once

#include "wram/animation.h"
#include "wram/sprite_physics.h"
#include "wram/tilemap_stream.h"

#include <cstdint>

namespace wram::follow_fill {

inline constexpr uint16_t StepX = ScratchPointer;         // dp $4C
inline constexpr uint16_t StepY = ScratchWords;           // dp $4E
inline constexpr uint16_t StartX = ScratchWords + 2;      // dp $50
inline constexpr uint16_t StartY = ScratchWords + 4;      // dp $52
inline constexpr uint16_t SumX = ScratchWords + 6;        // dp $54
inline constexpr uint16_t SumY = ScratchWords + 8;        // dp $56
inline constexpr uint16_t Anim = ScratchPosition;         // dp $76

} // namespace wram::follow_fill
