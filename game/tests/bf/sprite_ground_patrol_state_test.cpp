// The ground patrol states: the walk with pauses (pause counts 2 and 0, the
// turn at a wall and back, no turn on the ground bit alone) and the patrol
// about a home x (first run; limits $00E0/$0110 with x at $00DF, $00E0,
// $0110 and $0111; target 0; the hop only when both conditions hold; the
// left limit wrapping below 0 for home $0010), with the movement calls from
// their sites, the data bank the terrain collision leaves, and the yield
// policy. The movement steps are stubs.
#include "sprite_states_ii_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace sprite_states_ii;
using namespace wram;
using namespace wram::sprite_states;

const Names kMoves{"CODE_BFB12B", "CODE_BFB18C", "Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB"};

class SpriteGroundPatrolStateTest : public SpriteStatesIiTest {
protected:
    void SetUp() override {
        SpriteStatesIiTest::SetUp();
        table(0xBFF9B0, {0xF9B4, 0xF9C5});
        callee(lbl::CODE_BFB12B, StubReturn::kRts);
        callee(lbl::CODE_BFB18C, StubReturn::kRtl);
        callee(lbl::Sprite_CycleCollisionFlags, StubReturn::kRts);
        callee(lbl::Sprite_TerrainCollisionB, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->db = 0x81; // as after a surface query
            cpu->x = 0x0F0F;
        });
        slot_word(SpriteXPos, 0x0100);
        slot_word(SpriteYPos, 0x0080);
    }
};

TEST_F(SpriteGroundPatrolStateTest, WalkHoldsStillWhileThePauseCountsDown) {
    slot_word(SpriteXTargetSpeed, 0x0100);
    slot_word(TypeParam1491, 2);
    Outcome o = run(lbl::CODE_BFF967, state_entry());
    EXPECT_EQ(slot(o, TypeParam145D), 0x0100);
    EXPECT_EQ(slot(o, SpriteSubState), 1);
    EXPECT_EQ(slot(o, TypeParam1491), 1);
    EXPECT_EQ(o.cpu.a, 1);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_TRUE(o.calls.empty());
    auto again = [this](const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.tail_jump = true;
        e.y = kSlot;
        e.x = 0x0034;
        return run(lbl::CODE_BFF967, e);
    };
    Outcome second = again(o);
    EXPECT_EQ(slot(second, TypeParam1491), 0);
    EXPECT_EQ(slot(second, SpriteXPos), 0x0100);
    EXPECT_TRUE(second.calls.empty());
    Outcome third = again(second);
    EXPECT_EQ(call_names(third), kMoves); // the third run moves
}

TEST_F(SpriteGroundPatrolStateTest, WalkTurnsAtWallsFromItsSites) {
    const struct {
        uint16_t flags, base, base_after;
    } cases[] = {{0x0002, 0x0100, 0xFF00}, {0x0002, 0xFF00, 0x0100}, {0x0001, 0x0100, 0x0100},
                 {0x0002, 0x8000, 0x8000}, {0x0002, 0x0000, 0x0000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        slot_word(SpriteSubState, 1);
        slot_word(SpriteCollisionFlags, c.flags);
        slot_word(TypeParam145D, c.base);
        slot_word(SpriteXTargetSpeed, 0x0123);
        Outcome o = run(lbl::CODE_BFF967, state_entry());
        EXPECT_EQ(slot(o, TypeParam145D), c.base_after);
        EXPECT_EQ(slot(o, SpriteXTargetSpeed), c.flags & 2 ? c.base_after : 0x0123);
        ASSERT_EQ(call_names(o), kMoves);
        EXPECT_EQ(pushed(0), 0xF98B);
        EXPECT_EQ(pushed(1), 0xF98F);
        EXPECT_EQ(pushed(2), 0xF992);
        EXPECT_EQ(pushed(3), 0xF995);
        EXPECT_EQ(o.cpu.x, kSlot); // reloaded after the terrain collision
        EXPECT_EQ(o.cpu.db, 0x81);
    }
}

TEST_F(SpriteGroundPatrolStateTest, PatrolFirstRunRecordsHome) {
    slot_word(SpriteXTargetSpeed, 0xFF00);
    Outcome o = run(lbl::CODE_BFF9A8, state_entry());
    EXPECT_EQ(slot(o, TypeParam1375), 0x0100);
    EXPECT_EQ(slot(o, TypeParam145D), 0xFF00);
    EXPECT_EQ(slot(o, SpriteSubState), 1);
    EXPECT_EQ(slot(o, SpriteXPos), 0x0100);
    EXPECT_EQ(o.cpu.a, 0xFF00);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_TRUE(o.calls.empty());
}

TEST_F(SpriteGroundPatrolStateTest, PatrolTurnsBeyondEitherLimit) {
    const struct {
        uint16_t home, distances, target, x;
        uint16_t target_after;
    } cases[] = {
        {0x0100, 0x2010, 0xFF00, 0x00E0, 0xFF00}, {0x0100, 0x2010, 0xFF00, 0x00DF, 0x0100},
        {0x0100, 0x2010, 0x0100, 0x0110, 0x0100}, {0x0100, 0x2010, 0x0100, 0x0111, 0xFF00},
        {0x0100, 0x2010, 0x0000, 0x0111, 0x0000}, {0x0100, 0x2010, 0x0000, 0x00DF, 0x0000},
        {0x0010, 0x2010, 0xFF00, 0x0005, 0xFF00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.target << " at " << c.x);
        slot_word(SpriteSubState, 1);
        slot_word(TypeParam1375, c.home);
        slot_word(TypeParam13E9, c.distances);
        slot_word(SpriteXTargetSpeed, c.target);
        slot_word(SpriteXPos, c.x);
        Outcome o = run(lbl::CODE_BFF9A8, state_entry());
        EXPECT_EQ(slot(o, SpriteXTargetSpeed), c.target_after);
        if (c.target & 0x8000) {
            EXPECT_EQ(word(o, StateScratch), static_cast<uint16_t>(c.home - 0x20));
        }
        ASSERT_EQ(call_names(o), kMoves);
        EXPECT_EQ(pushed(0), 0xFA04);
        EXPECT_EQ(pushed(1), 0xFA08);
        EXPECT_EQ(pushed(2), 0xFA0B);
        EXPECT_EQ(o.calls[3].s, 0x01FD); // the jump hands over the caller's frame
        EXPECT_EQ(pushed(3), 0xFF02);
        EXPECT_EQ(o.cpu.db, 0x81);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(SpriteGroundPatrolStateTest, PatrolHopsOnlyOnContactAndTheSignal) {
    const struct {
        uint16_t contact, signal;
        bool hops;
    } cases[] = {{0x0001, 0x1000, true}, {0x0400, 0x1FFF, true}, {0x0000, 0x1000, false}, {0x0008, 0x1000, false},
                 {0x0457, 0x0FFF, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.contact << " " << c.signal);
        slot_word(SpriteSubState, 1);
        slot_word(TypeParam1375, 0x0100);
        slot_word(TypeParam13E9, 0x2010);
        slot_word(SpriteXTargetSpeed, 0x0100);
        slot_word(SpriteCollisionFlags, c.contact);
        wram_word(GameStateFlags, c.signal);
        slot_word(TypeParam14C5, 0x0480);
        slot_word(SpriteYSpeed, 0x0011);
        Outcome o = run(lbl::CODE_BFF9A8, state_entry());
        EXPECT_EQ(slot(o, SpriteYSpeed), c.hops ? 0x0480 : 0x0011);
    }
}

TEST_F(SpriteGroundPatrolStateTest, ResumeFromEveryYield) {
    slot_word(TypeParam1491, 1);
    expect_every_yield_resumes(lbl::CODE_BFF967, state_entry());
    slot_word(TypeParam1491, 0);
    expect_every_yield_resumes(lbl::CODE_BFF967, state_entry());
    expect_every_yield_resumes(lbl::CODE_BFF9A8, state_entry());
    slot_word(SpriteSubState, 1);
    expect_every_yield_resumes(lbl::CODE_BFF9A8, state_entry());
}

} // namespace
