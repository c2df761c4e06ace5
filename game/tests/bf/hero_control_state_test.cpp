// The hero control state: the services in their order, the early ends on a
// handled hit event (no input step) and on a hero switch (steps 5-10
// skipped, the RTL at $BF:876B), the input set always 0, the later of two
// state-word writes standing, and the forced yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kSlot = 0x0004;

// The stubs stand for the eight services, and the four fields at the end steer them: two answer
// through carry, two write the state word. They are read at call time, so a test can change them
// between runs.
class HeroControlStateTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BF874A);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        // Carry set means that a hit event was handled, and the routine then ends before the input
        // step.
        stub(lbl::Player_HandleHitEvents, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = hit_; });
        stub(lbl::Player_ProcessInput, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = hero_switch_; });
        stub(lbl::CODE_BF8948, StubReturn::kRts);
        // This stub returns carry set and the ones after it leave carry alone. The full frame is
        // expected to end with it set.
        stub(lbl::CODE_BF8584, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::CODE_BFA712, StubReturn::kRts, [this](RecompCpu* cpu) { state_word(cpu, contact_state_); });
        stub(lbl::CODE_BFA555, StubReturn::kRts);
        stub(lbl::CODE_BFA4B7, StubReturn::kRts);
        stub(lbl::CODE_BF876C, StubReturn::kRts, [this](RecompCpu* cpu) { state_word(cpu, event_state_); });
    }
    static void state_word(RecompCpu* cpu, int value) {
        // A negative value means no write at all, which keeps "leaves the state alone" distinct
        // from "writes state 0".
        if (value >= 0) kit_wr16(cpu, kit_abs(cpu, wram::SpriteState + kSlot), static_cast<uint16_t>(value));
    }
    static Entry from_dispatcher(uint16_t a) {
        Entry e;
        // The entry models a jump from a dispatcher that was itself called with JSL. A long return
        // address is therefore on the stack, and the routine has to leave by RTL to balance it.
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = a;
        e.y = kSlot;
        return e;
    }
    // The defaults give an undisturbed full frame: no early end and no write to the state word.
    bool hit_ = false, hero_switch_ = false;
    int contact_state_ = -1, event_state_ = -1;
};

TEST_F(HeroControlStateTest, ServicesInOrderAndTheEarlyEnds) {
    const std::vector<std::string> full = {"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BF8948",
                                           "CODE_BF8584", "CODE_BFA712", "CODE_BFA555", "CODE_BFA4B7",
                                           "CODE_BF876C"};
    const struct {
        const char* name;
        bool hit, hero_switch;
        // This is how many services run. Since they run in a fixed order, the count also names
        // them, as the first so many entries of the full list.
        size_t calls;
        bool carry;
    } rows[] = {
        {"full frame", false, false, full.size(), true},
        {"handled hit event", true, false, 1, true},
        {"hero switch", false, true, 2, true},
        {"hit and switch", true, true, 1, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        hit_ = r.hit;
        hero_switch_ = r.hero_switch;
        Outcome o = run_differential(lbl::CODE_BF874A, from_dispatcher(0x00AA));
        // In the row with both answers set the hit wins: the routine ends after one call, so the
        // input stub never gets to report its switch.
        EXPECT_EQ(call_names(o), std::vector<std::string>(full.begin(), full.begin() + r.calls));
        // Rows that end on the hit event have no second call to look at.
        if (o.calls.size() > 1) {
            EXPECT_EQ(o.calls[1].a, 0); // the input set is always 0
        }
        EXPECT_EQ(o.cpu.flag_c != 0, r.carry);
        EXPECT_EQ(o.cpu.s, 0x01FF); // an RTL returned to the dispatcher's long caller
        // The early ends leave by the RTL at $BF:876B, the full frame by the one at $BF:876A.
        std::vector<uint32_t> blocks;
        // The blocks where the routine can yield show which way it went, so the exit taken can be
        // told from the list even though both exits return alike.
        for (const auto& p : yield_points(lbl::CODE_BF874A, from_dispatcher(0x00AA))) blocks.push_back(p.block);
        const bool early = r.calls < full.size();
        // Checking both counts shows that a path passes through one of the two exits exactly once
        // and never touches the other.
        EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 0xBF876Bu), early ? 1 : 0);
        EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 0xBF876Au), early ? 0 : 1);
        expect_every_yield_resumes(lbl::CODE_BF874A, from_dispatcher(0x00AA));
    }
}

TEST_F(HeroControlStateTest, TheLaterStateWordWriteStands) {
    wram_word(wram::SpriteState + kSlot, 0x0000);
    // The contact step writes $0F first and CODE_BF876C writes $11 after it. Swapping the two
    // services would leave $0F and fail the first check.
    contact_state_ = 0x0F;
    event_state_ = 0x11;
    Outcome o = run_differential(lbl::CODE_BF874A, from_dispatcher(0));
    EXPECT_EQ(o.wram[wram::SpriteState + kSlot], 0x11);
    // With the last service writing nothing, the contact step's $0F has to survive to the end of
    // the frame.
    event_state_ = -1;
    o = run_differential(lbl::CODE_BF874A, from_dispatcher(0));
    EXPECT_EQ(o.wram[wram::SpriteState + kSlot], 0x0F);
}

TEST_F(HeroControlStateTest, StopsAtTheDocumentedBlocks) {
    std::vector<uint32_t> blocks;
    // Both early-end answers are still false here, so the list comes from the full frame and the
    // exit expected in it is $BF:876A.
    for (const auto& p : yield_points(lbl::CODE_BF874A, from_dispatcher(0))) blocks.push_back(p.block);
    const std::vector<uint32_t> expected = {0xBF874A, 0xBF874D, 0xBF874F, 0xBF8755, 0xBF8757, 0xBF875A,
                                            0xBF875E, 0xBF8761, 0xBF8764, 0xBF8767, 0xBF876A};
    // This asks that the expected blocks are present, not that they are the only ones or come in
    // this order. A further stop would not fail the test, but losing one of these would.
    for (uint32_t b : expected) EXPECT_NE(std::find(blocks.begin(), blocks.end(), b), blocks.end()) << std::hex << b;
}

} // namespace
