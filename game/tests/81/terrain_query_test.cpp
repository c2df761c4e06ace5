// The terrain query's entries and the tile-shape dispatch: the query words,
// the tail jump through the layout's handler pointer and the jump through
// DP $9A to the shape routines.
#include "routine_harness.h"
#include "listing_image.h"
#include "shape_routines.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

using shape_routines::kShapeRoutines;

// The shape routines' answers in these fixtures: the first returns -1 and the
// tenth 4 x offset + 16, as in the image; the second a height 48 below the
// offset; a few the heights the handlers' tests need; every other one its
// own number above the offset, so that a test sees which one ran.
uint16_t shape_result(int i, uint16_t a) {
    if (i == 0) return 0xFFFF;
    if (i == 1) return static_cast<uint16_t>(a - 48);
    if (i == 9) return static_cast<uint16_t>(4 * a + 16);
    if (i == 11) return 15;     // upright, bit 15 clear in its per-shape word
    if (i == 32) return 21;     // inverted in handler 2's lookup: 10
    if (i == 33) return 0xFFFF; // inverted: 31
    if (i == 34) return 31;     // inverted: 0
    if (i == 35) return 15;
    if (i == 36) return 14;
    if (i == 37) return 30;
    if (i == 38) return 16;     // inverted: 15
    if (i == 39) return 17;     // inverted: 14
    return static_cast<uint16_t>(a + 0x100 * (i + 1));
}

class TerrainQueryTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::Collision_GetSurfaceYAtPoint, lbl::CODE_818003, lbl::CODE_818448});
        // The handlers answer with the slot offset reloaded and a surface y
        // that names them.
        const KitLabel* handlers[] = {&lbl::CODE_81800D, &lbl::CODE_818168, &lbl::CODE_81831B};
        for (int i = 0; i < 3; ++i)
            stub(*handlers[i], StubReturn::kRtl, [i](RecompCpu* cpu) {
                cpu->a = static_cast<uint16_t>(0x0100 + i);
                cpu->x = static_cast<uint16_t>(cpu->x + 0x1000);
            });
        for (int i = 0; i < 61; ++i)
            stub(*kShapeRoutines[i], StubReturn::kRts, [i](RecompCpu* cpu) { cpu->a = shape_result(i, cpu->a); });
        // Code the handler pointer or a shape word may name besides the known
        // routines, in ROM that no listing holds: a marker in A, then the
        // caller's return.
        rom(0x81F000, {0xA9, 0x77, 0x00, 0x6B}); // LDA #$0077; RTL
        rom(0x81F100, {0xA9, 0x66, 0x00, 0x60}); // LDA #$0066; RTS
    }

};

TEST_F(TerrainQueryTest, EntriesStoreTheQueryWordsAndJumpToTheLayoutsHandler) {
    struct Case {
        uint16_t pointer;
        const char* handler;
        uint16_t a;
    } cases[] = {{0x800D, "CODE_81800D", 0x0100}, {0x8168, "CODE_818168", 0x0101}, {0x831B, "CODE_81831B", 0x0102}};
    for (const Case& c : cases) {
        for (bool at_slot_x : {true, false}) {
            SCOPED_TRACE(std::string(c.handler) + (at_slot_x ? " at $8000" : " at $8003"));
            wram_word(0x1B0F, c.pointer);
            wram_word(0x0B19 + 0x0040, 0x0234); // the slot's x
            wram_word(0x4C, 0xEEEE);
            Entry e;
            e.jsl = true;
            e.db = 0x7E;
            e.x = 0x0040;
            e.y = 0x5A5A;
            e.a = at_slot_x ? 0xBEEF : 0x0234;
            Outcome o = run_differential(at_slot_x ? lbl::Collision_GetSurfaceYAtPoint : lbl::CODE_818003, e);
            EXPECT_EQ(call_names(o), std::vector<std::string>{c.handler});
            ASSERT_EQ(o.calls.size(), 1u);
            // The handler takes over the query's frame: only the caller's
            // return address is on the stack.
            EXPECT_EQ(o.calls[0].s, 0x01FC);
            EXPECT_EQ(o.calls[0].a, 0x0234);
            EXPECT_EQ(o.calls[0].x, 0x0040);
            EXPECT_EQ(o.calls[0].y, 0x5A5A);
            EXPECT_EQ(o.calls[0].db, 0x81);
            EXPECT_EQ(word(o, 0x4C), 0x0234);
            EXPECT_EQ(word(o, 0x08AB), 0x0040);
            EXPECT_EQ(o.cpu.a, c.a);
            EXPECT_EQ(o.cpu.x, 0x1040);
            EXPECT_EQ(o.cpu.db, 0x81); // the query leaves the data bank at $81
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

TEST_F(TerrainQueryTest, SlotXIsReadThroughTheCallersDataBank) {
    // X + $0B19 past $FFFF reads the next bank: bank $7F's byte at $00xx.
    wram_word(0x1B0F, 0x800D);
    wram_word(0x7F0019, 0x0321);
    Entry e;
    e.jsl = true;
    e.db = 0x7E;
    e.x = 0xF500;
    Outcome o = run_differential(lbl::Collision_GetSurfaceYAtPoint, e);
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 0x0321);
}

TEST_F(TerrainQueryTest, OtherHandlerPointersContinueInBank81) {
    for (uint16_t pointer : {0xF000, 0x800E}) {
        SCOPED_TRACE(pointer);
        wram_word(0x1B0F, pointer);
        if (pointer == 0x800E) rom(0x81800E, {0xA9, 0x77, 0x00, 0x6B});
        Entry e;
        e.jsl = true;
        e.x = 0x0010;
        e.a = 0x0100;
        Outcome o = run_differential(lbl::CODE_818003, e);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(o.cpu.a, 0x0077);
        EXPECT_EQ(o.cpu.x, 0x0010);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(word(o, 0x08AB), 0x0010);
    }
}

TEST_F(TerrainQueryTest, EntriesYieldOnlyAtTheirBlocks) {
    wram_word(0x1B0F, 0x831B);
    Entry e;
    e.jsl = true;
    e.x = 0x0040;
    for (const KitLabel* l : {&lbl::Collision_GetSurfaceYAtPoint, &lbl::CODE_818003}) {
        SCOPED_TRACE(l->name);
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(*l, e)) stops.push_back(p.block);
        EXPECT_EQ(stops.front(), l->addr);
        expect_every_yield_resumes(*l, e);
    }
}

TEST_F(TerrainQueryTest, ShapeDispatchReachesEveryShapeRoutineWithoutAFrameOfItsOwn) {
    for (int i = 0; i < 61; ++i) {
        SCOPED_TRACE(kShapeRoutines[i]->name);
        wram_word(0x9A, static_cast<uint16_t>(kShapeRoutines[i]->addr));
        Entry e;
        e.a = 0x000F;
        e.x = 2 * (i + 1);
        e.y = 0x0246;
        Outcome o = run_differential(lbl::CODE_818448, e);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, kShapeRoutines[i]->addr);
        EXPECT_EQ(o.calls[0].s, 0x01FD); // the caller's JSR frame only
        EXPECT_EQ(o.cpu.a, shape_result(i, 0x000F));
        EXPECT_EQ(o.cpu.y, 0x0246);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(TerrainQueryTest, ShapeDispatchSendsOtherWordsToBank81) {
    // $F100 names no shape routine; $8549 lies inside the first one (the
    // word shape number 63 reads after a table need not name a routine).
    for (uint16_t w : {0xF100, 0x8549}) {
        SCOPED_TRACE(w);
        if (w == 0x8549) rom(0x818549, {0xA9, 0x66, 0x00, 0x60});
        wram_word(0x9A, w);
        Entry e;
        e.a = 3;
        e.y = 0x0100;
        Outcome o = run_differential(lbl::CODE_818448, e);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(o.cpu.a, 0x0066);
        EXPECT_EQ(o.cpu.y, 0x0100);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(TerrainQueryTest, ShapeDispatchYieldsOnlyAtItsEntry) {
    wram_word(0x9A, 0x856B);
    Entry e;
    e.a = 15;
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_818448, e)) stops.push_back(p.block);
    EXPECT_EQ(stops.front(), 0x818448u);
    expect_every_yield_resumes(lbl::CODE_818448, e);
}

// A synthetic level: the map at $7E:2000, the tile attributes at $7E:3000,
// 16 tiles with attributes, shape n of the table at $81:84C9 the n-th shape
// routine.
class CellLookupTest : public TerrainQueryTest {
protected:
    void SetUp() override {
        TerrainQueryTest::SetUp();
        for (int n = 1; n <= 61; ++n) rom_word(0x8184C9 + 2 * n, static_cast<uint16_t>(kShapeRoutines[n - 1]->addr));
        wram_word(0xD3, 0x2000);
        wram_word(0xD5, 0x007E);
        wram_word(0xD7, 0x3000);
        wram_word(0xD9, 0x007E);
        wram_word(0xDB, 0x0010);
        const uint8_t attributes[][2] = {{0, 0x0A}, {0, 0x0A}, {3, 0x4A}, {3, 0x0A}, {4, 0x82},
                                         {4, 0x02}, {5, 0xC0}, {5, 0x00}, {15, 0x01}, {15, 0x01}};
        for (int i = 0; i < 10; ++i) wram_byte(0x7E3000 + 2 * attributes[i][0] + (i & 1), attributes[i][1]);
    }
};

TEST_F(CellLookupTest, MeasuresTheCellsSurfaceThroughTheMirrorsAndTheShapeTable) {
    struct Case {
        uint16_t index, cell, column;
        uint16_t a, column_after, code;
        int shape;      // -1: no shape routine runs
        uint16_t offset; // the x offset the shape routine gets
    } cases[] = {
        {0, 0x0003, 20, 0xFFFF, 20, 0x5555, -1, 0},  // cell index 0: no surface, whatever the word
        {2, 0x0000, 2, 24, 2, 0x000A, 9, 2},          // a cell word of 0 is tile 0
        {4, 0x0003, 20, 31, 20, 0x000A, 9, 4},        // right half, column 4; 32 is cut to 31
        {4, 0x4003, 20, 31, 11, 0x00CA, 9, 11},       // mirrored cell: left half, column 11
        {6, 0x4004, 20, 0xFFD4, 4, 0x0002, 1, 4},     // both mirrors: column 4, parity clear
        {6, 0x0004, 4, 0xFFDB, 11, 0x0082, 1, 11},    // mirrored half only; a negative height kept
        {8, 0x8005, 3, 0xFFFF, 12, 0x00C0, -1, 0},    // shape 0; bit 15 of the word ignored
        {8, 0x000F, 0, 0xFFFF, 0, 0x0001, 0, 0},      // the last tile below the limit is looked up
        {8, 0x0010, 0, 0xFFFF, 0, 0x5555, -1, 0},     // the limit itself has no surface
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " cell " << c.cell << " column " << c.column);
        wram_word(0x7E2000 + c.index, c.cell);
        wram_word(0x98, c.column);
        wram_word(0x9C, 0x5555);
        Entry e;
        e.y = c.index;
        e.a = 0x1234;
        e.db = 0x81;
        Outcome o = run_translated(lbl::CODE_8180FF, e);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.y, c.index);
        EXPECT_EQ(word(o, 0x98), c.column);
        EXPECT_EQ(word(o, 0x94), c.column_after);
        EXPECT_EQ(word(o, 0x9C), c.code);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (c.shape < 0) {
            EXPECT_TRUE(o.calls.empty());
            continue;
        }
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, kShapeRoutines[c.shape]->addr);
        EXPECT_EQ(o.calls[0].a, c.offset);
        EXPECT_EQ(o.calls[0].y, c.index);
        // The shape routine returns to the lookup's call at $81:8158.
        EXPECT_EQ(o.wram[0x01FC] | o.wram[0x01FD] << 8, 0x815A);
        EXPECT_EQ(word(o, 0x9A), kShapeRoutines[c.shape]->addr & 0xFFFF);
    }
}

// Every block resumes, the one after the dispatch's call site ($81:8158)
// among them.
TEST_F(CellLookupTest, ResumesFromEveryYield) {
    wram_word(0x7E2004, 0x0003);
    wram_word(0x98, 20);
    Entry e;
    e.y = 4;
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_8180FF, e)) stops.push_back(p.block);
    EXPECT_EQ(stops.front(), 0x8180FFu);
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x81815Bu), stops.end());
    expect_every_yield_resumes(lbl::CODE_8180FF, e);
}

// Handler 1 on a synthetic map of 16-cell columns at $7E:2000: tile 1
// empty, tile 2 solid to its top, tile 3 a slope (4 x offset + 16), tile 4
// solid with the attribute $45, tile 8 empty with the attribute $41, tiles
// 10 to 12 the shapes 36 to 38 (heights 15, 14 and 30), whose per-shape
// words of 36 and 37 have bit 15 set (bit 7 of the next shape's byte), as
// have those of 39 and 40 (handler 2's inverted heights 15 and 14), tile 16
// shape 12 (height 15, class bits 3, bit 15 clear); 32 tiles. The
// query goes through its entry at $81:8003. The shape routines are stubs
// that the shape dispatch reaches by its jump; each returns to the lookup
// that called the dispatch, so the handlers and their lookups run
// translated throughout, which every case checks.
class HandlerOneTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::Collision_GetSurfaceYAtPoint, lbl::CODE_818003, lbl::CODE_818448});
        for (int i = 0; i < 61; ++i)
            stub(*kShapeRoutines[i], StubReturn::kRts, [i](RecompCpu* cpu) { cpu->a = shape_result(i, cpu->a); });
        stub_jumps_return(true);
        for (int n = 1; n <= 61; ++n) rom_word(0x8184C9 + 2 * n, static_cast<uint16_t>(kShapeRoutines[n - 1]->addr));
        for (int n = 0; n < 63; ++n) {
            const uint8_t b = n == 3 ? 0x05 : n == 5 ? 0x07 : n == 10 ? 0x12 : n == 12 ? 0x03 : 0;
            rom(0x818409 + n, {b});
        }
        rom(0x818409 + 36, {0x0B, 0x8C, 0x80, 0x0B, 0x8C, 0x80});
        wram_word(0x1B0F, 0x800D);
        wram_word(0xD3, 0x2000);
        wram_word(0xD5, 0x007E);
        wram_word(0xD7, 0x3000);
        wram_word(0xD9, 0x007E);
        wram_word(0xDB, 0x0020);
        const uint8_t attributes[][2] = {{1, 0x01},  {2, 0x03},  {3, 0x0A},  {4, 0x45}, {8, 0x41},
                                         {10, 0x24}, {11, 0x25}, {12, 0x26}, {16, 0x0C}};
        for (const auto& t : attributes) wram_word(0x7E3000 + 2 * t[0], static_cast<uint16_t>(t[1] * 0x0101));
        // Every cell of columns 2 to 7 empty, then the terrain.
        for (uint32_t i = 0x40; i < 0x100; i += 2) wram_word(0x7E2000 + i, 1);
        wram_word(0x7E205C, 3); // column 2, row 1: a slope
        wram_word(0x7E209E, 2); // column 4, row 0: solid under an empty cell
        wram_word(0x7E20BE, 2); // column 5, row 0: solid under a slope
        wram_word(0x7E20BC, 3);
        wram_word(0x7E20C0, 2); // column 6, row 15: solid at the top of the map
        wram_word(0x7E20FE, 4); // column 7, row 0: solid, attribute $45
        wram_word(0x7E217C, 8); // column 11, row 1: empty with the attribute $41, over solid
        wram_word(0x7E217E, 2);
        // Every listed instruction of the query, the handlers, their lookups
        // and the dispatch: a translated run shows those the interpreter ran.
        std::vector<uint32_t> code;
        for (const char* l : {"CODE_818003", "CODE_81800D", "CODE_8180FF", "CODE_818168", "CODE_81828A",
                              "CODE_81831B", "CODE_818448"}) {
            const ListingSpan span = listing_chunks(l);
            for (uint32_t i = 0; i < span.count; ++i)
                for (uint32_t k = 0; k < span.first[i].len; ++k) code.push_back(span.first[i].addr24 + k);
        }
        track_code(code);
    }
    // The handler and its lookups ran translated to the handler's return.
    static void expect_translated(const Outcome& o) {
        EXPECT_TRUE(o.interpreted_code.empty())
            << "the interpreter ran " << o.interpreted_code.size() << " instructions of the terrain code, the first at $"
            << std::hex << o.interpreted_code.begin()->first;
    }
};

TEST_F(HandlerOneTest, FindsTheSurfaceInTheQueryColumn) {
    struct Case {
        const char* what;
        uint16_t x, y;
        uint16_t a, height, code, point, attribute;
        int lookups;
    } cases[] = {
        {"standing on the slope", 0x0042, 0x0020, 0x0038, 24, 0x12, 0x0A, 0x0A, 1},
        {"two cells above the slope", 0x0042, 0x0060, 0x0038, 24, 0x12, 0x01, 0x0A, 3},
        {"three empty cells", 0x0042, 0x0080, 0xFFC0, 0, 0x00, 0x01, 0x40, 3},
        {"empty bottom cell", 0x0062, 0x0010, 0xFFC0, 0, 0x00, 0x01, 0x60, 1},
        {"one cell above the slope", 0x0042, 0x0040, 0x0038, 24, 0x12, 0x01, 0x0A, 2},
        {"second cell from the bottom, both empty", 0x0062, 0x0030, 0xFFC0, 0, 0x00, 0x01, 0x60, 2},
        {"solid under an empty cell", 0x0082, 0x0010, 0x001F, 31, 0x05, 0x03, 0x03, 2},
        {"solid under a slope", 0x00A2, 0x0010, 0x0038, 24, 0x12, 0x03, 0x0A, 2},
        {"solid at the top of the map", 0x00C2, 0x01F0, 0x0800, 31, 0x05, 0x03, 0x03, 1},
        {"slot y above the map", 0x00C2, 0x7000, 0x0800, 31, 0x05, 0x03, 0x03, 1},
        {"negative slot y", 0x00C2, 0x8000, 0xFFC0, 0, 0x00, 0x01, 0xC0, 1},
        {"point attribute $45", 0x00E2, 0x0010, 0x001F, 31, 0x67, 0x45, 0x45, 2},
        {"point attribute $41 over solid", 0x0162, 0x0030, 0x001F, 31, 0x25, 0x41, 0x03, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(0x0BC1 + 0x10, c.y);
        Entry e;
        e.jsl = true;
        e.a = c.x;
        e.x = 0x0010;
        e.db = 0x80;
        Outcome o = run_translated(lbl::CODE_818003, e);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.x, 0x0010);
        if (c.a != 0xFFC0) {
            EXPECT_EQ(o.cpu.y, c.height);
        }
        EXPECT_EQ(word(o, 0x9C), c.code);
        EXPECT_EQ(word(o, 0x9E), c.point);
        EXPECT_EQ(word(o, 0x4C), c.attribute);
        EXPECT_EQ(o.cpu.db, 0x81);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(static_cast<int>(o.calls.size()), c.lookups); // one shape routine per cell looked up
        expect_translated(o);
    }
}

TEST_F(HandlerOneTest, ClassBitsAndTheTopOfTheMap) {
    // Tiles 10 to 12: shapes 36 to 38, heights 15, 14 and 30, bit 15 set in
    // the per-shape words of 36 and 37; tile 16 height 15 with bit 15 clear.
    wram_word(0x7E211E, 10); // column 8, row 0
    wram_word(0x7E213E, 11); // column 9, row 0
    wram_word(0x7E2140, 12); // column 10, row 15
    wram_word(0x7E219E, 16); // column 12, row 0
    struct Case {
        const char* what;
        uint16_t x, y;
        uint16_t a, code;
    } cases[] = {
        {"height 15 under bit 15: no class bits", 0x0102, 0x0010, 0x000F, 0x00},
        {"height 14 under bit 15: class bits", 0x0122, 0x0010, 0x000E, 0x0C},
        {"height 15 without bit 15: class bits", 0x0182, 0x0010, 0x000F, 0x03},
        {"$01FE is returned as it is", 0x0142, 0x01F0, 0x01FE, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(0x0BC1 + 0x10, c.y);
        Entry e;
        e.jsl = true;
        e.a = c.x;
        e.x = 0x0010;
        Outcome o = run_translated(lbl::CODE_818003, e);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(word(o, 0x9C), c.code);
        expect_translated(o);
    }
}

// The query's entry, the jump into the handler, then every block of the
// handler and its lookup: each one resumes.
TEST_F(HandlerOneTest, ResumesFromEveryYield) {
    wram_word(0x0BC1 + 0x10, 0x0060);
    Entry e;
    e.jsl = true;
    e.a = 0x0042;
    e.x = 0x0010;
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_818003, e)) stops.push_back(p.block);
    ASSERT_GE(stops.size(), 3u);
    EXPECT_EQ(stops[0], 0x818003u);
    EXPECT_EQ(stops[1], 0x81800Du);
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x8180FFu), stops.end());
    expect_every_yield_resumes(lbl::CODE_818003, e);
}

// Handler 3 on a synthetic row-ordered map at $7F:0000 (64 cells a row,
// the row of y 0 to 31 at index $BF80), with the tiles of HandlerOneTest.
class HandlerThreeTest : public HandlerOneTest {
protected:
    static uint32_t cell(int column, int row) { return 0x7F0000 + 128 * (383 - row) + 2 * column; }
    void SetUp() override {
        HandlerOneTest::SetUp();
        wram_word(0x1B0F, 0x831B);
        wram_word(0xD3, 0x0000);
        wram_word(0xD5, 0x007F);
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 16; ++column) wram_word(cell(column, row), 1);
        wram_word(cell(1, 3), 3); // a slope
        wram_word(cell(2, 0), 2); // solid under an empty cell
        wram_word(cell(3, 0), 2); // solid under solid
        wram_word(cell(3, 1), 2);
        wram_word(cell(4, 1), 3); // a slope two cells below row 3
        wram_word(cell(0, 1), 3); // column 0: nothing below is looked at
        wram_word(cell(5, 0), 10); // height 15, bit 15 in its per-shape word
        wram_word(cell(6, 0), 11); // height 14, the same
        wram_word(cell(7, 0), 4);  // solid, attribute $45
        wram_word(cell(8, 1), 8);  // empty with the attribute $41 over solid
        wram_word(cell(8, 0), 2);
        wram_word(cell(9, 15), 2); // solid in the cell row below y $0200
        wram_word(cell(10, 0), 16); // height 15, bit 15 clear in its per-shape word
    }
};

TEST_F(HandlerThreeTest, FindsTheSurfaceInTheRowOrderedMap) {
    struct Case {
        const char* what;
        uint16_t x, y;
        uint16_t a, y_out, code, point, attribute;
        int lookups;
    } cases[] = {
        {"on the slope", 0x0022, 0x0064, 0x0078, 24, 0x12, 0x0A, 0x0A, 1},
        {"one cell above the slope", 0x0022, 0x0090, 0x0078, 24, 0x12, 0x01, 0x0A, 2},
        {"solid under an empty cell", 0x0042, 0x0010, 0x001F, 31, 0x05, 0x03, 0x03, 2},
        {"solid under solid", 0x0062, 0x0010, 0x003F, 31, 0x05, 0x03, 0x03, 2},
        {"two cells above the slope", 0x0082, 0x0070, 0x0038, 24, 0x12, 0x01, 0x0A, 3},
        {"column 0", 0x0002, 0x0070, 0xFFC0, 0xBE80, 0x00, 0x01, 0x00, 1},
        {"three empty cells", 0x00A2, 0x0070, 0xFFC0, 0xBE0A + 256, 0x00, 0x01, 0x0A, 3},
        {"height 15 under bit 15: no class bits", 0x00A2, 0x0010, 0x000F, 15, 0x00, 0x24, 0x24, 1},
        {"height 14 under bit 15: class bits", 0x00C2, 0x0010, 0x000E, 14, 0x0C, 0x25, 0x25, 1},
        {"height 15 without bit 15: class bits", 0x0142, 0x0010, 0x000F, 15, 0x03, 0x0C, 0x0C, 1},
        {"point attribute $45", 0x00E2, 0x0010, 0x001F, 31, 0x67, 0x45, 0x45, 2},
        {"point attribute $41 over solid", 0x0102, 0x0030, 0x001F, 31, 0x25, 0x41, 0x03, 2},
        {"surface $01FF is returned as $0800", 0x0122, 0x01F0, 0x0800, 31, 0x05, 0x03, 0x03, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(0x0BC1 + 0x10, c.y);
        Entry e;
        e.jsl = true;
        e.a = c.x;
        e.x = 0x0010;
        Outcome o = run_translated(lbl::CODE_818003, e);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.x, 0x0010);
        EXPECT_EQ(o.cpu.y, c.y_out);
        EXPECT_EQ(word(o, 0x9C), c.code);
        EXPECT_EQ(word(o, 0x9E), c.point);
        EXPECT_EQ(word(o, 0x4C), c.attribute);
        EXPECT_EQ(o.cpu.db, 0x81);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(static_cast<int>(o.calls.size()), c.lookups); // one shape routine per cell looked up
        expect_translated(o);
    }
}

TEST_F(HandlerThreeTest, LooksUpEachCellFromItsOwnCallSite) {
    // The last lookup of each case returns to the instruction after its own
    // call (a block starts there): the point's cell ($81:834A), the second
    // cell below ($81:8390), the cell above ($81:83EC). Every stop resumes.
    struct Case {
        uint16_t x, y;
        uint32_t after;
    } cases[] = {{0x0022, 0x0064, 0x81834D}, {0x00A2, 0x0070, 0x818393}, {0x0062, 0x0010, 0x8183EF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        wram_word(0x0BC1 + 0x10, c.y);
        Entry e;
        e.jsl = true;
        e.a = c.x;
        e.x = 0x0010;
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_818003, e)) stops.push_back(p.block);
        EXPECT_NE(std::find(stops.begin(), stops.end(), c.after), stops.end());
        expect_every_yield_resumes(lbl::CODE_818003, e);
    }
}

// Handler 2 on the row-ordered map of HandlerThreeTest, with inverted
// tiles: 5 (shape 33, height 10 from the bottom), 6 (shape 34, nothing
// hangs: 31), 7 (shape 35, reaches the bottom: 0), 13 (shape 41, below the
// bottom: negative), 14 and 15 (shapes 39 and 40, heights 15 and 14, bit 15
// in their per-shape words), and 9 (no shape).
class HandlerTwoTest : public HandlerThreeTest {
protected:
    void SetUp() override {
        HandlerThreeTest::SetUp();
        wram_word(0x1B0F, 0x8168);
        for (int n = 1; n <= 61; ++n) rom_word(0x81844B + 2 * n, static_cast<uint16_t>(kShapeRoutines[n - 1]->addr));
        const uint8_t inverted[][2] = {{5, 0x21}, {6, 0x22}, {7, 0x23}, {9, 0x00}, {13, 0x29}, {14, 0x27}, {15, 0x28}};
        for (const auto& t : inverted) wram_word(0x7E3000 + 2 * t[0], static_cast<uint16_t>(t[1] * 0x0101));
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 16; ++column) wram_word(cell(column, row), 1);
        wram_word(cell(1, 3), 3); // upright slope
        wram_word(cell(2, 3), 5); // inverted, 10
        wram_word(cell(3, 3), 7); // inverted to the bottom over an empty upright cell
        wram_word(cell(4, 3), 7); // the same over a cell without a shape
        wram_word(cell(4, 2), 9);
        wram_word(cell(5, 2), 2); // empty over solid
        wram_word(cell(6, 3), 2); // solid under inverted
        wram_word(cell(6, 4), 5);
        wram_word(cell(7, 3), 2); // solid under solid
        wram_word(cell(7, 4), 2);
        wram_word(cell(0, 3), 2); // solid under empty
        wram_word(cell(0, 1), 1);
        wram_word(cell(9, 1), 5);   // inverted two cells below an empty one
        wram_word(cell(10, 3), 13); // inverted below its bottom over inverted
        wram_word(cell(10, 2), 5);
        wram_word(cell(11, 3), 14); // inverted, height 15
        wram_word(cell(12, 3), 15); // inverted, height 14
        wram_word(cell(13, 3), 4);  // solid, attribute $45, under empty
        wram_word(cell(14, 3), 8);  // empty with the attribute $41 over solid
        wram_word(cell(14, 2), 2);
        wram_word(cell(15, 3), 2);  // solid under a cell without a shape
        wram_word(cell(15, 4), 9);
        wram_word(cell(16, 3), 16); // upright, height 15, bit 15 clear in its per-shape word
    }
};

TEST_F(HandlerTwoTest, FindsTheSurfaceWithHangingTerrain) {
    struct Case {
        const char* what;
        uint16_t x;
        uint16_t a, y_out, code, point, attribute, base;
        int lookups;
    } cases[] = {
        {"upright slope", 0x0022, 0x0078, 24, 0x12, 0x0A, 0x0A, 0x60, 1},
        {"inverted point", 0x0042, 0x006A, 10, 0x00, 0x21, 0x21, 0x60, 1},
        {"inverted to the bottom over an empty cell", 0x0062, 0xFFC0, 0xBE86, 0x00, 0x23, 0x06, 0x40, 2},
        {"inverted to the bottom over no shape", 0x0082, 0x0060, 0, 0x00, 0x23, 0x00, 0x40, 1},
        {"empty over solid", 0x00A2, 0x005F, 31, 0x05, 0x01, 0x03, 0x40, 2},
        {"solid under inverted", 0x00C2, 0x00AA, 42, 0x00, 0x03, 0x21, 0x60, 2},
        {"solid under solid", 0x00E2, 0x009F, 31, 0x05, 0x03, 0x03, 0x60, 2},
        {"solid under empty", 0x0002, 0x007F, 31, 0x05, 0x03, 0x03, 0x60, 2},
        {"three empty cells", 0x0102, 0xFFC0, 0xBE10 + 256, 0x00, 0x01, 0x10, 0x20, 3},
        {"inverted two cells below, no kind test", 0x0122, 0x002A, 10, 0x00, 0x01, 0x21, 0x20, 3},
        {"inverted below its bottom over inverted", 0x0142, 0x004A, 10, 0x00, 0x29, 0x21, 0x40, 2},
        {"height 15 under bit 15: no class bits", 0x0162, 0x006F, 15, 0x00, 0x27, 0x27, 0x60, 1},
        {"height 14 under bit 15: class bits", 0x0182, 0x006E, 14, 0x0C, 0x28, 0x28, 0x60, 1},
        {"height 15 without bit 15: class bits", 0x0202, 0x006F, 15, 0x03, 0x0C, 0x0C, 0x60, 1},
        {"point attribute $45", 0x01A2, 0x007F, 31, 0x67, 0x45, 0x45, 0x60, 2},
        {"point attribute $41 over solid", 0x01C2, 0x005F, 31, 0x25, 0x41, 0x03, 0x40, 2},
        {"solid under no shape", 0x01E2, 0x007F, 31, 0x05, 0x03, 0x03, 0x60, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(0x0BC1 + 0x10, 0x0070);
        Entry e;
        e.jsl = true;
        e.a = c.x;
        e.x = 0x0010;
        Outcome o = run_translated(lbl::CODE_818003, e);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.x, 0x0010);
        EXPECT_EQ(o.cpu.y, c.y_out);
        EXPECT_EQ(word(o, 0x9C), c.code);
        EXPECT_EQ(word(o, 0x9E), c.point);
        EXPECT_EQ(word(o, 0x4C), c.attribute);
        EXPECT_EQ(word(o, 0x96), c.base);
        EXPECT_EQ(o.cpu.db, 0x81);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(static_cast<int>(o.calls.size()), c.lookups); // one shape routine per shape looked up
        expect_translated(o);
    }
}

TEST_F(HandlerTwoTest, LookupInvertsShapesWithBit5AndClearsTheCodeWithoutAShape) {
    struct Case {
        uint16_t index, cell;
        uint16_t a, code;
    } cases[] = {
        {0x0202, 5, 10, 0x21},      // 31 - 21
        {0x0202, 6, 31, 0x22},      // a height of -1: nothing hangs here
        {0x0202, 7, 0, 0x23},       // 31 - 31
        {0x0202, 9, 0xFFFF, 0x00},  // no shape
        {0x0202, 0x20, 0xFFFF, 0x00}, // the tile limit
        {0x0000, 5, 0xFFFF, 0x00},  // cell index 0
        {0x0202, 2, 31, 0x03},      // upright, cut to 31
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " tile " << c.cell);
        wram_word(0x7F0000 + c.index, c.cell);
        wram_word(0x98, 2);
        wram_word(0x9C, 0x5555);
        Entry e;
        e.y = c.index;
        Outcome o = run_translated(lbl::CODE_81828A, e);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.y, c.index);
        EXPECT_EQ(word(o, 0x9C), c.code);
    }
    // Every block resumes, the upright path's return from the dispatch
    // ($81:82EB, after its call at $81:82E8) among them.
    std::vector<uint32_t> stops;
    Entry e;
    e.y = 0x0202;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_81828A, e)) stops.push_back(p.block);
    EXPECT_EQ(stops.front(), 0x81828Au);
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x8182EBu), stops.end());
    expect_every_yield_resumes(lbl::CODE_81828A, e);
}

} // namespace
