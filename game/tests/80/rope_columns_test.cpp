// Vertical-rope columns: the rope list walk (CODE_80A7BE) and one column
// (CODE_80A7ED), with the widescreen values and combines in their stock
// behaviour (no host function: the console code's results) and with a
// widening stand-in.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

#include "host_calls.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// Runs the rope list walk on a prepared WRAM and reads the drawn column back from the OAM buffer
// at $0200 and its high table at $0400. SetUp lists one rope slot, and rope() turns a wanted
// screen position into that slot's stored position, so the cases can be given in screen
// coordinates. A run starts from the fixture's memory, not from the previous outcome, so one list
// serves many runs although a run may empty it. The first two tests compare the translated and the
// interpreted run; the last installs the wide_ functions as host functions and calls the
// translated routine directly.
constexpr uint16_t kSlot = 0x20;
constexpr uint16_t kYRef = 0x0200;

// The widening of a view 43 pixels wider on each side, view offset 0.
constexpr int kMargin = 43;
// The shift moves the left end of the widened view to 0: -43 becomes 0, while -44 wraps to $FFFF,
// which as an unsigned value lies past the right edge.
uint16_t wide_rebase(RecompCpu*, uint16_t x) { return static_cast<uint16_t>(x + kMargin); }
// Twice the margin, because the rebase has already moved x by one of them. An edge of 256 becomes
// 342, so x 298 (341 rebased) is inside and 299 (342) is outside.
uint16_t wide_right_edge(RecompCpu*, uint16_t x) { return static_cast<uint16_t>(x + 2 * kMargin); }
uint16_t wide_merge(RecompCpu*, uint16_t mask, uint16_t, uint16_t) { return mask; }
// Puts the size bits of mask into word and sets the x bit below each from bit 8 of x. With mask
// $000A, lo is $0005; x = -43 is $FFD5, whose bit 8 is set, so an empty word becomes $000F.
// Clearing lo first keeps an older x bit from surviving when x is on the normal screen.
uint16_t wide_merge2(RecompCpu*, uint16_t mask, uint16_t word, uint16_t x) {
    const uint16_t hi = mask & 0xAAAA, lo = static_cast<uint16_t>(hi >> 1);
    uint16_t r = static_cast<uint16_t>((word & ~lo) | hi);
    if (x & 0x0100) r |= lo;
    return r;
}

class RopeColumnsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // Two words per OAM entry: the address of its high-table word, then its size bit there.
        // Eight entries share a word, so entry 9 gets $0402 and $0008.
        for (int n = 0; n < 128; ++n) {
            rom_word(0x80A543u + 4u * static_cast<uint32_t>(n), static_cast<uint16_t>(0x0400 + 2 * (n / 8)));
            rom_word(0x80A545u + 4u * static_cast<uint32_t>(n), static_cast<uint16_t>(2u << (2 * (n % 8))));
        }
        wram_word(wram::sprite_slots::YReference, kYRef);
        wram_word(wram::OamWritePointer, 0x0200);
        // The length counts bytes, so 2 is one slot word.
        wram_word(wram::RopeDrawListLength, 2);
        wram_word(wram::RopeDrawList, kSlot);
        wram_word(wram::SpriteAttributes + kSlot, 0x7B42);
        rope(13, 135);
    }
    // The rope sprite of the slot at native screen x and lowest-segment
    // screen y (camera 0).
    void rope(int x, int y0, uint16_t slot = kSlot) {
        // Undoes the routine's own sums, whose offsets 3 and 40 turn up in $50 and $52 after a
        // run. For y0 135 the stored y is 512 - 1 - 40 - 135 = 336.
        wram_word(wram::SpriteXPos + slot, static_cast<uint16_t>(x + 3));
        wram_word(wram::SpriteYPos + slot, static_cast<uint16_t>(kYRef - 1 - 40 - y0));
    }
    static int segments(const Outcome& o, uint16_t from = 0x0200) { return (word(o, wram::OamWritePointer) - from) / 4; }
};

TEST_F(RopeColumnsTest, ColumnHeightsAndPlaces) {
    struct Case {
        int x, y0;
        int count;           // segments drawn
        uint8_t first_y, last_y;
    };
    // Segments are 16 lines apart, going up from y0: 135 gives ten, the last at 135 - 144 = -9,
    // which is $F7. A start below the screen skips segments in steps of 16, so $135 begins at $E5
    // just as $E5 itself does.
    const Case cases[] = {
        {13, 135, 10, 135, 0xF7}, {13, 0, 0, 0, 0},      {13, 1, 2, 1, 0xF1},     {13, 16, 2, 16, 0x00},
        {13, 17, 3, 17, 0xF1},    {13, -1, 2, 0xFF, 0xEF}, {13, -15, 2, 0xF1, 0xE1}, {13, -16, 0, 0, 0},
        {13, 0xE0, 15, 0xE0, 0x00}, {13, 0xE5, 16, 0xE5, 0xF5}, {13, 0x135, 16, 0xE5, 0xF5},
        {255, 100, 8, 100, 0xF4}, {256, 100, 0, 0, 0},   {-1, 100, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y0 " << c.y0);
        rope(c.x, c.y0);
        Outcome o = run_differential(lbl::CODE_80A7BE, Entry{});
        ASSERT_EQ(segments(o), c.count);
        // Without a segment there is no entry to read, and count - 1 would point in front of the
        // buffer.
        if (!c.count) continue;
        EXPECT_EQ(o.wram[0x0200], static_cast<uint8_t>(c.x));
        EXPECT_EQ(o.wram[0x0201], c.first_y);
        EXPECT_EQ(word(o, 0x0202), 0x3A60) << "attribute $7B42: tile word $3A60";
        EXPECT_EQ(o.wram[0x0200 + 4 * (c.count - 1)], static_cast<uint8_t>(c.x));
        EXPECT_EQ(o.wram[0x0201 + 4 * (c.count - 1)], c.last_y);
        EXPECT_EQ(o.wram[0x0400] & 0x5555, 0) << "no x bit 8 without widening";
        EXPECT_EQ(word(o, 0x50), 3);
        EXPECT_EQ(word(o, 0x52), 40);
    }
    // The last case draws nothing, so the ten-segment rope is put back to give the resumed runs a
    // full loop.
    rope(13, 135);
    expect_every_yield_resumes(lbl::CODE_80A7BE, Entry{});
}

TEST_F(RopeColumnsTest, ListAndBuffer) {
    // Length 4 with a zero word: only the listed slot is drawn, though slot
    // offset 0 holds a rope on the screen too (read as a slot, the zero word
    // would draw it: 20 segments).
    wram_word(wram::RopeDrawListLength, 4);
    wram_word(wram::RopeDrawList + 2, 0);
    wram_word(wram::SpriteAttributes + 0, 0x7B42);
    rope(13, 135, 0);
    Outcome o = run_differential(lbl::CODE_80A7BE, Entry{});
    EXPECT_EQ(segments(o), 10) << "a zero word in the list is skipped";
    EXPECT_EQ(word(o, wram::RopeDrawListLength), 0);
    // Length 0: nothing, the offsets untouched.
    wram_word(wram::RopeDrawListLength, 0);
    // A marker value: it survives if the empty list returns before the offsets are stored.
    wram_word(0x50, 0x7777);
    o = run_differential(lbl::CODE_80A7BE, Entry{});
    EXPECT_EQ(segments(o), 0);
    EXPECT_EQ(word(o, 0x50), 0x7777);
    EXPECT_EQ(word(o, wram::RopeDrawList), kSlot);
    // A nearly full buffer: the lowest segments that fit.
    wram_word(wram::RopeDrawListLength, 2);
    rope(13, 70); // 6 segments: 70, 54, 38, 22, 6, $F6
    // Two entries of four bytes are left before the high table at $0400, so 70 and 54 are written
    // and the four higher segments are dropped.
    wram_word(wram::OamWritePointer, 0x03F8);
    o = run_differential(lbl::CODE_80A7BE, Entry{});
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0400);
    EXPECT_EQ(o.wram[0x03F9], 70);
    EXPECT_EQ(o.wram[0x03FD], 54);
    wram_word(wram::OamWritePointer, 0x0400);
    o = run_differential(lbl::CODE_80A7BE, Entry{});
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0400);
    // The flags that keep the list.
    wram_word(wram::OamWritePointer, 0x0200);
    // Bits 1 and 3 keep the list for another pass, bits 0 and 4 let it be emptied; the six
    // segments are drawn in either case.
    for (uint16_t flags : {uint16_t{0x0002}, uint16_t{0x0008}, uint16_t{0x0010}, uint16_t{0x0001}}) {
        SCOPED_TRACE(flags);
        wram_word(wram::SpritePassFlags, flags);
        o = run_differential(lbl::CODE_80A7BE, Entry{});
        EXPECT_EQ(segments(o), 6);
        EXPECT_EQ(word(o, wram::RopeDrawListLength), (flags & 0x000A) ? 2 : 0);
    }
}

TEST_F(RopeColumnsTest, WideningDrawsTheMarginsWithTheNinthXBit) {
    // The host functions are not part of the fixture's memory, so the test saves them here and
    // puts them back at its end.
    const KitHostValueFn old_rebase = kit_host_value_get(host_call::x_rebase);
    const KitHostValueFn old_edge = kit_host_value_get(host_call::x_right_edge);
    const KitHostCombineFn old_merge = kit_host_combine_get(host_call::ws_oam_high_merge);
    const KitHostCombineFn old_merge2 = kit_host_combine_get(host_call::ws_oam_high_merge2);
    kit_host_value_set(host_call::x_rebase, wide_rebase);
    kit_host_value_set(host_call::x_right_edge, wide_right_edge);
    kit_host_combine_set(host_call::ws_oam_high_merge, wide_merge);
    kit_host_combine_set(host_call::ws_oam_high_merge2, wide_merge2);
    struct Case {
        int x;
        bool drawn;
        uint8_t x_byte;
        bool bit8;
    };
    // The pairs -43/-44 and 298/299 sit on both sides of the widened edges. The OAM x byte holds
    // the low eight bits: 298 is $12A, giving $2A with bit 8 set.
    for (Case c : {Case{-43, true, 0xD5, true}, Case{-20, true, 0xEC, true}, Case{256, true, 0x00, true},
                   Case{298, true, 0x2A, true}, Case{100, true, 100, false}, Case{-44, false, 0, false},
                   Case{299, false, 0, false}}) {
        SCOPED_TRACE(c.x);
        // A start at y 1 gives two segments, so entries 0 and 1 are both checked in one high-table
        // byte.
        rope(c.x, 1);
        Outcome o = run_direct(CODE_80A7BE_M0X0, lbl::CODE_80A7BE, Entry{});
        ASSERT_EQ(segments(o), c.drawn ? 2 : 0);
        if (!c.drawn) continue;
        EXPECT_EQ(o.wram[0x0200], c.x_byte);
        EXPECT_EQ((o.wram[0x0400] & 0x01) != 0, c.bit8) << "entry 0's x bit 8";
        EXPECT_EQ((o.wram[0x0400] & 0x04) != 0, c.bit8) << "entry 1's x bit 8";
        EXPECT_EQ(o.wram[0x0400] & 0x0A, 0x0A) << "the size bits";
    }
    kit_host_value_set(host_call::x_rebase, old_rebase);
    kit_host_value_set(host_call::x_right_edge, old_edge);
    kit_host_combine_set(host_call::ws_oam_high_merge, old_merge);
    kit_host_combine_set(host_call::ws_oam_high_merge2, old_merge2);
}

} // namespace
