// The boss's state dispatcher CODE_B6D922 and its states of bank $B6: the
// entry step, the hittable, exit and blinking movement states, the
// animation-only, standing and airborne states, the facing and target-speed
// helpers; a scenario of an entering boss that is hit, blinks to the end and
// touches a hero.
#include "boss_behaviours_i_fixture.h"

namespace {

using namespace boss_i;

// ---- Dispatcher -------------------------------------------------------------

class BossDispatcherTest : public BossITest {
protected:
    void SetUp() override {
        BossITest::SetUp();
        for (const KitLabel* s : kStates) stub(*s, StubReturn::kRtl);
    }
};

TEST_F(BossDispatcherTest, EveryStateReachesItsRoutineWithTheSlotInY) {
    for (uint16_t state = 0; state < 15; ++state) {
        SCOPED_TRACE(state);
        wram_word(kState + kBoss, state);
        Outcome o = run_differential(lbl::CODE_B6D922, frame_entry());
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, kStates[state]->addr);
        EXPECT_EQ(o.calls[0].y, kBoss);
        EXPECT_EQ(o.calls[0].x, 2 * state);
        EXPECT_EQ(o.calls[0].a, 2 * state);
        EXPECT_EQ(o.calls[0].s, 0x01FC); // the sprite pass's long return only
    }
}

TEST_F(BossITest, DispatcherResumesFromEveryBlock) {
    // State 5 runs CODE_B6DB04, which calls the translated facing and hit handler.
    wram_word(kState + kBoss, 5);
    Entry e = frame_entry();
    e.tail_jump = false; // the stand-in's jump would be a stop of its own
    const auto points = yield_points(lbl::CODE_B6D922, e);
    ASSERT_GT(points.size(), 1u); // every block is a stop
    EXPECT_EQ(points[0].block, 0xB6D922u);
    expect_every_yield_resumes(lbl::CODE_B6D922, e);
}

// ---- Target speed and facing ---------------------------------------------

TEST_F(BossITest, TargetSpeedFromMagnitude) {
    const struct {
        uint16_t magnitude, attr, target;
    } cases[] = {{0x0000, 0x4000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0x8000, 0x4000, 0x8000},
                 {0x0300, 0x0000, 0x0300}, {0x0200, 0x4000, 0xFE00}, {0x0200, 0xBFFF, 0x0200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.magnitude);
        wram_word(kAttr + kBoss, c.attr);
        Entry e = state_entry(0);
        e.a = c.magnitude;
        e.x = kBoss;
        Outcome o = run_differential(lbl::CODE_B6DAF0, e);
        EXPECT_EQ(word(o, kTarget + kBoss), c.target);
    }
}

TEST_F(BossITest, FacingFromHorizontalSpeed) {
    const struct {
        uint16_t speed, attr, after;
    } cases[] = {{0x0000, 0x4123, 0x4123}, {0x0000, 0x0123, 0x0123}, {0xFFFF, 0x0123, 0x4123},
                 {0x0001, 0xC123, 0x8123}, {0x8000, 0xBFFF, 0xFFFF}, {0x7FFF, 0xFFFF, 0xBFFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        wram_word(kXSpeed + kBoss, c.speed);
        wram_word(kAttr + kBoss, c.attr);
        Entry e = near_entry();
        e.x = 0x7777;
        Outcome o = run_differential(lbl::CODE_B6DBE7, e);
        EXPECT_EQ(word(o, kAttr + kBoss), c.after);
    }
}

// ---- Ground and airborne states ---------------------------------------------

TEST_F(BossITest, AnimationOnlyStateTouchesNoEvent) {
    wram_word(kEvent + kBoss, 1);
    Outcome o = run_differential(lbl::CODE_B6DAFD, state_entry(4));
    EXPECT_EQ(call_names(o), (Names{"CODE_B6FB74", "Anim_Advance"}));
    EXPECT_EQ(word(o, kEvent + kBoss), 1);
    EXPECT_EQ(word(o, 0x1A69), 0x0040);
}

TEST_F(BossITest, StandingStateFacesAnimatesThenRunsTheHitHandler) {
    wram_word(kXSpeed + kBoss, 0xFF00);
    anim_ = [](RecompCpu* cpu) { wr(cpu, kEvent + kBoss, 0x0009); }; // a callback's event: code 1
    wram_word(kClasses + kBoss, 7);
    wram_word(kY + kHero, 0x0140);
    Outcome o = run_differential(lbl::CODE_B6DB04, state_entry(5));
    EXPECT_EQ(call_names(o), (Names{"CODE_B6FB74", "Anim_Advance", "Player_GetIndexOffset_Far",
                                    "Sound_QueueSFX_Far", "Anim_Start"}));
    EXPECT_EQ(word(o, kAttr + kBoss), 0x4000);
    EXPECT_EQ(word(o, kTimer + kBoss), 15); // the handler saw the event the animation left
}

TEST_F(BossITest, AirborneStateStepsBackOnTheGround) {
    for (uint16_t ground : {0x0000, 0x0001, 0x0003, 0x0002}) {
        SCOPED_TRACE(ground);
        wram_word(kState + kBoss, 6);
        wram_word(kClasses + kBoss, 7);
        wram_word(kMove + kBoss, 0x0012);
        move_ = [ground](RecompCpu* cpu) {
            wr(cpu, kGround + kBoss, ground);
            wr(cpu, kXSpeed + kBoss, 0x0100);
            wr(cpu, kAttr + kBoss, 0x4000);
        };
        Outcome o = run_differential(lbl::CODE_B6DB14, state_entry(6));
        EXPECT_EQ(call_names(o), (Names{"CODE_B6FB74", "CODE_BFC703", "Player_CallStateRoutine_Far", "Anim_Advance"}));
        ASSERT_GE(o.calls.size(), 3u);
        EXPECT_EQ(o.calls[2].a, 0x0012);
        EXPECT_EQ(word(o, kState + kBoss), (ground & 1) ? 5 : 6);
        EXPECT_EQ(word(o, kAttr + kBoss), 0x0000); // faced the way the move went
    }
}

// ---- Entry, hittable, exit and blinking movement states ----------------------

constexpr uint16_t kLinked = 0x0020;

TEST_F(BossITest, EntryFrameTakesTheLinkAndRunsTheLinkedSpritesMove) {
    wram_word(kLink + kBoss, kLinked);
    wram_word(kX + kLinked, 0x0345);
    wram_word(kMove + kLinked, 0x0007);
    wram_word(kMove + kBoss, 0x0011);
    wram_word(kTarget + kBoss, 0x0100);
    Outcome o = run_differential(lbl::CODE_B6D94A, state_entry(0));
    EXPECT_EQ(word(o, kLinkSaved + kBoss), kLinked);
    EXPECT_EQ(word(o, kLink + kBoss), 0x0345);
    EXPECT_EQ(word(o, kState + kBoss), 1);
    ASSERT_EQ(call_names(o)[0], "Player_CallStateRoutine_Far");
    EXPECT_EQ(o.calls[0].a, 0x0007); // the quirk: $152D of the linked sprite
    // The next frame the dispatcher gives the boss slot.
    Outcome n = run_translated(lbl::CODE_B6D922, next(o, frame_entry()));
    ASSERT_FALSE(n.calls.empty());
    ASSERT_GE(n.calls.size(), 1u);
    EXPECT_EQ(n.calls[0].a, 0x0011);
}

TEST_F(BossITest, HittableStateHit) {
    const struct {
        uint16_t timer, frame_saved;
        const char* what;
    } cases[] = {{0, 0x0024, "not blinking"}, {57, 0x0024, "blinking: restarted"}, {1, 0x0024, "blink ends"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kTimer + kBoss, c.timer);
        wram_word(kSaved + kBoss, c.frame_saved);
        wram_word(kClasses + kBoss, 7);
        wram_word(kXSpeed + kBoss, 0x0200);
        wram_word(kTarget + kBoss, 0x0200);
        wram_word(kEvent + kBoss, 0x0020);
        Outcome o = run_differential(lbl::CODE_B6D95B, state_entry(1));
        EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BFC6C9", "Anim_Start"}));
        ASSERT_GE(o.calls.size(), 4u);
        EXPECT_EQ(o.calls[3].a, 0x018F);
        EXPECT_EQ(word(o, kTimer + kBoss), 120);
        EXPECT_EQ(word(o, kSaved + kBoss), 0);
        EXPECT_EQ(word(o, kClasses + kBoss), 0);
        EXPECT_EQ(word(o, kXSpeed + kBoss), 0);
        EXPECT_EQ(word(o, kTarget + kBoss), 0);
        EXPECT_EQ(word(o, kState + kBoss), 3);
    }
}

TEST_F(BossITest, HittableStateTouchBlinkAndSpeedReload) {
    const struct {
        uint16_t timer, target, magnitude, attr, hero_x;
        bool touch;
        uint16_t attr_after, target_after, classes_after;
        Names calls;
    } cases[] = {
        // A touch turns the boss toward the hero; at equal x it faces right.
        {0, 0, 0x0180, 0x4000, 0x0100, true, 0x0000, 0, 7, {"CODE_BFC766", "Anim_Start"}},
        {0, 0, 0x0180, 0x0000, 0x00FF, true, 0x4000, 0, 7, {"CODE_BFC766", "Anim_Start"}},
        // No touch, target 0: reloaded from the magnitude by the facing.
        {0, 0, 0x0180, 0x4000, 0x0100, false, 0x4000, 0xFE80, 7, {"CODE_BFC766"}},
        {0, 0, 0x0180, 0x0000, 0x0100, false, 0x0000, 0x0180, 7, {"CODE_BFC766"}},
        // A target that is not 0 stays.
        {0, 0x0333, 0x0180, 0x0000, 0x0100, false, 0x0000, 0x0333, 7, {"CODE_BFC766"}},
        // Blinking: no contact test; the blink's end gives class 1.
        {5, 0, 0x0180, 0x0000, 0x0100, true, 0x0000, 0x0180, 7, {}},
        {1, 0, 0x0180, 0x0000, 0x0100, true, 0x0000, 0, 1, {"CODE_BFC766", "Anim_Start"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timer << " " << c.attr << " " << c.touch << " " << c.target);
        wram_word(kTimer + kBoss, c.timer);
        wram_word(kTarget + kBoss, c.target);
        wram_word(kMagnitude + kBoss, c.magnitude);
        wram_word(kAttr + kBoss, c.attr);
        wram_word(kClasses + kBoss, 7);
        wram_word(kX + kBoss, 0x0100);
        wram_word(kX + kHero, c.hero_x);
        touch_ = c.touch;
        Outcome o = run_differential(lbl::CODE_B6D95B, state_entry(1));
        Names want{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BFC6C9"};
        want.insert(want.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(call_names(o), want);
        if (c.touch && !c.calls.empty()) {
            ASSERT_FALSE(o.calls.empty());
            EXPECT_EQ(o.calls.back().a, 0x0109);
        }
        EXPECT_EQ(word(o, kAttr + kBoss), c.attr_after);
        EXPECT_EQ(word(o, kTarget + kBoss), c.target_after);
        EXPECT_EQ(word(o, kClasses + kBoss), c.classes_after);
        EXPECT_EQ(word(o, kState + kBoss), 0);
    }
}

TEST_F(BossITest, ExitStateAlwaysMovesByRoutine100) {
    wram_word(kMove + kBoss, 0x0005);
    Outcome o = run_differential(lbl::CODE_B6D9F0, state_entry(2));
    EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
    ASSERT_GE(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 100);
}

TEST_F(BossITest, BlinkingMoveKeepsOnlyANegativeVerticalSpeed) {
    const struct {
        uint16_t before, moved, after;
    } cases[] = {{0xFE00, 0x0000, 0xFE00}, {0xFE00, 0x0100, 0xFE00}, {0xFE00, 0xFC00, 0xFC00},
                 {0x0200, 0xFF00, 0xFF00}, {0x0200, 0x0300, 0x0200}, {0x0000, 0x7FFF, 0x0000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moved);
        wram_word(kYSpeed + kBoss, c.before);
        wram_word(kMove + kBoss, 0x0009);
        wram_word(kTimer + kBoss, 1);
        wram_word(kClasses + kBoss, 0);
        const uint16_t moved = c.moved;
        move_ = [moved](RecompCpu* cpu) { wr(cpu, kYSpeed + kBoss, moved); };
        Outcome o = run_differential(lbl::CODE_B6D9FF, state_entry(3));
        EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far", "Anim_Advance"}));
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0x0009);
        EXPECT_EQ(word(o, kYSpeed + kBoss), c.after);
        EXPECT_EQ(word(o, kClasses + kBoss), 1); // the blink ended
    }
}

// ---- Scenario ----------------------------------------------------------------

// A boss enters (state 0), is hit by an event of $20 (state 3, the blinking
// movement state in this table), blinks for 120 frames to the end with its
// frame back and collision class 1, and is then put back in the hittable
// state, where it touches a hero.
TEST_F(BossITest, EnteringBossIsHitBlinksToTheEndAndTouchesAHero) {
    wram_word(kLink + kBoss, kLinked);
    wram_word(kX + kLinked, 0x0400);
    wram_word(kX + kBoss, 0x0420);
    wram_word(kFrame + kBoss, 0x0028);
    wram_word(kMagnitude + kBoss, 0x0100);
    wram_word(kClasses + kBoss, 7);
    Outcome o = run_translated(lbl::CODE_B6D922, frame_entry());
    EXPECT_EQ(word(o, kState + kBoss), 1);
    EXPECT_EQ(word(o, kTarget + kBoss), 0x0100);

    o.wram[kEvent + kBoss] = 0x20;
    Outcome hit = run_translated(lbl::CODE_B6D922, next(o, frame_entry()));
    EXPECT_EQ(word(hit, kState + kBoss), 3);
    EXPECT_EQ(word(hit, kTimer + kBoss), 120);
    ASSERT_FALSE(hit.calls.empty());
    EXPECT_EQ(call_names(hit).back(), "Anim_Start");

    Outcome cur = hit;
    int hidden = 0;
    for (int f = 0; f < 120; ++f) {
        Outcome n = run_translated(lbl::CODE_B6D922, next(cur, frame_entry()));
        if (word(n, kFrame + kBoss) == 0) ++hidden;
        cur = n;
    }
    EXPECT_EQ(hidden, 30);
    EXPECT_EQ(word(cur, kTimer + kBoss), 0);
    EXPECT_EQ(word(cur, kFrame + kBoss), 0x0028);
    EXPECT_EQ(word(cur, kClasses + kBoss), 1);

    cur.wram[kState + kBoss] = 1;
    set_word(cur, kX + kHero, 0x0410);
    touch_ = true;
    Outcome t = run_translated(lbl::CODE_B6D922, next(cur, frame_entry()));
    ASSERT_FALSE(t.calls.empty());
    EXPECT_EQ(call_names(t).back(), "Anim_Start");
    EXPECT_EQ(t.calls.back().a, 0x0109);
    EXPECT_EQ(word(t, kAttr + kBoss) & 0x4000, 0x4000); // the hero is to its left
}

} // namespace
