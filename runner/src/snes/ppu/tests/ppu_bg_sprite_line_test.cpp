// The sprite line is cleared only after a line that drew sprites (and when the
// state is freshly zeroed): against a twin whose every line takes the clear,
// lines with and without sprites, sprites switched off and on between lines,
// forced-blank lines and a reset mid-frame leave the same picture and the same
// sprite line.
#include <gtest/gtest.h>

#include <cstring>

#include "snes/ppu/ppu.h"
#include "ppu_test_scenes.h"
#include "ppu_test_support.h"

namespace {

void sprite_scene(PpuState* ppu, uint32_t seed, int count) {
    ppu_test_scene_mode1(ppu, seed);
    ppu_test_scene_sprites(ppu, seed ^ 0x5A5Au, count);
}

TEST(PpuBgSpriteLine, ClearedOnlyAfterSpriteLinesAsIfEveryLine) {
    const int counts[] = {0, 5, 40, 128};
    PpuTestRng rng{0x5B1u};
    for (int round = 0; round < 16; round++) {
        const int count = counts[round % 4];
        const int margin = (round / 4) % 2 ? 32 : 0;
        const uint32_t seed = rng.next();
        PpuTestFrame a = ppu_test_frame(17, margin);  // every line cleared
        PpuTestFrame b = ppu_test_frame(17, margin);
        sprite_scene(a.ppu, seed, count);
        sprite_scene(b.ppu, seed, count);
        PpuTestRng events{seed};
        const int reset_line = round >= 8 ? 1 + (int)events.below(200) : -1;
        for (int line = 0; line <= 224; line++) {
            if (line == reset_line) {
                ppu_reset(a.ppu);
                ppu_reset(b.ppu);
                sprite_scene(a.ppu, seed, count);
                sprite_scene(b.ppu, seed, count);
            }
            if (line > 0 && events.below(8) == 0) {
                uint8_t tm = (uint8_t)(events.next() & 0x17);
                uint8_t inidisp = events.below(6) == 0 ? 0x8F : 0x0F;
                for (PpuState* p : {a.ppu, b.ppu}) {
                    ppu_write(p, 0x2C, tm);
                    ppu_write(p, 0x00, inidisp);
                }
            }
            a.ppu->line_has_sprites = 1;
            ppu_run_line(a.ppu, line);
            ppu_run_line(b.ppu, line);
            ASSERT_EQ(0, std::memcmp(a.ppu->line_buf[kPpuBufSprites], b.ppu->line_buf[kPpuBufSprites],
                                     sizeof a.ppu->line_buf[0]))
                << "round " << round << " line " << line;
        }
        EXPECT_TRUE(a.pixels == b.pixels) << "round " << round << " count " << count;
        ppu_test_frame_free(&a);
        ppu_test_frame_free(&b);
    }
}

}  // namespace
