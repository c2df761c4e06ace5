// The rolling tyre's bounce cycle over frames through its main routine, with
// the animation engine running for real: a hero falling onto the tyre in
// state 0 starts the bounce animation $0118 and state 1; the fixture's
// script for $0118 calls the callback bank_BE_D1D2 after its first entry, which
// launches the hero still touching the tyre and sets state 2 with 8 frames
// on its countdown; the eighth frame of rest sets state 3. The contact tests,
// the hero placement and the physics, terrain and off-screen services answer
// as stubs. The callback's listing is partial: the fixture puts its steps
// where the listing leaves the cartridge's bytes (hero_contact_gap.h). The
// runs are translated ones (the routines' own tests compare them with the
// interpreter).
#include "../be/animation_engine_fixture.h"
#include "../be/hero_contact_gap.h"
#include "wram/animation.h"
#include "wram/hitbox.h"
#include "wram/sprite_tables.h"

#include <vector>

namespace {

using anim_test::kSlot; // the tyre's slot
using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;

constexpr uint16_t kHero = 2;
constexpr uint16_t kYSpeed = 0x0EF1;
constexpr uint16_t kCountdown = 0x1375;
constexpr uint16_t kBounceScript = 0xC0C0;

class RollingCycleTest : public anim_test::AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr1D_RollingTire_Main, lbl::CODE_BFDE5E, lbl::CODE_BFDE63, lbl::CODE_BFDE6F,
                      lbl::CODE_BFDF04, lbl::CODE_BFDF1A, lbl::CODE_BFDF2D, lbl::CODE_BFDF35, lbl::CODE_BFDF97,
                      lbl::CODE_BFDFAB, lbl::CODE_BFDFE1});
        const uint16_t table[] = {0xDE5E, 0xDF04, 0xDF1A, 0xDF2D, 0xDFAB};
        for (int i = 0; i < 5; ++i) rom_word(0xBFDE54 + 2 * i, table[i]);
        // Animation $0118: one entry, the callback, then 64 frames.
        rom_word(0xBE8572 + 2 * 0x0118, kBounceScript);
        rom(0xBE0000 | kBounceScript, {0x06, 0x31, 0x00, 0x81, 0xD2, 0xD1, 0xBE, 0x40, 0x32, 0x00, 0x80});
        for (unsigned n = 0; n < 40; ++n) rom_word(0xBED28E + 2 * n, static_cast<uint16_t>(0x0100 + n));
        rom(hero_contact_gap::kAt, hero_contact_gap::kBytes);
        auto contact = [this](RecompCpu* cpu) {
            cpu->flag_c = touching_ ? 1 : 0;
            cpu->wram[hitbox::OtherSpriteSlot] = touching_ ? kHero : 0x30;
            cpu->wram[hitbox::OtherSpriteSlot + 1] = 0;
        };
        stub(lbl::CODE_BFDC08, StubReturn::kRts, contact);
        stub(lbl::CODE_BFDC04, StubReturn::kRtl, contact);
        for (const KitLabel* l : {&lbl::CODE_BFDC17, &lbl::CODE_BFB12B, &lbl::Sprite_CycleCollisionFlags,
                                  &lbl::Sprite_TerrainCollisionB, &lbl::CODE_BFA575})
            stub(*l, StubReturn::kRts);
        for (const KitLabel* l : {&lbl::CODE_BFB191, &lbl::CODE_BCBCA2}) stub(*l, StubReturn::kRtl);
        wram_word(CurrentSpriteSlot, kSlot);
        wram_word(ActiveHeroSelector, 1);
        wram_word(SpriteType + kSlot, 0x001D);
        wram_word(SpriteState + kSlot, 0);
        wram_word(AnimNumber + kSlot, 0);
        wram_word(kYSpeed + kHero, 0xFF00); // falling onto the tyre, not grounded
        wram_word(SpriteCollisionFlags + kHero, 0x0001);
        wram_word(hitbox::HighY, 0x0110);
        wram_word(hitbox::CandLowY, 0x0100);
    }
    static Entry frame_entry(const Outcome* prev) {
        Entry e = prev ? routine_test::continuing(*prev) : Entry{};
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = 4 * 0x1D;
        e.dead_stack = true; // the callback is written by its effect
        return e;
    }
    bool touching_ = true;
};

TEST_F(RollingCycleTest, StatesZeroOneTwoThree) {
    Outcome o = run_translated(lbl::QVR1_NorSpr1D_RollingTire_Main, frame_entry(nullptr));
    std::vector<uint16_t> states{word(o, SpriteState + kSlot)};
    EXPECT_EQ(word(o, AnimNumber + kSlot), 0x0118);
    int launch = -1;
    for (int f = 1; f < 16; ++f) {
        o = run_translated(lbl::QVR1_NorSpr1D_RollingTire_Main, frame_entry(&o));
        states.push_back(word(o, SpriteState + kSlot));
        if (launch < 0 && states.back() == 2) {
            launch = f;
            EXPECT_EQ(word(o, kYSpeed + kHero), 0x0600);
            EXPECT_EQ(word(o, kCountdown + kSlot), 8);
            touching_ = false; // the launched hero leaves the tyre
        }
    }
    ASSERT_EQ(launch, 5); // the callback follows the script's first entry, six frames from the start
    std::vector<uint16_t> expected(states.size(), 1);
    expected[0] = 1; // state 0 ends in its first frame with the bounce
    for (size_t f = static_cast<size_t>(launch); f < expected.size(); ++f) expected[f] = f < launch + 8u ? 2 : 3;
    EXPECT_EQ(states, expected);
}

} // namespace
