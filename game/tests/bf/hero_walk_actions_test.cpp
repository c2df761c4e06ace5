// The Left and Right button actions of the hero: turning, reversing, the
// fixed speeds and the walk steps with the rise probe ahead of them. Each
// action is entered as the button dispatcher enters it (a tail jump); the
// terrain query answers by a surface y and leaves DB = $81 as it does, and
// the walk-speed routine answers by a speed.
#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

class HeroWalkActionsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFB5E4, lbl::CODE_BFB634, lbl::CODE_BFB640, lbl::CODE_BFB64B, lbl::CODE_BFB6FB,
                      lbl::CODE_BFB743, lbl::CODE_BFB74F, lbl::CODE_BFB75A, lbl::CODE_BFB6F1, lbl::CODE_BFB6CD,
                      lbl::CODE_BFB6E8, lbl::CODE_BFB801, lbl::CODE_BFB7D0});
        entry.tail_jump = true;
        entry.a = entry.x = 0x0006; // twice the action index, as the dispatcher leaves them
        hero(2);
        // With limit 6, slope classes 6 and up count as steep for a grounded hero; the rows below
        // use 5 and 6 as the two sides of that edge.
        wram_word(wram::SlopeClassLimit, 6);
        // Input set 3 lets the walk steps run the rise probe; tests that want no probe set 1.
        wram_word(wram::HeroInputSet, 3);
        // Equal to the hero's y from hero(), so the default terrain shows no rise and a walk step
        // goes through to its speed.
        surface(0x0100);
        speed(0x0200);
    }
    // The hero in `slot` (2 or 4), standing on flat ground at x $0400, y $0100.
    void hero(uint16_t slot) {
        // attr() and target() add this slot to their table addresses, so it has to change together
        // with CurrentSpriteSlot or they would read the other hero's words.
        s = slot;
        wram_word(wram::CurrentSpriteSlot, slot);
        // Counts in words like the slot: slot 2 gives 0, slot 4 gives 2.
        wram_word(wram::HeroIndex, static_cast<uint16_t>(slot - 2));
        wram_word(wram::SpriteCollisionFlags + slot, 0x0001);
        wram_word(wram::SpriteXPos + slot, 0x0400);
        wram_word(wram::SpriteYPos + slot, 0x0100);
        // Bit $4000 is the facing: $3000 faces right, $7000 left.
        wram_word(wram::SpriteAttributes + slot, 0x3000);
    }
    // The terrain query: the surface y at the column asked for, DB = $81,
    // X back as the slot.
    void surface(uint16_t y) {
        // y is captured by value because the stub runs after surface() has returned. X is not
        // touched here: the walk step already calls with X holding the slot, so that is what it
        // gets back.
        stub(lbl::CODE_818003, StubReturn::kRtl, [y](RecompCpu* cpu) {
            cpu->db = 0x81;
            cpu->wram[0x9C] = 0x11; // the query's own scratch
            kit_lda16(cpu, y);
        });
    }
    // The walk-speed routine: A = the speed, X = the slot.
    void speed(uint16_t v) {
        stub(lbl::CODE_BFB4E3, StubReturn::kRts, [v](RecompCpu* cpu) {
            // The slot is read from $82 when the stub is called, not when it is installed, so the
            // same stub answers for either hero.
            cpu->x = static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8);
            kit_lda16(cpu, v);
        });
    }
    uint16_t attr(const Outcome& o) const { return word(o, static_cast<uint16_t>(wram::SpriteAttributes + s)); }
    uint16_t target(const Outcome& o) const { return word(o, static_cast<uint16_t>(wram::SpriteXTargetSpeed + s)); }
    uint16_t s = 2;
    Entry entry;
};

// ---- Turn and reverse (CODE_BFB5E4 left, CODE_BFB6FB right) ----

TEST_F(HeroWalkActionsTest, TurnReversesTheTargetOrRaisesItOrStartsFromRest) {
    // One press from a given target speed. A target against the pressed direction is negated; one
    // already along it gains $0200 unless it is fast enough; a target of 0 starts at $0200 that
    // way, except in animation $19.
    struct Case {
        bool left;
        uint16_t before, animation, after;
        bool starts; // $16F1, $0E89 and $0F25 all take the start speed
    };
    // Left: $0100 becomes $FF00 (negated), $FF00 becomes $FD00 (-$0100 - $0200), $FC00 stays.
    // Right: $0100 becomes $0300, while $0300 and $0480 stay. $8000 has no positive counterpart in
    // 16 bits, so negating it for a right turn gives $8000 again.
    const Case cases[] = {
        {true, 0x0100, 0, 0xFF00, false},  {true, 0xFF00, 0, 0xFD00, false},  {true, 0xFC00, 0, 0xFC00, false},
        {true, 0x8000, 0, 0x8000, false},  {true, 0x0000, 0x19, 0x0000, false}, {true, 0x0000, 0x05, 0xFE00, true},
        {false, 0xFE00, 0, 0x0200, false}, {false, 0xFC00, 0, 0x0400, false}, {false, 0x0100, 0, 0x0300, false},
        {false, 0x0300, 0, 0x0300, false}, {false, 0x0480, 0, 0x0480, false}, {false, 0x8000, 0, 0x8000, false},
        {false, 0x0000, 0x19, 0x0000, false}, {false, 0x0000, 0x05, 0x0200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.left ? "left " : "right ") << std::hex << c.before << " anim "
                                        << c.animation);
        // Start facing away from the pressed side, so the expected attribute word differs from the
        // one set here and proves the turn in each row, including those whose speed does not
        // change.
        wram_word(wram::SpriteAttributes + 2, c.left ? 0x3000 : 0x7000);
        wram_word(wram::SpriteXTargetSpeed + 2, c.before);
        // Two different marker values: unless the hero starts from rest, both words must come back
        // untouched, and a copy from one to the other would show.
        wram_word(wram::SpriteXSpeed + 2, 0x0123);
        wram_word(wram::HeroSpeed, 0x0456);
        wram_word(wram::HeroAnimation, c.animation);
        Outcome o = run_differential(c.left ? lbl::CODE_BFB5E4 : lbl::CODE_BFB6FB, entry);
        EXPECT_EQ(attr(o), c.left ? 0x7000 : 0x3000);
        EXPECT_EQ(target(o), c.after);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 2), c.starts ? c.after : 0x0123);
        EXPECT_EQ(word(o, wram::HeroSpeed), c.starts ? c.after : 0x0456);
    }
}

TEST_F(HeroWalkActionsTest, TurnDoesNothingOnASteepSlope) {
    // A grounded hero is refused when the class reaches the limit: 6 against 6 is blocked, 5
    // against 6 turns, and class 0 against limit 0 is blocked too. Off the ground, class 7 still
    // turns.
    struct Case {
        uint16_t ground, cls, limit;
        bool turns;
    };
    const Case cases[] = {
        {1, 6, 6, false}, {1, 5, 6, true}, {1, 5, 5, false}, {0, 7, 6, true},
        {1, 0, 0, false}, {1, 7, 8, true}, {1, 0x86, 6, false}, // the guard ignores the slope side
    };
    for (const KitLabel* r : {&lbl::CODE_BFB5E4, &lbl::CODE_BFB6FB}) {
        const bool left = r == &lbl::CODE_BFB5E4;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << r->name << " ground " << c.ground << " class " << c.cls << " limit "
                                            << c.limit);
            wram_word(wram::SpriteCollisionFlags + 2, c.ground);
            wram_word(wram::SpriteSurface + 2, c.cls);
            wram_word(wram::SlopeClassLimit, c.limit);
            wram_word(wram::SpriteAttributes + 2, left ? 0x3000 : 0x7000);
            // The target runs against the pressed side, so an allowed turn shows as a plain change
            // of sign, $0100 to $FF00 or back, and a refused one leaves both words as set.
            wram_word(wram::SpriteXTargetSpeed + 2, left ? 0x0100 : 0xFF00);
            Outcome o = run_differential(*r, entry);
            const uint16_t turned = left ? 0x7000 : 0x3000;
            EXPECT_EQ(attr(o), c.turns ? turned : (left ? 0x3000 : 0x7000));
            EXPECT_EQ(target(o), c.turns ? (left ? 0xFF00 : 0x0100) : (left ? 0x0100 : 0xFF00));
        }
    }
    expect_every_yield_resumes(lbl::CODE_BFB5E4, entry);
    expect_every_yield_resumes(lbl::CODE_BFB6FB, entry);
}

// ---- Facing and fixed speeds ----

TEST_F(HeroWalkActionsTest, FacingAndFixedSpeedActions) {
    wram_word(wram::SpriteXSpeed + 2, 0x0123);
    struct Case {
        const KitLabel* r;
        uint16_t level_flags, attr_before, attr_after, target_after;
    };
    // The facing actions change bit $4000 alone: $F000 becomes $B000 with bit 15 kept, and the
    // target stays $0555. CODE_BFB6CD gives $0300 when level flag $0400 is set and $0200
    // otherwise; CODE_BFB6E8 gives $0200 even with the flag. Both give a rightward speed without
    // turning a hero who faces left.
    const Case cases[] = {
        {&lbl::CODE_BFB634, 0, 0x3000, 0x7000, 0x0555}, {&lbl::CODE_BFB743, 0, 0xF000, 0xB000, 0x0555},
        {&lbl::CODE_BFB6CD, 0, 0x7000, 0x7000, 0x0200}, {&lbl::CODE_BFB6CD, 0x0400, 0x7000, 0x7000, 0x0300},
        {&lbl::CODE_BFB6E8, 0x0400, 0x7000, 0x7000, 0x0200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r->name << " flags " << c.level_flags);
        wram_word(wram::LevelFlags, c.level_flags);
        wram_word(wram::SpriteAttributes + 2, c.attr_before);
        wram_word(wram::SpriteXTargetSpeed + 2, 0x0555);
        Outcome o = run_differential(*c.r, entry);
        EXPECT_EQ(attr(o), c.attr_after);
        EXPECT_EQ(target(o), c.target_after);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 2), 0x0123);
        expect_every_yield_resumes(*c.r, entry);
    }
}

// ---- Walk steps (CODE_BFB64B left, CODE_BFB75A right) ----

TEST_F(HeroWalkActionsTest, WalkStepsStopOnASteepSlopeOfTheirSide) {
    // Bit $80 of the surface is the side of the slope and the low bits its class: $86 stops the
    // left step, $06 the right one.
    struct Case {
        uint16_t distance, flags, surface, limit;
        bool stops_left, stops_right;
    };
    // Beyond class and side, a stop needs a surface distance that is not negative ($FFFF lets the
    // hero walk, 5 does not) and flag $1000 clear. Class 0 with limit 0 counts as steep, and
    // without the side bit it stops the right step.
    const Case cases[] = {
        {0, 0x0001, 0x0086, 6, true, false},  {0, 0x0001, 0x0006, 6, false, true},
        {0, 0x0001, 0x0085, 6, false, false}, {0, 0x0001, 0x0005, 6, false, false},
        {0xFFFF, 0x0001, 0x0086, 6, false, false}, {0xFFFF, 0x0001, 0x0006, 6, false, false},
        {0, 0x1001, 0x0087, 6, false, false}, {0, 0x1001, 0x0007, 6, false, false},
        {5, 0x0001, 0x0000, 0, false, true},  {0, 0x0001, 0x0087, 8, false, false},
    };
    wram_word(wram::HeroInputSet, 1); // no rise probe
    for (const Case& c : cases) {
        for (bool left : {true, false}) {
            SCOPED_TRACE(testing::Message() << (left ? "left" : "right") << " distance " << c.distance << " flags "
                                            << c.flags << " surface " << c.surface << " limit " << c.limit);
            wram_word(wram::SpriteSurfaceDistance + 2, c.distance);
            wram_word(wram::SpriteCollisionFlags + 2, c.flags);
            wram_word(wram::SpriteSurface + 2, c.surface);
            wram_word(wram::SlopeClassLimit, c.limit);
            // Neither 0 nor a walk speed, so both the stop and the walk must write the target to
            // pass.
            wram_word(wram::SpriteXTargetSpeed + 2, 0x0555);
            wram_word(wram::HeroAnimation, 0x0052); // turns the hero when it walks
            wram_word(wram::SpriteAttributes + 2, left ? 0x3000 : 0x7000);
            Outcome o = run_differential(left ? lbl::CODE_BFB64B : lbl::CODE_BFB75A, entry);
            const bool stops = left ? c.stops_left : c.stops_right;
            EXPECT_EQ(target(o), stops ? 0 : (left ? 0xFE00 : 0x0200));
            // The slope test comes before the turn: a stopped step leaves the facing alone even in
            // a turning animation, and never asks for the walk speed.
            EXPECT_EQ(attr(o), stops ? (left ? 0x3000 : 0x7000) : (left ? 0x7000 : 0x3000));
            EXPECT_EQ(call_names(o), stops ? Names{} : Names{"CODE_BFB4E3"});
        }
    }
}

TEST_F(HeroWalkActionsTest, WalkStepsTurnInThreeAnimationsAndProbeTheRiseAhead) {
    // The probe runs with input set 3 and both the mount and held words at 0. turns_first marks
    // animations $05, $4D and $52, which turn the hero before the probe; in $10 the hero walks
    // without turning.
    struct Case {
        uint16_t animation, index, mount, held, surface_y;
        bool turns_first, probes, rise;
    };
    // The hero's y is $0100, so a surface at $0107 is passable and $0108, 8 more, is a rise. $00F0
    // and $8100 differ from it by a negative signed amount and are no rise.
    const Case cases[] = {
        {0x004D, 3, 0, 0, 0x0100, true, true, false},  {0x0052, 3, 0, 0, 0x0107, true, true, false},
        {0x0005, 3, 0, 0, 0x0108, true, true, true},   {0x0010, 3, 0, 0, 0x0108, false, true, true},
        {0x0010, 3, 0, 0, 0x00F0, false, true, false}, {0x0010, 3, 0, 0, 0x8100, false, true, false},
        {0x0010, 1, 0, 0, 0x0108, false, false, false}, {0x0010, 3, 0x000A, 0, 0x0108, false, false, false},
        {0x0010, 3, 0, 0x0020, 0x0108, false, false, false},
    };
    for (const Case& c : cases) {
        for (bool left : {true, false}) {
            SCOPED_TRACE(testing::Message() << (left ? "left" : "right") << " anim " << c.animation << " index "
                                            << c.index << " mount " << c.mount << " held " << c.held
                                            << " surface " << c.surface_y);
            wram_word(wram::HeroAnimation, c.animation);
            wram_word(wram::HeroInputSet, c.index);
            wram_word(wram::HeroInputWords, c.mount);
            wram_word(wram::HeroLinkedSlot, c.held);
            wram_word(wram::SpriteXTargetSpeed + 2, 0x0000);
            wram_word(wram::SpriteAttributes + 2, left ? 0x3000 : 0x7000);
            surface(c.surface_y);
            Outcome o = run_differential(left ? lbl::CODE_BFB64B : lbl::CODE_BFB75A, entry);
            // A rise turns the hero towards it in the other animations as well, so $0010 with
            // surface $0108 ends turned, with a target of 0 and no call for the walk speed.
            const bool turned = c.turns_first || c.rise;
            EXPECT_EQ(attr(o), turned ? (left ? 0x7000 : 0x3000) : (left ? 0x3000 : 0x7000));
            EXPECT_EQ(target(o), c.rise ? 0 : (left ? 0xFE00 : 0x0200));
            Names calls;
            if (c.probes)
                calls.push_back("CODE_818003");
            if (!c.rise)
                calls.push_back("CODE_BFB4E3");
            // The list is compared in order: the terrain query has to come before the speed
            // routine.
            EXPECT_EQ(call_names(o), calls);
            if (c.probes) {
                EXPECT_EQ(o.calls[0].a, left ? 0x03FB : 0x0405); // the column 5 pixels ahead
                EXPECT_EQ(o.calls[0].x, 2);
                // The signed offset stays in the scratch word: $FFFB is -5, and $0400 - 5 gives
                // the column $03FB.
                EXPECT_EQ(word(o, wram::ScratchPosition), left ? 0xFFFB : 0x0005);
                EXPECT_EQ(o.cpu.db, 0x81); // the walk goes on with the query's bank
            }
        }
    }
    wram_word(wram::HeroAnimation, 0x0005);
    surface(0x0108);
    expect_every_yield_resumes(lbl::CODE_BFB64B, entry);
    expect_every_yield_resumes(lbl::CODE_BFB75A, entry);
    surface(0x0100);
    expect_every_yield_resumes(lbl::CODE_BFB64B, entry);
    expect_every_yield_resumes(lbl::CODE_BFB75A, entry);
}

TEST_F(HeroWalkActionsTest, SecondHeroWalksAtTheSpeedItIsGiven) {
    // Moves s to 4 as well, so target() reads the second hero's word.
    hero(4);
    speed(0x0240);
    Outcome left = run_differential(lbl::CODE_BFB64B, entry);
    // The left step negates the speed it is given: -$0240 is $FDC0.
    EXPECT_EQ(target(left), 0xFDC0);
    Outcome right = run_differential(lbl::CODE_BFB75A, entry);
    EXPECT_EQ(target(right), 0x0240);
}

TEST_F(HeroWalkActionsTest, EntriesThatTurnOrTestTheFacingFirst) {
    // CODE_BFB640 and CODE_BFB74F always turn, even when the step then stops
    // on a steep slope; CODE_BFB6F1 walks only while the hero faces left.
    wram_word(wram::SpriteSurface + 2, 0x0086);
    Outcome o = run_differential(lbl::CODE_BFB640, entry);
    EXPECT_EQ(attr(o), 0x7000);
    EXPECT_EQ(target(o), 0);
    // The same class without the side bit, which is steep for the right step.
    wram_word(wram::SpriteSurface + 2, 0x0006);
    wram_word(wram::SpriteAttributes + 2, 0x7000);
    wram_word(wram::SpriteXTargetSpeed + 2, 0x0555);
    o = run_differential(lbl::CODE_BFB74F, entry);
    EXPECT_EQ(attr(o), 0x3000);
    EXPECT_EQ(target(o), 0);

    // Flat ground, so that the facing alone decides whether CODE_BFB6F1 walks.
    wram_word(wram::SpriteSurface + 2, 0x0000);
    for (uint16_t facing : {0x3000, 0x7000}) {
        SCOPED_TRACE(facing);
        wram_word(wram::SpriteAttributes + 2, facing);
        o = run_differential(lbl::CODE_BFB6F1, entry);
        // The step it leads to is the right one: a hero facing left gets +$0200. Facing right, the
        // target keeps the $0555 set above; the 0 from the previous run does not carry over, as a
        // run's writes show up in its Outcome and not in the next run's starting memory.
        EXPECT_EQ(target(o), facing == 0x7000 ? 0x0200 : 0x0555);
        EXPECT_EQ(call_names(o), (facing == 0x7000 ? Names{"CODE_818003", "CODE_BFB4E3"} : Names{}));
        expect_every_yield_resumes(lbl::CODE_BFB6F1, entry);
    }
}

// ---- The rise probe (CODE_BFB801) ----

TEST_F(HeroWalkActionsTest, RiseProbeAnswersInTheCarry) {
    // Carry set means a rise ahead. Off the ground or on a steep class the probe answers carry
    // clear without a query, even with the surface at $0200.
    struct Case {
        uint16_t flags, cls, surface_y;
        bool queries, carry;
    };
    // The sign of surface minus y is tested before the size: $80FF - $0100 = $7FFF is positive and
    // a rise, $8100 - $0100 = $8000 is negative and none. An unsigned compare with 8 alone would
    // also accept $00F0, whose difference is $FFF0.
    const Case cases[] = {
        {0x0000, 0, 0x0200, false, false}, {0x0001, 6, 0x0200, false, false}, {0x0001, 5, 0x0108, true, true},
        {0x0001, 0, 0x0107, true, false},  {0x0001, 0, 0x0100, true, false},  {0x0001, 0, 0x00F0, true, false},
        {0x0001, 0, 0x8100, true, false},  {0x0001, 0, 0x80FF, true, true},
    };
    Entry e;
    // Unlike the actions, the probe is entered by a long call, with the column offset in A.
    e.jsl = true;
    e.db = 0x80;
    for (uint16_t offset : {0xFFFB, 0x0005}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "offset " << offset << " flags " << c.flags << " class " << c.cls
                                            << " surface " << c.surface_y);
            e.a = offset;
            wram_word(wram::SpriteCollisionFlags + 2, c.flags);
            wram_word(wram::SpriteSurface + 2, c.cls);
            surface(c.surface_y);
            Outcome o = run_differential(lbl::CODE_BFB801, e);
            EXPECT_EQ(o.cpu.flag_c, c.carry ? 1 : 0);
            EXPECT_EQ(o.cpu.x, 2);
            // The offset is stored even when the guard then skips the query.
            EXPECT_EQ(word(o, wram::ScratchPosition), offset);
            EXPECT_EQ(call_names(o), c.queries ? Names{"CODE_818003"} : Names{});
            // The probe does not restore the data bank: after a query the caller continues in $81,
            // otherwise in its own $80.
            EXPECT_EQ(o.cpu.db, c.queries ? 0x81 : 0x80);
            if (c.queries) {
                // The cast wraps the sum to 16 bits as the routine does: $0400 + $FFFB is $103FB
                // as an int, but the column passed is $03FB.
                EXPECT_EQ(o.calls[0].a, static_cast<uint16_t>(0x0400 + offset));
            }
        }
    }
    surface(0x0108);
    e.a = 5;
    expect_every_yield_resumes(lbl::CODE_BFB801, e);
    Entry j;
    j.a = 0x1234;
    // Bit 0 of the processor status is the carry, so CODE_BFB7D0 is entered with it set and has to
    // hand back both it and A unchanged.
    j.flags = 0x01;
    Outcome o = run_differential(lbl::CODE_BFB7D0, j);
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.flag_c, 1);
}

} // namespace
