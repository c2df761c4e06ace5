// Register preset lists and the entrance's colour math (bank $B9).
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/level_setup.h"
#include "wram/shared.h"

#include <algorithm>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

// Both routines under test read tables from the cartridge image, so the fixture writes small ones
// whose results can be worked out by hand.
class RegisterPresetTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // List 0 empty; list 1: $2105 <- $09, $A116 <- $00 $7C, $8000 <- $AB $CD.
        rom_word(0xB9A50E, 0x0010);
        // Offsets count from the start of the table at $B9:A50E: $0012 leads to $B9:A520, just
        // past the two-byte end word that is the whole of list 0.
        rom_word(0xB9A510, 0x0012);
        rom(0xB9A51E, {0x00, 0x00});
        rom(0xB9A520, {0x05, 0x21, 0x09, 0x16, 0xA1, 0x00, 0x7C, 0x00, 0x80, 0xAB, 0xCD, 0x00, 0x00});
    }
};

// Bit 15 of a target word asks for two data bytes and is not part of the address: $A116 writes
// $2116 and $2117, and $8000 writes WRAM $0000-$0001 instead of ending the list.
TEST_F(RegisterPresetTest, WritesTheListInOrder) {
    struct Case {
        uint16_t a;
        bool empty;
    };
    // A = $81 doubles to the index of list 1; the number stored is $81.
    for (Case c : {Case{0x0001, false}, Case{0x0081, false}, Case{0x3300, true}}) {
        SCOPED_TRACE(c.a);
        // A value unlike $AB $CD, so that the bytes found there later must come from the list's
        // last entry.
        wram_word(0x0000, 0x1111);
        Entry e;
        e.a = c.a;
        Outcome o = run_differential(lbl::CODE_B9A4DC, e);
        EXPECT_EQ(o.wram[wram::RegisterPresetNumber], c.a & 0xFF);
        EXPECT_EQ(o.cpu.db, 0xB9);
        if (c.empty) {
            EXPECT_TRUE(o.io.empty());
            continue;
        }
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x2105, 0x09}, {0x2116, 0x00}, {0x2117, 0x7C}}));
        EXPECT_EQ(o.wram[0], 0xAB);
        EXPECT_EQ(o.wram[1], 0xCD);
        EXPECT_EQ(o.cpu.x, 0);
        EXPECT_EQ(o.cpu.a & 0xFF, 0xCD);
        expect_every_yield_resumes(lbl::CODE_B9A4DC, e);
        auto points = yield_points(lbl::CODE_B9A4DC, e);
        // Three entries and the end word make four stops.
        EXPECT_EQ(std::count_if(points.begin(), points.end(),
                                [](const routine_test::YieldPoint& p) { return p.block == 0xB9A4EA; }),
                  4)
            << "a stop at the list loop before every entry and the end";
    }
}

// Each five-bit component goes to $2132 with its plane bit: $2C63 has red 3, green 3 and blue 11,
// giving $23, $43 and $8B. Bit 15 belongs to no component, so $8000 writes the same as $0000.
TEST_F(RegisterPresetTest, ColourMath) {
    struct Case {
        uint16_t colour;
        uint8_t red, green, blue;
    };
    const Case cases[] = {{0x7FFF, 0x3F, 0x5F, 0x9F}, {0x0000, 0x20, 0x40, 0x80}, {0x8000, 0x20, 0x40, 0x80},
                          {0x2C63, 0x23, 0x43, 0x8B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        // Entrance 3: the record at $B9:D7BA; its fourth byte is not read.
        rom(0xB9D7BA, {0x41, static_cast<uint8_t>(c.colour), static_cast<uint8_t>(c.colour >> 8), 0xEE});
        wram_word(wram::EntranceNumber, 3);
        Entry e;
        e.jsl = true;
        e.y = 0x4321;
        Outcome o = run_differential(lbl::CODE_B9AD17, e);
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x2131, 0x41}, {0x2132, c.red}, {0x2132, c.green}, {0x2132, c.blue}}));
        EXPECT_EQ(o.cpu.x, 12);
        EXPECT_EQ(o.cpu.y, 0x4321);
        EXPECT_EQ(o.cpu.a, 0x80 | ((c.colour >> 10) & 0x1F));
        // The scratch word keeps the colour after the five shifts that bring green down, $2C63
        // becoming $0163. Five more bring blue down, and the last bit shifted out, bit 9, is left
        // in carry.
        EXPECT_EQ(o.wram[wram::ScratchPointer] | o.wram[wram::ScratchPointer + 1] << 8, c.colour >> 5);
        EXPECT_EQ(o.cpu.flag_c, (c.colour >> 9) & 1);
    }
}

TEST_F(RegisterPresetTest, TheFixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B9A4DC", "CODE_B9AD17"}, [this](uint32_t a) { return rom_byte(a); });
}

} // namespace
