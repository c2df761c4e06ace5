// The hero landing and follow-path check (CODE_BE962C, bank_BE_968E) and
// the launch, state, sound and conditional-animation callbacks
// (CODE_BEA68E, CODE_BEA715, bank_BE_A724, bank_BE_A737, bank_BE_A765,
// bank_BE_A778, CODE_BEABCE), on their listed bytes. The fall-back choice
// and the animation-1 starter they reach run for real; the engine entry,
// the trail rebuild, the mount's state routine and the sound entry answer
// as stubs. The second hero's animation numbers are checked with the real
// engine at the end.
#include "anim_callbacks_fixture.h"
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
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
using routine_test::StubReturn;
using Names = std::vector<std::string>;

inline constexpr uint16_t kLevelWord = 0x1E0F;      // read by the follower's test
inline constexpr uint16_t kSurfaceThreshold = 0xF3; // direct page

// As the call command enters a script routine: JSL, X = the slot, DB = $BE.
Entry script_call(uint16_t slot) {
    Entry e;
    e.jsl = true;
    e.db = 0xBE;
    e.x = slot;
    return e;
}

// Shared setup for the callback tests. hero() must run before slot_ is used, because it picks the
// slot that the test then writes, passes in X and checks.
class HeroCallbackTestBase : public routine_test::RoutineTest {
protected:
    void hero(uint16_t index, uint16_t control = 0) {
        slot_ = static_cast<uint16_t>(index + 2);
        wram_word(wram::HeroIndex, index);
        wram_word(wram::CurrentSpriteSlot, slot_);
        wram_word(wram::SpriteControl + slot_, control);
        // $0033 here and $0F0F below are marker values. A case that expects them afterwards is
        // saying that the routine left that word alone.
        wram_word(wram::SpriteState + slot_, 0x0033);
        wram_word(wram::hitbox::CollisionClass + slot_, 0x0F0F);
    }
    // As the dispatch table enters a per-frame or jump-to-routine target:
    // frame kind 0, nothing pushed, the engine caller's three return bytes
    // on the stack (an address with no label: the balanced RTL ends the
    // frame as a return to it).
    Entry dispatch_entry(uint16_t slot) {
        Entry e = script_call(slot);
        e.interrupt = true;
        // S starts just below the three return bytes, so a balanced exit leaves it at $01FF, the
        // same end value as after a JSL entry.
        e.s = 0x01FC;
        wram_byte(0x01FD, 0x0F);
        wram_byte(0x01FE, 0x81);
        wram_byte(0x01FF, 0xBE);
        return e;
    }
    uint16_t slot_ = 2;
};

// The landing check runs with its real fall-back routines, so the state and class words they write
// can be checked. The calls that leave this group end in stubs and are compared by name and order.
class HeroLandingCheckTest : public HeroCallbackTestBase {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BE962C, lbl::bank_BE_968E, lbl::CODE_BE9C96, lbl::CODE_BE9CA0, lbl::CODE_BE9CB8,
                      lbl::CODE_BE9F2D, lbl::CODE_BEA8C7});
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        // The stub spoils X and Y. A caller that relied on either register surviving this call
        // would index its tables with $5555 instead of the slot.
        stub(lbl::CODE_BCB872, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = cpu->y = 0x5555; });
        stub(lbl::CODE_BEBE4F, StubReturn::kRtl);
    }
};

TEST_F(HeroLandingCheckTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"CODE_BE962C", "bank_BE_968E", "CODE_BE9C96", "CODE_BE9CA0", "CODE_BE9CB8", "CODE_BE9F2D", "CODE_BEA8C7"},
        [this](uint32_t a) { return rom_byte(a); });
}

// For a driven hero, contact bit 0 is ground and bit 1 is wall; $0100 alone belongs to the
// previous frame and does nothing. Ground counts in modes 1 and 3, wall only in mode 3. For a
// follower, the mode minus 3, the level word and the carry must add up to $3F: mode 3 gives 0 +
// $3E + 1, and mode 2 borrows, giving $FFFF + $40 + 0, which wraps to $3F.
TEST_F(HeroLandingCheckTest, DrivenAndFollowingHeroCases) {
    const struct {
        const char* name;
        uint16_t control, scene, contact, mount, trail_anim, level_word, follow_event;
        Names calls;
        uint16_t anim;        // A at the engine's entry (the last call)
        uint16_t state, cls;  // afterwards
    } cases[] = {
        {"wall only, mode 1", 0, 1, 0x0002, 0, 0, 0, 0, {}, 0, 0x0033, 0x0F0F},
        {"ground, mode 1", 0, 1, 0x0101, 0, 0, 0, 0, {"Player_SetAnimation"}, 1, 0x0000, 0x00C1},
        {"wall, mode 3, no mount", 0, 3, 0x0002, 0, 0, 0, 0, {"Player_SetAnimation"}, 0x60, 0x002B, 0x00C1},
        {"ground, mode 3, mount", 0, 3, 0x0001, 0x000A, 0, 0, 0, {"CODE_BEBE4F"}, 0, 0x0033, 0x00C1},
        {"previous frame only, mode 3", 0, 3, 0x0100, 0, 0, 0, 0, {}, 0, 0x0033, 0x0F0F},
        {"follower, trail animation $17", 0x8000, 3, 0x0001, 0, 0x17, 0x3E, 0x0100, {}, 0, 0x0033, 0x0F0F},
        {"follower, sum $3F", 0x8000, 3, 0, 0, 0x01, 0x3E, 0, {"Player_SetAnimation"}, 0x60, 0x0036, 0x0F0F},
        {"follower, carry makes $40", 0x8000, 3, 0, 0, 0x01, 0x3F, 0, {}, 0, 0x0033, 0x0F0F},
        {"follower, borrow in mode 2", 0x8000, 2, 0, 0, 0x01, 0x40, 0, {"Player_SetAnimation"}, 0x60, 0x0036, 0x0F0F},
        {"follower, trail point on the ground", 0xC000, 1, 0, 0, 0x01, 0x10, 0x0100,
         {"CODE_BCB872", "Player_SetAnimation"}, 1, 0x0033, 0x0F0F},
        {"follower, trail point in the air", 0x8000, 1, 0, 0, 0x01, 0x10, 0x00FF, {}, 0, 0x0033, 0x0F0F},
    };
    // Both heroes must give the same results, which checks that each table is read with the right
    // offset: index 2 moves the slot tables to +4 and the hero tables to +2.
    for (uint16_t index : {0, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", hero " << index);
            hero(index, c.control);
            wram_word(wram::SceneMode, c.scene);
            wram_word(wram::SpriteCollisionFlags + slot_, c.contact);
            // This word acts as the mount: zero means none and leads to animation $60, while $000A
            // sends the landing to CODE_BEBE4F instead of the engine.
            wram_word(wram::HeroInputWords + index, c.mount);
            // The trail animation is one word without a hero offset, unlike the follow event
            // below. The value $17 stops the follower even though that row's sum and event would
            // both start something.
            wram_word(wram::FollowTrailAnim, c.trail_anim);
            wram_word(kLevelWord, c.level_word);
            // $0100 puts the trail point on the ground and $00FF doesn't, so the low byte has no
            // say in it.
            wram_word(wram::HeroFollowEvent + index, c.follow_event);
            Outcome o = run_differential(lbl::CODE_BE962C, script_call(slot_));
            EXPECT_EQ(call_names(o), c.calls);
            // Zero means that no animation number is checked. The mount row needs this, because it
            // makes a call, but not to the engine.
            if (c.anim) {
                // The engine is the last call: in the row with the trail point on the ground,
                // CODE_BCB872 comes first and the engine second.
                EXPECT_EQ(o.calls.back().a, c.anim);
            }
            if (!c.calls.empty() && c.calls.back() == "CODE_BEBE4F") {
                // The mount's state routine must still receive the hero's slot in X.
                EXPECT_EQ(o.calls.back().x, slot_);
            }
            EXPECT_EQ(word(o, wram::SpriteState + slot_), c.state);
            EXPECT_EQ(word(o, wram::hitbox::CollisionClass + slot_), c.cls);
            EXPECT_EQ(o.cpu.s, 0x01FF); // every way out returns to the caller
            expect_every_yield_resumes(lbl::CODE_BE962C, script_call(slot_));
        }
    }
}

TEST_F(HeroLandingCheckTest, DispatchTableEntryReturnsThroughThePoppedAddress) {
    // Frame kind 0: the RTL of the routine itself and the one of the
    // tail-jumped branch (bank_BE_968E into the engine stub) both end the
    // frame as a return to the popped address.
    for (uint16_t contact : {0x0000, 0x0002}) {
        SCOPED_TRACE(contact);
        hero(0);
        // Mode 3 is needed here, because wall contact alone does nothing in mode 1 and both cases
        // would leave by the same exit.
        wram_word(wram::SceneMode, 3);
        wram_word(wram::SpriteCollisionFlags + 2, contact);
        Entry e = dispatch_entry(2);
        Outcome d = run_direct(CODE_BE962C_M0X0, lbl::CODE_BE962C, e);
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.cpu.s, 0x01FF);
        // The state tells which exit was taken: $002B is written on the way into the engine, while
        // $0033 is the marker from hero().
        EXPECT_EQ(word(d, wram::SpriteState + 2), contact ? 0x002B : 0x0033);
    }
}

class HeroLaunchCallbackTest : public HeroCallbackTestBase {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BEA68E, lbl::CODE_BEA715, lbl::bank_BE_A724, lbl::bank_BE_A737, lbl::bank_BE_A765,
                      lbl::bank_BE_A778, lbl::CODE_BEABCE, lbl::CODE_BE9C96, lbl::CODE_BE9CA0, lbl::CODE_BE9CB8,
                      lbl::CODE_BE9F2D});
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        // Index 0 is the default, so the tests below write slot tables at +2 and hero tables at +0
        // and set only what varies.
        hero(0);
    }
};

TEST_F(HeroLaunchCallbackTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BEA68E", "CODE_BEA715", "bank_BE_A724", "bank_BE_A737",
                                             "bank_BE_A765", "bank_BE_A778", "CODE_BEABCE", "CODE_BE9C96",
                                             "CODE_BE9CA0", "CODE_BE9CB8", "CODE_BE9F2D"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// Both speeds are written for every control value, but only a hero that isn't automatic raises bit
// 12 of the game flags. The bit is OR-ed in: $EFFF becomes $FFFF, and $1000 stays $1000.
TEST_F(HeroLaunchCallbackTest, LaunchWritesTheSpeedsAndTheTakeOffSignal) {
    const struct {
        uint16_t control, attr, flags, flags_after;
    } cases[] = {{0x8000, 0x0000, 0x0000, 0x0000}, {0x0000, 0x4000, 0x0000, 0x1000},
                 {0x7FFF, 0x0000, 0x1000, 0x1000}, {0x0000, 0x0000, 0xEFFF, 0xFFFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control << " " << c.flags);
        wram_word(wram::SpriteControl + 2, c.control);
        wram_word(wram::SpriteAttributes + 2, c.attr); // the facing plays no part
        wram_word(wram::GameStateFlags, c.flags);
        Outcome o = run_differential(lbl::CODE_BEA68E, script_call(2));
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 2), 0x0700);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + 2), 0x0400);
        EXPECT_EQ(word(o, wram::GameStateFlags), c.flags_after);
        expect_every_yield_resumes(lbl::CODE_BEA68E, script_call(2));
    }
}

// The rate goes back to $0100 for both kinds of hero, but the state is cleared only for the driven
// one. The automatic hero keeps its $0033.
TEST_F(HeroLaunchCallbackTest, RateAndStateReset) {
    for (uint16_t control : {0x8000, 0x0000}) {
        SCOPED_TRACE(control);
        wram_word(wram::SpriteControl + 2, control);
        wram_word(wram::AnimRate + 2, 0x0280);
        Outcome o = run_differential(lbl::CODE_BEA715, script_call(2));
        EXPECT_EQ(word(o, wram::AnimRate + 2), 0x0100);
        EXPECT_EQ(word(o, wram::SpriteState + 2), control ? 0x0033 : 0x0000);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BEA715, script_call(2));
    }
}

// bank_BE_A724 acts only for a driven hero with flag bit 2 set. bank_BE_A778 starts an animation
// in each row: 1 for an automatic hero, 2 with bit 2 set, and otherwise 1, which also clears $0200
// from the flags.
TEST_F(HeroLaunchCallbackTest, FallBackCallbacksTailJumpIntoTheChoice) {
    const struct {
        const KitLabel* label;
        uint16_t control, flags;
        uint16_t anim;   // 0: no animation started
        uint16_t state;  // afterwards
        uint16_t flags_after;
    } cases[] = {
        {&lbl::bank_BE_A724, 0x8000, 0x0004, 0, 0x0033, 0x0004},
        {&lbl::bank_BE_A724, 0x0000, 0x0200, 0, 0x0033, 0x0200}, // bit 2 clear: nothing at all
        {&lbl::bank_BE_A724, 0x0000, 0x0204, 2, 0x0000, 0x0204}, // into CODE_BE9CB8
        {&lbl::bank_BE_A778, 0x8000, 0x0204, 1, 0x0033, 0x0204}, // automatic: 1, flags kept
        {&lbl::bank_BE_A778, 0x0000, 0x0204, 2, 0x0000, 0x0204}, // into CODE_BE9C96, bit 2 set
        {&lbl::bank_BE_A778, 0x0000, 0x0200, 1, 0x0000, 0x0000}, // its fall-through into CODE_BE9CA0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label->name << " " << c.control << " " << c.flags);
        wram_word(wram::SpriteControl + 2, c.control);
        wram_word(wram::HeroFlags, c.flags);
        Outcome o = run_differential(*c.label, script_call(2));
        if (c.anim) {
            // ASSERT leaves the test on a wrong count, so the next line never indexes an empty
            // call list.
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, c.anim);
        } else {
            EXPECT_TRUE(o.calls.empty());
        }
        // The state is seeded once, by hero(0) in SetUp. The fourth row expects $0033 right after
        // the third expected 0, so each run has to start from the fixture's WRAM and not from the
        // result of the run before.
        EXPECT_EQ(word(o, wram::SpriteState + 2), c.state);
        EXPECT_EQ(word(o, wram::HeroFlags), c.flags_after);
        // The target's RTL returns to the original caller.
        EXPECT_EQ(o.cpu.s, 0x01FF);
        // The variant is chosen by comparing label addresses, and any label other than
        // bank_BE_A724 gets the bank_BE_A778 function. A third label in the table would need its
        // own choice here.
        Outcome d = run_direct(c.label == &lbl::bank_BE_A724 ? bank_BE_A724_M0X0 : bank_BE_A778_M0X0, *c.label,
                               script_call(2));
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.cpu.s, 0x01FF);
        expect_every_yield_resumes(*c.label, script_call(2));
    }
}

// The rows that sound have contact bit 0 set and bits 4 and 12 clear; $EEEF has every bit set
// except those two. Slot 2 plays $64, and slots 4 and $0A both play $33, so the test is for slot 2
// and not for slot 4.
TEST_F(HeroLaunchCallbackTest, LandingSoundByContactBitsAndSlot) {
    const struct {
        uint16_t slot, contact, sound; // sound 0: none
    } cases[] = {{2, 0x0001, 0x64}, {2, 0x0101, 0x64}, {4, 0x0001, 0x33}, {4, 0xEEEF, 0x33}, {2, 0x0011, 0},
                 {2, 0x1001, 0},    {2, 0x1011, 0},    {2, 0x0000, 0},    {0x0A, 0x0001, 0x33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << " " << c.contact);
        wram_word(wram::SpriteCollisionFlags + c.slot, c.contact);
        Outcome o = run_differential(lbl::bank_BE_A737, script_call(c.slot));
        if (c.sound) {
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].target, lbl::Sound_QueueSFX_Far.addr);
            EXPECT_EQ(o.calls[0].a, c.sound);
            EXPECT_EQ(o.calls[0].s, 0x01FC); // a jump: nothing pushed above the caller's bytes
        } else {
            EXPECT_TRUE(o.calls.empty());
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::bank_BE_A737, script_call(c.slot));
    }
}

// A surface equal to the threshold starts the animation, and moving the threshold from 6 to 5
// moves the limit with it. $FFF8 must not start it, which rules out a plain unsigned compare of
// the whole word.
TEST_F(HeroLaunchCallbackTest, SurfaceCodeAgainstTheLevelThreshold) {
    const struct {
        uint16_t threshold, surface;
        bool starts;
    } cases[] = {{6, 0x0006, true}, {6, 0x0007, true}, {6, 0x0005, false}, {6, 0x0000, false},
                 {5, 0x0005, true}, {5, 0x0004, false}, {6, 0x0086, true}, {6, 0xFFF8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threshold << " " << c.surface);
        wram_word(kSurfaceThreshold, c.threshold);
        wram_word(wram::SpriteSurface + 2, c.surface);
        Outcome o = run_differential(lbl::bank_BE_A765, script_call(2));
        if (c.starts) {
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, 0x15);
            // This engine start is a call, not a jump. The entry left S at $01FC, so the inner JSL
            // puts the bank at $01FC and the address word at $01FA. It pushes the address of its
            // own last byte, so the RTL resumes at $A777. The bytes stay readable in WRAM after
            // they are popped.
            EXPECT_EQ(word(o, 0x01FC - 2), 0xA776); // the JSL's return address
        } else {
            EXPECT_TRUE(o.calls.empty());
        }
        expect_every_yield_resumes(lbl::bank_BE_A765, script_call(2));
    }
}

// Only bit 10 ($0400) counts: $FFFF holds it and starts nothing, while $FBFF holds every other
// button and still starts animation $55.
TEST_F(HeroLaunchCallbackTest, DownReleaseStartsAnimation55) {
    const struct {
        uint16_t index, held;
        bool starts;
    } cases[] = {{0, 0x0400, false}, {0, 0xFFFF, false}, {0, 0x0200, true},
                 {0, 0x0100, true},  {0, 0x0000, true},  {2, 0x0400, false}, {2, 0xFBFF, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.held);
        hero(c.index);
        wram_word(wram::HeroHeldButtons + c.index, c.held);
        // 2 - index picks the other hero, and the XOR gives that hero the opposite state of the
        // button. Reading the wrong word would therefore turn each result around.
        wram_word(wram::HeroHeldButtons + (2 - c.index), c.held ^ 0x0400); // the other hero's word
        Outcome o = run_differential(lbl::CODE_BEABCE, script_call(slot_));
        if (c.starts) {
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, 0x55);
            // The engine is entered by a jump: S still stands at the value the JSL entry left, so
            // the engine's RTL returns straight to the callback's caller.
            EXPECT_EQ(o.calls[0].s, 0x01FC);
        } else {
            EXPECT_TRUE(o.calls.empty());
        }
        expect_every_yield_resumes(lbl::CODE_BEABCE, script_call(slot_));
        // Through the dispatch table (frame kind 0): both ways out return.
        Outcome d = run_direct(CODE_BEABCE_M0X0, lbl::CODE_BEABCE, dispatch_entry(slot_));
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.cpu.s, 0x01FF);
    }
}

// With the real engine: the numbers the second hero's sprite runs.
class HeroCallbackAnimationNumberTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        rom_listings({lbl::CODE_BE962C, lbl::bank_BE_968E, lbl::bank_BE_A765, lbl::CODE_BEABCE});
        // The second hero is the one under test, because its sprite runs a different number from
        // the one the callback asks for.
        hero(2);
        slot_word(wram::SpriteControl, 0);
        // Without a mount, the landing check starts animation $60; a mount would lead it
        // elsewhere.
        wram_word(wram::HeroInputWords + 2, 0);
    }
};

// The engine keeps the requested number in HeroAnimation but gives the sprite that number plus
// $68, for example $60 + $68 = $C8. Code that compares animation numbers has to know which of the
// two words it is reading.
TEST_F(HeroCallbackAnimationNumberTest, SecondHeroRunsTheNumberPlus68) {
    const struct {
        const KitLabel* label;
        uint16_t anim;
    } cases[] = {{&lbl::CODE_BE962C, 0x60}, {&lbl::bank_BE_A765, 0x15}, {&lbl::CODE_BEABCE, 0x55}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->name);
        // One world serves all three callbacks: mode 3 with wall contact for the landing check,
        // surface 7 against threshold 6 for bank_BE_A765, and no held buttons for CODE_BEABCE.
        wram_word(wram::SceneMode, 3);
        slot_word(wram::SpriteCollisionFlags, 0x0002);
        wram_word(0xF3, 6);
        slot_word(wram::SpriteSurface, 0x0007);
        wram_word(wram::HeroHeldButtons + 2, 0x0000);
        Outcome o = run_translated(*c.label, script_call());
        // The hero table is read at index 2, while slot() below reads the sprite table for the
        // hero's slot.
        EXPECT_EQ(word(o, wram::HeroAnimation + 2), c.anim);
        EXPECT_EQ(slot(o, wram::AnimNumber), c.anim + 0x68); // $C8, $7D, $BD
    }
}

} // namespace
