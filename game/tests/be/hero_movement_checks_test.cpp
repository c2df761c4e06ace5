// Hero speed, state and animation setters (bank_BE_9DB5, bank_BE_9DCE,
// CODE_BE9E51) and the hero movement animation checks (bank_BE_9EEA,
// bank_BE_9E6B, bank_BE_9FE1, CODE_BE9FBE), on their listed bytes, with
// the real CODE_BE9F2D and CODE_BE9E95 and a stubbed Player_SetAnimation.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

inline constexpr uint16_t kSlot = 2;
inline constexpr uint16_t kCollisionClass = 0x11A1;
inline constexpr uint16_t kVSpeed = 0x0EF1;
// The four trail words are single globals, read without a slot offset, unlike the two words above.
inline constexpr uint16_t kTrailCountdown = 0x1915;
inline constexpr uint16_t kTrailHeight = 0x191D;
inline constexpr uint16_t kTrailAnimation = 0x191F;
inline constexpr uint16_t kTrailPointAnimation = 0x1921;

// The nine routines run from their listed bytes and call each other for real. Only the animation
// start is stubbed, so each result is read from the number passed to it and from the slot words.
class HeroMovementCheckTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::bank_BE_9DB5, lbl::bank_BE_9DCE, lbl::CODE_BE9E51, lbl::bank_BE_9EEA, lbl::bank_BE_9E6B,
                      lbl::bank_BE_9FE1, lbl::CODE_BE9FBE, lbl::CODE_BE9F2D, lbl::CODE_BE9E95});
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        hero(0, 0);
    }
    // As the call command enters a script routine: JSL, X = the slot, DB = $BE.
    static Entry script_call(uint16_t slot = kSlot) {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.x = slot;
        return e;
    }
    // Bit 15 of control selects an automatic hero, who follows the trail words; clear, the hero is
    // player-driven and flags and speeds decide. The state $0033 and collision class $0F0F are
    // markers that show whether a check reset them.
    void hero(uint16_t flags, uint16_t control) {
        wram_word(wram::HeroIndex, 0);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroFlags, flags);
        wram_word(wram::SpriteControl + kSlot, control);
        wram_word(wram::SpriteState + kSlot, 0x0033);
        wram_word(kCollisionClass + kSlot, 0x0F0F);
    }
    // Speeds are signed words, negative to the left, and bit 14 of the attributes is the matching
    // facing.
    void speeds(uint16_t speed, uint16_t target, bool faces_left = false) {
        wram_word(wram::SpriteXSpeed + kSlot, speed);
        wram_word(wram::SpriteXTargetSpeed + kSlot, target);
        wram_word(wram::SpriteAttributes + kSlot, faces_left ? 0x4000 : 0x0000);
    }
    // The animation started (-1: none).
    static int animation(const Outcome& o) {
        if (o.calls.empty()) return -1;
        EXPECT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, lbl::Player_SetAnimation.addr);
        return o.calls[0].a;
    }
};

// Covers the routines the tests enter directly; the two real callees are placed by SetUp but are
// not in this list.
TEST_F(HeroMovementCheckTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings({"bank_BE_9DB5", "bank_BE_9DCE", "CODE_BE9E51", "bank_BE_9EEA",
                                             "bank_BE_9E6B", "bank_BE_9FE1", "CODE_BE9FBE"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroMovementCheckTest, SpeedSettersJumpToTheAnimationStart) {
    const struct {
        const KitLabel* label;
        uint16_t state, animation;
    } cases[] = {{&lbl::bank_BE_9DB5, 9, 14}, {&lbl::bank_BE_9DCE, 0x39, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->name);
        // Both X speeds start at -$0200 and the vertical speed at $0300, so each expected value
        // differs from what was there before.
        speeds(0xFE00, 0xFE00);
        wram_word(kVSpeed + kSlot, 0x0300);
        Outcome o = run_differential(*c.label, script_call());
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), 0x0400);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kSlot), 0x0400);
        EXPECT_EQ(word(o, kVSpeed + kSlot), 0);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), c.state);
        EXPECT_EQ(animation(o), c.animation);
        // The JSL pushes three bytes, taking S from $01FF to $01FC. A jump adds nothing, so the
        // animation start sees $01FC and its own RTL returns straight to the script.
        EXPECT_EQ(o.calls[0].s, 0x01FF - 3); // the jump hands over the caller's frame
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(*c.label, script_call());
    }
}

// A target speed against the facing starts animation 6, even with bit 2 held. Without a target, a
// magnitude below $80 starts animation 1 unless bit 2 is held: $FF81 is -$7F and counts, $FF80 is
// -$80 and does not. A target along the facing starts nothing, even at speed 0.
TEST_F(HeroMovementCheckTest, RestAndTurnCheckOfAPlayerDrivenHero) {
    const struct {
        const char* name;
        uint16_t speed, target;
        bool faces_left;
        uint16_t flags;
        int animation;
    } cases[] = {
        {"target right, facing left", 0x0000, 0x0100, true, 0x0004, 6},
        {"target left, facing right", 0x0300, 0xFF00, false, 0x0000, 6},
        {"target along the facing", 0x0000, 0x0100, false, 0x0000, -1},
        {"almost stopped", 0xFF81, 0x0000, false, 0x0000, 1},
        {"almost stopped, facing left", 0x007F, 0x0000, true, 0x0000, 1},
        {"speed $0080", 0x0080, 0x0000, false, 0x0000, -1},
        {"speed $FF80", 0xFF80, 0x0000, false, 0x0000, -1},
        {"speed $8000", 0x8000, 0x0000, false, 0x0000, -1},
        {"bit 2 held at rest", 0x0000, 0x0000, false, 0x0004, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero(c.flags, 0);
        speeds(c.speed, c.target, c.faces_left);
        Outcome o = run_differential(lbl::bank_BE_9EEA, script_call());
        EXPECT_EQ(animation(o), c.animation);
        // Coming to rest is the only outcome that rewrites the slot: state 0 and collision class
        // $00C1. The turn, animation 6, leaves both markers.
        const bool reset = c.animation == 1;
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), reset ? 0 : 0x0033);
        EXPECT_EQ(word(o, kCollisionClass + kSlot), reset ? 0x00C1 : 0x0F0F);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::bank_BE_9EEA, script_call());
    }
}

// An automatic hero must pass three gates in order: the countdown has reached 0, the height is 0
// and the recorded animation is in the routine's list. A countdown of 0 stays 0 and does not wrap
// to $FFFF.
TEST_F(HeroMovementCheckTest, RestCheckOfAnAutomaticHeroFollowsTheTrail) {
    const struct {
        const char* name;
        uint16_t countdown, height, recorded;
        uint16_t countdown_after;
        int animation;
    } cases[] = {
        {"counting down", 3, 0, 1, 2, -1},
        {"on the ground, listed", 0, 0, 0x1E, 0, 1},
        {"on the ground, not listed", 0, 0, 2, 0, -1},
        {"active hero in the air", 0, 0x0010, 1, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero(0, 0x8000);
        wram_word(kTrailCountdown, c.countdown);
        wram_word(kTrailHeight, c.height);
        wram_word(kTrailAnimation, c.recorded);
        Outcome o = run_differential(lbl::bank_BE_9EEA, script_call());
        EXPECT_EQ(animation(o), c.animation);
        EXPECT_EQ(word(o, kTrailCountdown), c.countdown_after);
        // Unlike the player-driven hero, who gets state 0 together with animation 1, the automatic
        // one keeps his state.
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x0033); // left alone
        // The stretch before the entry resumes correctly in the interpreter.
        expect_every_yield_resumes(lbl::bank_BE_9EEA, script_call());
    }
}

// The runs are chained, each starting from the memory the previous one left, so the countdown is
// really carried along and not set up anew for each step.
TEST_F(HeroMovementCheckTest, PartnerWaitsThreeFramesThenFollowsTheActiveHero) {
    // Frame after frame, with $1915 = 3: three runs only count down; the
    // fourth starts animation 1 for a listed recorded animation, and does
    // nothing for 2 or while the active hero is above the ground.
    const struct {
        const char* name;
        uint16_t recorded, height;
        int animation;
    } endings[] = {{"listed", 0x11, 0, 1}, {"not listed", 2, 0, -1}, {"in the air", 0x11, 5, -1}};
    for (const auto& end : endings) {
        SCOPED_TRACE(end.name);
        hero(0, 0x8000);
        wram_word(kTrailCountdown, 3);
        wram_word(kTrailAnimation, end.recorded);
        wram_word(kTrailHeight, end.height);
        Outcome run = run_differential(lbl::bank_BE_9EEA, script_call());
        EXPECT_EQ(word(run, kTrailCountdown), 2);
        // The run that brings the countdown from 1 to 0 still starts nothing; the zero is acted on
        // by the run after it.
        for (uint16_t left : {1, 0}) {
            Entry next = routine_test::continuing(run);
            // The entry is set up again by hand for every link: a fresh far call, the slot in X
            // and the stack back at its top, since the finished run leaves its own registers
            // behind.
            next.jsl = true;
            next.x = kSlot;
            next.s = 0x01FF;
            run = run_translated(lbl::bank_BE_9EEA, next);
            EXPECT_EQ(word(run, kTrailCountdown), left);
            EXPECT_EQ(animation(run), -1);
        }
        Entry fourth = routine_test::continuing(run);
        fourth.jsl = true;
        fourth.x = kSlot;
        fourth.s = 0x01FF;
        Outcome last = run_translated(lbl::bank_BE_9EEA, fourth);
        EXPECT_EQ(word(last, kTrailCountdown), 0);
        EXPECT_EQ(animation(last), end.animation);
    }
}

// For a player-driven hero three conditions must all hold: speed magnitude below $0280, a nonzero
// target and bit 2 clear. $FD81 is -$027F and passes, $0280 fails. An automatic hero needs the
// trail point's animation to be 3.
TEST_F(HeroMovementCheckTest, SlowMovementCheck) {
    const struct {
        const char* name;
        uint16_t control, flags, speed, target, point;
        int animation;
    } cases[] = {
        {"just below $0280", 0, 0, 0x027F, 0x0400, 0, 3},
        {"just below $0280 leftward", 0, 0, 0xFD81, 0xFC00, 0, 3},
        {"$0280", 0, 0, 0x0280, 0x0400, 0, -1},
        {"no target speed", 0, 0, 0x0100, 0x0000, 0, -1},
        {"bit 2 held", 0, 0x0004, 0x0100, 0x0400, 0, -1},
        {"automatic, trail 3", 0x8000, 0, 0, 0, 3, 3},
        {"automatic, trail 2", 0x8000, 0, 0, 0, 2, -1},
        {"automatic, trail $0103", 0x8000, 0, 0, 0, 0x0103, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero(c.flags, c.control);
        // The automatic rows have speed and target 0, which starts nothing for a player-driven
        // hero, so their animation 3 can come only from the trail point. $0103 fails because the
        // whole word is compared, not its low byte.
        speeds(c.speed, c.target);
        wram_word(kTrailPointAnimation, c.point);
        Outcome o = run_differential(lbl::bank_BE_9E6B, script_call());
        EXPECT_EQ(animation(o), c.animation);
        EXPECT_EQ(o.cpu.s, 0x01FF); // the branch target's RTL returns to the caller
        expect_every_yield_resumes(lbl::bank_BE_9E6B, script_call());
    }
}

// Bit 2 decides for a player-driven hero, and the trail point is ignored: point 2 with the bit
// clear starts nothing. For an automatic hero bit 2 is ignored, points 2 and $4E both start
// animation 2, and bit 3 blocks the start.
TEST_F(HeroMovementCheckTest, HeldButtonCheck) {
    const struct {
        const char* name;
        uint16_t control, flags, point;
        int animation;
    } cases[] = {
        {"bit 2 held", 0, 0x0004, 0, 2},
        {"bit 2 clear", 0, 0x0000, 2, -1},
        {"automatic, trail 2", 0x8000, 0, 2, 2},
        {"automatic, trail $4E", 0x8000, 0x0004, 0x4E, 2},
        {"automatic, trail 3", 0x8000, 0x0004, 3, -1},
        {"automatic, just placed", 0x8000, 0x0008, 2, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero(c.flags, c.control);
        wram_word(kTrailPointAnimation, c.point);
        Outcome o = run_differential(lbl::bank_BE_9FE1, script_call());
        EXPECT_EQ(animation(o), c.animation);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::bank_BE_9FE1, script_call());
    }
}

TEST_F(HeroMovementCheckTest, EntryByTheDispatchTableEndsInAJumpToThePoppedAddress) {
    // Frame kind 0, as the jump-to-routine command enters a routine: the
    // three return bytes on the stack lead to an address without a label,
    // so the balanced RTL ends the frame as a return three bytes up.
    hero(0x0004, 0);
    Entry e = script_call();
    e.interrupt = true;
    // With S at $01FC the RTL pulls $01FD to $01FF, low byte first, giving $BE810F, and continues
    // one byte further at $BE8110. S ends at $01FF.
    e.s = 0x01FC;
    wram_byte(0x01FD, 0x0F);
    wram_byte(0x01FE, 0x81);
    wram_byte(0x01FF, 0xBE);
    Outcome d = run_direct(bank_BE_9FE1_M0X0, lbl::bank_BE_9FE1, e);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.cpu.s, 0x01FF);
    // Bit 2 is set in the flags, so the check takes its starting path and the animation jump is
    // covered in this kind of frame too.
    EXPECT_EQ(animation(d), 2);
}

} // namespace
