// The fuel can (type $5C) and the body of types $59 and $62: the can's
// saturating refill, its sound and despawn, the off-screen check without a
// pick-up; the pearl's calls whatever its contact test says.
#include "line_platform_fixture.h"

namespace {

using namespace line_platform_test;
using namespace wram;
using namespace wram::line_platform;
using routine_test::word;

// Each frame runs the pick-up routine once, with the hitbox, contact and sound calls replaced by
// stubs, so the contact result comes from contact_ alone.
class FuelCanTest : public LinePlatformTest {
protected:
    void SetUp() override {
        LinePlatformTest::SetUp();
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        // The carry flag is the contact answer. The stub reads contact_ when it is called, so a
        // test can change it after SetUp.
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = contact_ ? 1 : 0; });
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        wram_word(SpriteType + kSlot, 0x005C);
    }
    Outcome frame(uint16_t fuel, uint16_t amount) {
        wram_word(FuelCounter, fuel);
        wram_word(CanAmount + kSlot, amount);
        return run_translated(lbl::CODE_B6B054, main_entry());
    }
    bool contact_ = true;
};

TEST_F(FuelCanTest, RefillSaturatesAtA000) {
    const struct {
        // 0x9C00 + 0x0800 = 0xA400 is cut to 0xA000, while 0x9FFF + 1 reaches it exactly. 0x0001 +
        // 0xFFFF wraps to 0 in 16 bits, so a compare of the sum alone would miss it: the carry has
        // to saturate too.
        uint16_t fuel, amount, out;
    } cases[] = {{0x9000, 0x0800, 0x9800}, {0x9C00, 0x0800, 0xA000}, {0xA000, 0x0001, 0xA000},
                 {0x0001, 0xFFFF, 0xA000}, {0x1234, 0x0000, 0x1234}, {0x9FFF, 0x0001, 0xA000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fuel * 0x10000 + c.amount);
        Outcome o = frame(c.fuel, c.amount);
        EXPECT_EQ(word(o, FuelCounter), c.out);
        // Must stop the test on a mismatch, because the checks below index the recorded calls.
        ASSERT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "Sound_QueueSFX_Alt2_Far",
                                        "Sprite_Despawn"}));
        EXPECT_EQ(o.calls[1].a, 0x0041);
        EXPECT_EQ(o.calls[2].a, 0x0031);
        EXPECT_EQ(slot(o, SpriteType), 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(FuelCanTest, WithoutContactOnlyTheOffScreenCheck) {
    contact_ = false;
    Outcome o = frame(0x1000, 0x0800);
    EXPECT_EQ(word(o, FuelCounter), 0x1000);
    EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BDF4EE"}));
    EXPECT_EQ(slot(o, SpriteType), 0x005C);
    EXPECT_EQ(o.cpu.s, 0x01FF);  // the check's far return ends the frame
}

TEST_F(FuelCanTest, TheCallSitesOfThePickUp) {
    std::vector<uint32_t> rets;
    // These stubs replace the earlier ones and record the return address that each far call
    // pushed.
    stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl,
         [&rets, this](RecompCpu* cpu) { rets.push_back(pushed_return(cpu, true)); });
    stub(lbl::Sprite_Despawn, StubReturn::kRtl, [&rets, this](RecompCpu* cpu) { rets.push_back(pushed_return(cpu, true)); });
    frame(0, 0x0100);
    // The addresses are 4 apart, the length of one JSL, so the despawn call directly follows the
    // sound call. Compare before the yield runs below, which execute the routine again and can
    // append to rets.
    EXPECT_EQ(rets, (std::vector<uint32_t>{0xB6B081, 0xB6B085}));
    const auto points = yield_points(lbl::CODE_B6B054, main_entry());
    ASSERT_GT(points.size(), 1u); // every block is a stop
    EXPECT_EQ(points[0].block, 0xB6B054u);
    expect_every_yield_resumes(lbl::CODE_B6B054, main_entry());
}

TEST_F(FuelCanTest, PearlFliesOnAfterAHit) {
    for (bool hit : {true, false}) {
        SCOPED_TRACE(hit);
        stub(lbl::CODE_BFC6EE, StubReturn::kRtl, [hit](RecompCpu* cpu) { cpu->flag_c = hit ? 1 : 0; });
        // A near return, unlike its neighbours: it pops two bytes instead of three, and a mismatch
        // with the call would leave S off 0x01FF.
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts);
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        for (uint16_t type : {0x59, 0x62}) {
            Entry e = main_entry();
            // X enters as 0x164 or 0x188, and the calls must be the same for both.
            e.x = 4 * type;
            Outcome o = run_translated(lbl::CODE_B6B087, e);
            EXPECT_EQ(call_names(o), (Names{"CODE_BFC6EE", "Sprite_ApplyVelocity_Map", "CODE_BDF421"}));
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

} // namespace
