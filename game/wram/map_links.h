// WRAM names: the world-map link routine's node words, namespace wram::map_links. Addresses as in
// wram/shared.h.
#pragma once

#include "wram/sprite_physics.h"

#include <cstdint>

namespace wram::map_links {

inline constexpr uint16_t FromNode = ScratchPosition;     // dp $76: the node whose list receives a link
inline constexpr uint16_t ToNode = ScratchPosition + 2;   // dp $78: the node added to it

} // namespace wram::map_links

// The map animation scripts' slot words and the path dots' words (the world
// map and the opening scene, overworld slot offsets 0 to $32).
namespace wram::map_anim {

inline constexpr uint16_t MapScreenNumber = 0x02;   // dp: the map screen shown
inline constexpr uint16_t PathFar = 0x56;           // dp: far node m of the path being drawn
inline constexpr uint16_t PathNear = 0x5A;          // dp: near node n of the path being drawn
inline constexpr uint16_t EnteredFlag = 0x6C;       // dp: 1 once the call entered an entry; the path dots' list offset
inline constexpr uint16_t ScriptAddress = 0x7A;     // dp: the current script's address in bank $BC
inline constexpr uint16_t CommandAddress = 0x7C;    // dp: the command routine about to run
inline constexpr uint16_t MapFlowFlags = 0x057D;    // bit 7: set by a command for the map frame routine
inline constexpr uint16_t Pose = 0x0AE5;            // slot words, by slot offset
inline constexpr uint16_t PosX = 0x0B19;
inline constexpr uint16_t DisplayWord = 0x0B8D;
inline constexpr uint16_t PosY = 0x0BC1;
inline constexpr uint16_t Attr = 0x0C69;
inline constexpr uint16_t DisplayFrame = 0x0D11;
inline constexpr uint16_t Type = 0x0D45;
inline constexpr uint16_t XSpeed = 0x0E89;
inline constexpr uint16_t YSpeed = 0x0EF1;
inline constexpr uint16_t TargetX = 0x0F25;
inline constexpr uint16_t Decel = 0x0F8D;           // vertical deceleration (the heroes: target y)
inline constexpr uint16_t EntryTimer = 0x10D1;
inline constexpr uint16_t RequestedScript = 0x1105;
inline constexpr uint16_t CurrentScript = 0x1139;
inline constexpr uint16_t ScriptPosition = 0x116D;
inline constexpr uint32_t OpenPathLists = 0x7EFC00; // four node bytes per node
inline constexpr uint32_t NewPathNear = 0x7EFBFC;   // the four newly opened paths' near nodes

} // namespace wram::map_anim
