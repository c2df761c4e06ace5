#include "hd_world.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "hd_common.h"
#include "hd_pack.h"

namespace {

HdWorld g_main, g_cave;
HdWorldFrame g_frame;

bool power_of_two(int32_t v) { return v > 0 && (v & (v - 1)) == 0; }

} // namespace

HdWorld* hd_world_main() { return &g_main; }
HdWorld* hd_world_cave() { return &g_cave; }
HdWorldFrame* hd_world_frame() { return &g_frame; }

void hd_world_free(HdWorld* world) {
    if (!world) return;
    for (HdWorldLayer& layer : world->layers) {
        const size_t cells = (size_t)layer.columns * layer.rows;
        if (layer.cells)
            for (size_t i = 0; i < cells; ++i) std::free(layer.cells[i].native_pixels);
        std::free(layer.cells);
        layer = HdWorldLayer{};
    }
}

void hd_worlds_free() {
    hd_world_free(&g_main);
    hd_world_free(&g_cave);
}

bool hd_world_parse(const uint8_t* data, size_t size, HdWorld* world) {
    if (!world) return false;
    // The cells take the pack's material pixels: freeing the pack frees
    // the worlds first.
    hd_pack_set_release_hook(hd_worlds_free);
    hd_world_free(world);
    if (!data || size < 32 || std::memcmp(data, "QVHWv002", 8) != 0) return false;
    const size_t palette_bytes = size - 32 < 1024 ? size - 32 : 1024;
    for (size_t i = 0; i < palette_bytes / 4; ++i) world->palette[i] = hd_le32(data + 32 + i * 4);
    if (palette_bytes < 1024) return false;
    // Every size is checked before anything is allocated.
    uint32_t columns[3], rows[3];
    size_t need = kHdWorldHeaderBytes;
    for (int l = 0; l < 3; ++l) {
        columns[l] = hd_le32(data + 8 + l * 8);
        rows[l] = hd_le32(data + 12 + l * 8);
        if (columns[l] == 0 || rows[l] == 0 || columns[l] > kHdWorldMaxColumns || rows[l] > kHdWorldMaxRows)
            return false;
        need += (size_t)columns[l] * rows[l] * kHdWorldCellBytes;
    }
    if (size != need) return false; // a short cell, or bytes after the last one
    size_t pos = kHdWorldHeaderBytes;
    bool ok = true;
    for (int l = 0; l < 3 && ok; ++l) {
        HdWorldLayer& layer = world->layers[l];
        const size_t cells = (size_t)columns[l] * rows[l];
        layer.cells = static_cast<HdCacheEntry*>(std::calloc(cells, sizeof(HdCacheEntry)));
        if (!layer.cells) {
            ok = false;
            break;
        }
        layer.columns = columns[l];
        layer.rows = rows[l];
        for (size_t i = 0; i < cells; ++i, pos += kHdWorldCellBytes) {
            HdCacheEntry& cell = layer.cells[i];
            cell.native_pixels = static_cast<uint32_t*>(std::malloc(4096));
            if (!cell.native_pixels || !hd_key_valid(reinterpret_cast<const char*>(data + pos))) {
                ok = false;
                break;
            }
            std::memcpy(cell.key, data + pos, 64);
            cell.key[64] = '\0';
            for (int p = 0; p < 1024; ++p) cell.native_pixels[p] = hd_le32(data + pos + 64 + p * 4);
            const HdMaterial* m = hd_material_find(cell.key);
            if (!m || m->native_width != 32 || m->native_height != 32) {
                ok = false;
                break;
            }
            cell.native_width = 32;
            cell.native_height = 32;
            cell.hd_pixels = m->hd_pixels;
            cell.hd_shared = 1;
            cell.material_index = hd_material_index(m);
        }
    }
    if (!ok) hd_world_free(world);
    return ok;
}

bool hd_world_load(const char* file_name, HdWorld* world) {
    hd_scene_settings_init();
    const HdSettings* s = hd_settings();
    if (!s->has_scene_pack || !file_name || !world) return false;
    const std::string path = hd_path(s->scene_pack, file_name);
    std::vector<uint8_t> bytes;
    const size_t max_bytes =
        kHdWorldHeaderBytes + 3 * (size_t)kHdWorldMaxColumns * kHdWorldMaxRows * kHdWorldCellBytes;
    if (!hd_file_present(path)) return false; // a missing file changes nothing
    if (!hd_read_file(path, max_bytes, bytes)) {
        hd_world_free(world);
        return false;
    }
    return hd_world_parse(bytes.data(), bytes.size(), world);
}

bool hd_world_load_main() { return hd_world_load("connected-world.bin", &g_main); }

const HdCacheEntry* hd_world_match(int32_t layer, int32_t column, int32_t row, int32_t layer_width,
                                   int32_t layer_height, const uint32_t* cell_pixels, const uint16_t* cell_index,
                                   uint16_t* out_mask) {
    uint16_t mask = 0;
    if (out_mask) *out_mask = 0;
    const HdWorld* world = g_frame.current;
    if (!g_frame.active || !world || layer < 0 || layer > 2 || !cell_pixels || !cell_index) return nullptr;
    const HdWorldLayer& wl = world->layers[layer];
    if (!wl.cells || wl.columns == 0 || wl.rows == 0) return nullptr;
    int64_t x = (int64_t)column * 32, y = (int64_t)row * 32;
    if (layer == 0) {
        if (!power_of_two(layer_width) || !power_of_two(layer_height)) return nullptr;
        const int64_t W = layer_width, H = layer_height;
        const int64_t e = (int64_t)g_frame.scene_world_x - (g_frame.frame_width - 256) / 2;
        x += e - (e & (W - 1));
        while (x + 32 <= e) x += W;
        while (x > e + W) x -= W;
        const int64_t sy = g_frame.scene_world_y;
        y += sy - (sy & (H - 1));
        while (sy >= y + 32) y += H;
        x -= g_frame.origin_x;
    }
    if (x < 0 || y < 0 || x / 32 >= (int64_t)wl.columns || y / 32 >= (int64_t)wl.rows) return nullptr;
    const HdCacheEntry& cell = wl.cells[(size_t)(x / 32) + (size_t)(y / 32) * wl.columns];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            bool same = true;
            for (int k = 0; k < 8 && same; ++k) {
                for (int l = 0; l < 8; ++l) {
                    const int p = (r * 8 + k) * 32 + c * 8 + l;
                    const uint32_t expected = cell_pixels[p] != 0 ? world->palette[cell_index[p] & 0xFF] : 0;
                    if (expected != cell.native_pixels[p]) {
                        same = false;
                        break;
                    }
                }
            }
            if (same) mask |= (uint16_t)(1u << (c + 4 * r));
        }
    }
    if (out_mask) *out_mask = mask;
    return mask ? &cell : nullptr;
}
