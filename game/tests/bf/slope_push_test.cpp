// The slope speed offset: CODE_BFA575 with its strong push CODE_BFA60C, the
// unreferenced medium push CODE_BFA667, and the hero's form CODE_BFA555
// that starts the slide (Player_SetAnimation answers as a stub).
#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// The slot these tests seed and look up. It is unlike the X and Y values given on entry, so a
// returned 0x0010 can only have been loaded by the routine.
constexpr uint16_t kSlot = 0x0010;
// The words are made up, with a distinct value for each class. The table cases below expect class
// 3's 0x0133 on the higher side and its negation, 0x10000 - 0x0133 = 0xFECD, on the lower side.
constexpr uint16_t kTable[7] = {0x0000, 0x0011, 0x0022, 0x0133, 0x0044, 0x0055, 0x0066};

class SlopePushTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFA575, lbl::CODE_BFA60C, lbl::CODE_BFA667, lbl::CODE_BFA555});
        // Seven words end right before 0xBFA5FE + 2 * 7 = 0xBFA60C. An eighth would overwrite the
        // strong push's own code, and the class 7 cases depend on reading 0x083C from there.
        for (int i = 0; i < 7; ++i) rom_word(0xBFA5FE + 2 * i, kTable[i]); // entry 7 is CODE_BFA60C's bytes
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 2);
        wram_word(wram::SceneMode, 1);
        wram_word(wram::SlopeClassLimit, 6);
        wram_word(wram::SpriteCollisionFlags + kSlot, 0x0001);
        wram_word(wram::SpriteXTargetSpeed + kSlot, 0);
        wram_word(wram::SpriteXSpeed + kSlot, 0);
        // A marker for "not written". Cases where a speed opposes the push expect it back
        // unchanged, which tells them from cases that store 0. The case loop does not seed it
        // again, so each run has to start from this value.
        wram_word(wram::SlopeSpeedOffset + kSlot, 0x7777);
        wram_word(wram::SpriteState + kSlot, 0x0004);
        wram_word(wram::HeroAnimation + 2, 0x0017);
        wram_word(wram::HeroLinkedSlot + 2, 0);
        // X and Y hold values that are no slot. CODE_BFA575 must take its slot from
        // CurrentSpriteSlot, and an untouched Y shows that the table path was not run.
        entry.x = 0x0F0F;
        entry.y = 0x0E0E;
        // With carry set beforehand, a returned 0 has to come from the routine itself.
        entry.flags = 0x01; // carry set on entry
    }
    Entry entry;
};

// The surface word carries the class in its low bits and the side in bit 7: 0x0086 is class 6 on
// the higher side, 0x0006 the same class on the lower. Classes from the limit up are steep.
TEST_F(SlopePushTest, OffsetByGroundSceneModeClassSideAndSpeeds) {
    struct Case {
        const char* what;
        uint16_t flags, scene, limit, surface, target, speed;
        uint16_t offset;
        // Set only when a steep push was stored (0x0180 or 0x0500, or their negations). A table
        // offset returns 0 here although it is a nonzero speed.
        uint8_t carry;
        uint16_t y; // Y on return
    };
    // For a steep class, either the target speed or the X speed opposing the push is enough to
    // leave the offset alone. On the lower side a target of 0 or 0xFF00 lets the push through, but
    // 0x8000 blocks it although its sign bit is set. In scene modes 4 and 9 the steep push is
    // 0x0500 or its negation 0xFB00 instead of 0x0180 or 0xFE80, and lower classes use the table.
    const Case cases[] = {
        {"sprite top carried over", 0x1001, 1, 6, 0x0086, 0, 0, 0x0000, 0, 0x0E0E},
        {"in the air, scene mode 4", 0x0000, 4, 6, 0x0086, 0, 0, 0x0000, 0, 0x0E0E},
        {"class 5 below the limit", 0x0001, 1, 6, 0x0085, 0, 0, 0x0000, 0, 0x0E0E},
        {"steep, toward higher X, standing", 0x0001, 1, 6, 0x0086, 0, 0, 0x0180, 1, 0x0E0E},
        {"steep, toward lower X, standing", 0x0101, 1, 6, 0x0006, 0, 0, 0xFE80, 1, 0x0E0E},
        {"steep, turned against the push", 0x0001, 1, 6, 0x0087, 0x0200, 0xFF80, 0x7777, 0, 0x0E0E},
        {"lower side, target $8000", 0x0001, 1, 6, 0x0006, 0x8000, 0, 0x7777, 0, 0x0E0E},
        {"lower side, target $0001", 0x0001, 1, 6, 0x0006, 0x0001, 0, 0x7777, 0, 0x0E0E},
        {"lower side, both $FF00", 0x0001, 1, 6, 0x0007, 0xFF00, 0xFF00, 0xFE80, 1, 0x0E0E},
        {"lower side, X speed $0100 against", 0x0001, 1, 6, 0x0006, 0, 0x0100, 0x7777, 0, 0x0E0E},
        {"higher side, target $FF00 against", 0x0001, 1, 6, 0x0086, 0xFF00, 0, 0x7777, 0, 0x0E0E},
        {"higher side, both $7FFF", 0x0001, 1, 6, 0x0086, 0x7FFF, 0x7FFF, 0x0180, 1, 0x0E0E},
        {"limit 5: class 5 is steep", 0x0001, 8, 5, 0x0085, 0, 0, 0x0180, 1, 0x0E0E},
        {"scene 4, class 3, lower side", 0x0001, 4, 6, 0x0003, 0, 0, 0xFECD, 0, kSlot},
        {"scene 4, class 3, higher side", 0x0001, 4, 6, 0x0083, 0, 0, 0x0133, 0, kSlot},
        {"scene 9, class 0 stays 0", 0x0001, 9, 6, 0x0000, 0, 0, 0x0000, 0, kSlot},
        {"scene 4, class 7 reads the code bytes", 0x0001, 4, 6, 0x0087, 0, 0, 0x083C, 0, kSlot},
        {"scene 4, class 7, lower side", 0x0001, 4, 6, 0x0007, 0, 0, 0xF7C4, 0, kSlot},
        {"scene 9, steep class, higher side", 0x0001, 9, 6, 0x0086, 0x0100, 0, 0x0500, 1, 0x0E0E},
        {"scene 9, steep class, X speed against", 0x0001, 9, 6, 0x0086, 0x0100, 0xFF00, 0x7777, 0, 0x0E0E},
        {"scene 9, steep class, higher side, target against", 0x0001, 9, 6, 0x0086, 0xFF00, 0, 0x7777, 0, 0x0E0E},
        {"scene 4, steep class, lower side, target against", 0x0001, 4, 6, 0x0006, 0x0100, 0xFF00, 0x7777, 0, 0x0E0E},
        {"scene 4, steep class, lower side", 0x0001, 4, 6, 0x0006, 0, 0xFF00, 0xFB00, 1, 0x0E0E},
        {"scene 4, steep class, lower side, moving up", 0x0001, 4, 6, 0x0006, 0, 0x0001, 0x7777, 0, 0x0E0E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All six inputs are written for each case, so no case depends on what the one before it
        // left.
        wram_word(wram::SpriteCollisionFlags + kSlot, c.flags);
        wram_word(wram::SceneMode, c.scene);
        wram_word(wram::SlopeClassLimit, c.limit);
        wram_word(wram::SpriteSurface + kSlot, c.surface);
        wram_word(wram::SpriteXTargetSpeed + kSlot, c.target);
        wram_word(wram::SpriteXSpeed + kSlot, c.speed);
        Outcome o = run_differential(lbl::CODE_BFA575, entry);
        EXPECT_EQ(word(o, wram::SlopeSpeedOffset + kSlot), c.offset);
        EXPECT_EQ(o.cpu.flag_c, c.carry);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, c.y);
    }
}

TEST_F(SlopePushTest, CyclesAndYieldsOfThePushPaths) {
    // Scene mode 1, steep, higher side, standing: $A575 (taken), $A587,
    // $A58E, $A593 (taken), $A59F (taken), $A5BB, $A5C0, $A5C5.
    wram_word(wram::SpriteSurface + kSlot, 0x0086);
    // The terms follow the blocks listed above, with 1 added for each taken branch: the sum is 89
    // cycles, times 6 is 534 clocks. Both speeds are still 0 from the set-up, which this path
    // needs.
    EXPECT_EQ(run_direct(CODE_BFA575_M0X0, lbl::CODE_BFA575, entry).clocks,
              (17u + 1 + 9 + 5 + 14 + 1 + 10 + 1 + 7 + 7 + 17) * 6);
    expect_every_yield_resumes(lbl::CODE_BFA575, entry);
    // Scene mode 4, class 3, higher side: $A575 (taken), $A587 (taken),
    // $A5DE, $A5E8 (taken), $A5F9.
    wram_word(wram::SceneMode, 4);
    wram_word(wram::SpriteSurface + kSlot, 0x0083);
    // 78 cycles, or 468 clocks. The lookup path tests neither speed, so only the scene mode and
    // the surface had to change.
    EXPECT_EQ(run_direct(CODE_BFA575_M0X0, lbl::CODE_BFA575, entry).clocks,
              (17u + 1 + 9 + 1 + 14 + 21 + 1 + 14) * 6);
    expect_every_yield_resumes(lbl::CODE_BFA575, entry);
    // Scene mode 9, steep class, into CODE_BFA60C: $A575 (taken), $A587,
    // $A58E (taken), $A5DE (taken), $A60C (taken), $A625, $A62A, $A62F.
    wram_word(wram::SceneMode, 9);
    wram_word(wram::SpriteSurface + kSlot, 0x0086);
    // 87 cycles, or 522 clocks. The branch at $A587 is not taken here, unlike for class 3, because
    // class 6 reaches the limit of 6.
    EXPECT_EQ(run_direct(CODE_BFA575_M0X0, lbl::CODE_BFA575, entry).clocks,
              (17u + 1 + 9 + 5 + 1 + 14 + 1 + 7 + 1 + 7 + 7 + 17) * 6);
    expect_every_yield_resumes(lbl::CODE_BFA575, entry);
}

TEST_F(SlopePushTest, MediumPushIgnoresTheSide) {
    // This routine takes its slot from X, so the set-up's 0x0F0F would send its reads and writes
    // to the wrong words.
    entry.x = kSlot;
    struct Case {
        uint16_t surface, target, speed, offset;
        uint8_t carry;
    };
    // Surfaces 0x0080 and 0x0000 both give 0xFD00, which is -0x0300. The last two cases oppose the
    // push with one speed each, and either one alone prevents the write.
    const Case cases[] = {
        {0x0080, 0, 0, 0xFD00, 1},        {0x0000, 0xFF00, 0xFF00, 0xFD00, 1},
        {0x0080, 0x0100, 0, 0x7777, 0},   {0x0080, 0, 0x0001, 0x7777, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "surface " << c.surface << " target " << c.target << " speed " << c.speed);
        wram_word(wram::SpriteSurface + kSlot, c.surface);
        wram_word(wram::SpriteXTargetSpeed + kSlot, c.target);
        wram_word(wram::SpriteXSpeed + kSlot, c.speed);
        Outcome o = run_differential(lbl::CODE_BFA667, entry);
        EXPECT_EQ(word(o, wram::SlopeSpeedOffset + kSlot), c.offset);
        EXPECT_EQ(o.cpu.flag_c, c.carry);
        EXPECT_EQ(o.cpu.y, 0x0E0E);
    }
    // The last case left an X speed of 1, which stops the push early. Clearing it restores the
    // full path that the count of 45 cycles (270 clocks) belongs to.
    wram_word(wram::SpriteSurface + kSlot, 0x0080);
    wram_word(wram::SpriteXTargetSpeed + kSlot, 0);
    wram_word(wram::SpriteXSpeed + kSlot, 0);
    EXPECT_EQ(run_direct(CODE_BFA667_M0X0, lbl::CODE_BFA667, entry).clocks, (10u + 9 + 9 + 17) * 6);
    expect_every_yield_resumes(lbl::CODE_BFA667, entry);
}

TEST_F(SlopePushTest, HeroSlideStartsOnASteepPushOnly) {
    struct Case {
        const char* what;
        uint16_t scene, surface, animation, linked;
        bool slides;
    };
    // The table push does not start a slide: the offset test shows it storing 0x0133 with carry
    // clear, while the steep pushes return carry set. Animation 0x0018 or a nonzero linked slot
    // also prevents the slide.
    const Case cases[] = {
        {"steep push", 1, 0x0086, 0x0017, 0, true},
        {"already sliding", 1, 0x0086, 0x0018, 0, false},
        {"holding a sprite", 1, 0x0086, 0x0017, 0x0012, false},
        {"no push", 1, 0x0085, 0x0017, 0, false},
        {"table push in scene mode 4", 4, 0x0083, 0x0017, 0, false},
        {"strong push in scene mode 4", 4, 0x0086, 0x0017, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SceneMode, c.scene);
        wram_word(wram::SpriteSurface + kSlot, c.surface);
        wram_word(wram::HeroAnimation + 2, c.animation);
        wram_word(wram::HeroLinkedSlot + 2, c.linked);
        Outcome o = run_differential(lbl::CODE_BFA555, entry);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), c.slides ? 0 : 4);
        // A fatal check, because the lines below index calls[0], which does not exist if no call
        // was recorded.
        ASSERT_EQ(o.calls.size(), c.slides ? 1u : 0u);
        if (c.slides) {
            // Player_SetAnimation gets the animation in A, the sprite slot in X and the hero index
            // in Y; the 2 is the HeroIndex from the set-up.
            EXPECT_EQ(o.calls[0].a, 0x0015);
            EXPECT_EQ(o.calls[0].x, kSlot);
            EXPECT_EQ(o.calls[0].y, 2);
        }
    }
    // The last case left scene mode 4. These words bring back the ordinary steep push, so the
    // yields are checked along the path that starts the slide and calls the stub.
    wram_word(wram::SceneMode, 1);
    wram_word(wram::SpriteSurface + kSlot, 0x0086);
    wram_word(wram::HeroAnimation + 2, 0x0017);
    wram_word(wram::HeroLinkedSlot + 2, 0);
    expect_every_yield_resumes(lbl::CODE_BFA555, entry);
}

} // namespace
