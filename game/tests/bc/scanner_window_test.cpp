// The scanner-window off-screen checks of bank $BC: the two window tests,
// the flush pass and the hand-over to the placement handling or the
// despawns.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

// Slots are even byte offsets into word tables, so 10 is the sixth entry. SetUp also stores this
// value as the mark in the slot's placement flag, where FarChecks reads it back: still 10 when the
// placement is kept, 0 when it is released.
constexpr uint16_t kSlot = 10;

// SetUp gives slot 10 type $42, placement 4 and a window of 256 to 576; the tests then vary the
// position, the window or the pass countdown. Both routines the checks hand over to are stubbed,
// and neither stub touches the placement flag, so a change there comes from the check itself.
class ScannerWindowTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(ss::Type + kSlot, 0x0042);
        wram_word(ss::PlacementIndex + kSlot, 4);
        wram_byte(ss::PlacementFlags + 4, kSlot);
        window(256, 576);
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) {
            kit_wr16(cpu, kit_abs_x(cpu, ss::Type), 0); // the slot freed (X = the slot here)
        });
        stub(lbl::CODE_BDF502, StubReturn::kRtl);
    }
    void window(uint16_t e, uint16_t f) {
        wram_word(ss::ScannerLeft, e);
        wram_word(ss::ScannerRight, f);
    }
    // The far checks are entered by a long call, the window tests with a default Entry. The entry
    // has to match the routine's return, since RTL pops one byte more than RTS.
    static Entry long_entry() {
        Entry e;
        e.jsl = true;
        return e;
    }
};

TEST_F(ScannerWindowTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BCBC63", "CODE_BCBC77", "CODE_BCBC98", "CODE_BCBCA2", "CODE_BCBCB1",
                                             "CODE_BCBCB5", "CODE_BCBCB9"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(ScannerWindowTest, WindowEdges) {
    struct Case {
        const KitLabel* test;
        uint16_t e, f, x;
        bool outside;
    };
    // Inside means left < x <= right: for 256 and 576, both 257 and 576 pass while 256 and 577
    // fail. CODE_BCBC77 moves each bound out by 32, to 224 and 608. Its left bound becomes 0 when
    // the result is negative as a signed word (16 - 32, but also $9000 - 32 = $8FE0), whereas the
    // right bound wraps: $FFF0 + 32 = $0010, so 16 is inside and 17 outside.
    const Case cases[] = {
        {&lbl::CODE_BCBC63, 256, 576, 256, true},     {&lbl::CODE_BCBC63, 256, 576, 257, false},
        {&lbl::CODE_BCBC63, 256, 576, 576, false},    {&lbl::CODE_BCBC63, 256, 576, 577, true},
        {&lbl::CODE_BCBC63, 256, 576, 0xFFF0, true},  {&lbl::CODE_BCBC63, 0, 0, 0, true},
        {&lbl::CODE_BCBC77, 256, 576, 224, true},     {&lbl::CODE_BCBC77, 256, 576, 225, false},
        {&lbl::CODE_BCBC77, 256, 576, 608, false},    {&lbl::CODE_BCBC77, 256, 576, 609, true},
        {&lbl::CODE_BCBC77, 16, 576, 0, true},        {&lbl::CODE_BCBC77, 16, 576, 1, false},
        {&lbl::CODE_BCBC77, 0x9000, 0x9100, 1, false}, {&lbl::CODE_BCBC77, 0x9000, 0x9100, 0, true},
        {&lbl::CODE_BCBC77, 16, 0xFFF0, 16, false},   {&lbl::CODE_BCBC77, 16, 0xFFF0, 17, true},
        {&lbl::CODE_BCBC77, 256, 576, 0xFFF0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.test->name << " E " << c.e << " F " << c.f << " x " << c.x);
        window(c.e, c.f);
        wram_word(ss::PosX + kSlot, c.x);
        Entry e;
        // Carry enters as the opposite of the expected answer, so a routine that left it untouched
        // would fail in either direction.
        e.flags = c.outside ? 0 : 1;
        Outcome o = run_differential(*c.test, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.outside);
        EXPECT_EQ(o.cpu.x, kSlot);
    }
}

TEST_F(ScannerWindowTest, FarChecks) {
    struct Case {
        const KitLabel* check;
        uint16_t countdown, x;
        std::vector<std::string> calls;
        bool flag_kept;
    };
    // A countdown of 2 selects the flush pass, which releases even a sprite inside the window; 0,
    // 1 and 3 leave the decision to the window.
    const Case cases[] = {
        {&lbl::CODE_BCBCA2, 0, 300, {}, true},
        {&lbl::CODE_BCBCA2, 1, 600, {"CODE_BDF502"}, true},
        {&lbl::CODE_BCBCA2, 3, 300, {}, true},
        {&lbl::CODE_BCBCA2, 2, 300, {"Sprite_Despawn"}, false},   // flush pass: released at once
        {&lbl::CODE_BCBCB9, 0, 600, {}, true},                    // the widened window keeps x 600
        {&lbl::CODE_BCBCB9, 0, 700, {"CODE_BDF502"}, true},
        {&lbl::CODE_BCBCB9, 2, 300, {"Sprite_Despawn"}, false},
        {&lbl::CODE_BCBC98, 2, 300, {}, true},                    // ignores the flush pass
        {&lbl::CODE_BCBC98, 0, 700, {"Sprite_Despawn"}, true},    // despawned, placement kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.check->name << " countdown " << c.countdown << " x " << c.x);
        wram_word(wram::SpritePassCountdown, c.countdown);
        wram_word(ss::PosX + kSlot, c.x);
        Outcome o = run_differential(*c.check, long_entry());
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(o.wram[ss::PlacementFlags + 4], c.flag_kept ? kSlot : 0);
        // With no hand-over the sprite has to survive: carry clear and its type unchanged. The
        // loop sets the type nowhere, so these rows also rely on each run starting from the
        // fixture's memory, not from what an earlier despawn left.
        if (c.calls.empty()) {
            EXPECT_FALSE(o.cpu.flag_c);
            EXPECT_EQ(o.wram[ss::Type + kSlot], 0x42);
        }
        expect_every_yield_resumes(*c.check, long_entry());
    }
}

TEST_F(ScannerWindowTest, Clocks) {
    // Inside the scanner window: $BC63 (15), $BC6C (11), $BC73 (8); slot 10
    // crosses no page.
    wram_word(ss::PosX + kSlot, 300);
    EXPECT_EQ(run_direct(CODE_BCBC63_M0X0, lbl::CODE_BCBC63, Entry{}).clocks, (15u + 11 + 8) * 6u);
    // Widened, clamped left bound: $BC77 (15), $BC81 (3), $BC84 (7), $BC89 (16), $BC94 (8).
    window(16, 576);
    // A left bound of 16 makes 16 - 32 negative, so the 3-cycle clamp block at $BC81 runs and
    // counts towards the 49 cycles.
    EXPECT_EQ(run_direct(CODE_BCBC77_M0X0, lbl::CODE_BCBC77, Entry{}).clocks, (15u + 3 + 7 + 16 + 8) * 6u);
    // D's low byte non-zero: dp $82, $EF and $F1 one cycle each.
    Entry d;
    // Direct-page operands move with D, so the slot and both bounds are stored again 4 bytes
    // higher; the position stays where it was.
    d.d = 4;
    wram_word(wram::CurrentSpriteSlot + 4, kSlot);
    wram_word(ss::ScannerLeft + 4, 256);
    wram_word(ss::ScannerRight + 4, 576);
    EXPECT_EQ(run_direct(CODE_BCBC63_M0X0, lbl::CODE_BCBC63, d).clocks, (15u + 11 + 8 + 3) * 6u);
}

} // namespace
