// Follower animation choice and ledge check (CODE_BEA527, CODE_BEA514), the
// hero speed-based animation choice (CODE_BEA592) and the ledge-stand check
// (CODE_BE9A6D), on their listed bytes, with the real CODE_BE9E95 and
// stubbed Player_SetAnimation and ledge probe.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// The tests store 1 or 8 here, and both make the follower choice start animation 3 even when the
// game and hero flags would otherwise stop it.
inline constexpr uint16_t kTrailHeight = 0x191D;
inline constexpr uint16_t kTrailAnimation = 0x191F;
// This is compared as a whole word: $0003 starts animation 3, but $0103, which has the same low
// byte, starts nothing.
inline constexpr uint16_t kTrailPointAnimation = 0x1921;


// Puts one hero into WRAM, runs the listed routines and judges them by the calls that reach the
// stubs. The stubbed engine starts no animation, so a case is read from the recorded calls and not
// from animation state.
class HeroAnimationChoiceTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BEA527, lbl::CODE_BEA514, lbl::CODE_BEA592, lbl::CODE_BE9A6D, lbl::CODE_BE9E95});
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        // The probe answers in the carry flag. The lambda reads ledge_ when it is called, not when
        // it is installed, so a test can change the answer between cases without stubbing again.
        stub(lbl::CODE_BFAC00, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = ledge_ ? 1 : 0; });
        hero(0, 0);
    }
    static Entry script_call(uint16_t slot = 2) {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.x = slot;
        return e;
    }
    // As the jump-to-routine command enters a routine through the dispatch
    // table: frame kind 0, nothing pushed; the test puts the engine caller's
    // three return bytes on the stack (an address without a label: the
    // balanced RTL then ends the frame as a return).
    Entry dispatch_entry(uint16_t slot = 2) {
        Entry e = script_call(slot);
        e.interrupt = true;
        // RTL pulls the low byte, the high byte and the bank from $01FD-$01FF and adds one to the
        // address: $BE810F becomes $BE8110, and S ends at $01FF. The three bytes and this S must
        // therefore be changed together.
        e.s = 0x01FC;
        wram_byte(0x01FD, 0x0F);
        wram_byte(0x01FE, 0x81);
        wram_byte(0x01FF, 0xBE);
        return e;
    }
    void hero(uint16_t index, uint16_t control) {
        // The index is already a byte offset into the word tables: hero index 0 uses slot 2, and
        // hero index 2 uses slot 4.
        const uint16_t slot = static_cast<uint16_t>(index + 2);
        wram_word(wram::HeroIndex, index);
        wram_word(wram::CurrentSpriteSlot, slot);
        // Bit 15 of the control word marks the automatic hero. The cases use $8000 against $7FFF
        // to show that the other fifteen bits don't count.
        wram_word(wram::SpriteControl + slot, control);
    }
    // Returns A as it stood at the engine's entry, or -1 if the engine was never reached. Zero
    // can't mean "none" here, since it would be a possible value of A.
    static int animation(const Outcome& o) {
        int a = -1;
        for (const auto& c : o.calls)
            if (c.target == lbl::Player_SetAnimation.addr) {
                // A second start records a failure but doesn't end the loop, so the value returned
                // is then that of the last start.
                EXPECT_EQ(a, -1) << "two animation starts";
                a = c.a;
            }
        return a;
    }
    static bool probed(const Outcome& o) {
        for (const auto& c : o.calls)
            if (c.target == lbl::CODE_BFAC00.addr) return true;
        return false;
    }
    bool ledge_ = false;
};

TEST_F(HeroAnimationChoiceTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BEA527", "CODE_BEA514", "CODE_BEA592", "CODE_BE9A6D"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// The first row sets every gate and still expects 3, so the height must be tested first. The next
// three rows keep point 3, which would start animation 3 by itself; their -1 therefore proves that
// the gate under test stopped the choice.
TEST_F(HeroAnimationChoiceTest, FollowerChoosesFromTheTrail) {
    const struct {
        const char* name;
        uint16_t height, game_flags, hero_flags, recorded, point;
        int animation;
    } cases[] = {
        {"active hero in the air", 0x0008, 0x2000, 0x0008, 1, 0, 3},
        {"bit 13 of the game flags", 0, 0x2000, 0, 0, 3, -1},
        {"just placed", 0, 0, 0x0008, 0, 3, -1},
        {"recorded animation listed", 0, 0, 0, 1, 3, -1},
        {"point 3", 0, 0, 0, 0, 3, 3},
        {"point 2", 0, 0, 0, 0, 2, 2},
        {"point $49", 0, 0, 0, 0, 0x49, 3},
        {"point $26", 0, 0, 0, 0, 0x26, 2},
        {"point $27", 0, 0, 0, 0, 0x27, 2},
        {"point $28", 0, 0, 0, 0, 0x28, 2},
        {"point $18", 0, 0, 0, 0, 0x18, 2},
        {"point 1", 0, 0, 0, 0, 1, -1},
        {"point $29", 0, 0, 0, 0, 0x29, -1},
        {"point $0103", 0, 0, 0, 0, 0x0103, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(kTrailHeight, c.height);
        wram_word(wram::GameStateFlags, c.game_flags);
        wram_word(wram::HeroFlags, c.hero_flags);
        wram_word(kTrailAnimation, c.recorded);
        wram_word(kTrailPointAnimation, c.point);
        Outcome o = run_differential(lbl::CODE_BEA527, script_call());
        EXPECT_EQ(animation(o), c.animation);
        // The JSL entry takes S from $01FF to $01FC, and the routine's RTL gives the three bytes
        // back. Any other value means an unbalanced push or pull.
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BEA527, script_call());
    }
}

// The automatic row sets the ledge on purpose: with no probe and no start, it shows that the
// control bit is tested before the probe is called.
TEST_F(HeroAnimationChoiceTest, LedgeCheckOfAStandingHero) {
    const struct {
        const char* name;
        uint16_t control;
        bool ledge, probes;
        int animation;
    } cases[] = {
        {"automatic hero", 0x8000, true, false, -1},
        {"no ledge", 0x7FFF, false, true, -1},
        {"ledge", 0x0000, true, true, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero(0, c.control);
        ledge_ = c.ledge;
        Outcome o = run_differential(lbl::CODE_BEA514, script_call());
        EXPECT_EQ(probed(o), c.probes);
        EXPECT_EQ(animation(o), c.animation);
        expect_every_yield_resumes(lbl::CODE_BEA514, script_call());
    }
}

// The target's size must reach $0060: $FFA1 is -$005F and does nothing, $FFA0 is -$0060 and
// counts. A target against the facing (attribute bit 14 set is left) gives 6, even when held and
// fast. Otherwise 2 needs hero flag bit 2 and a speed of at least $0200 either way, and the rest
// give 3. $8000 negates to itself and still counts as large.
TEST_F(HeroAnimationChoiceTest, SpeedChoiceByTargetSpeedFacingAndHeldButton) {
    const struct {
        const char* name;
        uint16_t target, attributes, flags, speed;
        int animation;
    } cases[] = {
        {"no target", 0x0000, 0x0000, 0, 0, -1},
        {"target $005F", 0x005F, 0x0000, 0, 0, -1},
        {"target -$005F", 0xFFA1, 0x4000, 0, 0, -1},
        {"target $0060", 0x0060, 0x0000, 0, 0, 3},
        {"target -$0060 facing right", 0xFFA0, 0x0000, 0, 0, 6},
        {"target -$0060 facing left", 0xFFA0, 0x4000, 0, 0, 3},
        {"target $0100 facing left", 0x0100, 0x4000, 0x0004, 0x0300, 6},
        {"target $8000 facing right", 0x8000, 0x0000, 0, 0, 6},
        {"held, speed $01FF", 0x0100, 0x0000, 0x0004, 0x01FF, 3},
        {"held, speed -$01FF", 0x0100, 0x0000, 0x0004, 0xFE01, 3},
        {"held, speed $0200", 0x0100, 0x0000, 0x0004, 0x0200, 2},
        {"held, speed -$0200", 0x0100, 0x0000, 0x0004, 0xFE00, 2},
        {"held, speed $8000", 0x0100, 0x0000, 0x0004, 0x8000, 2},
        {"not held, fast", 0x0100, 0x0000, 0xFFFB, 0x0400, 3},
        {"other attribute bits", 0x0100, 0xBFFF, 0x0004, 0x0400, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second hero is used here, so slot tables are written at +4 but HeroFlags at +2. A
        // routine that mixed up slot and hero index would read the wrong word.
        hero(2, 0x7FFF);
        wram_word(wram::SpriteXTargetSpeed + 4, c.target);
        wram_word(wram::SpriteAttributes + 4, c.attributes);
        wram_word(wram::HeroFlags + 2, c.flags);
        wram_word(wram::SpriteXSpeed + 4, c.speed);
        // X must agree with the slot that hero(2) stored, so the default of 2 won't do.
        Outcome o = run_differential(lbl::CODE_BEA592, script_call(4));
        EXPECT_EQ(animation(o), c.animation);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BEA592, script_call(4));
    }
}

TEST_F(HeroAnimationChoiceTest, AutomaticHeroGoesOnInTheFollowerChoice) {
    // The tail branch: CODE_BEA527's RTL returns to CODE_BEA592's caller.
    hero(0, 0x8000);
    wram_word(wram::SpriteXTargetSpeed + 2, 0x0400); // not read
    wram_word(kTrailHeight, 1);
    Outcome o = run_differential(lbl::CODE_BEA592, script_call());
    EXPECT_EQ(animation(o), 3);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // M0X0 is the variant for 16-bit accumulator and index registers. Running it directly checks
    // that the tail branch also ends as a plain return, with the stack balanced.
    Outcome d = run_direct(CODE_BEA592_M0X0, lbl::CODE_BEA592, script_call());
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BEA592, script_call());
}

// The automatic row has no ledge, so the driven path would start 1. Getting 3 without a probe
// shows that the follower choice was taken instead.
TEST_F(HeroAnimationChoiceTest, LedgeStandKeepsTheAnimationOnlyAtTheLedge) {
    const struct {
        const char* name;
        uint16_t control;
        bool ledge, probes;
        int animation;
    } cases[] = {
        {"at the ledge", 0x7FFF, true, true, -1},
        {"off the ledge", 0x0000, false, true, 1},
        {"automatic: the follower choice", 0x8000, false, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero(0, c.control);
        ledge_ = c.ledge;
        wram_word(kTrailHeight, 1); // the follower choice gives 3
        Outcome o = run_differential(lbl::CODE_BE9A6D, script_call());
        EXPECT_EQ(probed(o), c.probes);
        EXPECT_EQ(animation(o), c.animation);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BE9A6D, script_call());
    }
}

TEST_F(HeroAnimationChoiceTest, DispatchTableEntriesEndInAJumpToThePoppedAddress) {
    // Frame kind 0: a balanced RTL ends in recomp_goto to the popped address,
    // which has no label here: the frame ends as a return three bytes up.
    const struct {
        const KitLabel* label;
        RecompVariant variant;
        uint16_t control;
        int animation;
    } cases[] = {
        {&lbl::CODE_BE9A6D, CODE_BE9A6D_M0X0, 0x0000, 1},
        {&lbl::CODE_BE9A6D, CODE_BE9A6D_M0X0, 0x8000, 3},
        {&lbl::CODE_BEA592, CODE_BEA592_M0X0, 0x0000, 3},
        {&lbl::CODE_BEA592, CODE_BEA592_M0X0, 0x8000, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->name);
        hero(0, c.control);
        wram_word(kTrailHeight, 1);
        // All rows share one world. $0100 is above the $0060 limit and gives the driven speed
        // choice its 3, the height of 1 gives the automatic rows theirs, and ledge_ stays false,
        // so the driven ledge stand starts 1.
        wram_word(wram::SpriteXTargetSpeed + 2, 0x0100);
        Outcome d = run_direct(c.variant, *c.label, dispatch_entry());
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.cpu.s, 0x01FF);
        EXPECT_EQ(animation(d), c.animation);
    }
}

} // namespace
