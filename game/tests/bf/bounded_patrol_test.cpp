// The bounded patrol steps on both axes with the real move and easing
// steps: positions on and one beyond each turning point, targets 0 and
// $8000, unsigned extents and wrapped turning points, the outward move of a
// turn frame (y with last frame's speed, x with the eased one), the x-speed
// offset, DP $76 and the registers each step leaves; both stop only at
// their labels.
#include "state_routine_fixture.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using namespace state_test;

struct Axis {
    const KitLabel* step;
    uint16_t pos, frac, speed, target, home, extents;
};
const Axis kVertical{&lbl::CODE_BFF577, wram::SpriteYPos, wram::SpriteYFraction, wram::SpriteYSpeed,
                     wram::SpriteYTargetSpeed, kP14F9, kP14C5};
const Axis kHorizontal{&lbl::CODE_BFF5CF, wram::SpriteXPos, wram::SpriteXFraction, wram::SpriteXSpeed,
                       wram::SpriteXTargetSpeed, kP1375, kP13E9};

class BoundedPatrolTest : public StateRoutineTest {
protected:
    void SetUp() override {
        StateRoutineTest::SetUp();
        speed_rate_table();
    }
    static Entry step_entry() {
        Entry e;
        e.y = 0x7777; // nothing expected in A, X or Y
        e.x = 0x5555;
        e.dead_stack = true;
        return e;
    }
};

TEST_F(BoundedPatrolTest, TurningPointRows) {
    // Speed 0 in every row and the easing steps stubbed, so the frame's move
    // leaves the (turned) position and its fraction as they are.
    stub(lbl::CODE_BFB1E5, StubReturn::kRts);
    stub(lbl::CODE_BFB191, StubReturn::kRtl);
    const struct {
        const char* name;
        uint16_t home, extents, target, pos;
        bool turns;
        uint16_t pos_after, target_after;
        int dp76; // -1: not written
    } rows[] = {
        {"negative target on the lower point", 0x0100, 0x1020, 0xFF00, 0x00F0, false, 0x00F0, 0xFF00, 0x00F0},
        {"negative target one below it", 0x0100, 0x1020, 0xFF00, 0x00EF, true, 0x00F0, 0x0100, 0x00F0},
        {"positive target on the upper point", 0x0100, 0x1020, 0x0100, 0x0120, false, 0x0120, 0x0100, -1},
        {"positive target one above it", 0x0100, 0x1020, 0x0100, 0x0121, true, 0x0120, 0xFF00, -1},
        {"target 0 above the upper point", 0x0100, 0x1020, 0x0000, 0x0121, true, 0x0120, 0x0000, -1},
        {"target $8000 below the lower point", 0x0100, 0x1020, 0x8000, 0x00E0, true, 0x00F0, 0x8000, 0x00F0},
        {"extent $FF: on the point", 0x0200, 0xFF00, 0xFF00, 0x0101, false, 0x0101, 0xFF00, 0x0101},
        {"extent $FF: one beyond", 0x0200, 0xFF00, 0xFF00, 0x0100, true, 0x0101, 0x0100, 0x0101},
        {"extent 0: the point is the home", 0x0200, 0x0000, 0x0100, 0x0201, true, 0x0200, 0xFF00, -1},
        {"wrapped lower point, inside", 0x0010, 0x2000, 0xFF00, 0x0005, false, 0x0005, 0xFF00, 0xFFF0},
        {"wrapped lower point, $8000 inside", 0x0010, 0x2000, 0xFF00, 0x7FF0, true, 0xFFF0, 0x0100, 0xFFF0},
    };
    for (const Axis* axis : {&kVertical, &kHorizontal}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(axis->step->name) + ": " + r.name);
            wram_word(0x76, 0x5555);
            slot_word(axis->home, r.home);
            slot_word(axis->extents, r.extents);
            slot_word(axis->target, r.target);
            slot_word(axis->pos, r.pos);
            slot_word(axis->frac, 0x1200);
            slot_word(axis->speed, 0);
            Outcome o = run_translated(*axis->step, step_entry());
            EXPECT_EQ(slot(o, axis->pos), r.pos_after);
            EXPECT_EQ(slot(o, axis->frac), r.turns ? 0x8000 : 0x1200);
            EXPECT_EQ(slot(o, axis->target), r.target_after);
            EXPECT_EQ(word(o, 0x76), r.dp76 < 0 ? 0x5555 : r.dp76);
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

TEST_F(BoundedPatrolTest, TurnFrameMovesOutwardAndLeavesTheRegisters) {
    // Beyond the upper point at speed +1 pixel: turned, target negated, then
    // y moves by last frame's speed and eases after; x eases first (1/32 of
    // the distance to the new goal) and moves by the eased speed.
    for (const Axis* axis : {&kVertical, &kHorizontal}) {
        SCOPED_TRACE(axis->step->name);
        slot_word(axis->home, 0x0100);
        slot_word(axis->extents, 0x1020);
        slot_word(axis->target, 0x0100);
        slot_word(axis->pos, 0x0121);
        slot_word(axis->speed, 0x0100);
        Outcome o = run_translated(*axis->step, step_entry());
        EXPECT_EQ(slot(o, axis->target), 0xFF00);
        EXPECT_EQ(slot(o, axis->speed), 0x00F0); // 1/32 of $200 taken off
        if (axis == &kVertical) {
            EXPECT_EQ(slot(o, axis->pos), 0x0121);
            EXPECT_EQ(slot(o, axis->frac), 0x8000);
            EXPECT_EQ(o.cpu.y, kSlot);
            EXPECT_EQ(o.cpu.x, 4);
            EXPECT_EQ(o.cpu.a, 0x00F0);
        } else {
            EXPECT_EQ(slot(o, axis->pos), 0x0121);
            EXPECT_EQ(slot(o, axis->frac), 0x7000);
            EXPECT_EQ(o.cpu.x, kSlot);
            EXPECT_EQ(o.cpu.y, 0xF000);
            EXPECT_EQ(o.cpu.a, 0x0121);
        }
    }
}

TEST_F(BoundedPatrolTest, OffsetMovesTheGoalNotTheTest) {
    slot_word(kP1375, 0x0100);
    slot_word(kP13E9, 0x1020);
    slot_word(wram::SpriteXTargetSpeed, 0x0100);
    slot_word(wram::SlopeSpeedOffset, 0xFC00); // target + offset points left
    slot_word(wram::SpriteXPos, 0x0110);
    slot_word(wram::SpriteXSpeed, 0x0000);
    Outcome o = run_translated(lbl::CODE_BFF5CF, step_entry());
    EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), 0x0100); // inside: no turn
    EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0xFFE8);       // eased toward $FD00 by 1/32
}

TEST_F(BoundedPatrolTest, StepsResumeFromEveryYield) {
    for (const Axis* axis : {&kVertical, &kHorizontal}) {
        SCOPED_TRACE(axis->step->name);
        std::vector<uint32_t> blocks;
        for (const auto& p : yield_points(*axis->step, step_entry())) blocks.push_back(p.block);
        ASSERT_GT(blocks.size(), 1u);
        EXPECT_EQ(blocks.front(), axis->step->addr);
        expect_every_yield_resumes(*axis->step, step_entry());
    }
}

} // namespace
