// The hitbox world that the contact tests of bank $BF's sprite code read,
// for the sweep rules of this folder (defined in hitbox_world_sweep.cpp).
#pragma once

#include "sweep.h"

#include <cstdint>

namespace routine_sweep {

// The hitbox records and the frame table as the cartridge gives them: every
// record of the tables at $BB:A428 (the numbers 0-19 its callers pass) and
// $BB:A534 (the six records the hero tests measure a candidate with) a box
// around the sprite's position (x offset -24 to -8, y offset 0 to 8, width
// and height 16 to 48), and the frame table ($BB:8000, by frame / 2) naming
// one of the numbered records for the frames $0400-$043C.
void hitbox_records(RoutineSweep& t);

// One of the frames hitbox_records names (seeded).
uint16_t hitbox_frame(RoutineSweep& t);

// The hitbox records (hitbox_records), `self`'s frame one of theirs, and
// the slots a contact search walks: the searched slots ($02-$1C, the
// walk of CODE_BBA594, but `self`) free or (one in two) a live sprite with a
// seeded class word, of which one slot from 6 up (one seed in two: two in
// three of those with every bit of `mask` in its class) lies within 24
// pixels of `self`'s position, the others anywhere. Returns the touching
// slot, or 0.
uint16_t hitbox_world(RoutineSweep& t, uint16_t self, uint16_t mask);

// The hitbox records, `self`'s frame one of theirs, and the active hero
// (ActiveHeroSelector 1 or 2, its slot 2 or 4) a live sprite, its frame one
// of the records', within 24
// pixels of `self` in one seed in two, with every bit of `mask` in its class
// in two seeds of three. Returns the hero's slot.
uint16_t active_hero_touch(RoutineSweep& t, uint16_t self, uint16_t mask);

// After active_hero_touch: the active hero `hero` standing over `self` in
// two seeds of three (both at a seeded position, the hero within 8 pixels
// of it, every bit of `mask` in its class), as a hero that meets the sprite
// is; the contact tests' boxes then overlap in most of those seeds.
void hero_beside(RoutineSweep& t, uint16_t self, uint16_t hero, uint16_t mask);

} // namespace routine_sweep
