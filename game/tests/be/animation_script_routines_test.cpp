// The routines that hero animation scripts call: follow-up animations, hero
// states and flags, the chained action, the continue-or-stop choice and its
// zone test over the entrance zone lists.
#include "animation_engine_fixture.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace anim_test;
using Names = std::vector<std::string>;

// Each test seeds hero and sprite words, runs one script routine and checks the memory, registers,
// calls and cycle cost it leaves. The fixture's memory is the start state of every run, so a value
// seeded in one test case stays for the next until it is written again.
class AnimScriptRoutineTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        // The table holds one word per animation number, so number $48 has its script pointer at
        // $BE8602. Filling up to $FF also covers the second hero's numbers, such as $B0. Entries 0
        // to 11 keep whatever the base fixture gave them.
        for (unsigned n = 12; n < 0x100; ++n) rom_word(0xBE8572 + 2 * n, kScript2);
    }
    // Reduces the yield points of a run to their block addresses, so that a test can ask with
    // has() whether a certain block was among them.
    std::vector<uint32_t> stops(const KitLabel& l, const Entry& e) {
        std::vector<uint32_t> s;
        for (const routine_test::YieldPoint& p : yield_points(l, e)) s.push_back(p.block);
        return s;
    }
    static bool has(const std::vector<uint32_t>& s, uint32_t a) { return std::find(s.begin(), s.end(), a) != s.end(); }
    // Runs a single variant directly on the seeded memory and returns its clocks. The expected
    // values are cycle sums times 6, so a path of 14 cycles must give 84.
    uint64_t clocks(RecompVariant v, const KitLabel& l, const Entry& e) { return run_direct(v, l, e).clocks; }
};

TEST_F(AnimScriptRoutineTest, StateSeventeenAndAnimation48) {
    // The hero index is a byte offset into arrays of words, hence 0 and 2 and not 0 and 1.
    for (uint16_t hero : {0, 2}) {
        SCOPED_TRACE(hero);
        wram_word(wram::HeroIndex, hero);
        Outcome o = run_differential(lbl::CODE_BE90BD, script_call());
        EXPECT_EQ(slot(o, wram::SpriteState), 0x0017);
        EXPECT_EQ(word(o, wram::HeroAnimation + hero), 0x48);
        // The per-hero word keeps the plain number, while the sprite gets the number moved up by
        // $68 for the second hero: $48 + $68 = $B0.
        EXPECT_EQ(slot(o, wram::AnimNumber), hero ? 0xB0 : 0x48);
        expect_every_yield_resumes(lbl::CODE_BE90BD, script_call());
    }
}

TEST_F(AnimScriptRoutineTest, LinkedSpriteAnimation49) {
    struct Case {
        const char* name;
        uint16_t control, linked, target;
        uint16_t started;   // 0: none
        bool choice;        // CODE_BE9C96 reached
        uint16_t action;    // $16E5 after
    };
    // The checks run in this order: control bit 15 ends the routine, then a missing link leads to
    // the choice routine, then a zero target speed ends it. Only a linked sprite with a target
    // speed gets animation $49. The action word is cleared only on the path through the choice.
    const Case cases[] = {
        {"control bit 15", 0x8000, 0, 0x0100, 0, false, 5},
        {"nothing linked", 0x0000, 0, 0x0100, 0, true, 0},
        {"linked, no target speed", 0x0000, 8, 0x0000, 0, false, 5},
        {"linked, target speed", 0x0000, 8, 0xFF00, 0x49, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot_word(wram::SpriteControl, c.control);
        wram_word(wram::HeroLinkedSlot, c.linked);
        slot_word(wram::SpriteXTargetSpeed, c.target);
        // A nonzero start value is needed to tell a cleared action from one that was never
        // touched.
        wram_word(wram::HeroAction, 5);
        Outcome o = run_differential(lbl::CODE_BE9130, script_call());
        EXPECT_EQ(slot(o, wram::AnimNumber), c.started);
        EXPECT_EQ(call_names(o), c.choice ? Names{"CODE_BE9C96"} : Names{});
        EXPECT_EQ(word(o, wram::HeroAction), c.action);
        if (c.started) {
            // The block at $9148 ends the routine on every path, but it is demanded as a yield
            // point only when the animation call comes before it.
            EXPECT_TRUE(has(stops(lbl::CODE_BE9130, script_call()), 0xBE9148));
        }
        expect_every_yield_resumes(lbl::CODE_BE9130, script_call());
    }
    // Cycle charges of the paths without a call: $9130 7 (+1 taken) and $9148 6;
    // $9130 7, $9135 11, $913C 7 (+1), $9148 6.
    slot_word(wram::SpriteControl, 0x8000);
    // The early exit adds up to 14 cycles, or 84 clocks. The extra 1 is the taken branch.
    EXPECT_EQ(clocks(CODE_BE9130_M0X0, lbl::CODE_BE9130, script_call()), (7u + 1u + 6u) * 6u);
    slot_word(wram::SpriteControl, 0);
    wram_word(wram::HeroLinkedSlot, 8);
    slot_word(wram::SpriteXTargetSpeed, 0);
    EXPECT_EQ(clocks(CODE_BE9130_M0X0, lbl::CODE_BE9130, script_call()), (7u + 11u + 7u + 1u + 6u) * 6u);
}

TEST_F(AnimScriptRoutineTest, LinkedSpriteTurnAnimation4C) {
    struct Case {
        const char* name;
        uint16_t control, linked, target, attr;
        uint16_t started;
        bool choice;
    };
    // Attribute bit 14 set means facing left, and a negative target speed means moving left. $4C
    // starts only when the two disagree. A zero speed has a clear sign bit and would count as
    // moving right, so the case that faces left with speed 0 shows that zero is sorted out before
    // the comparison.
    const Case cases[] = {
        {"facing right, moving left", 0, 8, 0xFF00, 0x0000, 0x4C, false},
        {"facing left, moving left", 0, 8, 0xFF00, 0x4000, 0, false},
        {"facing left, moving right", 0, 8, 0x0100, 0x4000, 0x4C, false},
        {"facing right, moving right", 0, 8, 0x0100, 0x0000, 0, false},
        {"no target speed", 0, 8, 0x0000, 0x4000, 0, false},
        {"nothing linked", 0, 0, 0xFF00, 0x0000, 0, true},
        {"control bit 15", 0x8000, 8, 0xFF00, 0x0000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot_word(wram::SpriteControl, c.control);
        wram_word(wram::HeroLinkedSlot, c.linked);
        slot_word(wram::SpriteXTargetSpeed, c.target);
        slot_word(wram::SpriteAttributes, c.attr);
        wram_word(wram::HeroAction, 5);
        Outcome o = run_differential(lbl::CODE_BE91B3, script_call());
        EXPECT_EQ(slot(o, wram::AnimNumber), c.started);
        EXPECT_EQ(call_names(o), c.choice ? Names{"CODE_BE9C96"} : Names{});
        // Here the action stays 5 even when the choice routine is called, unlike in CODE_BE9130,
        // which clears it on that path.
        EXPECT_EQ(word(o, wram::HeroAction), 5);
        expect_every_yield_resumes(lbl::CODE_BE91B3, script_call());
    }
    // Facing right, moving right: $91B3 7, $91B8 11, $91BF 7, $91C4 14, $91CD 6.
    slot_word(wram::SpriteControl, 0);
    wram_word(wram::HeroLinkedSlot, 8);
    slot_word(wram::SpriteXTargetSpeed, 0x0100);
    slot_word(wram::SpriteAttributes, 0);
    EXPECT_EQ(clocks(CODE_BE91B3_M0X0, lbl::CODE_BE91B3, script_call()), (7u + 11u + 7u + 14u + 6u) * 6u);
}

TEST_F(AnimScriptRoutineTest, SlowSpeedAnimation48) {
    struct Case {
        uint16_t control, speed;
        bool started;
        unsigned cycles; // without the animation's call
    };
    // The animation starts while the magnitude of the speed is below $30: $FFD1 is -$2F and
    // passes, $FFD0 is -$30 and does not. Negating $8000 gives $8000 again, which must still count
    // as fast. A negative speed costs 5 cycles for the negation where a positive one costs 1 for
    // the branch, so the totals are 31 and 27.
    const Case cases[] = {
        {0, 0x002F, true, 0},   {0, 0xFFD1, true, 0},          {0, 0x0030, false, 7 + 7 + 1 + 5 + 1 + 6},
        {0, 0xFFD0, false, 7 + 7 + 5 + 5 + 1 + 6}, {0, 0x8000, false, 7 + 7 + 5 + 5 + 1 + 6},
        {0x8000, 0x0000, false, 7 + 1 + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        slot_word(wram::SpriteControl, c.control);
        slot_word(wram::SpriteXSpeed, c.speed);
        Outcome o = run_differential(lbl::bank_BE_91DA, script_call());
        EXPECT_EQ(slot(o, wram::AnimNumber), c.started ? 0x48 : 0);
        // Started cases are left out because their clocks include the animation routine; the last
        // test of this group measures them against that routine's own run.
        if (!c.started) {
            EXPECT_EQ(clocks(bank_BE_91DA_M0X0, lbl::bank_BE_91DA, script_call()), c.cycles * 6u);
        }
        expect_every_yield_resumes(lbl::bank_BE_91DA, script_call());
    }
}

TEST_F(AnimScriptRoutineTest, ChoiceThenActionAndFlagCleared) {
    // Both entry points must give the same result: the choice call first, then the action set to 0
    // and bit 7 taken out of the flags.
    for (const KitLabel* l : {&lbl::CODE_BE9202, &lbl::bank_BE_9251}) {
        for (uint16_t hero : {0, 2}) {
            SCOPED_TRACE(l->name);
            SCOPED_TRACE(hero);
            wram_word(wram::HeroIndex, hero);
            wram_word(wram::HeroAction + hero, 3);
            // With all bits set, the result $FF7F proves that bit 7 alone is cleared.
            wram_word(wram::HeroFlags + hero, 0xFFFF);
            Outcome o = run_differential(*l, script_call());
            EXPECT_EQ(call_names(o), Names{"CODE_BE9C96"});
            EXPECT_EQ(word(o, wram::HeroAction + hero), 0);
            EXPECT_EQ(word(o, wram::HeroFlags + hero), 0xFF7F);
            EXPECT_EQ(o.cpu.y, hero);
            EXPECT_EQ(o.cpu.a, 0xFF7F);
            // The expected yield is four bytes after the entry, $BE9206 and $BE9255 for the two
            // labels. The sum is made on the low byte only, which holds because neither label
            // carries into the next page.
            EXPECT_TRUE(has(stops(*l, script_call()), (l->addr & 0xFFFF00) | ((l->addr + 4) & 0xFF)));
            expect_every_yield_resumes(*l, script_call());
        }
    }
}

TEST_F(AnimScriptRoutineTest, FlagClearedThroughTheSlotAndSpeedStopped) {
    // Both heroes start with the same flags, so a write to the wrong hero would show up. An entry
    // with 4 must end with X = 2 and change only the word at offset 2.
    wram_word(wram::HeroFlags + 2, 0x00FF);
    wram_word(wram::HeroFlags, 0x00FF);
    Outcome o = run_differential(lbl::CODE_BE9241, script_call(4));
    EXPECT_EQ(word(o, wram::HeroFlags + 2), 0x007F);
    EXPECT_EQ(word(o, wram::HeroFlags), 0x00FF);
    EXPECT_EQ(o.cpu.x, 2);
    EXPECT_EQ(clocks(CODE_BE9241_M0X0, lbl::CODE_BE9241, script_call(4)), 24u * 6u);

    slot_word(wram::SpriteXSpeed, 0x1234);
    o = run_differential(lbl::bank_BE_924D, script_call());
    EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0);
    EXPECT_EQ(clocks(bank_BE_924D_M0X0, lbl::bank_BE_924D, script_call()), 12u * 6u);

    o = run_differential(lbl::CODE_BE92AD, script_call());
    EXPECT_EQ(slot(o, wram::SpriteState), 0x0013);
    EXPECT_EQ(o.cpu.a, 0x0013);
    EXPECT_EQ(clocks(CODE_BE92AD_M0X0, lbl::CODE_BE92AD, script_call()), 15u * 6u);
}

TEST_F(AnimScriptRoutineTest, ChainedActionWithinTwentyFrames) {
    struct Case {
        uint16_t since;
        bool chained;
    };
    // The limit of $14 frames is judged by the sign of the elapsed count minus $14, not by an
    // unsigned comparison. $8013 - $14 = $7FFF is positive and does not chain, while $8014 - $14 =
    // $8000 and $FFFF - $14 = $FFEB are negative and do.
    const Case cases[] = {{0x0000, true}, {0x0013, true}, {0x0014, false}, {0x8013, false},
                          {0x8014, true}, {0xFFFF, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.since);
        wram_word(wram::FrameCounter, 0x1000);
        // The subtraction may wrap: for $8013 the stamp becomes $8FED, and the counter minus the
        // stamp gives $8013 again.
        wram_word(wram::HeroFrameStamp, static_cast<uint16_t>(0x1000 - c.since));
        Outcome o = run_differential(lbl::bank_BE_9267, script_call());
        // The order of the two calls is part of the check, and a hero past the limit must make
        // neither.
        EXPECT_EQ(call_names(o), c.chained ? (Names{"CODE_BFBD4F", "CODE_BFBDA9"}) : Names{});
        if (c.chained) {
            EXPECT_EQ(o.calls[0].x, kSlot);
            EXPECT_EQ(o.calls[0].y, 0);
        } else {
            EXPECT_EQ(clocks(bank_BE_9267_M0X0, lbl::bank_BE_9267, script_call()), (20u + 6u) * 6u);
        }
        expect_every_yield_resumes(lbl::bank_BE_9267, script_call());
    }
}

TEST_F(AnimScriptRoutineTest, ContinueOrStopForAGroundedHero) {
    struct Case {
        const char* name;
        uint16_t hero, ground, action, flags, stamp, action_stamp, held;
        uint16_t played; // 0: none
    };
    // Actions 2 and 3 go on with $1A whatever the flags, stamps and button say. Action 1 goes on
    // only with flag bit 6 clear, equal stamps and the button bit $4000 held; if one of these
    // fails, it stops with $19.
    const Case cases[] = {
        {"in the air", 0, 0x0000, 2, 0, 0, 0, 0, 0},
        {"action 2, flag bit 6", 0, 0x0001, 2, 0x0040, 1, 2, 0, 0x1A},
        {"action 3, stamps differ", 0, 0x0001, 3, 0, 1, 2, 0, 0x1A},
        {"action 1, all clear", 0, 0x0001, 1, 0, 5, 5, 0, 0x19},
        {"action 1, button held", 0, 0x0001, 1, 0, 5, 5, 0x4000, 0x1A},
        {"action 1, flag bit 6", 0, 0x0001, 1, 0x0040, 5, 5, 0x4000, 0x19},
        {"action 1, stamps differ", 0, 0x0001, 1, 0, 5, 6, 0x4000, 0x19},
        {"second hero, all clear", 2, 0x0001, 1, 0, 5, 5, 0, 0x19},
        {"second hero, held", 2, 0x0001, 1, 0, 5, 5, 0x4000, 0x1A},
    };
    wram_word(wram::SceneMode, 5); // no zone list: the zone test answers carry clear
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::HeroIndex, c.hero);
        slot_word(wram::SpriteCollisionFlags, c.ground);
        slot_word(wram::SpriteXTargetSpeed, 0x0200);
        wram_word(wram::HeroAction + c.hero, c.action);
        wram_word(wram::HeroFlags + c.hero, c.flags);
        wram_word(wram::HeroFrameStamp + c.hero, c.stamp);
        wram_word(wram::HeroActionStamp + c.hero, c.action_stamp);
        wram_word(wram::HeroHeldButtons + c.hero, c.held);
        Outcome o = run_differential(lbl::bank_BE_92B4, script_call());
        EXPECT_EQ(word(o, wram::HeroAnimation + c.hero), c.played);
        // The second hero's sprite number is again $68 higher, so $19 becomes $81 and $1A becomes
        // $82.
        uint16_t number = c.played ? static_cast<uint16_t>(c.played + (c.hero ? 0x68 : 0)) : 0;
        EXPECT_EQ(slot(o, wram::AnimNumber), number);
        // Stopping with $19 also clears the target speed. Going on with $1A or playing nothing
        // leaves the seeded $0200 alone.
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), c.played == 0x19 ? 0 : 0x0200);
        // Every case that plays something is on the ground, so it gets past the first check and
        // reaches the block at $92BF.
        if (c.played) {
            EXPECT_TRUE(has(stops(lbl::bank_BE_92B4, script_call()), 0xBE92BF));
        }
        expect_every_yield_resumes(lbl::bank_BE_92B4, script_call());
    }
    // In the air: $92B4 10 (+1 taken), $92F4 6; no zone test, no write.
    slot_word(wram::SpriteCollisionFlags, 0);
    EXPECT_EQ(clocks(bank_BE_92B4_M0X0, lbl::bank_BE_92B4, script_call()), (10u + 1u + 6u) * 6u);
    // Inside a zone: nothing is played.
    wram_word(wram::SceneMode, 0);
    wram_word(wram::EntranceNumber, 0x0D);
    wram_word(wram::HeroIndex, 0);
    // Hero 0 still has the seeds of its last case, action 1 with differing stamps, which would
    // play $19 and clear the target speed. No animation and an unchanged $0200 therefore show that
    // the zone answer came first.
    slot_word(wram::SpriteCollisionFlags, 1);
    slot_word(wram::SpriteXSpeed, 0xFF00);
    slot_word(wram::SpriteXPos, 0x0200);
    slot_word(wram::SpriteYPos, 0x0100);
    Outcome in = run_differential(lbl::bank_BE_92B4, script_call());
    EXPECT_EQ(slot(in, wram::AnimNumber), 0);
    EXPECT_EQ(slot(in, wram::SpriteXTargetSpeed), 0x0200);
}

// The zone test, entered by JSR with DB = $BE.
class ZoneTest : public AnimScriptRoutineTest {
protected:
    // The lists are read through the data bank, so it must be $BE. X holds a value that is no
    // sprite slot, because the routine has to find the slot by itself.
    static Entry zone_call() {
        Entry e;
        e.db = 0xBE;
        e.x = 0x1111;
        return e;
    }
};

TEST_F(ZoneTest, ListChoiceByScenemodeAndEntrance) {
    struct Case {
        uint16_t scene, entrance, list; // 0: none
    };
    std::vector<Case> cases;
    for (uint16_t e : {0x0D, 0x1D, 0x71, 0x72, 0x73, 0x74, 0x75}) cases.push_back({0, e, 0x93AB});
    for (uint16_t e : {0x40, 0x44, 0x8F, 0x90, 0x91}) cases.push_back({7, e, 0x9407});
    for (uint16_t e : {0x41, 0x45, 0x92, 0x93}) cases.push_back({7, e, 0x942D});
    // These combinations must find no list. Scene $0100 and entrance $140 would match if only the
    // low bytes were compared, so they pin the comparison to full words.
    for (Case c : {Case{7, 0x0D, 0}, Case{0, 0x40, 0}, Case{3, 0x0D, 0}, Case{0x0100, 0x0D, 0}, Case{7, 0x140, 0}})
        cases.push_back(c);
    // The marker $AAAA survives only if no list address is stored. This tells a missing list from
    // a chosen one, since both answer with carry clear in this test.
    wram_word(wram::ScratchPointer, 0xAAAA);
    slot_word(wram::SpriteXSpeed, 0); // a chosen list then answers carry clear
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        SCOPED_TRACE(c.entrance);
        wram_word(wram::SceneMode, c.scene);
        wram_word(wram::EntranceNumber, c.entrance);
        Outcome o = run_differential(lbl::CODE_BE92FD, zone_call());
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(word(o, wram::ScratchPointer), c.list ? c.list : 0xAAAA);
        if (c.list) {
            EXPECT_EQ(o.cpu.y, kSlot);
        }
    }
    // No list (scene 3): $92FD 9, $9304 5, $9309 3, $939F 8.
    wram_word(wram::SceneMode, 3);
    EXPECT_EQ(clocks(CODE_BE92FD_M0X0, lbl::CODE_BE92FD, zone_call()), (9u + 5u + 3u + 8u) * 6u);
    // Scene 0, entrance $0D, x speed 0: $92FD 9+1, $9348 9+1, $936D 3, $9370 17+1, $939F 8.
    wram_word(wram::SceneMode, 0);
    wram_word(wram::EntranceNumber, 0x0D);
    EXPECT_EQ(clocks(CODE_BE92FD_M0X0, lbl::CODE_BE92FD, zone_call()), (10u + 10u + 3u + 18u + 8u) * 6u);
}

TEST_F(ZoneTest, BoxRules) {
    // List $93AB: y >= $0100 in [$0200, $0300), y >= $0080 in [$0200, $0300),
    // y >= $0050 in [$0400, $0500). List $9407: one box. List $942D: two.
    struct Case {
        const char* name;
        uint16_t scene, entrance, speed, surface, x, y;
        bool inside;
    };
    // Moving left needs surface bit 7 clear, moving right needs it set. The lower x bound and the
    // smallest y belong to the box, the upper x bound does not. A miss in x goes on to the next
    // box, but a miss in y ends the search: at $02FF, $00FF the first box matches in x and fails
    // in y, so the second one is not tried. The last case shows that the y difference is taken as
    // signed.
    const Case cases[] = {
        {"left, surface bit 7 clear", 0, 0x0D, 0xFF00, 0x0000, 0x0200, 0x0100, true},
        {"left, surface bit 7 set", 0, 0x0D, 0xFF00, 0x0080, 0x0200, 0x0100, false},
        {"right, surface bit 7 set", 0, 0x0D, 0x0100, 0x0080, 0x0200, 0x0100, true},
        {"right, surface bit 7 clear", 0, 0x0D, 0x0100, 0x0000, 0x0200, 0x0100, false},
        {"x at the upper bound", 0, 0x0D, 0xFF00, 0x0000, 0x0300, 0x0100, false},
        {"x below the lower bound", 0, 0x0D, 0xFF00, 0x0000, 0x01FF, 0x0100, false},
        {"y above the first box only", 0, 0x0D, 0xFF00, 0x0000, 0x02FF, 0x00FF, false},
        {"third box", 0, 0x0D, 0xFF00, 0x0000, 0x0450, 0x0050, true},
        {"third box, y above", 0, 0x0D, 0xFF00, 0x0000, 0x0450, 0x004F, false},
        {"single-entry list missed", 7, 0x40, 0xFF00, 0x0000, 0x0030, 0x0100, false},
        {"single-entry list hit", 7, 0x44, 0xFF00, 0x0000, 0x0010, 0x0040, true},
        {"second box of the last list", 7, 0x93, 0xFF00, 0x0000, 0x0850, 0x0000, true},
        {"negative y difference", 7, 0x93, 0xFF00, 0x0000, 0x0850, 0x8000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::SceneMode, c.scene);
        wram_word(wram::EntranceNumber, c.entrance);
        slot_word(wram::SpriteXSpeed, c.speed);
        slot_word(wram::SpriteSurface, c.surface);
        slot_word(wram::SpriteXPos, c.x);
        slot_word(wram::SpriteYPos, c.y);
        Outcome o = run_differential(lbl::CODE_BE92FD, zone_call());
        EXPECT_EQ(o.cpu.flag_c, c.inside ? 1 : 0);
        expect_every_yield_resumes(lbl::CODE_BE92FD, zone_call());
    }
    // The first case: blocks $92FD 9+1, $9348 9+1, $936D 3, $9370 17, $937A 15,
    // $9383 12, $9390 7, $9395 7+1, $93A1 12, $93A9 8, and three list reads
    // ($0002,X, $0004,X, $0000,X with X = $93AB) crossing a page.
    const Case& c = cases[0];
    // The loop left the values of the last case in memory, so the first case is seeded again
    // before its 105 cycles, or 630 clocks, are measured.
    wram_word(wram::SceneMode, c.scene);
    wram_word(wram::EntranceNumber, c.entrance);
    slot_word(wram::SpriteXSpeed, c.speed);
    slot_word(wram::SpriteSurface, c.surface);
    slot_word(wram::SpriteXPos, c.x);
    slot_word(wram::SpriteYPos, c.y);
    EXPECT_EQ(clocks(CODE_BE92FD_M0X0, lbl::CODE_BE92FD, zone_call()),
              (10u + 10u + 3u + 17u + 15u + 12u + 7u + 8u + 12u + 8u + 3u) * 6u);
}

// Routines that start an animation charge their blocks on top of
// Player_SetAnimation's run with the same number.
TEST_F(AnimScriptRoutineTest, CallingPathsChargeTheirBlocksOnTopOfTheAnimation) {
    // Runs the animation routine alone with number n in A, on the memory as it stands at that
    // moment. Seeds must therefore be in place before both runs of a comparison, so that the
    // animation costs the same in each and only the caller's blocks remain.
    auto set_anim = [&](uint16_t n) {
        Entry e = script_call();
        e.a = n;
        return run_direct(Player_SetAnimation_M0X0, lbl::Player_SetAnimation, e).clocks;
    };
    EXPECT_EQ(clocks(CODE_BE90BD_M0X0, lbl::CODE_BE90BD, script_call()), set_anim(0x48) + (20u + 6u) * 6u);
    wram_word(wram::HeroLinkedSlot, 8);
    slot_word(wram::SpriteXTargetSpeed, 0xFF00);
    // The call block costs 11 cycles in place of the taken branch of the silent path, so the
    // caller's share is 42 cycles instead of 32.
    EXPECT_EQ(clocks(CODE_BE9130_M0X0, lbl::CODE_BE9130, script_call()),
              set_anim(0x49) + (7u + 11u + 7u + 11u + 6u) * 6u);
    EXPECT_EQ(clocks(CODE_BE91B3_M0X0, lbl::CODE_BE91B3, script_call()),
              set_anim(0x4C) + (7u + 11u + 7u + 14u + 1u + 11u + 6u) * 6u);
    // This is -$2F, the largest negative speed that still counts as slow, so the sum includes the
    // 5 cycles of the negation.
    slot_word(wram::SpriteXSpeed, 0xFFD1);
    EXPECT_EQ(clocks(bank_BE_91DA_M0X0, lbl::bank_BE_91DA, script_call()),
              set_anim(0x48) + (7u + 7u + 5u + 5u + 11u + 6u) * 6u);
    // bank_BE_92B4 outside any zone list (scene 5: $92FD 9, $9304 5, $9309 3,
    // $939F 8), action 1, stamps equal, button held: animation $1A.
    wram_word(wram::SceneMode, 5);
    slot_word(wram::SpriteCollisionFlags, 1);
    wram_word(wram::HeroAction, 1);
    wram_word(wram::HeroHeldButtons, 0x4000);
    // The 25 is the whole zone test without a list, 9 + 5 + 3 + 8. The caller's blocks come to 116
    // cycles.
    EXPECT_EQ(clocks(bank_BE_92B4_M0X0, lbl::bank_BE_92B4, script_call()),
              set_anim(0x1A) + (10u + 6u + 25u + 2u + 18u + 5u + 10u + 12u + 10u + 1u + 11u + 6u) * 6u);
    wram_word(wram::HeroHeldButtons, 0);
    // Without the button the last choice falls to the stopping block, which costs 17 cycles in
    // place of 1 + 11. The total rises from 116 to 121.
    EXPECT_EQ(clocks(bank_BE_92B4_M0X0, lbl::bank_BE_92B4, script_call()),
              set_anim(0x19) + (10u + 6u + 25u + 2u + 18u + 5u + 10u + 12u + 10u + 17u + 6u) * 6u);
}

} // namespace
