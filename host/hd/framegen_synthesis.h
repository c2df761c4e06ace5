// In-between frame synthesis: builds the first-half and the in-between output
// frames from the pose history, once per host frame after all captures.
#pragma once

#include <cstdint>

struct FramegenStats;

// Images are frame width x 224 pixels, 0x00RRGGBB, rows packed at the width of
// the current history entry. stats may be null.
void framegen_synthesize(const uint32_t* emulated, const uint32_t* inbetween, bool inbetween_valid,
                         uint32_t* first_out, uint32_t* second_out, FramegenStats* stats);

struct PoseHistoryEntry;

// One output frame from entry e: its emulated frame (half 0, p the entry
// before) or the in-between frame before it (half 1, p the entry shown in the
// first half), with the background re-composed and actors whose pose changes
// soon redrawn as blends. Returns the pixels that differ from the captured
// image; out is width x 224.
uint32_t pose_synthesize_half(const PoseHistoryEntry* e, const PoseHistoryEntry* p, int half, uint32_t* out);

// Whether the last half synthesized redrew the actor of a slot, with the
// blend position between its two poses (for tests and diagnostics).
bool pose_synthesis_blend(int slot, float* alpha);
