// The hero state with the mid-air checks, its rope catch and its off-ground
// animation switch: the state's call order and its two early ends (hit
// event, mount), the rope rows (a rope let go of, a rope still touched, a
// new vertical or swinging rope), the off-ground rows by flag, animation,
// ground contact and vertical speed, and the forced yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Runs three mid-air hero routines and compares their calls, memory and registers with fixed
// expectations. The fixture loads the routines' listings, seeds sprite slot 2 and hero index 0,
// and stubs the animation call; a test then sets its own words and stubs, runs the routine and
// reads the Outcome. The state test stubs the rope catch and the animation switch as well, so it
// sees just their place in the order, while the two row tests run them for real. Words a test sets
// stay the starting memory of its later runs, so a row loop must rewrite what its rows vary.
constexpr uint16_t kSlot = 0x0002;
constexpr uint16_t kSpeedY = 0x0EF1, kTargetY = 0x0F8D, kSlope = 0x123D;
// The first two words hold the slot of a rope being touched, zero for none; the third holds the
// slot of the rope the hero already has.
constexpr uint16_t kVerticalRope = 0x1AFD, kSwingingRope = 0x1AFF, kHeld = 0x1B01;

class HeroMidAirTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF87F2, lbl::CODE_BF881C, lbl::CODE_BF8948});
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        // With index 0 the rows below can write HeroFlags and HeroAnimation at their base
        // addresses; another index would need its offset added there.
        wram_word(wram::HeroIndex, 0);
        wram_word(wram::SpriteState + kSlot, 0x0001);
        // Speeds and targets start nonzero so that a rope catch, which clears all four, can be
        // told from a run that leaves them alone.
        for (uint16_t w : {wram::SpriteXSpeed, wram::SpriteXTargetSpeed, kSpeedY, kTargetY})
            wram_word(w + kSlot, 0x0123);
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.y = kSlot;
        return e;
    }
    void expect_speeds(const Outcome& o, uint16_t v) {
        for (uint16_t w : {wram::SpriteXSpeed, wram::SpriteXTargetSpeed, kSpeedY, kTargetY})
            EXPECT_EQ(word(o, w + kSlot), v) << w;
    }
};

TEST_F(HeroMidAirTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF87F2", "CODE_BF881C", "CODE_BF8948"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroMidAirTest, StateRunsItsStepsAndEndsEarlyOnAHitOrAMount) {
    bool hit = false, mounted = false;
    // The stubs capture the two flags by reference, so changing a flag between runs changes the
    // answer without installing the stub again.
    stub(lbl::Player_HandleHitEvents, StubReturn::kRts, [&](RecompCpu* cpu) { cpu->flag_c = hit; });
    // This stub leaves the carry set and the full call list is still expected: the carry ends the
    // state after the hit check and the mount check, but not after the input.
    stub(lbl::Player_ProcessInput, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = true; });
    for (const KitLabel* l : {&lbl::CODE_BF8948, &lbl::CODE_BFA712, &lbl::CODE_BFA555, &lbl::CODE_BF881C,
                              &lbl::CODE_BF876C})
        stub(*l, StubReturn::kRts);
    stub(lbl::CODE_BF8584, StubReturn::kRtl);
    stub(lbl::CODE_BF888E, StubReturn::kRts, [&](RecompCpu* cpu) { cpu->flag_c = mounted; });
    // A nonzero start shows whether the state got as far as clearing this word. A run starts from
    // this value again, not from what the run before it left.
    wram_word(kSlope + kSlot, 0x0040);

    const std::vector<std::string> head = {"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BF8948",
                                           "CODE_BF8584", "CODE_BF888E"};
    std::vector<std::string> whole = head;
    whole.insert(whole.end(), {"CODE_BFA712", "CODE_BFA555", "CODE_BF881C", "CODE_BF876C"});
    Outcome o = run_differential(lbl::CODE_BF87F2, from_dispatcher());
    EXPECT_EQ(call_names(o), whole);
    EXPECT_EQ(o.calls[1].a, 1); // input set 1
    EXPECT_EQ(word(o, kSlope + kSlot), 0);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BF87F2, from_dispatcher());

    mounted = true;
    o = run_differential(lbl::CODE_BF87F2, from_dispatcher());
    EXPECT_EQ(call_names(o), head);
    EXPECT_EQ(o.cpu.s, 0x01FF);

    // The mount flag is still set here, yet the hit check comes first and ends the state before
    // the mount check is called.
    hit = true;
    o = run_differential(lbl::CODE_BF87F2, from_dispatcher());
    EXPECT_EQ(call_names(o), std::vector<std::string>{"Player_HandleHitEvents"});
    EXPECT_EQ(word(o, kSlope + kSlot), 0x0040); // ended before the input
    expect_every_yield_resumes(lbl::CODE_BF87F2, from_dispatcher());
}

TEST_F(HeroMidAirTest, RopeCatchRows) {
    constexpr uint16_t kRopeA = 0x0010, kRopeB = 0x0012;
    wram_word(wram::SpriteType + kRopeA, 0x0030); // a vertical rope
    wram_word(wram::SpriteType + kRopeB, 0x0031); // a swinging rope
    // The vertical rope is looked at first, and just the touch word that was acted on is cleared:
    // with A and B both touched, B stays in the swinging word. A held vertical rope that is no
    // longer touched is let go, which frees the hero to catch B in the same call; a held swinging
    // rope is kept even when none is touched. Touching the rope already held changes neither state
    // nor speed.
    const struct {
        const char* name;
        uint16_t vertical, swinging, held;
        uint16_t vertical_after, swinging_after, held_after, state;
        bool animation;
    } rows[] = {
        {"nothing touched", 0, 0, 0, 0, 0, 0, 0x01, false},
        {"vertical let go of, new swinging rope", 0, kRopeB, kRopeA, 0, 0, kRopeB, 0x26, false},
        {"swinging rope still touched", 0, kRopeB, kRopeB, 0, 0, kRopeB, 0x01, false},
        {"swinging rope held, none touched", 0, 0, kRopeB, 0, 0, kRopeB, 0x01, false},
        {"vertical rope still touched", kRopeA, kRopeB, kRopeA, 0, kRopeB, kRopeA, 0x01, false},
        {"new vertical rope, swinging left", kRopeA, kRopeB, 0, 0, kRopeB, kRopeA, 0x25, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(kVerticalRope, r.vertical);
        wram_word(kSwingingRope, r.swinging);
        wram_word(kHeld, r.held);
        Outcome o = run_differential(lbl::CODE_BF881C, Entry{});
        EXPECT_EQ(word(o, kVerticalRope), r.vertical_after);
        EXPECT_EQ(word(o, kSwingingRope), r.swinging_after);
        EXPECT_EQ(word(o, kHeld), r.held_after);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), r.state);
        // State 1 means no catch, so the speeds must keep their start value; either catch state,
        // 0x25 or 0x26, must have stopped the hero.
        expect_speeds(o, r.state == 0x01 ? 0x0123 : 0);
        ASSERT_EQ(o.calls.size(), r.animation ? 1u : 0u);
        if (r.animation) {
            EXPECT_EQ(o.calls[0].a, 0x5E);
        }
        expect_every_yield_resumes(lbl::CODE_BF881C, Entry{});
    }
}

TEST_F(HeroMidAirTest, OffGroundSwitchRows) {
    // The speed test is bit 15 of speed - 0x0300, not a true signed compare. 0x02FF gives 0xFFFF
    // and switches, 0x0300 gives 0 and does not; 0x82FF gives 0x7FFF and does not, though it is
    // negative, while 0x8300 gives 0x8000 and does. The later rows use speed 0, which would
    // switch, so the flag, ground contact or animation alone must hold it back.
    const struct {
        const char* name;
        uint16_t flags, animation, collision, speed_y;
        bool switched;
    } rows[] = {
        {"falling fast", 0x0010, 0x0001, 0x0000, 0xF000, true},
        {"rising $02FF", 0x0010, 0x0001, 0x0000, 0x02FF, true},
        {"rising $0300", 0x0010, 0x0001, 0x0000, 0x0300, false},
        {"$82FF", 0x0010, 0x0001, 0x0000, 0x82FF, false},
        {"$8300", 0x0010, 0x0001, 0x0000, 0x8300, true},
        {"flag bit 4 clear", 0x00EF, 0x0001, 0x0000, 0x0000, false},
        {"on the ground", 0x0010, 0x0001, 0x0001, 0x0000, false},
        {"animation $16 runs", 0x0010, 0x0016, 0x0000, 0x0000, false},
        {"animation $08", 0x0010, 0x0008, 0x0000, 0x0000, false},
        {"animation $17", 0x0010, 0x0017, 0x0000, 0x0000, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(wram::HeroFlags, r.flags);
        wram_word(wram::HeroAnimation, r.animation);
        wram_word(wram::SpriteCollisionFlags + kSlot, r.collision);
        wram_word(kSpeedY + kSlot, r.speed_y);
        // Set again for every row, so that a switch shows as 0x00C1 and a refusal as the untouched
        // 0x0003.
        wram_word(wram::hitbox::CollisionClass + kSlot, 0x0003);
        Outcome o = run_differential(lbl::CODE_BF8948, Entry{});
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kSlot), r.switched ? 0x00C1 : 0x0003);
        ASSERT_EQ(o.calls.size(), r.switched ? 1u : 0u);
        if (r.switched) {
            EXPECT_EQ(o.calls[0].a, 0x16);
        }
        EXPECT_EQ(o.cpu.x, kSlot);
        expect_every_yield_resumes(lbl::CODE_BF8948, Entry{});
    }
}

} // namespace
