// The per-entrance dispatchers of the music, graphics set-up and display
// extras, and the short handlers built with them (bank $B9).
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/level_frame.h"
#include "wram/level_setup.h"
#include "wram/shared.h"

#include <algorithm>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;

class EntranceDispatchTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::CODE_B98590, StubReturn::kRtl);
        stub(lbl::CODE_B98597, StubReturn::kRtl);
        stub(lbl::CODE_8AB40F, StubReturn::kRtl);
        stub(lbl::CODE_8AB1C6, StubReturn::kRtl);
        stub(lbl::APU_SubmitCommand, StubReturn::kRtl);
        wram_word(wram::LoadedSongNumber, 0xFFFF);
    }
    static Entry chain() {
        Entry e;
        e.jsl = true;
        e.a = 0x7777;
        return e;
    }
};

TEST_F(EntranceDispatchTest, AKnownHandlerStartsWithTheDoubledEntrance) {
    struct Case {
        uint16_t entrance;
        uint32_t table_word_at;
        bool carry;
    };
    // Entrance 230 reads the first word of the next table; $8002 loses bit 15.
    const Case cases[] = {{2, 0xB98022, false}, {230, 0xB981EA, false}, {0x8002, 0xB98022, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entrance);
        rom_word(c.table_word_at, 0x8590);
        wram_word(wram::EntranceNumber, c.entrance);
        Outcome o = run_differential(lbl::CODE_B98000, chain());
        EXPECT_EQ(routine_test::RoutineTest::call_names(o), (std::vector<std::string>{"CODE_B98590"}));
        const uint16_t doubled = static_cast<uint16_t>(c.entrance << 1);
        EXPECT_EQ(o.calls[0].a, doubled);
        EXPECT_EQ(o.calls[0].x, doubled);
        EXPECT_EQ(o.calls[0].p & 1, c.carry ? 1 : 0);
        EXPECT_EQ(o.calls[0].s, 0x01FF - 3) << "the level load chain's return address on top";
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x420C, 0x00}}));
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_B98000, chain());
    }
}

TEST_F(EntranceDispatchTest, AnUnknownWordRunsInTheInterpreterAfterHdmaIsOff) {
    // A handler at $B9:F000 that no dispatcher knows: LDA #$1234, STA $1B03, RTL.
    rom(0xB9F000, {0xA9, 0x34, 0x12, 0x8D, 0x03, 0x1B, 0x6B});
    rom_word(0xB9801E + 2 * 7, 0xF000);
    wram_word(wram::EntranceNumber, 7);
    Outcome o = run_differential(lbl::CODE_B98000, chain());
    EXPECT_EQ(word(o, wram::DmaEnableShadow), 0x1234);
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x420C, 0x00}}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // A word that names a written routine outside the known list also goes
    // to the interpreter, which runs that routine's bytes.
    rom_word(0xB983B6 + 2 * 7, 0xAD17); // CODE_B9AD17, not a music handler
    rom(0xB9D7CA, {0x11, 0x00, 0x00});
    Outcome colour = run_differential(lbl::CODE_B98017, chain());
    EXPECT_EQ(colour.io, (std::vector<IoWrite>{{0x2131, 0x11}, {0x2132, 0x20}, {0x2132, 0x40}, {0x2132, 0x80}}));
    EXPECT_EQ(colour.cpu.s, 0x01FF);
}

TEST_F(EntranceDispatchTest, TheMusicHandlersStartTheirSongs) {
    struct Case {
        uint16_t handler, song;
    };
    const Case cases[] = {{0x8582, 0x0010}, {0x8589, 0x0015}, {0x9015, 0x0017}, {0x901C, 0x000E}};
    wram_word(wram::EntranceNumber, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.song);
        rom_word(0xB983B6 + 8, c.handler);
        Outcome o = run_differential(lbl::CODE_B98017, chain());
        EXPECT_EQ(word(o, wram::CurrentSongNumber), c.song);
        EXPECT_EQ(word(o, wram::LoadedSongNumber), c.song);
        EXPECT_EQ(word(o, wram::SongPlayingFlag), 1);
        EXPECT_EQ(routine_test::RoutineTest::call_names(o),
                  (std::vector<std::string>{"CODE_8AB40F", "CODE_8AB1C6", "APU_SubmitCommand"}));
        EXPECT_EQ(o.calls[0].a, c.song);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    expect_every_yield_resumes(lbl::CODE_B98017, chain());
}

TEST_F(EntranceDispatchTest, TheDisplayHandlerEnablesChannelZeroAndSetsTheColourMath) {
    wram_word(wram::EntranceNumber, 1);
    wram_word(wram::DmaEnableShadow, 0xFFFF);
    rom_word(0xB981EA + 2, 0x900B);
    rom(0xB9D7B2, {0x22, 0xFF, 0x7F, 0x00});
    Outcome o = run_differential(lbl::CODE_B98010, chain());
    EXPECT_EQ(word(o, wram::DmaEnableShadow), 0x0001);
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x2131, 0x22}, {0x2132, 0x3F}, {0x2132, 0x5F}, {0x2132, 0x9F}}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_B98010, chain());
}

TEST_F(EntranceDispatchTest, AGraphicsSetUpRunsItsListsThroughTheServices) {
    // A handler at an address no known handler has (so both runs interpret
    // these bytes): preset list 1, upload list 1, the shared sets, RTL.
    rom(0xB9F100, {0xA9, 0x01, 0x00,   // LDA #$0001
                   0x20, 0xDC, 0xA4,   // JSR $A4DC
                   0xA9, 0x01, 0x00,   // LDA #$0001
                   0x20, 0x24, 0xA9,   // JSR $A924
                   0x20, 0x6B, 0x90,   // JSR $906B
                   0x6B});             // RTL
    rom_word(0xB9801E + 2 * 9, 0xF100);
    wram_word(wram::EntranceNumber, 9);
    // Preset list 1: $2105 <- $09.
    rom_word(0xB9A510, 0x0010);
    rom(0xB9A51E, {0x05, 0x21, 0x09, 0x00, 0x00});
    // Upload list 1: a raw entry and a packed one; lists 4, 20 and 21 empty.
    for (int n : {4, 20, 21}) rom_word(0xB9A994 + 2u * n, 0x0100);
    rom(0xB9AA94, {0x00});
    rom_word(0xB9A996, 0x0080);
    rom(0xB9AA14, {0xC1, 0x00, 0x40, 0x00, 0x10, 0x02, 0x00,    // raw: $C1:4000 to $1000, 2 bytes
                   0xC2, 0x00, 0x50, 0x00, 0xA0, 0x02, 0x00,    // packed: to $2000, 2 bytes
                   0x00});
    rom(0xC14000, {0x11, 0x22});
    stub(lbl::GFX_DecompressToWRAM, StubReturn::kRtl, [](RecompCpu* cpu) {
        cpu->wram[0x79FC] = 0x33;
        cpu->wram[0x79FD] = 0x44;
    });
    io_init(0x2115, 0x80);
    Entry e = chain();
    e.db = 0x80;
    Outcome o = run_differential(lbl::CODE_B98000, e);
    const std::vector<IoWrite> expected = {
        {0x420C, 0x00},                                                                     // HDMA off
        {0x2105, 0x09},                                                                     // preset list 1
        {0x4304, 0xC1}, {0x4302, 0x00}, {0x4303, 0x40}, {0x2116, 0x00}, {0x2117, 0x10},     // raw entry
        {0x4305, 0x02}, {0x4306, 0x00}, {0x4301, 0x18}, {0x4300, 0x01}, {0x420B, 0x01},
        {0x2116, 0x00}, {0x2117, 0x20}, {0x4304, 0x7E}, {0x4302, 0xFC}, {0x4303, 0x79},     // packed entry
        {0x4305, 0x02}, {0x4306, 0x00}, {0x4301, 0x18}, {0x4300, 0x01}, {0x420B, 0x01}};
    EXPECT_EQ(o.io, expected);
    EXPECT_EQ(o.vram[0x1000], 0x2211);
    EXPECT_EQ(o.vram[0x2000], 0x4433);
    EXPECT_EQ(o.cpu.db, 0xB9);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_B98000, e);
}

TEST_F(EntranceDispatchTest, TheFixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B98000", "CODE_B98010", "CODE_B98017", "CODE_B98582",
                                            "CODE_B98589", "CODE_B99015", "CODE_B9901C", "CODE_B9900B"},
                                           [this](uint32_t a) { return rom_byte(a); });
}

} // namespace
