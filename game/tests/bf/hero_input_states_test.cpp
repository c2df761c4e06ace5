// The two plain player-controlled hero states (input sets 2 and 3): a hit
// event taken ends the frame before the input and physics steps; otherwise
// input then physics, in that order, whatever the input step's carry. Both
// entered as the dispatcher enters them.
#include "listing_check.h"
#include "routine_harness.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

class HeroInputStatesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF8D41, lbl::CODE_BF8D50});
        stub(lbl::Player_HandleHitEvents, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = hit_taken_; });
        stub(lbl::Player_ProcessInput, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = input_carry_; });
        stub(lbl::CODE_BF8584, StubReturn::kRtl);
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = 0x0010;
        e.x = 0x0010;
        e.y = 0x0004;
        return e;
    }
    bool hit_taken_ = false;
    bool input_carry_ = false;
};

TEST_F(HeroInputStatesTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF8D41", "CODE_BF8D50"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroInputStatesTest, CallOrderAndInputSet) {
    const struct {
        const KitLabel* state;
        uint16_t set;
    } states[] = {{&lbl::CODE_BF8D41, 2}, {&lbl::CODE_BF8D50, 3}};
    const struct {
        bool hit, input_carry;
        std::vector<std::string> calls;
    } rows[] = {
        {true, false, {"Player_HandleHitEvents"}},
        {false, false, {"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BF8584"}},
        {false, true, {"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BF8584"}},
    };
    for (const auto& s : states) {
        for (const auto& r : rows) {
            SCOPED_TRACE(testing::Message() << "set " << s.set << " hit " << r.hit << " input carry " << r.input_carry);
            hit_taken_ = r.hit;
            input_carry_ = r.input_carry;
            Outcome o = run_differential(*s.state, from_dispatcher());
            EXPECT_EQ(call_names(o), r.calls);
            if (o.calls.size() > 1) {
                EXPECT_EQ(o.calls[1].a, s.set);
            }
            EXPECT_EQ(o.cpu.s, 0x01FF); // the RTL (own or the physics step's) reached the sprite pass
            expect_every_yield_resumes(*s.state, from_dispatcher());
        }
    }
}

} // namespace
