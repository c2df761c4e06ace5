// The hitbox world that the contact tests of bank $BF's sprite code read,
// for the sweep rules of this folder (defined in hitbox_world_sweep.cpp).
#pragma once

#include "sweep.h"

#include <cstdint>

namespace routine_sweep {

// The hitbox records and the frame table as the cartridge gives them, and
// the slots a contact search walks: every record of the table at $BB:A428
// (the numbers 0-19 its callers pass) a box around the sprite's position
// (x offset -24 to -8, width 16 to 48, y offset 0 to 8, height 16 to 48);
// the frame table ($BB:8000, by frame / 2) naming one of those records for
// the frames given to the searched slots. The searched slots ($02-$1C, the
// walk of CODE_BBA594, but `self`) free or (one in two) a live sprite with a
// seeded class word, of which one slot from 6 up (one seed in two: two in
// three of those with every bit of `mask` in its class) lies within 24
// pixels of `self`'s position, the others anywhere. Returns the touching
// slot, or 0.
uint16_t hitbox_world(RoutineSweep& t, uint16_t self, uint16_t mask);

} // namespace routine_sweep
