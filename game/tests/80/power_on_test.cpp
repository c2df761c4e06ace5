// The power-on sequence (CODE_80BA2C): its 31 steps against the
// interpreter, its cycle totals on both sound paths, and stops by the frame
// deadline inside its long loops.
#include "start_up_fixture.h"
#include "wram/shared.h"

#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "snes/ppu/ppu.h"

#include <algorithm>
#include <cstdio>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

class PowerOnTest : public routine_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        power_on_path();
    }
};

TEST_F(PowerOnTest, StepsMatchTheInterpreterOnBothSoundPaths) {
    for (uint16_t sound_started : {0, 1}) {
        SCOPED_TRACE(sound_started);
        wram_word(wram::SoundStartedFlag, sound_started);
        wram_word(0x16, 0x1111);
        wram_word(0x7F0010, 0xAAAA);
        wram_word(0x5E, 0xBBBB);
        Entry entry;
        Outcome o = run_differential(lbl::CODE_80BA2C, entry);
        EXPECT_EQ(call_names(o), power_on_calls());
        EXPECT_EQ(o.calls[3].a, sound_started ? 0x000A : 0x001B);
        EXPECT_EQ(o.calls[4].a, 0x000A);
        EXPECT_EQ(word(o, 0x16), sound_started ? 0x1111 : 0x3200);
        // The uploads: VMADD set by the routine, bank, source and count.
        const uint16_t uploads[7][3] = {{0x00ED, 0x2398, 0x05AC}, {0x00E6, 0xBEE4, 0x0340}, {0x00D2, 0x0000, 0x00C8},
                                        {0x00ED, 0x2944, 0x0380}, {0x00E1, 0x93CB, 0x0380}, {0x00E1, 0x974B, 0x2400},
                                        {0x00ED, 0x2CC4, 0x1000}};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(o.calls[5 + i].x, uploads[i][0]);
            EXPECT_EQ(o.calls[5 + i].a, uploads[i][1]);
            EXPECT_EQ(o.calls[5 + i].y, uploads[i][2]);
        }
        // VRAM: the Mode 7 characters in the high bytes, the rectangle's byte
        // in the low byte of word $038B, the four maps cleared.
        EXPECT_EQ(o.vram[0x0000], 0x0000);
        EXPECT_EQ(o.vram[0x0100], 0x0100);
        EXPECT_EQ(o.vram[0x038B], 0x0042);
        EXPECT_EQ(o.vram[0x3300], 0x3300);
        // WRAM: the HDMA tables, the cleared areas, the words of the sequence.
        const std::vector<uint8_t> table(o.wram.begin() + 0x0687, o.wram.begin() + 0x068F);
        EXPECT_EQ(table, (std::vector<uint8_t>{0x7F, 0x03, 0x18, 0x03, 0x03, 0x03, 0x00, 0x00}));
        EXPECT_EQ(o.wram[0x06A8], 0x01);
        EXPECT_EQ(word(o, 0x10010), 0) << "$7F:0010 cleared";
        EXPECT_EQ(word(o, 0x5E), 0);
        EXPECT_EQ(word(o, wram::InidispShadow), 0x000F);
        EXPECT_EQ(word(o, wram::SceneMode), 1);
        EXPECT_EQ(word(o, 0x1DFD), 1);
        EXPECT_EQ(word(o, wram::FrameRoutinePointer), 0xBC7B);
        EXPECT_EQ(word(o, 0x3C), 0x002C);
        EXPECT_EQ(word(o, 0xE1), 0x0100);
        const DmaChannel& ch2 = console->dma->channels[2];
        EXPECT_EQ(ch2.b_address, 0x05);
        EXPECT_EQ(ch2.a1_address, 0x0687);
        EXPECT_EQ(console->dma->channels[4].b_address, 0x2D);
        EXPECT_EQ(console->nmi_enable, 1);
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(o.stop_pc, 0x80C1E2u);
    }
}

TEST_F(PowerOnTest, CycleTotalsOfTheSequence) {
    // The routine's own cycles: everything charged, less its callees, here
    // 12 plain returns of 6 cycles (the register reset too), the reset entry
    // CODE_80A8AD (its JSL 8 and RTS 6), the map writer for a 1 x 1
    // rectangle (120), four block clears (56 each), the screen start (35)
    // and the two translated clears, bank $7F (65) and VRAM (55).
    const uint64_t callees = 12 * 6 + 14 + 120 + 4 * 56 + 35 + 65 + 55;
    for (auto [sound_started, total] : {std::pair<uint16_t, uint64_t>{0, 580768}, {1, 580748}}) {
        SCOPED_TRACE(sound_started);
        wram_word(wram::SoundStartedFlag, sound_started);
        Outcome o = run_direct(CODE_80BA2C_M0X0, lbl::CODE_80BA2C, Entry{});
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.cpu.cycles - callees, total);
    }
}

TEST_F(PowerOnTest, AStopInsideAnyStepResumesInTheInterpreter) {
    // Stops at the early steps' heads, inside both VRAM loops and in the
    // later steps; each continued by the interpreter ends as the whole run.
    uint64_t clocks = run_translated(lbl::CODE_80BA2C, Entry{}).clocks;
    auto stops = expect_yields_resume_at(
        lbl::CODE_80BA2C, Entry{}, {1, 200, 2000, 400000, 900000, 1500000, 3000000, clocks - 4000, clocks - 1500});
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x80BAACu), stops.end()) << "a stop inside the VRAM clear";
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x80BABAu), stops.end()) << "a stop inside the character upload";
}

} // namespace
