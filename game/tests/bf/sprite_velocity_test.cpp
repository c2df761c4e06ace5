// The velocity routines: both-axis and single-axis moves through the sign
// pads, the moves that keep the position before the move, and the long-call
// entry; the gravity step of the heroes with its clamp.
#include "sprite_physics_fixture.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <algorithm>

namespace {

using namespace physics_test;

// Seeds a sprite slot's position, fraction and speed words, runs the velocity and gravity routines
// through the fixture, and checks the memory and registers they leave. One table of moves serves
// both axes: set_axis writes a row into a slot, and expect_moved, expect_last_add and expect_pads
// read the outcome against that row. The gravity tests work the same way on the y speed, with a
// clamp at $F800. Further tests resume the routines from their yields and count the clocks of two
// of them.
struct MoveCase {
    // A speed is signed 8.8: its low byte is added to the high byte of the fraction, its
    // sign-extended high byte to the pixel word. Speed $0180 on pixel $0011, fraction $8000: the
    // fraction wraps to $0000 and carries, so the pixel becomes $0011 + 1 + 1 = $0013.
    uint16_t speed, pixel, fraction;
    uint16_t new_pixel, new_fraction;
    // Flags of the pixel addition, not of the fraction's: $0180 on $0011/$8000 carries out of the
    // fraction, yet the row says false because $0013 fits the word. Overflow is the signed kind,
    // as in $7FFF + 1 = $8000.
    bool carry, overflow;
};

// Speeds at the edges of the 8.8 range, the carry from the fraction into the
// pixel word, and the wrap of the pixel word.
const MoveCase kMoves[] = {
    {0x0000, 0x1234, 0x5600, 0x1234, 0x5600, false, false},
    {0xFF80, 0x0100, 0x0000, 0x00FF, 0x8000, true, false},
    {0x0180, 0x0010, 0x0000, 0x0011, 0x8000, false, false},
    {0x0180, 0x0011, 0x8000, 0x0013, 0x0000, false, false},
    {0x8000, 0x0200, 0x0034, 0x0180, 0x0034, true, false},
    {0x7FFF, 0x0000, 0x0100, 0x0080, 0x0000, false, false},
    {0x0080, 0xFFFF, 0x8000, 0x0000, 0x0000, true, false},
    {0x0100, 0x7FFF, 0x0000, 0x8000, 0x0000, false, true},
    {0xFFFF, 0x0000, 0x0000, 0xFFFF, 0xFF00, false, false},
    {0x0040, 0x0005, 0x12AB, 0x0005, 0x52AB, false, false},
};

// The WRAM bases of one axis; a slot offset is added to each, so the same checks serve x and y.
struct Axis {
    uint16_t pixel, fraction, speed;
};
const Axis kHorizontal{wram::SpriteXPos, wram::SpriteXFraction, wram::SpriteXSpeed};
const Axis kVertical{wram::SpriteYPos, wram::SpriteYFraction, wram::SpriteYSpeed};

class VelocityTest : public PhysicsTest {
protected:
    void set_axis(const Axis& a, const MoveCase& c) {
        slot_word(a.pixel, c.pixel);
        slot_word(a.fraction, c.fraction);
        slot_word(a.speed, c.speed);
    }
    // The speed is compared too, since a move must leave it as it was.
    void expect_moved(const Outcome& o, const Axis& a, const MoveCase& c) {
        EXPECT_EQ(slot(o, a.pixel), c.new_pixel);
        EXPECT_EQ(slot(o, a.fraction), c.new_fraction);
        EXPECT_EQ(slot(o, a.speed), c.speed);
    }
    // A still holds the new pixel word on return, so the pixel addition has to come after the
    // fraction's and nothing may disturb the flags after it.
    static void expect_last_add(const Outcome& o, const MoveCase& c) {
        EXPECT_EQ(o.cpu.a, c.new_pixel);
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(o.cpu.flag_v != 0, c.overflow);
        EXPECT_EQ(o.cpu.flag_z != 0, c.new_pixel == 0);
        EXPECT_EQ(o.cpu.flag_n != 0, (c.new_pixel & 0x8000) != 0);
    }
    // The pads after a speed was stored: the speed at $21 or $25 by its sign,
    // the constant bytes untouched.
    static void expect_pads(const Outcome& o, uint16_t speed) {
        // The constant bytes around the pad turn the stored speed into two addends. For $FF80 at
        // $21, the word at $20 reads $8000 (fraction) and the word at $22 reads $FFFF (whole part,
        // -1). A positive speed needs $00 above it instead, hence the second pad at $25.
        uint16_t at = speed & 0x8000 ? 0x21 : 0x25;
        EXPECT_EQ(word(o, at), speed);
        EXPECT_EQ(o.wram[0x20], 0x00);
        EXPECT_EQ(o.wram[0x23], 0xFF);
        EXPECT_EQ(o.wram[0x24], 0x00);
        EXPECT_EQ(o.wram[0x27], 0x00);
    }
};

TEST_F(VelocityTest, PadAddersMoveOneAxisOfTheSlotInX) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(testing::Message() << "speed " << std::hex << c.speed << " pixel " << c.pixel);
        // Marker values: these adders must not write the two words that the position-saving moves
        // fill.
        wram_word(wram::PreMovePosition, 0x1111);
        wram_word(wram::MoveWholePart, 0x2222);
        Entry e;
        e.x = 6;      // not CurrentSpriteSlot
        e.y = 0x4321;
        set_axis(kHorizontal, c);
        set_axis(kVertical, c);
        // The slot in X gets the same row as the current sprite's slot, so a routine that used the
        // wrong slot would still find valid input and be caught by where the result lands.
        wram_word(kHorizontal.pixel + 6, c.pixel);
        wram_word(kHorizontal.fraction + 6, c.fraction);
        wram_word(kHorizontal.speed + 6, c.speed);
        wram_word(kVertical.pixel + 6, c.pixel);
        wram_word(kVertical.fraction + 6, c.fraction);
        wram_word(kVertical.speed + 6, c.speed);
        for (const KitLabel* l : {&lbl::CODE_BFB0D1, &lbl::CODE_BFB0FE}) {
            SCOPED_TRACE(l->name);
            Outcome o = run_differential(*l, e);
            const Axis& a = l == &lbl::CODE_BFB0D1 ? kHorizontal : kVertical;
            EXPECT_EQ(word(o, a.pixel + 6), c.new_pixel);
            EXPECT_EQ(word(o, a.fraction + 6), c.new_fraction);
            EXPECT_EQ(slot(o, a.pixel), c.pixel);  // the current sprite does not move
            expect_last_add(o, c);
            expect_pads(o, c.speed);
            EXPECT_EQ(word(o, wram::PreMovePosition), 0x1111);
            EXPECT_EQ(word(o, wram::MoveWholePart), 0x2222);
            EXPECT_EQ(o.cpu.x, 6);
            EXPECT_EQ(o.cpu.y, 0x4321);
        }
    }
}

// Unlike the pad adders, these moves take the slot from CurrentSpriteSlot and record the old pixel
// word and the whole part of the speed.
TEST_F(VelocityTest, MovesWithSavedPositionKeepTheOldPixelWord) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(testing::Message() << "speed " << std::hex << c.speed << " pixel " << c.pixel);
        set_axis(kHorizontal, c);
        set_axis(kVertical, c);
        // Sign extension of the high byte: $FF80 gives $FFFF, $0180 gives $0001.
        uint16_t whole = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(c.speed >> 8)));
        // Y ends with the speed's bytes exchanged, $FF80 as $80FF, because the routine parks the
        // swapped word there while it builds the whole part.
        uint16_t swapped = static_cast<uint16_t>(c.speed << 8 | c.speed >> 8);
        struct Run {
            const KitLabel* label;
            const Axis* axis;
            bool jsl;
        };
        // The third run repeats the horizontal move through the long-call entry, so it must be
        // entered with a long call. It expects the same result as the first, which relies on each
        // run starting from the seeded words.
        for (const Run& r : {Run{&lbl::CODE_BFAF9B, &kHorizontal, false}, Run{&lbl::CODE_BFAFC9, &kVertical, false},
                             Run{&lbl::CODE_BFAF97, &kHorizontal, true}}) {
            SCOPED_TRACE(r.label->name);
            Entry e;
            e.jsl = r.jsl;
            // A wrong slot on purpose: X must come back as kSlot, loaded by the routine itself.
            e.x = 0x30;
            Outcome o = run_differential(*r.label, e);
            expect_moved(o, *r.axis, c);
            expect_last_add(o, c);
            EXPECT_EQ(word(o, wram::PreMovePosition), c.pixel);
            EXPECT_EQ(word(o, wram::MoveWholePart), whole);
            EXPECT_EQ(o.cpu.x, kSlot);
            EXPECT_EQ(o.cpu.y, swapped);
            const Axis& other = r.axis == &kHorizontal ? kVertical : kHorizontal;
            EXPECT_EQ(slot(o, other.pixel), c.pixel);
            EXPECT_EQ(slot(o, other.fraction), c.fraction);
        }
    }
}

TEST_F(VelocityTest, ApplyVelocityMovesBothAxesHorizontalFirst) {
    for (const MoveCase& h : kMoves) {
        // Pairs each row with the one three further on, wrapping at the end (row 8 goes with row
        // 1), so the axes get different data and the pairs include both equal and opposite signs.
        const MoveCase& v = kMoves[(&h - kMoves + 3) % (sizeof kMoves / sizeof kMoves[0])];
        SCOPED_TRACE(testing::Message() << "speeds " << std::hex << h.speed << " " << v.speed);
        set_axis(kHorizontal, h);
        set_axis(kVertical, v);
        Entry e;
        e.x = 0x30;
        e.y = 0x0777;
        Outcome o = run_differential(lbl::Sprite_ApplyVelocity, e);
        expect_moved(o, kHorizontal, h);
        expect_moved(o, kVertical, v);
        // A and the flags belong to the vertical row, which shows that the vertical move ran last.
        expect_last_add(o, v);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, 0x0777);
        if ((h.speed ^ v.speed) & 0x8000) {  // both speeds stay in the pads
            expect_pads(o, h.speed);
            expect_pads(o, v.speed);
        } else {
            // With equal signs both speeds use the same pad, and the later vertical one replaces
            // the horizontal: $FF80 then $8000 leaves $8000 at $21.
            expect_pads(o, v.speed);
        }
    }
}

TEST_F(VelocityTest, EveryYieldResumes) {
    // A negative horizontal and a positive vertical speed, so the two-axis move passes through
    // both pads.
    set_axis(kHorizontal, kMoves[1]);
    set_axis(kVertical, kMoves[2]);
    Entry e;
    std::vector<uint32_t> s = stops(lbl::CODE_BFAF9B, e);
    // Requires a known block among the stops, so the resume checks below cannot pass merely
    // because no yield was found.
    EXPECT_NE(std::find(s.begin(), s.end(), 0xBFAFB3u), s.end());
    for (const KitLabel* l : {&lbl::CODE_BFAF9B, &lbl::CODE_BFAFC9, &lbl::Sprite_ApplyVelocity, &lbl::CODE_BFB0D1,
                              &lbl::CODE_BFB0FE}) {
        SCOPED_TRACE(l->name);
        expect_every_yield_resumes(*l, e);
    }
    Entry far;
    far.jsl = true;
    expect_every_yield_resumes(lbl::CODE_BFAF97, far);
}

// ---- Hero gravity ---------------------------------------------------------------

struct GravityCase {
    // Without the hero's own amount the step adds $FF90 (-$70). A negative sum below $F800 is
    // raised to $F800: $F870 gives exactly $F800, $F871 gives $F801. A positive sum is left alone,
    // so $8010 wraps to $7FA0 unclamped, while $7FFC + 8 = $8004 counts as negative and becomes
    // $F800.
    uint16_t speed;
    bool own;         // bit 1 of HeroFlags
    uint16_t amount;  // HeroGravity
    uint16_t result;
};

TEST_F(VelocityTest, HeroGravityAddsTheAmountAndClampsTheFall) {
    const GravityCase cases[] = {
        {0x0000, false, 0x0000, 0xFF90}, {0xF870, false, 0x0000, 0xF800}, {0xF871, false, 0x0000, 0xF801},
        {0xF800, false, 0x0000, 0xF800}, {0x0050, false, 0x0000, 0xFFE0}, {0x0700, true, 0xFFB8, 0x06B8},
        {0xF800, true, 0x0008, 0xF808},  {0x7FFC, true, 0x0008, 0xF800},  {0x8010, false, 0x0000, 0x7FA0},
        {0x0700, false, 0xFFB8, 0x0690},
    };
    for (uint16_t hero : {0, 2}) {
        for (const GravityCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "hero " << hero << " speed " << std::hex << c.speed);
            // Hero index 0 owns slot 2 and index 2 owns slot 4; flags and gravity are indexed by
            // hero, the speed by slot.
            uint16_t slot_off = hero == 0 ? 2 : 4;
            wram_word(wram::CurrentSpriteSlot, slot_off);
            wram_word(wram::HeroIndex, hero);
            // $FFFD sets every bit except bit 1, so a test of any other bit would pick the wrong
            // amount.
            wram_word(wram::HeroFlags + hero, c.own ? 0x0003 : 0xFFFD);
            wram_word(wram::HeroGravity + hero, c.amount);
            wram_word(wram::SpriteYSpeed + slot_off, c.speed);
            Outcome o = run_differential(lbl::CODE_BFAF38, Entry{});
            EXPECT_EQ(word(o, wram::SpriteYSpeed + slot_off), c.result);
            EXPECT_EQ(o.cpu.a, c.result);
            EXPECT_EQ(o.cpu.x, slot_off);
            EXPECT_EQ(o.cpu.y, hero);
        }
    }
}

TEST_F(VelocityTest, DefaultGravityEntryGivesTheSameSpeedForBothHeroSlots) {
    for (uint16_t x : {2, 4}) {
        SCOPED_TRACE(x);
        // $F850 - $70 = $F7E0 lies below the limit, so the clamp runs for both slots.
        wram_word(wram::SpriteYSpeed + x, 0xF850);
        Entry e;
        e.x = x;
        e.y = 0x5555;
        Outcome o = run_differential(lbl::CODE_BFAF4E, e);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + x), 0xF800);
        EXPECT_EQ(o.cpu.x, x);
        EXPECT_EQ(o.cpu.y, 0x5555);
        expect_every_yield_resumes(lbl::CODE_BFAF4E, e);
    }
}

TEST_F(VelocityTest, HeroGravityYieldsResume) {
    for (bool own : {false, true}) {
        SCOPED_TRACE(own);
        wram_word(wram::HeroFlags, own ? 2 : 0);
        wram_word(wram::HeroGravity, 0xFFB8);
        // Either amount takes $F810 past the limit ($F7A0 or $F7C8), so both runs include the
        // clamp.
        slot_word(wram::SpriteYSpeed, 0xF810);
        expect_every_yield_resumes(lbl::CODE_BFAF38, Entry{});
    }
}

} // namespace

namespace {

using namespace physics_test;

class VelocityClockTest : public PhysicsTest {};

TEST_F(VelocityClockTest, BlocksChargeTheirInstructions) {
    // 6 master clocks per cycle (FastROM); slot 2 crosses no page.
    Entry e;
    e.x = kSlot;
    // CODE_BFAF56 without the clamp: CLC 2, ADC $0EF1,X 5, BPL taken 3,
    // STA $0EF1,X 6, RTS 6; with it: BPL 2, CMP # 3, BCS 2, LDA # 3 instead.
    slot_word(wram::SpriteYSpeed, 0x0100);
    // $0100 - $70 = $0090 stays positive and the branch skips the clamp: 2 + 5 + 3 + 6 + 6 = 22
    // cycles.
    EXPECT_EQ(run_direct(CODE_BFAF56_M0X0, lbl::CODE_BFAF56, e).clocks, 22u * 6u);
    // $F000 - $70 = $EF90 is below $F800, so the compare and the load of the limit are charged as
    // well.
    slot_word(wram::SpriteYSpeed, 0xF000);
    EXPECT_EQ(run_direct(CODE_BFAF56_M0X0, lbl::CODE_BFAF56, e).clocks, 29u * 6u);
    // CODE_BFAF9B with a negative speed: LDX 4, LDA 5, STA 4, LDA 5, BPL 2;
    // XBA 3, TAY 2, ORA 3, BRA 3; STA 4, TYA 2, AND 3, CLC 2, ADC 5, STA 6,
    // LDA 4, ADC 5, STA 6, RTS 6.
    slot_word(wram::SpriteXSpeed, 0xFF80);
    EXPECT_EQ(run_direct(CODE_BFAF9B_M0X0, lbl::CODE_BFAF9B, e).clocks, 74u * 6u);
}

} // namespace
