// The level object scanner's per-frame tick and its activation window: the
// window from camera x (clamped only when the left edge went below 0 by up
// to 1024), the host's widened margin and width, the delay countdown and
// the jump into the scanner core.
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

class ScannerTickTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BDF886, lbl::CODE_BDF88A, lbl::CODE_BDF8A2});
        stub(lbl::CODE_BDFE39, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->db = 0xBD; });
    }
    static Entry far_entry() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        e.x = 0x1234;
        e.y = 0x5678;
        return e;
    }
};

TEST_F(ScannerTickTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BDF886", "CODE_BDF88A", "CODE_BDF8A2"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// The window's numbers, through the sprite pass's far entry (X and Y kept)
// and through the tick.
TEST_F(ScannerTickTest, WindowFollowsCameraX) {
    // Left = camera x - 32, or 0 when that lies at $FC00 or above.
    for (uint16_t camera : {0, 31, 32, 33, 1000, 0xFC1F, 0xFC20, 0xFFF0, 0xFFFF}) {
        SCOPED_TRACE(camera);
        wram_word(ss::CameraX, camera);
        wram_word(ss::ScannerLeft, 0xAAAA);
        wram_word(ss::ScannerRight, 0xAAAA);
        const uint16_t d = static_cast<uint16_t>(camera - 32);
        const uint16_t left = d >= 0xFC00 ? 0 : d;
        Outcome o = run_differential(lbl::CODE_BDF886, far_entry());
        EXPECT_EQ(word(o, ss::ScannerLeft), left);
        EXPECT_EQ(word(o, ss::ScannerRight), static_cast<uint16_t>(left + 320));
        EXPECT_EQ(o.cpu.x, 0x1234);
        EXPECT_EQ(o.cpu.y, 0x5678);
        EXPECT_EQ(o.cpu.db, 0x80);
        Outcome t = run_differential(lbl::CODE_BDF8A2, far_entry());
        EXPECT_EQ(word(t, ss::ScannerLeft), word(o, ss::ScannerLeft));
        EXPECT_EQ(word(t, ss::ScannerRight), word(o, ss::ScannerRight));
        expect_every_yield_resumes(lbl::CODE_BDF886, far_entry());
    }
}

// The description's own numbers, apart from the formula above.
TEST_F(ScannerTickTest, DocumentedWindows) {
    struct Case {
        uint16_t camera, left, right;
    };
    for (const Case c : {Case{0, 0, 320}, Case{31, 0, 320}, Case{32, 0, 320}, Case{33, 1, 321},
                         Case{0xFC1F, 0xFBFF, 0xFD3F}}) {
        SCOPED_TRACE(c.camera);
        wram_word(ss::CameraX, c.camera);
        Outcome o = run_translated(lbl::CODE_BDF886, far_entry());
        EXPECT_EQ(word(o, ss::ScannerLeft), c.left);
        EXPECT_EQ(word(o, ss::ScannerRight), c.right);
    }
}

// The countdown: one per tick while non-zero; the core runs every time.
TEST_F(ScannerTickTest, DelayCountsDownToZero) {
    for (uint16_t delay : {0, 1, 2, 0x8000}) {
        SCOPED_TRACE(delay);
        wram_word(wram::ScannerDelay, delay);
        Outcome o = run_differential(lbl::CODE_BDF8A2, far_entry());
        EXPECT_EQ(word(o, wram::ScannerDelay), delay ? delay - 1 : 0);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BDFE39"}));
        EXPECT_EQ(o.cpu.db, 0xBD);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BDF8A2, far_entry());
    }
}

// The core is entered by the tick's jump: its RTL finds the frame routine's
// return address right on top of the stack.
TEST_F(ScannerTickTest, CoreTakesTheCallersFrame) {
    Outcome o = run_translated(lbl::CODE_BDF8A2, far_entry());
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].s, 0x01FF - 3);
}

// The host's margin and width replace 32 and 320 where the window is made.
TEST_F(ScannerTickTest, WindowTakesTheHostsMarginAndWidth) {
    host_value(host_call::screen_x_adjust, [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 43); });
    host_value(host_call::screen_x_adjust_right,
               [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 86); });
    struct Case {
        uint16_t camera, left, right;
    };
    for (const Case c : {Case{200, 125, 531}, Case{74, 0, 406}, Case{76, 1, 407}}) {
        SCOPED_TRACE(c.camera);
        wram_word(ss::CameraX, c.camera);
        Outcome o = run_translated(lbl::CODE_BDF8A2, far_entry());
        EXPECT_EQ(word(o, ss::ScannerLeft), c.left);
        EXPECT_EQ(word(o, ss::ScannerRight), c.right);
    }
}

} // namespace
