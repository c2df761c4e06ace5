// In-between frame synthesis: builds the first-half and the in-between output
// frames from the pose history, once per host frame after all captures.
#pragma once

#include <cstdint>

struct FramegenStats;

// Images are frame width x 224 pixels, 0x00RRGGBB, rows packed at the width of
// the current history entry. stats may be null.
void framegen_synthesize(const uint32_t* emulated, const uint32_t* inbetween, bool inbetween_valid,
                         uint32_t* first_out, uint32_t* second_out, FramegenStats* stats);
