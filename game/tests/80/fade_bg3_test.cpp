// The fade-time BG3 and palette upload of CODE_808CDC's levels
// (Fade_VBlankUploadBG3AndPalette): the channel-2 table start, the colour
// buffer, the animation uploads by state, the state changes 2 -> 1 and
// 4 -> 3 and the wave of state 5.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

// Returns the bytes written to one register in the order of the run, repeats included. An empty
// result means the register was not written, which the tests use to show that a branch was
// skipped.
std::vector<uint8_t> writes_to(const Outcome& o, uint16_t reg) {
    std::vector<uint8_t> v;
    for (const IoWrite& w : o.io)
        if (w.addr == reg) v.push_back(w.value);
    return v;
}

// Supplies the cartridge data the upload reads, with values that identify their source, so that a
// word found in VRAM tells which animation and frame was sent.
class FadeBg3Test : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // Frame tables behind the routine: frame k of A/B at $DE:1000 + $200 k,
        // of C at $DE:4000 + $400 k; the wave t -> 2t.
        for (int k = 0; k < 8; ++k) {
            // The wave's 64 bytes at $808BA8, these 8 words and the 8 at $808BF8 lie end to end,
            // so a longer table would overwrite the next.
            rom_word(0x808BE8u + 2u * static_cast<uint32_t>(k), static_cast<uint16_t>(0x1000 + 0x200 * k));
            rom_word(0x808BF8u + 2u * static_cast<uint32_t>(k), static_cast<uint16_t>(0x4000 + 0x400 * k));
            rom(0xDE1000u + 0x200u * static_cast<uint32_t>(k), {static_cast<uint8_t>(0x10 + k), 0x77});
            rom(0xDE4000u + 0x400u * static_cast<uint32_t>(k), {static_cast<uint8_t>(0x40 + k), 0x66});
        }
        for (int t = 0; t < 64; ++t) rom(0x808BA8u + static_cast<uint32_t>(t), {static_cast<uint8_t>(2 * t)});
        // One byte is enough for the fill: the tests expect $5A in both halves of the words it
        // covers, so its source must not advance.
        rom(0xDEEE74, {0x5A});
        rom(0xDF0680, {0x12, 0x34});
        // With $80 in $2115 the VRAM address moves on by one word after the high byte is written,
        // as uploads of whole words need.
        io_init(0x2115, 0x80);
    }
};

TEST_F(FadeBg3Test, ChannelTwoTableStartAndColourBuffer) {
    struct Case {
        uint16_t frame, start;
    };
    // The cases fit a start that moves back 3 bytes every two frames and wraps after 64: for frame
    // 62, 31 * 3 = $5D and $1C85 - $5D = $1C28. Frame 64 is back at $1C85.
    for (Case c : {Case{0, 0x1C85}, Case{1, 0x1C85}, Case{62, 0x1C28}, Case{63, 0x1C28}, Case{64, 0x1C85}}) {
        SCOPED_TRACE(c.frame);
        wram_word(wram::FrameCounter, c.frame);
        Outcome o = run_differential(lbl::Fade_VBlankUploadBG3AndPalette, Entry{});
        EXPECT_EQ(writes_to(o, 0x4322), std::vector<uint8_t>{static_cast<uint8_t>(c.start)});
        EXPECT_EQ(writes_to(o, 0x4323), std::vector<uint8_t>{static_cast<uint8_t>(c.start >> 8)});
        EXPECT_EQ(writes_to(o, 0x2109), std::vector<uint8_t>{0x78});
    }
    wram_word(wram::ColourBufferPending, 0x8000);
    wram_word(wram::ColourBuffer + 2 * 100, 0x1234);
    Outcome o = run_differential(lbl::Fade_VBlankUploadBG3AndPalette, Entry{});
    EXPECT_EQ(word(o, wram::ColourBufferPending), 0);
    EXPECT_EQ(console->ppu->mem.cgram[100], 0x1234);
    // $7FFF sets every bit but 15, so the upload must depend on bit 15 alone: the word stays as it
    // is and the colour address $2121 is not written.
    wram_word(wram::ColourBufferPending, 0x7FFF);
    o = run_differential(lbl::Fade_VBlankUploadBG3AndPalette, Entry{});
    EXPECT_EQ(word(o, wram::ColourBufferPending), 0x7FFF);
    EXPECT_TRUE(writes_to(o, 0x2121).empty());
}

TEST_F(FadeBg3Test, AnimationsAndStateChanges) {
    // State 2, frame 15: animation A frame 7 to $5E00.
    wram_word(wram::FadeState, 2);
    wram_word(wram::FrameCounter, 15);
    Outcome o = run_differential(lbl::Fade_VBlankUploadBG3AndPalette, Entry{});
    EXPECT_EQ(o.vram[0x5E00], 0x7717);
    // 2 -> 1 on an odd frame: the frame and then the fill.
    wram_word(0x1DF3, 1);
    o = run_differential(lbl::Fade_VBlankUploadBG3AndPalette, Entry{});
    EXPECT_EQ(word(o, wram::FadeState), 1);
    // The animation frame goes to the same address, so $5A5A here also proves that the fill comes
    // after it.
    EXPECT_EQ(o.vram[0x5E00], 0x5A5A);
    EXPECT_EQ(o.vram[0x5EFF], 0x5A5A);
    expect_every_yield_resumes(lbl::Fade_VBlankUploadBG3AndPalette, Entry{});
    // 4 -> 3 unless $1DF5 is $0020.
    for (uint16_t df5 : {uint16_t{0x0020}, uint16_t{0x001F}, uint16_t{0x0021}}) {
        SCOPED_TRACE(df5);
        wram_word(wram::FadeState, 4);
        wram_word(0x1DF3, 3);
        wram_word(0x1DF5, df5);
        wram_word(wram::FrameCounter, 3); // animation B frame 3
        o = run_differential(lbl::Fade_VBlankUploadBG3AndPalette, Entry{});
        const bool change = df5 != 0x0020;
        EXPECT_EQ(word(o, wram::FadeState), change ? 3 : 4);
        // Without the change, $7713 is frame 3 of the table: the counter 3 is used as it is, since
        // half of it would give frame 1 and $7711.
        EXPECT_EQ(o.vram[0x5F00], change ? 0x5A5A : 0x7713);
        EXPECT_EQ(o.vram[0x6000], change ? 0x3412 : 0x0000);
        // The change also turns HDMA off and sets the BG3 horizontal scroll to 0; that register
        // takes two writes, low byte first.
        EXPECT_EQ(writes_to(o, 0x420C), change ? std::vector<uint8_t>{0x00} : std::vector<uint8_t>{});
        EXPECT_EQ(writes_to(o, 0x2111), change ? (std::vector<uint8_t>{0x00, 0x00}) : std::vector<uint8_t>{});
    }
    wram_word(0x1DF5, 0x0001);
    expect_every_yield_resumes(lbl::Fade_VBlankUploadBG3AndPalette, Entry{});
}

TEST_F(FadeBg3Test, StateFiveWave) {
    wram_word(wram::FadeState, 5);
    struct Case {
        uint16_t frame;
        bool odd;
        uint8_t hofs;
    };
    // t = frame & $7F (mirrored from $40), w = 2t >> 1 = t; bit 7 of the frame complements it.
    for (Case c : {Case{0x0002, false, 0}, Case{0x0003, true, 0x06}, Case{0x003F, true, 0x7E},
                   Case{0x0041, true, 0x41 + 0x3E}, Case{0x0083, true, static_cast<uint8_t>(0x83 - 0x03 - 1)}}) {
        SCOPED_TRACE(c.frame);
        wram_word(wram::FrameCounter, c.frame);
        Outcome o = run_differential(lbl::Fade_VBlankUploadBG3AndPalette, Entry{});
        EXPECT_EQ(writes_to(o, 0x420C), std::vector<uint8_t>{0x04});
        EXPECT_EQ(writes_to(o, 0x2109), (std::vector<uint8_t>{0x78, 0x7C}));
        if (!c.odd) {
            EXPECT_TRUE(writes_to(o, 0x2111).empty());
            continue;
        }
        EXPECT_EQ(writes_to(o, 0x2111), (std::vector<uint8_t>{c.hofs, 0x00}));
        EXPECT_EQ(writes_to(o, 0x2112), (std::vector<uint8_t>{0x00, 0x00}));
        // Animation C advances every second frame: $3F gives 31 & 7 = 7 and so $6647, $41 gives 32
        // & 7 = 0 and so $6640.
        EXPECT_EQ(o.vram[0x6000], 0x6640 + ((c.frame >> 1) & 7));
    }
    // Frame $83 is odd and has bit 7 set, so the resumed runs pass through both the scroll writes
    // and the complement.
    wram_word(wram::FrameCounter, 0x0083);
    expect_every_yield_resumes(lbl::Fade_VBlankUploadBG3AndPalette, Entry{});
}

} // namespace
