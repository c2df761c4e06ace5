// The HD scene end to end through the composer: a mode-1 frame with three
// layers and sprites is composed, a pack replaces one background cell and one
// object, and the HD output shows their texels there and the four-times
// native frame everywhere else.
#include "game_fixture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "util/env.h"
#include "frame_compose.h"
#include "hd_common.h"
#include "hd_layer.h"
#include "hd_objects.h"
#include "hd_pass.h"
#include "runtime.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "test_artefacts.h"
#include "tests/support/scratch_folder.h"

namespace {

void reset_hd(std::initializer_list<std::pair<const char*, const char*>> settings) {
    hd_pass_reset();
    for (const char* n : {"QVR1_HD_SCENE", "QVR1_HD_SPRITES", "QVR1_HD_SCENE_PACK", "QVR1_HD_SCENE_PRELOAD"})
        env_set(n, nullptr);
    for (const auto& s : settings) env_set(s.first, s.second);
    env_cache_reset();
}

void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((uint8_t)(v >> (8 * i)));
}

// A texture file: "QVHDv001", HD width and height, then the pixels.
void write_texture(const std::string& path, int w, int h, uint32_t fill) {
    std::vector<uint8_t> b = {'Q', 'V', 'H', 'D', 'v', '0', '0', '1'};
    b.push_back((uint8_t)w), b.push_back((uint8_t)(w >> 8)), b.push_back((uint8_t)h), b.push_back((uint8_t)(h >> 8));
    for (int i = 0; i < w * h; ++i) put32(b, fill | (uint32_t)(i & 0xFF));
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

struct HdSceneComposeTest : GameHostTest {
    std::vector<uint32_t> fb = std::vector<uint32_t>(256 * 224, 0);
    std::string dir;
    void SetUp() override {
        GameHostTest::SetUp();
        boot(game_test_image({{0x8000, {0x18, 0xFB, 0xE2, 0x30, 0xCB, 0x80, 0xFD}}}));
        runtime_run_frame(0);
        ws_bind_framebuffer(fb.data(), 256 * 4);
        dir = scratch_folder_make("hd_scene_e2e_");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override {
        reset_hd({});
        std::string cmd = "rm -rf '" + dir + "'";
        (void)!std::system(cmd.c_str());
        GameHostTest::TearDown();
    }
    void first_level_like_frame() {
        ConsoleState* c = runtime_console();
        PpuState* p = c->ppu;
        c->wram[0x003E] = 22;
        uint32_t s = 777;
        auto next = [&s] { return s ^= s << 13, s ^= s >> 17, s ^= s << 5; };
        for (auto& w : p->mem.vram) w = (uint16_t)next();
        for (auto& col : p->mem.cgram) col = (uint16_t)(next() & 0x7FFF);
        for (uint32_t m : {0x1000u, 0x1400u, 0x1800u})
            for (uint32_t i = 0; i < 1024; ++i) p->mem.vram[m + i] = (uint16_t)(next() & 0xFC3F);
        p->bgmode = 1, p->inidisp = 15, p->mosaic = 0;
        p->bgsc[0] = 0x10, p->bgsc[1] = 0x14, p->bgsc[2] = 0x18, p->tile_bases = 0x0322, p->obsel = 2;
        p->tm = 0x17, p->ts = 0, p->tmw = 0, p->cgwsel = 0, p->cgadsub = 0;
        p->hofs[0] = 13, p->vofs[0] = 5, p->hofs[1] = 200, p->vofs[1] = 77;
        for (int i = 0; i < 128; ++i) p->mem.oam[i * 2] = 0xF000;
        std::memset(p->mem.oam_high, 0, sizeof p->mem.oam_high);
        p->mem.oam[0] = (uint16_t)(120 | 100 << 8), p->mem.oam[1] = 0x3005; // priority 3, on top
        p->mem.oam[2] = (uint16_t)(128 | 100 << 8), p->mem.oam[3] = 0x3006; // touches sprite 0
    }
};

TEST_F(HdSceneComposeTest, ReplacedCellAndObjectShowTheirTexels) {
    const TestArtefacts artefacts("hd_scene_e2e");
    reset_hd({{"QVR1_HD_SCENE", "1"}, {"QVR1_HD_SPRITES", "1"}});
    first_level_like_frame();
    ws_compose_frame();
    int32_t scale = 0;
    ASSERT_NE(fb.data(), hd_output_frame(fb.data(), 256, 224, &scale));
    ASSERT_NE(nullptr, hd_layer(0)->primary[0]);
    ASSERT_GE(hd_objects()->count, 1u);
    const std::string cell_key = hd_layer(0)->primary[0]->key;
    const HdSceneObject object = hd_objects()->objects[0];
    const std::string object_key = object.entry->key;
    const std::vector<uint32_t> native = fb;

    // The pack: the cell and the object, sorted by key.
    write_texture(dir + "/" + cell_key + ".qvhd", 128, 128, 0xFF204000u);
    write_texture(dir + "/" + object_key + ".qvhd", 4 * object.width, 4 * object.height, 0xFF802000u);
    const bool cell_first = cell_key < object_key;
    const std::string list = "QVHPv001 2\n" + (cell_first ? cell_key : object_key) + "\n" +
                             (cell_first ? object_key : cell_key) + "\n";
    FILE* f = std::fopen((dir + "/preload.txt").c_str(), "w");
    ASSERT_NE(nullptr, f);
    std::fputs(list.c_str(), f);
    std::fclose(f);

    reset_hd({{"QVR1_HD_SCENE", "1"},
              {"QVR1_HD_SPRITES", "1"},
              {"QVR1_HD_SCENE_PRELOAD", "1"},
              {"QVR1_HD_SCENE_PACK", dir.c_str()}});
    ::testing::internal::CaptureStderr();
    ws_compose_frame();
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(native, fb);
    const uint32_t* hd = hd_output_frame(fb.data(), 256, 224, &scale);
    ASSERT_EQ(4, scale);
    // Every output pixel is either the repeated native pixel or a texel of
    // one of the two replacements (their 0xFF204000 / 0xFF802000 marks,
    // possibly under the console's own colour math, which is off here).
    int replaced_cell = 0, replaced_object = 0, other = 0;
    for (int y = 0; y < 896; ++y)
        for (int x = 0; x < 1024; ++x) {
            const uint32_t p = hd[y * 1024 + x], n = native[(y / 4) * 256 + x / 4];
            if (((p ^ n) & 0xFFFFFFu) == 0) continue; // the PPU leaves alpha 0
            if ((p & 0xFFFFFF00u) == 0xFF204000u)
                ++replaced_cell;
            else if ((p & 0xFFFFFF00u) == 0xFF802000u)
                ++replaced_object;
            else
                ++other;
        }
    EXPECT_GT(replaced_cell, 0);
    EXPECT_GT(replaced_object, 0);
    EXPECT_EQ(0, other);
    artefacts.png("hd_scene_e2e_native", native.data(), 256, 224);
    artefacts.png("hd_scene_e2e_hd", hd, 1024, 896);

    // A presented frame that differs from the snapshot is never replaced.
    std::vector<uint32_t> changed = native;
    changed[100 * 256 + 124] ^= 0x00010101u;
    const uint32_t* rep = hd_output_frame(changed.data(), 256, 224, &scale);
    for (int y = 0; y < 896; y += 3)
        for (int x = 0; x < 1024; x += 3) ASSERT_EQ(changed[(y / 4) * 256 + x / 4], rep[y * 1024 + x]);
}

} // namespace
