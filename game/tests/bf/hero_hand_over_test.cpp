// State $0A, the run-in of a hero to the point of its hero record and the
// hand-over of the active role, on both paths (every scene mode but 3, and
// scene mode 3). Entered as the hero state dispatcher enters it. The moves by
// the velocities run for real; the steering toward the point is a stand-in
// with the steering's speed rule; the animation tick, the blink timers (which
// write collision class $C1 here), the animation start and the palette
// reload are stubs.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 4; // the second hero; the partner is in slot 2
constexpr uint16_t kPartner = 2;
constexpr uint16_t kHero = kSlot - 2;
constexpr uint16_t kX = 0x0B19 + kSlot;
constexpr uint16_t kY = 0x0BC1 + kSlot;
constexpr uint16_t kSubX = 0x0DB9 + kSlot;
constexpr uint16_t kSubY = 0x0E21 + kSlot;
constexpr uint16_t kSpeedX = 0x0E89 + kSlot;
constexpr uint16_t kSpeedY = 0x0EF1 + kSlot;
constexpr uint16_t kState = 0x1029 + kSlot;
constexpr uint16_t kClass = 0x11A1 + kSlot;
constexpr uint16_t kPointX = 0x16B9 + kHero;
constexpr uint16_t kPointY = 0x16BD + kHero;
constexpr uint16_t kSavedSpeed = 0x16C1 + kHero;

uint16_t rd(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

// The steering's speed for a signed distance d: 0, d x 256 below 4 pixels,
// else 16 x |d| but at least $0300, with the sign of d.
uint16_t steer(uint16_t d) {
    const int v = static_cast<int16_t>(d);
    if (v == 0) return 0;
    const int m = std::abs(v);
    if (m < 4) return static_cast<uint16_t>(v * 256);
    int s = m << 4;
    if (static_cast<uint16_t>(s - 0x0300) & 0x8000) s = 0x0300;
    return static_cast<uint16_t>(v < 0 ? -s : s);
}

class HeroHandOverTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF8DEA, lbl::CODE_BFAF9B, lbl::CODE_BFAFC9});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, kHero);
        stub(lbl::CODE_BFA9BF, StubReturn::kRts, [](RecompCpu* cpu) {
            wr(cpu, kSpeedX, steer(static_cast<uint16_t>(rd(cpu, kPointX) - rd(cpu, kX))));
            wr(cpu, kSpeedY, steer(static_cast<uint16_t>(rd(cpu, kPointY) - rd(cpu, kY))));
        });
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BFA44A, StubReturn::kRts, [](RecompCpu* cpu) { wr(cpu, kClass, 0x00C1); });
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_B880CE, StubReturn::kRtl);
        wram_word(kPointX, 0x0340);
        wram_word(kPointY, 0x0120);
        wram_word(kSavedSpeed, 0xFE80);
        wram_word(kState, 0x000A);
        wram_word(0x0B8D + kSlot, 0xAAAA);
        wram_word(0x0B8D + kPartner, 0xBBBB);
        wram_word(0x0D11 + kSlot, 0x0123);
        wram_word(0x14C5 + kSlot, 0x0777);
        wram_word(wram::HeroFlags + kHero, 0x00FF);
        wram_word(0x16E5, 3);
        wram_word(0x16E7, 4);
        wram_word(0x1B01, 0x0020);
        wram_word(wram::GameStateFlags, 0x0803);
        wram_word(wram::SpritePassFlags, 0x0009);
        wram_word(wram::ActiveHeroSelector, 1);
        wram_word(wram::SceneMode, 2);
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = 0x0014;
        e.y = kSlot;
        return e;
    }
    // The next frame: the state as the previous run left it, entered again
    // by the dispatcher's tail jump.
    static Entry next_frame(const Outcome& previous) {
        Entry e = routine_test::continuing(previous);
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
    void on_point() {
        wram_word(kX, 0x0340);
        wram_word(kY, 0x0120);
        wram_word(kSubX, 0x1234);
        wram_word(kSubY, 0x5678);
    }
};

TEST_F(HeroHandOverTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF8DEA", "CODE_BFAF9B", "CODE_BFAFC9"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroHandOverTest, HandOverOnThePointByPlayerMode) {
    for (uint16_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        on_point();
        wram_word(wram::PlayerModeFlag, mode);
        Outcome o = run_differential(lbl::CODE_BF8DEA, from_dispatcher());
        EXPECT_EQ(call_names(o), (Names{"CODE_BFA9BF", "Player_SetAnimation", "CODE_B880CE"}));
        EXPECT_EQ(o.calls[1].a, 5);
        EXPECT_EQ(word(o, kX), 0x0340);
        EXPECT_EQ(word(o, kY), 0x0120);
        EXPECT_EQ(word(o, kSubX), 0x8000);
        EXPECT_EQ(word(o, kSubY), 0x8000);
        EXPECT_EQ(word(o, kClass), 0x00C0);
        EXPECT_EQ(word(o, 0x16E5), 0);
        EXPECT_EQ(word(o, 0x16E7), 0);
        EXPECT_EQ(word(o, 0x0B8D + kSlot), 0xBBBB); // exchanged
        EXPECT_EQ(word(o, 0x0B8D + kPartner), 0xAAAA);
        EXPECT_EQ(word(o, wram::ActiveHeroSelector), 2);
        EXPECT_EQ(word(o, wram::GameStateFlags), 0x0802);
        EXPECT_EQ(word(o, wram::HeroFlags + kHero), 0x00F7);
        EXPECT_EQ(word(o, kSpeedX), 0xFE80);
        EXPECT_EQ(word(o, kSpeedY), 0x0A00);
        EXPECT_EQ(word(o, 0x1B01), 0);
        EXPECT_EQ(word(o, kState), mode == 1 ? 0x53 : 0x01);
        EXPECT_EQ(word(o, wram::SpritePassFlags), mode == 1 ? 3 : 0);
        EXPECT_EQ(word(o, 0x1375 + kSlot), mode == 1 ? 0x0123 : 0);
        EXPECT_EQ(word(o, 0x14C5 + kSlot), mode == 1 ? 0 : 0x0777);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF8DEA, from_dispatcher());
    }
}

TEST_F(HeroHandOverTest, SelectorTradesOneAndTwoAndKeepsZero) {
    // Both paths: SceneMode 3 with the partner in animation $0F hands over
    // to state $2B.
    const struct {
        uint16_t in, out, scene;
    } rows[] = {{1, 2, 2}, {2, 1, 2}, {0, 0, 2}, {3, 0, 2}, {2, 1, 3}, {0, 0, 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "selector " << r.in << " scene mode " << r.scene);
        on_point();
        wram_word(wram::ActiveHeroSelector, r.in);
        wram_word(wram::SceneMode, r.scene);
        wram_word(0x16AD + kPartner - 2, r.scene == 3 ? 0x0F : 0x00);
        Outcome o = run_differential(lbl::CODE_BF8DEA, from_dispatcher());
        EXPECT_EQ(word(o, wram::ActiveHeroSelector), r.out);
        EXPECT_EQ(word(o, kState), r.scene == 3 ? 0x2B : 0x01);
        EXPECT_EQ(word(o, 0x0B8D + kSlot), 0xBBBB);
    }
}

TEST_F(HeroHandOverTest, TwoPixelsShortArrivesThenHandsOverNextFrame) {
    wram_word(kX, 0x033E); // 2 pixels short on x
    wram_word(kY, 0x0121); // 1 pixel above on y
    wram_word(kSubX, 0x0000);
    wram_word(kSubY, 0x0000);
    Outcome o = run_differential(lbl::CODE_BF8DEA, from_dispatcher());
    EXPECT_EQ(call_names(o), (Names{"CODE_BFA9BF", "Anim_Advance", "CODE_BFA44A"}));
    EXPECT_EQ(word(o, kSpeedX), 0x0200);
    EXPECT_EQ(word(o, kSpeedY), 0xFF00);
    EXPECT_EQ(word(o, kX), 0x0340);
    EXPECT_EQ(word(o, kY), 0x0120);
    EXPECT_EQ(word(o, kClass), 0); // even though the blink timers wrote $C1
    EXPECT_EQ(word(o, kState), 0x000A);
    expect_every_yield_resumes(lbl::CODE_BF8DEA, from_dispatcher());
    Outcome n = run_differential(lbl::CODE_BF8DEA, next_frame(o));
    EXPECT_EQ(word(n, kState), 0x0001);
    EXPECT_EQ(word(n, kClass), 0x00C0);
    // 2 pixels past on x and 1 below on y: the speeds point back, and their
    // magnitudes ($0200, $0100) keep the run-in going.
    wram_word(kX, 0x0342);
    wram_word(kY, 0x011F);
    o = run_differential(lbl::CODE_BF8DEA, from_dispatcher());
    EXPECT_EQ(word(o, kSpeedX), 0xFE00);
    EXPECT_EQ(word(o, kSpeedY), 0x0100);
    EXPECT_EQ(word(o, kState), 0x000A);
    EXPECT_EQ(word(o, kClass), 0);
}

TEST_F(HeroHandOverTest, PartnerCheckNeverHoldsTheHandOverBack) {
    // Partner animation $0C with any state, or another animation: the
    // arrival test decides alone.
    const struct {
        uint16_t animation, state;
    } rows[] = {{0x0C, 0x0C}, {0x0C, 0x09}, {0x0C, 0x05}, {0x0C, 0x00}, {0x0F, 0x05}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "animation " << r.animation << " state " << r.state);
        on_point();
        wram_word(0x16AD + kPartner - 2, r.animation);
        wram_word(0x1029 + kPartner, r.state);
        Outcome o = run_differential(lbl::CODE_BF8DEA, from_dispatcher());
        EXPECT_EQ(word(o, kState), 0x01);
    }
    expect_every_yield_resumes(lbl::CODE_BF8DEA, from_dispatcher());
}

TEST_F(HeroHandOverTest, SceneMode3WaitsForThePartnersAnimation0F) {
    wram_word(wram::SceneMode, 3);
    wram_word(wram::PlayerModeFlag, 1);
    on_point();
    wram_word(0x16AD + kPartner - 2, 0x0E);
    Outcome o = run_differential(lbl::CODE_BF8DEA, from_dispatcher());
    EXPECT_EQ(call_names(o), (Names{"CODE_BFA9BF", "Anim_Advance", "CODE_BFA44A"}));
    EXPECT_EQ(word(o, kClass), 0x00C1); // left as the blink timers leave it
    EXPECT_EQ(word(o, kState), 0x000A);
    expect_every_yield_resumes(lbl::CODE_BF8DEA, from_dispatcher());

    wram_word(0x16AD + kPartner - 2, 0x0F);
    wram_word(kClass, 0x0055);
    o = run_differential(lbl::CODE_BF8DEA, from_dispatcher());
    EXPECT_EQ(call_names(o), (Names{"CODE_BFA9BF", "Player_SetAnimation", "CODE_B880CE"}));
    EXPECT_EQ(o.calls[1].a, 0x60);
    EXPECT_EQ(word(o, kSubX), 0x1234); // position, class and action words unchanged
    EXPECT_EQ(word(o, kClass), 0x0055);
    EXPECT_EQ(word(o, 0x16E5), 3);
    EXPECT_EQ(word(o, 0x1B01), 0x0020);
    EXPECT_EQ(word(o, kSpeedX), 0xFE80);
    EXPECT_EQ(word(o, kSpeedY), 0x0080);
    EXPECT_EQ(word(o, kState), 0x56);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 3);
    EXPECT_EQ(word(o, 0x0B8D + kSlot), 0xBBBB);
    EXPECT_EQ(word(o, wram::ActiveHeroSelector), 2);
    expect_every_yield_resumes(lbl::CODE_BF8DEA, from_dispatcher());

    // Partner in $0F but the hero one pixel off: still running in.
    wram_word(kX, 0x0341);
    o = run_differential(lbl::CODE_BF8DEA, from_dispatcher());
    EXPECT_EQ(word(o, kState), 0x000A);
    wram_word(wram::PlayerModeFlag, 0);
    on_point();
    o = run_differential(lbl::CODE_BF8DEA, from_dispatcher());
    EXPECT_EQ(word(o, kState), 0x2B);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 0);
}

} // namespace
