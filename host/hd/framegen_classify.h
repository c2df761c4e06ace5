// In-between classification: compares the two newest frame records and, when
// the step between them is smooth enough, fills a FramegenCapture with the
// in-between scroll offsets, moved OAM copies and the boxes of guessed sprites.
#pragma once

#include <cstddef>
#include <cstdint>

// Twenty 32-bit slots handed to the front end's pacing log (the rejection
// text pointer fills the last two).
struct FramegenStats {
    uint32_t sprites_exact;
    uint32_t sprites_actor;
    uint32_t sprites_nearest;
    uint32_t sprites_unmatched;
    uint32_t actors_tracked;
    uint32_t poses_changed;
    uint32_t sprites_tween;
    uint32_t tween_rects;
    uint32_t tween_cells;
    uint32_t tween_moved;
    uint32_t tween_pixels;
    uint32_t pose_actors;
    uint32_t pose_pixels;
    uint32_t pose_mismatch;
    uint32_t pose_source_frame;
    int32_t camera_dx;
    int32_t camera_dy;
    uint32_t max_scroll_step;
    const char* interp_reject; // null on success
};
static_assert(sizeof(void*) != 8 || sizeof(FramegenStats) == 80);

struct FramegenBox {
    int16_t x, y, width, height; // console screen coordinates
};

constexpr int kFramegenScrollLines = 225;
constexpr int kFramegenMaxBoxes = 256;

struct FramegenCapture {
    uint8_t ok; // 1 when an in-between frame can be made
    int16_t hoffset[4][kFramegenScrollLines];
    int16_t voffset[4][kFramegenScrollLines];
    uint8_t oam[512];
    uint8_t oam_high[32];
    uint8_t margin_mask[16];
    uint8_t previous_oam[512];
    uint8_t previous_oam_high[32];
    uint8_t previous_margin_mask[16];
    FramegenBox boxes[kFramegenMaxBoxes];
    int32_t box_count;
    FramegenStats stats;
};

// Zeroes the statistics and classifies the two newest frame records. True
// when an in-between frame can be made; on rejection ok = 0, the statistics
// carry the reason and the result is false. A null capture gives false.
bool framegen_capture_actors(FramegenCapture* capture);
