// The hero state dispatcher entering three short states (animation only,
// timers only, slow sinking): its yield walk stops at the state's entry and
// in the state's later blocks, and the interpreter, resumed at each stop on
// the listed bytes, ends in the state of the uninterrupted translated run.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::StubReturn;

constexpr uint32_t kTable = 0xBF84C5;
constexpr uint16_t kSlot = 4;
const KitLabel* const kStates[] = {&lbl::CODE_BF9FE9, &lbl::CODE_BF9F5A, &lbl::CODE_BF9E00};

class HeroEffectDispatchTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr01_BurlySimia_Main, lbl::CODE_BF84A8, lbl::CODE_BF9FE9, lbl::CODE_BF9F5A,
                      lbl::CODE_BF9E00});
        for (uint16_t n = 0; n < 3; ++n) rom_word(kTable + 2 * (3 + n), static_cast<uint16_t>(kStates[n]->addr));
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BFA44A, StubReturn::kRts);
        stub(lbl::CODE_BF876C, StubReturn::kRts);
        stub(lbl::CODE_BFA38F, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 0; });
        stub(lbl::CODE_BF8658, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
    }
    // As the sprite pass enters a hero's main routine.
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
};

TEST_F(HeroEffectDispatchTest, WalkStopsInTheStateAndResumesThere) {
    // The state's stops after its entry: the block after its first call.
    const uint32_t after_call[] = {0xBF9FED, 0xBF9F5D, 0xBF9E03};
    for (uint16_t n = 0; n < 3; ++n) {
        const uint32_t state_addr = kStates[n]->addr;
        SCOPED_TRACE(testing::Message() << std::hex << state_addr);
        wram_word(wram::SpriteState + kSlot, static_cast<uint16_t>(3 + n));
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(lbl::QVR1_NorSpr01_BurlySimia_Main, from_sprite_pass()))
            stops.push_back(p.block);
        ASSERT_GT(stops.size(), 2u); // the stand-in, the main routine and the dispatcher stop first
        EXPECT_EQ(std::count(stops.begin(), stops.end(), state_addr), 1);
        EXPECT_EQ(std::count(stops.begin(), stops.end(), after_call[n]), 1);
        expect_every_yield_resumes(lbl::QVR1_NorSpr01_BurlySimia_Main, from_sprite_pass());
    }
}

} // namespace
