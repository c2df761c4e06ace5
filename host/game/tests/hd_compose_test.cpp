// A whole frame through the composer with HD textures on: the hero of a
// synthetic scene (entrance 22, selector 1, slot type 1) is found, verified
// and pasted over the four-times frame; every other pixel is an exact
// four-times repetition.
#include "game_fixture.h"

#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "util/digest.h"
#include "util/env.h"
#include "frame_compose.h"
#include "hd_common.h"
#include "hd_pass.h"
#include "hd_sprites.h"
#include "runtime.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "test_artefacts.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr int kHeroX = 120, kHeroY = 80;

// Colour index 0 falls only on the diagonal of tile 0, so the hero has eight transparent pixels.
// Elsewhere the result is 1 to 15: tile 1 at u 2, v 3 gives (6 + 3 + 5) % 15 + 1 = 15.
int tile_index(int t, int u, int v) { return (u == v && t == 0) ? 0 : ((u * 3 + v + t * 5) % 15) + 1; }

struct HdComposeTest : GameHostTest {
    std::vector<uint32_t> fb = std::vector<uint32_t>(256 * 224, 0);
    std::string pack;

    void SetUp() override {
        GameHostTest::SetUp();
        // The branch offset 0xFD is -3, which leads from $8005 back to the WAI at $8002, so the
        // program idles and leaves the hand-built scene alone.
        boot(game_test_image({{0x8000, {0x18, 0xFB, 0xCB, 0x80, 0xFD}}}));  // CLC XCE, WAI BRA
        pack = scratch_folder_make("hdcompose_");
        ASSERT_FALSE(pack.empty());
    }
    void TearDown() override {
        hd_pass_reset();
        env_set("QVR1_HD_SPRITES", nullptr);
        env_set("QVR1_HD_PACK", nullptr);
        env_cache_reset();
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing, so the
        // base TearDown still runs.
        std::filesystem::remove_all(pack, ec);
        GameHostTest::TearDown();
    }
    static void put16(uint8_t* w, uint32_t a, uint16_t v) {
        w[a] = (uint8_t)v;
        w[a + 1] = (uint8_t)(v >> 8);
    }
    // BG1 of characters 4-7 behind a 16 x 16 hero of characters 0-3.
    void scene(PpuState* ppu, uint8_t* wram) {
        ppu->inidisp = 0x0F;
        ppu->bgmode = 1;
        ppu->tm = 0x11;
        ppu->obsel = 0;
        ppu->bgsc[0] = 0x78; // BG1 tilemap at word $7800
        ppu->tile_bases = 0x0001; // BG1 characters at word $1000
        ppu->mem.cgram[0] = 0x2108;
        for (int i = 1; i < 16; ++i) ppu->mem.cgram[i] = (uint16_t)(0x1000 + i * 0x21);
        // Sprite palette 0 starts at CGRAM 128. Red is 2i + 1 and green and blue are i + 1, so
        // entry 15 has red 31 and does not carry into green.
        for (int i = 0; i < 16; ++i) ppu->mem.cgram[128 + i] = (uint16_t)(0x0421 * (i + 1) + i);
        for (int t = 0; t < 8; ++t)
            for (int v = 0; v < 8; ++v) {
                uint16_t lo = 0, hi = 0;
                for (int u = 0; u < 8; ++u) {
                    // Planar data keeps the leftmost pixel in bit 7. For c = 5 at u = 0, planes 0
                    // and 2 are set, so lo and hi each gain 0x0080.
                    const int c = t < 4 ? tile_index(t, u, v) : (u + v + t) % 16, bit = 7 - u;
                    lo |= (uint16_t)(((c & 1) << bit) | (((c >> 1) & 1) << (bit + 8)));
                    hi |= (uint16_t)((((c >> 2) & 1) << bit) | (((c >> 3) & 1) << (bit + 8)));
                }
                // Sprite characters 0-3 at word 0, BG1 characters 0-3 at $1000.
                const uint32_t at = t < 4 ? (uint32_t)t * 16 : 0x1000u + (uint32_t)(t - 4) * 16;
                ppu->mem.vram[at + v] = lo;
                ppu->mem.vram[at + 8 + v] = hi;
            }
        for (int i = 0; i < 1024; ++i) ppu->mem.vram[0x7800 + i] = (uint16_t)(i % 4);
        // Y 240 is below the 224 visible lines, which hides all 128 sprites. The next loop then
        // places the first four, so it has to come second.
        for (int e = 0; e < 128; ++e) ppu->mem.oam[e * 2] = (uint16_t)(240 << 8);
        for (int k = 0; k < 4; ++k) {
            ppu->mem.oam[k * 2] = (uint16_t)((kHeroX + (k & 1) * 8) | ((kHeroY + (k >> 1) * 8) << 8));
            // 0x2000 is priority 2 with palette 0, in front of BG1, whose map entries leave their
            // priority bit clear.
            ppu->mem.oam[k * 2 + 1] = (uint16_t)(k | 0x2000);
        }
        std::memset(ppu->mem.oam_high, 0, sizeof ppu->mem.oam_high);
        put16(wram, 0x003E, 22);
        put16(wram, 0x056F, 1);
        put16(wram, 0x088B, 0x0300);
        put16(wram, 0x0D45 + 2, 1);
        // 0x0300 + 120 + 8 = 0x0380, which is 128 past the word at $088B: the horizontal middle of
        // the 16-pixel hero on screen.
        put16(wram, 0x0B19 + 2, (uint16_t)(0x0300 + kHeroX + 8));
        put16(wram, 0x0C69 + 2, 0x2000);
    }
    // Rebuilds the hero as 16 x 16 pixels, with 0 where the index is 0, and hashes the 1024 bytes
    // into the texture's file name. It reads CGRAM, so scene() must have run first. If the key
    // differed from the composer's, the texture would not be found.
    std::string hero_key(const PpuState* ppu) {
        std::vector<uint32_t> img(256);
        for (int k = 0; k < 4; ++k)
            for (int v = 0; v < 8; ++v)
                for (int u = 0; u < 8; ++u) {
                    const int c = tile_index(k, u, v);
                    img[(size_t)((k >> 1) * 8 + v) * 16 + (k & 1) * 8 + u] =
                        c ? hd_color_from_bgr555(ppu->mem.cgram[128 + c]) : 0;
                }
        uint8_t d[32];
        char key[65];
        sha256(img.data(), img.size() * 4, d);
        sha256_hex(d, key);
        return key;
    }
};

TEST_F(HdComposeTest, ComposedFrameCarriesTheHeroTexture) {
    const TestArtefacts artefacts("hd_compose_e2e");
    PpuState* ppu = runtime_console()->ppu;
    scene(ppu, runtime_wram());
    // An opaque 64 x 64 texture: the box shows it exactly.
    std::vector<uint8_t> tex = {'Q', 'V', 'H', 'D', 'v', '0', '0', '1', 64, 0, 64, 0};
    for (int i = 0; i < 64 * 64; ++i) {
        // The largest product, 4095 * 0x0301 = 0x300CFF, stays below the alpha byte, so every
        // texel is opaque and has its own colour.
        const uint32_t p = 0xFF000000u | (uint32_t)i * 0x0301u;
        for (int b = 0; b < 4; ++b) tex.push_back((uint8_t)(p >> (8 * b)));
    }
    FILE* f = std::fopen((pack + "/" + hero_key(ppu) + ".qvhd").c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(tex.data(), 1, tex.size(), f);
    std::fclose(f);
    // The settings are changed between the pass reset and the cache reset, and all of it happens
    // before the frame is composed.
    hd_pass_reset();
    env_set("QVR1_HD_SPRITES", "1");
    env_set("QVR1_HD_PACK", pack.c_str());
    env_cache_reset();

    ws_bind_framebuffer(fb.data(), 256 * 4);
    ws_compose_frame();
    ASSERT_TRUE(hd_sprite_state()->candidate);
    ASSERT_TRUE(hd_sprite_state()->replaced);
    int32_t scale = 0;
    const uint32_t* out = hd_output_frame(fb.data(), 256, 224, &scale);
    ASSERT_EQ(4, scale);
    int texture_misses = 0, repeat_misses = 0;
    for (int y = 0; y < 896; ++y)
        for (int x = 0; x < 1024; ++x) {
            const uint32_t got = out[(size_t)y * 1024 + x];
            // The hero's box covers output x 480 to 543 and y 320 to 383. Pixel (485, 321) gives
            // bx 5, by 1, so texel 69 is expected, even where the hero itself is transparent.
            const int bx = x - 4 * kHeroX, by = y - 4 * kHeroY;
            if (bx >= 0 && bx < 64 && by >= 0 && by < 64) {
                if (got != (0xFF000000u | (uint32_t)(by * 64 + bx) * 0x0301u)) ++texture_misses;
            } else if (got != fb[(size_t)(y / 4) * 256 + x / 4]) {
                ++repeat_misses;
            }
        }
    EXPECT_EQ(0, texture_misses);
    EXPECT_EQ(0, repeat_misses);
    artefacts.png("hd_compose_e2e_native", fb.data(), 256, 224);
    artefacts.png("hd_compose_e2e_hd", out, 1024, 896);
    // The background behind the hero is not a flat colour: the verification
    // compared real layer pixels.
    EXPECT_NE(fb[(size_t)kHeroY * 256 + kHeroX], fb[(size_t)kHeroY * 256 + kHeroX + 1]);
}

} // namespace
