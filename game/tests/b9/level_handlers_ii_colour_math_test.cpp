// The colour-math display handlers (bank $B9): each replaces the DMA enable
// word whole and has the entrance's colour math set; three first run a scroll
// HDMA set-up of bank $81, and one then writes its own screen and colour-math
// registers.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/level_frame.h"
#include "wram/shared.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

constexpr uint16_t kEntrance = 12;
// Records are four bytes apart, so entrance 12's record starts $30 past the first, at $B9D7DE.
constexpr uint32_t kColourMath = 0xB9D7AE + 4 * kEntrance;

// Both scroll set-ups of bank $81 answer as stubs, so the register writes in an outcome are those
// of the handler and of the colour math it has set. The tests choose the record's first byte and
// the old enable word, and compare the writes in their exact order.
class ColourMathDisplayTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::CODE_8197DD, StubReturn::kRtl);
        stub(lbl::CODE_81CBE1, StubReturn::kRtl);
        wram_word(wram::EntranceNumber, kEntrance);
        colour_math(0x3A);
        rom_listings({lbl::CODE_B989D7, lbl::CODE_B989E6, lbl::CODE_B98A5B, lbl::CODE_B98A76, lbl::CODE_B98BB6,
                      lbl::CODE_B98C0B, lbl::CODE_B98C4E, lbl::CODE_B98CDD, lbl::CODE_B98E10, lbl::CODE_B98E56,
                      lbl::CODE_B9AD17});
    }
    // The entrance's record: CGADSUB byte, colour $2D6B (red 11, green 11,
    // blue 11), a fourth byte that is not read.
    void colour_math(uint8_t cgadsub) { rom(kColourMath, {cgadsub, 0x6B, 0x2D, 0xEE}); }
    // COLDATA takes one component per write, with its select bit on top of a five-bit intensity:
    // for $2D6B each component is 11 ($0B), which gives $20+$0B = $2B for red, $40+$0B = $4B for
    // green and $80+$0B = $8B for blue. CGADSUB is written before them.
    static std::vector<IoWrite> colour_math_writes(uint8_t cgadsub) {
        return {{0x2131, cgadsub}, {0x2132, 0x2B}, {0x2132, 0x4B}, {0x2132, 0x8B}};
    }
    // A and X hold twice the entrance (24), as a jump through a table of words leaves them. Y
    // holds a marker that the handlers must hand back unchanged.
    static Entry handler_entry() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.db = 0xB9;
        e.a = e.x = 2 * kEntrance;
        e.y = 0x4321;
        return e;
    }
};

TEST_F(ColourMathDisplayTest, FixtureKeepsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_B989D7", "CODE_B989E6", "CODE_B98A5B", "CODE_B98A76", "CODE_B98BB6",
                                             "CODE_B98C0B", "CODE_B98C4E", "CODE_B98CDD", "CODE_B98E10", "CODE_B98E56",
                                             "CODE_B9AD17"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(ColourMathDisplayTest, EachHandlerReplacesTheEnableWordWholeAndSetsTheColourMath) {
    struct Case {
        const KitLabel* handler;
        uint16_t value;
        std::vector<std::string> calls;
    };
    // The low byte is $01 throughout; the high byte holds the HDMA channel bits, so $0E01 is
    // channels 1-3 and $2401 channels 2 and 5. An empty call list means that neither stub may be
    // reached.
    const Case cases[] = {
        {&lbl::CODE_B98BB6, 0x0001, {}},
        {&lbl::CODE_B98C0B, 0x0E01, {}},
        {&lbl::CODE_B98C4E, 0x0001, {}},
        {&lbl::CODE_B98CDD, 0x0001, {}},
        {&lbl::CODE_B98E10, 0x0001, {}},
        {&lbl::CODE_B98E56, 0x0001, {}},
        {&lbl::CODE_B989E6, 0x0E01, {}},
        {&lbl::CODE_B989D7, 0x0201, {"CODE_81CBE1"}},
        {&lbl::CODE_B98A76, 0x2401, {"CODE_8197DD"}},
    };
    for (const Case& c : cases) {
        // The two starting words catch different mistakes: from $FFFF a handler that ORed its bits
        // in would leave extra channels on, and from $0800 one that merely masked the old word
        // could not produce bit 0.
        SCOPED_TRACE(c.handler->name);
        // An earlier entrance's word with every channel bit: none is left.
        for (uint16_t before : {0xFFFF, 0x0800}) {
            wram_word(wram::DmaEnableShadow, before);
            Outcome o = run_differential(*c.handler, handler_entry());
            EXPECT_EQ(word(o, wram::DmaEnableShadow), c.value);
            EXPECT_EQ(call_names(o), c.calls);
            EXPECT_EQ(o.io, colour_math_writes(0x3A)) << "only CGADSUB and COLDATA change";
            EXPECT_EQ(o.cpu.s, 0x01FF) << "back in the level load chain";
            EXPECT_EQ(o.cpu.y, 0x4321);
            EXPECT_EQ(o.cpu.db, 0xB9);
        }
        expect_every_yield_resumes(*c.handler, handler_entry());
    }
}

TEST_F(ColourMathDisplayTest, TheBlendHandlerOverridesCgadsubAndSetsBothScreens) {
    // The record's byte must still go out first, so CGADSUB is written twice: with $3A in the
    // record, the writes to $2131 are $3A and then $64. Comparing the whole list also fixes the
    // handler's own four writes after the three COLDATA writes.
    for (uint8_t byte0 : {0x00, 0x3A, 0xFF}) {
        SCOPED_TRACE(byte0);
        colour_math(byte0);
        wram_word(wram::DmaEnableShadow, 0x0E01);
        Outcome o = run_differential(lbl::CODE_B98A5B, handler_entry());
        std::vector<IoWrite> io = colour_math_writes(byte0);
        io.insert(io.end(), {{0x212C, 0x04}, {0x212D, 0x13}, {0x2130, 0x02}, {0x2131, 0x64}});
        EXPECT_EQ(o.io, io) << "CGADSUB ends at $64 whatever byte 0 holds; the fixed colour stays";
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_8197DD"}));
        // The $64 here is channel bits 2, 5 and 6 in the high byte, not the CGADSUB value.
        // Starting from $0E01, it also shows that channels 1 and 3 were dropped.
        EXPECT_EQ(word(o, wram::DmaEnableShadow), 0x6401);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        // A family member with the same record leaves CGADSUB at byte 0.
        Outcome member = run_differential(lbl::CODE_B98BB6, handler_entry());
        EXPECT_EQ(member.io, colour_math_writes(byte0));
    }
    expect_every_yield_resumes(lbl::CODE_B98A5B, handler_entry());
}

} // namespace
