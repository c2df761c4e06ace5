// The hero slow-down and turn check (bank_BE_A02E) on its listed bytes,
// with the real CODE_BE9F2D and CODE_BE9E95 and a stubbed
// Player_SetAnimation.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Runs the hero's slow-down routine once per table row and checks which animation it requests,
// what it resets and what it leaves in scratch memory. The fixture loads the listed bytes and
// seeds one sprite slot, hero() writes that slot's inputs, and animation() reduces the recorded
// stub calls to one number. Bit 15 of the control word splits the tests: clear means a
// player-driven hero judged by speed and target, set means an automatic hero judged by its trail
// or, when placed, by its own speed. The last test chains runs so that the countdown carries over
// from call to call.
inline constexpr uint16_t kSlot = 4;
inline constexpr uint16_t kCollisionClass = 0x11A1;
inline constexpr uint16_t kTrailCountdown = 0x1915;
inline constexpr uint16_t kTrailHeight = 0x191D;
inline constexpr uint16_t kTrailAnimation = 0x191F;

class HeroSlowDownCheckTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::bank_BE_A02E, lbl::CODE_BE9F2D, lbl::CODE_BE9E95});
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        wram_word(wram::HeroIndex, 2);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        // The 0x5555 is a marker: a row that still expects it afterwards shows that the routine
        // took a path which never stored the speed's magnitude.
        wram_word(wram::ScratchPointer, 0x5555);
    }
    static Entry script_call() {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.x = kSlot;
        return e;
    }
    // The hero flags are indexed by the hero index 2, while the sprite words are indexed by the
    // slot. State 0x0033 and collision class 0x0F0F are markers that differ from the reset values
    // 0 and 0x00C1, so a reset and an untouched word can be told apart.
    void hero(uint16_t control, uint16_t flags, uint16_t speed, uint16_t target, bool faces_left) {
        wram_word(wram::SpriteControl + kSlot, control);
        wram_word(wram::HeroFlags + 2, flags);
        wram_word(wram::SpriteXSpeed + kSlot, speed);
        wram_word(wram::SpriteXTargetSpeed + kSlot, target);
        wram_word(wram::SpriteAttributes + kSlot, faces_left ? 0x4000 : 0x0000);
        wram_word(wram::SpriteState + kSlot, 0x0033);
        wram_word(kCollisionClass + kSlot, 0x0F0F);
    }
    // Returns -1 when the stub was not called. More than one call fails the expectation but still
    // returns the first call's A, so the row's own comparison also runs.
    static int animation(const Outcome& o) {
        if (o.calls.empty()) return -1;
        EXPECT_EQ(o.calls.size(), 1u);
        return o.calls[0].a;
    }
};

TEST_F(HeroSlowDownCheckTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings({"bank_BE_A02E"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroSlowDownCheckTest, PlayerDrivenHeroTurnsOrComesToRest) {
    // A nonzero target against the facing requests animation 6 at any listed speed, before the
    // magnitude is stored. Otherwise a magnitude below 0x30 comes to rest: 0xFFD1 is -0x2F and
    // passes, 0xFFD0 is -0x30 and does not. Negating 0x8000 gives 0x8000 again, which counts as
    // large. In scene 4 a target the facing way prevents the rest even at speed 8.
    const struct {
        const char* name;
        uint16_t speed, target;
        bool faces_left;
        uint16_t scene;
        int animation;
        uint16_t scratch;
    } cases[] = {
        {"no target, slow", 0x0010, 0x0000, true, 0, 1, 0x0010},
        {"no target, slow, scene 4", 0xFFF0, 0x0000, false, 4, 1, 0x0010},
        {"turn at speed 0", 0x0000, 0xFF00, false, 0, 6, 0x5555},
        {"turn at full speed", 0x0400, 0x0100, true, 0, 6, 0x5555},
        {"target the facing way, slow", 0x0000, 0x0100, false, 0, 1, 0x0000},
        {"magnitude $2F", 0xFFD1, 0x0000, false, 0, 1, 0x002F},
        {"magnitude $30", 0x0030, 0x0000, false, 0, -1, 0x5555},
        {"magnitude $30 leftward", 0xFFD0, 0x0000, false, 0, -1, 0x5555},
        {"speed $8000", 0x8000, 0x0000, false, 0, -1, 0x5555},
        {"scene 4 with a target the facing way", 0x0008, 0x0100, false, 4, -1, 0x0008},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero(0, 0, c.speed, c.target, c.faces_left);
        wram_word(wram::SceneMode, c.scene);
        Outcome o = run_differential(lbl::bank_BE_A02E, script_call());
        EXPECT_EQ(animation(o), c.animation);
        // Animation 1 and the reset of state and collision class go together; a turn leaves both
        // words alone.
        const bool reset = c.animation == 1;
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), reset ? 0 : 0x0033);
        EXPECT_EQ(word(o, kCollisionClass + kSlot), reset ? 0x00C1 : 0x0F0F);
        EXPECT_EQ(word(o, wram::ScratchPointer), c.scratch);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::bank_BE_A02E, script_call());
    }
}

TEST_F(HeroSlowDownCheckTest, AutomaticHeroFollowsTheTrailOrItsOwnSpeed) {
    // With flag 0x0008 the hero's own speed decides, at the tighter limit of 0x20, and the
    // countdown stays at 2. Without it a running countdown drops by one and nothing plays; at zero
    // the recorded trail animation decides, so 0x0A brings the rest even at speed 0x0300.
    const struct {
        const char* name;
        uint16_t flags, speed, countdown, height, recorded;
        int animation;
        uint16_t countdown_after;
    } cases[] = {
        {"placed, magnitude $1F", 0x0008, 0xFFE1, 2, 0, 0, 1, 2},
        {"placed, magnitude $20", 0x0008, 0x0020, 2, 0, 1, -1, 2},
        {"counting down", 0x0000, 0x0000, 2, 0, 1, -1, 1},
        {"trail listed", 0x0000, 0x0300, 0, 0, 0x0A, 1, 0},
        {"trail 7", 0x0000, 0x0000, 0, 0, 7, -1, 0},
        {"active hero in the air", 0x0000, 0x0000, 0, 3, 1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero(0x8000, c.flags, c.speed, 0x0100, true);
        wram_word(kTrailCountdown, c.countdown);
        wram_word(kTrailHeight, c.height);
        wram_word(kTrailAnimation, c.recorded);
        Outcome o = run_differential(lbl::bank_BE_A02E, script_call());
        EXPECT_EQ(animation(o), c.animation);
        EXPECT_EQ(word(o, kTrailCountdown), c.countdown_after);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x0033); // never reset here
        EXPECT_EQ(word(o, kCollisionClass + kSlot), 0x0F0F);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        // The stretch before the entry resumes correctly in the interpreter.
        expect_every_yield_resumes(lbl::bank_BE_A02E, script_call());
    }
}

TEST_F(HeroSlowDownCheckTest, TwoCallsCountDownThenTheThirdLooksAtTheTrail) {
    hero(0x8000, 0, 0, 0, false);
    wram_word(kTrailCountdown, 2);
    wram_word(kTrailAnimation, 0x20);
    Outcome run = run_differential(lbl::bank_BE_A02E, script_call());
    for (int call = 2; call <= 3; ++call) {
        // Continuing from the last outcome keeps the lowered countdown, so 2 becomes 1, then 0,
        // and the third call finds it run out. The registers for a fresh long call are set again
        // each time.
        Entry next = routine_test::continuing(run);
        next.jsl = true;
        next.x = kSlot;
        next.s = 0x01FF;
        run = run_translated(lbl::bank_BE_A02E, next);
    }
    EXPECT_EQ(word(run, kTrailCountdown), 0);
    EXPECT_EQ(animation(run), 1);
}

} // namespace
