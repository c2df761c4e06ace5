#include "hd_pass.h"

// Texture packs, the HD scene and the HD sprites are not built yet: the pass
// captures nothing, the switch stays off and every frame is presented as the
// console rendered it.

void hd_sprite_capture(PpuState*, const uint8_t*, int32_t) {}

void hd_sprite_render_line(PpuState*, int32_t) {}

void hd_frame_end(PpuState*) {}

const uint32_t* hd_output_frame(const uint32_t* frame, int32_t, int32_t, int32_t* out_scale) {
    if (out_scale) *out_scale = 1;
    return frame;
}

bool hd_sprites_enabled() { return false; }

void hd_sprites_toggle() {}
