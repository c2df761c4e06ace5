// The entrance override, the scroll reset and the set-up effects that the
// call records do not show (bank $B9): which entrances are replaced, what the
// scroll reset keeps, the order of the offset writes after a register preset,
// the inverted-colour screen, the palette blocks in CGRAM and the one flag
// bit a handler sets.
#include "level_handlers_i_fixture.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "wram/shared.h"

#include <vector>

namespace {

using namespace level_handlers_i;

// ---- Entrance override ----------------------------------------------------------------

class EntranceOverrideTest : public routine_test::RoutineTest {};

TEST_F(EntranceOverrideTest, OnlyEntrance71WithBitZeroBecomes76) {
    struct Case {
        uint16_t entrance, flags, after;
    };
    // The rows probe both conditions at their edges. $FFFF has bit 0 set among others and $0002
    // lacks it. $0147 shares only its low byte with $0047, so the compare must cover 16 bits.
    // $0046 is a neighbour, and $004C is already the result and must stay.
    const Case cases[] = {{0x0047, 0x0001, 0x004C}, {0x0047, 0xFFFF, 0x004C}, {0x0047, 0x0002, 0x0047},
                          {0x0047, 0x0000, 0x0047}, {0x004C, 0x0001, 0x004C}, {0x0147, 0xFFFF, 0x0147},
                          {0x0046, 0x0001, 0x0046}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entrance << " with $05EB = " << c.flags);
        wram_word(wram::EntranceNumber, c.entrance);
        wram_word(wram::EntranceSwapFlag, c.flags);
        Entry e;
        e.jsl = true;
        Outcome o = run_differential(lbl::CODE_B98766, e);
        EXPECT_EQ(word(o, wram::EntranceNumber), c.after);
        // The flag is read but not used up, so another call with entrance 71 would be replaced
        // again.
        EXPECT_EQ(word(o, wram::EntranceSwapFlag), c.flags);
        EXPECT_TRUE(o.io.empty());
        expect_every_yield_resumes(lbl::CODE_B98766, e);
    }
}

// ---- Scroll reset -----------------------------------------------------------------------

class ScrollResetTest : public routine_test::RoutineTest {};

TEST_F(ScrollResetTest, ZeroesTwoScrollsAndTheCameraAndKeepsRegistersAndFlags) {
    // The seed is nonzero in both bytes, so clearing only half of a word would fail.
    for (uint16_t w : {wram::CameraXCompanion, wram::CameraX, wram::CameraY, wram::CameraYCompanion})
        wram_word(w, 0xABCD);
    wram_word(0x0891, 0x1111); // between the camera words: not written
    // BG3VOFS and BG4HOFS must drop to 0, while the neighbours with $0077 and $0066 come through
    // unchanged. The latch is loaded because the first write to a write-twice port mixes in the
    // byte left by an earlier write; it takes the second write to get rid of it.
    console_init([](ConsoleState* c) {
        c->ppu->vofs[2] = 0x0155;
        c->ppu->hofs[3] = 0x0123;
        c->ppu->hofs[2] = 0x0077;
        c->ppu->vofs[0] = 0x0066;
        c->ppu->scroll_latch = 0x99;
    });
    Entry e;
    e.a = 0x1234;
    e.x = 0x5678;
    e.y = 0x9ABC;
    e.flags = 0x81 | 0x02; // N, Z and C set: STZ leaves every flag
    Outcome o = run_differential(lbl::CODE_B98FF8, e);
    EXPECT_EQ(o.io, kScrollResetIo) << "BG3HOFS and the BG1 and BG2 scrolls are not written";
    for (uint16_t w : {wram::CameraXCompanion, wram::CameraX, wram::CameraY, wram::CameraYCompanion})
        EXPECT_EQ(word(o, w), 0) << std::hex << w;
    EXPECT_EQ(word(o, 0x0891), 0x1111);
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.x, 0x5678);
    EXPECT_EQ(o.cpu.y, 0x9ABC);
    // The mask picks N, V, Z and C. The entry value $81 | $02 is $83, with V clear, and the same
    // has to come back.
    EXPECT_EQ(o.cpu.p & 0xC3, 0x83);
    EXPECT_EQ(console->ppu->vofs[2], 0);
    EXPECT_EQ(console->ppu->hofs[3], 0);
    EXPECT_EQ(console->ppu->scroll_latch, 0);
    EXPECT_EQ(console->ppu->hofs[2], 0x0077);
    EXPECT_EQ(console->ppu->vofs[0], 0x0066);
    expect_every_yield_resumes(lbl::CODE_B98FF8, e);
}

// ---- Offset writes after the register preset -------------------------------------------------

class PresetOrderTest : public LevelHandlersTest {
protected:
    void SetUp() override {
        // Set before the base set-up so that it is already true when that runs. These tests need
        // the preset's port writes, not just a record of the call.
        real_preset_ = true;
        LevelHandlersTest::SetUp();
        // Preset 1 puts $12 into BG1VOFS and $34, $56 into BG3VOFS and
        // BG4HOFS; preset 2 the same two bytes.
        rom_word(0xB9A510, 0x0010);
        rom(0xB9A51E, {0x0E, 0x21, 0x12, 0x12, 0xA1, 0x34, 0x56, 0x00, 0x00});
        // A list word counts from $A50E: $0010 puts list 1 at $A51E and $0020 puts list 2 at
        // $A52E.
        rom_word(0xB9A512, 0x0020);
        rom(0xB9A52E, {0x12, 0xA1, 0x34, 0x56, 0x00, 0x00});
    }
};

TEST_F(PresetOrderTest, TheSequencesWriteTheOffsetsAfterThePreset) {
    // If a sequence wrote its own offsets before the preset, these nonzero values would be the
    // ones the PPU keeps.
    const std::vector<IoWrite> preset1 = {{0x210E, 0x12}, {0x2112, 0x34}, {0x2113, 0x56}};
    const std::vector<IoWrite> bg1 = {{0x210E, 0xFF}, {0x210E, 0xFF}, {0x210D, 0x00}, {0x210D, 0x00}};
    Outcome first = run_differential(lbl::CODE_B9859E, Entry{});
    EXPECT_EQ(first.io, preset1 + bg1 + kScrollResetIo);
    EXPECT_EQ(first.wram[wram::RegisterPresetNumber], 1);
    // Two writes of $FF make $FFFF, of which the PPU keeps ten bits. The console shows the latest
    // run, so these reads must come before the second sequence runs.
    EXPECT_EQ(console->ppu->vofs[0], 0x03FF) << "all ones";
    EXPECT_EQ(console->ppu->vofs[2], 0);
    EXPECT_EQ(console->ppu->hofs[3], 0);

    Outcome second = run_differential(lbl::CODE_B98854, Entry{});
    EXPECT_EQ(second.io, (std::vector<IoWrite>{{0x2112, 0x34}, {0x2113, 0x56}}) + kScrollResetIo);
    EXPECT_EQ(second.wram[wram::RegisterPresetNumber], 2);
    EXPECT_EQ(second.cpu.db, 0xB9) << "as the preset leaves it";
    EXPECT_EQ(console->ppu->vofs[2], 0);
    EXPECT_EQ(console->ppu->hofs[3], 0);
}

// ---- The inverted-colour screen -----------------------------------------------------------------

class InvertedScreenTest : public LevelHandlersTest {
protected:
    // Gives 15-bit colours: colour 0 is $1357 and colour 1 is $1C7A. Bit 15 is clear in each, so
    // it must be set in each inverse.
    static uint16_t colour(int i) { return static_cast<uint16_t>((i * 0x0923 + 0x1357) & 0x7FFF); }
    void SetUp() override {
        LevelHandlersTest::SetUp();
        // Low byte first, so colour 1 goes in as $7A, $1C. The 128 colours fill the 256 bytes from
        // $A01C to $A11B.
        std::vector<uint8_t> table;
        for (int i = 0; i < 128; ++i) {
            table.push_back(static_cast<uint8_t>(colour(i)));
            table.push_back(static_cast<uint8_t>(colour(i) >> 8));
        }
        rom(0xB9A01C, table);
        console_init([](ConsoleState* c) {
            for (int i = 0; i < 256; ++i) c->ppu->mem.cgram[i] = 0x1111;
        });
    }
};

TEST_F(InvertedScreenTest, FillsVramSetsTheRegistersAndInvertsThePalette) {
    const Entry e = dispatched();
    Outcome o = run_differential(lbl::CODE_B987B7, e);
    // 1024 words cover $5800 to $5BFF and 22 words cover $7000 to $7015. The two zero checks below
    // look at the first word past each fill.
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(o.vram[0x5800 + i], 0x1001) << i;
    for (int i = 0; i < 22; ++i) ASSERT_EQ(o.vram[0x7000 + i], 0x00FF) << i;
    EXPECT_EQ(o.vram[0x7016], 0);
    EXPECT_EQ(o.vram[0x5C00], 0);

    // The register stores after the fills, in order, then the palette port.
    std::vector<IoWrite> regs;
    // Leaves out the offsets of the scroll reset and the address and data ports of VRAM and CGRAM.
    // Any other port from $2109 to $2131 stays in the list, so an extra display write makes the
    // comparison fail.
    for (const IoWrite& w : o.io)
        if (w.addr >= 0x2109 && w.addr <= 0x2131 && w.addr != 0x2112 && w.addr != 0x2113 && w.addr != 0x2116 &&
            w.addr != 0x2117 && w.addr != 0x2118 && w.addr != 0x2119 && w.addr != 0x2121 && w.addr != 0x2122)
            regs.push_back(w);
    EXPECT_EQ(regs, (std::vector<IoWrite>{{0x2125, 0x00}, {0x2126, 0x00}, {0x2109, 0x58}, {0x210A, 0x00},
                                          {0x2130, 0x22}, {0x2131, 0xA4}, {0x2123, 0x00}, {0x2124, 0x03},
                                          {0x212E, 0x04}, {0x212F, 0x00}, {0x212C, 0x04}, {0x212D, 0x13}}));

    // CGRAM: the inverse of both bytes of every colour, then colours 0 and 17.
    Outcome t = run_translated(lbl::CODE_B987B7, e);
    const uint16_t* cgram = console->ppu->mem.cgram;
    // Colours 0 and 17 get fixed values after the inversion, so the loop below starts at 1 and
    // skips 17.
    EXPECT_EQ(cgram[0] & 0x7FFF, 0x4210);
    EXPECT_EQ(cgram[17] & 0x7FFF, 0x7FFF);
    for (int i = 1; i < 128; ++i) {
        if (i == 17) continue;
        // Both bytes are inverted whole, so bit 15 comes out set: $1C7A gives $E385, which is
        // $6385 as a 15-bit colour.
        EXPECT_EQ(cgram[i], static_cast<uint16_t>(~colour(i))) << i;
        EXPECT_EQ(cgram[i] & 0x7FFF, ~colour(i) & 0x7FFF) << i;
    }
    for (int i = 128; i < 256; ++i) ASSERT_EQ(cgram[i], 0x1111) << i;
    EXPECT_EQ(call_names(t).back(), "CODE_8198B9");
    EXPECT_EQ(t.cpu.s, 0x01FF);
}

TEST_F(InvertedScreenTest, YieldsResumeInsideTheLoops) {
    const Entry e = dispatched();
    // Every block head, the loop heads once per pass: the documented blocks.
    auto points = yield_points(lbl::CODE_B987B7, e);
    std::vector<uint32_t> heads;
    int passes_87C6 = 0, passes_8807 = 0;
    for (const routine_test::YieldPoint& p : points) {
        if (p.block < 0xB98590 || p.block >= 0xB9900B) continue;
        passes_87C6 += p.block == 0xB987C6;
        passes_8807 += p.block == 0xB98807;
        // The passes of a loop follow each other with the same head, so they fold into one entry
        // here; the two counters keep their number.
        if (heads.empty() || heads.back() != p.block) heads.push_back(p.block);
    }
    EXPECT_EQ(heads, (std::vector<uint32_t>{0xB987B7, 0xB98854, 0xB98864, 0xB9886B, 0xB98871, 0xB98874, 0xB98877,
                                            0xB98FF8, 0xB9887A, 0xB987BA, 0xB987C6, 0xB987CC, 0xB987D8, 0xB987DE,
                                            0xB98807, 0xB98816}));
    // One pass for each of the 1024 words of the fill; the 256 below match 128 colours of two
    // bytes each.
    EXPECT_EQ(passes_87C6, 1024);
    EXPECT_EQ(passes_8807, 256);
    // A sample of stops, the loops' first and last passes among them.
    std::vector<uint64_t> deadlines;
    // Points 0 to 9 lead up to the first loop, whose passes are 10 to 1033. $87CC is 1034, the 22
    // passes of $87D8 end at 1056 and $87DE is 1057. The passes of $8807 are 1058 to 1313, and
    // $8816 is 1314.
    for (size_t i : {size_t{0}, size_t{9}, size_t{10}, size_t{11}, size_t{700}, size_t{1033}, size_t{1034},
                     size_t{1056}, size_t{1057}, size_t{1058}, size_t{1200}, size_t{1313}, size_t{1314}})
        if (i < points.size()) deadlines.push_back(points[i].deadline);
    expect_yields_resume_at(lbl::CODE_B987B7, e, deadlines);
}

// ---- Palette blocks ----------------------------------------------------------------------------

class PaletteBlockTest : public LevelHandlersTest {
protected:
    void SetUp() override {
        real_palette_upload_ = true;
        LevelHandlersTest::SetUp();
        // Distinct words from $B9:9C1C to $B9:A11B (the four overlapping
        // blocks) and from $B9:B0A3 to $B9:B3A2, $B9:C623 to $B9:C922, ...
        for (uint32_t base : {0xB99C1Cu, 0xB9B0A3u, 0xB9C623u, 0xB9CE63u, 0xB9AF65u, 0xB9D343u}) {
            std::vector<uint8_t> bytes;
            // Four blocks of $200 bytes that start $100 apart span $500 bytes. Some of the ranges
            // overlap, such as those from $AF65 and $B0A3, but a byte depends only on its address,
            // so both loads put the same values there.
            for (uint32_t k = 0; k < 0x500; ++k) bytes.push_back(rom_pattern(base + k));
            rom(base, bytes);
        }
        console_init([](ConsoleState* c) {
            for (int i = 0; i < 256; ++i) c->ppu->mem.cgram[i] = 0x2222;
        });
    }
    // The low byte of a * 7 alone would repeat every $100 bytes, and blocks that far apart would
    // look alike; the XOR with a >> 8 tells them apart. At $B99C1C the result is $C4 ^ $9C = $58.
    static uint8_t rom_pattern(uint32_t a) { return static_cast<uint8_t>((a * 7) ^ (a >> 8)); }
    // The CGRAM word that colour i of a block at `source` gives.
    static uint16_t from(uint32_t source, int i) {
        // For colour 0 at $B99C1C the bytes are $58 and $57, which gives $5758.
        return static_cast<uint16_t>(rom_pattern(source + 2 * i) | rom_pattern(source + 2 * i + 1) << 8);
    }
    std::vector<uint16_t> cgram_after(const KitLabel& handler) {
        run_translated(handler, dispatched());
        // Returns a copy, so results of several handlers can be compared after later runs have
        // changed CGRAM.
        return std::vector<uint16_t>(console->ppu->mem.cgram, console->ppu->mem.cgram + 256);
    }
};

TEST_F(PaletteBlockTest, EachHandlerFillsItsColoursFromItsBlock) {
    struct Case {
        const KitLabel* handler;
        // The source is where colour 0 would lie, since from() adds two bytes per colour. $D343 -
        // 160 therefore puts colour 80 at $D343.
        std::vector<std::pair<uint32_t, std::pair<int, int>>> runs; // source, first and last colour
    };
    // CODE_B98725 uploads 128 colours and then 16 more over colours 80 to 95, so its first block
    // remains on both sides of them.
    const Case cases[] = {
        {&lbl::CODE_B989F7, {{0xB99F1C, {0, 255}}}},
        {&lbl::CODE_B98A07, {{0xB99D1C, {0, 255}}}},
        {&lbl::CODE_B98A17, {{0xB99E1C, {0, 255}}}},
        {&lbl::CODE_B98A27, {{0xB99C1C, {0, 255}}}},
        {&lbl::CODE_B98C6D, {{0xB9B0A3, {0, 127}}}},
        {&lbl::CODE_B98DCA, {{0xB9B2A3, {0, 127}}}},
        {&lbl::CODE_B98DDB, {{0xB9B1A3, {0, 127}}}},
        {&lbl::CODE_B98E68, {{0xB9CE63, {0, 111}}}},
        {&lbl::CODE_B98725, {{0xB9AF65, {0, 79}}, {0xB9D343 - 160, {80, 95}}, {0xB9AF65, {96, 127}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler->name);
        std::vector<uint16_t> cg = cgram_after(*c.handler);
        // Marks what the runs cover, so the loop below can demand the seed everywhere else and
        // catch an upload that is too long.
        std::vector<bool> written(256, false);
        for (const auto& [source, span] : c.runs)
            for (int i = span.first; i <= span.second; ++i) {
                EXPECT_EQ(cg[i], from(source, i)) << "colour " << i;
                written[i] = true;
            }
        for (int i = 0; i < 256; ++i) {
            if (!written[i]) {
                EXPECT_EQ(cg[i], 0x2222) << "colour " << i << " untouched";
            }
        }
    }
}

TEST_F(PaletteBlockTest, TheUpperHalfOfEachFullBlockIsTheLowerHalfOfTheNext) {
    // 128 colours take $100 bytes, the distance between two blocks, so colour 128 of the block at
    // $9C1C is read from $9D1C, where the next block starts.
    const std::vector<uint16_t> a27 = cgram_after(lbl::CODE_B98A27); // $9C1C
    const std::vector<uint16_t> a07 = cgram_after(lbl::CODE_B98A07); // $9D1C
    const std::vector<uint16_t> a17 = cgram_after(lbl::CODE_B98A17); // $9E1C
    const std::vector<uint16_t> f7 = cgram_after(lbl::CODE_B989F7);  // $9F1C
    for (int i = 0; i < 128; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a27[128 + i], a07[i]);
        EXPECT_EQ(a07[128 + i], a17[i]);
        EXPECT_EQ(a17[128 + i], f7[i]);
    }
}

// ---- The flag bit of the colour-gradient handler -------------------------------------------------

class GameStateBitTest : public LevelHandlersTest {};

TEST_F(GameStateBitTest, OnlyBitNineIsSet) {
    // $0000 shows that no other bit gets set and $FDFF that none gets cleared. $0200, $8241 and
    // $FFFF have bit 9 or other bits set beforehand; where bit 9 is already set it must stay,
    // which a toggle would fail.
    for (uint16_t before : {0x0000, 0xFDFF, 0x0200, 0x8241, 0xFFFF}) {
        SCOPED_TRACE(before);
        wram_word(wram::GameStateFlags, before);
        Outcome o = run_differential(lbl::CODE_B98BC8, dispatched());
        EXPECT_EQ(word(o, wram::GameStateFlags), before | 0x0200);
    }
}

} // namespace
