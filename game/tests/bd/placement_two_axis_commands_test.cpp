// Placement commands 15 and 6 of bank $BD: the horizontal window and the
// vertical band around the camera; command 15 clamps its left bound and
// its distance, command 6 runs on into command 1.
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

constexpr uint16_t kWindowRight = 0xF1;     // ScannerState, beside ScannerLeft
constexpr uint16_t kScratchPosition = 0x76; // the vertical distance v
constexpr uint16_t kEntryAddr = 0x9A08;     // the entry in bank $BD
constexpr const char* kStop = "CODE_BDFAD9";
constexpr const char* kNext = "CODE_BDFAD7";
constexpr const char* kSpawn = "CODE_BDFA6F";

class PlacementTwoAxisCommandTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BDF9A2, lbl::CODE_BDFA31, lbl::CODE_BDF9E5, lbl::CODE_BDFA2B, lbl::CODE_BDFA2E,
                      lbl::CODE_BDFA61});
        stub(lbl::CODE_BDFA6F, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::CODE_BDFAD9, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 0; });
        stub(lbl::CODE_BDFAD7, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        wram_word(ss::CameraY, 100);
        wram_word(ss::YReference, 512);
    }
    void entry_bytes(uint16_t command, uint16_t x, uint16_t y) {
        rom_word(0xBD0000u | kEntryAddr, command);
        rom_word(0xBD0000u | (kEntryAddr + 2), x);
        rom_word(0xBD0000u | (kEntryAddr + 4), y);
        rom_word(0xBD0000u | (kEntryAddr + 6), 0x8C10);
    }
    static Entry dispatcher_entry(uint16_t command) {
        Entry e;
        e.db = 0xBD;
        e.y = kEntryAddr;
        e.a = static_cast<uint16_t>(command << 1);
        e.x = static_cast<uint16_t>(command * 2);
        return e;
    }
    struct Case {
        uint16_t camera_x, x, y;
        const char* exit;
        int v; // dp $76 afterwards; -1: not written
    };
    void run_cases(const KitLabel& label, uint16_t command, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << label.name << " camera " << c.camera_x << " x " << c.x << " y " << c.y);
            entry_bytes(command, c.x, c.y);
            wram_word(ss::CameraX, c.camera_x);
            wram_word(kScratchPosition, 0x5A5A);
            Entry e = dispatcher_entry(command);
            Outcome o = run_differential(label, e);
            EXPECT_EQ(call_names(o), (std::vector<std::string>{c.exit}));
            EXPECT_EQ(o.cpu.flag_c, c.exit == kStop ? 0 : 1);
            EXPECT_EQ(word(o, kScratchPosition), c.v < 0 ? 0x5A5A : c.v);
            expect_every_yield_resumes(label, e);
        }
    }
};

TEST_F(PlacementTwoAxisCommandTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings(
        {"CODE_BDF9A2", "CODE_BDFA31", "CODE_BDF9E5", "CODE_BDFA2B", "CODE_BDFA2E", "CODE_BDFA61"},
        [this](uint32_t a) { return rom_byte(a); });
}

// Camera 1000/100, YReference 512: x 969-1288, y 156-443.
TEST_F(PlacementTwoAxisCommandTest, BothAxes) {
    wram_word(ss::ScannerLeft, 968); // command 1's own window, as the frame computed it
    wram_word(kWindowRight, 1288);
    for (const auto& [label, command] : {std::pair{&lbl::CODE_BDF9A2, 15}, std::pair{&lbl::CODE_BDFA31, 6}}) {
        run_cases(*label, static_cast<uint16_t>(command),
                  {{1000, 968, 300, kStop, -1},
                   {1000, 969, 300, kSpawn, 244},
                   {1000, 1288, 300, kSpawn, 244},
                   {1000, 1289, 300, kStop, -1},
                   {1000, 1100, 155, kNext, 389},
                   {1000, 1100, 156, kSpawn, 388},
                   {1000, 1100, 443, kSpawn, 101},
                   {1000, 1100, 444, kNext, 100}});
    }
}

// Camera x 10: command 15 clamps L to 0 (window 1-320), command 6 does not
// (L = $FFEA: nothing inside). y = YReference + 33: command 15 clamps v to
// 0, command 6 keeps $FFFF; both fail the band.
TEST_F(PlacementTwoAxisCommandTest, Clamps) {
    wram_word(ss::ScannerLeft, 0);
    wram_word(kWindowRight, 320);
    run_cases(lbl::CODE_BDF9A2, 15,
              {{10, 0, 300, kStop, -1},
               {10, 1, 300, kSpawn, 244},
               {10, 320, 300, kSpawn, 244},
               {10, 321, 300, kStop, -1},
               {0xF030, 0x0100, 300, kSpawn, 244}, // camera x - 32 = $F010: L = 0 as well
               {1000, 1100, 545, kNext, 0}});
    run_cases(lbl::CODE_BDFA31, 6,
              {{10, 1, 300, kStop, -1}, {10, 320, 300, kStop, -1}, {1000, 1100, 545, kNext, 0xFFFF}});
}

// Command 6 passes its own tests but command 1's frame window says no.
TEST_F(PlacementTwoAxisCommandTest, CommandOneDecidesLast) {
    wram_word(ss::ScannerLeft, 1100);
    wram_word(kWindowRight, 1288);
    run_cases(lbl::CODE_BDFA31, 6, {{1000, 1000, 300, kStop, 244}});
}

// The host's margin (43 each side) widens the horizontal tests of both.
TEST_F(PlacementTwoAxisCommandTest, WindowTakesTheHostsWidth) {
    host_value(host_call::screen_x_adjust, [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 43); });
    host_value(host_call::screen_x_adjust_right,
               [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 86); });
    wram_word(ss::CameraX, 1000);
    wram_word(ss::ScannerLeft, 900);
    wram_word(kWindowRight, 1400);
    struct Case {
        uint16_t x;
        bool inside;
    };
    for (const Case c : {Case{925, false}, Case{926, true}, Case{1331, true}, Case{1332, false}}) {
        SCOPED_TRACE(c.x);
        const std::vector<std::string> want{c.inside ? kSpawn : kStop};
        entry_bytes(15, c.x, 300);
        EXPECT_EQ(call_names(run_translated(lbl::CODE_BDF9A2, dispatcher_entry(15))), want);
        entry_bytes(6, c.x, 300);
        EXPECT_EQ(call_names(run_translated(lbl::CODE_BDFA31, dispatcher_entry(6))), want);
    }
}

} // namespace
