// The level VBlank handlers CODE_808C6C to CODE_808FFE with their
// subroutines (the colour-buffer upload CODE_808C08, the palette queue
// CODE_80A2CD), the forced-blank entry, the OAM tail hiding and slot-list
// set-ups and the joypad read of the level frames.
#include "routine_harness.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"
#include "wram/tilemap_stream.h"
#include "wram/vblank_hud.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;

// The register writes to one address, in order.
std::vector<uint8_t> writes_to(const Outcome& o, uint16_t reg) {
    // The scroll registers take two writes each, low byte and then high byte, so a full scroll
    // value shows up here as a pair.
    std::vector<uint8_t> v;
    for (const IoWrite& w : o.io)
        if (w.addr == reg) v.push_back(w.value);
    return v;
}

// The subroutines stubbed here write no registers, so the recorded writes come from the handlers
// and from what still runs for real, such as CODE_808C08 and CODE_80A2CD.
class LevelVblankTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::NorSpr_ProcessGraphicsDMAQueue, StubReturn::kRtl);
        stub(lbl::Level_DMATilemapColumnToVRAM, StubReturn::kRtl);
        stub(lbl::CODE_818A6F, StubReturn::kRtl);
        stub(lbl::Fade_VBlankUploadBG3AndPalette, StubReturn::kRts);
        stub(lbl::CODE_80B749, StubReturn::kRts);
        stub(lbl::CODE_80B1BA, StubReturn::kRts);
        stub(lbl::CODE_80B490, StubReturn::kRts);
        // Y = 2 selects the second word of the sprite tables, which is why the hero tests below
        // use SpriteXPos + 2.
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* c) { c->y = 2; });
    }
};

TEST_F(LevelVblankTest, ScrollPairsPerCameraValue) {
    struct Case {
        const KitLabel* handler;
        // The division of the camera is unsigned: CODE_808C6C turns CameraY $FFFF into $3FFF, a
        // quarter with no sign kept.
        uint16_t cx, cy;
        uint16_t reg;
        std::vector<uint8_t> bytes;
    };
    // CODE_808CDC's $2110 pair is CameraY / 8 held at $1F: $F7 gives $1E, $F8 gives $1F, and $0400
    // would give $80 but stays $1F. CODE_808D43 lets that $80 through. CODE_808E38 holds the same
    // quotient at $23, so $0150 gives $23 and not $2A. Its $2111 pair is CameraX plus its half:
    // $0101 + $80 = $0181. CODE_808DB4 does the same and drops the carry: $FFFF + $7FFF leaves
    // $7FFE.
    const Case cases[] = {
        {&lbl::CODE_808CDC, 0, 0x00F7, 0x2110, {0x1E, 0x00}},
        {&lbl::CODE_808CDC, 0, 0x00F8, 0x2110, {0x1F, 0x00}},
        {&lbl::CODE_808CDC, 0, 0x0400, 0x2110, {0x1F, 0x00}},
        {&lbl::CODE_808D43, 0, 0x0400, 0x2110, {0x80, 0x00}},
        {&lbl::CODE_808C6C, 0, 0x0003, 0x2110, {0x00, 0x00}},
        {&lbl::CODE_808C6C, 0, 0xFFFF, 0x2110, {0xFF, 0x3F}},
        {&lbl::CODE_808DB4, 0xFFFF, 0, 0x210F, {0xFF, 0x7F}},
        {&lbl::CODE_808DB4, 0xFFFF, 0, 0x2111, {0xFE, 0x7F}},
        {&lbl::CODE_808DB4, 0x0123, 0x0456, 0x2110, {0xFF, 0xFF}},
        {&lbl::CODE_808C6C, 0x0123, 0, 0x210D, {0x23, 0x01}},
        {&lbl::CODE_808E38, 0x0101, 0x0100, 0x210F, {0x80, 0x00}},
        {&lbl::CODE_808E38, 0x0101, 0x0100, 0x2111, {0x81, 0x01}},
        {&lbl::CODE_808E38, 0, 0x0100, 0x2110, {0x20, 0x00}},
        {&lbl::CODE_808E38, 0, 0x0150, 0x2110, {0x23, 0x00}},
        {&lbl::CODE_808E38, 0, 0x0200, 0x2112, {0x1F, 0x02}},
        {&lbl::CODE_808F28, 0x0101, 0x0777, 0x2110, {0x04, 0x00}},
        {&lbl::CODE_808F9C, 0, 0x00F7, 0x2110, {0x1E, 0x00}},
        {&lbl::CODE_808F9C, 0, 0x0200, 0x2110, {0x1F, 0x00}},
        {&lbl::CODE_808FFE, 0x0101, 0x01FF, 0x2111, {0x80, 0x00}},
        {&lbl::CODE_808FFE, 0, 0x0134, 0x2112, {0x34, 0x01}}, // word stores: BG3VOFS takes $0895, $0896
        {&lbl::CODE_808FFE, 0, 0x0134, 0x2113, {0x01, 0x00}}, // and BG4HOFS $0896, $0897
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handler->name << " x=" << c.cx << " y=" << c.cy << " reg=" << c.reg);
        wram_word(wram::CameraX, c.cx);
        wram_word(wram::CameraY, c.cy);
        Outcome o = run_differential(*c.handler, Entry{});
        EXPECT_EQ(writes_to(o, c.reg), c.bytes);
    }
}

TEST_F(LevelVblankTest, BrightnessComesAfterTheUploadsAndOrderPerHandler) {
    wram_byte(wram::InidispShadow, 0x0F);
    // The shadow is stored as one word at $420B: the low byte 0 starts no general DMA, the high
    // byte $0E turns on HDMA channels 1 to 3.
    wram_word(wram::DmaEnableShadow, 0x0E00);
    for (const KitLabel* h : {&lbl::CODE_808C6C, &lbl::CODE_808CDC, &lbl::CODE_808D43, &lbl::CODE_808DB4,
                              &lbl::CODE_808E38, &lbl::CODE_808F28, &lbl::CODE_808F9C, &lbl::CODE_808FFE}) {
        SCOPED_TRACE(h->name);
        Outcome o = run_differential(*h, Entry{});
        ASSERT_GE(o.io.size(), 3u);
        EXPECT_EQ(o.io[0], (IoWrite{0x420B, 0x00}));
        EXPECT_EQ(o.io[1], (IoWrite{0x420C, 0x0E}));
        // Comparing the whole list also proves that brightness is written once only.
        EXPECT_EQ(writes_to(o, 0x2100), std::vector<uint8_t>{0x0F});
        size_t inidisp = 0, bg1 = 0;
        for (size_t i = 0; i < o.io.size(); ++i) {
            if (o.io[i].addr == 0x2100) inidisp = i;
            // Index 0 can stand for not found yet, because the first write is known to be $420B.
            if (o.io[i].addr == 0x210D && !bg1) bg1 = i;
        }
        // CODE_808F9C is the one handler that sets brightness after the BG1 scroll. The other
        // seven set it before.
        if (h == &lbl::CODE_808F9C) EXPECT_GT(inidisp, bg1); // brightness last
        else EXPECT_LT(inidisp, bg1);
        expect_every_yield_resumes(*h, Entry{});
    }
}

TEST_F(LevelVblankTest, HeroFloorAndFlash) {
    struct Floor {
        uint16_t x, x_after;
    };
    // The floor is $B080, compared unsigned: $0000 and $8000 are raised to it, $FFFF stays.
    for (Floor f : {Floor{0xB080, 0xB080}, Floor{0xB081, 0xB081}, Floor{0x0000, 0xB080}, Floor{0x8000, 0xB080},
                    Floor{0xFFFF, 0xFFFF}}) {
        SCOPED_TRACE(f.x);
        wram_word(0x05EB, 1);
        wram_word(wram::SpriteXPos + 2, f.x);
        wram_word(wram::SpriteXFraction + 2, 0x1234);
        Outcome o = run_differential(lbl::CODE_808F28, Entry{});
        // The stub's Y = 2 leads to this word. Bytes are joined by hand because the outcome holds
        // WRAM as bytes.
        EXPECT_EQ(o.wram[wram::SpriteXPos + 2] | o.wram[wram::SpriteXPos + 3] << 8, f.x_after);
        // The fraction becomes $8000 when the position is raised and also when it is exactly
        // $B080. From $B081 on it keeps $1234.
        EXPECT_EQ(o.wram[wram::SpriteXFraction + 2] | o.wram[wram::SpriteXFraction + 3] << 8,
                  f.x_after != f.x || f.x == 0xB080 ? 0x8000 : 0x1234);
    }
    // Three flash frames use the table entries 2, 1, 0; the line count follows dp $2A.
    rom(0x808F20, {0x11, 0x00, 0x22, 0x00, 0x33, 0x00, 0x44, 0x00});
    wram_word(wram::LevelFlags, 0x0004);
    wram_word(wram::BackdropFlashCounter, 3);
    wram_word(0x2A, 0x00FF);
    Outcome o = run_differential(lbl::CODE_808E38, Entry{});
    // The counter drops from 3 to 2 first and then picks table word 2, $0033, sent to CGRAM low
    // byte first.
    EXPECT_EQ(writes_to(o, 0x2122), (std::vector<uint8_t>{0x33, 0x00}));
    EXPECT_EQ(o.wram[wram::BackdropFlashCounter], 2);
    // The outcome's WRAM is flat, so $11C28 is $7F:1C28.
    EXPECT_EQ(o.wram[0x11C28], 3);
    expect_every_yield_resumes(lbl::CODE_808E38, Entry{});
}

TEST_F(LevelVblankTest, ColourBufferUploadAndScrollTable) {
    wram_word(wram::ColourBufferPending, 0x0100);
    wram_word(0x2A, 0x0003);
    wram_word(wram::FadeState, 0x0001);
    // $FFF0 acts as -16 on the camera: $0020 + $FFF0 wraps to $0010, the value expected in the
    // scroll table.
    wram_word(0x1DF5, 0xFFF0);
    wram_word(wram::CameraX, 0x0020);
    wram_word(wram::ColourBuffer, 0x7C1F); // colour 16
    Outcome o = run_differential(lbl::CODE_808C08, Entry{});
    EXPECT_EQ(o.wram[wram::ColourBufferPending], 0);
    EXPECT_EQ(o.wram[0x1B41], 2);
    // Five table entries three bytes apart, $0698 to $06A4, and each must hold the same scroll
    // word.
    for (uint16_t a = 0x0698; a <= 0x06A4; a += 3) EXPECT_EQ(o.wram[a] | o.wram[a + 1] << 8, 0x0010);
    EXPECT_EQ(console->ppu->mem.cgram[16], 0x7C1F);
    // Game-flow steps $8200 and $821A: neither the line count nor the
    // upload; the scroll table still follows bit 0 of $1DF1.
    for (uint16_t step : {0x8200, 0x821A}) {
        SCOPED_TRACE(step);
        wram_word(wram::GameFlowStep, step);
        o = run_differential(lbl::CODE_808C08, Entry{});
        EXPECT_EQ(o.wram[wram::ColourBufferPending + 1], 0x01);
        EXPECT_EQ(o.wram[0x1B41], 0);
        EXPECT_EQ(o.wram[0x0698] | o.wram[0x0699] << 8, 0x0010);
    }
    expect_every_yield_resumes(lbl::CODE_808C08, Entry{});
}

TEST_F(LevelVblankTest, PaletteQueueUploadsFiveEntriesOverFiveVblanks) {
    for (int n = 0; n < 5; ++n) {
        // A queue entry has four bytes: the source address, the source bank and the first CGRAM
        // colour. Entry 2 reads from $7E:1040 and goes to colour $A1.
        wram_word(static_cast<uint16_t>(0x1A8F + 4 * n), static_cast<uint16_t>(0x1000 + 0x20 * n));
        wram_word(static_cast<uint16_t>(0x1A91 + 4 * n), static_cast<uint16_t>((0x81 + 16 * n) << 8 | 0x7E));
        wram_word(static_cast<uint16_t>(0x1000 + 0x20 * n), static_cast<uint16_t>(0x0100 + n)); // first colour
    }
    // The write index counts entries, not bytes.
    wram_word(wram::sprite_slots::PaletteQueueWrite, 5);
    // Each call runs in the vertical blank, from the NMI's level handler: the
    // beam line it reads after the upload is 224 or more.
    console_init([](ConsoleState* c) {
        c->vpos = kVblankLine + 1;
        c->hpos = 0;
        c->in_vblank = 1;
    });
    Outcome o = run_differential(lbl::CODE_80A2CD, Entry{});
    expect_every_yield_resumes(lbl::CODE_80A2CD, Entry{});
    std::vector<Outcome> frames{o};
    // Room for all six outcomes is taken up front, so the vector does not move its elements while
    // each run starts from the last one.
    frames.reserve(8);
    // Each call continues from the state the one before it left, which carries the read index on.
    // With the first call that makes six: five uploads and one on an empty queue.
    for (int f = 1; f < 6; ++f) frames.push_back(run_translated(lbl::CODE_80A2CD, routine_test::continuing(frames.back())));
    for (int n = 0; n < 5; ++n) {
        // Checked after the sixth call, so this also shows that no later upload overwrote an
        // earlier palette.
        EXPECT_EQ(console->ppu->mem.cgram[0x81 + 16 * n], 0x0100 + n) << n;
        // One entry is taken per call: after call n, counted from 0, the read index is n + 1.
        EXPECT_EQ(frames[static_cast<size_t>(n)].wram[wram::sprite_slots::PaletteQueueRead], n + 1);
    }
    EXPECT_EQ(frames[5].wram[wram::PaletteUploadCount], 0); // the queue is empty
}

TEST_F(LevelVblankTest, OamTailHidingAndSlotLists) {
    struct Case {
        uint16_t pointer;
        int hidden; // entries written, from the pointer
    };
    // OAM entries take four bytes from $0200 up to $0400, so the pointer $0200 leaves all 128 to
    // hide, $03FC the last one, and $0400 none.
    for (Case c : {Case{0x0400, 0}, Case{0x0200, 128}, Case{0x03FC, 1}}) {
        SCOPED_TRACE(c.pointer);
        wram_word(wram::OamWritePointer, c.pointer);
        Outcome o = run_differential(lbl::CODE_80A203, Entry{});
        int n = 0;
        for (uint16_t a = 0x0200; a < 0x0400; a += 4) n += o.wram[a] == 0xFF && o.wram[a + 1] == 0xF0;
        EXPECT_EQ(n, c.hidden);
        EXPECT_EQ(o.cpu.x, 0x0400);
    }
    // Mended: pointers off the grid stay inside the entry area.
    for (uint16_t p : {uint16_t{0x0402}, uint16_t{0x01FC}}) {
        SCOPED_TRACE(p);
        wram_word(wram::OamWritePointer, p);
        Outcome o = run_differential(lbl::CODE_80A203, Entry{});
        // The whole of WRAM must match the state before the run, except for the word at $8E and
        // the stack page.
        for (uint32_t a = 0; a < o.wram.size(); ++a)
            if (a != 0x8E && a != 0x8F && (a < 0x100 || a >= 0x200)) {
                ASSERT_EQ(o.wram[a], wram[a]) << a;
            }
        // Neither pointer may hide anything. Writing from $01FC would hit the stack page, and
        // steps of four from $0402 do not land on $0400.
        for (uint16_t a = 0x0200; a < 0x0420; ++a) EXPECT_EQ(o.wram[a], 0) << a;
    }
    wram_word(wram::OamWritePointer, 0x0200);
    expect_every_yield_resumes(lbl::CODE_80A203, Entry{});
    // The list starts in reverse, $32 down to 0, so the ascending order after CODE_80A1F4 can only
    // come from that routine.
    for (int i = 0; i < 26; ++i) wram_word(static_cast<uint16_t>(wram::DrawOrderList + 2 * i), static_cast<uint16_t>(0x32 - 2 * i));
    // A guard word just behind the 26 slots, at offset 26 * 2 = $34.
    wram_word(wram::SpriteType + 0x34, 0x1234);
    for (int i = 0; i < 26; ++i) wram_word(static_cast<uint16_t>(wram::SpriteType + 2 * i), 7);
    Outcome o = run_differential(lbl::CODE_80A1F4, Entry{});
    for (int i = 0; i < 26; ++i) EXPECT_EQ(o.wram[wram::DrawOrderList + 2 * i], 2 * i);
    o = run_differential(lbl::CODE_80A1E6, Entry{});
    for (int i = 0; i < 26; ++i) EXPECT_EQ(o.wram[wram::SpriteType + 2 * i], 0);
    // This $34 is the low byte of the guard word $1234, not the offset. It shows that the clearing
    // stopped after slot 25.
    EXPECT_EQ(o.wram[wram::SpriteType + 0x34], 0x34);
    EXPECT_EQ(o.cpu.x, 0x0034);
    o = run_differential(lbl::CODE_80892F, Entry{});
    // Bit 7 of $2100 forces the screen blank, and the low four bits leave full brightness.
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x2100, 0x8F}}));
}

TEST_F(LevelVblankTest, PpuResetEntryCallsTheRegisterReset) {
    // The stub changes A to show that the entry hands the callee's A back and does not restore the
    // caller's $5555.
    stub(lbl::CODE_B8819F, StubReturn::kRtl, [](RecompCpu* c) { c->a = 0x1234; });
    Entry e;
    e.a = 0x5555;
    Outcome o = run_differential(lbl::CODE_80A8AD, e);
    EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_B8819F"});
    EXPECT_EQ(o.cpu.a, 0x1234);
    // JSL pushes the bank and then the address of its own last byte: the four bytes at $A8AD end
    // at $A8B0.
    EXPECT_EQ(o.wram[0x01FD], 0x80) << "return address $80:A8B0 pushed";
    EXPECT_EQ(o.wram[0x01FC], 0xA8);
    EXPECT_EQ(o.wram[0x01FB], 0xB0);
    expect_every_yield_resumes(lbl::CODE_80A8AD, e);
}

TEST_F(LevelVblankTest, FixedColourFollowsTheCameraAndColourMathWaitsForItsFlag) {
    // Indexed by the high byte of CameraX. The top three bits select red, green and blue together
    // and the low bits hold the intensity, which climbs from 0 to 3 and falls back over sixteen
    // screens.
    const uint8_t coldata[16] = {0xE0, 0xE0, 0xE1, 0xE1, 0xE2, 0xE2, 0xE3, 0xE3,
                                 0xE3, 0xE3, 0xE2, 0xE2, 0xE1, 0xE1, 0xE0, 0xE0};
    wram_word(wram::LevelFlags, 0x0008);
    for (int n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        wram_word(wram::CameraX, static_cast<uint16_t>(n << 8 | 0x34));
        Outcome o = run_differential(lbl::CODE_808E38, Entry{});
        EXPECT_EQ(writes_to(o, 0x2132), std::vector<uint8_t>{coldata[n]});
        // Bit 3 of LevelFlags alone sets the fixed colour and must not touch the layer set-up,
        // which belongs to bit 2.
        EXPECT_TRUE(writes_to(o, 0x212C).empty());
    }
    // Neither bit: no colour register, the flash counter waits.
    wram_word(wram::LevelFlags, 0x0000);
    wram_word(wram::BackdropFlashCounter, 2);
    Outcome o = run_differential(lbl::CODE_808E38, Entry{});
    for (uint16_t reg : {0x2121, 0x2122, 0x212C, 0x212D, 0x2130, 0x2131, 0x2132}) EXPECT_TRUE(writes_to(o, reg).empty()) << reg;
    EXPECT_EQ(o.wram[wram::BackdropFlashCounter], 2);
    // Bit 2 with the counter at 0: the colour math set-up stays.
    wram_word(wram::LevelFlags, 0x0004);
    wram_word(wram::BackdropFlashCounter, 0);
    o = run_differential(lbl::CODE_808E38, Entry{});
    // The main screen shows BG3 alone, and the subscreen holds BG1, BG2 and the sprites. $A4 in
    // $2131 then subtracts, on BG3 and the backdrop.
    EXPECT_EQ(writes_to(o, 0x212C), std::vector<uint8_t>{0x04});
    EXPECT_EQ(writes_to(o, 0x212D), std::vector<uint8_t>{0x13});
    EXPECT_EQ(writes_to(o, 0x2130), std::vector<uint8_t>{0x22});
    EXPECT_EQ(writes_to(o, 0x2131), std::vector<uint8_t>{0xA4});
}

} // namespace
