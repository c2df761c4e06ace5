// The patrol state routines: each sub-state branch and first run (home from
// the start position, speeds jumped to their targets, no move), x stepped
// before y, and a scenario over frames in which the vertical patrol swings
// between its turning points with its speed following the target by 1/32.
#include "state_routine_fixture.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using namespace state_test;

class PatrolStatesTest : public StateRoutineTest {
protected:
    void SetUp() override {
        StateRoutineTest::SetUp();
        rom_listings({lbl::CODE_BFF521, lbl::CODE_BFF52D, lbl::CODE_BFF541, lbl::CODE_BFF544, lbl::CODE_BFF550,
                      lbl::CODE_BFF570});
        slot_word(wram::SpriteXPos, 0x0340);
        slot_word(wram::SpriteYPos, 0x0180);
        slot_word(wram::SpriteXTargetSpeed, 0xFF20);
        slot_word(wram::SpriteYTargetSpeed, 0x0140);
        slot_word(wram::SpriteXSpeed, 0x0007);
        slot_word(wram::SpriteYSpeed, 0x0009);
    }
};

TEST_F(PatrolStatesTest, FirstRuns) {
    // Vertical: y home, y speed and $145D from the y target; x untouched.
    Outcome o = run_differential(lbl::CODE_BFF521, state_entry());
    EXPECT_EQ(slot(o, kP14F9), 0x0180);
    EXPECT_EQ(slot(o, kP1375), 0);
    EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x0140);
    EXPECT_EQ(slot(o, wram::SpriteWorkWord), 0x0140);
    EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0x0007);
    EXPECT_EQ(slot(o, wram::SpriteSubState), 1);
    EXPECT_EQ(slot(o, wram::SpriteYPos), 0x0180);
    EXPECT_EQ(o.cpu.a, 0x0140);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_EQ(o.cpu.y, kSlot);
    expect_every_yield_resumes(lbl::CODE_BFF521, state_entry());
    // Two-axis: both homes, x speed and $145D from the x target, y speed from the y target.
    o = run_differential(lbl::CODE_BFF544, state_entry());
    EXPECT_EQ(slot(o, kP14F9), 0x0180);
    EXPECT_EQ(slot(o, kP1375), 0x0340);
    EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0xFF20);
    EXPECT_EQ(slot(o, wram::SpriteWorkWord), 0xFF20);
    EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x0140);
    EXPECT_EQ(slot(o, wram::SpriteSubState), 1);
    EXPECT_EQ(slot(o, wram::SpriteXPos), 0x0340);
    EXPECT_EQ(slot(o, wram::SpriteYPos), 0x0180);
    EXPECT_EQ(o.cpu.a, 0x0140);
    expect_every_yield_resumes(lbl::CODE_BFF544, state_entry());
}

TEST_F(PatrolStatesTest, LaterFramesRunTheStepsOnTheCallersFrame) {
    stub(lbl::CODE_BFF577, StubReturn::kRts);
    stub(lbl::CODE_BFF5CF, StubReturn::kRts);
    slot_word(wram::SpriteSubState, 1);
    Outcome o = run_differential(lbl::CODE_BFF521, state_entry());
    ASSERT_EQ(call_names(o), std::vector<std::string>{"CODE_BFF577"});
    EXPECT_EQ(o.calls[0].s, 0x01FD); // jumped to: the step's RTS returns to the dispatcher's caller
    expect_every_yield_resumes(lbl::CODE_BFF521, state_entry());
    o = run_differential(lbl::CODE_BFF544, state_entry());
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BFF5CF", "CODE_BFF577"}));
    EXPECT_EQ(o.calls[0].s, 0x01FB);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFF544, state_entry());
}

// 1/32 of the way from speed s to target t (a zero step snaps).
uint16_t eased(uint16_t s, uint16_t t) {
    const uint16_t d = static_cast<uint16_t>(t - s);
    const uint16_t mag = (d & 0x8000) ? static_cast<uint16_t>(-d) : d;
    const uint16_t step = static_cast<uint16_t>(mag >> 5);
    if (step == 0) return t;
    return static_cast<uint16_t>((d & 0x8000) ? s - step : s + step);
}

TEST_F(PatrolStatesTest, VerticalPatrolSwingsBetweenItsTurningPoints) {
    speed_rate_table();
    slot_word(wram::SpriteYPos, 0x0100);
    slot_word(wram::SpriteYFraction, 0);
    slot_word(wram::SpriteYTargetSpeed, 0x0200);
    slot_word(kP14C5, 0x1018); // 16 pixels down, 24 up
    Outcome last = run_translated(lbl::CODE_BFF521, state_entry());
    ASSERT_EQ(slot(last, kP14F9), 0x0100);
    const uint32_t upper = 0x0118u << 16 | 0x8000, lower = 0x00F0u << 16 | 0x8000;
    std::vector<uint32_t> turns; // where each turn put the sprite (16.16)
    for (int f = 0; f < 300; ++f) {
        Entry next = routine_test::continuing(last);
        next.tail_jump = true;
        next.y = kSlot;
        next.a = next.x = 0x20;
        Outcome o = run_translated(lbl::CODE_BFF521, next);
        const uint16_t speed0 = slot(last, wram::SpriteYSpeed), target0 = slot(last, wram::SpriteYTargetSpeed);
        const uint16_t target = slot(o, wram::SpriteYTargetSpeed);
        // Moved by last frame's speed: the position before the move.
        const uint32_t after = static_cast<uint32_t>(slot(o, wram::SpriteYPos)) << 16 | slot(o, wram::SpriteYFraction);
        const uint32_t before = after - static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(speed0)) << 8);
        if (target != target0) {
            ASSERT_EQ(target, static_cast<uint16_t>(-target0)) << "frame " << f;
            turns.push_back(before);
        }
        ASSERT_EQ(slot(o, wram::SpriteYSpeed), eased(speed0, target)) << "frame " << f;
        EXPECT_EQ(slot(o, wram::SpriteSubState), 1);
        last = std::move(o);
    }
    ASSERT_GE(turns.size(), 4u);
    for (size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i], i % 2 == 0 ? upper : lower) << "turn " << i; // once per crossing, alternating
    }
}

} // namespace
