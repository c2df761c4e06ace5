// WRAM names: the world-map link routine's node words, namespace wram::map_links. Addresses as in
// wram/shared.h.
#pragma once

#include "wram/sprite_physics.h"

#include <cstdint>

namespace wram::map_links {

inline constexpr uint16_t FromNode = ScratchPosition;     // dp $76: the node whose list receives a link
inline constexpr uint16_t ToNode = ScratchPosition + 2;   // dp $78: the node added to it

} // namespace wram::map_links
