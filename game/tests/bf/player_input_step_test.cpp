// The hero's input step Player_ProcessInput: which handler of each button
// group runs and in which order, the pad it takes the buttons from, the
// copies it keeps, the hero-switch result in the carry, the return
// addresses of its call sites and its yields. Every handler is a stub
// here.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <map>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kUp = 0x0800, kDown = 0x0400, kLeft = 0x0200, kRight = 0x0100, kA = 0x0080, kB = 0x8000,
                   kX = 0x0040, kY = 0x4000, kL = 0x0020, kR = 0x0010, kSelect = 0x2000, kStart = 0x1000;

const KitLabel* const kHandlers[] = {
    &lbl::CODE_BFB38A, &lbl::CODE_BFB3FE, &lbl::CODE_BFC1A1, &lbl::CODE_BFB5AE, &lbl::CODE_BFB6C5,
    &lbl::CODE_BFC18A, &lbl::CODE_BFB830, &lbl::CODE_BFB8DD, &lbl::CODE_BFC1B9, &lbl::CODE_BFBBF4,
    &lbl::CODE_BFBC4B, &lbl::CODE_BFBC06, &lbl::CODE_BFBEE8, &lbl::CODE_BFBEEA, &lbl::CODE_BFBF86,
    &lbl::CODE_BFBEEC,
};

// A hero switch as the switch routine makes it: result 1, no buttons left.
void hero_switch(RecompCpu* cpu) {
    cpu->wram[wram::HeroSwitchResult] = 1;
    cpu->wram[wram::HeroSwitchResult + 1] = 0;
    for (uint16_t a : {wram::PadHeldButtons, wram::PadNewButtons}) cpu->wram[a] = cpu->wram[a + 1] = 0;
}

class PlayerInputStepTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::Player_ProcessInput);
        for (const KitLabel* h : kHandlers)
            stub(*h, StubReturn::kRts, [this, h](RecompCpu* cpu) {
                returns_[h->name] = static_cast<uint16_t>(cpu->wram[cpu->s + 1] | cpu->wram[cpu->s + 2] << 8);
            });
        wram_word(wram::HeroSwitchLatch, 0x00FF);
        wram_word(wram::HeroFlags + 2, 0x0207);
        wram_word(wram::HeroSwitchResult, 0x0001); // a previous step's switch
        wram_word(wram::ActivePlayer, 0);
        entry.a = 0x0005;
        entry.x = 0x0F0F;
        entry.y = 0x7777;
    }
    // The pads' held and new words (pad 1, pad 2) and the hero index.
    void pads(uint16_t held1, uint16_t new1, uint16_t held2 = 0, uint16_t new2 = 0, uint16_t hero = 2) {
        wram_word(wram::JoypadState, held1);
        wram_word(wram::JoypadState + 2, held2);
        wram_word(wram::JoypadState + 4, new1);
        wram_word(wram::JoypadState + 6, new2);
        wram_word(wram::HeroIndex, hero);
    }
    Outcome run() {
        returns_.clear();
        return run_differential(lbl::Player_ProcessInput, entry);
    }
    Entry entry;
    std::map<std::string, uint16_t> returns_;
};

TEST_F(PlayerInputStepTest, RunsOneHandlerPerGroupInItsOrder) {
    struct Case {
        uint16_t held;
        Names names;
    };
    const Case cases[] = {
        {0, {"CODE_BFC1A1", "CODE_BFC18A", "CODE_BFC1B9", "CODE_BFBC06"}},
        {kUp | kDown, {"CODE_BFB38A", "CODE_BFC18A", "CODE_BFC1B9", "CODE_BFBC06"}},
        {kDown, {"CODE_BFB3FE", "CODE_BFC18A", "CODE_BFC1B9", "CODE_BFBC06"}},
        {kLeft | kRight, {"CODE_BFC1A1", "CODE_BFB5AE", "CODE_BFC1B9", "CODE_BFBC06"}},
        {kRight | kUp, {"CODE_BFB38A", "CODE_BFB6C5", "CODE_BFC1B9", "CODE_BFBC06"}},
        {kA | kB | kX | kY,
         {"CODE_BFC1A1", "CODE_BFC18A", "CODE_BFB830", "CODE_BFB8DD", "CODE_BFBBF4", "CODE_BFBC4B"}},
        {kL | kR | kSelect | kStart,
         {"CODE_BFC1A1", "CODE_BFC18A", "CODE_BFC1B9", "CODE_BFBC06", "CODE_BFBEE8", "CODE_BFBEEA", "CODE_BFBF86",
          "CODE_BFBEEC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held $" << std::hex << c.held);
        pads(c.held, 0x1234);
        Outcome o = run();
        EXPECT_EQ(call_names(o), c.names);
        EXPECT_EQ(word(o, wram::HeroInputSet), 5);
        EXPECT_EQ(word(o, wram::HeroSwitchResult), 0);
        EXPECT_EQ(word(o, wram::PadHeldButtons), c.held);
        EXPECT_EQ(word(o, wram::PadNewButtons), 0x1234);
        EXPECT_EQ(word(o, wram::HeroHeldButtons + 2), c.held);
        EXPECT_EQ(word(o, wram::HeroNewButtons + 2), 0x1234);
        EXPECT_EQ(word(o, wram::HeroFlags + 2), 0x0203); // run flag cleared
        EXPECT_EQ(word(o, wram::HeroSwitchLatch), (c.held & kSelect) ? 0x00FF : 0x00BF);
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.a, 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        // Y = HeroIndex reaches the first handler.
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(o.calls[0].y, 2);
    }
}

TEST_F(PlayerInputStepTest, KnownCallSitesPushTheirOwnReturnAddresses) {
    pads(kA | kB | kY | kL | kR | kSelect | kStart, 0);
    run();
    const std::map<std::string, uint16_t> sites = {
        {"CODE_BFC1A1", 0xB304}, {"CODE_BFC18A", 0xB31F}, {"CODE_BFB830", 0xB329}, {"CODE_BFB8DD", 0xB333},
        {"CODE_BFBC4B", 0xB34C}, {"CODE_BFBEE8", 0xB35B}, {"CODE_BFBEEA", 0xB365}, {"CODE_BFBF86", 0xB36F},
        {"CODE_BFBEEC", 0xB384},
    };
    for (const auto& [name, ret] : sites) EXPECT_EQ(returns_[name], ret) << name;
    pads(kUp | kLeft | kX, 0);
    run();
    EXPECT_EQ(returns_["CODE_BFC1B9"], 0xB338);
    // The calls whose sites follow from the reconstructed bytes.
    const std::map<std::string, uint16_t> others = {
        {"CODE_BFB38A", 0xB2F3}, {"CODE_BFB5AE", 0xB30E}, {"CODE_BFBBF4", 0xB342}, {"CODE_BFBC06", 0xB351}};
    for (const auto& [name, ret] : others) EXPECT_EQ(returns_[name], ret) << name;
}

TEST_F(PlayerInputStepTest, AHeroSwitchEmptiesTheButtonsOfTheLaterGroupsAndSetsTheCarry) {
    // By Select: only the Start test is left, and it finds nothing.
    stub(lbl::CODE_BFBF86, StubReturn::kRts, hero_switch);
    pads(kSelect | kStart | kB, 0x2000);
    Outcome o = run();
    EXPECT_EQ(call_names(o), (Names{"CODE_BFC1A1", "CODE_BFC18A", "CODE_BFB8DD", "CODE_BFBC06", "CODE_BFBF86"}));
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(o.cpu.a, 0);
    EXPECT_EQ(word(o, wram::HeroSwitchLatch), 0x00FF);
    // The record keeps the words the step copied.
    EXPECT_EQ(word(o, wram::HeroHeldButtons + 2), kSelect | kStart | kB);
    EXPECT_EQ(word(o, wram::HeroNewButtons + 2), 0x2000);

    // By A: the later groups run their not-held handlers and the latch is
    // released in the same step.
    stub(lbl::CODE_BFB830, StubReturn::kRts, hero_switch);
    pads(kA | kB | kY | kSelect, 0x0080);
    o = run();
    EXPECT_EQ(call_names(o), (Names{"CODE_BFC1A1", "CODE_BFC18A", "CODE_BFB830", "CODE_BFC1B9", "CODE_BFBC06"}));
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(word(o, wram::HeroSwitchLatch), 0x00BF);
}

TEST_F(PlayerInputStepTest, PadPerHeroModeTakesTheActiveHerosPadAndMergesTheHelpingButtons) {
    struct Case {
        uint16_t selector, help, mount;
        uint16_t held, fresh; // expected words of the controlling pad
        int pad;              // the controlling pad
    };
    // Pad 1 holds Left and has Up new; pad 2 holds Select, A and Right, with A new.
    const Case cases[] = {
        {1, 0, 0, kLeft, kUp, 0},
        {1, 1, 0, kLeft | kSelect | kA, kUp | kA, 0},
        {1, 1, 0x0006, kLeft | kSelect, kUp, 0},
        {2, 0, 0, kSelect | kA | kRight, kA, 1},
        {2, 0x8000, 0, kSelect | kA | kRight, kA, 1}, // pad 1 has neither Select nor A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selector " << c.selector << " help " << c.help << " mount " << c.mount);
        pads(kLeft, kUp, kSelect | kA | kRight, kA);
        wram_word(wram::PlayerModeFlag, 1);
        wram_word(wram::ActivePlayer, 1 - (c.selector >> 1)); // the step rewrites it
        wram_word(wram::ActiveHeroSelector, c.selector);
        wram_word(wram::PadHelpOptions, c.help);
        wram_word(wram::HeroInputWords + 2, c.mount);
        Outcome o = run();
        EXPECT_EQ(word(o, wram::ActivePlayer), c.pad);
        EXPECT_EQ(word(o, wram::PadHeldButtons), c.held);
        EXPECT_EQ(word(o, wram::PadNewButtons), c.fresh);
        EXPECT_EQ(word(o, wram::HeroHeldButtons + 2), c.held);
        EXPECT_EQ(word(o, wram::HeroNewButtons + 2), c.fresh);
        // The merged bits stay in the controlling pad's own words.
        EXPECT_EQ(word(o, wram::JoypadState + 2 * c.pad), c.held);
        EXPECT_EQ(word(o, wram::JoypadState + 4 + 2 * c.pad), c.fresh);
    }
    // Outside that mode dp $44 is used as the game flow left it.
    pads(kLeft, kUp, kRight, kA);
    wram_word(wram::PlayerModeFlag, 2);
    wram_word(wram::ActiveHeroSelector, 1);
    wram_word(wram::ActivePlayer, 1);
    Outcome o = run();
    EXPECT_EQ(word(o, wram::PadHeldButtons), kRight);
    EXPECT_EQ(word(o, wram::PadNewButtons), kA);
}

TEST_F(PlayerInputStepTest, ResumesFromEveryYield) {
    const uint16_t helped = 1;
    wram_word(wram::PlayerModeFlag, 1);
    wram_word(wram::PadHelpOptions, helped);
    for (uint16_t held : {uint16_t(kUp | kLeft | kA | kB | kY | kSelect | kStart), uint16_t(kDown | kRight | kX | kL | kR),
                          uint16_t(0)}) {
        SCOPED_TRACE(held);
        pads(held, 0, kSelect | kA, kSelect);
        expect_every_yield_resumes(lbl::Player_ProcessInput, entry);
    }
}

} // namespace
