// Placement commands 7, 4, 3 and 11 of bank $BD and their continuation
// jumps: fixed windows, command 3's outer window and inner band, and the
// countdown threshold that lets command 11 act as command 1.
#include "host_calls.h"
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/save_files.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

constexpr uint16_t kWindowRight = 0xF1;  // ScannerState, beside ScannerLeft
constexpr uint16_t kEntryAddr = 0x9A08;   // the entry in bank $BD
constexpr uint16_t kScript = 0x8C10;      // its init script in bank $B5
constexpr const char* kStop = "CODE_BDFAD9";
constexpr const char* kNext = "CODE_BDFAD7";
constexpr const char* kSpawnBlock = "CODE_BDFA6F";
constexpr const char* kSpawnSlot = "CODE_BDFB26";

class PlacementBandCommandTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BDF972, lbl::CODE_BDF98D, lbl::CODE_BDF9E5, lbl::CODE_BDF9E8,
                      lbl::CODE_BDFA14, lbl::CODE_BDFA2B, lbl::CODE_BDFA2E, lbl::CODE_BDFA61});
        stub(lbl::CODE_BDFA6F, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::CODE_BDFB26, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::CODE_BDFAD9, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 0; });
        stub(lbl::CODE_BDFAD7, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
    }
    void entry_bytes(uint16_t command, uint16_t x) {
        rom_word(0xBD0000u | kEntryAddr, command);
        rom_word(0xBD0000u | (kEntryAddr + 2), x);
        rom_word(0xBD0000u | (kEntryAddr + 4), 0x0100);
        rom_word(0xBD0000u | (kEntryAddr + 6), kScript);
    }
    static Entry dispatcher_entry(uint16_t command) {
        Entry e;
        e.db = 0xBD;
        e.y = kEntryAddr;
        e.a = static_cast<uint16_t>(command << 1);
        e.x = static_cast<uint16_t>(command * 2);
        return e;
    }
    // One run per case; `exit` is the stub the command ends in, nullptr
    // for command 3's own SEC; RTS.
    struct Case {
        uint16_t camera_x, x;
        const char* exit;
    };
    void run_cases(const KitLabel& label, uint16_t command, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << label.name << " camera " << c.camera_x << " x " << c.x);
            entry_bytes(command, c.x);
            wram_word(ss::CameraX, c.camera_x);
            Entry e = dispatcher_entry(command);
            Outcome o = run_differential(label, e);
            const std::vector<std::string> want =
                c.exit ? std::vector<std::string>{c.exit} : std::vector<std::string>{};
            EXPECT_EQ(call_names(o), want);
            EXPECT_EQ(o.cpu.flag_c, c.exit == kStop ? 0 : 1);
            expect_every_yield_resumes(label, e);
        }
    }
};

TEST_F(PlacementBandCommandTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BDF972", "CODE_BDF98D", "CODE_BDF9E5", "CODE_BDF9E8",
                                             "CODE_BDFA14", "CODE_BDFA2B", "CODE_BDFA2E", "CODE_BDFA61"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(PlacementBandCommandTest, FixedWindows) {
    run_cases(lbl::CODE_BDF972, 7,
              {{1000, 808, kStop}, {1000, 809, kSpawnSlot}, {1000, 1448, kSpawnSlot}, {1000, 1449, kStop},
               {0, 0x0100, kStop}});
    run_cases(lbl::CODE_BDFA14, 4,
              {{1000, 916, kStop}, {1000, 917, kSpawnBlock}, {1000, 1340, kSpawnBlock}, {1000, 1341, kStop},
               {0, 0x0030, kStop}});
}

// Command 3: spawns in its window but outside the inner band.
TEST_F(PlacementBandCommandTest, OuterWindowAndInnerBand) {
    run_cases(lbl::CODE_BDF9E8, 3,
              {{1000, 968, kStop},
               {1000, 969, kSpawnBlock},
               {1000, 980, kSpawnBlock},
               {1000, 981, nullptr},
               {1000, 1276, nullptr},
               {1000, 1277, kSpawnBlock},
               {1000, 1288, kSpawnBlock},
               {1000, 1289, kStop},
               {0, 0x0100, kStop},
               {40, 20, kSpawnBlock}}); // the inner left bound wraps: no band on the left
}

// Command 11: threshold (the word before the script) against ScannerDelay.
TEST_F(PlacementBandCommandTest, CountdownThreshold) {
    struct Case {
        uint16_t threshold, delay;
        bool runs_command_1;
    };
    wram_word(ss::ScannerLeft, 968);
    wram_word(kWindowRight, 1288);
    for (const Case c : {Case{0, 0, false}, Case{0, 1, true}, Case{5, 5, false}, Case{0xFFFF, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << " delay " << c.delay);
        rom_word(0xB50000u | (kScript - 2), c.threshold);
        wram_word(wram::ScannerDelay, c.delay);
        for (const uint16_t x : {uint16_t{1000}, uint16_t{1289}}) {
            entry_bytes(11, x);
            Entry e = dispatcher_entry(11);
            Outcome o = run_differential(lbl::CODE_BDF98D, e);
            const char* exit = !c.runs_command_1 ? kNext : x <= 1288 ? kSpawnBlock : kStop;
            EXPECT_EQ(call_names(o), (std::vector<std::string>{exit}));
            EXPECT_EQ(o.cpu.flag_c, exit == kStop ? 0 : 1);
            expect_every_yield_resumes(lbl::CODE_BDF98D, e);
        }
    }
}

// Only command 3's outer window takes the host's margin (43 each side here).
TEST_F(PlacementBandCommandTest, OnlyTheOuterWindowIsWidened) {
    host_value(host_call::screen_x_adjust, [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 43); });
    host_value(host_call::screen_x_adjust_right,
               [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 86); });
    wram_word(ss::CameraX, 1000);
    struct Case {
        const KitLabel* label;
        uint16_t command, x;
        const char* exit;
    };
    const Case cases[] = {
        {&lbl::CODE_BDF9E8, 3, 925, kStop},  {&lbl::CODE_BDF9E8, 3, 926, kSpawnBlock},
        {&lbl::CODE_BDF9E8, 3, 1331, kSpawnBlock}, {&lbl::CODE_BDF9E8, 3, 1332, kStop},
        {&lbl::CODE_BDF9E8, 3, 1000, nullptr},  {&lbl::CODE_BDF972, 7, 808, kStop},
        {&lbl::CODE_BDF972, 7, 1449, kStop},   {&lbl::CODE_BDFA14, 4, 916, kStop},
        {&lbl::CODE_BDFA14, 4, 1341, kStop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label->name << " x " << c.x);
        entry_bytes(c.command, c.x);
        Outcome o = run_translated(*c.label, dispatcher_entry(c.command));
        const std::vector<std::string> want =
            c.exit ? std::vector<std::string>{c.exit} : std::vector<std::string>{};
        EXPECT_EQ(call_names(o), want);
    }
}

} // namespace
