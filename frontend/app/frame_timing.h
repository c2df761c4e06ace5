// Where each host frame's time goes, handed to the presenter's pacing log with
// every paced present.
#pragma once

#include <cstdint>

// Per host frame, in performance-counter ticks.
struct FrameWorkBreakdown {
    double events;
    double input;
    double emulation;
    double picture;
    double diagnostics;
    double audio;
    double title;
};

// Filled per paced present (milliseconds unless noted).
struct FrameTimingRecord {
    double pump;
    double setup;
    double emulation;
    double render;
    double diagnostics;
    double audio;
    double interpreter;
    int32_t audio_queued_frames;
    uint32_t audio_starvations;
    uint32_t audio_drops;
    uint32_t audio_ring_frames;
    uint64_t audio_internal_underflows;
};

// The one record handed to present_submit.
extern FrameTimingRecord g_frame_timing;
