// The joypad read of the level frames (CODE_80A257): the wait for the
// automatic read, held and newly pressed words, the controlling pad and the
// pause bit.
#include "routine_harness.h"
#include "wram/shared.h"

#include "snes/system/console.h"

#include <algorithm>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

uint16_t reverse16(uint16_t v) {
    uint16_t r = 0;
    for (int i = 0; i < 16; ++i) r = static_cast<uint16_t>(r | ((v >> i) & 1) << (15 - i));
    return r;
}

class LevelJoypadTest : public routine_test::RoutineTest {
protected:
    // Both pads present (the presence check's serial bits used up), the
    // automatic read `busy` master clocks from its end.
    void pads(uint16_t serial1, uint16_t serial2, uint16_t busy = 0) {
        console_init([=](ConsoleState* c) {
            c->pad1 = serial1;
            c->pad2 = serial2;
            c->serial_index1 = 16;
            c->serial_index2 = 16;
            c->auto_joypad_enable = 1;
            c->auto_joypad_busy = busy;
        });
    }
};

TEST_F(LevelJoypadTest, ControllerChoiceHeldNewAndPause) {
    struct Case {
        uint16_t mode, player, hero;
        bool pad2;
    };
    const Case cases[] = {{2, 1, 0, true},  {2, 0, 3, false}, {1, 1, 2, true}, {1, 1, 3, true}, {1, 1, 0, false},
                          {1, 0, 1, false}, {0, 1, 2, false}, {3, 1, 3, false}, {0xFFFF, 1, 2, false}};
    const uint16_t serial1 = 0x0A05, serial2 = 0x0801;
    const uint16_t joy1 = reverse16(serial1), joy2 = reverse16(serial2);
    const uint16_t old1 = static_cast<uint16_t>(joy1 & 0x00F0); // held last frame: not new
    for (const Case& c : cases) {
        for (uint16_t flags : {uint16_t{0x0000}, uint16_t{0x0041}}) {
            SCOPED_TRACE(testing::Message() << c.mode << " " << c.player << " " << c.hero << " flags " << flags);
            pads(serial1, serial2);
            wram_word(wram::JoypadState, old1);
            wram_word(wram::PlayerModeFlag, c.mode);
            wram_word(wram::ActivePlayer, c.player);
            wram_word(wram::ActiveHeroSelector, c.hero);
            wram_word(wram::GameStateFlags, flags);
            Outcome o = run_differential(lbl::CODE_80A257, Entry{});
            const uint16_t new1 = static_cast<uint16_t>(joy1 & ~old1);
            EXPECT_EQ(word(o, 0x0500), joy1);
            EXPECT_EQ(word(o, 0x0502), joy2);
            EXPECT_EQ(word(o, 0x0504), new1);
            EXPECT_EQ(word(o, 0x0506), joy2);
            EXPECT_EQ(word(o, wram::ControllingPadHeld), c.pad2 ? joy2 : joy1);
            EXPECT_EQ(word(o, wram::ControllingPadNew), c.pad2 ? joy2 : new1);
            EXPECT_EQ(o.cpu.a, flags & 0x0040);
            EXPECT_EQ(o.cpu.flag_z, (flags & 0x0040) == 0);
            EXPECT_EQ(o.cpu.flag_n, 0);
        }
    }
    pads(serial1, serial2);
    expect_every_yield_resumes(lbl::CODE_80A257, Entry{});
}

TEST_F(LevelJoypadTest, TheWaitLoopEndsWhenTheModelClearsTheBusyBit) {
    pads(0x0100, 0x0200, 0);
    const uint64_t idle = run_direct(CODE_80A257_M0X0, lbl::CODE_80A257, Entry{}).clocks;
    pads(0x0100, 0x0200, 2000);
    Outcome busy = run_direct(CODE_80A257_M0X0, lbl::CODE_80A257, Entry{});
    // Every further pass of the wait: 6 cycles and the taken branch.
    ASSERT_GT(busy.clocks, idle);
    EXPECT_EQ((busy.clocks - idle) % (7 * 6), 0u);
    EXPECT_EQ(word(busy, 0x0500), reverse16(0x0100));
    EXPECT_EQ(console->auto_joypad_busy, 0);
    // A stop inside the wait resumes there; the interpreter finishes it.
    auto stops = expect_yields_resume_at(lbl::CODE_80A257, Entry{}, {400, 900, 1500});
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x80A25Bu), stops.end());
}

} // namespace
