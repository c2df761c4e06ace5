/*
 * Joins visible sprites that touch and have matching attributes into groups, draws each group from
 * video memory into one cropped picture and takes a cache entry for it. The scene frame must be
 * set first, as it gives the width, the view offset and the canonical palette. Each group is drawn
 * a second time in canonical colours, so that a material can be found whatever the live palette
 * holds. The list and the work buffers are static, so extraction must not run on two threads at
 * once.
 */
#include "hd_objects.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hd_common.h"
#include "hd_pack.h"
#include "hd_scene_frame.h"
#include "hd_world.h"
#include "snes/ppu/ppu.h"

namespace {

constexpr int32_t kWork = 128;

HdObjectList g_list;
uint32_t g_color[kWork * kWork], g_canon[kWork * kWork];
// Crops are packed with their own width as the stride, so the hashed bytes hold no padding.
uint32_t g_crop_color[kWork * kWork], g_crop_canon[kWork * kWork];

struct SpriteWork {
    int32_t size, y, x, parent;
    bool visible;
};
SpriteWork g_sprites[128];

// Ends at a sprite that is its own parent; joins link roots only, so no cycle can form.
int32_t root_of(int32_t i) {
    while (g_sprites[i].parent != i) i = g_sprites[i].parent;
    return i;
}

bool in_hoard_tiles(uint16_t w) {
    // Without the flip bits, the range means priority 3, palette 0 and tiles 0x1C0 to 0x1C6.
    const uint16_t low = w & 0x3FFF;
    return low >= 0x31C0 && low <= 0x31C6;
}
bool palette2_priority3(uint16_t w) { return ((w >> 9) & 7) == 2 && ((w >> 12) & 3) == 3; }

} // namespace

HdObjectList* hd_objects() { return &g_list; }

int32_t hd_oam_x(const PpuState* ppu, int32_t sprite) {
    const int32_t low = ppu->mem.oam[sprite * 2] & 0xFF;
    const int32_t high = (ppu->mem.oam_high[sprite >> 2] >> ((sprite & 3) * 2)) & 1;
    const int32_t x = low | (high << 8);
    // The 9-bit position turns negative only past the right margin. With no margin 500 becomes
    // -12, while with a margin of 64 a sprite at 300 stays there.
    return x >= 256 + (int32_t)ppu->margin_right ? x - 512 : x;
}

int32_t hd_oam_size(const PpuState* ppu, int32_t sprite) {
    static const uint8_t kSizes[8][2] = {{8, 16}, {8, 32}, {8, 64}, {16, 32}, {16, 64}, {32, 64}, {16, 32}, {16, 32}};
    // Each byte serves four sprites with two bits each: sprite 5 has its x bit at bit 2 of byte 1
    // and its size bit at bit 3.
    const int large = (ppu->mem.oam_high[sprite >> 2] >> ((sprite & 3) * 2 + 1)) & 1;
    return kSizes[(ppu->obsel >> 5) & 7][large];
}

// With the top bit of oamaddh set, the sprite at the OAM address comes first: oamaddl 0x15 gives
// sprite 10.
int32_t hd_oam_first(const PpuState* ppu) { return (ppu->oamaddh & 0x80) ? (ppu->oamaddl & 0xFE) / 2 : 0; }

// Rank 0 is in front. If sprite 10 is first, sprite 9 has rank 127.
int32_t hd_oam_rank(const PpuState* ppu, int32_t sprite) { return (sprite - hd_oam_first(ppu) + 128) % 128; }

bool hd_sprites_groupable(uint16_t a, uint16_t b, bool overlap) {
    // Priority and the upper palette bit must agree in every group; the exception below relaxes
    // only the two lower palette bits.
    if ((a ^ b) & 0x3800) return false;
    if (((a ^ b) & 0x0600) == 0) return true;
    const HdSceneFrame* f = hd_scene();
    if (!f || f->fixed_plate_kind != 1 || !overlap) return false;
    return (in_hoard_tiles(a) && palette2_priority3(b)) || (in_hoard_tiles(b) && palette2_priority3(a));
}

void hd_object_canonical(HdCacheEntry* entry, const uint32_t* canonical) {
    const HdSceneFrame* f = hd_scene();
    if (!entry || entry->hd_pixels || !f || !f->connected_active || !canonical) return;
    const HdWorld* world = f->current_world == 1 ? hd_world_cave() : hd_world_main();
    if (!world->layers[0].cells || world->layers[0].columns * world->layers[0].rows == 0) return;
    const size_t bytes = (size_t)entry->native_width * entry->native_height * 4;
    char key[65];
    hd_key_of(canonical, bytes, key);
    const HdMaterial* m = hd_material_find(key);
    if (m && m->native_width == entry->native_width && m->native_height == entry->native_height) {
        // The canonical picture lies in a buffer the next group overwrites, so the entry keeps a
        // copy. Allocating before any change leaves the entry as it was on failure.
        uint32_t* base = static_cast<uint32_t*>(std::malloc(bytes));
        if (!base) return;
        std::memcpy(base, canonical, bytes);
        std::free(entry->object_base);
        entry->object_base = base;
        entry->hd_pixels = m->hd_pixels;
        entry->hd_shared = 1;
        entry->material_index = hd_material_index(m);
        return;
    }
    const HdSettings* s = hd_settings();
    if (!s->has_missing_export) return;
    const std::string stem = hd_path(s->missing_export, std::string("object-canonical-") + key);
    if (!hd_write_pam(stem + ".pam", canonical, entry->native_width, entry->native_height)) return;
    char line[192];
    std::snprintf(line, sizeof line, "{\"key\":\"%s\",\"kind\":\"object-canonical\",\"width\":%d,\"height\":%d}\n", key,
                  (int)entry->native_width, (int)entry->native_height);
    hd_write_text(stem + ".json", line);
}

void hd_objects_extract(const PpuState* ppu) {
    g_list.count = 0;
    const HdSceneFrame* f = hd_scene();
    if (!ppu || !f) return;
    const int32_t fw = f->frame_width < 256 ? 256 : f->frame_width;
    const int32_t left = (fw - 256) / 2;
    const int32_t first = hd_oam_first(ppu);
    const uint32_t* palette = f->canonical_palette;
    for (int32_t i = 0; i < 128; ++i) {
        SpriteWork& s = g_sprites[i];
        s.size = hd_oam_size(ppu, i);
        s.y = ppu->mem.oam[i * 2] >> 8;
        s.x = hd_oam_x(ppu, i) - f->view_offset;
        s.parent = i;
        if (s.y + s.size > 256) s.y -= 256;
        // For a frame 352 wide, the visible columns run from -48 to 303.
        s.visible = s.y < 224 && s.y + s.size > 0 && s.x + s.size > -left && s.x < (fw + 256) / 2;
    }
    for (int32_t i = 0; i < 128; ++i) {
        const SpriteWork& a = g_sprites[i];
        if (!a.visible) continue;
        for (int32_t j = i + 1; j < 128; ++j) {
            const SpriteWork& b = g_sprites[j];
            if (!b.visible) continue;
            const bool overlap = a.x < b.x + b.size && b.x < a.x + a.size && a.y < b.y + b.size && b.y < a.y + a.size;
            // Shared edges and corners count as touching: size 8 sprites at x 0 and 8 touch but do
            // not overlap.
            const bool touch = a.x <= b.x + b.size && b.x <= a.x + a.size && a.y <= b.y + b.size && b.y <= a.y + a.size;
            if (!touch || !hd_sprites_groupable(ppu->mem.oam[i * 2 + 1], ppu->mem.oam[j * 2 + 1], overlap)) continue;
            const int32_t ri = root_of(i), rj = root_of(j);
            if (ri != rj) g_sprites[rj].parent = ri;
        }
    }
    // Once parents point straight at the roots, comparing one field tells whether a sprite belongs
    // to a group.
    for (int32_t i = 0; i < 128; ++i) g_sprites[i].parent = root_of(i);

    for (int32_t root = 0; root < 128; ++root) {
        if (!g_sprites[root].visible || g_sprites[root].parent != root) continue;
        int32_t x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30), rank = 128, ranked = root;
        for (int32_t i = 0; i < 128; ++i) {
            const SpriteWork& s = g_sprites[i];
            if (!s.visible || s.parent != root) continue;
            x0 = s.x < x0 ? s.x : x0;
            y0 = s.y < y0 ? s.y : y0;
            x1 = s.x + s.size > x1 ? s.x + s.size : x1;
            y1 = s.y + s.size > y1 ? s.y + s.size : y1;
            const int32_t r = hd_oam_rank(ppu, i);
            if (r < rank) rank = r, ranked = i;
        }
        const int32_t w = x1 - x0, h = y1 - y0;
        if (w < 1 || w > kWork || h < 1 || h > kWork) continue;
        std::memset(g_color, 0, (size_t)w * h * 4);
        std::memset(g_canon, 0, (size_t)w * h * 4);
        // Draws from the highest rank down, so that sprites in front overwrite those behind.
        for (int32_t k = 127; k >= 0; --k) {
            const int32_t si = (k + first) % 128;
            const SpriteWork& s = g_sprites[si];
            if (!s.visible || s.parent != root) continue;
            const uint16_t attr = ppu->mem.oam[si * 2 + 1];
            uint32_t base = (uint32_t)(ppu->obsel & 7) * 8192u;
            if (attr & 0x0100) base += (uint32_t)(((ppu->obsel >> 3) & 3) + 1) * 4096u;
            const uint32_t tile0 = attr & 0xFF, pal = (attr >> 9) & 7;
            const bool hflip = attr & 0x4000, vflip = attr & 0x8000;
            for (int32_t r = 0; r < s.size; ++r) {
                const int32_t ru = vflip ? s.size - 1 - r : r;
                for (int32_t c = 0; c < s.size; ++c) {
                    const int32_t cu = hflip ? s.size - 1 - c : c;
                    // The column wraps within its row of 16 tiles: from tile 0x1F, the next one to
                    // the right is 0x10.
                    const uint32_t tile = ((tile0 & 0xF0) + (uint32_t)(ru / 8) * 16) | ((tile0 + cu / 8) & 0x0F);
                    const uint32_t pa = (tile * 16 + base + (uint32_t)(ru % 8)) & 0x7FFF;
                    // Planes 0 and 1 share one word and planes 2 and 3 the word 8 further on. The
                    // shift brings the pixel's four bits to positions 0, 8, 16 and 24.
                    const uint32_t plane =
                        ((uint32_t)ppu->mem.vram[(pa + 8) & 0x7FFF] << 16 | ppu->mem.vram[pa]) >> (7 - cu % 8);
                    const uint32_t ci = (plane & 1) | ((plane >> 7) & 2) | ((plane >> 14) & 4) | ((plane >> 21) & 8);
                    if (!ci) continue;
                    // Sprites use the upper half of the colour memory: palette 3 with colour 5 is
                    // entry 181.
                    const uint32_t cg = 128 + 16 * pal + ci;
                    const size_t at = (size_t)(s.y + r - y0) * w + (s.x + c - x0);
                    g_color[at] = hd_color_from_bgr555(ppu->mem.cgram[cg]);
                    g_canon[at] = palette ? palette[cg] : 0;
                }
            }
        }
        int32_t cx0 = w, cy0 = h, cx1 = -1, cy1 = -1;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                if (g_color[(size_t)y * w + x]) {
                    cx0 = x < cx0 ? x : cx0;
                    cx1 = x > cx1 ? x : cx1;
                    cy0 = y < cy0 ? y : cy0;
                    cy1 = y > cy1 ? y : cy1;
                }
        // A group without a drawn pixel leaves cx1 at -1 and gives no object.
        if (cx1 < 0) continue;
        const int32_t cw = cx1 - cx0 + 1, ch = cy1 - cy0 + 1;
        for (int32_t y = 0; y < ch; ++y) {
            std::memcpy(g_crop_color + (size_t)y * cw, g_color + (size_t)(cy0 + y) * w + cx0, (size_t)cw * 4);
            std::memcpy(g_crop_canon + (size_t)y * cw, g_canon + (size_t)(cy0 + y) * w + cx0, (size_t)cw * 4);
        }
        if (g_list.count >= 128) break;
        HdSceneObject& o = g_list.objects[g_list.count++];
        const uint16_t rattr = ppu->mem.oam[ranked * 2 + 1];
        // Adding left moves x from screen to frame columns, so -48 becomes 0 in a frame 352 wide.
        o.x = left + x0 + cx0;
        o.y = y0 + cy0;
        o.width = cw;
        o.height = ch;
        o.rank = rank;
        // Priorities 0 to 3 give 2, 6, 10 and 14. Grouping requires equal priority and upper
        // palette bit, so the front sprite's depth and exemption hold for the whole group.
        o.depth = 4 * ((rattr >> 12) & 3) + 2;
        o.color_math_exempt = (rattr & 0x0800) ? 0 : 1;
        o.entry = hd_cache_acquire_pixels(g_crop_color, cw, ch, "object");
        hd_object_canonical(o.entry, g_crop_canon);
    }
    // Groups were collected by root index, so an insertion sort puts them in front-to-back order.
    // No two ranks are equal, as a sprite belongs to one group.
    for (uint32_t i = 1; i < g_list.count; ++i) {
        const HdSceneObject o = g_list.objects[i];
        uint32_t j = i;
        while (j > 0 && g_list.objects[j - 1].rank > o.rank) {
            g_list.objects[j] = g_list.objects[j - 1];
            --j;
        }
        g_list.objects[j] = o;
    }
}
