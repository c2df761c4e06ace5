// The animal-buddy token's slot words under the names its routines give
// them, and the cycle charge of a step, shared by the token's dispatcher and
// state routines (CODE_B6836E to CODE_B68574) and the screen-space helpers.
// Those routines are described by their steps without block addresses: each
// yields only at its entry and charges the cycles of the instructions its
// steps name.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/camera_zones.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace buddy_token {

inline constexpr uint16_t kState = wram::SpriteState;     // $1029
inline constexpr uint16_t kKind = wram::AnimNumber;       // $10D1: animation, then the kind index
inline constexpr uint16_t kCount = wram::sprite_states::TypeParam14F9;   // $14F9: images shown
inline constexpr uint16_t kTimer = wram::sprite_states::TypeParam1375;   // $1375: first target x, then a timer
inline constexpr uint16_t kTargetY = wram::sprite_states::TypeParam14C5; // $14C5: first target y, slides' end
inline constexpr uint16_t kX1 = wram::SpriteXPos;         // $0B19: first image x (screen space)
inline constexpr uint16_t kY1 = wram::SpriteSlideWord;    // $0B8D: first image y
inline constexpr uint16_t kX2 = wram::SpriteXSpeed;       // $0E89: second image x
inline constexpr uint16_t kY2 = wram::SpriteStateTimer;   // $0EBD: second image y
inline constexpr uint16_t kX3 = wram::SpriteXTargetSpeed; // $0F25: third image x
inline constexpr uint16_t kY3 = 0x0F59;                   // third image y
inline constexpr uint16_t kFlight2 = wram::SpriteListWord;              // $13E9: second flight word
inline constexpr uint16_t kFlight3 = wram::sprite_states::TypeParam145D; // $145D: third flight word
inline constexpr uint16_t kStep = wram::SpriteSubStateWord; // $152D: step of the count display

// The cycles of the instructions a step names, at 16-bit widths.
template <uint8_t... Ops>
inline void charge(RecompCpu* cpu, const KitFrame& f) {
    kit_charge(cpu, f.entry_addr, kit_cycles(kW16, kW16, {Ops...}));
}

} // namespace buddy_token
