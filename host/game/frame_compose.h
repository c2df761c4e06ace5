// Post-frame composition of the wide picture. Its steps ride on the
// runtime's one frame render (runtime_render_frame): before the lines the
// widescreen extension decides whether the margins show level content and
// places them, the HD sprite capture and frame generation's copy of the
// frame's PPU state are taken; around each line the view offset is applied
// and the line is captured for frame generation and the HD pass; after the
// lines, parts of the margins that must stay empty are blacked out and the
// frame record is stored. Also the two renders that frame generation asks for
// between frames.
#pragma once

#include <cstdint>

struct FramegenStats;

// Gives the PPU the wide output buffer, attaches the composition's steps to
// the runtime's frame render and switches the provenance overlay from
// QVR1_WS_PROVENANCE. The front end calls it before the first composition and
// whenever the frame width changes.
void ws_bind_framebuffer(uint32_t* pixels, uint32_t pitch);

// Composes the frame into the bound buffer: the runtime's frame render with
// the composition's steps (the post_frame entry of the game's hooks table).
void ws_compose_frame();

// Renders an in-between frame into pixels; stats (80 bytes) may be null.
// 1 when a frame was produced.
int framegen_render_tween(uint32_t* pixels, int32_t pitch, FramegenStats* stats);

// The tween mode of a QVR1_FRAMEGEN_TWEEN value by its first character: "2"
// gives 2 (box blend), another non-empty value not beginning with "0" gives 1
// (block interpolation), else 0.
int32_t framegen_tween_mode(const char* value);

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
    int32_t flags;           // widescreen presentation features (QVR1_WS_* switches)
    int32_t render_stage;    // -1 idle, 1 pair render, 2 tween render, 3 actor pair render
    uint8_t frame_record;    // a frame-generation frame record exists
    uint8_t has_previous;    // the previous state buffer holds the frame before
    uint8_t current;         // index of the state buffer of the frame just composed
    uint8_t wide;            // the last composition was wide
    int32_t tween_mode;      // QVR1_FRAMEGEN_TWEEN, -1 until the switches are read
    uint8_t live_scroll;     // QVR1_FRAMEGEN_LIVE_SCROLL
};
const FrameComposeState* frame_compose_state();

// Back to the start-up state: the switches are read again at the next
// composition, the buffer is unbound and the steps detached. For tests.
void frame_compose_reset();
