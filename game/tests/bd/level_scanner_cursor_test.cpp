// The level object scanner's cursor advance: the cursor at dp $A0 + X moves
// inside its section's bounds to the first entry right of camera x - 32,
// back over a group head, never past the terminator.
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

constexpr uint16_t kEntrance = 3;
// Each list entry takes 8 bytes, so entry n lies at kList + 8 * n and entry 3 at 0xA018. The
// checks on Y rely on this.
constexpr uint16_t kList = 0xA000;

// Only the command word and x vary between tests; list() fills the other two words of an entry
// with constants.
struct Placement {
    uint16_t command, x;
};

class CursorAdvanceTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BDFE7F);
        wram_word(wram::EntranceNumber, kEntrance);
        // The entrance number indexes a table of list addresses, one word each: entrance 3 reads
        // the word at 0xBD8006.
        rom_word(0xBD8000u + 2 * kEntrance, kList);
    }
    // The list, ended by a terminator whose x word is deliberately large.
    void list(const std::vector<Placement>& entries) {
        uint16_t at = kList;
        for (const Placement& p : entries) {
            rom_word(0xBD0000u | at, p.command);
            rom_word(0xBD0000u | (at + 2), p.x);
            rom_word(0xBD0000u | (at + 4), 0x0100);
            rom_word(0xBD0000u | (at + 6), 0x8C00);
            at = static_cast<uint16_t>(at + 8);
        }
        rom_word(0xBD0000u | at, 0);
        // 0x7777 is 30583, right of the largest edge used in these tests (5000 - 32 = 4968).
        rom_word(0xBD0000u | (at + 2), 0x7777);
    }
    static Entry with_offset(uint16_t x) {
        Entry e;
        e.db = 0xBD;
        e.x = x;
        // A value that no expected result equals, so the check on Y fails if the routine leaves
        // the register as it was.
        e.y = 0x4444;
        return e;
    }
};

TEST_F(CursorAdvanceTest, FixtureHoldsTheListing) {
    list({{1, 100}});
    routine_test::expect_rom_holds_listings({"CODE_BDFE7F"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CursorAdvanceTest, CursorRestsOnTheFirstEntryRightOfTheEdge) {
    // Camera 1000: the edge E is 968.
    const std::vector<Placement> plain = {{1, 100}, {1, 500}, {1, 968}, {1, 969}, {1, 1200}};
    // Entry 2 lies exactly on the edge, so by x alone the cursor would not rest there; only its
    // command 5 can hold it.
    const std::vector<Placement> group = {{1, 100}, {1, 500}, {5, 968}, {1, 969}, {1, 1200}};
    const std::vector<Placement> group_go_on = {{1, 100}, {1, 500}, {0x8005, 968}, {1, 969}, {1, 1200}};
    struct Case {
        const char* name;
        // Null selects the list low, which is declared after the table.
        const std::vector<Placement>* entries;
        // offset is 0 or 2 and picks one cursor together with its own pair of bounds. cursor,
        // first, limit and expect are entry indices, and both bounds are inclusive: with limit 2
        // the cursor may rest on 2 even though that entry is left of the edge.
        uint16_t camera, offset, cursor, first, limit, expect;
    };
    const Case cases[] = {
        {"forward past x equal to the edge", &plain, 1000, 0, 0, 0, 0xFFFF, 3},
        {"from the terminator back and forward again", &plain, 1000, 0, 5, 0, 0xFFFF, 3},
        {"still camera: back onto the entry left of the edge, forward again", &plain, 1000, 0, 3, 0, 0xFFFF, 3},
        {"a group head left of the edge stops a backward move", &group, 1000, 0, 3, 0, 0xFFFF, 2},
        {"the next pass leaves the group head", &group, 1000, 0, 2, 0, 0xFFFF, 3},
        {"$8005 does not stop a backward move", &group_go_on, 1000, 0, 3, 0, 0xFFFF, 3},
        {"camera far right: rests on the terminator", &plain, 5000, 0, 1, 0, 0xFFFF, 5},
        {"the section's last index stops a forward move", &plain, 5000, 0, 0, 0, 2, 2},
        {"the section's first index stops a backward move", &plain, 0, 0, 2, 2, 4, 2},
        {"first equals limit: the cursor never moves", &plain, 5000, 2, 2, 2, 2, 2},
        {"first equals limit, edge left of it", &plain, 0, 2, 2, 2, 2, 2},
        {"camera below 32: edge 0, entry at x 0 is left of it", nullptr, 10, 0, 0, 0, 0xFFFF, 1},
        {"pending cursor, bounds at +2", &plain, 1000, 2, 1, 1, 4, 3},
    };
    const std::vector<Placement> low = {{1, 0}, {1, 1}, {1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list(c.entries ? *c.entries : low);
        wram_word(ss::CameraX, c.camera);
        wram_word(static_cast<uint16_t>(ss::CurrentCursor + c.offset), c.cursor);
        wram_word(static_cast<uint16_t>(ss::SectionCurrent + c.offset), c.first);
        wram_word(static_cast<uint16_t>(ss::SectionLimit + c.offset), c.limit);
        // 2 - offset turns 0 into 2 and 2 into 0. The marker 0x0055 must survive, which shows that
        // a pass moves only the cursor X selects.
        wram_word(static_cast<uint16_t>(ss::CurrentCursor + (2 - c.offset)), 0x0055); // the other cursor
        Entry e = with_offset(c.offset);
        Outcome o = run_differential(lbl::CODE_BDFE7F, e);
        EXPECT_EQ(word(o, static_cast<uint16_t>(ss::CurrentCursor + c.offset)), c.expect);
        EXPECT_EQ(word(o, static_cast<uint16_t>(ss::CurrentCursor + (2 - c.offset))), 0x0055);
        EXPECT_EQ(o.cpu.y, kList + 8 * c.expect);
        EXPECT_EQ(o.cpu.x, c.offset);
        EXPECT_EQ(word(o, 0x76), kList);
        // Below 32 the subtraction would wrap: camera 10 would give 65514 and put every entry left
        // of the edge. With the edge held at 0, x 0 is not right of it and x 1 is, hence index 1.
        const uint16_t edge = c.camera < 32 ? 0 : static_cast<uint16_t>(c.camera - 32);
        EXPECT_EQ(word(o, 0x78), edge);
        expect_every_yield_resumes(lbl::CODE_BDFE7F, e);
    }
}

// The host's margin moves the edge.
TEST_F(CursorAdvanceTest, EdgeTakesTheHostsMargin) {
    // The margin grows from 32 to 32 + 43 = 75, so the edge is 1000 - 75 = 925. The entry at 925
    // is passed and the one at 926 holds the cursor, index 2; with the plain edge of 968 it would
    // be index 3.
    host_value(host_call::screen_x_adjust, [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 43); });
    list({{1, 100}, {1, 925}, {1, 926}, {1, 1200}});
    wram_word(ss::CameraX, 1000); // edge 925
    wram_word(ss::SectionLimit, 0xFFFF);
    Outcome o = run_translated(lbl::CODE_BDFE7F, with_offset(0));
    EXPECT_EQ(word(o, ss::CurrentCursor), 2);
    EXPECT_EQ(word(o, 0x78), 925);
}

} // namespace
