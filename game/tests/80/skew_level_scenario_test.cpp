// The skew level over two frames: the VBlank side (CODE_80B38B running on
// into CODE_80B3D7) points channel 1 at the buffer of the frame's parity,
// the frame side (CODE_80B788, then CODE_80B891) fills the other one. The
// table the next VBlank points at is the one filled in the frame before,
// and the buffer being shown is never written but for entry 0.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"

#include "snes/system/console.h"
#include "snes/system/dma.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

class SkewLevelScenarioTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80B38B, lbl::CODE_80B3D7, lbl::CODE_80B788, lbl::CODE_80B891});
        for (int i = 0; i < 64; ++i) rom(0x808BA8 + i, {static_cast<uint8_t>(0x40 + 2 * i)});
        for (int i = 0; i < 16; ++i) rom_word(0xB9A2FC + 2 * i, static_cast<uint16_t>(0x0C63 * (i & 3)));
        for (uint16_t b : {0x0200, 0x0500})
            for (int n = 0; n < 224; ++n) {
                wram_byte(0x7F0000u + b + 3 * n, 0x01);
                wram_word(0x7F0000u + b + 3 * n + 1, 0x1001);
            }
        wram_word(wram::SceneMode, 5);
        wram_word(wram::RasterAnchorX, 0x0180);
        wram_word(wram::RasterAnchorY, 0x0140);
        wram_word(wram::CameraX, 0x0100);
        wram_word(wram::CameraY, 0x0020);
        wram_word(wram::FrameCounter, 0x0104); // even: k = 2 on the pulsing path
    }
    // The buffer's bytes apart from entry 0's data word.
    static std::vector<uint8_t> shown(const Outcome& o, uint16_t buffer) {
        std::vector<uint8_t> v(o.wram.begin() + 0x10000 + buffer, o.wram.begin() + 0x10000 + buffer + 0x300);
        v[1] = v[2] = 0;
        return v;
    }
};

TEST_F(SkewLevelScenarioTest, TheNextVBlankShowsTheBufferFilledInTheFrameBefore) {
    Outcome prev;
    uint16_t filled_before = 0;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        // VBlank side.
        Outcome vblank = frame == 0 ? run_translated(lbl::CODE_80B38B, Entry{})
                                    : run_translated(lbl::CODE_80B38B, routine_test::continuing(prev));
        const uint16_t counter = static_cast<uint16_t>(vblank.wram[0x28] | vblank.wram[0x29] << 8);
        // The last A1T1 write of the VBlank side (the set-up's, then the
        // placement's) in the I/O log.
        int a1t1 = -1;
        for (size_t i = 0; i + 1 < vblank.io.size(); ++i)
            if (vblank.io[i].addr == 0x4312 && vblank.io[i + 1].addr == 0x4313)
                a1t1 = vblank.io[i].value | vblank.io[i + 1].value << 8;
        EXPECT_EQ(a1t1, console->dma->channels[1].a1_address);
        EXPECT_EQ(a1t1, (counter & 1) ? 0x0500 : 0x0200);
        if (frame > 0) {
            EXPECT_EQ(a1t1, filled_before) << "the buffer the frame side filled";
        }
        // Frame side: the palette row, then the skew tables, as the frame
        // routines run them (JSR, then a tail jump).
        Outcome row = run_translated(lbl::CODE_80B788, routine_test::continuing(vblank));
        EXPECT_EQ(row.cpu.db, 0x80);
        Entry tail = routine_test::continuing(row);
        Outcome skew = run_translated(lbl::CODE_80B891, tail);
        const uint16_t filled = (counter & 1) ? 0x0200 : 0x0500;
        EXPECT_NE(shown(skew, filled), shown(vblank, filled)) << "the other buffer is filled";
        const uint16_t shown_buffer = static_cast<uint16_t>(a1t1);
        EXPECT_EQ(shown(skew, shown_buffer), shown(vblank, shown_buffer)) << "the shown buffer keeps all but entry 0";
        filled_before = filled;
        skew.wram[0x28] = static_cast<uint8_t>(counter + 1);
        skew.wram[0x29] = static_cast<uint8_t>((counter + 1) >> 8);
        prev = std::move(skew);
    }
}

} // namespace
