// The hopping state routines: hop-and-turn (landing test, reversal, hop
// speed, animation $EC, data bank $BF only in a hop frame), walk-and-hop
// (the hop timer's high byte, reload, landing, turn on a zeroed target) and
// the hop sequence (acceleration floor, wall, ground counter, take-off from
// the record list with its animation rule and wrap), each with differential
// runs and forced yields.
#include "state_routine_fixture.h"
#include "wram/animation.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <algorithm>

namespace {

using namespace state_test;

// This differs from $BF, which the routines load, and from $BE, which the Anim_Start stub leaves,
// so a recorded bank shows which of the three was in force.
constexpr uint8_t kCallerBank = 0x7E;

class HopStatesTest : public StateRoutineTest {
protected:
    // The base set-up comes first, then the stubs of the motion tail, so that the tests see the
    // order of its calls and the registers they get without running them.
    void SetUp() override {
        StateRoutineTest::SetUp();
        stub_motion_callees();
        // Anim_Start takes the slot from CurrentSpriteSlot, changes Y and leaves DB = $BE.
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) {
            // The three values match neither the slot nor a bank the tests expect. A routine that
            // went on after the animation start without restoring X, Y and DB would hand them to
            // its next call or leave them at its exit.
            cpu->db = 0xBE;
            cpu->y = 0x4321;
            cpu->x = 0x1234;
        });
    }
    static Entry entry() {
        Entry e = state_entry();
        e.db = kCallerBank;
        return e;
    }
    // The data bank the motion tail's light gravity step ran with (-1: not called).
    static int tail_bank(const Outcome& o) {
        // The first matching call decides. A bank is 0 to 255, so -1 cannot be mistaken for one.
        for (const auto& c : o.calls)
            if (c.target == lbl::CODE_BFB142.addr) return c.db;
        return -1;
    }
};

// ---- Hop and turn ------------------------------------------------------------------

class HopTurnTest : public HopStatesTest {
protected:
    void SetUp() override {
        HopStatesTest::SetUp();
        rom_listings({lbl::CODE_BFF2FC, lbl::CODE_BFF308, lbl::CODE_BFF313});
    }
};

// The ground bit is set and the y speed is not seeded, yet no call is expected: the first run
// stores the target speed, moves the sub-state to 1 and ends before both the landing test and the
// motion tail.
TEST_F(HopTurnTest, FirstRunOnlyRemembersTheSpeed) {
    slot_word(wram::SpriteXTargetSpeed, 0x0140);
    slot_word(wram::SpriteCollisionFlags, 0x0001);
    Outcome o = run_differential(lbl::CODE_BFF2FC, entry());
    EXPECT_EQ(slot(o, wram::SpriteWorkWord), 0x0140);
    EXPECT_EQ(slot(o, wram::SpriteSubState), 1);
    EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.a, 0x0140);
    EXPECT_EQ(o.cpu.x, kSlot);
    expect_every_yield_resumes(lbl::CODE_BFF2FC, entry());
}

// A hop needs collision bit 0 and a y speed that turns negative when 1 is taken from it. 0 gives
// $FFFF and $FE00 gives $FDFF, so both hop; 1 gives 0 and $8000 gives $7FFF, so neither does. The
// saved speed is negated on each hop, $0140 to $FEC0, while 0 and $8000 are their own negatives.
TEST_F(HopTurnTest, LandingRows) {
    const struct {
        const char* name;
        uint16_t y_speed, flags, saved;
        bool hops;
        uint16_t saved_after;
    } rows[] = {
        {"ground, y speed 0", 0x0000, 0x0001, 0x0140, true, 0xFEC0},
        {"ground, falling", 0xFE00, 0x0101, 0xFEC0, true, 0x0140},
        {"ground, y speed $8000", 0x8000, 0x0001, 0x0140, false, 0x0140},
        {"ground, y speed 1", 0x0001, 0x0001, 0x0140, false, 0x0140},
        {"airborne, other bits", 0x0000, 0xFFFE, 0x0140, false, 0x0140},
        {"$145D 0 hops straight up", 0x0000, 0x0001, 0x0000, true, 0x0000},
        {"$145D $8000", 0x0000, 0x0001, 0x8000, true, 0x8000},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        slot_word(wram::SpriteSubState, 1);
        slot_word(wram::SpriteYSpeed, r.y_speed);
        slot_word(wram::SpriteCollisionFlags, r.flags);
        slot_word(wram::SpriteWorkWord, r.saved);
        // The target and the x speed start with two different values that no row saves, so a frame
        // without a hop must show both untouched, and a hop frame must show both replaced by the
        // reversed speed.
        slot_word(wram::SpriteXTargetSpeed, 0x0055);
        slot_word(wram::SpriteXSpeed, 0x0066);
        slot_word(kP1375, 0x0480);
        Outcome o = run_differential(lbl::CODE_BFF2FC, entry());
        EXPECT_EQ(slot(o, wram::SpriteWorkWord), r.saved_after);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), r.hops ? r.saved_after : 0x0055);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), r.hops ? r.saved_after : 0x0066);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), r.hops ? 0x0480 : r.y_speed);
        std::vector<std::string> calls = {"CODE_BFB142", "CODE_BFB18C", "Sprite_CycleCollisionFlags",
                                          "Sprite_TerrainCollisionB"};
        // The animation starts before the four calls of the motion tail, which run in the same
        // order whether or not the sprite hops.
        if (r.hops) calls.insert(calls.begin(), "Anim_Start");
        EXPECT_EQ(call_names(o), calls);
        if (r.hops) {
            EXPECT_EQ(o.calls[0].a, 0x00EC);
            EXPECT_EQ(o.calls[1].x, kSlot); // Y and X pulled back after the animation start
            EXPECT_EQ(o.calls[1].y, kSlot);
        }
        // The stub left $BE, so $BF in a hop frame proves that the routine set the bank itself
        // after the animation start. Without a hop the caller's bank reaches the tail unchanged.
        EXPECT_EQ(tail_bank(o), r.hops ? 0xBF : kCallerBank);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFF2FC, entry());
    }
}

// The real light gravity step in the motion tail.
class HopTurnGravityTest : public StateRoutineTest {};

// The fixture derives from StateRoutineTest and not HopStatesTest, whose set-up would replace the
// gravity step too; the other callees are therefore stubbed here one by one.
TEST_F(HopTurnGravityTest, HopFrameGravityLowersTheHopSpeed) {
    stub(lbl::CODE_BFB18C, StubReturn::kRtl);
    stub(lbl::Sprite_CycleCollisionFlags, StubReturn::kRts);
    stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
    stub(lbl::Anim_Start, StubReturn::kRtl);
    slot_word(wram::SpriteSubState, 1);
    slot_word(wram::SpriteCollisionFlags, 0x0001);
    slot_word(kP1375, 0x0480);
    Outcome o = run_differential(lbl::CODE_BFF2FC, state_entry());
    // The hop speed $0480 is stored before the tail runs, so gravity already takes $30 from it in
    // the hop frame: $0480 - $30 = $0450.
    EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x0450);
}

// ---- Walk and hop -------------------------------------------------------------------

class WalkHopTest : public HopStatesTest {
protected:
    void SetUp() override {
        HopStatesTest::SetUp();
        rom_listings({lbl::CODE_BFF353, lbl::CODE_BFF361, lbl::CODE_BFF36B, lbl::CODE_BFF3B2});
        // $1375 holds the upward speed of the hop; the rows check that it reaches the y speed only
        // in a hop frame.
        slot_word(kP1375, 0x0500);
        slot_word(wram::SpriteXTargetSpeed, 0x0120);
    }
};

// The timer's high byte counts down and its low byte is left alone. The count is stored only while
// the result is not negative: $80 becomes $7F and is kept, $81 becomes $80 and hops, and 0 becomes
// $FF and hops, both leaving the old word in place. A first run saves the target speed and then
// goes through the same count, so a timer of 0 takes sub-state 0 straight to 2.
TEST_F(WalkHopTest, WalkingRows) {
    const struct {
        const char* name;
        uint16_t sub, timer, target, saved;
        uint16_t sub_after, timer_after, target_after, saved_after;
        bool hops;
    } rows[] = {
        {"first run, timer 0: hops at once", 0, 0x0003, 0x0120, 0x0000, 2, 0x0003, 0x0120, 0x0120, true},
        {"first run, timer 2", 0, 0x0203, 0x0120, 0x0000, 1, 0x0103, 0x0120, 0x0120, false},
        {"timer $80 counts down", 1, 0x8005, 0x0120, 0x0120, 1, 0x7F05, 0x0120, 0x0120, false},
        {"timer $81 hops, not stored", 1, 0x8105, 0x0120, 0x0120, 2, 0x8105, 0x0120, 0x0120, true},
        {"zeroed target turns", 1, 0x0505, 0x0000, 0x0120, 1, 0x0405, 0xFEE0, 0xFEE0, false},
        {"zeroed target, $145D 0", 1, 0x0505, 0x0000, 0x0000, 1, 0x0405, 0x0000, 0x0000, false},
        {"zeroed target, $145D $8000", 1, 0x0505, 0x0000, 0x8000, 1, 0x0405, 0x8000, 0x8000, false},
        {"hop frame does not turn", 1, 0x0005, 0x0000, 0x0120, 2, 0x0005, 0x0000, 0x0120, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        slot_word(wram::SpriteSubState, r.sub);
        slot_word(kP13E9, r.timer);
        slot_word(wram::SpriteXTargetSpeed, r.target);
        slot_word(wram::SpriteWorkWord, r.saved);
        // This value stands for an untouched y speed, distinct from the hop speed $0500.
        slot_word(wram::SpriteYSpeed, 0x0011);
        Outcome o = run_differential(lbl::CODE_BFF353, entry());
        EXPECT_EQ(slot(o, wram::SpriteSubState), r.sub_after);
        EXPECT_EQ(slot(o, kP13E9), r.timer_after);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), r.target_after);
        EXPECT_EQ(slot(o, wram::SpriteWorkWord), r.saved_after);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), r.hops ? 0x0500 : 0x0011);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0); // never written by this state
        // The list is tested for being empty before its first name is read. Anim_Start must come
        // first in a hop frame and must not lead in a walking one.
        EXPECT_EQ(!call_names(o).empty() && call_names(o)[0] == "Anim_Start", r.hops);
        EXPECT_EQ(tail_bank(o), r.hops ? 0xBF : kCallerBank);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFF353, entry());
    }
}

// Landing is judged by a surface distance of 0, not by the collision flags, together with the same
// sign test on the y speed as in hop and turn. It copies the timer's low byte into the high byte,
// $0003 to $0303, and a target speed zeroed in the air is reversed in the same frame, so $0120
// comes back as $FEE0.
TEST_F(WalkHopTest, AirborneRows) {
    const struct {
        const char* name;
        uint16_t y_speed, distance, timer, target;
        bool lands;
        uint16_t timer_after, target_after;
    } rows[] = {
        {"resting, y speed 0", 0x0000, 0, 0x0003, 0x0120, true, 0x0303, 0x0120},
        {"resting, falling", 0xFF00, 0, 0x0003, 0x0120, true, 0x0303, 0x0120},
        {"resting, y speed $8000", 0x8000, 0, 0x0003, 0x0120, false, 0x0003, 0x0120},
        {"resting, rising", 0x0001, 0, 0x0003, 0x0120, false, 0x0003, 0x0120},
        {"above the surface", 0x0000, 5, 0x0003, 0x0120, false, 0x0003, 0x0120},
        {"landing against a wall", 0x0000, 0, 0x0003, 0x0000, true, 0x0303, 0xFEE0},
        {"reload 0", 0x0000, 0, 0x0700, 0x0120, true, 0x0000, 0x0120},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        slot_word(wram::SpriteSubState, 2);
        slot_word(wram::SpriteYSpeed, r.y_speed);
        slot_word(wram::SpriteSurfaceDistance, r.distance);
        slot_word(kP13E9, r.timer);
        slot_word(wram::SpriteXTargetSpeed, r.target);
        slot_word(wram::SpriteWorkWord, 0x0120);
        Outcome o = run_differential(lbl::CODE_BFF353, entry());
        EXPECT_EQ(slot(o, wram::SpriteSubState), r.lands ? 1 : 2);
        EXPECT_EQ(slot(o, kP13E9), r.timer_after);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), r.target_after);
        // Four calls are the motion tail alone; an animation start would make five.
        EXPECT_EQ(call_names(o).size(), 4u);
        EXPECT_EQ(tail_bank(o), kCallerBank);
        expect_every_yield_resumes(lbl::CODE_BFF353, entry());
        if (r.timer_after == 0 && r.lands) { // the next walking frame hops at once
            // This run goes on from the memory the landing left, with the entry registers set
            // anew. The reloaded high byte is 0, so the first count goes negative and the
            // sub-state returns to 2 without a walking pause.
            Outcome next = run_translated(lbl::CODE_BFF353, [&] {
                Entry e = routine_test::continuing(o);
                e.tail_jump = true;
                e.y = kSlot;
                e.a = e.x = 0x20;
                e.db = kCallerBank;
                return e;
            }());
            EXPECT_EQ(slot(next, wram::SpriteSubState), 2);
        }
    }
}

// ---- Hop sequence -------------------------------------------------------------------

class HopSequenceTest : public HopStatesTest {
protected:
    static constexpr uint16_t kList = 0xFE00;  // ROM that no listing holds
    void SetUp() override {
        HopStatesTest::SetUp();
        rom_listings({lbl::CODE_BFF43A, lbl::CODE_BFF446, lbl::CODE_BFF463});
        // Two records, then the end marker.
        const uint16_t records[] = {0x0400, 0x0003, 0xFFC0, 0x0050, 0x0300, 0x0002, 0xFFB0, 0x00E9, 0x0000};
        // A record is four words, in the order y speed, ground counter, acceleration and animation
        // number, so the second starts at kList + 8. The ninth word, at kList + 16, is a zero
        // where a third y speed would stand, and that zero ends the list.
        for (uint32_t i = 0; i < 9; ++i) rom_word(0xBF0000u + kList + 2 * i, records[i]);
        // $1375 keeps the start of the list, to which a wrap returns, and $1491 points to the
        // record that the next take-off uses.
        slot_word(kP1375, kList);
        slot_word(kP1491, kList);
        slot_word(wram::SpriteSubState, 1);
    }
};

TEST_F(HopSequenceTest, FirstRun) {
    slot_word(wram::SpriteSubState, 0);
    // A stale pointer must be replaced by the list start. The y speed and the counter are seeded
    // as well, to show that the first run leaves them alone.
    slot_word(kP1491, 0x1111);
    slot_word(wram::SpriteXTargetSpeed, 0xFF80);
    slot_word(wram::SpriteYSpeed, 0x0123);
    slot_word(kP13E9, 0x0007);
    Outcome o = run_differential(lbl::CODE_BFF43A, entry());
    EXPECT_EQ(slot(o, kP1491), kList);
    EXPECT_EQ(slot(o, wram::SpriteSubState), 1);
    EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0xFF80);
    EXPECT_EQ(slot(o, wram::SpriteWorkWord), 0xFF80);
    // The starting acceleration is -50. It is also the last value loaded, hence its copy in A with
    // N set and Z clear.
    EXPECT_EQ(slot(o, kP14C5), 0xFFCE);
    EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x0123);
    EXPECT_EQ(slot(o, kP13E9), 0x0007);
    EXPECT_EQ(o.cpu.a, 0xFFCE);
    EXPECT_TRUE(o.cpu.flag_n && !o.cpu.flag_z);
    EXPECT_TRUE(o.calls.empty());
    expect_every_yield_resumes(lbl::CODE_BFF43A, entry());
}

// The sum is formed in 16 bits and then held at or above $F800 as a signed number. $F831 - $32
// gives $F7FF and is raised to $F800, while $F833 gives $F801 and stays. $7FF0 + $20 wraps to
// $8010, which counts as negative and so lands on the floor too; $7FEF + $10 reaches $7FFF and is
// kept.
TEST_F(HopSequenceTest, AccelerationAndFloor) {
    const struct {
        uint16_t accel, speed, stored;
    } rows[] = {{0xFFCE, 0xF832, 0xF800}, {0xFFCE, 0xF831, 0xF800}, {0xFFCE, 0xF833, 0xF801},
                {0x0000, 0x8000, 0xF800}, {0x0020, 0x7FF0, 0xF800}, {0x0010, 0x7FEF, 0x7FFF},
                {0xFFCE, 0x0031, 0xFFFF}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.speed);
        slot_word(kP14C5, r.accel);
        slot_word(wram::SpriteYSpeed, r.speed);
        // Neither the ground bit (0) nor the wall bit (1) is set, so the routine ends after the
        // speed step with the masked ground bit, 0, in A and the whole flag word in Y.
        slot_word(wram::SpriteCollisionFlags, 0x0100);
        Outcome o = run_differential(lbl::CODE_BFF43A, entry());
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), r.stored);
        EXPECT_EQ(o.cpu.a, 0); // in the air
        EXPECT_EQ(o.cpu.y, 0x0100);
        EXPECT_EQ(o.cpu.x, kSlot);
    }
    expect_every_yield_resumes(lbl::CODE_BFF43A, entry());
}

// The wall bit is looked at first and ends the frame: with both bits set the speed is reversed and
// the counter stays at 5. On the ground the counter drops by 1 and the sprite takes off once the
// result is negative, so 0 and $FFFF take off at once while $8000 becomes $7FFF and goes on
// counting.
TEST_F(HopSequenceTest, WallAndGroundRows) {
    const struct {
        const char* name;
        uint16_t flags, counter, saved;
        uint16_t counter_after, saved_after;
        bool takes_off;
        uint16_t a;
    } rows[] = {
        {"wall and ground: only the wall", 0x0003, 0x0005, 0x0100, 0x0005, 0xFF00, false, 0xFF00},
        {"wall with $145D 0", 0x0002, 0x0005, 0x0000, 0x0005, 0x0000, false, 0x0000},
        {"wall with $145D $8000", 0x0002, 0x0005, 0x8000, 0x0005, 0x8000, false, 0x8000},
        {"ground, counter 5", 0x0001, 0x0005, 0x0100, 0x0004, 0x0100, false, 0x0001},
        {"ground, counter $8000", 0x0001, 0x8000, 0x0100, 0x7FFF, 0x0100, false, 0x0001},
        {"ground, counter 0", 0x0001, 0x0000, 0x0100, 0x0003, 0x0100, true, kList + 8},
        {"ground, counter $FFFF", 0x0001, 0xFFFF, 0x0100, 0x0003, 0x0100, true, kList + 8},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        slot_word(wram::SpriteCollisionFlags, r.flags);
        slot_word(kP13E9, r.counter);
        slot_word(wram::SpriteWorkWord, r.saved);
        // With no acceleration the y speed stays at $0100 until a take-off, so the $0400 expected
        // below can only come from the record.
        slot_word(kP14C5, 0);
        slot_word(wram::SpriteYSpeed, 0x0100);
        Outcome o = run_differential(lbl::CODE_BFF43A, entry());
        EXPECT_EQ(slot(o, kP13E9), r.counter_after);
        EXPECT_EQ(slot(o, wram::SpriteWorkWord), r.saved_after);
        // A wall writes the reversed speed to three words, the saved, the target and the current x
        // speed, so that they stay in agreement.
        if (r.flags & 2) {
            EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), r.saved_after);
            EXPECT_EQ(slot(o, wram::SpriteXSpeed), r.saved_after);
        }
        EXPECT_EQ(o.cpu.a, r.a);
        EXPECT_EQ(o.cpu.x, kSlot);
        if (r.takes_off) {
            EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x0400); // stored after the collision
            EXPECT_EQ(slot(o, kP14C5), 0xFFC0);
            EXPECT_EQ(slot(o, kP1491), kList + 8);
            EXPECT_EQ(o.cpu.y, kList + 8);
            EXPECT_EQ(o.cpu.db, 0xBF);
        } else {
            // Without a take-off the record list is not read, so the caller's bank survives and Y
            // still holds the flag word.
            EXPECT_EQ(o.cpu.y, r.flags);
            EXPECT_EQ(o.cpu.db, kCallerBank);
        }
        expect_every_yield_resumes(lbl::CODE_BFF43A, entry());
    }
}

// Animation $E9 is the one that is not started again while it plays; $50 is restarted even over
// itself. A take-off from the second record finds the zero word at kList + 16 and sets the pointer
// back to kList.
TEST_F(HopSequenceTest, TakeOffAnimationAndListWrap) {
    const struct {
        const char* name;
        uint16_t record, playing;
        bool started;
        uint16_t next;
    } rows[] = {
        {"same animation, not $E9: restarted", kList, 0x0050, true, kList + 8},
        {"$E9 while playing $E9: not restarted", kList + 8, 0x00E9, false, kList},
        {"$E9 while playing another: started", kList + 8, 0x0050, true, kList},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        slot_word(kP1491, r.record);
        slot_word(wram::AnimNumber, r.playing);
        slot_word(wram::SpriteCollisionFlags, 0x0001);
        slot_word(kP13E9, 0);
        Outcome o = run_differential(lbl::CODE_BFF43A, entry());
        const auto names = call_names(o);
        const bool started = std::find(names.begin(), names.end(), "Anim_Start") != names.end();
        EXPECT_EQ(started, r.started);
        if (started) {
            // The animation start is the last call of the frame, and its number comes from the
            // fourth word of the record just used.
            EXPECT_EQ(o.calls.back().a, r.record == kList ? 0x0050 : 0x00E9);
        }
        EXPECT_EQ(slot(o, kP1491), r.next);
        // A, X, Y and DB end the same whether or not the animation was started, so the exit state
        // does not depend on that branch.
        EXPECT_EQ(o.cpu.a, r.next);
        EXPECT_EQ(o.cpu.y, r.next);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.db, 0xBF);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFF43A, entry());
    }
}

TEST_F(HopSequenceTest, OneRecordListRepeats) {
    // The second record's y speed becomes the end marker, which leaves a list of one. The pointer
    // wraps to the record just used, and its y speed is still applied.
    rom_word(0xBF0000u + kList + 8, 0x0000);
    slot_word(wram::SpriteCollisionFlags, 0x0001);
    Outcome o = run_differential(lbl::CODE_BFF43A, entry());
    EXPECT_EQ(slot(o, kP1491), kList);
    EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x0400);
}

} // namespace
