// The walking state routines: the patrol's sub-state branch and first frame
// (differential and yield walk), the patrol's limit tests, the walk-and-
// turn's first run and wall turn, the hop on the hop signal, and the yield
// policy of the effect-form routines (they stop only at their labels).
#include "state_routine_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace state_test;

// Only CODE_BFF263 goes through run_differential here. The every-frame routines run translated
// with motion callees stubbed, so the speeds checked are mostly the state's own work.
class WalkingStatesTest : public StateRoutineTest {
protected:
    void SetUp() override {
        StateRoutineTest::SetUp();
        rom_listings({lbl::CODE_BFF263, lbl::CODE_BFF26F});
    }
    static const std::vector<std::string> kTail;
};

// The calls that close a patrol or walk frame, in order. Tests compare the whole vector, so an
// extra, missing or reordered call fails, also on frames that turn around.
const std::vector<std::string> WalkingStatesTest::kTail = {"CODE_BFB12B", "CODE_BFB18C", "Sprite_CycleCollisionFlags",
                                                           "Sprite_TerrainCollisionB"};

// The first frame copies the x position and the target speed, then sets sub-state 1; position and
// current speed stay as they were.
TEST_F(WalkingStatesTest, PatrolFirstFrameSavesHomeAndSpeed) {
    stub_motion_callees();
    stub(lbl::CODE_BFF280, StubReturn::kRts);
    slot_word(wram::SpriteXPos, 0x0345);
    slot_word(wram::SpriteXTargetSpeed, 0xFF40);
    // A current speed unlike the target speed shows which of the two ends up in SpriteWorkWord.
    slot_word(wram::SpriteXSpeed, 0x0011);
    Outcome o = run_differential(lbl::CODE_BFF263, state_entry());
    EXPECT_EQ(slot(o, kP1375), 0x0345);
    EXPECT_EQ(slot(o, wram::SpriteWorkWord), 0xFF40);
    EXPECT_EQ(slot(o, wram::SpriteSubState), 1);
    EXPECT_EQ(slot(o, wram::SpriteXPos), 0x0345);
    EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0x0011);
    // A call to the stubbed CODE_BFF280 would be recorded, so the first frame ends without running
    // the every-frame routine.
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.a, 0xFF40);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_EQ(o.cpu.y, kSlot);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFF263, state_entry());
    // Sub-state 1 goes on to the every-frame routine with the caller's frame.
    slot_word(wram::SpriteSubState, 1);
    o = run_differential(lbl::CODE_BFF263, state_entry());
    ASSERT_EQ(call_names(o), std::vector<std::string>{"CODE_BFF280"});
    // Just the caller's two-byte return address lies below $01FF. A nested JSR would have left S
    // at $01FB.
    EXPECT_EQ(o.calls[0].s, 0x01FD);
    // X arrives as 2, twice the sub-state word of 1.
    EXPECT_EQ(o.calls[0].x, 2);
}

// The sign of the target speed picks the one limit tested, and 0 counts as heading right. Standing
// on a limit is still inside; one pixel beyond negates the target. The test takes the sign of the
// 16-bit difference: with the left limit wrapped to $FFF0, x $7FEF gives $7FFF and walks on, while
// x $7FF0 gives $8000 and turns.
TEST_F(WalkingStatesTest, PatrolLimits) {
    stub_motion_callees();
    const struct {
        const char* name;
        // The extents word packs two distances from home: the high byte to the left, the low byte
        // to the right. Home $0100 with $1020 gives limits $00F0 and $0120.
        uint16_t home, extents, target, x;
        bool reverses;
        // An int, so that -1 cannot be mistaken for a 16-bit limit such as $FFF0.
        int left_limit; // DP $76 after a left-heading frame, -1 when not written
    } rows[] = {
        {"no extents, right of home heading right", 0x0100, 0x0000, 0x0100, 0x0101, true, -1},
        {"no extents, on home heading right", 0x0100, 0x0000, 0x0100, 0x0100, false, -1},
        {"no extents, left of home heading left", 0x0100, 0x0000, 0xFF00, 0x00FF, true, 0x0100},
        {"no extents, on home heading left", 0x0100, 0x0000, 0xFF00, 0x0100, false, 0x0100},
        {"on the right limit", 0x0100, 0x1020, 0x0100, 0x0120, false, -1},
        {"one beyond the right limit", 0x0100, 0x1020, 0x0100, 0x0121, true, -1},
        {"on the left limit", 0x0100, 0x1020, 0xFF00, 0x00F0, false, 0x00F0},
        {"one beyond the left limit", 0x0100, 0x1020, 0xFF00, 0x00EF, true, 0x00F0},
        {"target 0 beyond the right limit", 0x0100, 0x0000, 0x0000, 0x0101, true, -1},
        {"wrapped left limit, x 5", 0x0010, 0x2000, 0xFF00, 0x0005, false, 0xFFF0},
        {"wrapped left limit, x $7FEF", 0x0010, 0x2000, 0xFF00, 0x7FEF, false, 0xFFF0},
        {"wrapped left limit, x $7FF0", 0x0010, 0x2000, 0xFF00, 0x7FF0, true, 0xFFF0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // A marker no row computes as its limit: finding it afterwards means the left-hand path
        // did not run.
        wram_word(0x76, 0x5555);
        slot_word(kP1375, r.home);
        slot_word(kP13E9, r.extents);
        slot_word(wram::SpriteXTargetSpeed, r.target);
        slot_word(wram::SpriteXPos, r.x);
        Outcome o = run_translated(lbl::CODE_BFF280, effect_entry());
        const uint16_t negated = static_cast<uint16_t>(-r.target);
        // Negating 0 gives 0, so in the target 0 row it is the untouched $76 that shows which side
        // was tested.
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), r.reverses ? negated : r.target);
        // A turn changes the target speed only; the sprite is not pulled back to the limit.
        EXPECT_EQ(slot(o, wram::SpriteXPos), r.x);
        EXPECT_EQ(word(o, 0x76), r.left_limit < 0 ? 0x5555 : r.left_limit);
        EXPECT_EQ(call_names(o), kTail);
        EXPECT_EQ(o.calls.back().s, 0x01FD); // terrain collision B returns for the routine
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// Sub-state 0 saves the target speed and goes straight on to the wall test, so a first run against
// a wall stores $0120 and turns it to $FEE0 in the same frame. Collision bit 1 is the wall: $0102
// turns, $0201 does not. The turn negates the saved word, not the current target, which may
// already be 0, and writes it to both. $8000 is its own negation and stays.
TEST_F(WalkingStatesTest, WalkAndTurnRows) {
    stub_motion_callees();
    const struct {
        const char* name;
        uint16_t sub, flags, saved, target;
        uint16_t saved_after, target_after, sub_after;
    } rows[] = {
        {"first run", 0, 0x0000, 0x1111, 0x0120, 0x0120, 0x0120, 1},
        {"first run against a wall", 0, 0x0002, 0x1111, 0x0120, 0xFEE0, 0xFEE0, 1},
        {"wall: the saved speed comes back negated", 1, 0x0102, 0x0120, 0x0000, 0xFEE0, 0xFEE0, 1},
        {"wall with $8000", 1, 0x0002, 0x8000, 0x0000, 0x8000, 0x8000, 1},
        {"no wall", 1, 0x0201, 0x0120, 0x0050, 0x0120, 0x0050, 1},
    };
    // Both routines must give the same rows; they part only at the hop.
    for (const KitLabel* label : {&lbl::CODE_BFF2C5, &lbl::CODE_BFF3ED}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(label->name) + ": " + r.name);
            slot_word(wram::SpriteSubState, r.sub);
            slot_word(wram::SpriteCollisionFlags, r.flags);
            slot_word(wram::SpriteWorkWord, r.saved);
            slot_word(wram::SpriteXTargetSpeed, r.target);
            Entry e = effect_entry();
            // X is deliberately not the slot on entry, which gives the check of X after the run
            // its meaning.
            e.x = 0x0040;
            Outcome o = run_translated(*label, e);
            EXPECT_EQ(slot(o, wram::SpriteWorkWord), r.saved_after);
            EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), r.target_after);
            EXPECT_EQ(slot(o, wram::SpriteSubState), r.sub_after);
            EXPECT_EQ(call_names(o), kTail);
            EXPECT_EQ(o.cpu.x, kSlot); // reloaded from CurrentSpriteSlot
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

// A hop needs bit 12 of GameStateFlags and ground contact, collision bit 0 or bit 10. It copies
// the slot's kP14C5 word over the y speed. The row with $0BA8 sets bits 3, 5, 7, 8, 9 and 11 to
// show that none of them counts as ground.
TEST_F(WalkingStatesTest, HopOnTheHopSignal) {
    stub_motion_callees();
    const struct {
        const char* name;
        uint16_t flags, game_flags;
        bool hops;
    } rows[] = {
        {"on the ground with the signal", 0x0001, 0x1000, true},
        {"bit 10 contact with the signal", 0x0400, 0x1040, true},
        {"airborne with the signal", 0x0000, 0x1000, false},
        {"airborne, other bits only", 0x0BA8, 0x1000, false},
        {"on the ground without the signal", 0x0001, 0x0FFF, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Past the first run, and with the wall bit clear in each row, neither the speed save nor
        // the turn comes into play.
        slot_word(wram::SpriteSubState, 1);
        slot_word(wram::SpriteCollisionFlags, r.flags);
        wram_word(wram::GameStateFlags, r.game_flags);
        slot_word(kP14C5, 0x0600);
        slot_word(wram::SpriteYSpeed, 0xFE00);
        Outcome o = run_translated(lbl::CODE_BFF3ED, effect_entry());
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), r.hops ? 0x0600 : 0xFE00);
        // The walk without the hop never touches the y speed.
        Outcome w = run_translated(lbl::CODE_BFF2C5, effect_entry());
        // This run starts from the prepared memory again, not from the hop's result, or it would
        // see $0600 after a hopping row.
        EXPECT_EQ(slot(w, wram::SpriteYSpeed), 0xFE00);
    }
}

// CODE_BFB12B is left unstubbed here and takes $70 off the y speed: $0600 becomes $0590. The hop
// must therefore store its speed before that call; stored after it, the speed would still be
// $0600.
TEST_F(WalkingStatesTest, HopSpeedMeetsThisFramesGravity) {
    stub(lbl::CODE_BFB18C, StubReturn::kRtl);
    stub(lbl::Sprite_CycleCollisionFlags, StubReturn::kRts);
    stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
    slot_word(wram::SpriteSubState, 1);
    slot_word(wram::SpriteCollisionFlags, 0x0001);
    wram_word(wram::GameStateFlags, 0x1000);
    slot_word(kP14C5, 0x0600);
    Outcome o = run_translated(lbl::CODE_BFF3ED, effect_entry());
    EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x0590);
}

TEST_F(WalkingStatesTest, YieldsStopAtTheirBlocks) {
    stub_motion_callees();
    slot_word(wram::SpriteSubState, 1);
    // The patrol and walking states stop in every block and resume from each.
    for (const KitLabel* label : {&lbl::CODE_BFF280, &lbl::CODE_BFF2C5, &lbl::CODE_BFF3ED}) {
        SCOPED_TRACE(label->name);
        Entry e;
        e.y = kSlot;
        // Guards the walk below, which would prove nothing on a routine with no stops.
        ASSERT_GT(yield_points(*label, e).size(), 1u);
        expect_every_yield_resumes(*label, e);
    }
}

} // namespace
