// The world-map sprites: the fixed-point movers (CODE_80D02F, CODE_80D083,
// CODE_80D0ED, CODE_80D121), the sprite pass and its dispatch (CODE_80CF2D,
// CODE_80CF4C) and the short type routines ($00-$0E).
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/map_links.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

// Slot words of the world-map sprites.
constexpr uint16_t kX = 0x0B19, kXFrac = 0x0DB9, kY = 0x0BC1, kYFrac = 0x0E21;
// Speeds are signed. $0800 is one pixel a frame in both horizontal steps and in the vertical
// target step, but $0400 is one pixel in the free vertical step. The target words have several
// uses: a position for the target steps, an amount subtracted from the velocity for the falling
// types, and a speed to approach for the leaving hero.
constexpr uint16_t kXSpeed = 0x0E89, kYSpeed = 0x0EF1, kXTarget = 0x0F25, kYTarget = 0x0F8D;
// A type of 0 marks a free slot. Slots are even byte offsets from 0 to $32, added directly to
// these base addresses.
constexpr uint16_t kType = 0x0D45;

// X carries the slot's byte offset, not its index, so slot_entry(4) addresses the third word of
// each table.
Entry slot_entry(uint16_t slot) {
    Entry e;
    e.x = slot;
    e.db = 0x80;
    return e;
}

// ---------------------------------------------------------------------------
// The movers.

class WorldMapMoverTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80D02F, lbl::CODE_80D083, lbl::CODE_80D0ED, lbl::CODE_80D121});
    }
    // Fills one axis of one slot and leaves the other axis as it was. The routines take their
    // position, fraction, speed and target from these four words.
    void slot(uint16_t x, uint16_t pos, uint16_t frac, uint16_t speed, uint16_t target, bool horizontal) {
        wram_word((horizontal ? kX : kY) + x, pos);
        wram_word((horizontal ? kXFrac : kYFrac) + x, frac);
        wram_word((horizontal ? kXSpeed : kYSpeed) + x, speed);
        wram_word((horizontal ? kXTarget : kYTarget) + x, target);
    }
};

TEST_F(WorldMapMoverTest, FreeStepsAddTheScaledSpeed) {
    struct Case {
        const char* name;
        const KitLabel* routine;
        bool horizontal;
        uint16_t pos, frac, speed;
        uint16_t new_pos, new_frac, y, hi;
    };
    const Case cases[] = {
        {"x +1 pixel", &lbl::CODE_80D02F, true, 10, 0x1234, 0x0800, 11, 0x1234, 0, 1},
        {"x -1 pixel", &lbl::CODE_80D02F, true, 10, 0x1234, 0xF800, 9, 0x1234, 0xFFFF, 0xFFFF},
        {"x wraps up", &lbl::CODE_80D02F, true, 0xFFFF, 0, 0x0800, 0, 0, 0, 1},
        {"x wraps down", &lbl::CODE_80D02F, true, 0, 0, 0xF800, 0xFFFF, 0, 0xFFFF, 0xFFFF},
        {"x 1/64 pixel left", &lbl::CODE_80D02F, true, 10, 0, 0xFFE0, 9, 0xFC00, 0xFFFF, 0xFFFF},
        {"x 1.5 pixels left", &lbl::CODE_80D02F, true, 10, 0, 0xF400, 8, 0x8000, 0xFFFF, 0xFFFE},
        {"x still", &lbl::CODE_80D02F, true, 10, 0x4000, 0, 10, 0x4000, 0, 0},
        {"y +1 pixel", &lbl::CODE_80D0ED, false, 100, 0x0100, 0x0400, 101, 0x0100, 0, 1},
        {"y -64/65536 with borrow", &lbl::CODE_80D0ED, false, 100, 0, 0xFFFF, 99, 0xFFC0, 0xFFFF, 0xFFFF},
        {"y -32 pixels", &lbl::CODE_80D0ED, false, 100, 0x0100, 0x8000, 68, 0x0100, 0xFFFF, 0xFFE0},
        {"y still", &lbl::CODE_80D0ED, false, 100, 0x0100, 0, 100, 0x0100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target is placed as 0 to show that these steps ignore it: moving upwards from 10
        // would otherwise end at once.
        slot(4, c.pos, c.frac, c.speed, 0x0000, c.horizontal);
        // A sentinel for $4C. The horizontal step must leave it alone, while the vertical step
        // replaces it with the old y.
        wram_word(0x4C, 0xAAAA);
        Outcome o = run_differential(*c.routine, slot_entry(4));
        EXPECT_EQ(word(o, (c.horizontal ? kX : kY) + 4), c.new_pos);
        EXPECT_EQ(word(o, (c.horizontal ? kXFrac : kYFrac) + 4), c.new_frac);
        EXPECT_EQ(word(o, (c.horizontal ? kXSpeed : kYSpeed) + 4), c.speed) << "never changed";
        EXPECT_EQ(o.cpu.a, c.new_pos);
        EXPECT_EQ(o.cpu.x, 4);
        EXPECT_EQ(o.cpu.y, c.y);
        EXPECT_EQ(word(o, 0x6C), c.hi);
        EXPECT_EQ(word(o, 0x4C), c.horizontal ? 0xAAAA : c.pos) << "the old y, vertical step only";
    }
    // A leftward and a downward step, both with a negative speed and a borrow out of the fraction,
    // are used for the resume check.
    slot(4, 10, 0, 0xF400, 0, true);
    expect_every_yield_resumes(lbl::CODE_80D02F, slot_entry(4));
    slot(4, 100, 0, 0xFFFF, 0, false);
    expect_every_yield_resumes(lbl::CODE_80D0ED, slot_entry(4));
}

// The two directions stop differently. A positive speed stops as soon as the new position reaches
// or passes the target; a negative one stops only once it has passed it, so landing exactly on 99
// keeps speed $F800. Stopping puts the position on the target and clears the speed. The wrapping
// rows show that y is compared unsigned and x signed: x = 0 is still to the right of $FFF8, so it
// moves on.
TEST_F(WorldMapMoverTest, TargetStepsStopOnTheTarget) {
    struct Case {
        const char* name;
        const KitLabel* routine;
        bool horizontal;
        uint16_t pos, speed, target;
        uint16_t new_pos, new_speed;
    };
    const Case cases[] = {
        {"y zero speed", &lbl::CODE_80D083, false, 100, 0, 50, 100, 0},
        {"y down lands on the target", &lbl::CODE_80D083, false, 100, 0xF800, 99, 99, 0xF800},
        {"y down passes the target", &lbl::CODE_80D083, false, 99, 0xF800, 99, 99, 0},
        {"y up lands on the target", &lbl::CODE_80D083, false, 100, 0x0800, 101, 101, 0},
        {"y up, away from a lower target", &lbl::CODE_80D083, false, 200, 0x0800, 100, 100, 0},
        {"y down, away from a higher target", &lbl::CODE_80D083, false, 50, 0xF800, 100, 100, 0},
        {"y down, unsigned: $8FFF above $1000", &lbl::CODE_80D083, false, 0x9000, 0xF800, 0x1000, 0x8FFF, 0xF800},
        {"y up toward a far target", &lbl::CODE_80D083, false, 10, 0x0800, 100, 11, 0x0800},
        {"x zero speed", &lbl::CODE_80D121, true, 100, 0, 50, 100, 0},
        {"x +1 pixel", &lbl::CODE_80D121, true, 10, 0x0800, 100, 11, 0x0800},
        {"x left lands on the target", &lbl::CODE_80D121, true, 10, 0xF800, 9, 9, 0xF800},
        {"x left passes the target", &lbl::CODE_80D121, true, 9, 0xF800, 9, 9, 0},
        {"x right lands on the target", &lbl::CODE_80D121, true, 10, 0x0800, 11, 11, 0},
        {"x overshoot 100 -> 101 with $7FFF", &lbl::CODE_80D121, true, 100, 0x7FFF, 101, 101, 0},
        {"x 16 -> 0 toward $FFF8", &lbl::CODE_80D121, true, 16, 0x8000, 0xFFF8, 0, 0x8000},
        {"x 0 -> $FFF8", &lbl::CODE_80D121, true, 0, 0x8000, 0xFFF8, 0xFFF8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot(6, c.pos, 0, c.speed, c.target, c.horizontal);
        wram_word(0x4C, 0xAAAA);
        // Shows the early return for speed 0: the product is not computed, so $6C keeps this
        // value.
        wram_word(0x6C, 0x5555);
        Outcome o = run_differential(*c.routine, slot_entry(6));
        EXPECT_EQ(word(o, (c.horizontal ? kX : kY) + 6), c.new_pos);
        EXPECT_EQ(word(o, (c.horizontal ? kXSpeed : kYSpeed) + 6), c.new_speed);
        EXPECT_EQ(o.cpu.x, 6);
        // Zero speed wins over the target check: a slot at 100 with target 50 stays at 100 and is
        // not pulled to the target.
        if (c.speed == 0) {
            EXPECT_EQ(o.cpu.a, 0);
            EXPECT_EQ(o.cpu.y, 0);
            EXPECT_EQ(word(o, 0x6C), 0x5555) << "nothing else written";
        } else {
            EXPECT_EQ(o.cpu.a, c.new_pos);
            // Y is the sign extension of the speed the step began with, even if the stop has since
            // cleared the speed word.
            EXPECT_EQ(o.cpu.y, c.speed & 0x8000 ? 0xFFFF : 0);
        }
        // This also holds for a zero speed, so the vertical step must save the old y even when it
        // does not move.
        EXPECT_EQ(word(o, 0x4C), c.horizontal ? 0xAAAA : c.pos) << "the old y, vertical step only";
    }
    // The overshooting step keeps its fraction: $7FFF * 32 = 15 pixels + $FFE0.
    slot(6, 100, 0, 0x7FFF, 101, true);
    EXPECT_EQ(word(run_differential(lbl::CODE_80D121, slot_entry(6)), kXFrac + 6), 0xFFE0);
    expect_every_yield_resumes(lbl::CODE_80D121, slot_entry(6));
    slot(6, 100, 0x8000, 0xF800, 99, false);
    expect_every_yield_resumes(lbl::CODE_80D083, slot_entry(6));
}

// Follows the asymmetric stop over three frames from 101 to a target of 99. The third step would
// reach 98, which is below the target, so y is put back to 99 and the speed is cleared. Code that
// waits for the speed to become 0 therefore sees it one frame after the position first matches.
TEST_F(WorldMapMoverTest, DownwardArrivalStopsOnTheFrameAfterTheTarget) {
    slot(2, 101, 0, 0xF800, 99, false);
    Outcome first = run_translated(lbl::CODE_80D083, slot_entry(2));
    EXPECT_EQ(word(first, kY + 2), 100);
    Outcome second = run_translated(lbl::CODE_80D083, routine_test::continuing(first));
    EXPECT_EQ(word(second, kY + 2), 99);
    EXPECT_EQ(word(second, kYSpeed + 2), 0xF800) << "on the target, still moving";
    Outcome third = run_translated(lbl::CODE_80D083, routine_test::continuing(second));
    EXPECT_EQ(word(third, kY + 2), 99);
    EXPECT_EQ(word(third, kYSpeed + 2), 0);
}

// ---------------------------------------------------------------------------
// The short type routines, with the animation interpreter stubbed and the
// movers real.

class WorldMapShortTypesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80D0ED, lbl::CODE_80D121, lbl::QVR1_OWSpr0C_FallingObject_Main,
                      lbl::QVR1_OWSpr08_StartledGrizzle_Main, lbl::QVR1_OWSpr0A_IntroQV_Main,
                      lbl::QVR1_OWSpr06_BoomBox_Main, lbl::QVR1_OWSpr04_DisplayAnimation_Main,
                      lbl::QVR1_OWSpr00_None_Main, lbl::QVR1_OWSpr02_LevelIcon_Main,
                      lbl::QVR1_OWSpr0E_TNTBarrel_Main});
        // The interpreter is a stub, so each call is recorded without needing animation scripts,
        // and the tests can check which types animate.
        stub(lbl::CODE_BCEF9A, StubReturn::kRtl);
    }
    // Y holds the type and A the routine's 16-bit address, the same values the pass test expects
    // when a routine is entered.
    static Entry type_entry(uint16_t slot, const KitLabel& l, uint16_t type) {
        Entry e = slot_entry(slot);
        e.y = type;
        e.a = static_cast<uint16_t>(l.addr);
        return e;
    }
};

// Each frame subtracts the change from the velocity. Types $0C and $08 drop a result that is
// negative and below $C000: $C07F - $0080 = $BFFF is discarded and $C07F stays. $8010 - $0080
// wraps to $7F90, which is positive and is kept. Types $0A and $06 store the result without a
// limit.
TEST_F(WorldMapShortTypesTest, FallingFiguresLimitTheirVelocity) {
    struct Case {
        const KitLabel* routine;
        uint16_t type, speed, change, stored;
    };
    const Case cases[] = {
        {&lbl::QVR1_OWSpr0C_FallingObject_Main, 0x0C, 0xC080, 0x0080, 0xC000},
        {&lbl::QVR1_OWSpr0C_FallingObject_Main, 0x0C, 0xC07F, 0x0080, 0xC07F}, // $BFFF dropped
        {&lbl::QVR1_OWSpr0C_FallingObject_Main, 0x0C, 0x0040, 0x0080, 0xFFC0},
        {&lbl::QVR1_OWSpr0C_FallingObject_Main, 0x0C, 0x8010, 0x0080, 0x7F90},
        {&lbl::QVR1_OWSpr0C_FallingObject_Main, 0x0C, 0x1234, 0x0000, 0x1234},
        {&lbl::QVR1_OWSpr08_StartledGrizzle_Main, 0x08, 0xC07F, 0x0080, 0xC07F},
        {&lbl::QVR1_OWSpr08_StartledGrizzle_Main, 0x08, 0x0040, 0x0080, 0xFFC0},
        {&lbl::QVR1_OWSpr0A_IntroQV_Main, 0x0A, 0xC000, 0x0080, 0xBF80}, // no limit
        {&lbl::QVR1_OWSpr0A_IntroQV_Main, 0x0A, 0x1234, 0x0000, 0x1234},
        {&lbl::QVR1_OWSpr06_BoomBox_Main, 0x06, 0x8000, 0x0001, 0x7FFF},
        {&lbl::QVR1_OWSpr06_BoomBox_Main, 0x06, 0x0000, 0x0000, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.routine->name << " " << std::hex << c.speed);
        wram_word(kYSpeed, c.speed);
        // For these types this word is the amount subtracted from the velocity each frame, not a
        // position to reach.
        wram_word(kYTarget, c.change);
        wram_word(kY, 200);
        wram_word(kYFrac, 0);
        wram_word(0x08AB, 0);
        Outcome o = run_differential(*c.routine, type_entry(0, *c.routine, c.type));
        EXPECT_EQ(word(o, kYSpeed), c.stored);
        // The y step moved by the velocity stored (64/65536 pixel per unit).
        const uint32_t moved = (static_cast<uint32_t>(200) << 16) +
                               (static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(c.stored))) << 6);
        EXPECT_EQ(word(o, kY), static_cast<uint16_t>(moved >> 16));
        EXPECT_EQ(word(o, kYFrac), static_cast<uint16_t>(moved));
        EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_BCEF9A"});
        EXPECT_EQ(o.calls[0].x, 0);
    }
    wram_word(kYSpeed, 0xC080);
    wram_word(kYTarget, 0x0080);
    expect_every_yield_resumes(lbl::QVR1_OWSpr0C_FallingObject_Main,
                               type_entry(0, lbl::QVR1_OWSpr0C_FallingObject_Main, 0x0C));
}

TEST_F(WorldMapShortTypesTest, HorizontalStepsAndSlotZeroWords) {
    // Type $0C with x velocity 0: its horizontal step writes nothing.
    wram_word(kX + 2, 50);
    // A fraction that is not zero would reveal even a move of less than a pixel. The target of 10
    // lies to the left of x = 50, so a step that checked the target without testing the speed
    // first could show up too.
    wram_word(kXFrac + 2, 0x1111);
    wram_word(kXTarget + 2, 10);
    Outcome still = run_differential(lbl::QVR1_OWSpr0C_FallingObject_Main,
                                     type_entry(2, lbl::QVR1_OWSpr0C_FallingObject_Main, 0x0C));
    EXPECT_EQ(word(still, kX + 2), 50);
    EXPECT_EQ(word(still, kXFrac + 2), 0x1111);

    // Type $08 run for slot 4: slot 0's velocity changes, slot 4 moves by its
    // own unchanged velocity, then takes its horizontal step.
    wram_word(kYSpeed, 0x0100);
    wram_word(kYTarget, 0x0040);
    wram_word(kYSpeed + 4, 0x0400);
    wram_word(kYTarget + 4, 0x0300);
    wram_word(kY + 4, 20);
    wram_word(kXSpeed + 4, 0x0800);
    wram_word(kX + 4, 30);
    // One pixel to the right lands on 31, and a positive speed stops on arrival, so the x speed is
    // cleared in the same frame.
    wram_word(kXTarget + 4, 31);
    Outcome o = run_differential(lbl::QVR1_OWSpr08_StartledGrizzle_Main,
                                 type_entry(4, lbl::QVR1_OWSpr08_StartledGrizzle_Main, 0x08));
    EXPECT_EQ(word(o, kYSpeed), 0x00C0);
    EXPECT_EQ(word(o, kYSpeed + 4), 0x0400);
    EXPECT_EQ(word(o, kY + 4), 21);
    EXPECT_EQ(word(o, kX + 4), 31);
    EXPECT_EQ(word(o, kXSpeed + 4), 0) << "arrived on its target";
    expect_every_yield_resumes(lbl::QVR1_OWSpr08_StartledGrizzle_Main,
                               type_entry(4, lbl::QVR1_OWSpr08_StartledGrizzle_Main, 0x08));
}

TEST_F(WorldMapShortTypesTest, EmptyTypesAnimationAndTheBarrel) {
    wram_word(kY, 0xFFF0);
    wram_word(kY + 8, 0x0777);
    // A speed worth one pixel in the free step, so a type that wrongly moved its slot would change
    // y from $0777.
    wram_word(kYSpeed + 8, 0x0400);
    for (const KitLabel* l : {&lbl::QVR1_OWSpr00_None_Main, &lbl::QVR1_OWSpr02_LevelIcon_Main}) {
        SCOPED_TRACE(l->name);
        Entry e = type_entry(8, *l, 0x02);
        Outcome o = run_differential(*l, e);
        // The empty routines must return with A as they received it, which here is their own
        // address.
        EXPECT_EQ(o.cpu.a, e.a);
        EXPECT_EQ(word(o, kY + 8), 0x0777);
        EXPECT_TRUE(o.calls.empty());
    }
    Outcome anim = run_differential(lbl::QVR1_OWSpr04_DisplayAnimation_Main,
                                    type_entry(8, lbl::QVR1_OWSpr04_DisplayAnimation_Main, 0x04));
    EXPECT_EQ(call_names(anim), std::vector<std::string>{"CODE_BCEF9A"});
    EXPECT_EQ(word(anim, kY + 8), 0x0777) << "no move";

    // The barrel takes its y from slot 0 plus $24 and ignores its own previous y, so $0777
    // disappears. The sum wraps at 16 bits.
    Outcome barrel = run_differential(lbl::QVR1_OWSpr0E_TNTBarrel_Main,
                                      type_entry(8, lbl::QVR1_OWSpr0E_TNTBarrel_Main, 0x0E));
    EXPECT_EQ(word(barrel, kY + 8), 0x0014) << "$FFF0 + $24 wraps";
    EXPECT_TRUE(barrel.calls.empty());

    // In slot 0 it reads and writes the same word: $24 further every frame.
    wram_word(kY, 0x0100);
    Outcome one = run_translated(lbl::QVR1_OWSpr0E_TNTBarrel_Main,
                                 type_entry(0, lbl::QVR1_OWSpr0E_TNTBarrel_Main, 0x0E));
    Entry next = routine_test::continuing(one);
    // The slot has to be put back into X, because the entry continues from the registers the last
    // run left.
    next.x = 0;
    Outcome two = run_translated(lbl::QVR1_OWSpr0E_TNTBarrel_Main, next);
    EXPECT_EQ(word(one, kY), 0x0124);
    EXPECT_EQ(word(two, kY), 0x0148);
    expect_every_yield_resumes(lbl::QVR1_OWSpr0E_TNTBarrel_Main,
                               type_entry(8, lbl::QVR1_OWSpr0E_TNTBarrel_Main, 0x0E));
}

// ---------------------------------------------------------------------------
// The types $14-$1C, with the animation interpreter and the sound queue as
// stubs, the level-sprite speed steps as stubs doing their documented work,
// and the movers real.

class WorldMapTypesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80D02F, lbl::CODE_80D0ED, lbl::QVR1_OWSpr14_JumpingSimia_Main,
                      lbl::QVR1_OWSpr16_AirplaneBarrel_Main, lbl::QVR1_OWSpr18_SaveBarrel_Main,
                      lbl::QVR1_OWSpr1A_BlownKiss_Main, lbl::QVR1_OWSpr1C_LeavingSimia_Main});
        stub(lbl::CODE_BCEF9A, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        // Rate index 0: one eighth of the distance to the target, at least the target.
        stub(lbl::CODE_BFB21B, StubReturn::kRtl, [](RecompCpu* cpu) {
            // Works on signed speeds and divides towards zero. Once the difference is less than 8
            // the step would be 0, so the speed is set to the target instead of sticking just
            // short of it. From 0 towards 80 the first call gives 10.
            const uint16_t x = static_cast<uint16_t>(cpu->x);
            const int speed = static_cast<int16_t>(get16(cpu, kXSpeed + x));
            const int target = static_cast<int16_t>(get16(cpu, kXTarget + x));
            const int step = (target - speed) / 8;
            set16(cpu, kXSpeed + x, static_cast<uint16_t>(step == 0 ? target : speed + step));
        });
        // The 8.8 horizontal move.
        stub(lbl::CODE_BFAF97, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t x = static_cast<uint16_t>(cpu->x);
            uint32_t pos = static_cast<uint32_t>(get16(cpu, kX + x)) << 16 | get16(cpu, kXFrac + x);
            // This move reads the speed as 8.8, so $0100 is one pixel a frame, unlike the map's
            // own movers, where one pixel is $0800. Multiplying a signed value by 256 keeps the
            // sign without shifting a negative number.
            pos += static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(get16(cpu, kXSpeed + x))) * 256);
            set16(cpu, kX + x, static_cast<uint16_t>(pos >> 16));
            set16(cpu, kXFrac + x, static_cast<uint16_t>(pos));
        });
    }
    // The address indexes WRAM directly, so it has to be an offset from $7E:0000; the slot words
    // all lie in the low part of it.
    static void set16(RecompCpu* cpu, uint32_t a, uint16_t v) {
        cpu->wram[a] = static_cast<uint8_t>(v);
        cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
    static uint16_t get16(RecompCpu* cpu, uint32_t a) {
        return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
    }
    static Entry type_entry(uint16_t slot, const KitLabel& l, uint16_t type) {
        Entry e = slot_entry(slot);
        e.y = type;
        e.a = static_cast<uint16_t>(l.addr);
        return e;
    }
    // The next frame's entry: the pass enters the routine again with X = the slot.
    static Entry next_frame(const Outcome& prev, uint16_t slot, const KitLabel& l, uint16_t type) {
        // Carries memory and registers over from the previous frame, then sets again what the pass
        // supplies on each call: slot, type, routine address and data bank.
        Entry e = routine_test::continuing(prev);
        e.x = slot;
        e.y = type;
        e.a = static_cast<uint16_t>(l.addr);
        e.db = 0x80;
        return e;
    }
};

TEST_F(WorldMapTypesTest, BlownKissDrifts) {
    struct Case {
        uint16_t speed;
        int frames;
        uint16_t x, frac;
    };
    // Speeds whose total is a whole number of pixels, so the fraction must return to 0. $FFE0
    // moves 1/64 pixel left and needs 64 frames for one pixel; $F400 moves 1.5 pixels and reaches
    // 97 after two.
    const Case cases[] = {{0x0800, 3, 103, 0}, {0xFFE0, 64, 99, 0}, {0xF400, 2, 97, 0}, {0x0000, 5, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.speed);
        wram_word(kX + 8, 100);
        wram_word(kXFrac + 8, 0);
        wram_word(kXSpeed + 8, c.speed);
        const KitLabel& l = lbl::QVR1_OWSpr1A_BlownKiss_Main;
        std::vector<Outcome> runs;
        // Reserving the space first keeps earlier outcomes from being moved while further frames
        // are appended.
        runs.reserve(c.frames);
        // The first frame is compared with the reference run; the following frames run only the
        // translated routine, each continuing from the one before.
        runs.push_back(run_differential(l, type_entry(8, l, 0x1A)));
        while (static_cast<int>(runs.size()) < c.frames) runs.push_back(run_translated(l, next_frame(runs.back(), 8, l, 0x1A)));
        EXPECT_EQ(word(runs.back(), kX + 8), c.x);
        EXPECT_EQ(word(runs.back(), kXFrac + 8), c.frac);
        EXPECT_EQ(word(runs.back(), kXSpeed + 8), c.speed);
        EXPECT_EQ(call_names(runs.front()), std::vector<std::string>{"CODE_BCEF9A"});
    }
    expect_every_yield_resumes(lbl::QVR1_OWSpr1A_BlownKiss_Main, type_entry(8, lbl::QVR1_OWSpr1A_BlownKiss_Main, 0x1A));
}

// A barrel below its band gains $0080 of speed, one above it loses $0080, and inside the band the
// speed stays. The bands are four pixels high: 376-379 for the save barrel and 400-403 for the
// airplane barrel. With no damping, a barrel that starts outside its band swings for ever.
TEST_F(WorldMapTypesTest, BarrelsBobAboutTheirBands) {
    struct Case {
        const KitLabel* routine;
        uint16_t type, y, speed_after;
    };
    const Case cases[] = {
        {&lbl::QVR1_OWSpr18_SaveBarrel_Main, 0x18, 375, 0x0080},
        {&lbl::QVR1_OWSpr18_SaveBarrel_Main, 0x18, 376, 0x0000},
        {&lbl::QVR1_OWSpr18_SaveBarrel_Main, 0x18, 379, 0x0000},
        {&lbl::QVR1_OWSpr18_SaveBarrel_Main, 0x18, 380, 0xFF80},
        {&lbl::QVR1_OWSpr18_SaveBarrel_Main, 0x18, 0x8000, 0xFF80}, // unsigned: above the band
        {&lbl::QVR1_OWSpr16_AirplaneBarrel_Main, 0x16, 399, 0x0080},
        {&lbl::QVR1_OWSpr16_AirplaneBarrel_Main, 0x16, 400, 0x0000},
        {&lbl::QVR1_OWSpr16_AirplaneBarrel_Main, 0x16, 403, 0x0000},
        {&lbl::QVR1_OWSpr16_AirplaneBarrel_Main, 0x16, 404, 0xFF80},
        {&lbl::QVR1_OWSpr16_AirplaneBarrel_Main, 0x16, 0x9000, 0xFF80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.routine->name << " y " << c.y);
        wram_word(kY + 4, c.y);
        wram_word(kYSpeed + 4, 0);
        Outcome o = run_differential(*c.routine, type_entry(4, *c.routine, c.type));
        // The move uses the speed from before the change. If the change came first, the barrel at
        // 380 would already lose an eighth of a pixel and show 379.
        EXPECT_EQ(word(o, kY + 4), c.y) << "speed 0: no move";
        EXPECT_EQ(word(o, kYSpeed + 4), c.speed_after);
        EXPECT_EQ(o.calls.size(), c.type == 0x18 ? 1u : 0u) << "only the save barrel runs a script";
    }

    // The undamped swing: the save barrel from y 360 returns to its start
    // after 68 frames, the airplane barrel from y 408 after 40.
    struct Swing {
        const KitLabel* routine;
        uint16_t type, start, low, high;
        int period;
    };
    const Swing swings[] = {{&lbl::QVR1_OWSpr18_SaveBarrel_Main, 0x18, 360, 360, 396, 68},
                            {&lbl::QVR1_OWSpr16_AirplaneBarrel_Main, 0x16, 408, 396, 408, 40}};
    for (const Swing& s : swings) {
        SCOPED_TRACE(s.routine->name);
        wram_word(kY + 4, s.start);
        wram_word(kYFrac + 4, 0);
        wram_word(kYSpeed + 4, 0);
        std::vector<Outcome> runs;
        runs.reserve(s.period);
        runs.push_back(run_translated(*s.routine, type_entry(4, *s.routine, s.type)));
        // Tracks the extremes over one full swing. They lie evenly about the middle of the band:
        // 360 and 396 about 378, 396 and 408 about 402.
        uint16_t low = word(runs.back(), kY + 4), high = low;
        while (static_cast<int>(runs.size()) < s.period) {
            runs.push_back(run_translated(*s.routine, next_frame(runs.back(), 4, *s.routine, s.type)));
            low = std::min(low, word(runs.back(), kY + 4));
            high = std::max(high, word(runs.back(), kY + 4));
            // The last frame is left out, since that is where the return is expected. Position,
            // fraction and speed must all match at once, because y alone passes its start value
            // without the motion repeating. This shows that the period is the given number and not
            // a divisor of it.
            if (static_cast<int>(runs.size()) < s.period) {
                EXPECT_FALSE(word(runs.back(), kY + 4) == s.start && word(runs.back(), kYFrac + 4) == 0 &&
                             word(runs.back(), kYSpeed + 4) == 0)
                    << "back at the start after " << runs.size() << " frames";
            }
        }
        EXPECT_EQ(word(runs.back(), kY + 4), s.start);
        EXPECT_EQ(word(runs.back(), kYFrac + 4), 0);
        EXPECT_EQ(word(runs.back(), kYSpeed + 4), 0);
        EXPECT_EQ(low, s.low);
        EXPECT_EQ(high, s.high);
        expect_every_yield_resumes(*s.routine, type_entry(4, *s.routine, s.type));
    }
}

// Follows a jump frame by frame. Each frame moves by the current velocity and then takes $0180
// from it, so after 42 frames $2600 has become $E700. The figure lands in the first frame in which
// it is falling and its y is below that of slot 4: the frame before ends at 410, this one at 404,
// against 408.
TEST_F(WorldMapTypesTest, JumpingHeroLandsInSlotFour) {
    const KitLabel& l = lbl::QVR1_OWSpr14_JumpingSimia_Main;
    wram_word(kType + 6, 0x14);
    wram_word(kX + 6, 24);
    wram_word(kY + 6, 328);
    wram_word(kYSpeed + 6, 0x2600);
    wram_word(kXSpeed + 6, 0x0780);
    wram_word(kY + 4, 408);
    // Type $04 in slot 2 selects the landing that advances a script. Another type there leads to
    // the screen fade tested further down.
    wram_word(kType + 2, 0x04);
    wram_word(0x1107, 0x0032);
    std::vector<Outcome> runs;
    runs.reserve(42);
    runs.push_back(run_differential(l, type_entry(6, l, 0x14)));
    while (runs.size() < 42) {
        // The type word is cleared on landing, so finding $14 before each further frame proves
        // that the figure has not landed yet.
        ASSERT_EQ(word(runs.back(), kType + 6), 0x14) << "landed early, after " << runs.size() << " frames";
        runs.push_back(run_translated(l, next_frame(runs.back(), 6, l, 0x14)));
    }
    const Outcome& o = runs.back();
    EXPECT_EQ(word(o, kType + 6), 0);
    EXPECT_EQ(word(o, kY + 6), 404);
    EXPECT_EQ(word(o, kYFrac + 6), 0x2000);
    // $0780 is 15/16 pixel a frame; over 42 frames that is 39.375 pixels, taking x from 24 to 63
    // with fraction $6000.
    EXPECT_EQ(word(o, kX + 6), 63);
    EXPECT_EQ(word(o, kXFrac + 6), 0x6000);
    EXPECT_EQ(word(o, kYSpeed + 6), 0xE700);
    EXPECT_EQ(word(o, kXSpeed + 6), 0x0780);
    // Landing also gives slot 4 a downward speed of its own, which had not been set before.
    EXPECT_EQ(word(o, kYSpeed + 4), 0xF800);
    EXPECT_EQ(word(o, 0x1107), 0x0036) << "slot 2's next script";
    // With type $04 in slot 2 no fade is started; the script word four higher is the only sign of
    // the landing here.
    EXPECT_EQ(word(o, 0x051B), 0);
    ASSERT_EQ(call_names(o), (std::vector<std::string>{"CODE_BCEF9A", "Sound_QueueSFX_Far"}));
    EXPECT_EQ(o.calls[1].a, 0x0026);

    // Landing in its first frame from slot 2 itself: its own type is cleared
    // first, so slot 2 holds no type $04 and the screen fades out.
    wram_word(kType + 6, 0);
    wram_word(kType + 2, 0x14);
    wram_word(kY + 2, 300);
    // $0100 - $0180 is negative, so the figure counts as falling at the end of its first frame,
    // and y = 300 is already below the 408 of slot 4.
    wram_word(kYSpeed + 2, 0x0100);
    Outcome fade = run_differential(l, type_entry(2, l, 0x14));
    EXPECT_EQ(word(fade, kType + 2), 0);
    EXPECT_EQ(word(fade, 0x051B), 0x0082);
    EXPECT_EQ(word(fade, 0x1107), 0x0032);
    expect_every_yield_resumes(l, type_entry(2, l, 0x14));
    // The speed placed above is still in force, so the figure is falling, but 500 is above 408.
    // Both conditions are needed for a landing.
    wram_word(kY + 2, 500);
    Outcome high = run_differential(l, type_entry(2, l, 0x14));
    EXPECT_EQ(word(high, kType + 2), 0x14) << "falling but not below slot 4";
}

// Only slot 0 can start the fade, and only in the frame in which its x turns negative. From 3 with
// speed $FC00, 4 pixels left, it reaches $FFFF and then moves a second time to $FFFB. A figure
// that was already off the screen moves once and leaves the fade word alone, so the fade is not
// restarted every frame.
TEST_F(WorldMapTypesTest, LeavingHeroFadesOnceItLeavesTheScreen) {
    const KitLabel& l = lbl::QVR1_OWSpr1C_LeavingSimia_Main;
    struct Case {
        const char* name;
        uint16_t slot, x, speed;
        uint16_t new_x, fade;
    };
    const Case cases[] = {
        {"slot 0 crosses: two moves and the fade", 0, 3, 0xFC00, 0xFFFB, 0x0082},
        {"slot 0 stays on screen", 0, 10, 0xFC00, 6, 0x1111},
        {"slot 0 already off screen", 0, 0xFFF0, 0xFC00, 0xFFEC, 0x1111},
        {"slot 2 crosses: one move", 2, 3, 0xFC00, 0xFFFF, 0x1111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(kX + c.slot, c.x);
        wram_word(kXFrac + c.slot, 0);
        wram_word(kXSpeed + c.slot, c.speed);
        // With the speed equal to its target the approach stub leaves it unchanged, so the
        // expected x follows from the placed speed alone.
        wram_word(kXTarget + c.slot, c.speed);
        // A sentinel that is neither 0 nor the fade value, which shows that the other cases do not
        // write this word.
        wram_word(0x051B, 0x1111);
        Outcome o = run_differential(l, type_entry(c.slot, l, 0x1C));
        EXPECT_EQ(word(o, kX + c.slot), c.new_x);
        EXPECT_EQ(word(o, 0x051B), c.fade);
        EXPECT_EQ(word(o, 0x82), c.slot) << "CurrentSpriteSlot";
    }
    // The timer coupling: (-speed) << 6 into $10D1,X, its carry into $116D,X.
    struct Timer {
        uint16_t speed, timer, pos, new_timer, new_pos;
    };
    // The product is added as an unsigned 16-bit word. Speed $0100 adds $C000: $3000 becomes $F000
    // without a carry, while $4000 wraps to 0 and moves the position word on by one. Speed $FF00
    // adds $4000.
    const Timer timers[] = {{0x0000, 0x1234, 0x0010, 0x1234, 0x0010},
                            {0xFF00, 0x1000, 0x0010, 0x5000, 0x0010},
                            {0x0100, 0x3000, 0x0010, 0xF000, 0x0010},
                            {0x0100, 0x4000, 0x0010, 0x0000, 0x0011}};
    for (const Timer& t : timers) {
        SCOPED_TRACE(testing::Message() << std::hex << t.speed << " " << t.timer);
        wram_word(kX + 4, 0x0080);
        wram_word(kXSpeed + 4, t.speed);
        wram_word(kXTarget + 4, t.speed);
        wram_word(0x10D1 + 4, t.timer);
        wram_word(0x116D + 4, t.pos);
        Outcome o = run_differential(l, type_entry(4, l, 0x1C));
        EXPECT_EQ(word(o, 0x10D1 + 4), t.new_timer);
        EXPECT_EQ(word(o, 0x116D + 4), t.new_pos);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BCEF9A", "CODE_BFB21B", "CODE_BFAF97"}));
    }
    wram_word(kX, 3);
    wram_word(kXSpeed, 0xFC00);
    wram_word(kXTarget, 0xFC00);
    expect_every_yield_resumes(l, type_entry(0, l, 0x1C));
}

// ---------------------------------------------------------------------------
// The map heroes' frame step and the screen-edge exit, with the animation
// interpreter and the next screen's set-up as stubs and the movers real.

class MapHeroStepTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80D083, lbl::CODE_80D121, lbl::CODE_80D418});
        stub(lbl::CODE_BCEF9A, StubReturn::kRtl);
        stub(lbl::CODE_80E1F8, StubReturn::kRts);
        // The two entrance numbers differ, so the copy of the current one into the return word on
        // leaving can be seen.
        wram_word(wram::EntranceNumber, 0x0021);
        wram_word(wram::ReturnEntranceNumber, 0x0005);
        wram_word(0x057D, 0x0013);
        // Filled with a pattern because leaving the screen clears these four words, and staying
        // must not touch them; the zeros are proved only by values that were not zero before.
        for (uint32_t a : {0xFBFCu, 0xFBFEu, 0xFC00u, 0xFC02u}) wram_word(0x7E0000 + a, 0x5A5A);
    }
    static Entry hero_entry(uint16_t slot) {
        Entry e = slot_entry(slot);
        e.x = 0x7777; // not used: the routine takes the slot from $08AB
        e.y = 0x1234;
        return e;
    }
};

// The exit depends on the x of slot 0, whichever slot is running: any value above $00FF counts as
// off screen, $FFFF included. Slot 2 beyond the edge does not leave, but slot 2 leaves when slot 0
// is beyond it. The running slot has already animated and moved by then.
TEST_F(MapHeroStepTest, MovesTheSlotAndLeavesByTheScreenEdge) {
    struct Case {
        const char* name;
        uint16_t slot, x0, own_x;
        bool exit;
    };
    const Case cases[] = {
        {"slot 0 at $00FF", 0, 0x00FF, 0x00FF, false},
        {"slot 0 at $0100", 0, 0x0100, 0x0100, true},
        {"slot 0 at $FFFF", 0, 0xFFFF, 0xFFFF, true},
        {"slot 2 off screen itself", 2, 0x0050, 0x0100, false},
        {"slot 2 while slot 0 is off screen", 2, 0x0100, 0x0050, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::WorldMapSlotOffset, c.slot);
        wram_word(kX, c.x0);
        // Skipped for slot 0, whose own x is x0 and has just been placed.
        if (c.slot != 0) wram_word(kX + c.slot, c.own_x);
        wram_word(kY + c.slot, 40);
        // In the target step $0800 is one pixel, so y goes from 40 to 41, well short of 100.
        wram_word(kYSpeed + c.slot, 0x0800);
        wram_word(kYTarget + c.slot, 100);
        Outcome o = run_differential(lbl::CODE_80D418, hero_entry(c.slot));
        EXPECT_EQ(word(o, kY + c.slot), 41) << "the y step ran for the pass's slot";
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(o.calls[0].x, c.slot) << "animation of the pass's slot";
        if (!c.exit) {
            EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_BCEF9A"});
            EXPECT_EQ(o.cpu.x, c.slot);
            EXPECT_EQ(o.cpu.y, c.slot);
            EXPECT_EQ(word(o, wram::ReturnEntranceNumber), 0x0005);
            EXPECT_EQ(word(o, 0x057D), 0x0013);
            EXPECT_EQ(word(o, 0x7EFBFC), 0x5A5A);
        } else {
            EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BCEF9A", "CODE_80E1F8"}));
            EXPECT_EQ(word(o, wram::ReturnEntranceNumber), 0x0021);
            // $0013 without bit 4 is $0003, and with bit 2 added $0007; bits 0 and 1 have to
            // survive.
            EXPECT_EQ(word(o, 0x057D), 0x0007) << "bit 2 set, bit 4 cleared";
            for (uint32_t a : {0xFBFCu, 0xFBFEu, 0xFC00u, 0xFC02u}) EXPECT_EQ(word(o, 0x7E0000 + a), 0);
        }
    }
    wram_word(wram::WorldMapSlotOffset, 0);
    wram_word(kX, 0x0100);
    expect_every_yield_resumes(lbl::CODE_80D418, hero_entry(0));
    // Brings slot 0 back onto the screen with one pixel of speed, so that the resume check covers
    // the walking path as well as the exit above.
    wram_word(kX, 0x0010);
    wram_word(kXSpeed, 0x0800);
    wram_word(kXTarget, 0x0030);
    Outcome walk = run_differential(lbl::CODE_80D418, hero_entry(0));
    EXPECT_EQ(word(walk, kX), 0x0011);
    expect_every_yield_resumes(lbl::CODE_80D418, hero_entry(0));
}

// The second hero sets off in the frame in which the delay goes from 1 to 0. Its target stands to
// one side of the node: 8 pixels left of it or 16 right of it, depending on the first hero's
// target. For node $64 a hero target of $74 gives $5C, and one of $5C or $64 gives $74.
TEST_F(MapHeroStepTest, SecondHeroSetsOffWhenTheDelayRunsOut) {
    rom_listing(lbl::QVR1_OWSpr12_MapPip_Main);
    const KitLabel& l = lbl::QVR1_OWSpr12_MapPip_Main;
    struct Case {
        const char* name;
        uint16_t delay, node_x, node_screen, hero_target_x;
        uint16_t target_x; // 0x7777: not set up
        bool flip;
    };
    const Case cases[] = {
        {"idle", 0, 0x64, 2, 0x74, 0x7777, false},
        {"waiting", 2, 0x64, 2, 0x74, 0x7777, false},
        {"after a rightward leg", 1, 0x64, 2, 0x74, 0x5C, false},
        {"after a leftward leg", 1, 0x64, 2, 0x5C, 0x74, false},
        {"node x on the hero's target", 1, 0x64, 2, 0x64, 0x74, false},
        {"screen above", 1, 10, 3, 282, 258, false},
        {"screen below", 1, 32, 1, 0xFF18, 0xFF18, true},
        {"already there", 1, 0x30, 2, 0x20, 0x40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both node tables are read at index 5, the entrance number placed below. A screen number
        // one higher or lower than the current screen shifts the node by 256 pixels: 10 on screen
        // 3 becomes 266 and the target 258; 32 on screen 1 becomes $FF20 and the target $FF18.
        rom(0xBCF54B + 5, {static_cast<uint8_t>(c.node_x)});
        rom(0xBCF44B + 5, {static_cast<uint8_t>(c.node_screen)});
        wram_word(wram::EntranceNumber, 0x0005);
        wram_word(wram::map_anim::MapScreenNumber, 2);
        wram_word(wram::WorldMapSlotOffset, 2);
        wram_word(0x11A1, c.delay);
        wram_word(kX, 0x0050);
        wram_word(kXTarget, c.hero_target_x);
        wram_word(kYTarget, 120);
        wram_word(kX + 2, 0x0040);
        wram_word(kY + 2, 100);
        // A marker for the target words. It staying in place proves that an idle or waiting hero
        // is not set up.
        wram_word(kXTarget + 2, 0x7777);
        wram_word(kYTarget + 2, 0x7777);
        // Starts the direction bit at the opposite of what is expected, so the routine has to
        // write it in both directions; the other bits must be kept.
        wram_word(0x0C6B, 0x8C00 | (c.flip ? 0 : 0x4000)); // the bit to be replaced
        Entry e = slot_entry(2);
        e.y = 0x12;
        e.a = static_cast<uint16_t>(l.addr);
        Outcome o = run_differential(l, e);
        // A delay of 0 stays 0 and does not wrap to $FFFF.
        EXPECT_EQ(word(o, 0x11A1), c.delay ? c.delay - 1 : 0);
        EXPECT_EQ(word(o, kXTarget + 2), c.target_x);
        EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_BCEF9A"}) << "on into CODE_80D418";
        if (c.target_x == 0x7777) {
            EXPECT_EQ(word(o, kYTarget + 2), 0x7777);
            continue;
        }
        EXPECT_EQ(word(o, kYTarget + 2), 120);
        // The speed is the distance times 32. As $0800, or 64 * 32, is one pixel a frame, each
        // axis covers its distance in 64 frames and both arrive together. For target $5C this is
        // 28 * 32 = $0380. A negative result means a walk to the left, which sets bit 14 of the
        // word at $0C6B.
        const uint16_t xs = static_cast<uint16_t>((c.target_x - 0x40) * 32);
        // The y step of the same frame leaves the speed (no arrival yet).
        EXPECT_EQ(word(o, kYSpeed + 2), 20 * 32);
        EXPECT_EQ(word(o, 0x0C6B), 0x8C00 | (xs & 0x8000 ? 0x4000 : 0));
        // With no distance to cover the x speed is 0, so the horizontal step returns early while
        // the vertical one still runs.
        if (c.target_x == 0x40) {
            EXPECT_EQ(word(o, kXSpeed + 2), 0);
        }
    }
    wram_word(0x11A1, 1);
    Entry e = slot_entry(2);
    expect_every_yield_resumes(l, e);
}

// ---------------------------------------------------------------------------
// The pass and its dispatch, with the type routines as stubs.

struct TypeRoutine {
    // Also the byte offset into the routine table: types are even, so each one addresses a 16-bit
    // entry without scaling.
    uint16_t type;
    const KitLabel* label;
};
const TypeRoutine kTypes[] = {
    {0x00, &lbl::QVR1_OWSpr00_None_Main},          {0x02, &lbl::QVR1_OWSpr02_LevelIcon_Main},
    {0x04, &lbl::QVR1_OWSpr04_DisplayAnimation_Main}, {0x06, &lbl::QVR1_OWSpr06_BoomBox_Main},
    {0x08, &lbl::QVR1_OWSpr08_StartledGrizzle_Main}, {0x0A, &lbl::QVR1_OWSpr0A_IntroQV_Main},
    {0x0C, &lbl::QVR1_OWSpr0C_FallingObject_Main},  {0x0E, &lbl::QVR1_OWSpr0E_TNTBarrel_Main},
    {0x10, &lbl::QVR1_OWSpr10_MapQV_Main},          {0x12, &lbl::QVR1_OWSpr12_MapPip_Main},
    {0x14, &lbl::QVR1_OWSpr14_JumpingSimia_Main},   {0x16, &lbl::QVR1_OWSpr16_AirplaneBarrel_Main},
    {0x18, &lbl::QVR1_OWSpr18_SaveBarrel_Main},     {0x1A, &lbl::QVR1_OWSpr1A_BlownKiss_Main},
    {0x1C, &lbl::QVR1_OWSpr1C_LeavingSimia_Main},
};

class WorldMapPassTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80CF2D, lbl::CODE_80CF4C});
        for (const TypeRoutine& t : kTypes) {
            rom_word(0x80CF4F + t.type, static_cast<uint16_t>(t.label->addr)); // OWSpr_MainTable
            // Each stub keeps its own copy of t but looks behaviour_ up when it is called, so a
            // test can set or replace the behaviour after SetUp. An empty behaviour makes the
            // routine return at once.
            stub(*t.label, StubReturn::kRts, [this, t](RecompCpu* cpu) {
                if (behaviour_) behaviour_(cpu, t.type);
            });
        }
    }
    static void set16(RecompCpu* cpu, uint32_t a, uint16_t v) {
        cpu->wram[a] = static_cast<uint8_t>(v);
        cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
    Entry pass_entry() { return Entry{}; }
    // Runs inside every stubbed type routine and receives its type; tests use it to change
    // registers or slots in the middle of a pass.
    std::function<void(RecompCpu*, uint16_t)> behaviour_;
};

// Type 0 is never dispatched, so an empty table makes no calls, and the walk still goes through
// all 26 offsets: the last one stored is $32, and X ends at $34.
TEST_F(WorldMapPassTest, RunsTheOccupiedSlotsInOrder) {
    Outcome empty = run_differential(lbl::CODE_80CF2D, pass_entry());
    EXPECT_TRUE(empty.calls.empty());
    EXPECT_EQ(word(empty, wram::WorldMapSlotOffset), 0x32);
    EXPECT_EQ(empty.cpu.x, 0x34);

    // One slot of every type in rising slots, slot offset $32 included; each
    // routine scrambles X and Y, which the walk does not mind.
    behaviour_ = [](RecompCpu* cpu, uint16_t) {
        // The pass must take its position from the slot word in memory after each call. If it kept
        // the position in X, the walk would go astray here.
        cpu->x = 0x1234;
        cpu->y = 0x4321;
    };
    const uint16_t slots[] = {0x00, 0x02, 0x06, 0x08, 0x0A, 0x0E, 0x10, 0x14, 0x18, 0x1C, 0x20, 0x24, 0x2A, 0x30};
    // The index is one ahead because entry 0 of kTypes is the type that marks a free slot. The 14
    // listed slots take types $02-$1C, and offset $32 gets $1C once more to test the end of the
    // walk.
    for (size_t i = 0; i < std::size(slots); ++i) wram_word(kType + slots[i], kTypes[i + 1].type);
    wram_word(kType + 0x32, 0x1C);
    Outcome o = run_differential(lbl::CODE_80CF2D, pass_entry());
    ASSERT_EQ(o.calls.size(), std::size(slots) + 1);
    for (size_t i = 0; i < o.calls.size(); ++i) {
        const TypeRoutine& t = i < std::size(slots) ? kTypes[i + 1] : kTypes[14];
        const uint16_t slot = i < std::size(slots) ? slots[i] : 0x32;
        SCOPED_TRACE(t.label->name);
        EXPECT_EQ(o.calls[i].target, t.label->addr);
        EXPECT_EQ(o.calls[i].x, slot);
        EXPECT_EQ(o.calls[i].y, t.type);
        EXPECT_EQ(o.calls[i].a, static_cast<uint16_t>(t.label->addr));
        EXPECT_EQ(o.calls[i].db, 0x80);
        // Two 2-byte return addresses below $01FF make $01FB, so the routine is entered by a jump
        // from the dispatch and returns straight to the pass.
        EXPECT_EQ(o.calls[i].s, 0x01FB) << "the pass's return and the caller's on the stack";
    }
    EXPECT_EQ(word(o, wram::RoutinePointer), static_cast<uint16_t>(lbl::QVR1_OWSpr1C_LeavingSimia_Main.addr));
    EXPECT_EQ(o.cpu.y, 0x4321) << "left as the last routine left it";
    EXPECT_EQ(word(o, wram::WorldMapSlotOffset), 0x32);
    expect_every_yield_resumes(lbl::CODE_80CF2D, pass_entry());
}

TEST_F(WorldMapPassTest, SlotsChangedByARoutine) {
    // Slot 2 frees itself and fills slots 6 (above: this pass) and 0 (below:
    // next pass).
    behaviour_ = [](RecompCpu* cpu, uint16_t type) {
        // Each type word is read only when the walk reaches its slot. A sprite created in a higher
        // slot therefore runs in the same pass, and one created in a lower slot waits for the
        // next.
        if (type == 0x18) {
            set16(cpu, kType + 2, 0);
            set16(cpu, kType + 6, 0x1A);
            set16(cpu, kType + 0, 0x04);
        }
    };
    wram_word(kType + 2, 0x18);
    Outcome first = run_differential(lbl::CODE_80CF2D, pass_entry());
    EXPECT_EQ(call_names(first),
              (std::vector<std::string>{"QVR1_OWSpr18_SaveBarrel_Main", "QVR1_OWSpr1A_BlownKiss_Main"}));
    // Continues from the memory the first pass left: slot 2 is now free, so slot 0 and then slot 6
    // run.
    Outcome second = run_translated(lbl::CODE_80CF2D, routine_test::continuing(first));
    EXPECT_EQ(call_names(second), (std::vector<std::string>{"QVR1_OWSpr04_DisplayAnimation_Main",
                                                            "QVR1_OWSpr1A_BlownKiss_Main"}));

    // A slot freed above the running one is skipped in the same pass.
    behaviour_ = [](RecompCpu* cpu, uint16_t type) {
        if (type == 0x02) set16(cpu, kType + 0x10, 0);
    };
    // Empties slots 0 and 6, so that only slot 2 and the slot it frees, $10, are occupied.
    wram_word(kType + 0, 0);
    wram_word(kType + 6, 0);
    wram_word(kType + 2, 0x02);
    wram_word(kType + 0x10, 0x0E);
    Outcome skipped = run_differential(lbl::CODE_80CF2D, pass_entry());
    EXPECT_EQ(call_names(skipped), std::vector<std::string>{"QVR1_OWSpr02_LevelIcon_Main"});
}

} // namespace
