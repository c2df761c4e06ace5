// The rolling tyre's contact response, motion step, animation step and
// states 1 to 4 with the top-contact response of state 4: push speeds and
// grounded masks, bounce depths, roll rates, the state-2 countdown, the
// state-4 rate and the landing on the tyre, and a bounce cycle over frames
// through the main routine. The contact test, the hero placement, the
// physics, terrain and animation services answer as stubs.
#include "tyres_fixture.h"
#include "listing_check.h"
#include "wram/hitbox.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace tyres;
using namespace wram;
using Names = std::vector<std::string>;

// The tyre and the hero use different slots, so a write through the wrong index register shows up
// as a change to the other sprite's fields.
constexpr uint16_t kTyre = 0x1A;
constexpr uint16_t kHero = 0x02;
constexpr uint16_t kAnimNumber = 0x10D1;
constexpr uint16_t kAnimRate = 0x1139;
constexpr uint16_t kYSpeed = 0x0EF1;
constexpr uint16_t kCountdown = 0x1375;
constexpr uint16_t kOverlapMid = 0x1B09;

// Tells only whether a stub was called, not when or how often. Tests that depend on the order
// compare the whole list instead.
bool called(const Names& names, const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); }

// The routines under test run on the fixture's memory, while the flags below choose what the stubs
// answer. Each run's results are read from its Outcome and do not flow back into the fixture, so
// values set once before a loop hold for every case.
class RollingStatesTest : public TyresTest {
protected:
    void SetUp() override {
        TyresTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr1D_RollingTire_Main, lbl::CODE_BFDE5E, lbl::CODE_BFDE63, lbl::CODE_BFDE6F,
                      lbl::CODE_BFDF04, lbl::CODE_BFDF1A, lbl::CODE_BFDF2D, lbl::CODE_BFDF35, lbl::CODE_BFDF97,
                      lbl::CODE_BFDFAB, lbl::CODE_BFDFE1});
        // The main's jump table, one word for each of states 0 to 4. State 4's word lies at
        // $BFDE54 + 8 = $BFDE5C.
        const uint16_t table[] = {0xDE5E, 0xDF04, 0xDF1A, 0xDF2D, 0xDFAB};
        for (int i = 0; i < 5; ++i) rom_word(0xBFDE54 + 2 * i, table[i]);
        // The contact test answers in the carry and names the hero's slot only on a hit. SetUp
        // also stores that slot in advance, so it is valid on a miss too.
        stub(lbl::CODE_BFDC08, StubReturn::kRts, [this](RecompCpu* cpu) {
            cpu->flag_c = touching_ ? 1 : 0;
            if (touching_) cpu->wram[hitbox::OtherSpriteSlot] = kHero;
        });
        for (const KitLabel* l : {&lbl::CODE_BFDC17, &lbl::CODE_BFB12B, &lbl::Sprite_CycleCollisionFlags,
                                  &lbl::Sprite_TerrainCollisionB, &lbl::CODE_BFA575, &lbl::Player_CallStateRoutine})
            stub(*l, StubReturn::kRts);
        for (const KitLabel* l : {&lbl::CODE_BE83F1, &lbl::Anim_Start, &lbl::CODE_BFB191, &lbl::CODE_BE8414,
                                  &lbl::CODE_BCBCA2, &lbl::CODE_B897DA})
            stub(*l, StubReturn::kRtl);
        // Normally does nothing. With launch_ set it makes the callback's three writes: the hero's
        // upward speed, the countdown and state 2. They land during the motion step, after the
        // state routine has chosen its path for that frame.
        stub(lbl::Anim_Advance, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (!launch_) return; // the script's callback bank_BE_D1D2 with the hero still touching
            auto put = [cpu](uint16_t a, uint16_t v) {
                cpu->wram[a] = static_cast<uint8_t>(v);
                cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
            };
            put(kYSpeed + kHero, 0x0600);
            put(kCountdown + kTyre, 8);
            put(SpriteState + kTyre, 2);
        });
        stub(lbl::Collision_GetSurfaceYAtPoint, StubReturn::kRtl,
             [this](RecompCpu* cpu) { cpu->a = surface_; });
        current(kTyre);
        slot_word(SpriteType, 0x001D);
        wram_word(hitbox::OtherSpriteSlot, kHero);
    }
    // The state routines expect the tyre's slot in Y, which has to be set here when a test enters
    // one directly and not through the main.
    Entry state_entry() const { // a state routine as the main's table jump enters it
        Entry e = from_sprite_pass(0x1D);
        e.y = kTyre;
        return e;
    }
    void hero_word(uint16_t base, uint16_t v) { wram_word(base + kHero, v); }
    // Reads the hero's field from a finished run, whereas hero_word sets it in the fixture for
    // runs still to come.
    static uint16_t hero(const Outcome& o, uint16_t base) { return routine_test::word(o, base + kHero); }
    bool touching_ = false;
    bool launch_ = false;
    uint16_t surface_ = 0;
};

// The other tests rely on the image built in SetUp, so this reads the named listings back through
// the fixture's ROM to confirm that nothing written there has replaced their bytes.
TEST_F(RollingStatesTest, ListingsStayWhole) {
    routine_test::expect_rom_holds_listings({"QVR1_NorSpr1D_RollingTire_Main", "CODE_BFDE63", "CODE_BFDE6F", "CODE_BFDFAB"}, [this](uint32_t a) { return rom_byte(a); });
}

// A falling hero who is grounded in both frames may push; one who is not may bounce. A push needs
// movement towards the tyre at no less than its speed. A grounded hero who fails that does not
// fall back to a bounce, even at a depth of 5.
TEST_F(RollingStatesTest, ContactResponsePushesOrBounces) {
    struct Case {
        const char* what;
        uint16_t type, hero_ys, hero_flags, tyre_x, hero_x, hero_xs, tyre_xs, depth;
        uint16_t state, speed; // expected tyre state and x speed
        const char* anim;      // the animation starter called, or null
    };
    // A push gives the tyre one and a half times the hero's speed, with the half rounded down:
    // $0100 gives $0180, and $FF01 (-255) gives -255 - 128 = -383, or $FE81. Zero speed counts as
    // moving right, so it pushes from level with the tyre but not from its right. Bit 12 rules out
    // the push for type $1D only. A bounce needs a depth below 18.
    const Case cases[] = {
        {"hero not falling", 0x1D, 0x0000, 0x0101, 120, 100, 0x0100, 0, 5, 0, 0, nullptr},
        {"push right $0100", 0x1D, 0xFF00, 0x0101, 120, 100, 0x0100, 0, 5, 3, 0x0180, "CODE_BE83F1"},
        {"push left $FF01", 0x1D, 0xFF00, 0x0101, 80, 100, 0xFF01, 0, 5, 3, 0xFE81, "CODE_BE83F1"},
        {"zero speed level pushes", 0x1D, 0xFF00, 0x0101, 100, 100, 0x0000, 0, 5, 3, 0x0000, "CODE_BE83F1"},
        {"zero speed on the right", 0x1D, 0xFF00, 0x0101, 80, 100, 0x0000, 0, 5, 0, 0, nullptr},
        {"equal speeds push", 0x1D, 0xFF00, 0x0101, 120, 100, 0x0200, 0x0200, 5, 3, 0x0300, "CODE_BE83F1"},
        {"slower than the tyre", 0x1D, 0xFF00, 0x0101, 120, 100, 0x0100, 0x0200, 5, 0, 0x0200, nullptr},
        {"bit 12, type $1E grounded", 0x1E, 0xFF00, 0x1101, 120, 100, 0x0100, 0, 5, 3, 0x0180, "CODE_BE83F1"},
        {"bit 12, type $1D bounces", 0x1D, 0xFF00, 0x1101, 120, 100, 0x0100, 0x40, 17, 1, 0, "Anim_Start"},
        {"airborne depth 17", 0x1D, 0xFF00, 0x0001, 120, 100, 0x0100, 0x40, 17, 1, 0, "Anim_Start"},
        {"airborne depth 18", 0x1D, 0xFF00, 0x0001, 120, 100, 0x0100, 0x40, 18, 0, 0x40, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteType, c.type);
        slot_word(SpriteXPos, c.tyre_x);
        slot_word(SpriteXSpeed, c.tyre_xs);
        // A marker value: a push must clear the target speed, while a bounce or no response must
        // leave it alone.
        slot_word(SpriteXTargetSpeed, 0x0077);
        slot_word(SpriteState, 0);
        hero_word(kYSpeed, c.hero_ys);
        hero_word(SpriteCollisionFlags, c.hero_flags);
        hero_word(SpriteXPos, c.hero_x);
        hero_word(SpriteXSpeed, c.hero_xs);
        // The depth is the difference of these two edges, so the base of $0100 cancels out.
        wram_word(hitbox::HighY, 0x0100 + c.depth);
        wram_word(hitbox::CandLowY, 0x0100);
        Entry e = state_entry();
        Outcome o = run_differential(lbl::CODE_BFDE6F, e);
        const Names names = call_names(o);
        EXPECT_EQ(slot(o, SpriteState), c.state);
        EXPECT_EQ(slot(o, SpriteXSpeed), c.speed);
        EXPECT_EQ(slot(o, SpriteXTargetSpeed), c.state == 3 ? 0 : 0x0077);
        EXPECT_EQ(called(names, "CODE_BE83F1"), c.anim && std::string(c.anim) == "CODE_BE83F1");
        EXPECT_EQ(called(names, "Anim_Start"), c.anim && std::string(c.anim) == "Anim_Start");
        EXPECT_EQ(called(names, "CODE_BFDC17"), c.state == 1);
        if (c.anim) {
            for (const auto& call : o.calls) {
                if (call.target == (c.state == 3 ? lbl::CODE_BE83F1.addr : lbl::Anim_Start.addr)) {
                    // The animation number is passed in A: $011A to the starter used for a push,
                    // $0118 to the one used for a bounce.
                    EXPECT_EQ(call.a, c.state == 3 ? 0x011A : 0x0118);
                }
            }
        }
        EXPECT_TRUE(called(names, "CODE_BFB12B")); // the motion step ends every path
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFDE6F, e);
    }
}

// A tyre already rolling still takes the new speed and state, but the roll animation is not
// started again, so repeated pushes do not send it back to its first entry.
TEST_F(RollingStatesTest, PushWhileRollingKeepsTheAnimation) {
    slot_word(kAnimNumber, 0x011A);
    hero_word(kYSpeed, 0xFF00);
    hero_word(SpriteCollisionFlags, 0x0101);
    slot_word(SpriteXPos, 120);
    hero_word(SpriteXPos, 100);
    hero_word(SpriteXSpeed, 0x0100);
    Outcome o = run_differential(lbl::CODE_BFDE6F, state_entry());
    EXPECT_EQ(slot(o, SpriteState), 3);
    EXPECT_EQ(slot(o, SpriteXSpeed), 0x0180);
    EXPECT_FALSE(called(call_names(o), "CODE_BE83F1"));
}

TEST_F(RollingStatesTest, MotionStepRollRatesAndApproach) {
    struct Case {
        uint16_t speed, rate;
        bool ends_early;
    };
    // The roll rate is the X speed, kept at least $0080 from zero on its own side: $0040 is raised
    // to $0080 and $FFC0 (-64) is taken to $FF80 (-128), while $FF7F (-129) already passes the
    // bound and stays. Speed 0 gives rate 0 and ends the step before the animation and the
    // off-screen check.
    const Case cases[] = {{0x0040, 0x0080, false}, {0xFFC0, 0xFF80, false}, {0xFF80, 0xFF80, false},
                          {0xFF7F, 0xFF7F, false}, {0x0080, 0x0080, false}, {0x0300, 0x0300, false},
                          {0x0000, 0x0000, true}};
    slot_word(kAnimNumber, 0x011A);
    // A value that no case produces, so an expected rate must have been written by the run. Below,
    // with another animation, the same value must survive.
    slot_word(kAnimRate, 0x1234);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed $" << std::hex << c.speed);
        slot_word(SpriteXSpeed, c.speed);
        Entry e = state_entry();
        Outcome o = run_differential(lbl::CODE_BFDF35, e);
        EXPECT_EQ(slot(o, kAnimRate), c.rate);
        const Names names = call_names(o);
        EXPECT_EQ(called(names, "CODE_BE8414"), !c.ends_early);
        EXPECT_EQ(called(names, "CODE_BCBCA2"), !c.ends_early);
        ASSERT_FALSE(names.empty()) << "the routine made no call";
        EXPECT_EQ(names[0], "CODE_BFB12B");
        expect_every_yield_resumes(lbl::CODE_BFDF35, e);
    }
    // Another animation: the rate stays, Anim_Advance ticks it.
    slot_word(kAnimNumber, 0x0118);
    for (const uint16_t flags : {0x1101, 0x0101}) {
        SCOPED_TRACE(flags);
        slot_word(SpriteCollisionFlags, flags);
        Outcome o = run_differential(lbl::CODE_BFDF35, state_entry());
        EXPECT_EQ(call_names(o), (Names{"CODE_BFB12B", "CODE_BFB191", "Sprite_CycleCollisionFlags",
                                        "Sprite_TerrainCollisionB", "CODE_BFA575", "Anim_Advance",
                                        "CODE_BCBCA2"}));
        // Bit 12 of the tyre's own collision flags picks the index passed in A: 0 when it is set,
        // 2 when it is clear.
        EXPECT_EQ(o.calls[1].a, flags == 0x1101 ? 0 : 2); // approach index
        EXPECT_EQ(o.calls[1].y, kTyre);
        EXPECT_EQ(slot(o, kAnimRate), 0x1234);
    }
}

// The hero is held only while touching and falling; a speed of 0 already counts as not falling. No
// case leaves state 1, because its end comes from the animation's callback and not from this
// routine.
TEST_F(RollingStatesTest, StateOneHoldsOnlyAFallingHero) {
    struct Case {
        bool touching;
        uint16_t ys;
        bool holds;
    };
    for (const Case& c : {Case{true, 0xFF00, true}, Case{true, 0x0000, false}, Case{false, 0xFF00, false}}) {
        SCOPED_TRACE(testing::Message() << c.touching << " " << c.ys);
        touching_ = c.touching;
        hero_word(kYSpeed, c.ys);
        slot_word(SpriteState, 1);
        Entry e = state_entry();
        Outcome o = run_differential(lbl::CODE_BFDF04, e);
        const Names names = call_names(o);
        EXPECT_EQ(called(names, "CODE_BFDC17"), c.holds);
        EXPECT_TRUE(called(names, "CODE_BFB12B"));
        EXPECT_EQ(slot(o, SpriteState), 1);
        expect_every_yield_resumes(lbl::CODE_BFDF04, e);
    }
}

TEST_F(RollingStatesTest, StateTwoCountsDown) {
    slot_word(SpriteState, 2);
    slot_word(kCountdown, 8);
    Entry e = state_entry();
    Outcome o = run_differential(lbl::CODE_BFDF1A, e);
    expect_every_yield_resumes(lbl::CODE_BFDF1A, e);
    // The run above was frame 1 and left 7 on the countdown. The check at the top of the loop
    // looks at the frame before, so state 2 is confirmed after frames 1 to 7, and frame 8 reaches
    // 0 and sets state 3.
    for (int frame = 2; frame <= 8; ++frame) {
        EXPECT_EQ(slot(o, SpriteState), 2) << frame;
        Entry next = routine_test::continuing(o);
        next.jsl = true;
        next.tail_jump = true;
        next.y = kTyre;
        o = run_differential(lbl::CODE_BFDF1A, next);
        EXPECT_TRUE(called(call_names(o), "CODE_BFB12B")); // the motion step runs in the last frame too
    }
    EXPECT_EQ(slot(o, kCountdown), 0);
    EXPECT_EQ(slot(o, SpriteState), 3);
    // The countdown is decremented before it is tested for zero. Starting from 0 it wraps to $FFFF
    // and the state stays 2, so whoever sets state 2 must also store a countdown of at least 1.
    slot_word(kCountdown, 0);
    o = run_differential(lbl::CODE_BFDF1A, state_entry());
    EXPECT_EQ(slot(o, kCountdown), 0xFFFF);
    EXPECT_EQ(slot(o, SpriteState), 2);
}

TEST_F(RollingStatesTest, StateThreeIsStateZero) {
    for (bool touching : {true, false}) {
        SCOPED_TRACE(touching);
        touching_ = touching;
        hero_word(kYSpeed, 0xFF00);
        // Only one of the two grounded bits is set and the depth is $0110 - $0100 = 16, below 18,
        // so a touch takes the bounce path to state 1.
        hero_word(SpriteCollisionFlags, 0x0001);
        wram_word(hitbox::HighY, 0x0110);
        wram_word(hitbox::CandLowY, 0x0100);
        slot_word(SpriteState, 3);
        Entry e = state_entry();
        Outcome o = run_differential(lbl::CODE_BFDF2D, e);
        EXPECT_EQ(slot(o, SpriteState), touching ? 1 : 3);
        EXPECT_EQ(called(call_names(o), "CODE_BFDC17"), touching);
        expect_every_yield_resumes(lbl::CODE_BFDF2D, e);
    }
}

TEST_F(RollingStatesTest, StateFourRateFollowsTheYSpeed) {
    struct Case {
        uint16_t ys, rate;
    };
    slot_word(SpriteState, 4);
    slot_word(SpriteSubStateWord, 0x0007);
    slot_word(kAnimNumber, 0x0119);
    // The rate is the size of the Y speed with a floor of $00A0: $FF00 (-256) gives $0100 and
    // $0080 is raised to $00A0. $8000 has no positive counterpart, so negating it gives $8000
    // again, and the floor must compare it as unsigned to let it through.
    for (const Case& c : {Case{0x0000, 0x00A0}, Case{0xFF00, 0x0100}, Case{0x0080, 0x00A0}, Case{0x0250, 0x0250},
                          Case{0x8000, 0x8000}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.ys);
        slot_word(kYSpeed, c.ys);
        Entry e = state_entry();
        Outcome o = run_differential(lbl::CODE_BFDFAB, e);
        EXPECT_EQ(slot(o, kAnimRate), c.rate);
        EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine", "Anim_Advance", "CODE_BFDC08", "CODE_BCBCA2"}));
        // The shared state routine receives the sub-state word in A.
        EXPECT_EQ(o.calls[0].a, 0x0007);
        EXPECT_EQ(slot(o, SpriteState), 4);
        expect_every_yield_resumes(lbl::CODE_BFDFAB, e);
    }
    // While the bounce animation runs, its rate is left alone and does not follow the Y speed.
    slot_word(kAnimNumber, 0x0118);
    slot_word(kAnimRate, 0x0123);
    Outcome o = run_differential(lbl::CODE_BFDFAB, state_entry());
    EXPECT_EQ(slot(o, kAnimRate), 0x0123);
}

// The top-contact response of state 4: tyre box y 100..132 (centre 116),
// hero box bottom at 132 - d.
TEST_F(RollingStatesTest, StateFourLandsAFallingHero) {
    struct Case {
        const char* what;
        uint16_t mid, ys, depth, surface, anim;
        bool moved, landed, restored, restarts;
    };
    // Landing needs a depth below 16, an overlap midpoint strictly above the centre of 116 and a
    // falling hero; the second, third and fourth rows each break one of these. A surface higher
    // than the raised hero cancels the move but not the landing. A bounce already running is not
    // started again.
    const Case cases[] = {
        {"depth 15", 120, 0xFF00, 15, 0, 0, true, true, false, true},
        {"depth 16", 120, 0xFF00, 16, 0, 0, false, false, false, false},
        {"midpoint at the centre", 116, 0xFF00, 15, 0, 0, false, false, false, false},
        {"hero not falling", 120, 0x0000, 15, 0, 0, false, false, false, false},
        {"surface above", 120, 0xFF00, 15, 0x0300, 0, false, true, true, true},
        {"bounce already running", 120, 0xFF00, 15, 0, 0x0118, true, true, false, false},
    };
    touching_ = true;
    slot_word(SpriteState, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        surface_ = c.surface;
        wram_word(hitbox::HighY, 132);
        wram_word(0xAC, 100);
        wram_word(0xB0, 150);
        // A depth of 15 puts this edge at 132 - 15 = 117, and 16 puts it at 116.
        wram_word(hitbox::CandLowY, static_cast<uint16_t>(132 - c.depth));
        wram_word(kOverlapMid, c.mid);
        hero_word(SpriteYPos, 0x0200);
        hero_word(kYSpeed, c.ys);
        hero_word(SpriteCollisionFlags, 0x0001);
        slot_word(kAnimNumber, c.anim);
        wram_word(GameStateFlags, 0x0100);
        Entry e = state_entry();
        Outcome o = run_differential(lbl::CODE_BFDFAB, e);
        const Names names = call_names(o);
        // A contact skips the off-screen check, even in the cases where the hero does not land.
        EXPECT_FALSE(called(names, "CODE_BCBCA2"));
        // The hero is lifted by the depth, out of the tyre: $0200 + 15 = $020F.
        EXPECT_EQ(hero(o, SpriteYPos), c.moved ? 0x0200 + c.depth : 0x0200);
        EXPECT_EQ(hero(o, kYSpeed), c.landed ? 0xFA00 : c.ys);
        // Landing adds bit 4 to the hero's flags, and bit 3 to the game state flags below. The
        // bits already set must survive, which is why both words start out nonzero.
        EXPECT_EQ(hero(o, SpriteCollisionFlags), c.landed ? 0x0011 : 0x0001);
        EXPECT_EQ(word(o, GameStateFlags), c.landed ? 0x0108 : 0x0100);
        EXPECT_EQ(called(names, "Anim_Start"), c.restarts);
        EXPECT_EQ(called(names, "Collision_GetSurfaceYAtPoint"), c.landed);
        if (c.landed) {
            const auto q = std::find_if(o.calls.begin(), o.calls.end(), [](const routine_test::StubCall& s) {
                return s.target == lbl::Collision_GetSurfaceYAtPoint.addr;
            });
            EXPECT_EQ(q->x, kHero);
            // The sign of this difference decides whether the lift stays. Surface $0300 gives
            // $0300 - $020F - 1 = $00F0, positive, so the old height comes back. Surface 0 gives
            // $FDF0, negative, and the hero stays raised.
            EXPECT_EQ(word(o, 0x78), static_cast<uint16_t>(c.surface - (0x0200 + c.depth) - 1));
        }
        // The surface query is made for the hero, but the current slot must be the tyre's when the
        // routine ends.
        EXPECT_EQ(word(o, CurrentSpriteSlot), kTyre);
        // The hero's height from before the lift, which is the value the cancelled move goes back
        // to.
        EXPECT_EQ(word(o, 0x76), 0x0200);
        expect_every_yield_resumes(lbl::CODE_BFDFAB, e);
    }
}

// Through the main routine: state 0 bounce, state 1 until the script's
// callback launches the hero (state 2, countdown 8), eight frames of rest,
// then state 3.
TEST_F(RollingStatesTest, BounceCycleOverFrames) {
    touching_ = true;
    hero_word(kYSpeed, 0xFF00);
    hero_word(SpriteCollisionFlags, 0x0001);
    wram_word(hitbox::HighY, 0x0110);
    wram_word(hitbox::CandLowY, 0x0100);
    auto frame = [](const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.tail_jump = true;
        // A and X both hold four times the sprite type, here $74, on entry to the main.
        e.a = e.x = 4 * 0x1D;
        return e;
    };
    Outcome o = run_differential(lbl::QVR1_NorSpr1D_RollingTire_Main, from_sprite_pass(0x1D));
    EXPECT_EQ(slot(o, SpriteState), 1);
    o = run_differential(lbl::QVR1_NorSpr1D_RollingTire_Main, frame(o));
    EXPECT_EQ(slot(o, SpriteState), 1);
    EXPECT_TRUE(called(call_names(o), "CODE_BFDC17"));
    // Set for a single frame. Left on, it would write the countdown and state 2 again whenever the
    // animation advances, and the rest would never end.
    launch_ = true;
    o = run_differential(lbl::QVR1_NorSpr1D_RollingTire_Main, frame(o));
    launch_ = false;
    EXPECT_EQ(slot(o, SpriteState), 2);
    EXPECT_EQ(hero(o, kYSpeed), 0x0600);
    for (int i = 1; i <= 8; ++i) {
        o = run_differential(lbl::QVR1_NorSpr1D_RollingTire_Main, frame(o));
        // The rest does not test for contact, so the hero, still reported as touching, cannot
        // start another bounce until state 3.
        EXPECT_FALSE(called(call_names(o), "CODE_BFDC08")) << i;
        EXPECT_EQ(slot(o, SpriteState), i < 8 ? 2 : 3) << i;
    }
    // The launch left the hero rising at $0600, which the contact response ignores. The falling
    // speed $FF00 goes into the outcome's memory, low byte first, because the next frame continues
    // from there and not from the fixture.
    o.wram[kYSpeed + kHero] = 0x00;
    o.wram[kYSpeed + kHero + 1] = 0xFF;
    o = run_differential(lbl::QVR1_NorSpr1D_RollingTire_Main, frame(o));
    EXPECT_EQ(slot(o, SpriteState), 1); // reacts to contact again
}

} // namespace
