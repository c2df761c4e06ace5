// Sections of a stacked entrance: the set-up at level start (the starting
// section from camera y), the section stepping (a boundary near the screen
// becomes pending, then takes over or is dropped by the edge it leaves
// through), the boundary test and the vertical band test.
//
// The harness's caller and its jump stand-in for the stepping stand at
// $BD:FF88-$BD:FF9A, on the stepping's take-over: those paths run
// translated only.
#include "host_calls.h"
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
namespace ss = wram::sprite_slots;

constexpr uint16_t kEntrance = 7;
constexpr uint16_t kList = 0xA000;
constexpr uint16_t kTable = 0xB000;
constexpr uint16_t kYReference = 1000;

struct Boundary {
    uint16_t below, x, height, above;
};
// Four sections: 1-4, 5-9, 10-14 and 15-19.
const Boundary kBoundaries[] = {
    {0x0401, 700, 100, 0x0905},
    {0x0905, 800, 300, 0x0E0A},
    {0x0E0A, 1200, 600, 0x130F},
};

class SectionTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BDFDBD, lbl::CODE_BDFEE6, lbl::CODE_BDFF9B, lbl::CODE_BDFFDF});
        wram_word(wram::EntranceNumber, kEntrance);
        rom_word(0xBD8000u + 2 * kEntrance, kList);
        header(9);
        uint16_t at = kTable;
        for (const Boundary& b : kBoundaries) {
            rom_word(0xBD0000u | at, b.below);
            rom_word(0xBD0000u | (at + 2), b.x);
            rom_word(0xBD0000u | (at + 4), b.height);
            rom_word(0xBD0000u | (at + 6), b.above);
            at = static_cast<uint16_t>(at + 8);
        }
        rom_word(0xBD0000u | at, 0);
        wram_word(ss::YReference, kYReference);
    }
    void header(uint16_t command) {
        rom_word(0xBD0000u | kList, command);
        rom_word(0xBD0000u | (kList + 6), kTable);
    }
    static uint16_t boundary(int k) { return static_cast<uint16_t>(kTable + 8 * k); }
    // Settled in section s with the range of section s.
    void in_section(int s, uint16_t cursor) {
        const uint16_t range = s < 3 ? kBoundaries[s].below : kBoundaries[2].above;
        wram_word(ss::SectionStateWord, static_cast<uint16_t>(s | (s + 1) << 8));
        wram_word(ss::SectionCurrent, range & 0xFF);
        wram_word(ss::SectionLimit, range >> 8);
        wram_word(ss::CurrentCursor, cursor);
    }
    void camera(uint16_t x, uint16_t y) {
        wram_word(ss::CameraX, x);
        wram_word(ss::CameraY, y);
    }
    static Entry near_entry() {
        Entry e;
        e.db = 0xBD;
        return e;
    }
};

TEST_F(SectionTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BDFDBD", "CODE_BDFEE6", "CODE_BDFF9B", "CODE_BDFFDF"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// The starting section from the camera's top edge H = YReference - camera y.
TEST_F(SectionTest, SetUpStartsInTheSectionThatHoldsTheCamera) {
    struct Case {
        const char* name;
        uint16_t camera_y;
        uint16_t state, first, limit;
    };
    const Case cases[] = {
        {"under the lowest boundary", 950, 0x0100, 1, 4},
        {"exactly at a boundary's height: passed", 900, 0x0201, 5, 9},
        {"between the second and the third", 650, 0x0302, 10, 14},
        {"at the top boundary: the top section, its above range", 400, 0x0403, 15, 19},
        {"camera y below YReference wraps: every boundary passed", 1001, 0x0403, 15, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera(0, c.camera_y);
        wram_word(ss::CurrentCursor, 0x0033);
        wram_word(ss::SectionPointer, 0x0000);
        Entry e = near_entry();
        e.jsl = true;
        e.db = 0x80;
        Outcome o = run_differential(lbl::CODE_BDFDBD, e);
        EXPECT_EQ(word(o, ss::SectionStateWord), c.state);
        EXPECT_EQ(word(o, ss::SectionCurrent), c.first);
        EXPECT_EQ(word(o, ss::SectionPending), c.first);
        EXPECT_EQ(word(o, ss::SectionLimit), c.limit);
        EXPECT_EQ(word(o, ss::SectionPendingLimit), c.limit);
        EXPECT_EQ(word(o, ss::CurrentCursor), c.first); // the high byte was 0
        EXPECT_EQ(word(o, ss::PendingCursor), 0);
        EXPECT_EQ(o.cpu.db, 0xBD);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BDFDBD, e);
    }
}

TEST_F(SectionTest, SetUpWithoutAHeaderLeavesNoSections) {
    for (uint16_t first : {0x8009, 0x0005, 0x0000}) {
        SCOPED_TRACE(first);
        header(first);
        wram_word(ss::SectionStateWord, 0x0302);
        wram_word(ss::SectionCurrent, 7);
        wram_word(ss::SectionLimit, 9);
        wram_word(ss::SectionPending, 4);
        wram_word(ss::SectionPendingLimit, 6);
        wram_word(ss::CurrentCursor, 3);
        Entry e = near_entry();
        e.jsl = true;
        Outcome o = run_differential(lbl::CODE_BDFDBD, e);
        EXPECT_EQ(word(o, ss::SectionStateWord), 0);
        EXPECT_EQ(word(o, ss::SectionCurrent), 0);
        EXPECT_EQ(word(o, ss::SectionLimit), 0xFFFF);
        EXPECT_EQ(word(o, ss::SectionPending), 4);
        EXPECT_EQ(word(o, ss::SectionPendingLimit), 6);
        EXPECT_EQ(word(o, ss::CurrentCursor), 3);
        EXPECT_EQ(o.cpu.db, 0xBD);
    }
}

// The search step, from section 1 (boundaries 0 under and 1 over it).
TEST_F(SectionTest, BoundaryNearTheScreenBecomesPending) {
    struct Case {
        const char* name;
        uint16_t cx, cy;
        uint16_t pointer, pending, limit;
    };
    const Case cases[] = {
        {"nothing near", 0, 0, 0, 0, 0},
        {"the boundary over: its above range", 600, 600, boundary(1), 10, 14},
        {"both inside: the boundary under wins, its below range", 600, 700, boundary(0), 1, 4},
        {"x equal to the left bound: outside", 732, 700, boundary(1), 10, 14},
        {"x equal to the right bound: inside", 412, 700, boundary(0), 1, 4},
        {"v equal to camera y - 32: outside", 600, 932, 0, 0, 0},
        {"v equal to camera y + 256: inside", 720, 444, boundary(1), 10, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in_section(1, 6);
        camera(c.cx, c.cy);
        wram_word(ss::SectionPendingLimit, 0x5555);
        Outcome o = run_differential(lbl::CODE_BDFEE6, near_entry());
        EXPECT_EQ(word(o, ss::SectionPointer), c.pointer);
        EXPECT_EQ(word(o, ss::PendingCursor), c.pending);
        EXPECT_EQ(word(o, ss::SectionPending), c.pending);
        EXPECT_EQ(word(o, ss::SectionPendingLimit), c.pointer ? 0x5500 | c.limit : 0x5555); // a byte store
        EXPECT_EQ(word(o, ss::SectionStateWord), 0x0201);
        EXPECT_EQ(word(o, ss::CurrentCursor), 6);
        expect_every_yield_resumes(lbl::CODE_BDFEE6, near_entry());
    }
}

// The watch step: the pending boundary leaves through an edge.
TEST_F(SectionTest, PendingBoundaryTakesOverOrIsDropped) {
    struct Case {
        const char* name;
        int pending; // the boundary pending: 0 under section 1, 1 over it
        uint16_t cx, cy;
        bool take;
        uint16_t state, first, limit;
    };
    const Case cases[] = {
        {"over, left through the bottom: the section above", 1, 600, 400, true, 0x0302, 10, 14},
        {"over, left through the left edge: the section above", 1, 900, 600, true, 0x0302, 10, 14},
        {"over, left through the right edge: dropped", 1, 400, 600, false, 0x0201, 5, 9},
        {"over, left through the top: dropped", 1, 600, 800, false, 0x0201, 5, 9},
        {"under, left through the top: the section below", 0, 600, 1000, true, 0x0100, 1, 4},
        {"under, left through the right edge: the section below", 0, 400, 700, true, 0x0100, 1, 4},
        {"under, left through the left edge: dropped", 0, 900, 700, false, 0x0201, 5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in_section(1, 6);
        const Boundary& b = kBoundaries[c.pending];
        const uint16_t far = c.pending == 1 ? b.above : b.below;
        wram_word(ss::SectionPointer, boundary(c.pending));
        wram_word(ss::SectionPending, far & 0xFF);
        wram_word(ss::SectionPendingLimit, far >> 8);
        wram_word(ss::PendingCursor, static_cast<uint16_t>((far & 0xFF) + 1));
        camera(c.cx, c.cy);
        Outcome o = c.take ? run_translated(lbl::CODE_BDFEE6, near_entry())
                           : run_differential(lbl::CODE_BDFEE6, near_entry());
        EXPECT_EQ(word(o, ss::SectionStateWord), c.state);
        EXPECT_EQ(word(o, ss::SectionCurrent), c.first);
        EXPECT_EQ(word(o, ss::SectionLimit), c.limit);
        EXPECT_EQ(word(o, ss::CurrentCursor), c.take ? (far & 0xFF) + 1 : 6);
        EXPECT_EQ(word(o, ss::PendingCursor), 0);
        EXPECT_EQ(word(o, ss::SectionPointer), 0);
    }
}

// Inside, nothing changes but the row word; camera x below the margin: the
// search takes 0 as its left bound, the watch 1.
TEST_F(SectionTest, WatchInsideAndTheLeftBoundBelowTheMargin) {
    struct Case {
        const char* name;
        uint16_t x; // boundary 1's x
        uint16_t cx;
    };
    const Case cases[] = {
        {"inside", 800, 600},
        // Camera x - 32 would wrap to $FFEA, right of the boundary: out through
        // the left edge, and the section above would take over.
        {"camera x below the margin: the left bound 1 keeps x 100 inside", 100, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rom_word(0xBD0000u | (boundary(1) + 2), c.x);
        in_section(1, 6);
        wram_word(ss::SectionPointer, boundary(1));
        wram_word(ss::PendingCursor, 11);
        camera(c.cx, 600);
        Outcome o = run_differential(lbl::CODE_BDFEE6, near_entry());
        EXPECT_EQ(word(o, ss::SectionPointer), boundary(1));
        EXPECT_EQ(word(o, ss::PendingCursor), 11);
        EXPECT_EQ(word(o, ss::SectionStateWord), 0x0201);
        EXPECT_EQ(word(o, ss::SectionCurrent), 5);
        EXPECT_EQ(word(o, ss::CurrentCursor), 6);
        EXPECT_EQ(word(o, 0x76), 700);
    }

    // A boundary at x 1, camera x 10.
    rom_word(0xBD0000u | (boundary(1) + 2), 1);
    camera(10, 600);
    wram_word(ss::SectionPointer, 0);
    Outcome found = run_differential(lbl::CODE_BDFEE6, near_entry());
    EXPECT_EQ(word(found, ss::SectionPointer), boundary(1));
    Entry next = routine_test::continuing(found);
    Outcome left = run_translated(lbl::CODE_BDFEE6, next);
    EXPECT_EQ(word(left, ss::SectionStateWord), 0x0302); // out through the left edge: taken over
}

// The top section: the boundary over it is the table's end and never comes
// near; the boundary test's own answers.
TEST_F(SectionTest, BoundaryTest) {
    struct Case {
        const char* name;
        uint16_t a, cx, cy;
        bool carry;
        uint16_t y;
    };
    const Case cases[] = {
        {"section 0: no boundary under it", 0x0100, 600, 700, false, 0x4444},
        {"the table's end", 0x0004, 1100, 200, false, boundary(3)},
        {"boundary 0 inside (high byte ignored)", 0xFF01, 600, 700, true, boundary(0)},
        {"boundary 0 right of the window", 0x0001, 300, 700, false, boundary(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera(c.cx, c.cy);
        Entry e = near_entry();
        e.a = c.a;
        e.x = kList;
        e.y = 0x4444;
        Outcome o = run_differential(lbl::CODE_BDFF9B, e);
        EXPECT_EQ(o.cpu.flag_c, c.carry ? 1 : 0);
        EXPECT_EQ(o.cpu.y, c.y);
        EXPECT_EQ(o.cpu.x, kList);
        expect_every_yield_resumes(lbl::CODE_BDFF9B, e);
    }
}

TEST_F(SectionTest, TopSectionHasNoBoundaryOverIt) {
    in_section(3, 16);
    camera(0, 0); // boundary 2, under the section, far away; the one over it is the table's end
    Outcome o = run_differential(lbl::CODE_BDFEE6, near_entry());
    EXPECT_EQ(word(o, ss::SectionPointer), 0);
    camera(1100, 200); // boundary 2 near: pending, its below range on the far side
    o = run_differential(lbl::CODE_BDFEE6, near_entry());
    EXPECT_EQ(word(o, ss::SectionPointer), boundary(2));
    EXPECT_EQ(word(o, ss::PendingCursor), 10);
}

// The vertical band test: v = YReference - height - (1 - carry), band from
// the word at $0892.
TEST_F(SectionTest, BandTest) {
    rom_word(0xBD9000, 0);
    rom_word(0xBD9004, 300); // height: v = 700 with carry set
    struct Case {
        uint16_t c;
        bool carry_in, inside;
        uint16_t v;
    };
    const Case cases[] = {
        {732, true, false, 700}, {731, true, true, 700}, {444, true, true, 700}, {443, true, false, 700},
        {731, false, false, 699}, {443, false, true, 699},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c << (c.carry_in ? " carry set" : " carry clear"));
        wram_word(0x0892, c.c);
        Entry e = near_entry();
        e.y = 0x9000;
        e.x = 0x1111;
        e.flags = c.carry_in ? 1 : 0;
        Outcome o = run_differential(lbl::CODE_BDFFDF, e);
        EXPECT_EQ(o.cpu.flag_c, c.inside ? 1 : 0);
        EXPECT_EQ(word(o, 0x76), c.v);
        EXPECT_EQ(o.cpu.x, 0x1111);
        EXPECT_EQ(o.cpu.y, 0x9000);
        expect_every_yield_resumes(lbl::CODE_BDFFDF, e);
    }
}

// The host's margin and width widen the boundary window.
TEST_F(SectionTest, BoundaryWindowTakesTheHostsWidth) {
    host_value(host_call::screen_x_adjust, [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 43); });
    host_value(host_call::screen_x_adjust_right,
               [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 86); });
    in_section(1, 6);
    // Boundary 1 at x 800 and boundary 0 at x 700: camera 430 gives L 355, R 761.
    camera(430, 600);
    Outcome o = run_translated(lbl::CODE_BDFEE6, near_entry());
    EXPECT_EQ(word(o, ss::SectionPointer), 0); // boundary 0's v 900 is below the band; boundary 1's x beyond R
    camera(500, 700); // L 425, R 831: boundary 0 inside
    o = run_translated(lbl::CODE_BDFEE6, near_entry());
    EXPECT_EQ(word(o, ss::SectionPointer), boundary(0));
}

} // namespace
