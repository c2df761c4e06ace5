// The map screen's level-name sprites (bank $B8): the centred name, the
// completion mark, the two-player markers and tallies.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/level_frame.h"
#include "wram/level_setup.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

class LevelNameSpritesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // Text set at offset 2: its name pointer table at $B8:F000; entrance
        // 5 has name number 3, whose string lies at $B8:F200.
        wram_word(wram::TextSetOffset, 2);
        rom_word(0xB8A17C, 0xF000);
        rom(0xB8A07F, {0x03});
        rom_word(0xB8F006, 0xF200);
        // The slot masks of the high table: both bits of each slot (bit 8 of
        // X and the size), of which the routine's AND #$00AA keeps the size.
        rom(0xB8A01F, {0x03, 0x0C, 0x30, 0xC0});
        wram_word(wram::EntranceNumber, 5);
        wram_word(wram::OamWritePointer, 0x0200);
        stub(lbl::CODE_B89D41, StubReturn::kRts, [this](RecompCpu* cpu) {
            cpu->flag_c = complete_;
            cpu->p = static_cast<uint8_t>((cpu->p & ~1) | (complete_ ? 1 : 0));
        });
    }
    // A name of `n` characters, codes 1, 2, ...; the last carries bit 7.
    void name(int n) {
        std::vector<uint8_t> s;
        for (int i = 0; i < n; ++i) s.push_back(static_cast<uint8_t>((i % 0x7F + 1) | (i == n - 1 ? 0x80 : 0)));
        rom(0xB8F200, s);
    }
    static Entry long_entry() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        return e;
    }
    bool complete_ = false;
};

TEST_F(LevelNameSpritesTest, CentresTheName) {
    struct Case {
        int length;
        uint16_t first, last;
    };
    // 1 and 5 characters centred on X 128 at Y 16; with 33 the positions
    // carry from the X byte into the Y byte.
    const Case cases[] = {{1, 0x107C, 0x107C}, {5, 0x106C, 0x108C}, {33, 0x10FC, 0x11FC}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        name(c.length);
        Outcome o = run_differential(lbl::CODE_B89F08, long_entry());
        EXPECT_EQ(word(o, 0x0200), c.first);
        EXPECT_EQ(word(o, 0x0202), 0x3461);
        if (c.length == 33) {
            EXPECT_EQ(word(o, 0x0204), 0x1104) << "X 4, Y 17";
        }
        const uint16_t last = static_cast<uint16_t>(0x0200 + 4 * (c.length - 1));
        EXPECT_EQ(word(o, last), c.last);
        EXPECT_EQ(word(o, last + 2), 0x3460 + ((c.length - 1) % 0x7F + 1));
        EXPECT_EQ(word(o, wram::OamWritePointer), last + 4) << "no mark, one player";
        EXPECT_EQ(o.cpu.x, last + 4);
        EXPECT_EQ(o.cpu.db, 0x80);
    }
}

TEST_F(LevelNameSpritesTest, TheMarkFollowsACompleteLevel) {
    // The level tested is the entrance, except for five entrances.
    struct Case {
        uint16_t entrance, level;
        bool complete;
    };
    const Case cases[] = {{5, 5, true}, {113, 1, true}, {115, 244, false}, {116, 116, true}, {234, 1, true},
                          {112, 238, true}, {114, 12, true}};
    name(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entrance);
        wram_word(wram::EntranceNumber, c.entrance);
        rom(0xB8A07A + c.entrance, {0x03});
        complete_ = c.complete;
        Outcome o = run_differential(lbl::CODE_B89F08, long_entry());
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, c.level);
        if (c.complete) {
            EXPECT_EQ(word(o, 0x0214), 0x1094) << "X 148";
            EXPECT_EQ(word(o, 0x0216), 0x3481);
        }
        EXPECT_EQ(word(o, wram::OamWritePointer), c.complete ? 0x0218 : 0x0214);
    }
}

TEST_F(LevelNameSpritesTest, TwoPlayersGetMarkersAndTallies) {
    struct Case {
        const char* what;
        int first, second; // bytes $01 and $81
        std::vector<std::pair<uint16_t, uint16_t>> first_digits, second_digits;
    };
    const Case cases[] = {
        {"none recorded", 0, 0, {{0x20DC, 0x3490}}, {{0x34DC, 0x3490}}},
        {"10 and 9", 10, 9, {{0x20DC, 0x3491}, {0x20E4, 0x3490}}, {{0x34DC, 0x3499}}},
        {"123: no hundreds digit", 123, 0, {{0x20DC, 0x349C}, {0x20E4, 0x3493}}, {{0x34DC, 0x3490}}},
    };
    name(1);
    wram_word(wram::PlayerModeFlag, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 230; ++i) {
            uint8_t b = i < c.first ? 0x01 : i < c.first + c.second ? 0x81 : (i & 1) ? 0x80 : 0x00;
            wram_byte(wram::EntranceFlags + i, b);
        }
        wram_byte(wram::EntranceFlags + 230, 0x01); // past the 230 entrances: not counted
        wram_byte(wram::EntranceFlags + 231, 0x81);
        Outcome o = run_differential(lbl::CODE_B89F08, long_entry());
        EXPECT_EQ(word(o, 0x0204), 0x1CCA);
        EXPECT_EQ(word(o, 0x0206), 0x2C40);
        EXPECT_EQ(word(o, 0x0208), 0x30CC);
        EXPECT_EQ(word(o, 0x020A), 0x2C42);
        EXPECT_EQ(o.wram[0x0400], 0x08 | 0x20) << "size bits of entries 1 and 2, not their X bits";
        uint16_t at = 0x020C;
        for (auto [pos, tile] : c.first_digits) {
            EXPECT_EQ(word(o, at), pos);
            EXPECT_EQ(word(o, at + 2), tile);
            at += 4;
        }
        for (auto [pos, tile] : c.second_digits) {
            EXPECT_EQ(word(o, at), pos);
            EXPECT_EQ(word(o, at + 2), tile);
            at += 4;
        }
        EXPECT_EQ(word(o, wram::OamWritePointer), at);
    }
    // Stops in the name loops, the count loops and the digit routines.
    std::vector<uint32_t> stops =
        expect_yields_resume_at(lbl::CODE_B89F08, long_entry(), {1, 400, 1500, 3000, 9000, 15000, 30000, 40000});
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0xB89FE1u), stops.end()) << "a stop in the first count loop";
}

TEST_F(LevelNameSpritesTest, EveryYieldOfTheOnePlayerPathResumes) {
    name(3);
    complete_ = true;
    expect_every_yield_resumes(lbl::CODE_B89F08, long_entry());
}

TEST_F(LevelNameSpritesTest, AMarkerInTheLastEntryUsesTheLastHighTableByte) {
    // Entry 127 at $03FC: the mask word at $B8:A022 ($C0, its high byte the
    // routine's first opcode $86), ANDed with $AA to the size bit $80, ORed
    // into $041F; the word access writes $0420 back unchanged.
    wram_word(0x03FC, 0x1CCA);
    wram_byte(0x041F, 0x01);
    wram_byte(0x0420, 0x5A);
    Entry e;
    e.db = 0xB8;
    e.x = 0x03FC;
    e.a = 0x2C40;
    Outcome o = run_differential(lbl::CODE_B8A023, e);
    EXPECT_EQ(word(o, 0x03FE), 0x2C40);
    EXPECT_EQ(o.wram[0x041F], 0x81);
    EXPECT_EQ(o.wram[0x0420], 0x5A);
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x03FC);
    EXPECT_EQ(o.cpu.x, 0x0400);
    EXPECT_EQ(o.cpu.y, 0x001F);
}

TEST_F(LevelNameSpritesTest, DigitRoutines) {
    // CODE_B8A049: 42 at position $20DC from entry $0300; then CODE_B8A065
    // alone writes one digit and advances the position.
    wram_word(wram::OamWritePointer, 0x0300);
    Entry e;
    e.a = 42;
    e.y = 0x20DC;
    Outcome o = run_differential(lbl::CODE_B8A049, e);
    EXPECT_EQ(word(o, 0x0300), 0x20DC);
    EXPECT_EQ(word(o, 0x0302), 0x3494);
    EXPECT_EQ(word(o, 0x0304), 0x20E4);
    EXPECT_EQ(word(o, 0x0306), 0x3492);
    EXPECT_EQ(word(o, wram::ScratchPointer), 0x20EC);
    EXPECT_EQ(word(o, 0x4E), 2);
    EXPECT_EQ(o.cpu.x, 0x0308);
    EXPECT_EQ(o.cpu.y, 4);
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0300) << "not updated";
    expect_every_yield_resumes(lbl::CODE_B8A049, e);

    wram_word(wram::ScratchPointer, 0x1000);
    Entry d;
    d.a = 7;
    d.x = 0x0210;
    Outcome one = run_differential(lbl::CODE_B8A065, d);
    EXPECT_EQ(word(one, 0x0210), 0x1000);
    EXPECT_EQ(word(one, 0x0212), 0x3497);
    EXPECT_EQ(word(one, wram::ScratchPointer), 0x1008);
    EXPECT_EQ(one.cpu.x, 0x0214);
}

TEST_F(LevelNameSpritesTest, TheFixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B89F08", "CODE_B8A023", "CODE_B8A049", "CODE_B8A065"},
                                           [this](uint32_t a) { return rom_byte(a); });
}

} // namespace
