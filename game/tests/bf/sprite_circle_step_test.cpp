// The circular positioning and its scaling by the radius, on the console's
// own hardware multiplier with a synthetic sine table at $BC:BCF0: offsets
// radius x entry / 256 truncated toward zero, the quarter-turn lookup for
// the vertical offset, the mirror by bit 15 of $1271 alone, the wrap of
// centre + offset, the word writes at $4202/$4203 in the I/O log, the data
// bank $BF afterwards, and the yield policy.
#include "sprite_states_ii_fixture.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace sprite_states_ii;
using namespace wram;
using namespace wram::sprite_states;
using routine_test::IoWrite;

class SpriteCircleStepTest : public SpriteStatesIiTest {
protected:
    void SetUp() override {
        SpriteStatesIiTest::SetUp();
        // A table that is not a sine, so each lookup shows which entry it read.
        for (int i = 0; i < 256; ++i) sine(i, static_cast<uint16_t>(i));
        slot_word(TypeParam1375, 0x0100); // centre x
        slot_word(TypeParam14F9, 0x0080); // centre y
    }
    void sine(int step, uint16_t v) { rom_word(0xBCBCF0 + 2 * step, v); }
    void place(uint16_t angle, uint16_t radius, uint16_t control = 0) {
        slot_word(TypeParam13E9, angle);
        slot_word(TypeParam1491, radius);
        slot_word(SpriteControl, control);
    }
};

TEST_F(SpriteCircleStepTest, OffsetsAreRadiusTimesEntryOver256TowardZero) {
    const struct {
        const char* what;
        uint16_t angle, radius, control;
        uint16_t sin_entry, cos_entry; // entries at the step and a quarter turn later
        int16_t dx, dy;
    } cases[] = {
        {"radius 0 stays on the centre", 0x2000, 0x00FF, 0x8000, 0x00FF, 0xFF01, 0, 0},
        {"positive entries", 0x2000, 0x8000, 0, 0x0040, 0x0020, 0x20, 0x10},
        {"low bytes of angle and radius unused", 0x20FF, 0x80FF, 0, 0x0040, 0x0020, 0x20, 0x10},
        {"negative entries truncate toward zero", 0x2000, 0x8000, 0, 0xFFC1, 0xFF81, -0x1F, -0x3F},
        {"-1 times 255 gives 0", 0x2000, 0xFF00, 0, 0xFFFF, 0xFFFF, 0, 0},
        {"mirror subtracts the vertical offset", 0x2000, 0x8000, 0x8000, 0x0040, 0x0020, 0x20, -0x10},
        {"$7FFF mirrors nothing", 0x2000, 0x8000, 0x7FFF, 0x0040, 0x0020, 0x20, 0x10},
        {"mirrored negative entry adds", 0x2000, 0x8000, 0xFFFF, 0x0040, 0xFFE0, 0x20, 0x10},
        {"negative angle word: its high byte", 0xE07F, 0x8000, 0, 0x0040, 0x0020, 0x20, 0x10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int step = c.angle >> 8;
        sine(step, c.sin_entry);
        sine((step + 0x40) & 0xFF, c.cos_entry);
        place(c.angle, c.radius, c.control);
        Entry e = step_entry();
        e.db = 0x7E;
        Outcome o = run(lbl::CODE_BFF719, e);
        EXPECT_EQ(slot(o, SpriteXPos), static_cast<uint16_t>(0x0100 + c.dx));
        EXPECT_EQ(slot(o, SpriteYPos), static_cast<uint16_t>(0x0080 + c.dy));
        EXPECT_EQ(o.cpu.a, slot(o, SpriteYPos));
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, 0x0F0F);
        EXPECT_EQ(o.cpu.db, 0xBF);
        EXPECT_EQ(word(o, StateScratch), c.radius & 0xFF00);
        EXPECT_EQ(word(o, StateScratch2), step);
        sine(step, static_cast<uint16_t>(step));
        sine((step + 0x40) & 0xFF, static_cast<uint16_t>((step + 0x40) & 0xFF));
    }
}

TEST_F(SpriteCircleStepTest, QuarterTurnLookupWrapsAtTheTableEnd) {
    // Step $C0: the vertical offset reads entry 0; step $40 reads entry $80.
    for (uint16_t angle : {0xC000, 0x4000}) {
        SCOPED_TRACE(angle);
        const int step = angle >> 8, quarter = (step + 0x40) & 0xFF;
        sine(step, 0x0010);
        sine(quarter, 0x0030);
        place(angle, 0x4000);
        Outcome o = run(lbl::CODE_BFF719, step_entry());
        EXPECT_EQ(slot(o, SpriteXPos), 0x0104);
        EXPECT_EQ(slot(o, SpriteYPos), 0x008C);
        sine(step, static_cast<uint16_t>(step));
        sine(quarter, static_cast<uint16_t>(quarter));
    }
}

TEST_F(SpriteCircleStepTest, CentrePlusOffsetWraps) {
    slot_word(TypeParam1375, 0xFFF0);
    slot_word(TypeParam14F9, 0x0008);
    sine(0x10, 0x0040);
    sine(0x50, 0x0040);
    place(0x1000, 0x8000, 0x8000);
    Outcome o = run(lbl::CODE_BFF719, step_entry());
    EXPECT_EQ(slot(o, SpriteXPos), 0x0010);
    EXPECT_EQ(slot(o, SpriteYPos), 0xFFE8);
}

TEST_F(SpriteCircleStepTest, MultiplierTakesOneWordAndIsReadTwice) {
    sine(0x20, 0xFFC0); // magnitude $40
    sine(0x60, 0x0123); // a magnitude of $100 or more ORs its high byte into the multiplier
    place(0x2000, 0x8000);
    Outcome o = run(lbl::CODE_BFF719, step_entry());
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4202, 0x40}, {0x4203, 0x80}, {0x4202, 0x23}, {0x4203, 0x81}}));
    EXPECT_EQ(slot(o, SpriteXPos), 0x0100 - 0x20);
    EXPECT_EQ(slot(o, SpriteYPos), 0x0080 + (0x23 * 0x81 >> 8));
}

TEST_F(SpriteCircleStepTest, ScalingBranchesOnTheEntryFlagNotOnA) {
    // CODE_BFF762 alone: A = $0040 with N set is taken as negative.
    Entry e = step_entry();
    e.a = 0x0040;
    e.flags = 0x80;
    e.db = 0x80;
    wram_word(StateScratch, 0x8000);
    Outcome o = run(lbl::CODE_BFF762, e);
    // Negated: $FFC0 OR $8000 writes $C0 and $FF; -($C0 x $FF / 256) = -$BF.
    EXPECT_EQ(o.cpu.a, 0xFF41);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_EQ(o.cpu.y, 0x0F0F);
    e.flags = 0;
    o = run(lbl::CODE_BFF762, e);
    EXPECT_EQ(o.cpu.a, 0x0020);
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4202, 0x40}, {0x4203, 0x80}}));
}

TEST_F(SpriteCircleStepTest, CallsPushTheirSitesAndResumesFromEveryYield) {
    callee(lbl::CODE_BCBCD0, StubReturn::kRtl, [](RecompCpu* cpu) { kit_lda16(cpu, 0x0010); });
    callee(lbl::CODE_BCBCD4, StubReturn::kRtl, [](RecompCpu* cpu) { kit_lda16(cpu, 0x0010); });
    place(0x2000, 0x8000);
    Outcome o = run(lbl::CODE_BFF719, step_entry());
    ASSERT_EQ(seen_names(), (Names{"CODE_BCBCD0", "CODE_BCBCD4"}));
    EXPECT_EQ(seen_[0].a, 0x0020);
    EXPECT_EQ(seen_[1].a, 0x0020);
    EXPECT_EQ(pushed(0), 0xF739);
    EXPECT_EQ(pushed_bank(0), 0xBF);
    EXPECT_EQ(pushed(1), 0xF74B);
    EXPECT_EQ(o.calls[0].db, 0xBF);
    expect_every_yield_resumes(lbl::CODE_BFF719, step_entry());
}

} // namespace

namespace {

TEST_F(SpriteCircleStepTest, ScalingChargesTheNamedInstructions) {
    // Bank $BF, FastROM: 6 master clocks a cycle. Positive factor: BPL taken
    // 3, ORA dp 4, STA abs 5, LDA abs 5 twice, XBA 3, AND # 3, RTS 6 = 34.
    // Negative: BPL not taken 2, EOR # 3, INC A 2, then the same 31 cycles
    // and EOR # 3, INC A 2 before the RTS = 43.
    Entry e = step_entry();
    wram_word(StateScratch, 0x8000);
    e.a = 0x0040;
    EXPECT_EQ(run_direct(lbl::CODE_BFF762.v0, lbl::CODE_BFF762, e).clocks, 34u * 6u);
    e.a = 0xFFC0;
    e.flags = 0x80;
    EXPECT_EQ(run_direct(lbl::CODE_BFF762.v0, lbl::CODE_BFF762, e).clocks, 43u * 6u);
}

} // namespace
