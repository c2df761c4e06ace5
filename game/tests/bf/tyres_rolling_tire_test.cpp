// The rolling tyre's main and state 0: the five table words reach the five
// state routines with Y = the slot and A = X = 2 x state; state 0 goes on
// to the contact response on contact and to the movement step otherwise.
// The state routines of the other states answer as stubs.
#include "tyres_fixture.h"
#include "wram/hitbox.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using namespace tyres;
using namespace wram;
using Names = std::vector<std::string>;

constexpr uint16_t kTyre = 0x1A;

class RollingTireTest : public TyresTest {
protected:
    void SetUp() override {
        TyresTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr1D_RollingTire_Main, lbl::CODE_BFDE5E});
        const uint16_t table[] = {0xDE5E, 0xDF04, 0xDF1A, 0xDF2D, 0xDFAB};
        for (int i = 0; i < 5; ++i) rom_word(0xBFDE54 + 2 * i, table[i]);
        for (const KitLabel* l : {&lbl::CODE_BFDF04, &lbl::CODE_BFDF1A, &lbl::CODE_BFDF2D, &lbl::CODE_BFDFAB,
                                  &lbl::CODE_BFDE63, &lbl::CODE_BFDE6F})
            stub(*l, StubReturn::kRtl);
        stub(lbl::CODE_BFDC08, StubReturn::kRts, [this](RecompCpu* cpu) {
            cpu->flag_c = touching_ ? 1 : 0;
            cpu->wram[hitbox::OtherSpriteSlot] = touching_ ? 2 : 0;
        });
        current(kTyre);
        slot_word(SpriteType, 0x001D);
    }
    Entry entry() const { return from_sprite_pass(0x1D); }
    bool touching_ = false;
};

TEST_F(RollingTireTest, EachTableWordReachesItsState) {
    const char* names[] = {"CODE_BFDC08", "CODE_BFDF04", "CODE_BFDF1A", "CODE_BFDF2D", "CODE_BFDFAB"};
    for (uint16_t state = 0; state < 5; ++state) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        Outcome o = run_differential(lbl::QVR1_NorSpr1D_RollingTire_Main, entry());
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(call_names(o)[0], names[state]);
        if (state > 0) {
            EXPECT_EQ(o.calls[0].y, kTyre);
            EXPECT_EQ(o.calls[0].x, 2 * state);
            EXPECT_EQ(o.calls[0].a, 2 * state);
            EXPECT_EQ(o.calls[0].s, 0x01FC); // the sprite pass's frame handed on
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::QVR1_NorSpr1D_RollingTire_Main, entry());
    }
}

TEST_F(RollingTireTest, StateZeroContinuesByTheContactTest) {
    for (bool touching : {true, false}) {
        SCOPED_TRACE(touching);
        touching_ = touching;
        Outcome o = run_differential(lbl::QVR1_NorSpr1D_RollingTire_Main, entry());
        EXPECT_EQ(call_names(o), (Names{"CODE_BFDC08", touching ? "CODE_BFDE6F" : "CODE_BFDE63"}));
        EXPECT_EQ(o.calls[1].s, 0x01FC);
        EXPECT_EQ(word(o, hitbox::OtherSpriteSlot), touching ? 2 : 0);
        EXPECT_EQ(slot(o, SpriteState), 0);
        expect_every_yield_resumes(lbl::QVR1_NorSpr1D_RollingTire_Main, entry());
    }
}

} // namespace
