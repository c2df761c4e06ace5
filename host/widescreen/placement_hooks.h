// Small hooks of the wide view that translated game routines and other host
// parts call: the wide placement fix-up of the level-script placement
// handler, the OAM high-table combiners of the object-list drawer, the two
// fixed-scene tests of the HD scene renderer and the edge-mode names.
#pragma once

#include <cstdint>

struct RecompCpu;

// Called first thing by the level-script placement handler. True: the hook
// has prepared registers, stack and direct page and the handler continues
// after its own search; false: the handler searches as usual.
bool stream_wide_spawn_fixup(RecompCpu* cpu);

// OAM high-table bits of the object-list drawer. screen_x is the object's x
// minus the camera, before it is moved into the wide view. Off the wide view
// the first returns the pattern and the second word | bits, as the game does.
uint16_t ws_oam_high_merge(uint16_t pattern, uint16_t screen_x);
uint16_t ws_oam_high_merge2(uint16_t word, uint16_t bits, uint16_t screen_x);

// The two fixed screens of the HD scene renderer, recognised from WRAM; 0 for
// null WRAM.
uint8_t hd_is_fixed_scene_hoard(const uint8_t* wram);
uint8_t hd_is_fixed_scene_treehouse(const uint8_t* wram);

// "reflect", "bars", "shift", "glide", else "unknown".
const char* ws_edge_mode_name(int32_t mode);
