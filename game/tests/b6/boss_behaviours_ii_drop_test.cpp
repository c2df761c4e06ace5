// The boss's drop sub-machine of bank $B6: its dispatcher CODE_B6DBFC with
// the eight states (series start, drop count, approach, hover, fall and
// climb, spawn wave with its spawn routine CODE_B6DE12, landing, hand-over),
// and the hero-distance probe CODE_B6FB74. The hero lookup, the spawn
// entries, the sounds, the screen shake, the shared state routines, the
// contact test and the animation step are stubs.
#include "routine_harness.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

// Sprite state lives in parallel word arrays, so a field is addressed as the array's base plus the
// sprite's slot offset. Slots are even: the boss's x is at 0x0B19 + 0x10 = 0x0B29, and an odd
// offset would straddle two sprites' words.
constexpr uint16_t kBoss = 0x0010;
constexpr uint16_t kEnemy = 0x0020;   // the wave enemy's slot
constexpr uint16_t kFirst = 0x001E;   // the slot of the sprite spawned before it
constexpr uint16_t kX = 0x0B19, kY = 0x0BC1, kAttr = 0x0C69, kFrame = 0x0D11, kType = 0x0D45;
constexpr uint16_t kListOffset = 0x0DED, kDropGrowth = 0x0EBD, kYSpeed = 0x0EF1, kTargetX = 0x0F25;
constexpr uint16_t kDrops = 0x0F59, kHomeX = 0x0FC1, kHomeY = 0x0FF5, kState = 0x1029, kColl = 0x12A5;
// One timer serves the whole sub-machine: the approach countdown, the hover, the count of frames
// on the ground, the holds of the wave and the hand-over delay. kLeft is shared too, first for the
// drops still to come and then for the wave's steps, so the value one state leaves behind matters
// to the next.
constexpr uint16_t kTimer = 0x1375, k13E9 = 0x13E9, kLeft = 0x145D, kHoverShrink = 0x1491;
constexpr uint16_t kHover = 0x14C5, kWave = 0x14F9, kSub = 0x152D, kWaveType = 0x1561;
// The table has room for twenty three-byte steps: 0xDDD6 + 60 = 0xDE12, where CODE_B6DE12 begins.
// Writing a step 20 would overwrite the spawn routine.
constexpr uint32_t kSteps = 0xB6DDD6;
constexpr uint16_t kList = 0xFFC0;    // the wave's list of init scripts (free ROM of bank $B6)
constexpr uint16_t kEnemyScript = 0x9ABC;
constexpr uint16_t kGround = 0x0100;  // the stand-in physics' floor

// The stubs reach memory through these two while a routine runs; 0x7E0000 places the 16-bit array
// address in the work RAM bank. The tests seed memory beforehand with wram_word instead.
uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

class BossDropTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6DBFC, lbl::CODE_B6DC14, lbl::CODE_B6DC2D, lbl::CODE_B6DC58, lbl::CODE_B6DC82,
                      lbl::CODE_B6DC92, lbl::CODE_B6DCFE, lbl::CODE_B6DD90, lbl::CODE_B6DDC6, lbl::CODE_B6DE12});
        const KitLabel* states[] = {&lbl::CODE_B6DC14, &lbl::CODE_B6DC2D, &lbl::CODE_B6DC58, &lbl::CODE_B6DC82,
                                    &lbl::CODE_B6DC92, &lbl::CODE_B6DCFE, &lbl::CODE_B6DD90, &lbl::CODE_B6DDC6};
        // The jump table holds bank-local words, so the cast drops the bank: 0xB6DC14 is stored as
        // 0xDC14. Eight words fill 0xDC04 to 0xDC13, right up to the first state, and sub-state n
        // is found at offset 2n.
        for (int i = 0; i < 8; ++i) rom_word(0xB6DC04 + 2u * i, static_cast<uint16_t>(states[i]->addr));
        // The table of lists is indexed by twice the wave number, so wave 1 reads the word at
        // offset 2. The list is then read at the boss's own kListOffset, seeded with 4 below.
        rom_word(0xB6CCBA + 2, kList);         // wave 1's list
        rom_word(0xB60000u | (kList + 4), kEnemyScript); // its element at list offset 4
        // The hero lookup answers the second hero (slot offset 4).
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = 0x0004; });
        stub(lbl::CODE_BE96FA, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        // X comes back as 0x6666 instead of the boss's slot, so a state that indexed with X after
        // the call without reloading it would touch the wrong words. The contact test and
        // CODE_B58000 do the same with other values.
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x6666; });
        stub(lbl::CODE_BFC6EE, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x5555; cpu->flag_c = 0; });
        stub(lbl::CODE_B58000, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x4444; });
        // The spawn entry: the first sprite in kFirst, the enemy (any other
        // script) in kEnemy with type $33 and its init's target speed, or a
        // failure that leaves SpawnedSpriteSlot at a free slot.
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->x = 0x7777;
            // Script 0x8B83 succeeds even when spawn_fails_ is set, so a failure hits the wave's
            // enemy or the landing spawn 0x8985 but not the sprite that comes before the enemy.
            if (spawn_fails_ && cpu->y != 0x8B83) {
                wr(cpu, wram::SpawnedSpriteSlot, 0x0022);
                cpu->flag_c = 1;
                return;
            }
            const uint16_t slot = cpu->y == 0x8B83 ? kFirst : kEnemy;
            wr(cpu, wram::SpawnedSpriteSlot, slot);
            if (slot == kEnemy) {
                // This is the type the boss must record in kWaveType; the wait after the wave
                // looks for it in the sprite slots.
                wr(cpu, kType + slot, 0x0033);
                wr(cpu, kTargetX + slot, enemy_speed_);
                wr(cpu, kAttr + slot, 0x3200);
            }
            cpu->flag_c = 0;
        });
        // Shared state routines: $70 moves the boss by its y speed against a
        // floor at kGround (falling speeds grow by 1 pixel a frame), keeping
        // the ground bit; $6D leaves it alone. Either leaves X = the boss.
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl, [](RecompCpu* cpu) {
            // Requests other than 0x70 skip the physics and leave position, speed and ground bit
            // as they were.
            if (cpu->a == 0x0070) {
                uint16_t speed = rd(cpu, kYSpeed + kBoss);
                int y = rd(cpu, kY + kBoss);
                // Larger y is higher, so a set sign bit means falling. The arithmetic shift rounds
                // down: 0xFF00 and even 0xFFFF both move the boss one pixel down. A positive speed
                // is not slowed, so 0x0800 climbs eight pixels a frame.
                if (speed & 0x8000) {
                    y += static_cast<int16_t>(speed) >> 8;
                    speed = static_cast<uint16_t>(speed - 0x0100);
                } else {
                    y += speed >> 8;
                }
                // The ground bit is cleared first and set again only at the floor, so one frame of
                // climbing from 0x0100 to 0x0108 already takes the boss off the ground. The upper
                // bits pass through.
                uint16_t coll = rd(cpu, kColl + kBoss) & 0xFFFE;
                if (y <= kGround) {
                    y = kGround;
                    speed = 0;
                    coll |= 1;
                }
                wr(cpu, kY + kBoss, static_cast<uint16_t>(y));
                wr(cpu, kYSpeed + kBoss, speed);
                wr(cpu, kColl + kBoss, coll);
            }
            cpu->x = kBoss;
            cpu->y = 0x3333;
            cpu->a = 0x2222;
        });
        wram_word(wram::CurrentSpriteSlot, kBoss);
        wram_word(kX + kBoss, 0x0200);
        wram_word(kY + kBoss, 0x0180);
        wram_word(kX + 4, 0x0345); // the second hero
        // Matches the list element that holds kEnemyScript; with another offset the wave would
        // read a different word of the list.
        wram_word(kListOffset + kBoss, 0x0004);
    }
    // As the boss state dispatcher hands over: a tail jump inside the
    // sprite pass's long call, Y = the boss's slot.
    static Entry from_boss_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.y = kBoss;
        e.x = 0x0008;
        return e;
    }
    // Builds the next frame's entry from the memory the last one left, so changes written into an
    // Outcome's wram are seen by the next run. Y and S must be set again, because the stubs leave
    // other values in Y and each frame starts with the same stack.
    static Entry next(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.tail_jump = true;
        e.y = kBoss;
        e.s = 0x01FF;
        return e;
    }
    // Stores step n as a little-endian word followed by a count byte. The wave reads the step
    // numbered by kLeft and counts down, so the highest number plays first.
    void step(int n, uint16_t w, uint8_t c) {
        rom_word(kSteps + 3u * n, w);
        rom(kSteps + 3u * n + 2, {c});
    }
    // The spawn stub captures the fixture, so changing this or enemy_speed_ between runs takes
    // effect without installing the stub again.
    bool spawn_fails_ = false;
    uint16_t enemy_speed_ = 0;
};

// ---- Series start and drop count (sub-states 0 and 1) -----------------------------------------

TEST_F(BossDropTest, SeriesStartCountsTheDropsInTheSameFrame) {
    struct Case {
        uint16_t drops;
        uint16_t left, sub, timer, x;
    };
    // The expectations fit a count that is lowered before its sign is tested: 0x0000 becomes
    // 0xFFFF and 0x8001 becomes 0x8000, both negative, so the series ends and kLeft is reloaded
    // with 0x13 for the wave. 0x0001 becomes 0, which still allows a drop.
    const Case cases[] = {
        {0x0000, 0x0013, 5, 0x0000, 0x0200}, // no drop: the series ends at once, at the home x
        {0x0001, 0x0000, 2, 0x0011, 0x0200}, // one drop: the approach follows
        {0x8001, 0x0013, 5, 0x0000, 0x0200}, // above $8000: ends like 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drops);
        wram_word(kDrops + kBoss, c.drops);
        wram_word(kSub + kBoss, 0);
        wram_word(kColl + kBoss, 0x0101);
        // A value no path leaves behind, so the expected 0 or 0x0011 proves that the timer was
        // written.
        wram_word(kTimer + kBoss, 0x7777);
        Outcome o = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
        EXPECT_EQ(word(o, kHomeX + kBoss), 0x0200);
        EXPECT_EQ(word(o, kHomeY + kBoss), 0x0180);
        EXPECT_EQ(word(o, kLeft + kBoss), c.left);
        EXPECT_EQ(word(o, kSub + kBoss), c.sub);
        EXPECT_EQ(word(o, kTimer + kBoss), c.timer);
        EXPECT_EQ(word(o, kX + kBoss), c.x);
        EXPECT_EQ(word(o, kColl + kBoss), 0);
        EXPECT_EQ(word(o, k13E9 + kBoss), c.sub == 5 ? 2 : 0);
        EXPECT_TRUE(o.calls.empty());
    }
    expect_every_yield_resumes(lbl::CODE_B6DBFC, from_boss_dispatcher());
}

// Entering at sub-state 1 with no drops left takes the ending path directly. The x must be
// restored because each approach moves the boss to the hero's x; the y is already at the home
// height and stays.
TEST_F(BossDropTest, SeriesEndPutsTheBossBackAtItsHomeX) {
    wram_word(kSub + kBoss, 1);
    wram_word(kLeft + kBoss, 0);
    wram_word(kHomeX + kBoss, 0x0123);
    Outcome o = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
    EXPECT_EQ(word(o, kX + kBoss), 0x0123);
    EXPECT_EQ(word(o, kY + kBoss), 0x0180);
    EXPECT_EQ(word(o, kSub + kBoss), 5);
    EXPECT_EQ(word(o, kLeft + kBoss), 0x0013);
    EXPECT_EQ(word(o, k13E9 + kBoss), 2);
}

// ---- Approach and hover (sub-states 2 and 3) -----------------------------------------------

TEST_F(BossDropTest, ApproachTakesTheHeroXThenDescendsFifteenFrames) {
    // A timer of 0x11 gives 17 frames: one that takes the hero's x, fifteen that descend two
    // pixels each, and one that hands over to the hover without moving.
    wram_word(kSub + kBoss, 2);
    wram_word(kTimer + kBoss, 0x0011);
    wram_word(kHover + kBoss, 0x0003);
    Outcome prev = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
    EXPECT_EQ(word(prev, kX + kBoss), 0x0345); // the active hero's x
    EXPECT_EQ(word(prev, kY + kBoss), 0x0180);
    EXPECT_EQ(call_names(prev), (Names{"Player_GetIndexOffset_Far"}));
    // On frame 16 the boss is at 0x0180 - 30 = 0x0162, the height from which it will fall.
    for (int frame = 2; frame <= 16; ++frame) {
        Outcome o = run_translated(lbl::CODE_B6DBFC, next(prev));
        prev = std::move(o);
        EXPECT_EQ(word(prev, kY + kBoss), 0x0180 - 2 * (frame - 1)) << frame;
        EXPECT_EQ(word(prev, kSub + kBoss), 2) << frame;
    }
    Outcome last = run_translated(lbl::CODE_B6DBFC, next(prev));
    EXPECT_EQ(word(last, kY + kBoss), 0x0180 - 30);
    EXPECT_EQ(word(last, kSub + kBoss), 3);
    // The hover time is copied into the shared timer here, so a change to kHover during the hover
    // itself would come too late for this drop.
    EXPECT_EQ(word(last, kTimer + kBoss), 0x0003);
    expect_every_yield_resumes(lbl::CODE_B6DBFC, from_boss_dispatcher());
}

TEST_F(BossDropTest, HoverEndsWithAFallingSpeed) {
    struct Case {
        uint16_t timer, left;
        int frames;
    };
    // The timer is lowered before its sign is tested. A 3 passes through 2, 1 and 0 and ends on
    // the fourth frame at 0xFFFF; 0 ends at once, and so does 0x8001, which leaves 0x8000.
    const Case cases[] = {{0x0000, 0xFFFF, 1}, {0x8001, 0x8000, 1}, {0x0003, 0xFFFF, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        wram_word(kSub + kBoss, 3);
        wram_word(kTimer + kBoss, c.timer);
        Outcome prev = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
        for (int f = 1; f < c.frames; ++f) {
            EXPECT_EQ(word(prev, kSub + kBoss), 3);
            Outcome o = run_translated(lbl::CODE_B6DBFC, next(prev));
            prev = std::move(o);
        }
        EXPECT_EQ(word(prev, kSub + kBoss), 4);
        // This leftover is not reset: the fall counts its ground frames up from it. From 0xFFFF
        // the first ground frame reaches 0, which triggers the landing effects.
        EXPECT_EQ(word(prev, kTimer + kBoss), c.left);
        // The smallest negative speed is enough to make the next state fall; the physics then adds
        // to it frame by frame.
        EXPECT_EQ(word(prev, kYSpeed + kBoss), 0xFFFF);
    }
}

// ---- Fall and climb (sub-state 4) ------------------------------------------------------------

TEST_F(BossDropTest, FallFramesCountTheGroundAndClimbBack) {
    struct Case {
        const char* what;
        uint16_t coll, timer, speed, y, home;
        uint16_t timer_after, speed_after, y_after, sub_after;
        Names calls;
    };
    // A frame of this state ends with the movement and then the contact test, whether or not the
    // boss has landed.
    const Names moved{"Player_CallStateRoutine_Far", "CODE_BFC6EE"};
    const Names landed{"CODE_BE96FA",      "CODE_B5804C", "Sound_QueueSFX_Alt_Far", "Sound_QueueSFX_Far",
                       "Player_CallStateRoutine_Far", "CODE_BFC6EE"};
    // The first ground frame raises the timer from 0xFFFF to 0, starts the effects and climbs at
    // 0x0800, so y goes from 0x0100 to 0x0108. From 0x8000 the count becomes 0x8001, not 0, and
    // the effects stay out. The climb speed is set when the boss is more than 60 pixels below
    // home: 0x0180 - 0x0144 is 60 and keeps its speed, 0x0143 gets 0x0800. The drop ends strictly
    // above home, with y put back on it; 0xFFD0 counts as far above 0x0100 because the comparison
    // is unsigned.
    const Case cases[] = {
        {"in the air", 0x0000, 0xFFFF, 0xFF00, 0x0150, 0x0180, 0xFFFF, 0xFE00, 0x014F, 4, moved},
        {"first frame on the ground", 0x0001, 0xFFFF, 0x0000, 0x0100, 0x0180, 0x0000, 0x0800, 0x0108, 4, landed},
        {"fifth frame, near home", 0x0001, 0x0003, 0x0100, 0x0150, 0x0180, 0x0004, 0x0000, 0x0150, 4, moved},
        {"exactly 60 below", 0x0000, 0x0004, 0x0100, 0x0144, 0x0180, 0x0004, 0x0100, 0x0145, 4, moved},
        {"61 below", 0x0000, 0x0004, 0x0100, 0x0143, 0x0180, 0x0004, 0x0800, 0x014B, 4, moved},
        {"at home", 0x0000, 0x0004, 0x0000, 0x0180, 0x0180, 0x0004, 0x0000, 0x0180, 4, moved},
        {"above home", 0x0000, 0x0004, 0x0100, 0x0180, 0x0180, 0x0004, 0x0100, 0x0180, 1, moved},
        {"y wraps", 0x0000, 0x0004, 0x0000, 0xFFD0, 0x0100, 0x0004, 0x0800, 0x0100, 1, moved},
        {"hover left $8000", 0x0001, 0x8000, 0x0000, 0x0100, 0x0180, 0x8001, 0x0800, 0x0108, 4, moved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kSub + kBoss, 4);
        wram_word(kColl + kBoss, c.coll);
        wram_word(kTimer + kBoss, c.timer);
        wram_word(kYSpeed + kBoss, c.speed);
        wram_word(kY + kBoss, c.y);
        wram_word(kHomeY + kBoss, c.home);
        Outcome o = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
        EXPECT_EQ(word(o, kTimer + kBoss), c.timer_after);
        EXPECT_EQ(word(o, kYSpeed + kBoss), c.speed_after);
        EXPECT_EQ(word(o, kY + kBoss), c.y_after);
        EXPECT_EQ(word(o, kSub + kBoss), c.sub_after);
        EXPECT_EQ(call_names(o), c.calls);
        if (c.calls == landed) {
            ASSERT_GE(o.calls.size(), 4u);
            EXPECT_EQ(o.calls[0].a, 0x0400);
            EXPECT_EQ(o.calls[1].y, 0x8985);
            EXPECT_EQ(o.calls[2].a, 0x0002);
            EXPECT_EQ(o.calls[3].a, 0x0034);
        }
        ASSERT_GE(o.calls.size(), 2u);
        // The movement is the last call but one in both lists, so its argument can be checked
        // without knowing whether the landing effects came first.
        const size_t state = o.calls.size() - 2;
        EXPECT_EQ(o.calls[state].a, 0x0070);
    }
}

// The landing frame makes the most calls of this state, so it is the one resumed from each yield.
// Six calls and the climb speed are still expected although the spawn reports failure.
TEST_F(BossDropTest, FirstLandingFrameResumesFromEveryYield) {
    spawn_fails_ = true; // the failed spawn changes nothing else
    wram_word(kSub + kBoss, 4);
    wram_word(kColl + kBoss, 0x0001);
    wram_word(kTimer + kBoss, 0xFFFF);
    wram_word(kY + kBoss, kGround);
    wram_word(kHomeY + kBoss, 0x0180);
    Outcome o = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
    EXPECT_EQ(o.calls.size(), 6u);
    EXPECT_EQ(word(o, kYSpeed + kBoss), 0x0800);
    expect_every_yield_resumes(lbl::CODE_B6DBFC, from_boss_dispatcher());
}

// ---- Spawn wave (sub-state 5) -----------------------------------------------------------------

TEST_F(BossDropTest, WaveStepsHoldSoundAndSpawn) {
    struct Case {
        const char* what;
        uint16_t w;
        uint8_t c;
        uint16_t enemy_speed;
        uint16_t timer_after;
        Names calls;
    };
    // The low seven bits of the count byte are the hold length, stored less one: 0x01 leaves 0 and
    // 0x85 leaves 4. A length of 0 makes the step an action: word 0 plays a sound, another word
    // spawns, and bit 7 then mirrors the enemy.
    const Case cases[] = {
        {"hold 1", 0x0140, 0x01, 0, 0x0000, {"Player_CallStateRoutine_Far"}},
        {"count byte $85", 0x0140, 0x85, 0, 0x0004, {"Player_CallStateRoutine_Far"}},
        {"sound step", 0x0000, 0x80, 0, 0x0000, {"Sound_QueueSFX_Alt_Far"}},
        {"spawn, reversed, speed 0", 0x0001, 0x80, 0x0000, 0x0000,
         {"CODE_B5804C", "CODE_B5804C", "Sound_QueueSFX_Far"}},
        {"spawn, reversed", 0x0001, 0x80, 0x0180, 0x0000, {"CODE_B5804C", "CODE_B5804C", "Sound_QueueSFX_Far"}},
        {"spawn", 0x0002, 0x00, 0x0180, 0x0000, {"CODE_B5804C", "CODE_B5804C", "Sound_QueueSFX_Far"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Step 7 is written because kLeft is seeded with 7 below; the step is read with the old
        // count, which then drops to 6.
        step(7, c.w, c.c);
        enemy_speed_ = c.enemy_speed;
        wram_word(kSub + kBoss, 5);
        wram_word(kTimer + kBoss, 0);
        wram_word(kLeft + kBoss, 7);
        wram_word(kWave + kBoss, 1);
        Outcome o = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
        EXPECT_EQ(word(o, kFrame + kBoss), 0x1838);
        EXPECT_EQ(word(o, kLeft + kBoss), 6);
        // The step's word goes into the y speed for sound and spawn steps as well, not just for
        // holds.
        EXPECT_EQ(word(o, kYSpeed + kBoss), c.w);
        EXPECT_EQ(word(o, kTimer + kBoss), c.timer_after);
        EXPECT_EQ(word(o, kSub + kBoss), 5);
        EXPECT_EQ(call_names(o), c.calls);
        ASSERT_GE(o.calls.size(), 1u);
        if (c.calls[0] == "Player_CallStateRoutine_Far") { EXPECT_EQ(o.calls[0].a, 0x006D); }
        if (c.calls[0] == "Sound_QueueSFX_Alt_Far") { EXPECT_EQ(o.calls[0].a, 0x0019); }
        if (c.calls[0] == "CODE_B5804C") {
            ASSERT_GE(o.calls.size(), 3u);
            EXPECT_EQ(o.calls[0].y, 0x8B83);
            EXPECT_EQ(o.calls[1].y, kEnemyScript);
            EXPECT_EQ(o.calls[2].a, 0x0026);
            EXPECT_EQ(word(o, kX + kEnemy), 0x0200);
            EXPECT_EQ(word(o, kY + kEnemy), 0x0180);
            const bool reversed = c.c & 0x80;
            // Mirroring negates the speed in 16 bits, 0x0180 to 0xFE80, and sets attribute bit 14,
            // 0x3200 to 0x7200. A speed of 0 stays 0, but the attribute still changes.
            EXPECT_EQ(word(o, kTargetX + kEnemy), reversed ? static_cast<uint16_t>(-c.enemy_speed) : c.enemy_speed);
            EXPECT_EQ(word(o, kAttr + kEnemy), reversed ? 0x7200 : 0x3200);
            EXPECT_EQ(word(o, kWaveType + kBoss), 0x0033);
        }
    }
    expect_every_yield_resumes(lbl::CODE_B6DBFC, from_boss_dispatcher());
}

// While the timer is above 0 no step is read, which is why kLeft stays at 7 and the step table
// needs no seed here.
TEST_F(BossDropTest, HoldFramesCountDownWithTheSharedState) {
    wram_word(kSub + kBoss, 5);
    wram_word(kTimer + kBoss, 3);
    wram_word(kLeft + kBoss, 7);
    Outcome o = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
    EXPECT_EQ(word(o, kTimer + kBoss), 2);
    EXPECT_EQ(word(o, kLeft + kBoss), 7);
    EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far"}));
}

TEST_F(BossDropTest, WaveWaitWatchesSlotsDownToTwo) {
    struct Case {
        uint16_t enemy_slot, wave;
        uint16_t frame, sub, wave_after;
    };
    const Case cases[] = {
        {0x0034, 4, 0x1838, 5, 4},      // the first extra slot is watched: wait
        {0x0002, 4, 0x1838, 5, 4},      // as is slot 2
        {0x0036, 4, 0x1830, 0, 5},      // beyond the watched slots: the wave ends, another series
        {0x0000, 5, 0x1830, 6, 5},      // slot 0 is not watched; counter 5: sub-state 6
        {0x0000, 0x8000, 0x1830, 6, 0x8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemy_slot);
        wram_word(kSub + kBoss, 5);
        wram_word(kTimer + kBoss, 0);
        // A negative count means that the steps are used up, so the state now waits for the wave's
        // enemies instead of reading the table.
        wram_word(kLeft + kBoss, 0xFFFF);
        wram_word(kWaveType + kBoss, 0x0033);
        // The boss's slot 0x10 lies inside the watched range, so its type is given a value
        // different from the awaited 0x33.
        wram_word(kType + kBoss, 0x0070);
        wram_word(kType + c.enemy_slot, 0x0033);
        wram_word(kWave + kBoss, c.wave);
        wram_word(kHover + kBoss, 0x0001);
        wram_word(kHoverShrink + kBoss, 0x0002);
        wram_word(kDrops + kBoss, 0x0003);
        wram_word(kDropGrowth + kBoss, 0x0002);
        Outcome o = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
        EXPECT_EQ(word(o, kFrame + kBoss), c.frame);
        EXPECT_EQ(word(o, kSub + kBoss), c.sub);
        EXPECT_EQ(word(o, kWave + kBoss), c.wave_after);
        // Only a wave that leads to another series changes the tuning: the hover time becomes 1 -
        // 2 = 0xFFFF and the drops 3 + 2 = 5. The path to sub-state 6 leaves both alone.
        const bool retuned = c.sub == 0;
        EXPECT_EQ(word(o, kHover + kBoss), retuned ? 0xFFFF : 0x0001); // a hover time below 0
        EXPECT_EQ(word(o, kDrops + kBoss), retuned ? 5 : 3);
        EXPECT_TRUE(o.calls.empty());
        // Without this the type left in slot 0x34 would keep the later cases waiting.
        wram_word(kType + c.enemy_slot, 0);
    }
    wram_word(kType + 0x0002, 0x0033);
    expect_every_yield_resumes(lbl::CODE_B6DBFC, from_boss_dispatcher()); // the loop $B6:DD3A/$B6:DD3F
}

TEST_F(BossDropTest, FailedEnemySpawnEndsTheWaitAtOnce) {
    spawn_fails_ = true;
    // Step 0 is the last one, so after it kLeft is 0xFFFF and the next frame already goes into the
    // wait.
    step(0, 0x0001, 0x80);
    wram_word(kSub + kBoss, 5);
    wram_word(kTimer + kBoss, 0);
    wram_word(kLeft + kBoss, 0);
    wram_word(kWave + kBoss, 1);
    // A marker in the slot the failed spawn names. The step asks for mirroring, which would turn
    // 0x0400 into 0x4400 if the slot were written.
    wram_word(kAttr + 0x0022, 0x0400);
    for (uint16_t s = 2; s <= 0x34; s += 2)
        if (s != kBoss && s != kFirst) wram_word(kType + s, 0); // free watched slots
    Outcome spawn = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
    // No word of the slot SpawnedSpriteSlot names (still free) is written, translated and
    // interpreted (the mend's hook); the type recorded is that slot's, 0.
    EXPECT_EQ(word(spawn, kX + 0x0022), 0);
    EXPECT_EQ(word(spawn, kAttr + 0x0022), 0x0400);
    EXPECT_EQ(word(spawn, kWaveType + kBoss), 0);
    // The recorded type 0 waits for nothing, translated and interpreted (the mend's hook): without it
    // every free watched slot would match type 0 and the wait would go on.
    Outcome wait = run_differential(lbl::CODE_B6DBFC, next(spawn));
    EXPECT_EQ(word(wait, kFrame + kBoss), 0x1830);
    EXPECT_EQ(word(wait, kSub + kBoss), 0);
    EXPECT_EQ(word(wait, kWave + kBoss), 2);
}

// ---- Landing and hand-over (sub-states 6 and 7) ------------------------------------------------

TEST_F(BossDropTest, LandingWaitsForTheGroundThenSpawnsThree) {
    wram_word(kSub + kBoss, 6);
    // Bit 0 alone means ground; 0x0100 sets another bit of the same word and still counts as in
    // the air.
    wram_word(kColl + kBoss, 0x0100);
    Outcome air = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
    EXPECT_EQ(call_names(air), (Names{"Player_CallStateRoutine_Far"}));
    ASSERT_GE(air.calls.size(), 1u);
    EXPECT_EQ(air.calls[0].a, 0x0070);
    EXPECT_EQ(word(air, kSub + kBoss), 6);

    wram_word(kColl + kBoss, 0x0001);
    // All four calls, the timer and the new sub-state are expected although the first spawn fails,
    // so the landing must not depend on its result.
    spawn_fails_ = true;
    Outcome o = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
    EXPECT_EQ(call_names(o), (Names{"CODE_BE96FA", "CODE_B5804C", "CODE_B58000", "CODE_B58000"}));
    ASSERT_GE(o.calls.size(), 4u);
    EXPECT_EQ(o.calls[0].a, 0x0400);
    EXPECT_EQ(o.calls[1].y, 0x8985);
    EXPECT_EQ(o.calls[2].y, 0xF993);
    EXPECT_EQ(o.calls[3].y, 0xF96B);
    // 0x5A is 90, and the hand-over needs the count to fall below 0, so it comes on the 91st frame
    // of sub-state 7.
    EXPECT_EQ(word(o, kTimer + kBoss), 0x005A);
    EXPECT_EQ(word(o, kSub + kBoss), 7);
    expect_every_yield_resumes(lbl::CODE_B6DBFC, from_boss_dispatcher());
}

TEST_F(BossDropTest, HandOverSetsBossState4BelowZero) {
    struct Case {
        uint16_t timer, state;
    };
    // The sign is tested after the decrement: 0 becomes 0xFFFF and hands over, while 0x8000
    // becomes 0x7FFF, which is positive, and does not. The sub-state stays 7 either way; only the
    // boss's own state changes.
    const Case cases[] = {{0x0000, 4}, {0x8000, 0}, {0x8001, 4}, {0xFFFF, 4}, {0x0005, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        wram_word(kSub + kBoss, 7);
        wram_word(kTimer + kBoss, c.timer);
        Outcome o = run_differential(lbl::CODE_B6DBFC, from_boss_dispatcher());
        EXPECT_EQ(word(o, kTimer + kBoss), static_cast<uint16_t>(c.timer - 1));
        EXPECT_EQ(word(o, kState + kBoss), c.state);
        EXPECT_EQ(word(o, kSub + kBoss), 7);
        EXPECT_EQ(call_names(o), (Names{"Anim_Advance"}));
    }
}

TEST_F(BossDropTest, UnknownTableWordRunsInTheInterpreter) {
    // LDA #$4242, RTL in free ROM, named by the table's word for sub-state 5.
    rom(0xB6FFD0, {0xA9, 0x42, 0x42, 0x6B});
    // Offset 10 is the word for sub-state 5. The RTL fits the entry, which is a long call passed
    // on by a tail jump, so the three-byte return address is the one it pops.
    rom_word(0xB6DC04 + 10, 0xFFD0);
    wram_word(kSub + kBoss, 5);
    Outcome o = run_direct(CODE_B6DBFC_M0X0, lbl::CODE_B6DBFC, from_boss_dispatcher());
    EXPECT_EQ(o.cpu.a, 0x4242);
}

// ---- Scenario (a): two drops, the wave and the next series --------------------------------------

TEST_F(BossDropTest, TwoDropsThenAWaveThenAHarderSeries) {
    // A finished series reloads kLeft with 0x13, so step 19 is the first to play and step 0 the
    // last.
    step(19, 0x0080, 0x01);   // hold 1
    step(18, 0x0000, 0x00);   // sound
    step(17, 0x0001, 0x80);   // spawn, reversed
    // These seventeen are sound steps of one frame each. With the hold of length 1 above, the
    // twenty steps take exactly twenty frames.
    for (int n = 16; n >= 0; --n) step(n, 0x0000, 0x00);
    wram_word(kSub + kBoss, 0);
    wram_word(kDrops + kBoss, 2);
    wram_word(kHover + kBoss, 3);
    wram_word(kWave + kBoss, 1);
    wram_word(kHoverShrink + kBoss, 1);
    wram_word(kDropGrowth + kBoss, 1);
    enemy_speed_ = 0x0100;

    Outcome prev = run_translated(lbl::CODE_B6DBFC, from_boss_dispatcher());
    int landings = 0, frames = 0;
    std::vector<uint16_t> subs;
    // The frame limit ends the loop if the sub-machine never reaches the wave; the sequence check
    // below then fails instead of the test hanging.
    while (word(prev, kSub + kBoss) != 5 && frames < 400) {
        Outcome o = run_translated(lbl::CODE_B6DBFC, next(prev));
        // CODE_BE96FA runs once for each landing, on the first ground frame, so counting it counts
        // the drops.
        for (const std::string& n : call_names(o)) landings += n == "CODE_BE96FA";
        if (subs.empty() || subs.back() != word(o, kSub + kBoss)) subs.push_back(word(o, kSub + kBoss));
        prev = std::move(o);
        ++frames;
    }
    EXPECT_EQ(landings, 2);
    // Sub-state 0 is missing because it counts the first drop in its own frame and leaves 2. Later
    // drops show sub-state 1, since the climb ends there and the counting waits for the next
    // frame. Two drops lower kLeft from 1 to 0 and then below 0, which gives the 5.
    EXPECT_EQ(subs, (std::vector<uint16_t>{2, 3, 4, 1, 2, 3, 4, 1, 5}));
    EXPECT_EQ(word(prev, kY + kBoss), 0x0180); // back at the home height
    EXPECT_EQ(word(prev, kLeft + kBoss), 0x0013);

    // The wave: 20 steps, one frame each here; then the wait.
    int spawns = 0;
    for (int f = 0; f < 20; ++f) {
        Outcome o = run_translated(lbl::CODE_B6DBFC, next(prev));
        for (const std::string& n : call_names(o)) spawns += n == "CODE_B5804C";
        prev = std::move(o);
    }
    // One spawn step makes two calls, one for the preceding sprite and one for the enemy.
    EXPECT_EQ(spawns, 2);
    EXPECT_EQ(word(prev, kWaveType + kBoss), 0x0033);
    EXPECT_EQ(word(prev, kTargetX + kEnemy), 0xFF00);
    Outcome waiting = run_translated(lbl::CODE_B6DBFC, next(prev));
    EXPECT_EQ(word(waiting, kSub + kBoss), 5);
    EXPECT_EQ(word(waiting, kFrame + kBoss), 0x1838);
    waiting.wram[kType + kEnemy] = 0; // the enemy's slot frees
    waiting.wram[kType + kEnemy + 1] = 0;
    Outcome done = run_translated(lbl::CODE_B6DBFC, next(waiting));
    EXPECT_EQ(word(done, kFrame + kBoss), 0x1830);
    EXPECT_EQ(word(done, kSub + kBoss), 0);
    EXPECT_EQ(word(done, kWave + kBoss), 2);
    EXPECT_EQ(word(done, kHover + kBoss), 2); // $14C5 - $1491
    EXPECT_EQ(word(done, kDrops + kBoss), 3); // $0F59 + $0EBD
    Outcome again = run_translated(lbl::CODE_B6DBFC, next(done));
    // The raised count is used by the next series at once, which ties the tuning at the wave's end
    // to sub-state 0.
    EXPECT_EQ(word(again, kLeft + kBoss), 2);  // three drops in the new series: 3 - 1
    EXPECT_EQ(word(again, kSub + kBoss), 2);
}

// ---- Hero-distance probe ----------------------------------------------------------------------

class HeroDistanceProbeTest : public routine_test::RoutineTest {
protected:
    // The hero lookup is listed rather than stubbed here, so the probe finds its hero through
    // ActiveHeroSelector.
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6FB74, lbl::Player_GetIndexOffset_Far});
        wram_word(wram::CurrentSpriteSlot, kBoss);
        wram_word(wram::ActiveHeroSelector, 2); // the second hero, slot offset 4
    }
};

TEST_F(HeroDistanceProbeTest, LeansTheCameraTowardAFarBoss) {
    struct Case {
        uint16_t hero_x, boss_x;
        uint16_t lean;
    };
    // The lean starts at a distance of 0x70: 0x046F - 0x0400 = 0x6F gives 0, 0x0470 gives 0xFFC0,
    // and 0x0390 on the other side gives 0x0040. The last pair differs by 0x8000, which is
    // negative as a signed word and so leans like a hero on the left.
    const Case cases[] = {
        {0x0400, 0x0400, 0x0000}, {0x046F, 0x0400, 0x0000}, {0x0391, 0x0400, 0x0000},
        {0x0470, 0x0400, 0xFFC0}, {0x0390, 0x0400, 0x0040}, {0x0000, 0x8000, 0x0040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero_x);
        wram_word(kX + 4, c.hero_x);
        wram_word(kX + kBoss, c.boss_x);
        // The marker shows that a near hero has 0 written, rather than the old lean being kept.
        wram_word(0x1A69, 0x1234);
        Entry e;
        e.x = 0x1111;
        e.y = 0x2222;
        Outcome o = run_differential(lbl::CODE_B6FB74, e);
        EXPECT_EQ(word(o, 0x1A69), c.lean);
        EXPECT_EQ(word(o, 0x76), static_cast<uint16_t>(c.hero_x - c.boss_x));
        // The patrol dispatcher runs this probe before its states, so both index registers must
        // come back unchanged.
        EXPECT_EQ(o.cpu.x, 0x1111);
        EXPECT_EQ(o.cpu.y, 0x2222);
    }
    Entry e;
    wram_word(kX + 4, 0x0470);
    wram_word(kX + kBoss, 0x0400);
    expect_every_yield_resumes(lbl::CODE_B6FB74, e);
}

} // namespace
