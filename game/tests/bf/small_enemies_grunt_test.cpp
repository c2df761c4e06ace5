// The basic reptile grunt (sprite type $05): the state dispatch through its
// table, the active frame (hit codes 1 and $20 defeat after the move and
// the animation, other codes are cleared and the frame goes on), the hurt
// rules of its contact test, the knocked-out frame, the wake test against
// the camera word, the dormant state, the yield policy, and a scenario
// over frames from waiting to removal. The hit test and the contact test
// run for real; the movement, animation, off-screen and spawn callees are
// recording stubs.
#include "small_enemies_fixture.h"
#include "wram/animation.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_enemies;
using namespace wram;
using namespace wram::sprite_states;

// The table takes four words, $F0EE to $F0F5, so the first state routine at $F0F6 begins right
// behind it. A state's word lies at this address plus twice the state: state 3 reads $F0F4.
constexpr uint32_t kTable = 0xBFF0EE;

// Each test gets a fresh fixture, so table words, stubs and slot values changed in one test never
// reach the next. Within a test they stay until set again, which is why the case loops rewrite
// each input they vary.
class GruntTest : public SmallEnemiesTest {
protected:
    void SetUp() override {
        SmallEnemiesTest::SetUp();
        // Only the low 16 bits of each routine's address are stored; the bank $BF is implied. The
        // order is the state number, so moving a word here changes which state a test enters.
        table(kTable, {0xF0F6, 0xF12C, 0xF13B, 0xF150}); // active, knocked out, waiting, dormant
        callee(lbl::Player_CallStateRoutine, StubReturn::kRts);
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        callee(lbl::Anim_Start, StubReturn::kRtl);
        callee(lbl::CODE_BFFA85, StubReturn::kRtl);
        callee(lbl::CODE_BDF4EE, StubReturn::kRtl);
        callee(lbl::CODE_BDF421, StubReturn::kRtl);
        callee(lbl::CODE_BDF500, StubReturn::kRtl);
        callee(lbl::CODE_B5802F, StubReturn::kRtl);
        contact_search(false, 0, 0);
        wram_word(SpriteType + kSlot, 0x0005);
        // The active state hands this word to the movement routine in A. A value other than the
        // knocked-out state's fixed 100 lets the tests tell the two sources apart.
        slot_word(SpriteSubStateWord, 0x0011);
        // The class, Y speed and slide word start with values that differ from those a defeat
        // writes (0, $0600 and $00F4), so the tests can see both that a defeat changes them and
        // that an ordinary frame leaves them alone.
        slot_word(hitbox::CollisionClass, 0x0021);
        slot_word(SpriteYSpeed, 0xFD00);
        slot_word(SpriteSlideWord, 0x0030);
    }
    // Enters through the main, not the state routine, so every use also passes through the table
    // dispatch. The scenario test doesn't use it, because there each frame must continue from the
    // previous outcome.
    Outcome frame(uint16_t state) {
        slot_word(SpriteState, state);
        return run(lbl::QVR1_NorSpr05_Grunter_Main, main_entry(0x05));
    }
};

TEST_F(GruntTest, TheTableLeadsToEachStateAndAnUnknownWordToTheInterpreter) {
    const struct {
        const KitLabel* state;
        uint16_t number;
    } rows[] = {{&lbl::CODE_BFF0F6, 0}, {&lbl::CODE_BFF12C, 1}, {&lbl::CODE_BFF13B, 2}, {&lbl::CODE_BFF150, 3}};
    // All four states are stubbed before the first run, so a wrong table index would show up as a
    // call to another row's address instead of running that state's real code.
    for (const auto& r : rows) stub(*r.state, StubReturn::kRtl);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.state->name);
        slot_word(SpriteState, r.number);
        Outcome o = run_translated(lbl::QVR1_NorSpr05_Grunter_Main, main_entry(0x05));
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, r.state->addr);
        // X still holds the table index when the state is entered: 6 for state 3.
        EXPECT_EQ(o.calls[0].x, 2 * r.number);
        EXPECT_EQ(o.calls[0].y, kSlot);
        // The pass's JSL pushes three bytes, taking the stack from $01FF to $01FC. The dispatch
        // jumps and pushes nothing more, so the state's own RTL returns straight to the pass and
        // restores $01FF.
        EXPECT_EQ(o.calls[0].s, 0x01FC); // the pass's return address is the state's
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // This overwrites the word of state 3, so it has to come after the loop, which still expects
    // that word to lead to the dormant state.
    unknown_target(kTable + 2 * 3);
    Outcome o = frame(3);
    EXPECT_TRUE(ran_unknown_target(o));
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(GruntTest, ActiveFrameHitCodesAndContact) {
    const struct {
        uint16_t event;
        Names calls;
        bool defeated;
    } cases[] = {
        {0x0000, {"Player_CallStateRoutine", "Anim_Advance", "Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BDF4EE"},
         false},
        {0x0004, {"Player_CallStateRoutine", "Anim_Advance", "Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BDF4EE"},
         false},
        {0x0001, {"Player_CallStateRoutine", "Anim_Advance", "CODE_BFFA85", "Anim_Start"}, true},
        {0x0020, {"Player_CallStateRoutine", "Anim_Advance", "CODE_BFFA85", "Anim_Start"}, true},
    };
    // The defeat replaces the contact search and the off-screen call at the end of the frame: a
    // grunt hit in this frame can't hurt the hero in it as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        slot_word(SpriteEvent, c.event);
        Outcome o = frame(0);
        EXPECT_EQ(seen_names(), c.calls);
        EXPECT_EQ(seen_[0].a, 0x0011); // the slot's movement routine
        // The event is consumed in every case. Code 4 is cleared without effect, so it can't be
        // taken for a new hit in the next frame.
        EXPECT_EQ(slot(o, SpriteEvent), 0);
        EXPECT_EQ(slot(o, SpriteState), c.defeated ? 1 : 0);
        EXPECT_EQ(slot(o, hitbox::CollisionClass), c.defeated ? 0 : 0x0021);
        EXPECT_EQ(slot(o, SpriteYSpeed), c.defeated ? 0x0600 : 0xFD00);
        EXPECT_EQ(slot(o, SpriteSlideWord), c.defeated ? 0x00F4 : 0x0030);
        if (c.defeated) {
            // The last call is Anim_Start, with the number of the defeat animation in A.
            EXPECT_EQ(seen_.back().a, 0x00EA);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(GruntTest, HurtRulesOfTheContactTest) {
    // Grunt box upper edge 100; the hero's lower edge 90 is the 10-pixel line.
    const struct {
        const char* what;
        // In the ground word the low byte is this frame and the high byte the last one. When
        // either is zero, or the animation is $16, the hero is hurt only if hero_bottom + 10 is at
        // most 100: 90 gives 100 and hurts, 91 gives 101 and doesn't. With both bytes set, 99 is
        // enough.
        uint16_t flags, anim, ground, hero_bottom;
        bool hurt;
    } cases[] = {
        {"standing both frames, any overlap", 0x0000, 0x0001, 0x0101, 99, true},
        {"flag bit 7 set", 0x0080, 0x0001, 0x0101, 80, false},
        {"animation $17", 0x0000, 0x0017, 0x0101, 80, false},
        {"animation $16, 10 pixels below", 0x0000, 0x0016, 0x0101, 90, true},
        {"animation $16, 9 pixels below", 0x0000, 0x0016, 0x0101, 91, false},
        {"not on a surface this frame, 10 below", 0x0000, 0x0001, 0x0100, 90, true},
        {"not on a surface this frame, 9 below", 0x0000, 0x0001, 0x0100, 91, false},
        {"not on a surface last frame, 9 below", 0x0000, 0x0001, 0x0001, 91, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        contact_search(true, 100, c.hero_bottom);
        wram_word(HeroFlags, c.flags);
        wram_word(HeroAnimation, c.anim);
        wram_word(SpriteCollisionFlags + kHero, c.ground);
        // Cleared so that an event of 1 afterwards can only come from this case's run.
        wram_word(SpriteEvent + kHero, 0);
        Outcome o = frame(0);
        EXPECT_EQ(word(o, SpriteEvent + kHero), c.hurt ? 1 : 0);
        const Names spawn = {"Player_CallStateRoutine", "Anim_Advance", "Sprite_ComputeHitbox", "CODE_BBA574",
                             "CODE_B5802F", "CODE_BDF4EE"};
        const Names none = {"Player_CallStateRoutine", "Anim_Advance", "Sprite_ComputeHitbox", "CODE_BBA574",
                            "CODE_BDF4EE"};
        // A hurt adds exactly one call, the spawn, between the overlap search and the off-screen
        // call; the frame still runs to its end.
        EXPECT_EQ(seen_names(), c.hurt ? spawn : none);
        EXPECT_EQ(slot(o, SpriteState), 0); // touching never defeats the grunt
    }
}

TEST_F(GruntTest, KnockedOutMovesByRoutine100AndLeavesByTheWindowCheck) {
    slot_word(SpriteEvent, 0x0001); // no hit test in this state
    Outcome o = frame(1);
    EXPECT_EQ(seen_names(), (Names{"Player_CallStateRoutine", "Anim_Advance", "CODE_BDF421"}));
    EXPECT_EQ(seen_[0].a, 100);
    // The event set above is still there: the state neither reads it as a second defeat nor clears
    // it.
    EXPECT_EQ(slot(o, SpriteEvent), 1);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(GruntTest, WakesOnlyWithinItsDistanceRightOfTheView) {
    const struct {
        const char* what;
        // The expected states follow from x minus camera, taken as an unsigned 16-bit number,
        // being below the distance. $0FFF - $1000 wraps to $FFFF and waits; $0010 - $9000 wraps to
        // $7010, which is below $7FFF, and wakes.
        uint16_t x, camera, distance;
        uint16_t state;
    } cases[] = {
        {"d equal to the distance waits", 0x1000 + 0x0120, 0x1000, 0x0120, 2},
        {"d one less wakes", 0x1000 + 0x011F, 0x1000, 0x0120, 0},
        {"right at the edge wakes", 0x1000, 0x1000, 0x0120, 0},
        {"distance 0 never wakes", 0x1000, 0x1000, 0x0000, 2},
        {"left of the view waits", 0x0FFF, 0x1000, 0x0120, 2},
        {"far left of the view waits", 0x0010, 0x1000, 0x7FFF, 2},
        {"$7010 right of the view is not left of it", 0x0010, 0x9000, 0x7FFF, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteXPos, c.x);
        wram_word(sprite_slots::CameraX, c.camera);
        slot_word(TypeParam14C5, c.distance);
        Outcome o = frame(2);
        EXPECT_EQ(slot(o, SpriteState), c.state);
        // Waking only changes the state. Movement, animation and contact begin in the following
        // frame, so no stub is called here even in the cases that wake.
        EXPECT_TRUE(seen_.empty());
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(GruntTest, DormantWaitsForItsReleaseAndCanBeHit) {
    slot_word(TypeParam1375, 0x1234);
    slot_word(SpriteXRateIndex, 0x0003);
    {
        SCOPED_TRACE("not released");
        // $7FFF and $8000 lie on either side of bit 15, which shows that the release depends on
        // the sign of the word and not on it being nonzero.
        slot_word(TypeParam14F9, 0x7FFF);
        Outcome o = frame(3);
        EXPECT_TRUE(seen_.empty());
        EXPECT_EQ(slot(o, TypeParam1375), 0x1234);
        EXPECT_EQ(slot(o, SpriteState), 3);
    }
    {
        SCOPED_TRACE("released");
        slot_word(TypeParam14F9, 0x8000);
        Outcome o = frame(3);
        EXPECT_EQ(seen_names(), Names{"CODE_BDF500"});
        // The release writes $FFFF here but leaves the state at 3; the rest is left to the one
        // routine called.
        EXPECT_EQ(slot(o, TypeParam1375), 0xFFFF);
        EXPECT_EQ(slot(o, SpriteState), 3);
        EXPECT_EQ(slot(o, SpriteXRateIndex), 0x0003);
    }
    {
        SCOPED_TRACE("hit while dormant");
        // Not released, so the $FFFF and the cleared rate index expected below come from the hit
        // alone. A release keeps the rate index, as the block above shows.
        slot_word(TypeParam14F9, 0x0000);
        slot_word(SpriteEvent, 0x0020);
        Outcome o = frame(3);
        EXPECT_EQ(seen_names(), (Names{"CODE_BFFA85", "Anim_Start"}));
        EXPECT_EQ(slot(o, TypeParam1375), 0xFFFF);
        EXPECT_EQ(slot(o, SpriteXRateIndex), 0);
        EXPECT_EQ(slot(o, SpriteState), 1);
        EXPECT_EQ(slot(o, SpriteYSpeed), 0x0600);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(GruntTest, YieldsOnlyAtTheEntry) {
    for (uint16_t state : {0, 1, 2, 3}) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        // Makes state 3 take its released path, so that the yields are walked with its call
        // included.
        slot_word(TypeParam14F9, 0x8000);
        expect_every_yield_resumes(lbl::QVR1_NorSpr05_Grunter_Main, main_entry(0x05));
    }
}

TEST_F(GruntTest, FromWaitingToRemovalOverFrames) {
    // The movement routine steps the grunt right; the contact test hurts the
    // hero; the window check removes the fallen grunt.
    callee(lbl::Player_CallStateRoutine, StubReturn::kRts, [](RecompCpu* cpu) {
        // The slot comes from Y, so the step lands on the grunt only if the main passes its slot
        // there.
        const uint16_t y = static_cast<uint16_t>(cpu->y);
        kit_wr16(cpu, SpriteXPos + y, static_cast<uint16_t>(kit_rd16(cpu, SpriteXPos + y) + 2));
    });
    // This stands in for the whole contact test, so the box and overlap callees don't appear in
    // this scenario's call lists.
    callee(lbl::CODE_BFC70F, StubReturn::kRts, [](RecompCpu* cpu) {
        kit_wr16(cpu, SpriteEvent + kHero, 0x0001);
        cpu->flag_c = 1;
    });
    callee(lbl::CODE_BDF421, StubReturn::kRtl, [](RecompCpu* cpu) {
        // Removal depends on the defeat's Y speed, so the last step also proves that this speed
        // survived into the next frame.
        if (kit_rd16(cpu, SpriteYSpeed + kSlot) == 0x0600) kit_wr16(cpu, SpriteType + kSlot, 0);
    });
    slot_word(SpriteXPos, 0x1200);
    slot_word(TypeParam14C5, 0x0100);
    wram_word(sprite_slots::CameraX, 0x1000); // d = $200: too far
    slot_word(SpriteState, 2);

    Outcome waiting = run(lbl::QVR1_NorSpr05_Grunter_Main, main_entry(0x05));
    EXPECT_EQ(slot(waiting, SpriteState), 2);
    // Low byte first: the camera becomes $1101, and $1200 - $1101 = $FF is just below the distance
    // $100.
    waiting.wram[sprite_slots::CameraX] = 0x01; // the camera comes within $100
    waiting.wram[sprite_slots::CameraX + 1] = 0x11;

    Outcome woken = run(lbl::QVR1_NorSpr05_Grunter_Main, next_frame(waiting, 0x05));
    EXPECT_EQ(slot(woken, SpriteState), 0);
    EXPECT_TRUE(seen_.empty());

    Outcome walking = run(lbl::QVR1_NorSpr05_Grunter_Main, next_frame(woken, 0x05));
    EXPECT_EQ(slot(walking, SpriteXPos), 0x1202);
    EXPECT_EQ(word(walking, SpriteEvent + kHero), 1);
    EXPECT_EQ(seen_names(), (Names{"Player_CallStateRoutine", "Anim_Advance", "CODE_BFC70F", "CODE_BDF4EE"}));
    // Written into the outcome, not the fixture's memory, because the next frame starts from the
    // outcome.
    set_slot(walking, SpriteEvent, 0x0001); // the hero hits it

    Outcome hit = run(lbl::QVR1_NorSpr05_Grunter_Main, next_frame(walking, 0x05));
    EXPECT_EQ(slot(hit, SpriteXPos), 0x1204); // still moved in the frame of the hit
    EXPECT_EQ(slot(hit, SpriteState), 1);
    EXPECT_EQ(slot(hit, SpriteYSpeed), 0x0600);
    EXPECT_EQ(slot(hit, hitbox::CollisionClass), 0);

    Outcome fallen = run(lbl::QVR1_NorSpr05_Grunter_Main, next_frame(hit, 0x05));
    EXPECT_EQ(seen_names(), (Names{"Player_CallStateRoutine", "Anim_Advance", "CODE_BDF421"}));
    EXPECT_EQ(seen_[0].a, 100);
    // A type of 0 marks the slot as free.
    EXPECT_EQ(word(fallen, SpriteType + kSlot), 0);
    EXPECT_EQ(fallen.cpu.s, 0x01FF);
}

} // namespace
