// Placement commands 0, 12, 14 and 13 of bank $BD: ending or going on with
// the walk, and the spawns into the upper slot range or with two VRAM
// blocks (their slot searches and the slot fill answer as stubs).
#include "host_calls.h"
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

// SetUp writes kIndex to this direct-page word, which ties the entry under test to the flag byte
// at kFlag. The two must stay in step, or the cases that set the flag would mark some other entry.
constexpr uint16_t kEntryIndexDp = 0xA4;               // EntryIndex, direct page
constexpr uint16_t kEntryAddr = 0x9A08;                // the entry in bank $BD
constexpr uint16_t kIndex = 7;                         // its placement index
constexpr uint16_t kFlag = ss::PlacementFlags + kIndex; // its PlacementUsedFlags byte
// The three ways out of a command, as names to compare with call_names. Their stubs leave the
// carry clear for kStop and set for kNext and kFill; clear ends the walk.
constexpr const char* kStop = "CODE_BDFAD9";
constexpr const char* kNext = "CODE_BDFAD7";
constexpr const char* kFill = "CODE_BDF915";

// Runs each command routine by itself from the state the dispatcher would leave. The exits and
// slot searches are stubs, so the list of calls shows which path a command took, and the carry on
// return comes from the last stub reached. Commands 0 and 12 call nothing, so their carry is their
// own.
class PlacementWalkCommandTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BDF8D2, lbl::CODE_BDF8D4, lbl::CODE_BDF8D5, lbl::CODE_BDF902, lbl::CODE_BDF96F});
        stub(lbl::CODE_BDF915, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::CODE_BDFAD9, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 0; });
        stub(lbl::CODE_BDFAD7, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        wram_word(kEntryIndexDp, kIndex);
    }
    // The slot searches: carry clear with a slot, set without.
    void searches(bool found) {
        // Both searches get the same answer, so a command that asked the wrong one would still run
        // on, but the wrong name would show in the call list. The carry sense is the reverse of
        // the exits': clear means success here.
        for (const KitLabel* l : {&lbl::CODE_BDF3BF, &lbl::CODE_BDF3E0})
            stub(*l, StubReturn::kRtl, [found](RecompCpu* cpu) { cpu->flag_c = found ? 0 : 1; });
    }
    // Four consecutive words: command, x, y, operand. The tests vary only the first two.
    void entry_bytes(uint16_t command, uint16_t x) {
        rom_word(0xBD0000u | kEntryAddr, command);
        rom_word(0xBD0000u | (kEntryAddr + 2), x);
        rom_word(0xBD0000u | (kEntryAddr + 4), 0x0100);
        rom_word(0xBD0000u | (kEntryAddr + 6), 0x8C10);
    }
    // The state after the command word is doubled: bit 15 falls out into the carry, and A and X
    // hold the same table offset. For $800E, A = X = $001C with carry set; for $000E the same
    // offset with carry clear.
    static Entry dispatcher_entry(uint16_t command) {
        Entry e;
        e.db = 0xBD;
        e.y = kEntryAddr;
        e.a = static_cast<uint16_t>(command << 1);
        e.x = static_cast<uint16_t>((command & 0x7FFF) * 2);
        e.flags = command >> 15;
        return e;
    }
};

TEST_F(PlacementWalkCommandTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings(
        {"CODE_BDF8D2", "CODE_BDF8D4", "CODE_BDF8D5", "CODE_BDF902", "CODE_BDF96F"},
        [this](uint32_t a) { return rom_byte(a); });
}

// $8000 ends the walk through command 0; command 12 keeps the carry of bit 15.
TEST_F(PlacementWalkCommandTest, WalkControl) {
    struct Case {
        const KitLabel* label;
        uint16_t command;
        int carry;
    };
    // $8000 enters with the carry set and must return with it clear, so command 0 has to clear it
    // itself.
    for (const Case c : {Case{&lbl::CODE_BDF8D2, 0x8000, 0}, Case{&lbl::CODE_BDF8D4, 0x000C, 0},
                         Case{&lbl::CODE_BDF8D4, 0x800C, 1}}) {
        SCOPED_TRACE(c.command);
        entry_bytes(c.command, 1000);
        Entry e = dispatcher_entry(c.command);
        Outcome o = run_differential(*c.label, e);
        EXPECT_EQ(o.cpu.flag_c, c.carry);
        EXPECT_TRUE(o.calls.empty());
        expect_every_yield_resumes(*c.label, e);
    }
}

// The window is L < x <= L + 320 with L = camera x - 32, so camera 1000 accepts 969 to 1288. With
// camera 0, L wraps to $FFE0 and x = $0100 lies below it. The window is tested before the flag: a
// marked entry outside stops the walk, while a marked one inside is skipped without a search. The
// flag value $1E shows that any nonzero byte counts as marked, not just 1.
TEST_F(PlacementWalkCommandTest, Command14) {
    struct Case {
        const char* name;
        uint16_t camera_x, x, command;
        uint8_t flag;
        bool found;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"x on the left edge", 1000, 968, 14, 0, true, {kStop}},
        {"x just inside", 1000, 969, 14, 0, true, {"CODE_BDF3BF", kFill}},
        {"x on the right edge", 1000, 1288, 14, 0, true, {"CODE_BDF3BF", kFill}},
        {"x beyond", 1000, 1289, 14, 0, true, {kStop}},
        {"camera 0: L wraps", 0, 0x0100, 14, 0, true, {kStop}},
        {"marked", 1000, 1100, 14, 0x1E, true, {kNext}},
        {"marked but outside", 1000, 1289, 14, 0x1E, true, {kStop}},
        {"no slot", 1000, 1100, 14, 0, false, {"CODE_BDF3BF", kNext}},
        {"bit 15 of the command", 1000, 1100, 0x800E, 0, true, {"CODE_BDF3BF", kFill}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        searches(c.found);
        entry_bytes(c.command, c.x);
        wram_word(ss::CameraX, c.camera_x);
        wram_byte(kFlag, c.flag);
        Entry e = dispatcher_entry(c.command);
        Outcome o = run_differential(lbl::CODE_BDF8D5, e);
        EXPECT_EQ(call_names(o), c.calls);
        // A successful search leaves the carry clear, but the fill stub sets it afterwards, so
        // only a path ending in kStop returns it clear.
        EXPECT_EQ(o.cpu.flag_c, c.calls.back() == kStop ? 0 : 1);
        EXPECT_EQ(o.wram[kFlag], c.flag); // marking is the fill's work
        expect_every_yield_resumes(lbl::CODE_BDF8D5, e);
    }
}

// Command 13 ignores the window; the two-block search is asked with A = 2.
TEST_F(PlacementWalkCommandTest, Command13) {
    struct Case {
        const char* name;
        uint8_t flag;
        bool found;
        std::vector<std::string> calls;
    };
    // x = $7000 is far beyond the window of camera 1000, yet the first case still spawns. A marked
    // entry goes on before any search is made.
    const Case cases[] = {
        {"far outside the view", 0, true, {"CODE_BDF3E0", kFill}},
        {"marked", 0x04, true, {kNext}},
        {"no slot or blocks", 0, false, {"CODE_BDF3E0", kNext}},
    };
    wram_word(ss::CameraX, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        searches(c.found);
        entry_bytes(0x800D, 0x7000);
        wram_byte(kFlag, c.flag);
        Entry e = dispatcher_entry(0x800D);
        Outcome o = run_differential(lbl::CODE_BDF902, e);
        EXPECT_EQ(call_names(o), c.calls);
        // Two calls mean that the search ran first, so calls[0] is the search and its A can be
        // checked; the marked case has only the exit.
        if (c.calls.size() == 2) {
            EXPECT_EQ(o.calls[0].a, 0x0002);
        }
        // No case stops the walk, even when the search fails.
        EXPECT_EQ(o.cpu.flag_c, 1);
        expect_every_yield_resumes(lbl::CODE_BDF902, e);
    }
}

TEST_F(PlacementWalkCommandTest, Command14TakesTheHostsWidth) {
    // The left edge moves out by 43, from 968 to 925. The right edge is measured from that moved
    // left edge, so its hook adds both margins, 86: 925 + 320 + 86 = 1331.
    host_value(host_call::screen_x_adjust, [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 43); });
    host_value(host_call::screen_x_adjust_right,
               [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 86); });
    searches(true);
    wram_word(ss::CameraX, 1000);
    struct Case {
        uint16_t x;
        bool inside;
    };
    for (const Case c : {Case{925, false}, Case{926, true}, Case{1331, true}, Case{1332, false}}) {
        SCOPED_TRACE(c.x);
        entry_bytes(14, c.x);
        const std::vector<std::string> in{"CODE_BDF3BF", kFill}, out{kStop};
        EXPECT_EQ(call_names(run_translated(lbl::CODE_BDF8D5, dispatcher_entry(14))), c.inside ? in : out);
    }
}

} // namespace
