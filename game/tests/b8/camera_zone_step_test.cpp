// The camera-zone step and the zone search, translated against interpreted:
// the box load and the clamp, the link walk over the real entry points
// (the JSR at $B8:A8A8 and the return address it pushes, the end of the
// walk at an applied link and at a kind without an entry point), the two
// tables, a target moving left through two zones over several frames, the
// search's edges and its bound, and the yield walks.
#include "tests/b8/camera_zones_fixture.h"

#include <string>

namespace {

using namespace camera_zones;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;

class ZoneStepTest : public CameraZonesTest {
protected:
    static Entry far() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        return e;
    }
    Outcome step() { return run_differential(lbl::CODE_B8A853, far()); }
    Outcome search() { return run_differential(lbl::CODE_B8A7E7, far()); }
};

TEST_F(ZoneStepTest, LoadsTheBoxAndClamps) {
    table({{0x0100, 64, 0x0100, 64, {}}, {0xFF00, 0x80, 0x2000, 0x00, {}}});
    const struct {
        uint16_t zone, target, clamped;
    } cases[] = {
        {0, 0x00FF, 0x0100}, {0, 0x0100, 0x0100}, {0, 0x0150, 0x0150}, {0, 0x0200, 0x0200},
        {0, 0x0201, 0x0200}, {0, 0x8000, 0x0200},
        {2, 0xFF80, 0x0100}, // a wrapped box (max $0100 below min $FF00): above the minimum means the maximum
        {2, 0x0050, 0xFF00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.zone) + " " + std::to_string(c.target));
        wram_word(CameraZoneOffset, c.zone);
        wram_word(CameraTargetX, c.target);
        wram_word(CameraTargetY, c.target);
        Outcome o = step();
        EXPECT_EQ(word(o, CameraTargetX), c.clamped);
        if (c.zone == 0) {
            EXPECT_EQ(word(o, CameraTargetY), c.clamped);
        }
        EXPECT_EQ(word(o, CameraZoneTableBase), kTable);
        EXPECT_EQ(word(o, CameraZoneCursor), word(o, CameraZoneListEnd));
        EXPECT_EQ(o.cpu.db, 0xB8);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // Scene mode 3 selects the other table.
    table({{0x0300, 0x10, 0x0000, 0x10, {}}}, 0xAB8C);
    wram_word(SceneMode, 3);
    wram_word(CameraZoneOffset, 0);
    wram_word(CameraTargetX, 0x0150);
    Outcome o = step();
    EXPECT_EQ(word(o, CameraTargetX), 0x0300);
    EXPECT_EQ(word(o, CameraZoneTableBase), 0xAB8C);
    EXPECT_EQ(box_word(o, 1), 0x0340);
}

TEST_F(ZoneStepTest, TheWalkEndsAtTheFirstAppliedLinkOrAKindWithoutEntry) {
    const struct {
        const char* what;
        std::vector<uint8_t> links;
        uint16_t x_min, x_max;
    } cases[] = {
        {"left applies first", {0x01, 0x32}, 0x0200, 0x0600},
        {"right applies first", {0x32, 0x01}, 0x0400, 0x0510},
        {"a refused link lets the next run", {0x61, 0x32}, 0x0400, 0x0510},
        {"kind 12 ends the walk", {0xC1, 0x01}, 0x0400, 0x0600},
        {"kind 15 ends the walk", {0xF2, 0x01}, 0x0400, 0x0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table({{0x0400, 0x80, 0x0100, 0x40, c.links},
               {0x0200, 0x90, 0x0100, 0x40, {}},
               {0x0310, 0x80, 0x0100, 0x40, {}}});
        wram_word(CameraZoneOffset, 0);
        wram_word(CameraTargetX, 0x0420);
        wram_word(CameraTargetY, 0x0300); // below the neighbours: the up link (kind 6) does not apply
        Outcome o = step();
        EXPECT_EQ(box_word(o, 0), c.x_min);
        EXPECT_EQ(box_word(o, 1), c.x_max);
        EXPECT_EQ(word(o, CameraTargetY), 0x0200);
    }
}

TEST_F(ZoneStepTest, TheLinkCallPushesItsSite) {
    table({{0x0400, 0x80, 0x0100, 0x40, {0x01, 0x02}},
           {0x0200, 0x90, 0x0100, 0x40, {}},
           {0x0200, 0x90, 0x0100, 0x40, {}}});
    struct Seen {
        uint16_t pushed, a, x, y;
        bool carry;
        uint8_t db;
    };
    std::vector<Seen> seen;
    stub(lbl::CODE_B8A8E8, StubReturn::kRts, [&seen](RecompCpu* cpu) {
        seen.push_back({static_cast<uint16_t>(cpu->wram[cpu->s + 1] | cpu->wram[cpu->s + 2] << 8),
                        static_cast<uint16_t>(cpu->a), static_cast<uint16_t>(cpu->x), static_cast<uint16_t>(cpu->y),
                        cpu->flag_c != 0, cpu->db});
        const uint16_t cursor = static_cast<uint16_t>(cpu->wram[0x5A] | cpu->wram[0x5B] << 8) + 1;
        cpu->wram[0x5A] = static_cast<uint8_t>(cursor);
        cpu->wram[0x5B] = static_cast<uint8_t>(cursor >> 8);
        cpu->flag_c = 0;
    });
    wram_word(CameraZoneOffset, 0);
    Outcome o = run_translated(lbl::CODE_B8A853, far());
    ASSERT_EQ(seen.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(seen[i].pushed, 0xA8AA);
        EXPECT_EQ(seen[i].a, 0);
        EXPECT_EQ(seen[i].x, 0);
        EXPECT_EQ(seen[i].y, 4 * 2 + 6 + i); // after the index of 3 zones + 1 and the header
        EXPECT_FALSE(seen[i].carry);
        EXPECT_EQ(seen[i].db, 0xB8);
    }
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B8A8E8", "CODE_B8A8E8"}));
}

// Scenario: a target moving left out of zone 0 through the overlap with zone 1.
TEST_F(ZoneStepTest, ATargetMovingLeftBlendsThenSwitches) {
    table({{0x0400, 0x80, 0x0100, 0x40, {0x01}}, {0x0200, 0x90, 0x0140, 0x20, {0x3F}}});
    wram_word(CameraZoneOffset, 0);
    wram_word(CameraTargetY, 0x0150);
    wram_word(CameraTargetX, 0x0440);
    Outcome o = step();
    for (uint16_t p = 0; p <= 0x40; p += 0x10) {
        SCOPED_TRACE(p);
        EXPECT_EQ(word(o, CameraZoneOffset), 0);
        EXPECT_EQ(box_word(o, 0), 0x0200);
        EXPECT_EQ(box_word(o, 2), 0x0100 + p);
        EXPECT_EQ(box_word(o, 3), 0x0200 - p);
        EXPECT_EQ(word(o, CameraTargetX), 0x0440 - p);
        Outcome prev = o;
        prev.wram[CameraTargetX] = static_cast<uint8_t>(0x0440 - p - 0x10);
        prev.wram[CameraTargetX + 1] = static_cast<uint8_t>((0x0440 - p - 0x10) >> 8);
        o = run_translated(lbl::CODE_B8A853, [&] {
            Entry e = routine_test::continuing(prev);
            e.jsl = true;
            return e;
        }());
        if (p == 0x40) {
            // Progress $50 passed the overlap $40: the neighbour's y limits, and it is current.
            EXPECT_EQ(word(o, CameraZoneOffset), 2);
            EXPECT_EQ(box_word(o, 2), 0x0140);
            EXPECT_EQ(box_word(o, 3), 0x01C0);
            Outcome after = o;
            o = run_translated(lbl::CODE_B8A853, [&] {
                Entry e = routine_test::continuing(after);
                e.jsl = true;
                return e;
            }());
            // The next frame loads zone 1's box; its link back right does not apply at x $03F0.
            EXPECT_EQ(box_word(o, 0), 0x0200);
            EXPECT_EQ(box_word(o, 1), 0x0440);
            EXPECT_EQ(box_word(o, 2), 0x0140);
            EXPECT_EQ(box_word(o, 3), 0x01C0);
            EXPECT_EQ(word(o, CameraTargetX), 0x03F0);
            EXPECT_EQ(word(o, CameraTargetY), 0x0150);
            break;
        }
    }
}

// The walk reaches a kind without an entry point, the search finds no zone (zone 0) or zone 2.
TEST_F(ZoneStepTest, EveryYieldResumes) {
    table({{0x0400, 0x80, 0x0100, 0x40, {0x61, 0xC1, 0x01}}, {0x0200, 0x90, 0x0140, 0x20, {}},
           {0x0800, 0x10, 0x0200, 0x10, {}}});
    const struct {
        uint16_t x, y, zone; // zone: its offset, 2 x zone number
    } cases[] = {{0x0420, 0x0300, 0}, {0x0800, 0x0200, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        wram_word(CameraTargetX, c.x);
        wram_word(CameraTargetY, c.y);
        wram_word(CameraZoneOffset, 0);
        EXPECT_EQ(word(search(), CameraZoneOffset), c.zone);
        for (const KitLabel* r : {&lbl::CODE_B8A853, &lbl::CODE_B8A7E7}) {
            SCOPED_TRACE(r->name);
            expect_every_yield_resumes(*r, far());
        }
    }
}

// ---- the zone search

TEST_F(ZoneStepTest, SearchFindsTheFirstZoneHoldingThePoint) {
    // Px = target x + 128, Py = target y + 120.
    table({{0x0100, 0x40, 0x0100, 0x10, {}},   // x $0100-$0200 (+256: $0300), y $0100-$0140 (+224: $0220)
           {0x0000, 0xFF, 0x0000, 0xFF, {}},   // holds nearly everything
           {0xFF00, 0x00, 0x0000, 0xFF, {}}}); // x from $FF01 to $FFFF
    const struct {
        const char* what;
        uint16_t px, py;
        uint16_t zone;
    } cases[] = {
        {"inside zone 0", 0x0180, 0x0180, 0},
        {"zone 0 and zone 1: the first wins", 0x0101, 0x0101, 0},
        {"on zone 0's minimum: outside", 0x0100, 0x0180, 2},
        {"on zone 0's far x edge: inside", 0x0300, 0x0180, 0},
        {"one past it", 0x0301, 0x0180, 2},
        {"on zone 0's far y edge: inside", 0x0180, 0x0220, 0},
        {"one past it", 0x0180, 0x0221, 2},
        {"no wrap of the far edge", 0xFFFF, 0x0180, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(CameraTargetX, static_cast<uint16_t>(c.px - 0x80));
        wram_word(CameraTargetY, static_cast<uint16_t>(c.py - 0x78));
        wram_word(CameraZoneOffset, 0x0020);
        Outcome o = search();
        EXPECT_EQ(word(o, CameraZoneOffset), c.zone);
        EXPECT_EQ(word(o, 0x4E), c.px);
        EXPECT_EQ(word(o, 0x50), c.py);
        EXPECT_EQ(word(o, 0x4C), kTable);
        EXPECT_EQ(word(o, CameraTargetX), static_cast<uint16_t>(c.px - 0x80)); // only read
        EXPECT_EQ(o.cpu.db, 0xB8);
    }
}

// Scenario: a camera reset finds the zone and the step loads it; with no zone holding the point the
// search ends at the index's end with zone 0, and the step runs from there.
TEST_F(ZoneStepTest, CameraResetFindsTheZoneOrFallsBackToZoneZero) {
    table({{0x0100, 0x40, 0x0100, 0x10, {}}, {0x0400, 0x40, 0x0100, 0x10, {}}});
    for (uint16_t target : {uint16_t{0x0400}, uint16_t{0x2000}}) {
        SCOPED_TRACE(target);
        wram_word(CameraTargetX, target);
        wram_word(CameraTargetY, 0x0100);
        Outcome found = search();
        EXPECT_EQ(word(found, CameraZoneOffset), target == 0x0400 ? 2 : 0);
        Entry e = routine_test::continuing(found);
        e.jsl = true;
        Outcome o = run_translated(lbl::CODE_B8A853, e);
        EXPECT_EQ(word(o, CameraTargetX), target == 0x0400 ? 0x0400 : 0x0200);
    }
}

} // namespace
