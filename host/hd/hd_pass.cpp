/*
 * Connects the frame loop to the two HD paths, the whole-scene renderer and the single-sprite
 * replacement. A frame goes through hd_sprite_capture, then hd_sprite_render_line for its lines,
 * then hd_frame_end, and hd_output_frame then picks the picture to present. The scene picture is
 * preferred, and an enlarged copy of the input with the sprite pasted in is the fallback.
 */
#include "hd_pass.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hd_cache.h"
#include "hd_common.h"
#include "hd_pack.h"
#include "hd_scene.h"
#include "hd_sprites.h"
#include "hd_world.h"

namespace {

// The four-times output: room for the widest frame, allocated on first use.
uint32_t* g_output = nullptr;

uint32_t* output_buffer() {
    if (!g_output)
        g_output = static_cast<uint32_t*>(std::malloc((size_t)kHdMaxWidth * kHdMaxHeight * sizeof(uint32_t)));
    return g_output;
}

} // namespace

void hd_sprite_capture(PpuState* ppu, const uint8_t* wram, int32_t view_offset) {
    hd_sprites_settings_init();
    hd_sprite_frame_begin();
    // True means the scene setting is on, and then no sprite candidate is looked for, even if this
    // frame's scene was not accepted.
    if (hd_scene_begin_frame(ppu, wram, view_offset)) return;
    const HdSettings* s = hd_settings();
    if (!s->hd_switch && !s->has_sprite_export) return;
    if (!ppu || !wram) return;
    hd_sprite_find_candidate(ppu, wram, view_offset);
}

void hd_sprite_render_line(PpuState* ppu, int32_t line) {
    hd_scene_capture_line(ppu, line);
    if (ppu) hd_sprite_line(ppu, line);
}

void hd_frame_end(PpuState* ppu) {
    hd_scene_end_frame(ppu);
    if (ppu) hd_sprite_verify(ppu);
    hd_sprite_frame_end_trace();
}

const uint32_t* hd_output_frame(const uint32_t* frame, int32_t width, int32_t height, int32_t* out_scale) {
    hd_sprites_settings_init();
    // Set first, so that the returns of the unchanged input below report the right scale.
    if (out_scale) *out_scale = 1;
    if (!frame || !hd_settings()->hd_switch || width < 256 || width > 342 || height != 224) return frame;
    if (const uint32_t* scene = hd_scene_output_frame(frame, width, height)) {
        if (out_scale) *out_scale = 4;
        return scene;
    }
    uint32_t* out = output_buffer();
    if (!out) return frame;
    const size_t out_width = (size_t)width * 4;
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = out + (size_t)y * 4 * out_width;
        const uint32_t* in = frame + (size_t)y * width;
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t p = in[x];
            row[x * 4 + 0] = p;
            row[x * 4 + 1] = p;
            row[x * 4 + 2] = p;
            row[x * 4 + 3] = p;
        }
        // The first row is already widened, so the other three are copies of it.
        for (int j = 1; j < 4; ++j) std::memcpy(row + j * out_width, row, out_width * sizeof(uint32_t));
    }
    hd_sprite_paste(out, frame, width);
    if (out_scale) *out_scale = 4;
    return out;
}

bool hd_sprites_enabled() {
    hd_sprites_settings_init();
    return hd_settings()->hd_switch;
}

void hd_sprites_toggle() {
    hd_sprites_settings_init();
    HdSettings* s = hd_settings();
    s->hd_switch = !s->hd_switch;
    hd_sprites_clear_replaced();
    std::fprintf(stderr, "[hd-sprites] %s\n", s->hd_switch ? "on" : "off");
}

void hd_pass_reset() {
    hd_cache_reset();
    hd_pack_free();
    hd_sprites_reset();
    hd_scene_reset();
    HdPack* pack = hd_pack();
    // hd_pack_free keeps these counters, so a full reset clears them here.
    pack->material_file_reads = 0;
    pack->center_alias_hits = 0;
    pack->object_silhouette_hits = 0;
    hd_preload_set_budget(0);
    *hd_world_frame() = HdWorldFrame{};
    std::memset(hd_world_main()->palette, 0, sizeof hd_world_main()->palette);
    std::memset(hd_world_cave()->palette, 0, sizeof hd_world_cave()->palette);
    hd_settings_forget();
}
