// The hero state travelling with a minecart: the early end on a handled
// event, the frame's steps in order with the flip bit and the offset term
// cleared before the physics step, and an unwinding callee. Callees are
// stand-ins; the event check answers by the carry.
#include "routine_harness.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 2;
constexpr uint16_t kAttr = 0x0C69 + kSlot;
constexpr uint16_t kOffset = 0x123D + kSlot;
constexpr uint16_t kInputSet = 0x180F;

uint16_t rd(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }

class HeroMinecartStateTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BF9835);
        entry.tail_jump = true;
        entry.jsl = true;
        entry.x = 0x0777;
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(kAttr, 0x7123);
        wram_word(kOffset, 0x0040);
        wram_word(kInputSet, 0x0009);
        event(false);
        stub(lbl::Player_ProcessInput, StubReturn::kRts,
             [](RecompCpu* cpu) { cpu->wram[kInputSet] = static_cast<uint8_t>(cpu->a), cpu->wram[kInputSet + 1] = 0; });
        // The physics step sees the offset term and the facing as they stand.
        stub(lbl::CODE_BF8584, StubReturn::kRtl, [this](RecompCpu* cpu) {
            seen_.push_back(rd(cpu, kOffset));
            seen_.push_back(rd(cpu, kAttr));
        });
        for (const KitLabel* l : {&lbl::CODE_BF8948, &lbl::CODE_BFA712, &lbl::CODE_BFA041, &lbl::CODE_BF881C})
            stub(*l, StubReturn::kRts);
    }
    void event(bool handled) {
        stub(lbl::Player_HandleHitEvents, StubReturn::kRts, [handled](RecompCpu* cpu) { cpu->flag_c = handled ? 1 : 0; });
    }
    Entry entry;
    std::vector<uint16_t> seen_;
};

}

TEST_F(HeroMinecartStateTest, HandledEventEndsTheFrame) {
    event(true);
    Outcome o = run_differential(lbl::CODE_BF9835, entry);
    EXPECT_EQ(call_names(o), (Names{"Player_HandleHitEvents"}));
    EXPECT_EQ(word(o, kInputSet), 0x0009);
    EXPECT_EQ(word(o, kAttr), 0x7123);
    EXPECT_EQ(word(o, kOffset), 0x0040);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BF9835, entry);
}

TEST_F(HeroMinecartStateTest, FrameStepsInOrder) {
    for (uint16_t attr : {0x7123, 0x3123, 0xFFFF, 0x0000}) {
        SCOPED_TRACE(attr);
        wram_word(kAttr, attr);
        seen_.clear();
        Outcome o = run_differential(lbl::CODE_BF9835, entry);
        EXPECT_EQ(call_names(o), (Names{"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BF8948", "CODE_BF8584",
                                        "CODE_BFA712", "CODE_BFA041", "CODE_BF881C"}));
        const uint16_t unflipped = attr & 0xBFFF;
        EXPECT_EQ(word(o, kInputSet), 0x0001);
        EXPECT_EQ(word(o, kAttr), unflipped);
        EXPECT_EQ(word(o, kOffset), 0);
        ASSERT_GE(seen_.size(), 2u);
        EXPECT_EQ(seen_[0], 0);
        EXPECT_EQ(seen_[1], unflipped);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    expect_every_yield_resumes(lbl::CODE_BF9835, entry);
}

TEST_F(HeroMinecartStateTest, UnwindingContactEndsTheFrame) {
    // The contact step drops its own return and returns into the pass by
    // RTL: neither the carrier check nor the grab check runs.
    stub(lbl::CODE_BFA712, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
    Outcome o = run_differential(lbl::CODE_BF9835, entry);
    EXPECT_EQ(call_names(o), (Names{"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BF8948", "CODE_BF8584",
                                    "CODE_BFA712"}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
    Outcome direct = run_direct(CODE_BF9835_M0X0, lbl::CODE_BF9835, entry);
    EXPECT_EQ(call_names(direct), call_names(o));
    EXPECT_EQ(direct.cpu.s, 0x01FF);
}
