// Mode 1 (and mode 3's 4-bit BG2) on the whole-line renderer with the
// widescreen tile cache present.
//
// Against the per-pixel renderer: random mode-1 scenes (8x8 and 16x16 tiles,
// mosaic, windows, BG3 priority, sprites, colour math) at 256 pixels with the
// cache present for BG1 and BG2 and pixel-exact tile boundaries on: inside
// the cache's live window every tile shows its live entry, so the two
// renderers must agree pixel for pixel. (In the margins the cache changes
// the picture by design; the per-pixel renderer knows nothing of it.)
//
// Against the earlier tile-by-tile renderer: scenes where the cache serves
// the margins (decoded tiles, fill tile, fold), with insets, bands, margin
// exclusions, BG3's HUD split and both boundary settings. Each scene's
// picture, the cache's statistics and its provenance marks are pinned as one
// digest, taken from that renderer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "snes/ppu/ppu.h"
#include "ppu_test_support.h"
#include "snes/ppu/ws_cache/tests/ws_cache_test_support.h"

namespace {

using namespace ws_test;

// A random mode-1 scene (mode 3 with `mode3`): every layer partly
// transparent, BG1 on, force-black off.
void mode1_scene(PpuState* ppu, PpuTestRng& rng, bool mode3 = false) {
    for (auto& w : ppu->mem.vram) w = (uint16_t)rng.next();
    for (int i = 0; i < 32768; i++)
        if (rng.below(3) == 0) ppu->mem.vram[i] &= (uint16_t)rng.next();
    for (auto& c : ppu->mem.cgram) c = (uint16_t)rng.next();
    for (int s = 0; s < 128; s++) {
        ppu->mem.oam[s * 2] = (uint16_t)((rng.below(256)) | (rng.below(240) << 8));
        ppu->mem.oam[s * 2 + 1] = (uint16_t)rng.next();
    }
    for (auto& b : ppu->mem.oam_high) b = (uint8_t)rng.next();
    ppu_write(ppu, 0x05, (uint8_t)((rng.next() & 0xF8) | (mode3 ? 3 : 1)));
    ppu_write(ppu, 0x01, (uint8_t)rng.next());
    ppu_write(ppu, 0x02, (uint8_t)rng.next());
    ppu_write(ppu, 0x03, (uint8_t)(rng.next() & 0x80));
    ppu_write(ppu, 0x06, (uint8_t)(rng.next() & (rng.below(3) == 0 ? 0xFF : 0xF0)));
    for (int r = 0x07; r <= 0x0C; r++) ppu_write(ppu, (uint8_t)r, (uint8_t)rng.next());
    for (int r = 0x0D; r <= 0x14; r++) ppu_test_write16(ppu, (uint8_t)r, (uint16_t)rng.next());
    for (int r = 0x23; r <= 0x32; r++) ppu_write(ppu, (uint8_t)r, (uint8_t)rng.next());
    ppu_write(ppu, 0x2C, (uint8_t)(ppu->tm | 1));
    if (rng.below(4)) ppu_write(ppu, 0x30, (uint8_t)(ppu->cgwsel & 0x3F));
    ppu_write(ppu, 0x32, (uint8_t)rng.next());
    ppu_write(ppu, 0x33, 0);
    ppu_write(ppu, 0x00, (uint8_t)(1 + rng.below(15)));
}

// The cache for BG1 and BG2 captured at the layers' scroll.
void capture_at_scroll(PpuState* ppu) {
    for (int l = 0; l < 2; l++) ws_set_layer_world(l, ppu->hofs[l], ppu->vofs[l]);
    ws_ylog(ppu);
}

size_t count_diffs(const PpuTestFrame& a, const PpuTestFrame& b, size_t* first) {
    *first = 0;
    size_t diffs = 0;
    for (size_t i = 0; i < a.pixels.size(); i++) {
        if (a.pixels[i] != b.pixels[i]) {
            if (!diffs) *first = i;
            diffs++;
        }
    }
    return diffs;
}

struct Mode1CacheDiff : CacheTest {};

TEST_F(Mode1CacheDiff, WholeLineWithTheCacheAgreesWithPerPixel) {
    PpuTestRng rng{1331};
    for (int round = 0; round < 40; round++) {
        uint32_t seed = rng.next();
        ws_cache_module_reset();
        ws_set_flags(1);
        PpuTestFrame a = ppu_test_frame(17);
        PpuTestFrame b = ppu_test_frame(16);
        PpuTestRng ra{seed}, rb{seed};
        mode1_scene(a.ppu, ra);
        mode1_scene(b.ppu, rb);
        capture_at_scroll(a.ppu);
        ASSERT_TRUE(ws_layer_cache_present(0) && ws_layer_cache_present(1));
        ppu_test_render(&a);
        ppu_test_render(&b);
        size_t first = 0, diffs = count_diffs(a, b, &first);
        EXPECT_EQ(diffs, 0u) << "round " << round << " bgmode " << std::hex << (int)a.ppu->bgmode << std::dec
                             << " first at row " << first / 256 << " x " << first % 256;
        ppu_test_frame_free(&a);
        ppu_test_frame_free(&b);
    }
}

// FNV-1a over bytes.
struct Digest {
    uint64_t h = 0xCBF29CE484222325ull;
    void add(const void* p, size_t n) {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 0x100000001B3ull;
    }
};

void no_margin_work(PpuState*, int, int, void*) {}

// One scene where the cache serves the margins; the digest of its picture,
// statistics and provenance.
uint64_t served_scene_digest(uint32_t seed) {
    PpuTestRng rng{seed};
    const int margin = rng.below(2) ? 43 : 32;
    const bool mode3 = rng.below(6) == 0;
    ws_cache_module_reset();
    ws_set_flags((int)rng.below(4));
    ws_provenance_enable(1);
    PpuTestFrame f = ppu_test_frame(17, margin);
    PpuState* ppu = f.ppu;
    mode1_scene(ppu, rng, mode3);
    ppu_set_bg3_extend_line(ppu, 1);
    // Mosaic in a third of the scenes, 8x8 or 16x16 BG1 and BG2 at random.
    if (rng.below(3)) ppu_write(ppu, 0x06, (uint8_t)(ppu->mosaic & 0xF0));
    for (int l = 0; l < 2; l++) {
        ws_set_layer_world(l, 4000 + (int)rng.below(2000), (int)rng.below(400));
        if (rng.below(2)) ws_set_layer_insets(l, (int)rng.below(24), (int)rng.below(24));
        if (rng.below(4) == 0) ws_set_layer_fill_tile(l, 1 + (int)(rng.next() & 0x3FF));
        if (rng.below(4) == 0) ws_enable_layer_fold(l);
    }
    ws_ylog(ppu);
    for (int l = 0; l < 2; l++) {
        int64_t ox, oy;
        ws_get_layer_origin(l, &ox, &oy);
        const int s = (ppu->bgmode & (0x10 << l)) ? 4 : 3;
        const int tx0 = ws_layer_world_x(l) >> s, ty0 = ws_layer_world_y(l) >> s;
        for (int tx = tx0 - 8; tx < tx0 + 44; tx++)
            for (int ty = ty0 - 2; ty < ty0 + 32; ty++)
                if (rng.below(4)) ws_cache_decode_force(l, tx, ty, (uint16_t)rng.next());
    }
    if (rng.below(2))
        for (int l = 0; l < 3; l++) ppu_set_layer_band(ppu, 0, l, 40, 140, 48, 200);
    if (rng.below(3) == 0) ppu_set_hud_band(ppu, 30, 64, 192);
    if (rng.below(2)) {
        ppu_set_margin_callback(ppu, no_margin_work, nullptr);
        for (int l = 0; l < 3; l++)
            if (rng.below(2)) ppu_set_layer_margin_exclusion(ppu, l, (int)rng.below(40), (int)rng.below(40));
    }
    if (rng.below(3) == 0)
        for (int l = 0; l < 3; l++) ppu_set_layer_margin_shift(ppu, l, (int)rng.below(16), (int)rng.below(16));
    ppu_test_render(&f);
    Digest d;
    d.add(f.pixels.data(), f.pixels.size() * 4);
    for (int l = 0; l < 2; l++) {
        uint8_t st[152];
        ws_get_layer_state(l, st);
        d.add(st, sizeof st);
        for (int line = 0; line < 225; line++)
            for (int x = -96; x < 352; x++) {
                uint8_t p = ws_provenance_at(l, x, line);
                d.add(&p, 1);
            }
    }
    ppu_test_frame_free(&f);
    ws_provenance_enable(0);
    return d.h;
}

TEST_F(Mode1CacheDiff, ServedMarginsMatchTheTileRenderer) {
    // Digests from the tile-by-tile renderer, one per seed.
    static const uint64_t kPinned[] = {
        0xB1A306A23C2D599Aull, 0x6ECCA76DF5F22EDFull, 0xF17A30EA954659C1ull,
        0x0D115CE0FEAA30E5ull, 0x6BBE8FAD67C48306ull, 0x1A4E4E5FFC72D05Dull,
        0x6EDBBE37DA7F2432ull, 0x5F2F45A259DC0A7Dull, 0x68C98A52FA659857ull,
        0x2B52B5E7B0A8DB01ull, 0xEEDE95FA713BF74Bull, 0x41F18D97C056A7D0ull,
        0x1A53CC37F5ADA39Dull, 0x05EB8BA157F46445ull, 0x60A32913C42F7E68ull,
        0xFC1244EA3195C36Aull, 0xA2C50FAC9C1C5D65ull, 0xB5F6D073D691AB04ull,
        0x13DADAA34B76B4E5ull, 0x1AA3AD4C79A2C955ull, 0x5560B6444CF76F9Eull,
        0x19FE06F346BDFEDBull, 0x5AB7A75C3D0D0BEDull, 0xBA602A9730C30C0Eull,
        0x003B253FA99DBAD0ull, 0x405A97B9E1874EBAull, 0x7BE1AAC92E007EFEull,
        0xE56A42C53732D3C2ull, 0x87785226F528ABA6ull, 0xBE3BC9E7349DBC11ull,
        0x2455FA0189D03A94ull, 0x4A2B5A541370CD0Eull, 0x35A63E2419CBAC5Eull,
        0x90659110D244C641ull, 0xDC3F070518976E8Bull, 0x9E8B347B30E200BBull,
        0xD3A9A7D59B48437Eull, 0x2B820AAB7B930267ull, 0x518B48B1274AB2D6ull,
        0xDFF0710DC9700D39ull, 0x55322D3AD0C4B052ull, 0xED779A8971CA785Bull,
        0xA8993844A0D86C44ull, 0x658ACA4E560D7BE5ull, 0xD6C99DF609677378ull,
        0x67F9B48FE147B282ull, 0xE5E0622F18FC5BD7ull, 0x19BCA5786DC99E91ull,
        0x4355FDEC56D8098Cull, 0xAE26250668490CB4ull, 0x0947751050265875ull,
        0x276D9B6A62DC2065ull, 0xF3BAF5CAC27D5914ull, 0x16A1C5A38F5CB278ull,
        0x504838E5D2D5E638ull, 0x583036B9810C308Cull, 0x1437C6C39ACB13A5ull,
        0x04C2B0FC52D718D4ull, 0xF4A25FCF9F15C3C2ull, 0xE6DB00BF95C2E032ull,
        0x7C32A486CAED87ADull, 0x1FF605D4DB2EE954ull, 0xFE78A46791DE33F3ull,
        0xD970A191EF0A4E12ull,
    };
    constexpr int kScenes = 64;
    std::string got;
    for (int i = 0; i < kScenes; i++) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "0x%016llXull,\n", (unsigned long long)served_scene_digest(9000u + 17u * i));
        got += buf;
    }
    std::string want;
    for (uint64_t v : kPinned) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "0x%016llXull,\n", (unsigned long long)v);
        want += buf;
    }
    EXPECT_EQ(got, want);
}

}  // namespace
