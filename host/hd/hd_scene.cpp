/*
 * Captures a frame as the PPU draws it and renders it again at four times the size.
 * hd_scene_begin_frame decides whether the frame can be handled and prepares its layers and
 * objects, hd_scene_capture_line records the registers, pixels and palette of a line, and
 * hd_scene_end_frame keeps the finished native picture and builds the backdrop gradient.
 * hd_scene_output_frame renders on request, once per captured frame, and returns null when the
 * caller must use another path. These steps share one HdSceneFrame and must run in that order,
 * since its active and captured flags gate the later ones.
 */
#include "hd_scene.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hd_band_pool.h"
#include "hd_cache.h"
#include "hd_common.h"
#include "hd_compose.h"
#include "hd_diag.h"
#include "hd_index.h"
#include "hd_layer.h"
#include "hd_objects.h"
#include "hd_pack.h"
#include "hd_world.h"
#include "snes/ppu/ppu.h"
#include "placement_hooks.h"

namespace {

uint32_t* g_hd_frame = nullptr; // (frame width x 4) x 896, room for the widest frame
uint64_t g_bands_rendered = 0;
HdBandStats g_band_stats[kHdSceneBands];

// Low byte first: 0x34 followed by 0x12 gives 0x1234.
uint16_t wram_word(const uint8_t* wram, uint32_t at) { return (uint16_t)(wram[at] | (wram[at + 1] << 8)); }

// The high half of this byte governs the colour window: 0x20 and 0x80 enable windows 1 and 2, and
// 0x10 and 0x40 invert them.
uint8_t wobjsel(const PpuState* ppu) { return (uint8_t)(ppu->window_sel >> 16); }

uint32_t channel(uint32_t c, int shift) { return (c >> shift) & 0xFFu; }

void run_preload() {
    const HdSettings* s = hd_settings();
    // Without the materials nothing else is loaded: the indexes, the plates and the worlds are all
    // skipped.
    if (!hd_preload_load()) {
        std::fprintf(stderr, "[hd-scene] preload failed; using original pixels without gameplay texture reads\n");
        return;
    }
    const HdPack* pack = hd_pack();
    std::fprintf(stderr, "[hd-scene] preloaded %u materials (%llu bytes); gameplay texture reads disabled\n",
                 pack->material_count, (unsigned long long)pack->resident_bytes);
    if (s->exact_centers) {
        const bool ok = hd_centers_load();
        std::fprintf(stderr, "[hd-scene] exact center index %s (%u entries)\n", ok ? "loaded" : "unavailable",
                     pack->center_count);
    }
    const bool sil = hd_silhouettes_load();
    std::fprintf(stderr, "[hd-scene] object silhouette index %s (%u entries)\n", sil ? "loaded" : "unavailable",
                 pack->silhouette_count);
    hd_plates_load();
    std::fprintf(stderr, "[hd-scene] fixed plates hoard=%s treehouse=%s\n",
                 pack->plate_hoard ? "loaded" : "unavailable", pack->plate_treehouse ? "loaded" : "unavailable");
    if (s->connected_world) {
        std::fprintf(stderr, "[hd-scene] connected world %s\n", hd_world_load_main() ? "loaded" : "unavailable");
        std::fprintf(stderr, "[hd-scene] cave world %s\n",
                     hd_world_load("connected-cave.bin", hd_world_cave()) ? "loaded" : "unavailable");
    }
}

} // namespace

void hd_scene_reset() {
    hd_scene_frame_clear();
    g_bands_rendered = 0;
    hd_band_pool_stop();
    hd_layers_reset();
    hd_objects()->count = 0;
    hd_diag_reset();
}

// Drops the previous marks, then touches the entries that the layer images still hold, before the
// frame's layers and objects are prepared.
void hd_scene_touch_materials() {
    hd_cache_clear_frame_marks();
    for (int32_t l = 0; l < 3; ++l) {
        HdLayerImage* img = hd_layer(l);
        if (!img) continue;
        for (int32_t m = 0; m < img->height / 32; ++m)
            for (int32_t n = 0; n < img->width / 32; ++n) {
                // Rows are kHdLayerCells apart whatever the image's width, and only the cells
                // within its current size are visited.
                hd_cache_touch(img->primary[m * kHdLayerCells + n]);
                hd_cache_touch(img->secondary[m * kHdLayerCells + n]);
            }
    }
}

uint64_t hd_scene_bands_rendered() { return g_bands_rendered; }

bool hd_color_window_blocks_math(const PpuState* ppu) {
    // Only the setting 1 of these two bits, math inside the colour window, can block everything
    // through an empty window.
    if (!ppu || ((ppu->cgwsel >> 4) & 3) != 1) return false;
    const uint8_t w = wobjsel(ppu);
    // A window whose left edge lies beyond its right edge is empty. Left 255 and right 0 covers no
    // pixel, so it counts like a disabled one.
    const bool window1 = (w & 0x20) && ppu->window_pos[0] <= ppu->window_pos[1];
    const bool window2 = (w & 0x80) && ppu->window_pos[2] <= ppu->window_pos[3];
    return !window1 && !window2;
}

uint8_t hd_effective_color_math(const PpuState* ppu) {
    if (!ppu) return 0;
    const uint8_t w = wobjsel(ppu);
    // Inverting an empty window makes it cover the whole line, so math stays on although the plain
    // test above calls it blocked.
    const bool inverted = (w & 0x30) == 0x30 || (w & 0xC0) == 0xC0;
    if (hd_color_window_blocks_math(ppu) && !inverted) return 0;
    return ppu->cgadsub;
}

// The result tells the caller whether the scene setting is on, not whether this frame was
// accepted; f->active holds the latter.
bool hd_scene_begin_frame(PpuState* ppu, const uint8_t* wram, int32_t view_offset) {
    hd_scene_settings_init();
    const HdSettings* s = hd_settings();
    HdSceneFrame* f = hd_scene();
    if (!f) return s->scene;
    hd_diag_open();
    f->frame_counter++;
    f->entrance = wram ? wram_word(wram, 0x003E) : 0;
    f->camera_x = wram ? wram_word(wram, 0x088B) : 0;
    f->camera_y = wram ? wram_word(wram, 0x0895) : 0;
    const bool cave = hd_is_cave_scene(wram);
    const bool cave_or_hoard = hd_is_cave_or_hoard_scene(wram);
    const bool treehouse = wram && hd_is_fixed_scene_treehouse(wram);
    f->mirror_margins = false;
    f->fixed_plate_kind = 0;

    // Tried once, even if it fails, so that a bad pack is not read again every frame. It comes
    // before the support test, which looks at the treehouse plate.
    if (s->scene && s->preload && !f->preload_tried) {
        f->preload_tried = true;
        run_preload();
    }

    // Cleared ahead of the checks below, so that a refused frame cannot go on with the previous
    // frame's capture.
    f->active = false;
    f->captured = false;
    hd_world_frame()->active = false;
    if (!s->scene && !s->has_scene_export && !s->has_scene_audit) return false;
    if (!ppu || !wram) return s->scene;

    // Accepts math with the fixed colour only (bit 0x02 clear) and no forced black. Math limited
    // by a window passes only in the cave or hoard scenes, and only where the window blocks it
    // entirely.
    const bool math_supported = !(ppu->cgwsel & 0x02) && (ppu->cgwsel & 0xC0) == 0 &&
                                (ppu->cgadsub == 0 || (ppu->cgwsel & 0x30) == 0 ||
                                 (cave_or_hoard && hd_color_window_blocks_math(ppu)));
    const bool treehouse_plate = treehouse && hd_pack()->plate_treehouse;
    // Accepts mode 1 with the screen on and visible, no mosaic, 8 x 8 tiles on the first three
    // backgrounds and no main-screen window masking. The treehouse plate lifts the color math
    // condition but none of the others.
    const bool supported = hd_scene_eligible(wram) && (ppu->bgmode & 7) == 1 && (ppu->inidisp & 15) != 0 &&
                           !(ppu->inidisp & 0x80) && (ppu->mosaic >> 4) == 0 && (ppu->bgmode & 0x70) == 0 &&
                           ppu->tmw == 0 && (math_supported || treehouse_plate);
    if (!supported) {
        hd_scene_write_unsupported(ppu, wram);
        return s->scene;
    }

    // The pitch is in bytes and a pixel takes four, so 1368 bytes mean a width of 342.
    const int32_t width = (int32_t)(ppu->output_pitch / 4);
    if (width < 256 || width > kHdSceneMaxWidth || !ppu->output) return s->scene;
    f->frame_width = width;
    f->brightness = ppu->inidisp & 15;
    f->view_offset = view_offset;
    f->mirror_margins = hd_is_fixed_scene_hoard(wram) != 0;
    // 2 is the treehouse plate, 1 the hoard plate and 0 neither. Each is chosen only if its image
    // was loaded.
    f->fixed_plate_kind = treehouse_plate ? 2 : (f->mirror_margins && hd_pack()->plate_hoard) ? 1 : 0;

    const int32_t world = cave ? 1 : 0;
    // The same layer images serve both worlds, so their stored hashes are cleared when the world
    // changes and none carries over.
    if (world != f->current_world)
        for (int32_t l = 0; l < 3; ++l)
            if (HdLayerImage* img = hd_layer(l)) std::memset(img->hash, 0, sizeof img->hash);
    f->current_world = world;
    const HdWorld* current = cave ? hd_world_cave() : hd_world_main();
    f->world_origin_x = cave ? kHdCaveOriginX : 0;
    f->canonical_palette = current->palette;
    const HdWorldLayer& layer0 = current->layers[0];
    // The main world also needs a matching signature in WRAM, while the cave scene is enough by
    // itself. An empty or unloaded first layer rules out both.
    f->connected_active = !treehouse && s->connected_world && layer0.cells && layer0.columns * layer0.rows > 0 &&
                          (cave || hd_connected_signature(wram));

    const int32_t W = (ppu->bgsc[0] & 1) ? 512 : 256;
    const int32_t H = (ppu->bgsc[0] & 2) ? 512 : 256;
    const int32_t cx = f->camera_x, cy = f->camera_y;
    // The scroll register holds only the low bits of the position, so this picks the matching
    // position nearest the camera. With W 512, camera 1500 and scroll 476, (476 - 1500 + 256) &
    // 511 is 256, less 256 is 0, which gives 1500 before view_offset. The mask needs W and H to be
    // powers of two.
    f->scene_world_x = cx + (((int32_t)ppu->hofs[0] - cx + W / 2) & (W - 1)) - W / 2 + view_offset;
    f->scene_world_y = cy + (((int32_t)ppu->vofs[0] - cy + H / 2) & (H - 1)) - H / 2;

    HdWorldFrame* wf = hd_world_frame();
    wf->current = current;
    wf->origin_x = f->world_origin_x;
    wf->active = f->connected_active;
    wf->frame_width = width;
    wf->scene_world_x = f->scene_world_x;
    wf->scene_world_y = f->scene_world_y;

    hd_scene_touch_materials();
    if (!treehouse) hd_layers_build(ppu);
    hd_objects_extract(ppu);
    f->active = true;
    // The counter is still 0 only for the first accepted frame, so the export happens once, before
    // the increment below.
    if (s->has_scene_export && f->scene_frame_counter == 0) hd_scene_export(ppu, wram);
    // hd_scene_output_frame compares this number with the last one it rendered, so each accepted
    // frame counts as new.
    f->scene_frame_counter++;
    return s->scene;
}

void hd_scene_capture_line(PpuState* ppu, int32_t line) {
    HdSceneFrame* f = hd_scene_if_allocated();
    if (!f || !f->active || !ppu || line < 1 || line > kHdSceneLines) return;
    // The registers can change partway down the screen. Windowed math that is not fully blocked
    // gives up the whole frame, except with the treehouse plate.
    if (f->fixed_plate_kind != 2 && ppu->cgadsub != 0 && (ppu->cgwsel & 0x30) != 0 &&
        !hd_color_window_blocks_math(ppu)) {
        f->active = false;
        return;
    }
    HdSceneLine& l = f->lines[line - 1];
    for (int i = 0; i < 3; ++i) {
        l.hofs[i] = ppu->hofs[i];
        l.vofs[i] = ppu->vofs[i];
    }
    int32_t left = (f->frame_width - 256) / 2;
    // The copy starts this many pixels left of the normal screen, 43 for a width of 342, and must
    // not begin before the buffer does.
    if (left > kPpuLineOrigin) left = kPpuLineOrigin;
    std::memcpy(l.main, &ppu->line_buf[kPpuBufMain][kPpuLineOrigin - left], (size_t)f->frame_width * 2);
    l.tm = ppu->tm;
    l.color_math = hd_effective_color_math(ppu);
    l.coldata = ppu->fixed_colour & 0x7FFF;
    l.backdrop = hd_color_from_bgr555(ppu->mem.cgram[0]);
    // The palette is kept for every line, so that colours changed during the frame stay with the
    // lines that used them.
    for (int i = 0; i < 256; ++i) l.cgram[i] = hd_color_from_bgr555(ppu->mem.cgram[i]);
}

void hd_scene_end_frame(PpuState* ppu) {
    HdSceneFrame* f = hd_scene_if_allocated();
    // A changed output width means that the frame no longer fits what was captured, so it stays
    // uncaptured.
    if (!f || !f->active || !ppu || !ppu->output || (int32_t)(ppu->output_pitch / 4) != f->frame_width) return;
    std::memcpy(f->native, ppu->output, (size_t)f->frame_width * kHdSceneLines * 4);
    f->captured = true;
    // Smooths the backdrop over five lines with weights 1, 2, 3, 2, 1, repeating the edge lines.
    // Where a channel steps from 0 to 90, the last line before the step becomes 30 and the first
    // after it 60.
    for (int32_t i = 0; i < kHdSceneLines; ++i) {
        uint32_t out = 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
            uint32_t sum = 0;
            for (int32_t k = -2; k <= 2; ++k) {
                int32_t at = i + k;
                at = at < 0 ? 0 : at > kHdSceneLines - 1 ? kHdSceneLines - 1 : at;
                sum += channel(f->lines[at].backdrop, shift) * (uint32_t)(3 - (k < 0 ? -k : k));
            }
            // The weights add up to 9, and adding 4 rounds to the nearest value.
            out |= ((sum + 4) / 9) << shift;
        }
        f->smoothed_backdrop[i] = out;
    }
    for (int32_t p = 0; p < kHdSceneLines * 4; ++p) {
        int32_t a = 64 * p - 96;
        if (a < 0) a = 0;
        const int32_t lo = a >> 8, hi = lo + 1 < kHdSceneLines ? lo + 1 : kHdSceneLines - 1;
        const uint32_t fr = (uint32_t)(a & 255);
        uint32_t out = 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
            // The two weights total 256, and 128 rounds the result before the shift, so a channel
            // cannot exceed 255.
            const uint32_t v = (channel(f->smoothed_backdrop[lo], shift) * (256 - fr) +
                                channel(f->smoothed_backdrop[hi], shift) * fr + 128) >>
                               8;
            out |= v << shift;
        }
        f->gradient[p] = out;
    }
    hd_scene_audit();
    hd_scene_write_coverage();
}

void hd_scene_render_band(int32_t band) {
    if (!hd_scene_if_allocated() || !g_hd_frame || band < 0 || band >= kHdSceneBands) return;
    hd_scene_render_band_into(g_hd_frame, band, &g_band_stats[band]);
    g_bands_rendered++;
}

namespace {

// The bands go to the pool a line at a time, so that a thread held up in
// the middle of its work holds up one line rather than a band. The lines
// read only the scene state, which nothing changes while they run, and write
// their own rows and statistics; each band's are then merged in order.
HdBandStats g_line_stats[kHdSceneLines];

void render_line_job(void*, int32_t y) {
    // The slot still holds the counts of an earlier frame, so it is cleared before the line adds
    // its own.
    hd_band_stats_reset(&g_line_stats[y]);
    hd_scene_render_line_into(g_hd_frame, y, &g_line_stats[y]);
}

} // namespace

void hd_scene_render_bands(bool pooled) {
    if (!hd_scene_if_allocated() || !g_hd_frame) return;
    if (!pooled) {
        for (int32_t band = 0; band < kHdSceneBands; ++band) hd_scene_render_band(band);
        return;
    }
    // The layer images are made on first use: make them here, before any
    // band reads them from another thread.
    for (int32_t l = 0; l < 3; ++l) hd_layer(l);
    // The merge below reads the statistics of all lines, so the whole run has to be finished by
    // the time this returns.
    hd_band_pool_run(render_line_job, nullptr, kHdSceneLines);
    for (int32_t band = 0; band < kHdSceneBands; ++band) {
        hd_band_stats_reset(&g_band_stats[band]);
        for (int32_t y = band * kHdSceneBandLines; y < (band + 1) * kHdSceneBandLines; ++y)
            hd_band_stats_merge(&g_band_stats[band], g_line_stats[y]);
    }
    g_bands_rendered += kHdSceneBands;
}

const HdBandStats* hd_scene_band_stats() { return g_band_stats; }

const uint32_t* hd_scene_output_frame(const uint32_t* frame, int32_t width, int32_t height) {
    HdSceneFrame* f = hd_scene_if_allocated();
    if (!f || !frame || !hd_settings()->scene || !f->active || !f->captured || width != f->frame_width ||
        height != kHdSceneLines)
        return nullptr;
    // Compares every pixel, so the HD picture is used only for exactly the frame that was
    // captured. If anything was drawn over it or another frame is presented, the caller falls
    // back.
    if (std::memcmp(frame, f->native, (size_t)width * kHdSceneLines * 4) != 0) return nullptr;
    if (!g_hd_frame) {
        g_hd_frame = static_cast<uint32_t*>(std::malloc((size_t)kHdMaxWidth * kHdMaxHeight * sizeof(uint32_t)));
        if (!g_hd_frame) return nullptr;
        // An accepted frame has already raised scene_frame_counter above 0, so 0 forces a render
        // into the new buffer.
        f->rendered_frame = 0;
    }
    // Presenting the same captured frame again returns the finished picture without new rendering.
    if (f->rendered_frame == f->scene_frame_counter) return g_hd_frame;
    f->rendered_frame = f->scene_frame_counter;
    hd_scene_render_bands(true);
    hd_scene_write_trace(g_band_stats);
    return g_hd_frame;
}
