// Animation cadence log (QVR1_ANIM_CADENCE_LOG): one JSON line per composed
// frame with the game's actor slots.
#pragma once

#include <cstdint>

// Called by the composer at the start of every call with WRAM and the
// runtime's frame count.
void anim_cadence_log_frame(const uint8_t* wram, uint32_t frame);

// Closes the log and forgets the environment, so the next call opens it
// again. For tests.
void anim_cadence_log_reset();
