// The barrel cannon's main routine and start-up state, its per-frame
// helpers (display frame, carried sprite, travel start) and its movement
// step.
#include "barrel_cannon_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace barrel_test;

// Runs the barrel cannon's routines on seeded barrel words and checks the words, registers and
// calls that come out. The main routine goes through a state table, and its start-up state turns
// the placement words (bits, speed, position) into the home, velocities and aim that the later
// frames use. The display helper turns the aim into a frame, and the travel step moves the barrel
// between two limits around its home. Bit $0008 of the bits word picks the vertical axis, $0010 a
// diagonal and $0040 marks a travelling barrel, so most tables vary those bits.
class BarrelDispatchTest : public BarrelTest {
protected:
    void SetUp() override {
        BarrelTest::SetUp();
        // Each table entry names its own table and index: $0103 can only be entry 3 of the table
        // at $BED9CE, $0208 entry 8 of the one at $BED9AE. The tables adjoin, 16 words each, so an
        // index one too large in the lower one would show as $0100.
        for (int k = 0; k < 16; ++k) {
            rom_word(0xBED9CE + 2 * k, static_cast<uint16_t>(0x0100 + k));
            rom_word(0xBED9AE + 2 * k, static_cast<uint16_t>(0x0200 + k));
        }
    }
};

// The axis bit decides which position becomes the home: x ($0050) for horizontal rows, y ($0060)
// for vertical ones. A diagonal gives both velocities the same speed here; the sign change of the
// horizontal diagonal belongs to the travel step. Bit $0001 decides whether $0040 ends up set,
// whatever it was before: $0040 becomes $0000 and $0001 becomes $0041.
TEST_F(BarrelDispatchTest, MainRunsTheStartUpStateThroughTheTable) {
    struct Case {
        const char* name;
        uint16_t bits, speed;
        uint16_t home, xv, yv, ytarget, bits_after;
    };
    const Case cases[] = {
        {"horizontal", 0x0000, 0x0180, 0x0050, 0x0180, 0x0000, 0x7777, 0x0000},
        {"horizontal diagonal", 0x0010, 0x0180, 0x0050, 0x0180, 0x0180, 0x7777, 0x0010},
        {"vertical", 0x0008, 0xFF00, 0x0060, 0x0000, 0xFF00, 0xFF00, 0x0008},
        {"vertical diagonal", 0x0018, 0xFF00, 0x0060, 0xFF00, 0xFF00, 0xFF00, 0x0018},
        {"travelling bit cleared", 0x0040, 0x0100, 0x0050, 0x0100, 0x0000, 0x7777, 0x0000},
        {"travelling bit set", 0x0001, 0x0100, 0x0050, 0x0100, 0x0000, 0x7777, 0x0041},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        barrel(kBits, c.bits);
        barrel(kSpeed, c.speed);
        barrel(kXPos, 0x0050);
        barrel(kYPos, 0x0060);
        // A marker value: horizontal rows must hand it back untouched, while vertical rows replace
        // it with the speed.
        barrel(kYTarget, 0x7777);
        // The low byte becomes the high byte of the aim, so $1234 gives $3400 and the $12 leaves
        // no trace in it.
        barrel(kDirs, 0x1234);
        Outcome o = run_translated(lbl::QVR1_NorSpr38_BarrelCannon_Main, from_sprite_pass());
        EXPECT_EQ(b(o, kHome), c.home);
        EXPECT_EQ(b(o, kXSpeed), c.xv);
        EXPECT_EQ(b(o, kYSpeed), c.yv);
        EXPECT_EQ(b(o, kYTarget), c.ytarget);
        EXPECT_EQ(b(o, kBits), c.bits_after);
        EXPECT_EQ(b(o, kState), 1);
        EXPECT_EQ(b(o, kAim), 0x3400);
        EXPECT_EQ(b(o, kFrame), 0x0103); // $3400 + $0AAA = $3EAA: direction 3
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// X comes back as twice the state, the byte offset into a table of words (7 gives 14), which shows
// that the idle state was reached through the table.
TEST_F(BarrelDispatchTest, MainHandsEveryStateToItsTableTargetAndOthersToTheInterpreter) {
    // State 7 is the idle state: a lone RTL, nothing written.
    barrel(kState, 7);
    Outcome o = run_translated(lbl::QVR1_NorSpr38_BarrelCannon_Main, from_sprite_pass());
    EXPECT_EQ(b(o, kState), 7);
    EXPECT_EQ(o.cpu.x, 14);
    EXPECT_EQ(o.cpu.y, kBarrel);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // State 12 reads the word past the table; an unknown target runs in the
    // interpreter, here a stand-in that stores a marker and returns.
    rom_word(0xBFE365, 0xFF40);
    rom(0xBFFF40, {0xA9, 0x34, 0x12, 0x8D, 0x00, 0x1F, 0x6B}); // LDA #$1234; STA $1F00; RTL
    // Offset 24 from the table's start is $BFE365, the word set above. It holds the target's own
    // address, $FF40 in bank $BF, with no adjustment by one.
    barrel(kState, 12);
    o = run_translated(lbl::QVR1_NorSpr38_BarrelCannon_Main, from_sprite_pass());
    EXPECT_EQ(word(o, 0x1F00), 0x1234);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// The direction is the top four bits of aim + $0AAA in 16 bits, and X is left at twice that. $0555
// sums to $0FFF, direction 0; $0556 sums to $1000, direction 1; $F556 overflows to $0000 and so is
// direction 0 again. A hidden barrel gets frame 0 without a table read, so X still holds the
// barrel's slot.
TEST_F(BarrelDispatchTest, DisplayFrameByAimTableAndHeroMask) {
    struct Case {
        const char* name;
        uint16_t bits, selector, aim, frame, x;
    };
    const Case cases[] = {
        {"aim 0", 0x0000, 1, 0x0000, 0x0100, 0},
        {"aim $0555 direction 0", 0x0000, 1, 0x0555, 0x0100, 0},
        {"aim $0556 direction 1", 0x0000, 1, 0x0556, 0x0101, 2},
        {"aim $F556 wraps to direction 0", 0x0000, 1, 0xF556, 0x0100, 0},
        {"aim $F555 direction 15", 0x0000, 1, 0xF555, 0x010F, 30},
        {"first table, aim $8000", 0x0004, 1, 0x8000, 0x0208, 16},
        {"$1000 hidden from hero 1", 0x1000, 1, 0x0000, 0x0000, kBarrel},
        {"$1000 shown to hero 2", 0x1000, 2, 0x0000, 0x0100, 0},
        {"$3000 tests hero 1 only", 0x3000, 2, 0x0000, 0x0100, 0},
        {"$2000 hidden from hero 2", 0x2000, 2, 0x0000, 0x0000, kBarrel},
        {"$2000 shown with selector 0", 0x2000, 0, 0x0000, 0x0100, 0},
        {"$2000 shown to hero 1", 0x2000, 1, 0x0000, 0x0100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        barrel(kBits, c.bits);
        barrel(kAim, c.aim);
        // A value neither table holds, so a hidden row proves that 0 is written and not that the
        // old frame was left alone.
        barrel(kFrame, 0x5555);
        wram_word(wram::ActiveHeroSelector, c.selector);
        Outcome o = run_translated(lbl::CODE_BFE770, by_jsr());
        EXPECT_EQ(b(o, kFrame), c.frame);
        EXPECT_EQ(o.cpu.a, c.frame);
        EXPECT_EQ(o.cpu.x, c.x);
        EXPECT_EQ(o.cpu.y, kBarrel);
    }
}

TEST_F(BarrelDispatchTest, CarriedSpriteAndTravelStart) {
    // The carried slot takes the barrel's position words only.
    barrel(kXPos, 0x0123);
    barrel(kYPos, 0x0456);
    hero(0x0DB9, 0x7700);
    Outcome o = run_translated(lbl::CODE_BFE75B, by_jsr());
    EXPECT_EQ(h(o, kXPos), 0x0123);
    EXPECT_EQ(h(o, kYPos), 0x0456);
    EXPECT_EQ(h(o, 0x0DB9), 0x7700);
    EXPECT_EQ(o.cpu.y, kHero);
    // A carried slot of 0 means nothing is carried: the position words of slot 0 must stay 0
    // instead of taking $0123 and $0456.
    barrel(kCarried, 0);
    o = run_translated(lbl::CODE_BFE75B, by_jsr());
    EXPECT_EQ(word(o, kXPos), 0);
    EXPECT_EQ(word(o, kYPos), 0);

    struct Case {
        uint16_t bits, bits_after, flags_after, a;
    };
    // Bit $0002 starts the travel by setting $0040 and leaves the pass flags alone. Bit $0200
    // changes no barrel bit but replaces the flags: $00F0 becomes $0001, where an OR would give
    // $00F1. The last row, already travelling, changes nothing.
    const Case cases[] = {
        {0x0002, 0x0042, 0x00F0, 0},
        {0x0200, 0x0200, 0x0001, 1},
        {0x0040, 0x0040, 0x00F0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        barrel(kBits, c.bits);
        wram_word(wram::SpritePassFlags, 0x00F0);
        o = run_translated(lbl::CODE_BFE73A, by_jsr());
        EXPECT_EQ(b(o, kBits), c.bits_after);
        EXPECT_EQ(word(o, wram::SpritePassFlags), c.flags_after);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.x, kBarrel);
    }
}

// The high byte of the extents reaches below the home and the low byte above it: $0100 - $20 =
// $00E0 and $0100 + $30 = $0130. The sign of the speed picks the one limit tested. Only a position
// beyond it turns the barrel: $00DF with speed $FF80 is put back to $00E0 and the speed negated to
// $0080, while $00E0 itself keeps going.
TEST_F(BarrelDispatchTest, TravelStepTurnsAtTheLimitThePointsTo) {
    struct Case {
        const char* name;
        uint16_t bits, speed, pos;
        uint16_t pos_after_turn, speed_after; // the position word after the test, before the move
    };
    // Home $0100, extents $2030: L = $00E0, R = $0130, on either axis.
    const Case cases[] = {
        {"left limit passed", 0x0040, 0xFF80, 0x00DF, 0x00E0, 0x0080},
        {"at the left limit", 0x0040, 0xFF80, 0x00E0, 0x00E0, 0xFF80},
        {"right limit passed", 0x0040, 0x0080, 0x0140, 0x0130, 0xFF80},
        {"at the right limit", 0x0040, 0x0080, 0x0130, 0x0130, 0x0080},
        {"vertical: lower limit passed", 0x0048, 0xFF80, 0x00DF, 0x00E0, 0x0080},
        {"vertical: at the lower limit", 0x0048, 0xFF80, 0x00E0, 0x00E0, 0xFF80},
        {"vertical: inside, towards the lower limit", 0x0048, 0xFF80, 0x0100, 0x0100, 0xFF80},
        {"vertical: upper limit passed", 0x0048, 0x0080, 0x0140, 0x0130, 0xFF80},
        {"vertical: at the upper limit", 0x0048, 0x0080, 0x0130, 0x0130, 0x0080},
        {"vertical: inside, towards the upper limit", 0x0048, 0x0080, 0x0100, 0x0100, 0x0080},
    };
    // With the move and both velocity helpers stubbed, the position and speed read afterwards are
    // just what the limit test left. The call list also fixes the order, the move before the
    // velocity change, and the helper for each axis.
    stub(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
    stub(lbl::CODE_BFB21F, StubReturn::kRts);
    stub(lbl::CODE_BFB1E5, StubReturn::kRts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool vertical = (c.bits & 0x0008) != 0;
        // The axis not travelled keeps its words: its position and speed are not tested.
        const uint16_t pos_word = vertical ? kYPos : kXPos, speed_word = vertical ? kYTarget : kSpeed;
        barrel(vertical ? kXPos : kYPos, 0x0200);
        barrel(vertical ? kSpeed : kYTarget, 0x8000);
        barrel(kBits, c.bits);
        barrel(speed_word, c.speed);
        barrel(kHome, 0x0100);
        barrel(kExtents, 0x2030);
        barrel(pos_word, c.pos);
        barrel(kXSpeed, 0);
        barrel(kYSpeed, 0);
        Outcome o = run_differential(lbl::CODE_BFE8F1, by_jsr());
        EXPECT_EQ(b(o, pos_word), c.pos_after_turn);
        EXPECT_EQ(b(o, speed_word), c.speed_after);
        EXPECT_EQ(b(o, vertical ? kXPos : kYPos), 0x0200);
        EXPECT_EQ(b(o, vertical ? kSpeed : kYTarget), 0x8000);
        const char* approach = vertical ? "CODE_BFB1E5" : "CODE_BFB21F";
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"Sprite_ApplyVelocity", approach}));
        // A negative speed leaves the lower limit in DP $76, so the subtraction is checked even in
        // rows that do not turn.
        if (c.speed & 0x8000) {
            EXPECT_EQ(word(o, 0x76), 0x00E0);
        }
    }
}

// A barrel without $0040 returns early with A holding the bits masked by $0048, so the vertical
// bit alone leaves $0008 there and still moves nothing.
TEST_F(BarrelDispatchTest, TravelStepMovesWithTheRealPhysics) {
    // Not travelling: nothing written, no call.
    for (uint16_t bits : {0x0008, 0x0000}) {
        barrel(kBits, bits);
        Outcome o = run_differential(lbl::CODE_BFE8F1, by_jsr());
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(o.cpu.a, bits & 0x0048);
    }
    // After a turn: velocity $FF80 toward $0080 by a 32nd of $0100 = 8.
    barrel(kBits, 0x0040);
    barrel(kSpeed, 0x0080);
    barrel(kXSpeed, 0xFF80);
    barrel(kHome, 0x0100);
    barrel(kExtents, 0x2030);
    // At its home the barrel is inside both limits, so no turn changes the speed before the
    // velocity is stepped.
    barrel(kXPos, 0x0100);
    Outcome o = run_differential(lbl::CODE_BFE8F1, by_jsr());
    EXPECT_EQ(b(o, kXSpeed), 0xFF88);
    EXPECT_EQ(call_names(o), std::vector<std::string>{}); // the real physics ran
    // Horizontal diagonal: the y velocity is the negated x velocity for the move.
    barrel(kBits, 0x0050);
    barrel(kSpeed, 0x0100);
    // The velocity already equals the target speed, so the step toward it adds nothing and the y
    // velocity is exactly -$0100, or $FF00.
    barrel(kXSpeed, 0x0100);
    barrel(kYPos, 0x0080);
    o = run_differential(lbl::CODE_BFE8F1, by_jsr());
    EXPECT_EQ(b(o, kYSpeed), 0xFF00);
    // Vertical diagonal: the x velocity is the y velocity.
    barrel(kBits, 0x0058);
    barrel(kYTarget, 0x0100);
    barrel(kYSpeed, 0x0100);
    // Velocity $0100 is one whole pixel a frame, the low byte being the fraction, so y goes from
    // $0100 to $0101, well short of the limit at $0130.
    barrel(kYPos, 0x0100);
    o = run_differential(lbl::CODE_BFE8F1, by_jsr());
    EXPECT_EQ(b(o, kXSpeed), 0x0100);
    EXPECT_EQ(b(o, kYPos), 0x0101);
}

} // namespace
