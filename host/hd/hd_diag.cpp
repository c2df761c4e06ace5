/*
 * Writes diagnostics about the HD scene: JSON lines to three optional logs, raw memory dumps, and
 * a flat snapshot of the captured scene. Settings name the logs, and hd_diag_open must run before
 * their writers, which do nothing while their log is closed. The audit and coverage writers
 * recompose native pixels and compare them with the captured frame, while the trace writer sums
 * band statistics gathered elsewhere. For a snapshot, the caller asks hd_scene_snapshot_size for
 * the byte count, allocates, then calls hd_scene_snapshot_fill, which checks the size again. The
 * scene, layers, objects and pack are read through shared accessors, so they must not change
 * during a call.
 */
#include "hd_diag.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "util/env.h"
#include "util/file_sync.h"
#include "util/output_file.h"
#include "hd_cache.h"
#include "hd_common.h"
#include "hd_compose.h"
#include "hd_layer.h"
#include "hd_objects.h"
#include "hd_pack.h"
#include "hd_scene_frame.h"
#include "snes/ppu/ppu.h"

namespace {

FILE* g_trace = nullptr;
FILE* g_audit = nullptr;
FILE* g_coverage = nullptr;
// Records that opening was attempted, not that it succeeded; a null FILE pointer is what marks a
// log as closed.
bool g_opened = false;
bool g_debug_read = false, g_debug = false;

// Flushes after each record, so lines already written survive if the process dies later. A null
// file makes it a no-op.
void put_line(FILE* f, const char* text) {
    if (!f) return;
    std::fputs(text, f);
    std::fflush(f);
}

const char* plate_name(uint8_t kind) { return kind == 1 ? "hoard" : kind == 2 ? "treehouse" : "none"; }

// Composes the pixel in native mode without counters and compares only the low 24 bits, so a
// difference in the top byte alone still counts as a match.
bool native_matches(int32_t x, int32_t y) {
    const HdSceneFrame* f = hd_scene();
    const uint32_t r = hd_scene_compose_pixel(x, y, 0, 0, 0, nullptr, nullptr);
    return ((r ^ f->native[(size_t)y * f->frame_width + x]) & 0xFFFFFFu) == 0;
}

} // namespace

void hd_diag_open() {
    if (g_opened) return;
    // Set before the opens, so a log that fails to open is not tried again until hd_diag_reset
    // clears the flag.
    g_opened = true;
    const HdSettings* s = hd_settings();
    constexpr OutputFileMode kNew = OutputFileMode::kTruncate;
    if (s->has_scene_trace) g_trace = output_log_open("hd-scene", "QVR1_HD_SCENE_TRACE", s->scene_trace.c_str(), kNew);
    if (s->has_scene_audit) g_audit = output_log_open("hd-scene", "QVR1_HD_SCENE_AUDIT", s->scene_audit.c_str(), kNew);
    if (s->has_coverage_trace)
        g_coverage = output_log_open("hd-scene", "QVR1_HD_COVERAGE_TRACE", s->coverage_trace.c_str(), kNew);
}

// Closes the logs and forgets the cached debug switch, so a later hd_diag_open can use new
// settings and the next audit reads the environment again.
void hd_diag_reset() {
    // The loop walks the addresses of the globals so that each is nulled after closing; otherwise
    // later writers would use a closed file.
    for (FILE** f : {&g_trace, &g_audit, &g_coverage}) {
        if (*f) std::fclose(*f);
        *f = nullptr;
    }
    g_opened = false;
    g_debug_read = false;
    g_debug = false;
}

bool hd_diag_coverage_open() { return g_coverage != nullptr; }
bool hd_diag_audit_open() { return g_audit != nullptr; }
bool hd_diag_trace_open() { return g_trace != nullptr; }

// Puts a "supported": false record in the coverage log, with the PPU registers as they stand.
// Eligibility is evaluated afresh from wram, so the record shows whether the scene itself
// qualified.
void hd_scene_write_unsupported(const PpuState* ppu, const uint8_t* wram) {
    if (!g_coverage || !ppu) return;
    const HdSceneFrame* f = hd_scene();
    char line[512];
    std::snprintf(line, sizeof line,
                  "{\"frame\":%lu,\"supported\":false,\"entrance\":%u,\"camera\":[%u,%u],\"reason\":\"scene_guard\","
                  "\"eligible_scene\":%s,\"bgmode\":%u,\"inidisp\":%u,\"mosaic\":%u,\"window_main\":%u,\"cgwsel\":%u,"
                  "\"cgadsub\":%u}\n",
                  (unsigned long)f->frame_counter, f->entrance, f->camera_x, f->camera_y,
                  hd_scene_eligible(wram) ? "true" : "false", ppu->bgmode, ppu->inidisp, ppu->mosaic, ppu->tmw,
                  ppu->cgwsel, ppu->cgadsub);
    put_line(g_coverage, line);
}

// Recomposes the whole frame in native mode, one pixel at a time, and logs how many pixels differ
// from the captured one.
void hd_scene_audit() {
    if (!g_audit) return;
    if (!g_debug_read) {
        g_debug_read = true;
        g_debug = env_present("QVR1_HD_SCENE_DEBUG");
    }
    const HdSceneFrame* f = hd_scene();
    const int32_t fw = f->frame_width;
    uint32_t mismatches = 0;
    for (int32_t y = 0; y < kHdSceneLines; ++y)
        for (int32_t x = 0; x < fw; ++x) {
            const uint32_t r = hd_scene_compose_pixel(x, y, 0, 0, 0, nullptr, nullptr);
            const uint32_t n = f->native[(size_t)y * fw + x];
            if (((r ^ n) & 0xFFFFFFu) == 0) continue;
            // Tested before the increment, so at most the first eight mismatches of a frame go to
            // stderr, while the count still covers them all.
            if (mismatches < 8 && g_debug)
                std::fprintf(stderr, "hd-audit frame=%lu x=%d y=%d native=%06x decoded=%06x z=%04x\n",
                             (unsigned long)f->scene_frame_counter, (int)x, (int)y, n & 0xFFFFFFu, r & 0xFFFFFFu,
                             f->lines[y].main[x]);
            ++mismatches;
        }
    char line[128];
    std::snprintf(line, sizeof line, "{\"frame\":%lu,\"mismatch_pixels\":%u}\n", (unsigned long)f->scene_frame_counter,
                  mismatches);
    put_line(g_audit, line);
}

// Classifies each pixel by source: slots 0 to 2 are the background layers and slot 3 is the
// objects. Source and missing counts include covered samples, while visible counts credit at most
// one winner per pixel. If layers 0 and 1 are both opaque at a pixel, both source counts rise but
// only the front one's visible count does.
void hd_scene_write_coverage() {
    if (!g_coverage) return;
    const HdSceneFrame* f = hd_scene();
    const int32_t fw = f->frame_width;
    uint32_t source[4] = {}, missing[4] = {}, visible[4] = {}, visible_missing[4] = {}, mismatches = 0;
    const HdObjectList* list = hd_objects();
    for (int32_t y = 0; y < kHdSceneLines; ++y)
        for (int32_t x = 0; x < fw; ++x) {
            // A pixel that native composition can't reproduce is counted only as a mismatch, since
            // its front source could not be relied on.
            if (!native_matches(x, y)) {
                ++mismatches;
                continue;
            }
            int32_t front = -1, front_depth = -1;
            bool front_missing = false;
            // Plate kind 2 replaces the layer search: the pixel counts as slot 0 at depth 0 and is
            // not missing, though an object of depth 0 or more can still cover it.
            if (f->fixed_plate_kind == 2) {
                ++source[0];
                front = 0;
                front_depth = 0;
            } else {
                int32_t mx, msx;
                hd_mirror_margin(x, 0, &mx, &msx);
                for (int32_t j = 0; j < 3; ++j) {
                    if (!(f->lines[y].tm >> j & 1)) continue;
                    const HdLayerImage* img = hd_layer(j);
                    if (!img || img->width <= 0 || img->height <= 0) continue;
                    // Takes the left margin off the column, then wraps by masking, which needs
                    // power-of-two image sizes. With a frame width of 342 the margin is 43, so mx
                    // 43 with no scroll gives column 0.
                    const int32_t px = (mx + f->lines[y].hofs[j] - (fw - 256) / 2) & (img->width - 1);
                    const int32_t py = (y + 1 + f->lines[y].vofs[j]) & (img->height - 1);
                    const size_t at = (size_t)py * img->width + px;
                    if (!(img->color[at] >> 24)) continue;
                    ++source[j];
                    const bool miss = !hd_layer_cell_has_hd(img, px, py);
                    if (miss) ++missing[j];
                    // The depth is the top four bits of the 16-bit index: 0x8000 gives 8. Starting
                    // front_depth at -1 lets depth 0 win, and on a tie the later layer replaces
                    // the earlier one.
                    const int32_t depth = img->index[at] >> 12;
                    if (depth >= front_depth) front = j, front_depth = depth, front_missing = miss;
                }
            }
            const HdSceneObject* first = nullptr;
            bool first_missing = false;
            for (uint32_t i = 0; i < list->count; ++i) {
                const HdSceneObject& o = list->objects[i];
                // Opacity is judged on the native texel at object-relative coordinates, so HD
                // artwork does not change which objects are counted.
                if (!(hd_material_texel(o.entry, x - o.x, y - o.y, 0, 0, 0) >> 24)) continue;
                ++source[3];
                const bool miss = !o.entry || !o.entry->hd_pixels;
                if (miss) ++missing[3];
                // Only the first opaque object in list order competes with the layers, even if a
                // later one has a greater depth.
                if (!first) first = &o, first_missing = miss;
            }
            // An object wins a tie: at depth 2 it covers a layer that is also at depth 2.
            if (first && first->depth >= front_depth) front = 3, front_missing = first_missing;
            if (front >= 0) {
                ++visible[front];
                if (front_missing) ++visible_missing[front];
            }
        }
    const HdPack* pack = hd_pack();
    char line[1024];
    std::snprintf(line, sizeof line,
                  "{\"frame\":%lu,\"hd_frame\":%lu,\"supported\":true,\"entrance\":%u,\"camera\":[%u,%u],"
                  "\"fixed_plate\":\"%s\",\"native_mismatch_pixels\":%u,\"source_samples\":[%u,%u,%u,%u],"
                  "\"missing_samples\":[%u,%u,%u,%u],\"visible_pixels\":[%u,%u,%u,%u],"
                  "\"visible_missing\":[%u,%u,%u,%u],\"center_alias_hits\":%llu,\"object_silhouette_hits\":%llu}\n",
                  (unsigned long)f->frame_counter, (unsigned long)f->scene_frame_counter, f->entrance, f->camera_x,
                  f->camera_y, plate_name(f->fixed_plate_kind), mismatches, source[0], source[1], source[2],
                  source[3], missing[0], missing[1], missing[2], missing[3], visible[0], visible[1], visible[2],
                  visible[3], visible_missing[0], visible_missing[1], visible_missing[2], visible_missing[3],
                  (unsigned long long)pack->center_alias_hits, (unsigned long long)pack->object_silhouette_hits);
    put_line(g_coverage, line);
}

// Merges the statistics of one frame; bands must point to kHdSceneBands entries.
void hd_scene_write_trace(const HdBandStats* bands) {
    if (!g_trace || !bands) return;
    const HdSceneFrame* f = hd_scene();
    uint32_t mismatches = 0, hits = 0, misses = 0;
    // The box starts inverted, so a frame without mismatches is logged as [frame_width,
    // kHdSceneLines, 0, 0].
    int32_t min_x = f->frame_width, min_y = kHdSceneLines, max_x = 0, max_y = 0;
    for (int32_t b = 0; b < kHdSceneBands; ++b) {
        const HdBandStats& s = bands[b];
        mismatches += s.mismatches;
        hits += s.hits;
        misses += s.misses;
        // A band without mismatches has no meaningful box, so it adds its hits and misses but must
        // not widen the result.
        if (!s.mismatches) continue;
        min_x = s.min_x < min_x ? s.min_x : min_x;
        min_y = s.min_y < min_y ? s.min_y : min_y;
        max_x = s.max_x > max_x ? s.max_x : max_x;
        max_y = s.max_y > max_y ? s.max_y : max_y;
    }
    const HdPack* pack = hd_pack();
    const HdCache* cache = hd_cache();
    char line[768];
    std::snprintf(line, sizeof line,
                  "{\"frame\":%lu,\"fixed_plate\":\"%s\",\"mismatch_pixels\":%u,\"mismatch_bbox\":[%d,%d,%d,%d],"
                  "\"material_hits\":%u,\"material_misses\":%u,\"objects\":%u,\"cache_entries\":%u,"
                  "\"cache_evictions\":%llu,\"cache_failures\":%llu,\"resident_materials\":%u,"
                  "\"resident_bytes\":%llu,\"material_file_reads\":%llu}\n",
                  (unsigned long)f->scene_frame_counter, plate_name(f->fixed_plate_kind), mismatches, (int)min_x,
                  (int)min_y, (int)max_x, (int)max_y, hits, misses, hd_objects()->count, cache->count,
                  (unsigned long long)cache->evictions, (unsigned long long)cache->failures, pack->material_count,
                  (unsigned long long)pack->resident_bytes, (unsigned long long)pack->material_file_reads);
    put_line(g_trace, line);
}

void hd_scene_export(const PpuState* ppu, const uint8_t* wram) {
    const HdSettings* s = hd_settings();
    if (!s->has_scene_export || !ppu) return;
    const std::string& dir = s->scene_export;
    char line[256];
    std::snprintf(line, sizeof line,
                  "{\"bgsc\":[%u,%u,%u],\"bgTileAdr\":%u,\"main\":%u,\"sub\":%u,\"cgadsub\":%u,\"cgwsel\":%u,"
                  "\"objects\":%u}\n",
                  ppu->bgsc[0], ppu->bgsc[1], ppu->bgsc[2], (unsigned)ppu->tile_bases, ppu->tm, ppu->ts, ppu->cgadsub,
                  ppu->cgwsel, hd_objects()->count);
    hd_write_text(hd_path(dir, "scene.json"), line);
    // Whole files through the writer, as the scene file above.
    auto raw = [&](const char* name, const void* data, size_t size) {
        write_file_bytes(hd_path(dir, name).c_str(), data, size, nullptr, 0, kFileWriteNoSync);
    };
    // The sizes come from sizeof, so vram and cgram must remain arrays; if they became pointers,
    // only a few bytes would be dumped.
    raw("source-vram.bin", ppu->mem.vram, sizeof ppu->mem.vram);
    raw("source-cgram.bin", ppu->mem.cgram, sizeof ppu->mem.cgram);
    // Reads 0x20000 bytes, the console's full 128 KiB of work RAM, so a non-null wram must be at
    // least that long.
    if (wram) raw("source-wram.bin", wram, 0x20000);
}

uint32_t hd_scene_material_count() { return hd_pack()->material_count; }
uint64_t hd_scene_material_bytes() { return hd_pack()->resident_bytes; }

const uint32_t* hd_scene_material_pixels(uint32_t index, int32_t* out_width, int32_t* out_height) {
    const HdPack* pack = hd_pack();
    // Both outputs are zeroed first, so a bad index returns null with a size of 0 x 0. Either
    // output pointer may be null.
    if (out_width) *out_width = 0;
    if (out_height) *out_height = 0;
    if (!pack->materials || index >= pack->material_count) return nullptr;
    const HdMaterial& m = pack->materials[index];
    if (out_width) *out_width = 4 * m.native_width;
    if (out_height) *out_height = 4 * m.native_height;
    return m.hd_pixels;
}

// Returns the bytes a snapshot needs, or 0 when none can be taken: HD off, no materials, a fixed
// plate in use, no active captured scene, or a frame that differs from the captured one.
size_t hd_scene_snapshot_size(const uint32_t* frame, int32_t width, int32_t height) {
    const HdSceneFrame* f = hd_scene();
    const HdSettings* s = hd_settings();
    if (!f || !frame || f->fixed_plate_kind != 0 || !s->hd_switch || hd_pack()->material_count == 0 || !s->scene ||
        !f->active || !f->captured || width != f->frame_width || height != kHdSceneLines)
        return 0;
    // The size test above bounds this comparison. Unlike native_matches, it compares the top byte
    // too.
    if (std::memcmp(frame, f->native, (size_t)width * kHdSceneLines * 4) != 0) return 0;
    uint64_t pool = 0;
    const HdObjectList* list = hd_objects();
    for (uint32_t i = 0; i < list->count; ++i) {
        const HdSceneObject& o = list->objects[i];
        if (!o.entry) continue;
        const uint64_t n = (uint64_t)o.width * o.height;
        // An object with an object_base stores two images, so a 16 x 16 one takes 512 words.
        pool += o.entry->object_base ? 2 * n : n;
    }
    // 5282732 bytes are the 1320683 fixed words before the pool. An empty pool still reserves one
    // word, giving 5282736.
    return (size_t)(4 * (pool ? pool : 1) + 5282732u);
}

// Writes the snapshot as 32-bit words at fixed offsets, so buffer must be aligned for uint32_t.
// Areas for absent layers, unused cells and unused object records are not written; readers must go
// by the stored sizes and count.
bool hd_scene_snapshot_fill(void* buffer, size_t capacity) {
    const HdSceneFrame* f = hd_scene();
    if (!f) return false;
    // Passing the captured frame itself makes the comparison succeed, leaving the other conditions
    // and the current pool size to be checked. If the objects have grown since the caller's query,
    // the capacity test fails before anything is written.
    const size_t size = hd_scene_snapshot_size(f->native, f->frame_width, kHdSceneLines);
    if (size == 0 || !buffer || capacity < size) return false;
    uint32_t* w = static_cast<uint32_t*>(buffer);
    const HdObjectList* list = hd_objects();
    w[0] = (uint32_t)f->frame_width;
    w[1] = list->count;
    w[2] = f->scene_frame_counter;
    for (int32_t l = 0; l < 3; ++l) {
        const HdLayerImage* img = hd_layer(l);
        const int32_t lw = img ? img->width : 0, lh = img ? img->height : 0;
        w[4 + l] = (uint32_t)lw;
        w[7 + l] = (uint32_t)lh;
        if (!img) continue;
        for (int32_t m = 0; m < lh / 32; ++m)
            for (int32_t n = 0; n < lw / 32; ++n) {
                // The row stride is fixed at kHdLayerCells, so row 1 starts there even when the
                // image is only 256 pixels, or 8 cells, wide.
                const int32_t c = m * kHdLayerCells + n;
                const size_t at = (size_t)l * 256 + (size_t)c;
                const HdCacheEntry* p = img->primary[c];
                const HdCacheEntry* q = img->secondary[c];
                // 0xFFFFFFFF means no shared HD material; the next table tells an entry without
                // one from an empty cell.
                w[10 + at] = p && p->hd_shared ? (uint32_t)p->material_index : 0xFFFFFFFFu;
                w[778 + at] = p ? 1u : 0u;
                w[1546 + at] = q && q->hd_shared ? (uint32_t)q->material_index : 0xFFFFFFFFu;
                // Bit 16 marks the cell as connected, so a connected cell with mask 0 reads
                // 0x10000 rather than 0.
                w[2314 + at] = img->connected[c] ? 0x10000u + img->block_mask[c] : 0u;
            }
        // Each layer has room for 512 x 512 texels, but its rows are packed at the image's own
        // width. The two-byte indices below need half as many words.
        std::memcpy(w + 3338 + (size_t)l * 262144, img->color, (size_t)lw * lh * 4);
        uint32_t* index = w + 789770 + (size_t)l * 131072;
        std::memcpy(index, img->index, (size_t)lw * lh * 2);
    }
    for (int i = 0; i < 256; ++i) w[3082 + i] = f->canonical_palette ? f->canonical_palette[i] : 0;
    // Scroll values are packed as half-words, one run of kHdSceneLines per layer; the 336 words up
    // to vofs hold 3 x 224 of them.
    uint16_t* hofs = reinterpret_cast<uint16_t*>(w + 1182986);
    uint16_t* vofs = reinterpret_cast<uint16_t*>(w + 1183322);
    for (int32_t y = 0; y < kHdSceneLines; ++y) {
        const HdSceneLine& line = f->lines[y];
        for (int j = 0; j < 3; ++j) {
            hofs[j * kHdSceneLines + y] = line.hofs[j];
            vofs[j * kHdSceneLines + y] = line.vofs[j];
        }
        w[1183658 + y] = line.tm;
        w[1183882 + y] = line.color_math;
        w[1184106 + y] = line.coldata;
        w[1184330 + y] = line.backdrop;
        std::memcpy(w + 1185450 + (size_t)y * 256, line.cgram, 256 * 4);
    }
    std::memcpy(w + 1184554, f->gradient, sizeof f->gradient);
    // Rows are packed at frame_width; the 76608 words before the object records fit 342 x 224
    // pixels.
    std::memcpy(w + 1242794, f->native, (size_t)f->frame_width * kHdSceneLines * 4);
    w[1320682] = f->brightness;
    uint32_t pool = 0;
    uint32_t* pool_base = w + 1320683;
    for (uint32_t i = 0; i < list->count; ++i) {
        const HdSceneObject& o = list->objects[i];
        // Ten words per object; the area up to the brightness word holds 128 records.
        uint32_t* r = w + 1319402 + (size_t)i * 10;
        const HdCacheEntry* e = o.entry;
        const uint32_t n = (uint32_t)(o.width * o.height);
        r[0] = (uint32_t)o.x, r[1] = (uint32_t)o.y, r[2] = (uint32_t)o.width, r[3] = (uint32_t)o.height;
        r[4] = (uint32_t)o.depth;
        // Pool positions are word offsets from pool_base. If the first object is 16 x 16 with an
        // object_base, its images start at 0 and 256, and the next stored image at 512.
        r[5] = e ? pool : 0xFFFFFFFFu;
        r[6] = e && e->hd_shared ? (uint32_t)e->material_index : 0xFFFFFFFFu;
        r[7] = e ? 1u : 0u;
        r[8] = 0xFFFFFFFFu;
        r[9] = o.color_math_exempt;
        if (!e) continue;
        std::memcpy(pool_base + pool, e->native_pixels, (size_t)n * 4);
        pool += n;
        if (e->object_base) {
            r[8] = pool;
            std::memcpy(pool_base + pool, e->object_base, (size_t)n * 4);
            pool += n;
        }
    }
    // Known only after the loop: the pool words actually used, which is 0 when no object has an
    // entry.
    w[3] = pool;
    return true;
}
