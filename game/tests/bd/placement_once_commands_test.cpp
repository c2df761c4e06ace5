// Placement commands 10 and 8 of bank $BD: once for their entry, inside the
// horizontal window around the camera, the countdown load and the call of
// the routine the entry names.
#include "host_calls.h"
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/save_files.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

constexpr uint16_t kEntryIndexDp = 0xA4;                      // EntryIndex, direct page
constexpr uint16_t kEntryAddr = 0x9A08;                       // the entry in bank $BD
constexpr uint16_t kIndex = 5;                                // its placement index
constexpr uint16_t kFlag = ss::PlacementFlags + kIndex;       // its PlacementUsedFlags byte
constexpr uint16_t kFadeTarget = wram::FadeState + 2;         // $1DF3, set by the events

class PlacementOnceCommandTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BDFCCC, lbl::CODE_BDFD00, lbl::CODE_BDFD7D});
        wram_word(kEntryIndexDp, kIndex);
        wram_byte(kFlag + 1, 0x77); // the next entry's byte: never written
    }
    // The entry: command word, x, y, operand.
    void entry_bytes(uint16_t command, uint16_t x, uint16_t operand) {
        rom_word(0xBD0000u | kEntryAddr, command);
        rom_word(0xBD0000u | (kEntryAddr + 2), x);
        rom_word(0xBD0000u | (kEntryAddr + 4), 0x0123);
        rom_word(0xBD0000u | (kEntryAddr + 6), operand);
    }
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

TEST_F(PlacementOnceCommandTest, FixtureHoldsTheListings) {
    entry_bytes(10, 1000, 0x0040);
    routine_test::expect_rom_holds_listings({"CODE_BDFCCC", "CODE_BDFD00", "CODE_BDFD7D"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// The window, L = camera x - 32 (no clamp) < x <= L + 320, for both
// commands; command 10 loads the delay once.
TEST_F(PlacementOnceCommandTest, DelayCommandActsOnceInsideTheWindow) {
    struct Case {
        const char* name;
        uint16_t camera, x, command, flag_in, operand;
        bool acts, carry;
    };
    const Case cases[] = {
        {"x on the left edge", 1000, 968, 10, 0, 0x0040, false, false},
        {"x just inside", 1000, 969, 10, 0, 0x0040, true, true},
        {"x on the right edge", 1000, 1288, 10, 0, 0x0040, true, true},
        {"x beyond the right edge", 1000, 1289, 10, 0, 0x0040, false, false},
        {"camera below 32: L wraps", 0, 0x0100, 10, 0, 0x0040, false, false},
        {"already marked", 1000, 1100, 10, 1, 0x0040, false, true},
        {"operand 0", 1000, 1100, 10, 0, 0x0000, true, true},
        {"bit 15 of the command", 1000, 1100, 0x800A, 0, 0x0040, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        entry_bytes(c.command, c.x, c.operand);
        wram_word(ss::CameraX, c.camera);
        wram_byte(kFlag, static_cast<uint8_t>(c.flag_in));
        wram_word(wram::ScannerDelay, 0x5555);
        Entry e = dispatcher_entry(c.command);
        Outcome o = run_differential(lbl::CODE_BDFCCC, e);
        EXPECT_EQ(o.cpu.flag_c, c.carry ? 1 : 0);
        EXPECT_EQ(o.wram[kFlag], c.acts ? 1 : c.flag_in);
        EXPECT_EQ(o.wram[kFlag + 1], 0x77);
        EXPECT_EQ(word(o, wram::ScannerDelay), c.acts ? c.operand : 0x5555);
        expect_every_yield_resumes(lbl::CODE_BDFCCC, e);
    }
}

// Command 8 through its computed JSR: the entry names a placement event,
// which the run finds in the dispatch table; once marked, no second call.
TEST_F(PlacementOnceCommandTest, CallCommandRunsTheNamedRoutineOnce) {
    entry_bytes(8, 1100, 0xFD7D); // the event that sets $1DF3 = 1
    wram_word(ss::CameraX, 1000);
    wram_word(kFadeTarget, 0x00F0);
    Entry e = dispatcher_entry(8);
    Outcome first = run_differential(lbl::CODE_BDFD00, e);
    EXPECT_EQ(word(first, kFadeTarget), 0x0001);
    EXPECT_EQ(first.wram[kFlag], 1);
    EXPECT_EQ(first.wram[kFlag + 1], 0x77);
    EXPECT_EQ(first.cpu.flag_c, 1);
    EXPECT_EQ(first.cpu.db, 0xBD);
    EXPECT_EQ(first.cpu.s, e.s);
    expect_every_yield_resumes(lbl::CODE_BDFD00, e);

    Entry again = routine_test::continuing(first);
    again.y = kEntryAddr;
    again.flags = 0;
    first.wram[kFadeTarget] = 0x22; // a second call would set it to 1 again
    Outcome second = run_translated(lbl::CODE_BDFD00, again);
    EXPECT_EQ(second.wram[kFadeTarget], 0x22);
    EXPECT_EQ(second.cpu.flag_c, 1);

    // Outside the window: the walk ends, nothing marked, no call.
    wram_word(ss::CameraX, 2000);
    Outcome outside = run_differential(lbl::CODE_BDFD00, e);
    EXPECT_EQ(outside.wram[kFlag], 0);
    EXPECT_EQ(word(outside, kFadeTarget), 0x00F0);
    EXPECT_EQ(outside.cpu.flag_c, 0);
}

// What the called routine is handed (A = 1, X = Y = the entry, carry set,
// its byte already 1) and that its carry is not passed on.
TEST_F(PlacementOnceCommandTest, CallCommandEntryOfTheRoutine) {
    entry_bytes(8, 1100, 0xFD46);
    wram_word(ss::CameraX, 1000);
    static uint8_t flag_during_call;
    flag_during_call = 0xEE;
    stub(lbl::CODE_BDFD46, StubReturn::kRts, [](RecompCpu* cpu) {
        flag_during_call = cpu->wram[kFlag];
        cpu->flag_c = 0;
    });
    Outcome o = run_differential(lbl::CODE_BDFD00, dispatcher_entry(0x8008));
    ASSERT_EQ(call_names(o), (std::vector<std::string>{"CODE_BDFD46"}));
    EXPECT_EQ(o.calls[0].a, 0x0001);
    EXPECT_EQ(o.calls[0].x, kEntryAddr);
    EXPECT_EQ(o.calls[0].y, kEntryAddr);
    EXPECT_EQ(o.calls[0].db, 0xBD);
    EXPECT_EQ(o.calls[0].p & 0x01, 0x01);
    EXPECT_EQ(flag_during_call, 1);
    EXPECT_EQ(o.cpu.flag_c, 1);
}

// The host's wide view widens the window: margin 43 on each side.
TEST_F(PlacementOnceCommandTest, WindowTakesTheHostsWidth) {
    host_value(host_call::screen_x_adjust, [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 43); });
    host_value(host_call::screen_x_adjust_right,
               [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 86); });
    struct Case {
        uint16_t x;
        bool inside;
    };
    for (const Case c : {Case{925, false}, Case{926, true}, Case{1331, true}, Case{1332, false}}) {
        SCOPED_TRACE(c.x);
        entry_bytes(10, c.x, 0x0040);
        wram_word(ss::CameraX, 1000);
        Outcome o = run_translated(lbl::CODE_BDFCCC, dispatcher_entry(10));
        EXPECT_EQ(o.cpu.flag_c, c.inside ? 1 : 0);
        EXPECT_EQ(o.wram[kFlag], c.inside ? 1 : 0);
        entry_bytes(8, c.x, 0xFD7D);
        o = run_translated(lbl::CODE_BDFD00, dispatcher_entry(8));
        EXPECT_EQ(o.cpu.flag_c, c.inside ? 1 : 0);
        EXPECT_EQ(o.wram[kFlag], c.inside ? 1 : 0);
    }
}

} // namespace
