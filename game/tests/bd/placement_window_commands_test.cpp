// Placement commands 1, 2 and 16 of bank $BD: the window tests that hand an
// entry to its spawn routine, end the walk or step over the entry.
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

constexpr uint16_t kWindowRight = 0xF1;    // ScannerState, beside ScannerLeft
constexpr uint16_t kScratchPosition = 0x76; // command 16's vertical distance
constexpr uint16_t kEntryAddr = 0x9A08;     // the entry in bank $BD

// The dispatcher's successors are stubbed, so each run ends in exactly the exit the window test
// chose, and call_names shows which one. That name is the main result, because the carry alone
// does not tell all the exits apart.
class PlacementWindowCommandTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BDFA61, lbl::CODE_BDFB0D, lbl::CODE_BDFADB});
        // The spawns and the exits answer with the carry they return.
        stub(lbl::CODE_BDFA6F, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::CODE_BDFB26, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::CODE_BDFAD9, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 0; });
        // CODE_BDFAD7 returns carry set just like the two spawn routines, while CODE_BDFAD9
        // returns it clear. A vertical miss and a spawn therefore differ only in the name of the
        // routine called.
        stub(lbl::CODE_BDFAD7, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
    }
    // Lays out one entry as four words in bank $BD: command at +0, x at +2, y at +4 and a fixed
    // last word at +6.
    void entry_bytes(uint16_t command, uint16_t x, uint16_t y) {
        rom_word(0xBD0000u | kEntryAddr, command);
        rom_word(0xBD0000u | (kEntryAddr + 2), x);
        rom_word(0xBD0000u | (kEntryAddr + 4), y);
        rom_word(0xBD0000u | (kEntryAddr + 6), 0x8C00);
    }
    static Entry dispatcher_entry(uint16_t command) {
        Entry e;
        e.db = 0xBD;
        e.y = kEntryAddr;
        // A and X both hold twice the command number, 32 for command 16, while Y and the data bank
        // point at the entry that entry_bytes wrote.
        e.a = static_cast<uint16_t>(command << 1);
        e.x = static_cast<uint16_t>(command * 2);
        return e;
    }
    struct Case {
        const char* name;
        uint16_t camera_x, x;
        const char* exit; // the routine the command ends in
    };
    // The caller must set the stored window words, and for command 16 CameraY and YReference,
    // before calling this; the loop itself writes just the entry and CameraX.
    void run_cases(const KitLabel& label, uint16_t command, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // y stays at 256 so that x alone decides: for command 16 with camera y 100 and
            // YReference 512, the band 156 to 443 contains it.
            entry_bytes(command, c.x, 0x0100);
            wram_word(ss::CameraX, c.camera_x);
            Entry e = dispatcher_entry(command);
            Outcome o = run_differential(label, e);
            EXPECT_EQ(call_names(o), (std::vector<std::string>{c.exit}));
            EXPECT_EQ(o.cpu.flag_c, std::string(c.exit) == "CODE_BDFAD9" ? 0 : 1);
            expect_every_yield_resumes(label, e);
        }
    }
};

TEST_F(PlacementWindowCommandTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BDFA61", "CODE_BDFB0D", "CODE_BDFADB"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// Command 1: the frame's window as it stands, WindowLeft < x <= WindowRight.
TEST_F(PlacementWindowCommandTest, FrameWindow) {
    // These are the edges a camera at 1000 would give, yet the cases keep camera x at 0. A command
    // 1 that recomputed its window from the camera would miss 969 and 1288, so the cases also
    // prove that it reads the stored words.
    wram_word(ss::ScannerLeft, 968);
    wram_word(kWindowRight, 1288);
    run_cases(lbl::CODE_BDFA61, 1,
              {{"x on the left edge", 0, 968, "CODE_BDFAD9"},
               {"x just inside", 0, 969, "CODE_BDFA6F"},
               {"x on the right edge", 0, 1288, "CODE_BDFA6F"},
               {"x beyond", 0, 1289, "CODE_BDFAD9"}});
}

// Command 2: camera x - 32, or WindowLeft when that is negative.
TEST_F(PlacementWindowCommandTest, CameraWindowWithFallBack) {
    wram_word(ss::ScannerLeft, 0); // as the window computation leaves it near x 0
    // Camera 1000 gives 1000 - 32 = 968 on the left and 968 + 320 = 1288 on the right. Camera 10
    // gives -22, so the left edge becomes the stored 0 and the right edge follows it to 320: x 1
    // and 320 spawn, 0 and 321 do not.
    run_cases(lbl::CODE_BDFB0D, 2,
              {{"x on the left edge", 1000, 968, "CODE_BDFAD9"},
               {"x just inside", 1000, 969, "CODE_BDFB26"},
               {"x on the right edge", 1000, 1288, "CODE_BDFB26"},
               {"x beyond", 1000, 1289, "CODE_BDFAD9"},
               {"camera 10: left edge WindowLeft", 10, 1, "CODE_BDFB26"},
               {"camera 10: x 0", 10, 0, "CODE_BDFAD9"},
               {"camera 10: x 320", 10, 320, "CODE_BDFB26"},
               {"camera 10: x 321", 10, 321, "CODE_BDFAD9"}});
}

// Command 16: no fall-back, so a camera below 32 leaves no x inside.
TEST_F(PlacementWindowCommandTest, CameraWindowWithoutFallBack) {
    // With 0 stored here, a fall-back like command 2's would accept both x 256 at camera 0 and x 1
    // at camera 10, so the last two cases would fail if command 16 had one.
    wram_word(ss::ScannerLeft, 0);
    wram_word(ss::CameraY, 100);
    wram_word(ss::YReference, 512);
    // Camera 0 wraps the left edge to 0 - 32 = 0xFFE0 and camera 10 to 0xFFEA; compared unsigned,
    // x 256 and x 1 lie left of those.
    run_cases(lbl::CODE_BDFADB, 16,
              {{"x on the left edge", 1000, 968, "CODE_BDFAD9"},
               {"x just inside", 1000, 969, "CODE_BDFB26"},
               {"x on the right edge", 1000, 1288, "CODE_BDFB26"},
               {"x beyond", 1000, 1289, "CODE_BDFAD9"},
               {"camera 0: L wraps", 0, 0x0100, "CODE_BDFAD9"},
               {"camera 10: x 1", 10, 1, "CODE_BDFAD9"}});
}

// Command 16's band: camera y 100, YReference 512: heights 156 to 443.
TEST_F(PlacementWindowCommandTest, VerticalBand) {
    wram_word(ss::CameraX, 1000);
    wram_word(ss::CameraY, 100);
    wram_word(ss::YReference, 512);
    struct Case {
        uint16_t y;
        const char* exit;
    };
    // The distance is 512 + 32 - y. Heights 156 and 443 give 388 and 101, the last values inside
    // camera y 100 < distance <= 388; heights 155 and 444 give 389 and 100, just outside. x 1100
    // is well within the horizontal window.
    for (const Case c : {Case{155, "CODE_BDFAD7"}, Case{156, "CODE_BDFB26"}, Case{443, "CODE_BDFB26"},
                         Case{444, "CODE_BDFAD7"}}) {
        SCOPED_TRACE(c.y);
        entry_bytes(16, 1100, c.y);
        Entry e = dispatcher_entry(16);
        Outcome o = run_differential(lbl::CODE_BDFADB, e);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{c.exit}));
        EXPECT_EQ(o.cpu.flag_c, 1);
        // The distance stays in the scratch word whether the entry is spawned or rejected, so it
        // is checked for all four heights.
        EXPECT_EQ(word(o, kScratchPosition), static_cast<uint16_t>(512 + 32 - c.y));
        expect_every_yield_resumes(lbl::CODE_BDFADB, e);
    }
}

// The host's wide view: margin 43 on each side of the recomputed windows;
// command 1 takes the frame's window and calls neither hook.
TEST_F(PlacementWindowCommandTest, WindowsTakeTheHostsWidth) {
    // Static, so the hooks can count without a capture; a static outlives the test body, hence the
    // explicit reset.
    static int hook_calls;
    hook_calls = 0;
    host_value(host_call::screen_x_adjust, [](RecompCpu*, uint16_t v) {
        ++hook_calls;
        return static_cast<uint16_t>(v + 43);
    });
    // The right hook widens the full width, measured from a left edge that has already moved out
    // by 43, so it adds twice the margin. Left: 1000 - (32 + 43) = 925; right: 925 + (320 + 86) =
    // 1331.
    host_value(host_call::screen_x_adjust_right, [](RecompCpu*, uint16_t v) {
        ++hook_calls;
        return static_cast<uint16_t>(v + 86);
    });
    wram_word(ss::CameraX, 1000);
    wram_word(ss::CameraY, 100);
    wram_word(ss::YReference, 512);
    wram_word(ss::ScannerLeft, 968);
    wram_word(kWindowRight, 1288);
    struct Case {
        uint16_t x;
        bool inside;
    };
    for (const Case c : {Case{925, false}, Case{926, true}, Case{1331, true}, Case{1332, false}}) {
        SCOPED_TRACE(c.x);
        const std::vector<std::string> in{"CODE_BDFB26"}, out{"CODE_BDFAD9"};
        entry_bytes(2, c.x, 300);
        // Only the translated code knows the host hooks, so there is no interpreted run to compare
        // with here.
        EXPECT_EQ(call_names(run_translated(lbl::CODE_BDFB0D, dispatcher_entry(2))), c.inside ? in : out);
        entry_bytes(16, c.x, 300);
        EXPECT_EQ(call_names(run_translated(lbl::CODE_BDFADB, dispatcher_entry(16))), c.inside ? in : out);
    }
    // The loop above has already called the hooks; clearing the count makes the final check cover
    // command 1 alone.
    hook_calls = 0;
    // x 926 is inside the widened window but left of the stored 968, so the rejection shows that
    // the frame's own edge decided.
    entry_bytes(1, 926, 300);
    EXPECT_EQ(call_names(run_translated(lbl::CODE_BDFA61, dispatcher_entry(1))),
              (std::vector<std::string>{"CODE_BDFAD9"}));
    EXPECT_EQ(hook_calls, 0);
}

} // namespace
