#include "hd_layer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hd_band_pool.h"
#include "hd_common.h"
#include "hd_scene_frame.h"
#include "hd_world.h"
#include "snes/ppu/ppu.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"

namespace {

HdLayerImage* g_layers[3] = {nullptr, nullptr, nullptr};
uint64_t g_rebuilds = 0;

// What the last pooled build decoded each layer from, so that a layer whose
// inputs are all unchanged keeps its planes and digest instead of being
// decoded and digested again: the video and colour memory as the last build
// left them (every valid layer's own part of the video memory is as it was
// decoded from) and, per layer, the registers and frame width that decoding
// reads. A layer drawn with margins also reads the margin tile cache, so it
// is never kept.
struct DecodeMemo {
    bool memory_valid;
    bool valid[3];
    uint8_t sc[3];
    uint16_t tile_bases;
    bool bg3_high;
    int32_t frame_width[3];
    uint8_t digest[3][32];
    uint16_t vram[32768];
    uint16_t cgram[256];
};
DecodeMemo g_memo;

void memo_forget() {
    g_memo.memory_valid = false;
    for (bool& v : g_memo.valid) v = false;
}

int32_t wrap(int32_t v, int32_t n) {
    const int32_t m = v % n;
    return m < 0 ? m + n : m;
}

// Upper byte of the index-plane value (depth << 4 | layer) by tile priority.
uint8_t depth_byte(int32_t layer, bool priority, bool bg3_high) {
    switch (layer) {
    case 0: return priority ? 0xC0 : 0x80;
    case 1: return priority ? 0xB1 : 0x71;
    default: return priority ? (bg3_high ? 0xF2 : 0x32) : 0x12;
    }
}

void hex_of(const uint8_t digest[32], char out[65]) {
    for (int i = 0; i < 32; ++i) std::snprintf(out + 2 * i, 3, "%02x", digest[i]);
    out[64] = 0;
}

void decode_size(const PpuState* ppu, int32_t layer, HdLayerImage* img) {
    const uint8_t sc = ppu->bgsc[layer];
    img->width = (sc & 1) ? 512 : 256;
    img->height = (sc & 2) ? 512 : 256;
}

// Whether decoding the layer reads the margin tile cache.
bool decodes_margins(int32_t layer, int32_t frame_width) {
    return layer < 2 && frame_width > 256 && ws_layer_cache_present(layer);
}

// Decodes tile rows ty0 .. ty1 - 1 of the layer (its size already set):
// rows apart write apart, so they can be decoded at once.
void decode_rows(const PpuState* ppu, int32_t layer, HdLayerImage* img, int32_t ty0, int32_t ty1) {
    const HdSceneFrame* f = hd_scene();
    const uint8_t sc = ppu->bgsc[layer];
    const int32_t w = img->width, h = img->height;
    const uint32_t map_base = (uint32_t)(sc & 0xFC) * 256u;
    const uint32_t char_base = ((uint32_t)(ppu->tile_bases >> (4 * layer)) & 0xFu) * 4096u;
    const uint32_t words_per_tile = layer < 2 ? 16 : 8;
    const int palette_shift = layer < 2 ? 6 : 8;
    const bool bg3_high = (ppu->bgmode & 0x08) != 0;
    const int32_t frame_width = f ? f->frame_width : 256;
    const bool margins = decodes_margins(layer, frame_width);
    const uint16_t s = (uint16_t)(ppu->hofs[layer] + (f ? f->view_offset : 0));
    const uint16_t vofs = ppu->vofs[layer];
    int32_t inset = 0, bound = 0, world_y = 0, world_y_alt = 0;
    if (margins) {
        inset = ws_layer_left_inset(layer);
        bound = ws_layer_right_bound(layer);
        world_y = ws_layer_world_y(layer);
        world_y_alt = ws_layer_world_y_alt(layer);
    }
    for (int32_t ty = ty0; ty < ty1; ++ty) {
        for (int32_t tx = 0; tx < w / 8; ++tx) {
            uint32_t addr = map_base + (uint32_t)(ty % 32) * 32u + (uint32_t)(tx % 32);
            if (ty >= 32) addr += w == 512 ? 2048 : 1024;
            if (tx >= 32) addr += 1024;
            uint16_t entry = ppu->mem.vram[addr & 0x7FFF];
            if (margins) {
                int32_t sx = wrap(8 * tx - s, w);
                if (sx >= (frame_width + 256) / 2) sx -= w;
                int32_t sy = wrap(8 * ty - vofs, h);
                if (sy > 224) sy -= h;
                if (sy < 1 && sy + 8 > 1) sy = 1;
                if (sx < inset || sx + 8 > bound) {
                    const int32_t wx = ws_screen_to_world_x(layer, sx, s);
                    const int32_t wy = wrap(vofs + sy - world_y_alt, 1024) + world_y;
                    uint16_t cached = 0;
                    if (wx >= 0 && ws_cache_lookup(layer, wx / 8, wy / 8, &cached)) entry = cached;
                }
            }
            const uint32_t tile = entry & 0x3FF;
            const uint32_t palette_base = (uint32_t)(entry & 0x1C00) >> palette_shift;
            const uint16_t upper = (uint16_t)(depth_byte(layer, (entry & 0x2000) != 0, bg3_high) << 8);
            const bool hflip = (entry & 0x4000) != 0, vflip = (entry & 0x8000) != 0;
            for (int32_t k = 0; k < 8; ++k) {
                const uint32_t row = vflip ? 7 - k : k;
                const uint32_t pa = (tile * words_per_tile + char_base + row) & 0x7FFF;
                uint32_t plane = ppu->mem.vram[pa];
                if (layer < 2) plane |= (uint32_t)ppu->mem.vram[(pa + 8) & 0x7FFF] << 16;
                const size_t at = (size_t)(8 * ty + k) * w + 8 * tx;
                for (int32_t l = 0; l < 8; ++l) {
                    const uint32_t v = plane >> (hflip ? l : 7 - l);
                    uint32_t ci = (v & 1) | ((v >> 7) & 2);
                    if (layer < 2) ci |= ((v >> 14) & 4) | ((v >> 21) & 8);
                    const uint32_t cg = (palette_base + ci) & 0xFF;
                    img->color[at + l] = ci ? hd_color_from_bgr555(ppu->mem.cgram[cg]) : 0;
                    img->index[at + l] = (uint16_t)(upper | cg);
                }
            }
        }
    }
}

void decode(const PpuState* ppu, int32_t layer, HdLayerImage* img) {
    decode_size(ppu, layer, img);
    decode_rows(ppu, layer, img, 0, img->height / 8);
}

void rebuild(int32_t layer, HdLayerImage* img) {
    const HdSceneFrame* f = hd_scene();
    const bool matching = f && f->connected_active;
    const int32_t w = img->width, h = img->height;
    static uint32_t cell[32 * 32], context[48 * 48], canonical[32 * 32];
    static uint16_t cell_index[32 * 32];
    static uint8_t key_data[8 + 4096];
    for (int32_t m = 0; m < h / 32; ++m) {
        for (int32_t n = 0; n < w / 32; ++n) {
            for (int32_t r = 0; r < 32; ++r) {
                std::memcpy(cell + r * 32, img->color + (size_t)(32 * m + r) * w + 32 * n, 32 * 4);
                std::memcpy(cell_index + r * 32, img->index + (size_t)(32 * m + r) * w + 32 * n, 32 * 2);
            }
            for (int32_t r = 0; r < 48; ++r)
                for (int32_t c = 0; c < 48; ++c)
                    context[r * 48 + c] = img->color[(size_t)wrap(32 * m + r - 8, h) * w + wrap(32 * n + c - 8, w)];
            uint16_t mask = 0;
            HdCacheEntry* e = const_cast<HdCacheEntry*>(hd_world_match(layer, n, m, w, h, cell, cell_index, &mask));
            HdCacheEntry* secondary = nullptr;
            if (matching && (!e || mask != 0xFFFF)) {
                const uint32_t* palette = f->canonical_palette;
                for (int i = 0; i < 32 * 32; ++i)
                    canonical[i] = cell[i] && palette ? palette[cell_index[i] & 0xFF] : 0;
                std::memcpy(key_data, "QVCWv002", 8);
                std::memcpy(key_data + 8, canonical, 4096);
                HdCacheEntry* g = hd_cache_acquire(canonical, 32, 32, "background", key_data, sizeof key_data);
                if (g && g->hd_pixels) {
                    if (e) {
                        secondary = g;
                    } else {
                        e = g;
                        mask = 0xFFFF;
                    }
                }
            }
            const int32_t at = m * kHdLayerCells + n;
            img->connected[at] = e ? 1 : 0;
            img->block_mask[at] = mask;
            img->secondary[at] = secondary;
            img->primary[at] = e ? e : hd_cache_acquire(cell, 32, 32, "background", context, sizeof context);
        }
    }
    g_rebuilds++;
    const HdSettings* s = hd_settings();
    if (s->has_scene_export) {
        char hex[65];
        hex_of(img->hash, hex);
        if (std::strcmp(hex, img->exported_hash) != 0) {
            std::memcpy(img->exported_hash, hex, sizeof hex);
            char name[96];
            std::snprintf(name, sizeof name, "atlas-%d-%s.pam", (int)layer, hex);
            hd_write_pam(hd_path(s->scene_export, name), img->color, w, h);
        }
    }
}

} // namespace

HdLayerImage* hd_layer(int32_t layer) {
    if (layer < 0 || layer > 2) return nullptr;
    if (!g_layers[layer]) g_layers[layer] = static_cast<HdLayerImage*>(std::calloc(1, sizeof(HdLayerImage)));
    return g_layers[layer];
}

void hd_layers_reset() {
    memo_forget();
    for (HdLayerImage*& l : g_layers) {
        std::free(l);
        l = nullptr;
    }
    g_rebuilds = 0;
}

uint64_t hd_layer_rebuilds() { return g_rebuilds; }

namespace {

// The rest of a layer build once the picture is decoded and digested:
// the atlas is rebuilt when something it depends on changed.
void finish_build(int32_t layer, HdLayerImage* img, const uint8_t hash[32]) {
    const HdSceneFrame* f = hd_scene();
    const bool matching = f && f->connected_active;
    int32_t cx = 0, cy = 0;
    if (layer == 0 && f) {
        cx = (f->scene_world_x - (f->frame_width - 256) / 2) >> 5;
        cy = f->scene_world_y >> 5;
    }
    if (std::memcmp(hash, img->hash, 32) == 0 && img->built_connected == (matching ? 1 : 0) &&
        (!matching || (img->world_cell_x == cx && img->world_cell_y == cy)))
        return;
    std::memcpy(img->hash, hash, 32);
    img->built_connected = matching ? 1 : 0;
    img->world_cell_x = cx;
    img->world_cell_y = cy;
    rebuild(layer, img);
}

// Chunks of 8 tile rows (64 lines): a 512-line layer is 8 of them.
constexpr int32_t kChunkTileRows = 8;
constexpr int32_t kMaxChunks = 3 * (kHdLayerMax / 8 / kChunkTileRows);

struct BuildJob {
    const PpuState* ppu;
    HdLayerImage* img[3];
    uint8_t hash[3][32];
    int8_t chunk_layer[kMaxChunks];
    int16_t chunk_row[kMaxChunks];
    int8_t digest_layer[3];
};
BuildJob g_build;

void decode_chunk_job(void* context, int32_t i) {
    BuildJob& b = *static_cast<BuildJob*>(context);
    const int32_t layer = b.chunk_layer[i], ty0 = b.chunk_row[i];
    decode_rows(b.ppu, layer, b.img[layer], ty0, ty0 + kChunkTileRows);
}

void digest_job(void* context, int32_t i) {
    BuildJob& b = *static_cast<BuildJob*>(context);
    const int32_t layer = b.digest_layer[i];
    const HdLayerImage* img = b.img[layer];
    hd_sha256(img->color, (size_t)img->width * img->height * 4, b.hash[layer]);
}

} // namespace

void hd_layer_build(const PpuState* ppu, int32_t layer) {
    HdLayerImage* img = hd_layer(layer);
    if (!ppu || !img) return;
    if (layer >= 0 && layer < 3) g_memo.valid[layer] = false;
    decode(ppu, layer, img);
    uint8_t hash[32];
    hd_sha256(img->color, (size_t)img->width * img->height * 4, hash);
    finish_build(layer, img, hash);
}

namespace {

// Whether words [start, start + words) of two video memories, wrapping at
// the end, are equal.
bool vram_range_same(const uint16_t* a, const uint16_t* b, uint32_t start, uint32_t words) {
    constexpr uint32_t kWords = 32768;
    if (words >= kWords) return std::memcmp(a, b, kWords * 2) == 0;
    start &= kWords - 1;
    const uint32_t first = words < kWords - start ? words : kWords - start;
    return std::memcmp(a + start, b + start, first * 2) == 0 && std::memcmp(a, b, (words - first) * 2) == 0;
}

// Whether the video memory words decoding the layer reads, its tilemap
// screens and its 1,024 characters, are those the memo holds.
bool layer_vram_same(const DecodeMemo& memo, const PpuState* ppu, int32_t layer) {
    const uint8_t sc = ppu->bgsc[layer];
    const uint32_t screens = ((sc & 1) ? 2u : 1u) * ((sc & 2) ? 2u : 1u);
    const uint32_t char_base = ((uint32_t)(ppu->tile_bases >> (4 * layer)) & 0xFu) * 4096u;
    const uint32_t words_per_tile = layer < 2 ? 16 : 8;
    return vram_range_same(memo.vram, ppu->mem.vram, (uint32_t)(sc & 0xFC) * 256u, 1024u * screens) &&
           vram_range_same(memo.vram, ppu->mem.vram, char_base, 1024u * words_per_tile);
}

} // namespace

void hd_layers_build(const PpuState* ppu) {
    if (!ppu) return;
    BuildJob& b = g_build;
    DecodeMemo& memo = g_memo;
    b.ppu = ppu;
    const HdSceneFrame* f = hd_scene();
    const int32_t frame_width = f ? f->frame_width : 256;
    const bool bg3_high = (ppu->bgmode & 0x08) != 0;
    // A layer is kept when everything its decoding reads is as it was: the
    // colours, the registers and its own part of the video memory.
    const bool shared_same = memo.memory_valid && memo.tile_bases == ppu->tile_bases && memo.bg3_high == bg3_high &&
                             std::memcmp(memo.cgram, ppu->mem.cgram, sizeof memo.cgram) == 0;
    bool keep[3];
    int32_t chunks = 0, digests = 0;
    for (int32_t l = 0; l < 3; ++l) {
        b.img[l] = hd_layer(l);
        if (!b.img[l]) {
            // Without memory for every layer image, one layer after another.
            for (int32_t k = 0; k < 3; ++k) hd_layer_build(ppu, k);
            return;
        }
        keep[l] = shared_same && memo.valid[l] && memo.sc[l] == ppu->bgsc[l] && memo.frame_width[l] == frame_width &&
                  layer_vram_same(memo, ppu, l);
        if (keep[l]) {
            std::memcpy(b.hash[l], memo.digest[l], 32);
            continue;
        }
        decode_size(ppu, l, b.img[l]);
        for (int32_t ty = 0; ty < b.img[l]->height / 8; ty += kChunkTileRows) {
            b.chunk_layer[chunks] = (int8_t)l;
            b.chunk_row[chunks] = (int16_t)ty;
            ++chunks;
        }
        b.digest_layer[digests++] = (int8_t)l;
    }
    if (chunks > 0) {
        hd_band_pool_run(decode_chunk_job, &b, chunks);
        hd_band_pool_run(digest_job, &b, digests);
        // The memo takes the memory as it is now: the layers kept read only
        // parts of it that are unchanged, so they stay valid.
        std::memcpy(memo.vram, ppu->mem.vram, sizeof memo.vram);
        std::memcpy(memo.cgram, ppu->mem.cgram, sizeof memo.cgram);
        memo.tile_bases = ppu->tile_bases;
        memo.bg3_high = bg3_high;
        memo.memory_valid = true;
        for (int32_t l = 0; l < 3; ++l) {
            if (keep[l]) continue;
            memo.valid[l] = !decodes_margins(l, frame_width);
            memo.sc[l] = ppu->bgsc[l];
            memo.frame_width[l] = frame_width;
            std::memcpy(memo.digest[l], b.hash[l], 32);
        }
    }
    // The atlases take cache entries, which changes the cache: in layer
    // order on this thread, as the builds one after another do.
    for (int32_t l = 0; l < 3; ++l) finish_build(l, b.img[l], b.hash[l]);
}
