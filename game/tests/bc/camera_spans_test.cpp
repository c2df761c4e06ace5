// The per-entrance camera span lists of bank $BC: the record lookup
// CODE_BCB041, the empty CODE_BCB040, the x bounds at level entry
// CODE_BCB052, the tracking walk CODE_BCB0B9 and the vertical target limits
// CODE_BCB069 with their follow counts; a scenario of a level entry and a
// sprite crossing spans in both directions.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/camera_zones.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::word;
using namespace wram;

// The span table holds one word per entrance, so entrance 2 finds its list pointer at byte offset
// 4.
constexpr uint16_t kEntrance = 2;
constexpr uint16_t kStart = 0x9004; // the list's first record; its header at $9000
// A byte offset, not a sprite count: it is added directly to SpriteXPos, whose entries are words.
constexpr uint16_t kSlot = 0x0004;

// One record of the list, in the order SetUp writes it: four words, 8 bytes in all. A span reaches
// from its own x to the x of the next record, so the records must stay sorted by x.
struct Span {
    uint16_t x, lower, upper, flags;
};
// Start x 0, $0200, $0400, $0800, then the end marker.
constexpr Span kSpans[] = {{0x0000, 0x0040, 0x0100, 0x0000},
                           {0x0200, 0x0080, 0x0040, 0x0003},
                           {0x0400, 0x0000, 0x0100, 0x0002},
                           {0x0800, 0x0010, 0x0200, 0x0001}};

// Puts a synthetic span list into the ROM, so the expected values below follow from kSpans and not
// from cartridge data.
class CameraSpanTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BCB040, lbl::CODE_BCB041, lbl::CODE_BCB052, lbl::CODE_BCB069, lbl::CODE_BCB0B9});
        // The table points at the first record, past the header; the two bounds are therefore
        // reached at negative offsets, -4 and -2.
        rom_word(kCameraSpanTable + 2 * kEntrance, kStart);
        rom_word(0xBC0000u | (kStart - 4), 0x0100); // left bound
        rom_word(0xBC0000u | (kStart - 2), 0x0F00); // right bound
        uint32_t a = 0xBC0000u | kStart;
        for (const Span& s : kSpans) {
            rom_word(a, s.x);
            rom_word(a + 2, s.lower);
            rom_word(a + 4, s.upper);
            rom_word(a + 6, s.flags);
            a += 8;
        }
        // The end marker lands at $9024, right after the fourth record. Read as a signed start x
        // it would be -1, which any positive position has passed, so the walk has to recognise it
        // and cannot rely on the comparison alone.
        rom_word(a, 0xFFFF);
        // Two entries of two follow counts each: 2 and 3 at offset 0, 5 and 6 at offset 4. Bit 0
        // of a span's flags picks the entry, so flags 0 and 2 give the first and flags 1 and 3 the
        // second.
        rom_word(kCameraFollowShiftTable, 0x0002);
        rom_word(kCameraFollowShiftTable + 2, 0x0003);
        rom_word(kCameraFollowShiftTable + 4, 0x0005);
        rom_word(kCameraFollowShiftTable + 6, 0x0006);
        wram_word(EntranceNumber, kEntrance);
        wram_word(CurrentSpriteSlot, kSlot);
    }
    // X, Y and DB get values the clamping path replaces, so a test can tell from them whether that
    // path ran or the early cap returned with the registers untouched.
    Entry limits_entry(uint16_t target) {
        Entry e;
        e.jsl = true;
        e.a = target;
        e.x = 0x1111;
        e.y = 0x2222;
        e.db = 0x80;
        return e;
    }
};

// Reads the ROM after SetUp has written its tables, so a table placed over a routine's bytes would
// show up here.
TEST_F(CameraSpanTest, ListingsStayWhole) {
    routine_test::expect_rom_holds_listings({"CODE_BCB040", "CODE_BCB041", "CODE_BCB052", "CODE_BCB069", "CODE_BCB0B9"},
                              [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CameraSpanTest, LookupOfTheCurrentRecord) {
    rom_word(kCameraSpanTable, 0xA000);
    // This pointer lies 8 bytes below the end of the bank, so index 1 makes the addition overflow:
    // $FFF8 + 8 wraps to 0 and sets carry.
    rom_word(kCameraSpanTable + 2 * 5, 0xFFF8);
    // The result is the pointer plus 8 times the index, in 16 bits. Index $2001 gives $10008,
    // which is cut to 8 before the addition; the bit lost there does not reach carry, which
    // reports only the overflow of the addition itself.
    const struct {
        uint16_t entrance, index, result;
        bool carry;
    } cases[] = {{0, 0, 0xA000, false},           {kEntrance, 1, kStart + 8, false}, {kEntrance, 3, kStart + 24, false},
                 {kEntrance, 0x2001, kStart + 8, false}, {5, 1, 0x0000, true},        {5, 0, 0xFFF8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entrance << "/" << c.index);
        wram_word(EntranceNumber, c.entrance);
        wram_word(CameraSpanIndex, c.index);
        Entry e;
        e.db = 0xBC;
        e.y = 0x4321;
        Outcome o = run_differential(lbl::CODE_BCB041, e);
        EXPECT_EQ(o.cpu.a, c.result);
        EXPECT_EQ(o.cpu.x, c.result);
        EXPECT_EQ(o.cpu.y, 0x4321);
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
    }
}

TEST_F(CameraSpanTest, EmptyRoutineChangesNothing) {
    Entry e;
    e.a = 0x1234;
    e.x = 0x5678;
    e.y = 0x9ABC;
    // N, V, Z and C all set, so an instruction that changed any of them to clear would be noticed.
    e.flags = 0xC3;
    e.db = 0x7E;
    Outcome o = run_differential(lbl::CODE_BCB040, e);
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.x, 0x5678);
    EXPECT_EQ(o.cpu.y, 0x9ABC);
    EXPECT_EQ(o.cpu.p & 0xC3, 0xC3);
}

TEST_F(CameraSpanTest, CameraXBoundsFromTheListHeader) {
    Entry e;
    e.jsl = true;
    e.db = 0x7E;
    Outcome o = run_differential(lbl::CODE_BCB052, e);
    // X is left at the header, 4 bytes before the first record, with the left bound in A and the
    // right bound in Y. The caller's data bank comes back unchanged although the list lies in bank
    // $BC.
    EXPECT_EQ(o.cpu.x, 0x9000);
    EXPECT_EQ(o.cpu.a, 0x0100);
    EXPECT_EQ(o.cpu.y, 0x0F00);
    EXPECT_EQ(o.cpu.db, 0x7E);
}

TEST_F(CameraSpanTest, TrackingWalk) {
    // Positions compare as signed numbers: $FFF0 is -16 and stays in the first span, where an
    // unsigned comparison would run to the last. From index 0, x $0500 passes $0200 and $0400 but
    // not $0800, giving index 2.
    const struct {
        uint16_t index, x, after;
        const char* what;
    } cases[] = {
        {0, 0x0000, 0, "start x equal"},
        {0, 0x01FF, 0, "inside the first"},
        {0, 0x0200, 1, "equal to the next start"},
        {0, 0xFFF0, 0, "below the first record"},
        {0, 0x7000, 3, "beyond the last: never the end marker"},
        {3, 0x0900, 3, "last stays"},
        {0, 0x0500, 2, "forward over two spans"},
        {3, 0x0250, 1, "backward over two spans"},
        {3, 0x0000, 0, "backward to the first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(CameraSpanIndex, c.index);
        wram_word(SpriteXPos + kSlot, c.x);
        Entry e;
        e.db = 0xBC;
        // The walk expects X to address the record that CameraSpanIndex names; it moves both
        // together, and the checks below hold them in step.
        e.x = static_cast<uint16_t>(kStart + 8 * c.index);
        Outcome o = run_differential(lbl::CODE_BCB0B9, e);
        EXPECT_EQ(word(o, CameraSpanIndex), c.after);
        EXPECT_EQ(o.cpu.x, kStart + 8 * c.after);
        EXPECT_EQ(o.cpu.y, kSlot);
    }
}

TEST_F(CameraSpanTest, TargetClampedToTheSpansLimits) {
    // Targets are signed too, so $9000 counts as negative and rises to the lower limit 0. The
    // second span has its limits inverted, $0080 over $0040. The lower limit is applied first and
    // the upper last, so target 0 goes to $0080 and then to $0040, and every target there ends at
    // $0040.
    const struct {
        uint16_t x, target, result, shifts0, shifts1;
        const char* what;
    } cases[] = {
        {0x0100, 0x0010, 0x0040, 2, 3, "below the lower limit"},
        {0x0100, 0x0080, 0x0080, 2, 3, "inside"},
        {0x0100, 0x0180, 0x0100, 2, 3, "above the upper limit"},
        {0x0100, 0xFFF0, 0x0040, 2, 3, "-16"},
        {0x0300, 0x0000, 0x0040, 5, 6, "inverted limits: 0"},
        {0x0300, 0x4000, 0x0040, 5, 6, "inverted limits: $4000"},
        {0x0300, 0x7FFF, 0x0040, 5, 6, "inverted limits: $7FFF"},
        {0x0500, 0x9000, 0x0000, 2, 3, "target $9000, flags 2: entry 0"},
        {0x0900, 0x0100, 0x0100, 5, 6, "flags 1: entry 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the position is set, not the span index: the routine runs the tracking walk before
        // it reads the limits.
        wram_word(SpriteXPos + kSlot, c.x);
        Outcome o = run_differential(lbl::CODE_BCB069, limits_entry(c.target));
        EXPECT_EQ(o.cpu.a, c.result);
        EXPECT_EQ(word(o, 0x76), c.result);
        EXPECT_EQ(word(o, CameraFollowShifts), c.shifts0);
        EXPECT_EQ(word(o, CameraFollowShifts + 2), c.shifts1);
        // Unlike the bounds routine, this path leaves DB at $BC instead of the caller's $80.
        EXPECT_EQ(o.cpu.db, 0xBC);
        EXPECT_EQ(o.cpu.y, kSlot);
        // X ends as the byte offset of the chosen follow count entry: 0 for the counts 2 and 3, 4
        // for 5 and 6.
        EXPECT_EQ(o.cpu.x, 4 * (c.shifts0 == 5));
    }
}

TEST_F(CameraSpanTest, SimpleCapWhileTheFlagIsSet) {
    wram_word(GameStateFlags, 0x0010);
    wram_word(CameraSpanIndex, 2);
    wram_word(CameraFollowShifts, 0x0009);
    wram_word(CameraFollowShifts + 2, 0x0008);
    // This position belongs to span 0 while the index says 2, so an index that remains 2 proves
    // that the walk was skipped.
    wram_word(SpriteXPos + kSlot, 0x0100);
    // With the flag set, the only limit is an upper one of $011F, compared signed: $0150 is cut to
    // it, while $FFF0 passes as -16 because no lower limit applies.
    const uint16_t cases[][2] = {{0x0150, 0x011F}, {0x011F, 0x011F}, {0x0100, 0x0100}, {0xFFF0, 0xFFF0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        Outcome o = run_differential(lbl::CODE_BCB069, limits_entry(c[0]));
        EXPECT_EQ(o.cpu.a, c[1]);
        EXPECT_EQ(o.cpu.x, 0x1111);
        EXPECT_EQ(o.cpu.y, 0x2222);
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(word(o, CameraSpanIndex), 2);
        EXPECT_EQ(word(o, CameraFollowShifts), 0x0009);
        EXPECT_EQ(word(o, CameraFollowShifts + 2), 0x0008);
    }
}

TEST_F(CameraSpanTest, ResumesFromEveryYield) {
    // A position in the last span: starting from index 0, the walk has to step over three records,
    // so its loop is interrupted and resumed as well.
    wram_word(SpriteXPos + kSlot, 0x0900);
    expect_every_yield_resumes(lbl::CODE_BCB069, limits_entry(0x0080));
}

// Level entry, then frames with the tracked sprite crossing three spans
// forward and back again.
TEST_F(CameraSpanTest, LevelEntryThenASpriteCrossingSpans) {
    Entry entry;
    entry.jsl = true;
    Outcome bounds = run_translated(lbl::CODE_BCB052, entry);
    EXPECT_EQ(bounds.cpu.a, 0x0100);
    EXPECT_EQ(bounds.cpu.y, 0x0F00);

    const struct {
        uint16_t x, target, index, result, shifts0;
    } frames[] = {{0x0100, 0x0200, 0, 0x0100, 2}, {0x0250, 0x0200, 1, 0x0040, 5}, {0x0480, 0x0200, 2, 0x0100, 2},
                  {0x0880, 0x0180, 3, 0x0180, 5}, {0x0480, 0x0000, 2, 0x0000, 2}, {0x0010, 0x0000, 0, 0x0040, 2}};
    // Each frame starts from the memory the previous one left, so the span index carries over and
    // the walk begins where the sprite was last seen.
    Outcome prev = bounds;
    for (const auto& f : frames) {
        SCOPED_TRACE(f.x);
        // The position is patched straight into the carried memory, low byte first as the console
        // stores words.
        prev.wram[SpriteXPos + kSlot] = static_cast<uint8_t>(f.x);
        prev.wram[SpriteXPos + kSlot + 1] = static_cast<uint8_t>(f.x >> 8);
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.a = f.target;
        e.db = 0x80;
        Outcome o = run_translated(lbl::CODE_BCB069, e);
        EXPECT_EQ(word(o, CameraSpanIndex), f.index);
        EXPECT_EQ(o.cpu.a, f.result);
        EXPECT_EQ(word(o, CameraFollowShifts), f.shifts0);
        // Without this hand-over each frame would start from the level entry's state, and the
        // backward crossings, 3 to 2 and then 2 to 0, would not be exercised.
        prev = o;
    }
}

} // namespace
