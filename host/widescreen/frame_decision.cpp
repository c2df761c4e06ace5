#include "frame_decision.h"

#include "ws_layer_cache.h"

#include <cstring>

#include "recomp_cpu.h"
#include "ws_geometry.h"

namespace {

WsFrameState g_state = {};

} // namespace

WsFrameState* ws_frame_state() { return &g_state; }

void ws_frame_decision_reset() { g_state = WsFrameState{}; }

uint8_t ws_render_margins(uint8_t, int32_t, uint8_t, uint8_t* request_out, uint8_t*, WsTraceRecord*) {
    // Calibration against the level map and the margin prefill are not built
    // yet: every frame takes the centred fallback and asks for nothing.
    if (request_out) *request_out = 0;
    return 0;
}

void ws_reset_caches(uint8_t clear_signature) {
    WsFrameState& s = g_state;
    if (s.primed || s.layout != 0) s.reset_notice = 1;
    if (s.primed) ws_reset();
    s.primed = 0;
    for (int i = 0; i < 2; ++i) {
        s.world_valid[i] = 0;
        s.origin_valid[i] = 0;
        s.origin_x[i] = 0;
        s.origin_y[i] = 0;
    }
    s.layout = 0;
    s.definitions_bank = 0;
    s.tile_offset_x = 0;
    s.tile_offset_y = 0;
    s.grace = 0;
    if (clear_signature) {
        s.signature = WsSceneSignature{};
        s.signature_valid = 0;
    }
    ws_set_view_offset(0);
    ws_set_scene_wide(false);
}

void ws_reset_caches_keep_signature() { ws_reset_caches(0); }

uint16_t ws_wram_word(uint16_t offset) {
    const uint8_t* w = g_cpu.wram;
    if (!w) return 0;
    return (uint16_t)(w[offset] | w[(uint16_t)(offset + 1)] << 8);
}

uint8_t ws_force_fallback_now() {
    // Needs the runtime's frame counter; until the runtime provides it no
    // frame is forced into the fallback.
    return 0;
}

int32_t ws_layer_clip_left() { return 8; }
