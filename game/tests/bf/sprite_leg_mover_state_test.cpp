// The leg mover: its nine-way sub-dispatch (through a table placed for the
// test: 0 speed start, 1 leg run, 2 shake, 3 fall, 4 nothing, 5-8 the leg
// set-ups), each set-up and the reversals, the empty routine's X, the
// leg-end test (a distance equal to the leg length completes), the y-offset
// walker (repeat only for $1271 AND $6000 = $4000, nothing added while
// descending, the data bank $BF on every path), and a scenario over frames:
// the leg runs to its length, the shake grows over 56 frames with the
// direction flipping every two frames, then the sprite falls.
#include "sprite_states_ii_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

#include <cstdlib>

namespace {

using namespace sprite_states_ii;
using namespace wram;
using namespace wram::sprite_states;

enum : uint16_t { kSpeedStart, kLegRun, kShake, kFall, kNothing, kReverseVertical, kVertical, kReverseHorizontal,
                  kHorizontal };

class SpriteLegMoverStateTest : public SpriteStatesIiTest {
protected:
    void SetUp() override {
        SpriteStatesIiTest::SetUp();
        table(0xBFF7E0, {0xF87D, 0xF88E, 0xF8C5, 0xF8F9, 0xF846, 0xF847, 0xF851, 0xF862, 0xF86C});
        offsets({0x8000});
        slot_word(SpriteXPos, 0x0100);
        slot_word(SpriteYPos, 0x0080);
        slot_word(SpriteXTargetSpeed, 0x0120);
        slot_word(SpriteYTargetSpeed, 0xFF40);
        slot_word(SpriteXSpeed, 0x0011);
        slot_word(SpriteYSpeed, 0x0022);
        slot_word(TypeParam145D, 0x0006);
    }
    void offsets(std::initializer_list<uint16_t> words) { table(0xBFF7F2, words); }
    Outcome state(uint16_t sub) {
        slot_word(SpriteSubState, sub);
        return run(lbl::CODE_BFF7D8, state_entry());
    }
};

TEST_F(SpriteLegMoverStateTest, SetUpsChooseTheAxisAndRestartTheTable) {
    const struct {
        uint16_t sub;
        uint16_t tx, ty, start;
    } cases[] = {
        {kReverseVertical, 0x0000, 0x00C0, 0x0080},
        {kVertical, 0x0000, 0xFF40, 0x0080},
        {kReverseHorizontal, 0xFEE0, 0x0000, 0x0100},
        {kHorizontal, 0x0120, 0x0000, 0x0100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sub);
        Outcome o = state(c.sub);
        EXPECT_EQ(slot(o, SpriteXTargetSpeed), c.tx);
        EXPECT_EQ(slot(o, SpriteYTargetSpeed), c.ty);
        EXPECT_EQ(slot(o, TypeParam1375), c.start);
        EXPECT_EQ(slot(o, SpriteSubState), 0);
        EXPECT_EQ(slot(o, TypeParam145D), 0);
        EXPECT_EQ(slot(o, SpriteXSpeed), 0x0011); // speeds wait for the speed start
        EXPECT_EQ(slot(o, SpriteYSpeed), 0x0022);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, kSlot);
        EXPECT_EQ(o.cpu.a, c.start);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(SpriteLegMoverStateTest, ReversalsNegateUnconditionally) {
    for (uint16_t target : {0x0120, 0x8000, 0x0000}) {
        SCOPED_TRACE(target);
        slot_word(SpriteYTargetSpeed, target);
        Outcome once = state(kReverseVertical);
        EXPECT_EQ(slot(once, SpriteYTargetSpeed), static_cast<uint16_t>(-target));
        Entry again = routine_test::continuing(once);
        again.tail_jump = true;
        again.y = kSlot;
        Outcome twice = run(lbl::CODE_BFF847, again);
        EXPECT_EQ(slot(twice, SpriteYTargetSpeed), target);
    }
}

TEST_F(SpriteLegMoverStateTest, NothingLeavesTheDispatchRegistersAndSpeedStartCopies) {
    Outcome o = state(kNothing);
    EXPECT_EQ(o.cpu.x, 2 * kNothing);
    EXPECT_EQ(o.cpu.a, 2 * kNothing);
    EXPECT_EQ(o.cpu.y, kSlot);
    EXPECT_EQ(slot(o, SpriteSubState), kNothing);

    o = state(kSpeedStart);
    EXPECT_EQ(slot(o, SpriteXSpeed), 0x0120);
    EXPECT_EQ(slot(o, SpriteYSpeed), 0xFF40);
    EXPECT_EQ(slot(o, SpriteSubState), 1);
    EXPECT_EQ(o.cpu.a, 0xFF40);
    EXPECT_EQ(o.cpu.x, kSlot);
}

TEST_F(SpriteLegMoverStateTest, LegEndsAtTheLengthBeforeThisFramesMove) {
    const struct {
        const char* what;
        uint16_t x_speed, x, y, length;
        bool complete;
    } cases[] = {
        {"right, distance equal to the length", 0x0100, 0x0110, 0x0080, 0x0010, true},
        {"right, one short", 0x0100, 0x010F, 0x0080, 0x0010, false},
        {"left, distance equal", 0xFF00, 0x00F0, 0x0080, 0x0010, true},
        {"vertical leg measures y", 0x0000, 0x0300, 0x008F, 0x0010, false},
        {"vertical leg at its length", 0x0000, 0x0300, 0x0070, 0x0010, true},
        {"length 0 completes at once", 0x0100, 0x0100, 0x0080, 0x0000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteXSpeed, c.x_speed);
        slot_word(SpriteYSpeed, 0);
        slot_word(SpriteXPos, c.x);
        slot_word(SpriteYPos, c.y);
        slot_word(TypeParam1375, c.x_speed ? 0x0100 : 0x0080);
        slot_word(TypeParam13E9, c.length);
        slot_word(TypeParam1491, 0x0777);
        Outcome o = state(kLegRun);
        EXPECT_EQ(slot(o, SpriteSubState), c.complete ? kShake : kLegRun);
        EXPECT_EQ(slot(o, TypeParam1491), c.complete ? 0x0100 : 0x0777);
        EXPECT_EQ(slot(o, SpriteXPos), static_cast<uint16_t>(c.x + static_cast<int8_t>(c.x_speed >> 8)));
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.db, 0xBF);
    }
}

TEST_F(SpriteLegMoverStateTest, WalkerRepeatsOnlyForBits14Not13) {
    offsets({0x0005, 0xFFFD, 0x8000});
    const struct {
        const char* what;
        uint16_t y_speed, position, control;
        uint16_t y_after, position_after;
    } cases[] = {
        {"first word", 0x0000, 0, 0, 0x0085, 2},
        {"negative word", 0x0100, 2, 0, 0x007D, 4},
        {"descending: nothing", 0xFFFF, 0, 0x4000, 0x0080, 0},
        {"marker, $4000: repeat", 0x0000, 4, 0x4000, 0x0080, 0},
        {"marker, $C000: repeat", 0x0000, 4, 0xC000, 0x0080, 0},
        {"marker, $6000: stays", 0x0000, 4, 0x6000, 0x0080, 4},
        {"marker, $2000: stays", 0x0000, 4, 0x2000, 0x0080, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteYSpeed, c.y_speed);
        slot_word(TypeParam145D, c.position);
        slot_word(SpriteControl, c.control);
        Entry e = step_entry();
        e.db = 0x7E;
        Outcome o = run(lbl::CODE_BFF814, e);
        EXPECT_EQ(slot(o, SpriteYPos), c.y_after);
        EXPECT_EQ(slot(o, TypeParam145D), c.position_after);
        EXPECT_EQ(o.cpu.db, 0xBF);
        EXPECT_EQ(o.cpu.x, kSlot);
    }
}

TEST_F(SpriteLegMoverStateTest, LegRunCallsItsStepsInOrder) {
    callee(lbl::CODE_BFF8A3, StubReturn::kRts, [](RecompCpu* cpu) {
        cpu->x = kSlot;
        cpu->flag_c = 1;
    });
    callee(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
    callee(lbl::CODE_BFF814, StubReturn::kRts);
    Outcome o = state(kLegRun);
    EXPECT_EQ(call_names(o), (Names{"CODE_BFF8A3", "Sprite_ApplyVelocity", "CODE_BFF814"}));
    EXPECT_EQ(slot(o, SpriteSubState), kShake);
    EXPECT_EQ(slot(o, TypeParam1491), 0x0100);
}

TEST_F(SpriteLegMoverStateTest, LegShakeAndFallOverFrames) {
    slot_word(SpriteXTargetSpeed, 0x0100);
    slot_word(SpriteYTargetSpeed, 0x0000);
    slot_word(TypeParam1375, 0x0100);
    slot_word(TypeParam13E9, 0x0010);
    slot_word(TypeParam145D, 0);
    slot_word(SpriteSubState, kSpeedStart);
    Outcome o = run(lbl::CODE_BFF7D8, state_entry());
    int frame = 1;
    auto next = [&](Outcome& prev) {
        prev.wram[FrameCounter] = static_cast<uint8_t>(frame);
        Entry e = routine_test::continuing(prev);
        e.tail_jump = true;
        e.y = kSlot;
        e.a = e.x = 0x0034;
        ++frame;
        return run(lbl::CODE_BFF7D8, e);
    };
    ASSERT_EQ(slot(o, SpriteSubState), kLegRun);
    // The leg: 16 frames at one pixel; the 17th starts 16 pixels out and completes.
    for (int i = 0; i < 17; ++i) {
        Outcome n = next(o);
        o = std::move(n);
        ASSERT_EQ(slot(o, SpriteSubState), i < 16 ? kLegRun : kShake) << i;
    }
    EXPECT_EQ(slot(o, SpriteXPos), 0x0111);
    EXPECT_EQ(slot(o, TypeParam1491), 0x0100);
    // The shake: offsets of 1, 2, 3 pixels for 16 frames each and 4 for 8,
    // against bit 1 of FrameCounter, on top of the move by the speed.
    for (int i = 0; i < 56; ++i) {
        const uint16_t x = slot(o, SpriteXPos);
        const bool negative = frame & 2;
        Outcome n = next(o);
        o = std::move(n);
        const int amplitude = i < 48 ? 1 + i / 16 : 4;
        const int offset = static_cast<int16_t>(slot(o, SpriteXPos) - x) - 1;
        ASSERT_EQ(offset, negative ? -amplitude : amplitude) << "shake frame " << i;
        ASSERT_EQ(slot(o, SpriteSubState), i < 55 ? kShake : kFall) << i;
    }
    EXPECT_EQ(slot(o, TypeParam1491), 0x0470);
    // The fall: light gravity and the move, no end of its own.
    uint16_t y_speed = slot(o, SpriteYSpeed);
    for (int i = 0; i < 4; ++i) {
        const uint16_t x = slot(o, SpriteXPos);
        Outcome n = next(o);
        o = std::move(n);
        y_speed = static_cast<uint16_t>(y_speed - 0x30);
        EXPECT_EQ(slot(o, SpriteYSpeed), y_speed);
        EXPECT_EQ(slot(o, SpriteXPos), x + 1);
        EXPECT_EQ(slot(o, SpriteSubState), kFall);
    }
}

TEST_F(SpriteLegMoverStateTest, ResumesFromEveryYield) {
    for (uint16_t sub : {kLegRun, kShake, kFall, kHorizontal}) {
        SCOPED_TRACE(sub);
        slot_word(SpriteSubState, sub);
        expect_every_yield_resumes(lbl::CODE_BFF7D8, state_entry());
    }
}

} // namespace

namespace {

TEST_F(SpriteLegMoverStateTest, LegEndTestChargesTheNamedInstructions) {
    // x axis, distance past the length: LDX dp 4, LDA abs,X 5, BNE taken 3,
    // LDA abs,X 5, SEC 2, SBC abs,X 5, BPL taken 3, CMP abs,X 5, BPL taken 3,
    // SEC 2, RTS 6 = 43 cycles of 6 master clocks (bank $BF, FastROM).
    slot_word(SpriteXSpeed, 0x0100);
    slot_word(SpriteXPos, 0x0110);
    slot_word(TypeParam1375, 0x0100);
    slot_word(TypeParam13E9, 0x0004);
    Outcome o = run_direct(lbl::CODE_BFF8A3.v0, lbl::CODE_BFF8A3, step_entry());
    EXPECT_EQ(o.clocks, 43u * 6u);
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(o.cpu.a, 0x0010);
    EXPECT_EQ(run_direct(lbl::CODE_BFF846.v0, lbl::CODE_BFF846, step_entry()).clocks, 6u * 6u);
}

} // namespace
