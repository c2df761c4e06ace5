// Post-frame composition of the wide picture: after every game frame the
// whole frame is rendered once more from the PPU's end-of-frame state into
// the wide frame buffer, with the frame's HDMA replayed line by line; the
// widescreen extension decides whether the margins show level content, parts
// of the margins that must stay empty are blacked out, and the HD texture and
// frame-generation captures are fed. Also the two renders that frame
// generation asks for between frames.
#pragma once

#include <cstdint>

struct FramegenStats;

// Gives the PPU the wide output buffer and switches the provenance overlay
// from QVR1_WS_PROVENANCE.
void ws_bind_framebuffer(uint32_t* pixels, uint32_t pitch);

// Composes the frame (the post_frame entry of the game's hooks table).
void ws_compose_frame();

// Renders an in-between frame into pixels; stats (80 bytes) may be null.
// 1 when a frame was produced.
int framegen_render_tween(uint32_t* pixels, int32_t pitch, FramegenStats* stats);

// Capture passes of the frame generator and the synthesis of the generated
// frames; the next frame receives the second synthesised picture.
void framegen_render_pair(const uint32_t* current, uint32_t* output, uint32_t* next, bool actors,
                          FramegenStats* out);

// The provenance overlay switch.
void ws_set_provenance(bool on);
bool ws_provenance_on();

// Composer state for tests and the widescreen trace.
struct FrameComposeState {
    int32_t last_margin;     // margin per side seen by the last composition
    int32_t flags;           // widescreen flags of the last composition
    int32_t render_stage;    // -1 idle, 1 pair render, 2 tween render, 3 actor pair render
    uint8_t frame_record;    // a frame-generation frame record exists
    uint8_t has_previous;    // the previous state buffer holds the frame before
    uint8_t current;         // index of the state buffer of the frame just composed
    uint8_t wide;            // the last composition was wide
    int32_t tween_mode;      // QVR1_FRAMEGEN_TWEEN, -1 until read
    uint8_t live_scroll;     // QVR1_FRAMEGEN_LIVE_SCROLL
};
const FrameComposeState* frame_compose_state();

// Back to the start-up state. For tests.
void frame_compose_reset();
