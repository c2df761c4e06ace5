// Frame bookkeeping of the runtime shared by the call stack, the watchdogs,
// the traces and the APU synchronisation. The frame entry owns the writes.
#pragma once

#include <cstdint>

struct RuntimeFrameState {
    uint32_t frame_counter;     // completed frames, 0 during boot
    uint8_t frame_running;      // 1 from the first frame on; 0 after a reset or state load
    uint64_t frame_start_clock; // master clock when the current frame began
};

extern RuntimeFrameState g_runtime_frame;

static inline uint32_t runtime_frame_counter() { return g_runtime_frame.frame_counter; }
static inline int frame_running() { return g_runtime_frame.frame_running; }
