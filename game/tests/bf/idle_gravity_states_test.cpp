// The idle and gravity state routines: the idle states change nothing, the
// two gravity states call their steps in order with the documented return
// addresses, and the X the dispatcher leaves does not matter.
#include "state_routine_fixture.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace state_test;

class IdleGravityStatesTest : public StateRoutineTest {
protected:
    void SetUp() override {
        StateRoutineTest::SetUp();
        rom_listings({lbl::CODE_BFF65D, lbl::CODE_BFF65E, lbl::CODE_BFF65F, lbl::CODE_BFF660, lbl::CODE_BFF661,
                      lbl::CODE_BFF66C});
        slot_word(wram::SpriteXPos, 0x0123);
        slot_word(wram::SpriteYSpeed, 0xFF00);
    }
};

TEST_F(IdleGravityStatesTest, IdleStatesChangeNothing) {
    for (const KitLabel* label : {&lbl::CODE_BFF65D, &lbl::CODE_BFF65E, &lbl::CODE_BFF65F, &lbl::CODE_BFF660}) {
        SCOPED_TRACE(label->name);
        Entry e = state_entry(0x21);
        e.flags = 0x81; // N and C as the dispatcher left them
        Outcome o = run_differential(*label, e);
        EXPECT_EQ(o.cpu.a, 0x42);
        EXPECT_EQ(o.cpu.x, 0x42);
        EXPECT_EQ(o.cpu.y, kSlot);
        EXPECT_TRUE(o.cpu.flag_n && o.cpu.flag_c);
        EXPECT_EQ(slot(o, wram::SpriteXPos), 0x0123);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0xFF00);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(*label, e);
    }
}

TEST_F(IdleGravityStatesTest, GravityStatesCallTheirStepsInOrder) {
    stub_motion_callees();
    uint32_t pushed = 0; // what the long call left above S: bank, high, low
    stub(lbl::CODE_BFB18C, StubReturn::kRtl, [&pushed](RecompCpu* cpu) {
        pushed = 0;
        for (int i = 3; i >= 1; --i) pushed = pushed << 8 | kit_rd8(cpu, static_cast<uint16_t>(cpu->s + i));
    });
    const struct {
        const KitLabel* label;
        std::vector<std::string> calls;
    } rows[] = {
        {&lbl::CODE_BFF661, {"CODE_BFB12B", "CODE_BFB18C", "Sprite_ApplyVelocity"}},
        {&lbl::CODE_BFF66C, {"CODE_BFB12B", "CODE_BFB18C", "Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB"}},
    };
    for (const auto& r : rows) {
        for (uint16_t x : {uint16_t{0x0044}, uint16_t{0x7FFE}}) {
            SCOPED_TRACE(r.label->name);
            Entry e = state_entry();
            e.x = x;
            Outcome o = run_differential(*r.label, e);
            EXPECT_EQ(call_names(o), r.calls);
            // The long call pushes $BF and the address of its own last byte.
            ASSERT_GE(o.calls.size(), 2u);
            EXPECT_EQ(o.calls[1].s, 0x01FA);
            EXPECT_EQ(pushed, r.label == &lbl::CODE_BFF661 ? 0xBFF667u : 0xBFF672u);
            for (size_t i = 0; i < o.calls.size(); ++i) {
                if (i != 1) {
                    EXPECT_EQ(o.calls[i].s, 0x01FB);
                }
            }
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
        expect_every_yield_resumes(*r.label, state_entry());
    }
}

} // namespace
