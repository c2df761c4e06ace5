// The developer tools of bank $BC reached only by address: the camera span
// editor (CODE_BCB019, CODE_BCB02A and the three adjusters with their
// returns CODE_BCB029 and CODE_BCB040), the hitbox corner overlay
// (CODE_BCB6E4 with CODE_BCB76F) and the readout helpers (CODE_BCB102,
// CODE_BCB258, CODE_BCB2FC).
#include "routine_harness.h"
#include "wram/camera_zones.h"
#include "wram/shared.h"

#include <array>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;
using Oam = std::array<uint8_t, 4>;

// Gathers the four bytes of one sprite entry in table order: X, Y, tile, attributes. Comparing
// them as one array makes a failed check print the whole entry instead of a single byte.
Oam entry_at(const Outcome& o, uint16_t a) { return {o.wram[a], o.wram[a + 1u], o.wram[a + 2u], o.wram[a + 3u]}; }
// Offsets are taken within bank $7E, so the stubs below reach direct page words and the sprite
// buffer with the same 16-bit addresses that the checks use.
uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

constexpr uint16_t kL = 0x0020, kR = 0x0010, kUp = 0x0800, kDown = 0x0400, kLeft = 0x0200, kRight = 0x0100;

// ---- Span editor ------------------------------------------------------------------

constexpr uint16_t kEntrance = 3;
constexpr uint16_t kList = 0x1C00; // in WRAM, reached through bank $BC's mirror, so the edits stay
// At $8000 or above in bank $BC the address falls in cartridge space, so a store there does not
// take. This list is the counterpart to kList.
constexpr uint16_t kRomList = 0x9100;

class SpanEditorTest : public routine_test::RoutineTest {
protected:
    // Builds two span lists behind the pointer table: entrance 3 gets three records in WRAM,
    // entrance 4 a single record in the cartridge. Each test then picks a list through
    // EntranceNumber and a record through CameraSpanIndex.
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BCB019, lbl::CODE_BCB029, lbl::CODE_BCB02A, lbl::CODE_BCB040, lbl::CODE_BCB041,
                      lbl::CODE_BCAF8C, lbl::CODE_BCAFBB, lbl::CODE_BCAFEA});
        // The table holds one 16-bit pointer per entrance, hence the doubled index: entrance 3
        // reads the word at offset 6.
        rom_word(kCameraSpanTable + 2 * kEntrance, kList);
        rom_word(kCameraSpanTable + 2 * 4, kRomList);
        // Records are 8 bytes apart and the first three words are filled in. The first word
        // differs per record ($0000, $0100, $0200), and none of them equals the $FFFF that ends
        // the list.
        for (int r = 0; r < 3; ++r) {
            wram_word(kList + 8 * r, static_cast<uint16_t>(0x0100 * r));
            wram_word(kList + 8 * r + 2, 0x0010);
            wram_word(kList + 8 * r + 4, 0x0080);
        }
        // The end mark stands where a fourth record would begin (3 x 8 = 24), which makes index 2
        // the last valid one.
        wram_word(kList + 24, 0xFFFF);
        rom_word(0xBC0000u | kRomList, 0x0200);
        // The end mark directly after the first record leaves entrance 4 with index 0 alone, the
        // case where a step forward has nowhere to go.
        rom_word(0xBC0000u | (kRomList + 8), 0xFFFF);
        wram_word(EntranceNumber, kEntrance);
    }
    Entry entry() {
        Entry e;
        e.db = 0xBC;
        // A marker value for Y: IndexSteps checks that the routines hand it back unchanged.
        e.y = 0x7777;
        return e;
    }
    void pads(uint16_t held, uint16_t pressed) {
        wram_word(JoypadState, held);
        // The newly pressed buttons lie 4 bytes after the held ones. The index steps answer to the
        // pressed word and the adjusters to the held word, so the tests set both.
        wram_word(JoypadState + 4, pressed);
    }
};

// CODE_BCB019 steps the index down and stays at 0; CODE_BCB02A steps it up unless the next record
// is the end mark. With three records 0 becomes 1 but 2 stays 2, and with entrance 4's one record
// 0 stays 0. A button that is held but not newly pressed changes nothing.
TEST_F(SpanEditorTest, IndexSteps) {
    const struct {
        const KitLabel* routine;
        uint16_t held, pressed, entrance, index, after;
    } cases[] = {
        {&lbl::CODE_BCB019, kL, kL, kEntrance, 0, 0}, {&lbl::CODE_BCB019, kL, kL, kEntrance, 2, 1},
        {&lbl::CODE_BCB019, kL, 0, kEntrance, 2, 2},  {&lbl::CODE_BCB02A, kR, kR, kEntrance, 0, 1},
        {&lbl::CODE_BCB02A, kR, kR, kEntrance, 2, 2}, {&lbl::CODE_BCB02A, kR, 0, kEntrance, 0, 0},
        {&lbl::CODE_BCB02A, kR, kR, 4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.routine->name << " " << c.index);
        pads(c.held, c.pressed);
        wram_word(EntranceNumber, c.entrance);
        wram_word(CameraSpanIndex, c.index);
        Outcome o = run_differential(*c.routine, entry());
        EXPECT_EQ(word(o, CameraSpanIndex), c.after);
        EXPECT_EQ(o.cpu.y, 0x7777);
    }
}

// The first word moves by 2 with Left and Right, the other two by 1 with Up and Down. Lowering
// wins when both directions are held, so $0106 becomes $0104. Only an exact 0 stops the lowering:
// $0001 less 2 wraps to $FFFF. Raising wraps as well, from $FFFF to $0001. The two vertical
// adjusters ignore Left and Right.
TEST_F(SpanEditorTest, AdjustingTheCurrentRecord) {
    const struct {
        const KitLabel* routine;
        uint16_t held, offset, value, after;
    } cases[] = {
        {&lbl::CODE_BCAF8C, kLeft | kRight, 0, 0x0106, 0x0104}, {&lbl::CODE_BCAF8C, kLeft, 0, 0x0000, 0x0000},
        {&lbl::CODE_BCAF8C, kLeft, 0, 0x0001, 0xFFFF},          {&lbl::CODE_BCAF8C, kRight, 0, 0xFFFF, 0x0001},
        {&lbl::CODE_BCAF8C, kRight, 0, 0xFFFE, 0x0000},         {&lbl::CODE_BCAFEA, kUp, 2, 0x0000, 0x0000},
        {&lbl::CODE_BCAFEA, kDown, 2, 0x0000, 0x0001},          {&lbl::CODE_BCAFEA, kUp | kDown, 2, 0x0010, 0x000F},
        {&lbl::CODE_BCAFBB, kDown, 4, 0x0080, 0x0081},          {&lbl::CODE_BCAFBB, kUp | kDown, 4, 0x0080, 0x007F},
        {&lbl::CODE_BCAFBB, kUp, 4, 0x0000, 0x0000},            {&lbl::CODE_BCAFBB, kLeft | kRight, 4, 0x0080, 0x0080},
        {&lbl::CODE_BCAFEA, kLeft | kRight, 2, 0x0010, 0x0010},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.routine->name << " " << c.held << " " << c.value);
        pads(c.held, 0);
        // Index 1 puts the edited record at kList + 8, so a routine that ignored the index would
        // change record 0 and fail the check.
        wram_word(CameraSpanIndex, 1);
        // All three words are set again for each case, since the case before may have put its own
        // value in one of them. The case's value then goes over the word under test.
        wram_word(kList + 8, 0x0100);
        wram_word(kList + 10, 0x0010);
        wram_word(kList + 12, 0x0080);
        wram_word(kList + 8 + c.offset, c.value);
        Outcome o = run_differential(*c.routine, entry());
        EXPECT_EQ(word(o, kList + 8 + c.offset), c.after);
        // The two words that are not under test must still hold their defaults, which catches an
        // adjuster that writes at the wrong offset.
        for (uint16_t off = 0; off < 6; off += 2) {
            if (off != c.offset) {
                EXPECT_EQ(word(o, kList + 8 + off), off == 0 ? 0x0100 : off == 2 ? 0x0010 : 0x0080);
            }
        }
    }
}

// With neither Left nor Right held the routine leaves before it looks up the record. X would
// otherwise end as the record's address, $1C00 here, as the next test shows for the cartridge
// list.
TEST_F(SpanEditorTest, NoButtonNoLookup) {
    pads(kL | kR | kUp, 0);
    Outcome o = run_differential(lbl::CODE_BCAF8C, entry());
    EXPECT_EQ(o.cpu.x, 0);
    EXPECT_EQ(o.cpu.a, 0);
}

// The routine runs its full path, as X holding the record's address shows, but the raised value
// $0202 cannot be stored in the cartridge. The word still reads $0200, low byte first.
TEST_F(SpanEditorTest, ListInTheCartridgeKeepsItsValue) {
    wram_word(EntranceNumber, 4);
    pads(kRight, 0);
    Outcome o = run_differential(lbl::CODE_BCAF8C, entry());
    EXPECT_EQ(o.cpu.x, kRomList);
    EXPECT_EQ(rom_byte(0xBC0000u | kRomList), 0x00);
    EXPECT_EQ(rom_byte(0xBC0000u | (kRomList + 1)), 0x02);
}

// ---- Hitbox corner overlay ------------------------------------------------------

class CornerOverlayTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BCB6E4, lbl::CODE_BCB76F});
        // Stands in for the hitbox computation: it reloads X from the current slot and leaves the
        // four edges in direct page $A6-$AC. The box is read when the stub runs, so a test may
        // change box_ after SetUp.
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->x = rd(cpu, CurrentSpriteSlot);
            wr(cpu, 0xA6, box_[0]);
            wr(cpu, 0xA8, box_[1]);
            wr(cpu, 0xAA, box_[2]);
            wr(cpu, 0xAC, box_[3]);
        });
        // The camera's horizontal and vertical positions. A left edge of $0450 less $0400 gives
        // screen column $50.
        wram_word(0x088B, 0x0400);
        wram_word(0x0895, 0x0020);
        wram_word(OamWritePointer, 0x0300);
        // Deliberately different from the X = 6 that the tests enter with, so the later check for
        // 6 proves that the routine stores X here.
        wram_word(CurrentSpriteSlot, 0x0012);
        // The pattern covers the 512 bytes of sprite entries and the 32-byte high table behind
        // them, so a stray write to either shows up.
        for (uint16_t a = 0x0200; a < 0x0420; a += 2) wram_word(a, 0xEEEE);
    }
    Outcome run(uint16_t pointer) {
        wram_word(OamWritePointer, pointer);
        Entry e;
        e.x = 0x0006;
        e.db = 0x7E;
        return run_differential(lbl::CODE_BCB6E4, e);
    }
    // Heights grow upward in level coordinates, so the upper edge is the larger number; the
    // routine turns them round to get screen rows.
    uint16_t box_[4] = {0x0450, 0x00A0, 0x0470, 0x0060}; // left, upper, right, lower (level coordinates)
};

TEST_F(CornerOverlayTest, FourCornerMarks) {
    Outcome o = run(0x0300);
    // left $50, right $70 - 7 = $69; upper row $100 - $A0 - $20 = $40, lower $100 - $60 - $20 - 7 = $79.
    EXPECT_EQ(entry_at(o, 0x0300), (Oam{0x50, 0x40, 0x62, 0x30}));
    EXPECT_EQ(entry_at(o, 0x0304), (Oam{0x69, 0x40, 0x62, 0x70}));
    EXPECT_EQ(entry_at(o, 0x0308), (Oam{0x50, 0x79, 0x62, 0xB0}));
    EXPECT_EQ(entry_at(o, 0x030C), (Oam{0x69, 0x79, 0x62, 0xF0}));
    EXPECT_EQ(word(o, OamWritePointer), 0x0310);
    EXPECT_EQ(word(o, CurrentSpriteSlot), 0x0006);
    EXPECT_EQ(word(o, 0x4C), 0x0050);
    EXPECT_EQ(word(o, 0x50), 0x0069);
    EXPECT_EQ(word(o, 0x4E), 0x0040);
    EXPECT_EQ(word(o, 0x52), 0x0079);
    EXPECT_EQ(o.wram[0x5C], 0x00); // the high byte of dp $52
    EXPECT_EQ(o.cpu.x, 0x005C);
    EXPECT_EQ(o.cpu.y, 0x0310);
    // A still holds the last mark's position as one word, row $79 in the high byte and column $69
    // in the low byte.
    EXPECT_EQ(o.cpu.a, 0x7969);
    EXPECT_EQ(word(o, 0x0310), 0xEEEE);
}

TEST_F(CornerOverlayTest, EdgesAndNarrowBoxes) {
    // Left edge 3 pixels left of the camera: x byte $FD; a box 8 wide: the right marks start at left + 1.
    box_[0] = 0x03FD;
    box_[2] = 0x0405;
    Outcome o = run(0x0300);
    EXPECT_EQ(o.wram[0x0300], 0xFD);
    // $0405 - $0400 - 7 is -2, stored as $FE.
    EXPECT_EQ(o.wram[0x0304], 0xFE);
    // The working word keeps the full signed column, -3, while the sprite entry takes only its low
    // byte.
    EXPECT_EQ(word(o, 0x4C), 0xFFFD);
}

TEST_F(CornerOverlayTest, StopsAtAFullBuffer) {
    Entry e;
    e.x = 0x0006;
    e.db = 0x7E;
    const Oam marks[4] = {{0x50, 0x40, 0x62, 0x30}, {0x69, 0x40, 0x62, 0x70}, {0x50, 0x79, 0x62, 0xB0},
                          {0x69, 0x79, 0x62, 0xF0}};
    // Three, two, one and no entries before the buffer's end: each of the four stops.
    for (uint16_t pointer : {0x03F4, 0x03F8, 0x03FC, 0x0400}) {
        SCOPED_TRACE(pointer);
        wram_word(OamWritePointer, pointer);
        Outcome o = run_differential(lbl::CODE_BCB6E4, e); // the mends on both sides
        // The pointer stops at the buffer's end however many marks fitted; started at $0400, it
        // does not move.
        EXPECT_EQ(word(o, OamWritePointer), 0x0400);
        EXPECT_EQ(o.cpu.y, 0x0400);
        // The high table follows the last entry directly, so a mark too many would overwrite it.
        for (uint16_t a = 0x0400; a < 0x0420; a += 2) EXPECT_EQ(word(o, a), 0xEEEE) << std::hex << a;
        for (uint16_t at = pointer, i = 0; at < 0x0400; at += 4, ++i) EXPECT_EQ(entry_at(o, at), marks[i]) << i;
        EXPECT_EQ(word(o, 0x03F2), 0xEEEE);
        expect_every_yield_resumes(lbl::CODE_BCB6E4, e);
    }
}

// ---- Readout helpers -----------------------------------------------------------

class ReadoutTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BCB102, lbl::CODE_BCB258, lbl::CODE_BCB2FC});
        // The digit drawer as Camera_Update_Far draws: four entries at Y, the digit
        // table words stood for by $3200 | digit.
        stub(lbl::Camera_Update_Far, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t v = static_cast<uint16_t>(cpu->a);
            for (int i = 0; i < 4; ++i) {
                const uint16_t digit = (v >> (12 - 4 * i)) & 0xF;
                wr(cpu, static_cast<uint16_t>(cpu->y + 4 * i), static_cast<uint16_t>(cpu->x + 8 * i));
                wr(cpu, static_cast<uint16_t>(cpu->y + 4 * i + 2), static_cast<uint16_t>(0x3200 | digit));
            }
            wr(cpu, 0x76, v);
            cpu->y = static_cast<uint16_t>(cpu->y + 16);
            cpu->a = cpu->y;
            cpu->x = static_cast<uint16_t>(2 * (v & 0xF));
        });
        for (uint16_t a = 0x0200; a < 0x0420; a += 2) wram_word(a, 0xEEEE);
    }
};

// The expected word is the low seven bits of the character plus $338F, with $61 and above first
// lowered by $20. So $41 and $61 both give $33D0, $E1 loses its top bit and does the same, and $60
// is not lowered and gives $33EF.
TEST_F(ReadoutTest, CharacterTileWords) {
    const uint16_t cases[][2] = {{0x0041, 0x33D0}, {0x0061, 0x33D0}, {0x0030, 0x33BF}, {0x0020, 0x33AF},
                                 {0x0000, 0x338F}, {0x0060, 0x33EF}, {0x007F, 0x33EE}, {0x007A, 0x33E9},
                                 {0x005A, 0x33E9}, {0x00E1, 0x33D0}, {0x1241, 0x33D0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        Entry e;
        e.a = c[0];
        e.x = 0x1111;
        e.y = 0x2222;
        Outcome o = run_differential(lbl::CODE_BCB258, e);
        EXPECT_EQ(o.cpu.a, c[1]);
        EXPECT_FALSE(o.cpu.flag_n);
        EXPECT_FALSE(o.cpu.flag_z);
        EXPECT_EQ(o.cpu.x, 0x1111);
    }
}

// Only the 32 bytes of the high table are zeroed; the entries keep their old contents and the
// write pointer returns to their start. The data bank is left at $BC, the bank the readout is
// entered with.
TEST_F(ReadoutTest, FrameStartClearsOnlyTheHighTable) {
    Entry e;
    e.db = 0x7E;
    e.x = 0x1111;
    Outcome o = run_differential(lbl::CODE_BCB102, e);
    for (uint16_t a = 0x0400; a < 0x0420; a += 2) EXPECT_EQ(word(o, a), 0) << std::hex << a;
    EXPECT_EQ(word(o, 0x03FE), 0xEEEE);
    EXPECT_EQ(word(o, 0x0200), 0xEEEE);
    EXPECT_EQ(word(o, OamWritePointer), 0x0200);
    EXPECT_EQ(o.cpu.a, 0x0200);
    EXPECT_EQ(o.cpu.db, 0xBC);
    EXPECT_EQ(o.cpu.x, 0x1111);
}

TEST_F(ReadoutTest, CameraAndEntranceReadout) {
    wram_word(OamWritePointer, 0x0200);
    wram_word(0x088B, 0x1234);
    wram_word(0x0895, 0x00A0);
    wram_word(EntranceNumber, 0x0016);
    Entry e;
    e.db = 0xBC;
    Outcome o = run_differential(lbl::CODE_BCB2FC, e);
    // Each word holds the column in its low byte and the row in its high byte: $1C04 is column 4,
    // row $1C.
    const uint16_t positions[3] = {0x0404, 0x1C04, 0x04D8};
    // The values are shown in hexadecimal, leading zeros included: $00A0 gives 0, 0, A, 0.
    const uint16_t digits[3][4] = {{1, 2, 3, 4}, {0, 0, 0xA, 0}, {0, 0, 1, 6}};
    for (int v = 0; v < 3; ++v) {
        for (int i = 0; i < 4; ++i) {
            const uint16_t at = static_cast<uint16_t>(0x0200 + 16 * v + 4 * i);
            EXPECT_EQ(word(o, at), positions[v] + 8 * i) << std::hex << at;
            EXPECT_EQ(word(o, at + 2), 0x3200 | digits[v][i]) << std::hex << at;
        }
    }
    // Three values of four entries at 4 bytes each take $30 bytes.
    EXPECT_EQ(word(o, OamWritePointer), 0x0230);
    EXPECT_EQ(o.cpu.y, 0x0230);
    EXPECT_EQ(word(o, 0x0230), 0xEEEE);
}

TEST_F(ReadoutTest, ResumesFromEveryYield) {
    wram_word(OamWritePointer, 0x0200);
    Entry e;
    e.db = 0xBC;
    expect_every_yield_resumes(lbl::CODE_BCB2FC, e);
}

} // namespace
