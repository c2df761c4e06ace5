#include "hd_sprites.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "hd_common.h"
#include "util/output_file.h"
#include "hd_pack.h"
#include "snes/ppu/ppu.h"

namespace {

constexpr int kCanvas = 128;
constexpr int kFrameMaxWidth = 342;
constexpr int kLines = 224;

// WRAM words read here (bank $7E offsets).
constexpr uint32_t kEntranceNumber = 0x003E;
constexpr uint32_t kActiveHeroSelector = 0x056F;
constexpr uint32_t kCameraX = 0x088B;
constexpr uint32_t kSlotPose = 0x0AE5;
constexpr uint32_t kSlotX = 0x0B19;
constexpr uint32_t kSlotAttribute = 0x0C69;
constexpr uint32_t kSlotType = 0x0D45;
constexpr uint32_t kSlotAnimation = 0x10D1;

struct SpriteWork {
    HdSpriteCandidate state;
    uint32_t canvas[kCanvas * kCanvas];
    uint32_t canonical[kCanvas * kCanvas];
    uint32_t background[kFrameMaxWidth * kLines]; // the scratch PPU's output
    uint32_t layer[kFrameMaxWidth * kLines];      // its extra layer 4
    uint32_t verified[kFrameMaxWidth * kLines];
    HdSpriteKey keys[kHdSpriteKeyCapacity];
    uint32_t key_count;
};

SpriteWork* g_work = nullptr;
PpuState* g_scratch = nullptr;
FILE* g_trace = nullptr;
bool g_trace_tried = false;

SpriteWork* work() {
    if (!g_work) g_work = static_cast<SpriteWork*>(std::calloc(1, sizeof(SpriteWork)));
    return g_work;
}

uint16_t wram16(const uint8_t* wram, uint32_t offset) { return hd_le16(wram + offset); }

std::string sprite_json(const HdSpriteCandidate& c) {
    char line[256];
    std::snprintf(line, sizeof line, "{\"key\":\"%s\",\"width\":%d,\"height\":%d,\"animation\":%u,\"pose\":%u}\n",
                  c.key, c.width, c.height, (unsigned)c.animation, (unsigned)c.pose);
    return line;
}

HdSpriteKey* sprite_lookup(SpriteWork& w) {
    HdSpriteCandidate& c = w.state;
    for (uint32_t i = 0; i < w.key_count; ++i) {
        HdSpriteKey& k = w.keys[i];
        if (std::strcmp(k.key, c.key) != 0) continue;
        return (k.width == (uint32_t)c.width && k.height == (uint32_t)c.height) ? &k : nullptr;
    }
    if (w.key_count >= kHdSpriteKeyCapacity) return nullptr;
    HdSpriteKey& k = w.keys[w.key_count++];
    std::memcpy(k.key, c.key, 65);
    k.width = (uint32_t)c.width;
    k.height = (uint32_t)c.height;
    k.hd_pixels = nullptr;
    const HdSettings* s = hd_settings();
    if (s->has_sprite_export) {
        if (hd_write_pam(hd_path(s->sprite_export, std::string(c.key) + ".pam"), w.canonical, c.width, c.height))
            hd_write_text(hd_path(s->sprite_export, std::string(c.key) + ".json"), sprite_json(c));
    }
    if (s->has_sprite_pack) {
        // The texture format's own reader, with the expected size; these
        // reads are not the scene's and are not counted as material reads.
        std::vector<uint8_t> bytes;
        if (hd_read_file(hd_path(s->sprite_pack, std::string(c.key) + ".qvhd"), kHdTextureMaxBytes, bytes))
            k.hd_pixels = hd_texture_parse(bytes.data(), bytes.size(), c.width, c.height, nullptr, nullptr);
    }
    return &k;
}

} // namespace

const HdSpriteCandidate* hd_sprite_state() { return &work()->state; }
uint32_t hd_sprite_key_count() { return g_work ? g_work->key_count : 0; }

int32_t hd_oam_entry_x(const PpuState* ppu, int entry) {
    const int32_t low = ppu->mem.oam[entry * 2] & 0xFF;
    const int32_t high = (ppu->mem.oam_high[entry >> 2] >> ((entry & 3) * 2)) & 1;
    const int32_t x = low | (high << 8);
    return x >= 256 ? x - 512 : x;
}

int32_t hd_oam_entry_size(const PpuState* ppu, int entry) {
    static const uint8_t kSizes[8][2] = {{8, 16}, {8, 32}, {8, 64}, {16, 32}, {16, 64}, {32, 64}, {16, 32}, {16, 32}};
    const int large = (ppu->mem.oam_high[entry >> 2] >> ((entry & 3) * 2 + 1)) & 1;
    return kSizes[(ppu->obsel >> 5) & 7][large];
}

bool hd_oam_entry_matches_hero(const PpuState* ppu, int entry, int32_t hero_x, uint8_t hero_attr) {
    const uint16_t w0 = ppu->mem.oam[entry * 2], w1 = ppu->mem.oam[entry * 2 + 1];
    if ((w0 >> 8) == 240) return false;
    const int32_t dx = hd_oam_entry_x(ppu, entry) - hero_x;
    if (dx <= -80 || dx >= 80) return false;
    return (((w1 >> 8) ^ hero_attr) & 0x7E) == 0;
}

void hd_sprite_frame_begin() {
    SpriteWork* w = work();
    if (!w) return;
    w->state.candidate = false;
    w->state.replaced = false;
    w->state.key_record = nullptr;
}

void hd_sprites_clear_replaced() {
    if (g_work) g_work->state.replaced = false;
}

void hd_sprite_find_candidate(const PpuState* ppu, const uint8_t* wram, int32_t view_offset) {
    SpriteWork* wp = work();
    if (!wp || !ppu || !wram) return;
    SpriteWork& w = *wp;
    HdSpriteCandidate& c = w.state;
    if (wram16(wram, kEntranceNumber) != 22 || wram16(wram, kActiveHeroSelector) != 1) return;
    if ((ppu->bgmode & 7) != 1 || (ppu->inidisp & 0x80) || (ppu->inidisp & 15) != 15 || (ppu->mosaic >> 4) != 0 ||
        !(ppu->tm & 0x10))
        return;
    int32_t slot = -1;
    for (int32_t s = 2; s <= 50; s += 4) {
        if (wram16(wram, kSlotType + s) == 1) {
            slot = s;
            break;
        }
    }
    if (slot < 0) return;
    const int32_t hero_x = (int16_t)(uint16_t)(wram16(wram, kSlotX + slot) - wram16(wram, kCameraX));
    const uint8_t hero_attr = (uint8_t)(wram16(wram, kSlotAttribute + slot) >> 8);

    int32_t best_start = 0, best_length = 0;
    for (int i = 0; i < 128;) {
        if (!hd_oam_entry_matches_hero(ppu, i, hero_x, hero_attr)) {
            ++i;
            continue;
        }
        int j = i;
        while (j < 128 && hd_oam_entry_matches_hero(ppu, j, hero_x, hero_attr)) ++j;
        if (j - i > best_length) {
            best_start = i;
            best_length = j - i;
        }
        i = j;
    }
    if (best_length < 2 || best_length > 32) return;

    int32_t min_x = 1 << 20, min_y = 1 << 20, max_x = -(1 << 20), max_y = -(1 << 20);
    for (int e = best_start; e < best_start + best_length; ++e) {
        const int32_t x = hd_oam_entry_x(ppu, e), y = ppu->mem.oam[e * 2] >> 8, n = hd_oam_entry_size(ppu, e);
        if (x < min_x) min_x = x;
        if (y < min_y) min_y = y;
        if (x + n > max_x) max_x = x + n;
        if (y + n > max_y) max_y = y + n;
    }
    const int32_t W = max_x - min_x, H = max_y - min_y;
    if (W < 1 || W > kCanvas || H < 1 || H > kCanvas) return;

    std::memset(w.canvas, 0, sizeof(uint32_t) * (size_t)W * H);
    const uint8_t obsel = ppu->obsel;
    for (int e = best_start + best_length - 1; e >= best_start; --e) {
        const int32_t x = hd_oam_entry_x(ppu, e), y = ppu->mem.oam[e * 2] >> 8, n = hd_oam_entry_size(ppu, e);
        const uint16_t w1 = ppu->mem.oam[e * 2 + 1];
        const uint32_t T = w1 & 0xFF, attr = w1 >> 8, p = (attr >> 1) & 7;
        const bool hflip = attr & 0x40, vflip = attr & 0x80;
        const uint32_t base = (attr & 1) ? (obsel & 7u) * 8192u + ((obsel & 0x18u) + 8u) * 512u : (obsel & 7u) * 8192u;
        for (int32_t k = 0; k < n; ++k) {
            const uint32_t v = vflip ? (uint32_t)(n - 1 - k) : (uint32_t)k;
            for (int32_t l = 0; l < n; ++l) {
                const uint32_t u = hflip ? (uint32_t)(n - 1 - l) : (uint32_t)l;
                const uint32_t tile = ((T + u / 8) & 0x0F) | ((v / 8) * 16 + (T & 0xF0));
                const uint32_t A = (tile * 16 + base + (v & 7)) & 0x7FFF;
                const uint32_t P =
                    (((uint32_t)ppu->mem.vram[(A + 8) & 0x7FFF] << 16) | ppu->mem.vram[A]) >> (7 - (u & 7));
                const uint32_t index = (P & 1) | ((P >> 7) & 2) | ((P >> 14) & 4) | ((P >> 21) & 8);
                if (index)
                    w.canvas[(size_t)(y - min_y + k) * W + (x - min_x + l)] =
                        hd_color_from_bgr555(ppu->mem.cgram[128 + 16 * p + index]);
            }
        }
    }

    int32_t left = W, top = H, right = -1, bottom = -1;
    for (int32_t r = 0; r < H; ++r)
        for (int32_t q = 0; q < W; ++q)
            if (w.canvas[(size_t)r * W + q]) {
                if (q < left) left = q;
                if (q > right) right = q;
                if (r < top) top = r;
                if (r > bottom) bottom = r;
            }
    if (right < 0) return;
    c.run_start = best_start;
    c.run_length = best_length;
    c.width = right - left + 1;
    c.height = bottom - top + 1;
    c.flip = (hero_attr >> 6) & 1;
    for (int32_t r = 0; r < c.height; ++r)
        for (int32_t q = 0; q < c.width; ++q) {
            const int32_t sx = c.flip ? c.width - 1 - q : q;
            w.canonical[(size_t)r * c.width + q] = w.canvas[(size_t)(top + r) * W + left + sx];
        }
    // The key hashes the pixels as stored (B, G, R, A), their memory order here.
    hd_key_of(w.canonical, (size_t)c.width * c.height * 4, c.key);
    c.frame_width = (int32_t)(ppu->output_pitch / 4);
    const int32_t margin = (c.frame_width - 256) / 2;
    c.box_x = margin + left + min_x - view_offset;
    c.box_y = top + min_y;
    c.animation = wram16(wram, kSlotAnimation + slot);
    c.pose = wram16(wram, kSlotPose + slot);

    c.key_record = sprite_lookup(w);
    if (!hd_settings()->hd_switch || !c.key_record || !c.key_record->hd_pixels) return;
    if (c.frame_width > kFrameMaxWidth || c.frame_width < 256 || margin > c.box_x ||
        c.box_x + c.width > (c.frame_width + 256) / 2 || c.box_y < 0 || c.box_y + c.height > kLines)
        return;
    if (!g_scratch) g_scratch = static_cast<PpuState*>(std::malloc(sizeof(PpuState)));
    c.candidate = g_scratch != nullptr;
}

void hd_sprite_line(const PpuState* ppu, int32_t line) {
    if (!g_work || !g_scratch || !ppu) return;
    SpriteWork& w = *g_work;
    const HdSpriteCandidate& c = w.state;
    if (!c.candidate || line < c.box_y + 1 || line > c.box_y + c.height) return;
    const uint32_t pitch = (uint32_t)c.frame_width * 4;
    std::memcpy(static_cast<void*>(g_scratch), ppu, sizeof(PpuState));
    ppu_clear_overlays(g_scratch);
    ppu_clear_overlay_rects(g_scratch);
    ppu_set_output(g_scratch, w.background, pitch, ppu->output_flags);
    ppu_set_extra_layer(g_scratch, 4, w.layer, pitch);
    ppu_set_overlay_rect(g_scratch, 4, c.box_x - (c.frame_width - 256) / 2, c.box_y, c.width, c.height, 1);
    ppu_set_overlay_tint(g_scratch, c.run_start, c.run_length);
    ppu_run_line(g_scratch, line);
}

void hd_sprite_verify(const PpuState* ppu) {
    if (!g_work || !ppu || !ppu->output) return;
    SpriteWork& w = *g_work;
    HdSpriteCandidate& c = w.state;
    if (!c.candidate) return;
    const int32_t fw = c.frame_width;
    if ((int32_t)(ppu->output_pitch / 4) != fw) return;
    for (int32_t r = 0; r < c.height; ++r) {
        for (int32_t q = 0; q < c.width; ++q) {
            const size_t at = (size_t)(c.box_y + r) * fw + c.box_x + q;
            const uint32_t a = w.canonical[(size_t)r * c.width + (c.flip ? c.width - 1 - q : q)];
            const uint32_t f = ppu->output[at];
            if (a) {
                if ((f & 0xFFFFFF) != (a & 0xFFFFFF) || w.layer[at] != a) return;
            } else if ((w.background[at] & 0xFFFFFF) != (f & 0xFFFFFF)) {
                return;
            }
        }
    }
    std::memcpy(w.verified, ppu->output, (size_t)fw * kLines * 4);
    c.replaced = true;
}

void hd_sprite_frame_end_trace() {
    SpriteWork* wp = work();
    if (!wp) return;
    HdSpriteCandidate& c = wp->state;
    hd_sprites_settings_init();
    const HdSettings* s = hd_settings();
    if (!g_trace_tried) {
        g_trace_tried = true;
        if (s->has_sprite_trace)
            g_trace =
                output_log_open("hd-sprites", "QVR1_HD_TRACE", s->sprite_trace.c_str(), OutputFileMode::kTruncate);
    }
    if (g_trace) {
        std::fprintf(g_trace, "{\"frame\":%lu,\"candidate\":%d,\"replaced\":%d,\"key\":\"%s\",\"box\":[%d,%d,%d,%d],\"flip\":%d}\n",
                     (unsigned long)c.frame_counter, c.candidate ? 1 : 0, c.replaced ? 1 : 0,
                     c.key_record ? c.key : "", c.box_x, c.box_y, c.width, c.height, c.flip);
        std::fflush(g_trace);
    }
    ++c.frame_counter;
}

void hd_sprite_paste(uint32_t* out, const uint32_t* frame, int32_t width) {
    if (!g_work || !out || !frame) return;
    SpriteWork& w = *g_work;
    const HdSpriteCandidate& c = w.state;
    if (!c.replaced || !c.key_record || !c.key_record->hd_pixels || width != c.frame_width) return;
    if (std::memcmp(frame, w.verified, (size_t)width * kLines * 4) != 0) return;
    const int32_t hw = 4 * c.width, hh = 4 * c.height, ow = 4 * width;
    const uint32_t* hd = c.key_record->hd_pixels;
    for (int32_t i = 0; i < hh; ++i) {
        for (int32_t j = 0; j < hw; ++j) {
            const uint32_t t = hd[(size_t)i * hw + (c.flip ? hw - 1 - j : j)];
            const uint32_t d = w.background[(size_t)(c.box_y + i / 4) * width + c.box_x + j / 4];
            const uint32_t A = t >> 24;
            uint32_t o = 0xFF000000u;
            for (int sh = 0; sh <= 16; sh += 8) {
                const uint32_t tc = (t >> sh) & 0xFF, dc = (d >> sh) & 0xFF;
                o |= ((tc * A + dc * (255 - A) + 127) / 255) << sh;
            }
            out[(size_t)(4 * c.box_y + i) * ow + 4 * c.box_x + j] = o;
        }
    }
}

void hd_sprites_reset() {
    if (g_work) {
        for (uint32_t i = 0; i < g_work->key_count; ++i) std::free(g_work->keys[i].hd_pixels);
        std::free(g_work);
        g_work = nullptr;
    }
    std::free(g_scratch);
    g_scratch = nullptr;
    if (g_trace) std::fclose(g_trace);
    g_trace = nullptr;
    g_trace_tried = false;
}
