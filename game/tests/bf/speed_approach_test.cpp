// The speed approach of bank $BF: the x and y approaches toward the target
// speeds through the rate table (the shift chain and the three-sixty-fourths
// step), the far entries, the snap to the target, the far approach's slope
// offset and a rate index past the nine rate routines.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint16_t kSlot = 4;
constexpr uint32_t kRateTable = 0xBFB255;

class SpeedApproachTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // The rate table and the shift chain it names (eight LSR A, RTS).
        const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
        for (uint32_t i = 0; i < 9; ++i) rom_word(kRateTable + 2 * i, rates[i]);
        rom_listings({lbl::CODE_BFB273, lbl::CODE_BFB274, lbl::CODE_BFB275, lbl::CODE_BFB276, lbl::CODE_BFB277,
                      lbl::CODE_BFB278, lbl::CODE_BFB279, lbl::CODE_BFB27A});
        wram_word(wram::CurrentSpriteSlot, kSlot);
    }

    static Entry entry(uint16_t rate, bool jsl = false) {
        Entry e;
        e.a = rate;
        e.y = 0x1234; // ignored by the near routines, the slot of the far one
        e.jsl = jsl;
        return e;
    }

    // CODE_BFB1EC entered directly with A = $300 (the target), X and Y = the
    // slot, interpreted and translated; the two runs end alike.
    struct BothWays {
        Outcome interpreted, translated;
    };
    BothWays second_half_both_ways(uint16_t x) {
        Entry e;
        e.a = 0x300;
        e.x = x;
        e.y = kSlot;
        BothWays runs{run_interpreted(lbl::CODE_BFB1EC, e), run_translated(lbl::CODE_BFB1EC, e)};
        expect_same_state(runs.interpreted, runs.translated, "CODE_BFB1EC");
        return runs;
    }

    // One call of CODE_BFB21F from speed s toward target t.
    uint16_t step_x(uint16_t rate, uint16_t s, uint16_t t) {
        wram_word(wram::SpriteXSpeed + kSlot, s);
        wram_word(wram::SpriteXTargetSpeed + kSlot, t);
        return word(run_translated(lbl::CODE_BFB21F, entry(rate)), wram::SpriteXSpeed + kSlot);
    }
};

TEST_F(SpeedApproachTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BFB191", "CODE_BFB1CD", "CODE_BFB1E5", "CODE_BFB1EC", "CODE_BFB21B",
                                             "CODE_BFB21F", "CODE_BFB267"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SpeedApproachTest, CallsFromRestToTargetPerRateIndex) {
    // Rate index 0: the documented sequence.
    const uint16_t seq[] = {0x60, 0xB4, 0xFD, 0x13D, 0x175, 0x1A6, 0x1D1, 0x1F6};
    uint16_t s = 0;
    for (uint16_t v : seq) {
        s = step_x(0, s, 0x300);
        EXPECT_EQ(s, v);
    }
    const int calls[9] = {40, 71, 119, 193, 293, 385, 22, 11, 91};
    for (uint16_t rate = 0; rate < 9; ++rate) {
        SCOPED_TRACE(rate);
        uint16_t v = 0;
        int n = 0;
        while (v != 0x300 && n < 1000) {
            v = step_x(rate, v, 0x300);
            ++n;
        }
        EXPECT_EQ(n, calls[rate]);
    }
}

TEST_F(SpeedApproachTest, DocumentedStepsAgainstTheInterpreter) {
    struct Case {
        const char* what;
        uint16_t rate, s, t, expect;
    };
    const Case cases[] = {
        {"braking from $300", 0, 0x300, 0, 0x2A0},
        {"braking from $2A0", 0, 0x2A0, 0, 0x24C},
        {"braking from $18B's predecessor", 0, 0x1C3, 0, 0x18B},
        {"7 snaps", 0, 7, 0, 0},
        {"8 moves by 1", 0, 8, 0, 7},
        {"-7 snaps", 0, 0xFFF9, 0, 0},
        {"-8 moves by 1", 0, 0xFFF8, 0, 0xFFF9},
        {"rate 7, difference 1 snaps", 7, 0x100, 0x101, 0x101},
        {"rate 7, difference 2", 7, 0x100, 0x102, 0x101},
        {"rate 8, $100", 8, 0, 0x100, 0xC},
        {"rate 8, $40", 8, 0, 0x40, 3},
        {"rate 8, $20", 8, 0, 0x20, 1},
        {"rate 8, $3F", 8, 0, 0x3F, 1},
        {"rate 8, $1F snaps", 8, 0, 0x1F, 0x1F},
        {"S = T rewritten", 3, 0x1234, 0x1234, 0x1234},
        {"A = $8002 acts as rate 2", 0x8002, 0, 0x300, 0x18},
        {"wrapped difference moves away", 7, 0x9000, 0x7000, 0x8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SpriteXSpeed + kSlot, c.s);
        wram_word(wram::SpriteXTargetSpeed + kSlot, c.t);
        Outcome o = run_differential(lbl::CODE_BFB21F, entry(c.rate));
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), c.expect);
        EXPECT_EQ(o.cpu.y, kSlot);
        EXPECT_EQ(o.cpu.x, static_cast<uint16_t>(c.rate << 1));
    }
    // Rate 8 leaves the magnitude >> 5 in dp $4C.
    wram_word(wram::SpriteXSpeed + kSlot, 0);
    wram_word(wram::SpriteXTargetSpeed + kSlot, 0x100);
    EXPECT_EQ(word(run_differential(lbl::CODE_BFB21F, entry(8)), wram::ScratchPointer), 8);
    wram_word(wram::SpriteXTargetSpeed + kSlot, 0x1F);
    EXPECT_EQ(word(run_differential(lbl::CODE_BFB21F, entry(8)), wram::ScratchPointer), 0);
}

TEST_F(SpeedApproachTest, VerticalAndFarEntries) {
    // The y approach (near and far) and the far x approach.
    wram_word(wram::SpriteYSpeed + kSlot, 0x300);
    wram_word(wram::SpriteYTargetSpeed + kSlot, 0);
    for (bool far : {false, true}) {
        Outcome o = far ? run_differential(lbl::CODE_BFB1CD, entry(0, true))
                        : run_differential(lbl::CODE_BFB1E5, entry(0));
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), 0x2A0);
        EXPECT_EQ(o.cpu.y, kSlot);
    }
    wram_word(wram::SpriteXSpeed + kSlot, 0);
    wram_word(wram::SpriteXTargetSpeed + kSlot, 0x300);
    EXPECT_EQ(word(run_differential(lbl::CODE_BFB21B, entry(0, true)), wram::SpriteXSpeed + kSlot), 0x60);

    // The far x approach works on the slot in Y, toward target + slope offset.
    struct Case {
        uint16_t rate, s, expect;
    };
    wram_word(wram::SpriteXTargetSpeed + kSlot, 0x200);
    wram_word(wram::SlopeSpeedOffset + kSlot, 0xFE80);
    for (const Case& c : {Case{0, 0x80, 0x80}, Case{7, 0, 0x40}, Case{7, 0x100, 0xC0}, Case{0, 0x7F, 0x80}}) {
        SCOPED_TRACE(c.s);
        wram_word(wram::SpriteXSpeed + kSlot, c.s);
        Entry e = entry(c.rate, true);
        e.y = kSlot;
        Outcome o = run_differential(lbl::CODE_BFB191, e);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), c.expect);
    }
}

// The three approaches with a rate index past the nine rate routines.
struct PastTheTable {
    const char* what;
    const KitLabel& routine;
    bool jsl;
    uint16_t speed, target; // the slot words
};
const PastTheTable kApproaches[] = {
    {"CODE_BFB191, toward $0F25 + $123D", lbl::CODE_BFB191, true, wram::SpriteXSpeed, wram::SpriteXTargetSpeed},
    {"CODE_BFB1E5 into CODE_BFB1EC", lbl::CODE_BFB1E5, false, wram::SpriteYSpeed, wram::SpriteYTargetSpeed},
    {"CODE_BFB21F", lbl::CODE_BFB21F, false, wram::SpriteXSpeed, wram::SpriteXTargetSpeed},
};

TEST_F(SpeedApproachTest, ARateIndexPastTheTableMakesTheSpeedTheTargetInOneCall) {
    // The calls pick the rate routine by index and read no table word: past
    // the nine the call goes on as though the rate routine had returned at
    // once, so the whole difference is added, from below and from above,
    // whatever the word the index names holds (the last link of the shift
    // chain, which would halve the difference, or zero, which would send the
    // JSR to $BF:0000).
    wram_word(wram::SlopeSpeedOffset + kSlot, 0xFF80); // the far approach's target: $180 - $80
    for (const PastTheTable& ap : kApproaches) {
        const uint16_t target = ap.jsl ? 0x100 : 0x180;
        for (uint16_t index : {0x9, 0x10, 0x100})
            for (uint16_t named : {0xB27A, 0x0000})
                for (uint16_t from : {0x0000, 0x0300}) {
                    SCOPED_TRACE(testing::Message() << ap.what << ", index $" << std::hex << index << ", word $"
                                                    << named << ", from $" << from);
                    rom_word(kRateTable + 2u * index, named);
                    wram_word(ap.speed + kSlot, from);
                    wram_word(ap.target + kSlot, 0x180);
                    Entry e = entry(index, ap.jsl);
                    e.y = kSlot;
                    Outcome o = run_translated(ap.routine, e);
                    EXPECT_EQ(word(o, ap.speed + kSlot), target);
                    EXPECT_EQ(o.cpu.a, target);
                    EXPECT_EQ(o.cpu.x, static_cast<uint16_t>(index << 1));
                    EXPECT_EQ(o.cpu.y, kSlot);
                    EXPECT_EQ(o.stray.kind, routine_test::StrayKind::kNone) << describe(o.stray);
                }
    }
    // The call's 8 cycles stand; no rate routine's: rising, $B21F (22, the
    // BPL taken), $B248 (8), $B24B (2), $B24D (19).
    wram_word(wram::SpriteXSpeed + kSlot, 0);
    wram_word(wram::SpriteXTargetSpeed + kSlot, 0x180);
    EXPECT_EQ(run_direct(CODE_BFB21F_M0X0, lbl::CODE_BFB21F, entry(9)).clocks, (22u + 1 + 8 + 2 + 19) * 6u);
}

TEST_F(SpeedApproachTest, ARateIndexPastTheTableRunsAlikeInterpretedAndAfterEveryYield) {
    // Interpreted code at the six calls does as the translation does (the
    // pushed return address dropped, the JSR's cycles charged), so a run
    // resumed in the interpreter after a yield before the call ends alike.
    wram_word(wram::SlopeSpeedOffset + kSlot, 0xFF80);
    rom_word(kRateTable + 2u * 9, 0x0000);
    for (const PastTheTable& ap : kApproaches)
        for (uint16_t from : {0x0000, 0x0300}) {
            SCOPED_TRACE(testing::Message() << ap.what << ", from $" << std::hex << from);
            wram_word(ap.speed + kSlot, from);
            wram_word(ap.target + kSlot, 0x180);
            Entry e = entry(9, ap.jsl);
            e.y = kSlot;
            EXPECT_EQ(word(run_differential(ap.routine, e), ap.speed + kSlot), ap.jsl ? 0x100 : 0x180);
            expect_every_yield_resumes(ap.routine, e);
        }
}

TEST_F(SpeedApproachTest, TheSecondHalfTakesAnOddXAsItsIndexRoundedDown) {
    // CODE_BFB1EC entered directly with A = the target, Y = the slot and X
    // odd as well as even (its only caller gives an even X): the call's index
    // is X / 2 rounded down, translated and interpreted alike, so an odd X
    // calls the rate routine of the even X below it, through neither half of
    // two table words, and X comes back as it was given.
    struct Case {
        uint16_t x, speed;
    };
    const Case cases[] = {{0, 0x60},  {1, 0x60},  {2, 0x30},   {3, 0x30},  {15, 0x180},
                          {16, 0x24}, {17, 0x24}, {18, 0x300}, {19, 0x300}};
    wram_word(wram::SpriteYSpeed + kSlot, 0);
    wram_word(wram::SpriteYTargetSpeed + kSlot, 0x300);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "X = " << c.x);
        const BothWays runs = second_half_both_ways(c.x);
        for (const Outcome* o : {&runs.interpreted, &runs.translated}) {
            SCOPED_TRACE(o == &runs.interpreted ? "interpreted" : "translated");
            EXPECT_EQ(word(*o, wram::SpriteYSpeed + kSlot), c.speed);
            EXPECT_EQ(o->cpu.a, c.speed);
            EXPECT_EQ(o->cpu.x, c.x);
            EXPECT_EQ(o->cpu.y, kSlot);
            EXPECT_EQ(o->cpu.s, 0x01FF);
            EXPECT_EQ(o->stray.kind, routine_test::StrayKind::kNone) << describe(o->stray);
        }
    }
}

TEST_F(SpeedApproachTest, AStubOnTheRateRoutineOfTheIndexIsCalledAlikeForAnOddX) {
    // A hook at the rate routine the call of an odd X leads to (here a
    // stub) runs in the interpreter as it does in the translation: the
    // call's redirect to the callee looks the callee's hook up.
    const KitLabel* rates[9] = {&lbl::CODE_BFB278, &lbl::CODE_BFB277, &lbl::CODE_BFB276,
                                &lbl::CODE_BFB275, &lbl::CODE_BFB274, &lbl::CODE_BFB273,
                                &lbl::CODE_BFB279, &lbl::CODE_BFB27A, &lbl::CODE_BFB267};
    wram_word(wram::SpriteYSpeed + kSlot, 0);
    wram_word(wram::SpriteYTargetSpeed + kSlot, 0x300);
    for (uint16_t x : {0, 1, 2, 3, 15, 16, 17}) {
        SCOPED_TRACE(testing::Message() << "X = " << x);
        const KitLabel& rate = *rates[x / 2];
        stub(rate, routine_test::StubReturn::kRts);
        const BothWays runs = second_half_both_ways(x);
        for (const Outcome* o : {&runs.interpreted, &runs.translated}) {
            SCOPED_TRACE(o == &runs.interpreted ? "interpreted" : "translated");
            EXPECT_EQ(call_names(*o), (std::vector<std::string>{rate.name}));
            EXPECT_EQ(o->cpu.x, x);
            EXPECT_EQ(o->cpu.s, 0x01FF);
        }
    }
}

TEST_F(SpeedApproachTest, ClocksFollowTheBlockTables) {
    // Slot 4: no page crossings. Rate 8 keeps the whole call translated.
    wram_word(wram::SpriteXSpeed + kSlot, 0);
    wram_word(wram::SpriteXTargetSpeed + kSlot, 0x100);
    // $B21F (22), $B248 (8), $B267 (28), $B24B (2), $B24D (19); the BPL taken.
    EXPECT_EQ(run_direct(CODE_BFB21F_M0X0, lbl::CODE_BFB21F, entry(8)).clocks, (22u + 1 + 8 + 28 + 2 + 19) * 6u);
    wram_word(wram::SpriteXTargetSpeed + kSlot, 0x10);
    // Snap: $B21F, $B248, $B267, $B24B (taken), $B241 (17).
    EXPECT_EQ(run_direct(CODE_BFB21F_M0X0, lbl::CODE_BFB21F, entry(8)).clocks, (22u + 1 + 8 + 28 + 2 + 1 + 17) * 6u);
    wram_word(wram::SpriteXSpeed + kSlot, 0x100);
    wram_word(wram::SpriteXTargetSpeed + kSlot, 0);
    // Falling: $B21F, $B22C (13), $B267, $B233 (2), $B235 (24).
    EXPECT_EQ(run_direct(CODE_BFB21F_M0X0, lbl::CODE_BFB21F, entry(8)).clocks, (22u + 13 + 28 + 2 + 24) * 6u);
    // The y approach falling: $B1E5 (13), $B1EC (9), $B1F2 (13), $B267, $B1F9, $B1FB (24).
    wram_word(wram::SpriteYSpeed + kSlot, 0x100);
    EXPECT_EQ(run_direct(CODE_BFB1E5_M0X0, lbl::CODE_BFB1E5, entry(8)).clocks, (13u + 9 + 13 + 28 + 2 + 24) * 6u);
    // The far x approach rising with the offset: $B191 (25, taken), $B1C0, $B267, $B1C3, $B1C5 (19).
    Entry e = entry(8, true);
    e.y = kSlot;
    wram_word(wram::SpriteXSpeed + kSlot, 0);
    wram_word(wram::SpriteXTargetSpeed + kSlot, 0x100);
    EXPECT_EQ(run_direct(CODE_BFB191_M0X0, lbl::CODE_BFB191, e).clocks, (25u + 1 + 8 + 28 + 2 + 19) * 6u);
    // With D's low byte non-zero each direct-page operand costs a cycle
    // (LDY $82; STA $4C and ADC $4C): rising again, as the far case left it.
    Entry d = entry(8);
    d.d = 0x0001;
    wram_word(0x82 + 1, kSlot);
    EXPECT_EQ(run_direct(CODE_BFB21F_M0X0, lbl::CODE_BFB21F, d).clocks, (22u + 1 + 1 + 8 + 28 + 2 + 2 + 19) * 6u);
}

TEST_F(SpeedApproachTest, EveryYieldResumes) {
    wram_word(wram::SpriteXSpeed + kSlot, 0x300);
    wram_word(wram::SpriteXTargetSpeed + kSlot, 0);
    wram_word(wram::SpriteYSpeed + kSlot, 0);
    wram_word(wram::SpriteYTargetSpeed + kSlot, 0x300);
    for (uint16_t rate : {0, 8}) {
        SCOPED_TRACE(rate);
        expect_every_yield_resumes(lbl::CODE_BFB21F, entry(rate));
        expect_every_yield_resumes(lbl::CODE_BFB1CD, entry(rate, true));
        Entry e = entry(rate, true);
        e.y = kSlot;
        expect_every_yield_resumes(lbl::CODE_BFB191, e);
    }
}

} // namespace
