// WRAM names: the words the shared sprite state routines (bank $BF, reached through the
// state-routine dispatcher) give meanings of their own, namespace wram::sprite_states. The
// per-type parameter words mean what each state makes of them (centre, angle, radius, limits,
// timers); other parts name some of the same addresses after their own use: $1375
// SpriteCountdown, $1491 SpriteAheadSurface, $145D SpriteWorkWord, $14C5
// sprite_slots::GraceReload, $14F9 PosePhase. Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram::sprite_states {

inline constexpr uint16_t StateScratch = 0x76;      // dp: scratch of the state routines (radius word, limit)
inline constexpr uint16_t StateScratch2 = 0x78;     // dp: angle step of the circular positioning
inline constexpr uint16_t TypeParam1375 = 0x1375;   // slot words: per-type parameters
inline constexpr uint16_t TypeParam13E9 = 0x13E9;
inline constexpr uint16_t TypeParam145D = 0x145D;
inline constexpr uint16_t TypeParam1491 = 0x1491;
inline constexpr uint16_t TypeParam14C5 = 0x14C5;
inline constexpr uint16_t TypeParam14F9 = 0x14F9;
inline constexpr uint16_t TypeParam12D9 = 0x12D9;   // the breakable wall: progress bit number (0 = record none)

} // namespace wram::sprite_states
