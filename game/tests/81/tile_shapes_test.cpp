// The 61 tile-shape height routines ($81:8547-$81:86E4): the height of the
// surface at a probe's offset inside a 16-pixel terrain column. Every routine
// runs from the dispatch's tail jump at every offset against the interpreter,
// and its height, registers and cycle charge are checked against the
// families' formulas.
#include "listing_check.h"
#include "routine_harness.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

enum class Form {
    kConstant,  // c
    kTimes4,    // offset x 4 + c
    kBelow15,   // offset x 4 - 16 while below 15, else 15
    kFrom15,    // offset x 4 - 16 from 15 up, else 15
    kTimes2,    // offset x 2 + c
    kPlus,      // offset + c
    kCurve,     // curve byte + c
    kQuarter,   // offset / 4 + c
    kHalf,      // offset / 2 + c
};

struct Shape {
    const KitLabel* label;
    Form form;
    int c;
    int cycles; // the one block's charge (the limited slopes: below)
};

const Shape kShapes[] = {
    {&lbl::CODE_818547, Form::kConstant, -1, 9},   {&lbl::CODE_81854B, Form::kConstant, 31, 9},
    {&lbl::CODE_81854F, Form::kConstant, 27, 9},   {&lbl::CODE_818553, Form::kConstant, 23, 9},
    {&lbl::CODE_818557, Form::kConstant, 19, 9},   {&lbl::CODE_81855B, Form::kConstant, 15, 9},
    {&lbl::CODE_81855F, Form::kConstant, 11, 9},   {&lbl::CODE_818563, Form::kConstant, 7, 9},
    {&lbl::CODE_818567, Form::kConstant, 3, 9},    {&lbl::CODE_81856B, Form::kTimes4, 16, 15},
    {&lbl::CODE_818572, Form::kTimes4, 0, 10},     {&lbl::CODE_818575, Form::kTimes4, -16, 15},
    {&lbl::CODE_81857C, Form::kTimes4, -32, 15},   {&lbl::CODE_818583, Form::kTimes4, -48, 15},
    {&lbl::CODE_81858A, Form::kBelow15, 0, 0},     {&lbl::CODE_818599, Form::kFrom15, 0, 0},
    {&lbl::CODE_8185A8, Form::kTimes2, 24, 13},    {&lbl::CODE_8185AE, Form::kTimes2, 16, 13},
    {&lbl::CODE_8185B4, Form::kTimes2, 8, 13},     {&lbl::CODE_8185BA, Form::kTimes2, 0, 8},
    {&lbl::CODE_8185BC, Form::kTimes2, -8, 13},    {&lbl::CODE_8185C2, Form::kTimes2, -16, 13},
    {&lbl::CODE_8185C8, Form::kTimes2, -24, 13},   {&lbl::CODE_8185CE, Form::kPlus, -12, 11},
    {&lbl::CODE_8185D3, Form::kPlus, -8, 11},      {&lbl::CODE_8185D8, Form::kPlus, -4, 11},
    {&lbl::CODE_8185DD, Form::kPlus, 0, 6},        {&lbl::CODE_8185DE, Form::kPlus, 4, 11},
    {&lbl::CODE_8185E3, Form::kPlus, 8, 11},       {&lbl::CODE_8185E8, Form::kPlus, 12, 11},
    {&lbl::CODE_8185ED, Form::kPlus, 16, 11},      {&lbl::CODE_8185F2, Form::kPlus, 20, 11},
    {&lbl::CODE_8185F7, Form::kPlus, 24, 11},      {&lbl::CODE_8185FC, Form::kPlus, 28, 11},
    {&lbl::CODE_818601, Form::kCurve, 28, 22},     {&lbl::CODE_81860E, Form::kCurve, 24, 22},
    {&lbl::CODE_81861B, Form::kCurve, 20, 22},     {&lbl::CODE_818628, Form::kCurve, 16, 22},
    {&lbl::CODE_818635, Form::kCurve, 12, 22},     {&lbl::CODE_818642, Form::kCurve, 8, 22},
    {&lbl::CODE_81864F, Form::kCurve, 4, 22},      {&lbl::CODE_81865C, Form::kCurve, 0, 17},
    {&lbl::CODE_818665, Form::kCurve, -4, 22},     {&lbl::CODE_818672, Form::kCurve, -8, 22},
    {&lbl::CODE_81867F, Form::kQuarter, 28, 15},   {&lbl::CODE_818686, Form::kQuarter, 24, 15},
    {&lbl::CODE_81868D, Form::kQuarter, 20, 15},   {&lbl::CODE_818694, Form::kQuarter, 16, 15},
    {&lbl::CODE_81869B, Form::kQuarter, 12, 15},   {&lbl::CODE_8186A2, Form::kQuarter, 8, 15},
    {&lbl::CODE_8186A9, Form::kQuarter, 4, 15},    {&lbl::CODE_8186B0, Form::kQuarter, 0, 10},
    {&lbl::CODE_8186B3, Form::kHalf, -4, 13},      {&lbl::CODE_8186B9, Form::kHalf, 0, 8},
    {&lbl::CODE_8186BB, Form::kHalf, 4, 13},       {&lbl::CODE_8186C1, Form::kHalf, 8, 13},
    {&lbl::CODE_8186C7, Form::kHalf, 12, 13},      {&lbl::CODE_8186CD, Form::kHalf, 16, 13},
    {&lbl::CODE_8186D3, Form::kHalf, 20, 13},      {&lbl::CODE_8186D9, Form::kHalf, 24, 13},
    {&lbl::CODE_8186DF, Form::kHalf, 28, 13},
};

// The fixture's height profile at $81:86E5 (offsets 0-15) and the byte after
// it, which the word load at offset 15 also reads: some bytes below 4 and 8
// (negative heights after SBC), one above 127 (no sign: 0-255).
const uint8_t kCurve[17] = {0, 1, 2, 3, 5, 7, 9, 12, 14, 17, 20, 23, 26, 28, 30, 200, 0xA5};

uint16_t expected_height(const Shape& s, int offset) {
    int h = 0;
    switch (s.form) {
    case Form::kConstant: h = s.c; break;
    case Form::kTimes4: h = 4 * offset + s.c; break;
    case Form::kBelow15: h = 4 * offset - 16 < 15 ? 4 * offset - 16 : 15; break;
    case Form::kFrom15: h = 4 * offset - 16 >= 15 ? 4 * offset - 16 : 15; break;
    case Form::kTimes2: h = 2 * offset + s.c; break;
    case Form::kPlus: h = offset + s.c; break;
    case Form::kCurve: h = kCurve[offset] + s.c; break;
    case Form::kQuarter: h = offset / 4 + s.c; break;
    case Form::kHalf: h = offset / 2 + s.c; break;
    }
    return static_cast<uint16_t>(h);
}

// The cycles of the path the offset takes: the limited slopes charge 14 for
// their first block, then 1 for the taken branch or 3 for the LDA, then 6 for
// the RTS.
int expected_cycles(const Shape& s, int offset) {
    if (s.form == Form::kBelow15) return offset < 8 ? 14 + 1 + 6 : 14 + 3 + 6;
    if (s.form == Form::kFrom15) return offset < 8 ? 14 + 3 + 6 : 14 + 1 + 6;
    return s.cycles;
}

// The lookups' hand-over: A = the offset, X = twice the shape number, Y = the
// tile word's offset in the map, entered by the dispatch's tail jump.
Entry lookup_entry(int index, int offset) {
    Entry e;
    e.tail_jump = true;
    e.a = static_cast<uint16_t>(offset);
    e.x = static_cast<uint16_t>(2 * (index + 1));
    e.y = 0x0246;
    e.d = 0;
    e.db = 0x7E;
    // The flags the lookup leaves vary: carry set or clear (CLC and SEC
    // matter), N, V and Z set or clear; binary mode.
    e.flags = (offset & 1) ? 0x01 : 0xC2;
    return e;
}

class TileShapeTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom(0x8186E5, std::vector<uint8_t>(std::begin(kCurve), std::end(kCurve)));
    }
};

TEST_F(TileShapeTest, FixtureHoldsTheListingsOneAfterAnother) {
    // Each routine's bytes end where the next routine starts, the last one's
    // RTS right before the curve.
    for (int i = 0; i < 61; ++i) {
        const char* name = kShapes[i].label->name;
        SCOPED_TRACE(name);
        routine_test::expect_rom_holds_listings({name}, [this](uint32_t a) { return rom_byte(a); });
        ListingSpan span = listing_chunks(name);
        ASSERT_EQ(span.count, 1u);
        EXPECT_EQ(span.first[0].addr24, kShapes[i].label->addr);
        EXPECT_EQ(span.first[0].addr24 + span.first[0].len, i < 60 ? kShapes[i + 1].label->addr : 0x8186E5u);
    }
}

TEST_F(TileShapeTest, EveryShapeAtEveryOffsetMatchesTheInterpreterAndItsFormula) {
    for (int i = 0; i < 61; ++i) {
        const Shape& s = kShapes[i];
        for (int offset = 0; offset < 16; ++offset) {
            SCOPED_TRACE(testing::Message() << s.label->name << " at offset " << offset);
            const Entry e = lookup_entry(i, offset);
            Outcome o = run_differential(*s.label, e);
            EXPECT_EQ(o.cpu.a, expected_height(s, offset));
            EXPECT_EQ(o.cpu.x, s.form == Form::kCurve ? offset : e.x);
            EXPECT_EQ(o.cpu.y, e.y);
            EXPECT_EQ(o.cpu.d, 0);
            EXPECT_EQ(o.cpu.db, 0x7E);
            // The RTS returned straight to the jumper's caller.
            EXPECT_EQ(o.cpu.s, 0x01FF);
            EXPECT_TRUE(o.wai_stop);
            if (s.label == &lbl::CODE_8185DD) {
                EXPECT_EQ(o.cpu.p & 0xCF, e.flags); // a lone RTS
            }
        }
    }
}

TEST_F(TileShapeTest, WorkedHeights) {
    struct Case {
        const KitLabel* label;
        int offset;
        uint16_t a;
    } cases[] = {
        {&lbl::CODE_818547, 9, 0xFFFF},  {&lbl::CODE_81854B, 0, 31},      {&lbl::CODE_818572, 15, 60},
        {&lbl::CODE_818572, 7, 28},      {&lbl::CODE_81856B, 3, 28},      {&lbl::CODE_81856B, 4, 32},
        {&lbl::CODE_818575, 3, 0xFFFC},  {&lbl::CODE_818575, 4, 0},       {&lbl::CODE_818575, 15, 44},
        {&lbl::CODE_818583, 0, 0xFFD0},  {&lbl::CODE_818583, 15, 12},     {&lbl::CODE_81858A, 7, 12},
        {&lbl::CODE_81858A, 0, 0xFFF0},  {&lbl::CODE_81858A, 8, 15},      {&lbl::CODE_818599, 7, 15},
        {&lbl::CODE_818599, 8, 16},      {&lbl::CODE_818599, 15, 44},     {&lbl::CODE_8185BA, 15, 30},
        {&lbl::CODE_8185C8, 11, 0xFFFE}, {&lbl::CODE_8185C8, 15, 6},      {&lbl::CODE_8185CE, 11, 0xFFFF},
        {&lbl::CODE_8185DD, 13, 13},     {&lbl::CODE_8185FC, 15, 43},     {&lbl::CODE_81865C, 15, 200},
        {&lbl::CODE_818665, 0, 0xFFFC},  {&lbl::CODE_818672, 5, 0xFFFF},  {&lbl::CODE_818601, 1, 29},
        {&lbl::CODE_81867F, 15, 31},     {&lbl::CODE_8186B0, 12, 3},      {&lbl::CODE_8186B3, 1, 0xFFFC},
        {&lbl::CODE_8186B3, 14, 3},      {&lbl::CODE_8186B9, 9, 4},       {&lbl::CODE_8186DF, 7, 31},
        {&lbl::CODE_8186DF, 8, 32},      {&lbl::CODE_8186DF, 15, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label->name << " at offset " << c.offset);
        int index = 0;
        while (kShapes[index].label != c.label) ++index;
        EXPECT_EQ(run_translated(*c.label, lookup_entry(index, c.offset)).cpu.a, c.a);
    }
}

TEST_F(TileShapeTest, CyclesOfEachPath) {
    for (int i = 0; i < 61; ++i) {
        const Shape& s = kShapes[i];
        for (int offset : {0, 7, 8, 15}) {
            SCOPED_TRACE(testing::Message() << s.label->name << " at offset " << offset);
            Outcome o = run_direct(s.label->v0, *s.label, lookup_entry(i, offset));
            EXPECT_EQ(o.result, 0); // returned to the jumper's caller
            EXPECT_EQ(o.cpu.s, 0x01FF);
            EXPECT_EQ(o.cpu.a, expected_height(s, offset));
            EXPECT_EQ(o.clocks, static_cast<uint64_t>(expected_cycles(s, offset)) * 6u);
        }
    }
}

TEST_F(TileShapeTest, ThroughTheShapeDispatch) {
    // The lookup JSRs the dispatch, which jumps through DP $9A: the routine's
    // RTS comes back to the lookup; the dispatch adds its 5 cycles.
    for (int i = 0; i < 61; ++i) {
        const Shape& s = kShapes[i];
        SCOPED_TRACE(s.label->name);
        wram_word(0x9A, static_cast<uint16_t>(s.label->addr));
        Entry e = lookup_entry(i, 15);
        e.tail_jump = false;
        Outcome o = run_differential(lbl::CODE_818448, e);
        EXPECT_EQ(o.cpu.a, expected_height(s, 15));
        EXPECT_EQ(o.cpu.y, e.y);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        Outcome d = run_direct(CODE_818448_M0X0, lbl::CODE_818448, e);
        EXPECT_EQ(d.cpu.a, expected_height(s, 15));
        EXPECT_EQ(d.clocks, static_cast<uint64_t>(5 + expected_cycles(s, 15)) * 6u);
    }
}

TEST_F(TileShapeTest, LimitedSlopesResumeFromEveryYield) {
    struct Case {
        const KitLabel* label;
        int index;
        int offset;
        std::vector<uint32_t> blocks; // after the stand-in's jump
    } cases[] = {
        {&lbl::CODE_81858A, 14, 7, {0x81858A, 0x818598}},
        {&lbl::CODE_81858A, 14, 8, {0x81858A, 0x818595, 0x818598}},
        {&lbl::CODE_818599, 15, 7, {0x818599, 0x8185A4, 0x8185A7}},
        {&lbl::CODE_818599, 15, 8, {0x818599, 0x8185A7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label->name << " at offset " << c.offset);
        const Entry e = lookup_entry(c.index, c.offset);
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(*c.label, e))
            if ((p.block & 0xFFFF) < 0xFF00) stops.push_back(p.block);
        EXPECT_EQ(stops, c.blocks);
        expect_every_yield_resumes(*c.label, e);
        EXPECT_EQ(run_interpreted(*c.label, e).cpu.a, expected_height(kShapes[c.index], c.offset));
    }
}

TEST_F(TileShapeTest, EveryShapeResumesFromItsEntryYield) {
    for (int i = 0; i < 61; ++i) {
        SCOPED_TRACE(kShapes[i].label->name);
        expect_every_yield_resumes(*kShapes[i].label, lookup_entry(i, 15));
    }
}

} // namespace
