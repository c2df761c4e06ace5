// Joypad reading of the stand-alone screens (CODE_80C157) and the presence
// check (CODE_80C0F8), translated against the listed bytes interpreted.
#include "routine_harness.h"
#include "wram/shared.h"

#include "interp/scheduler.h"
#include "snes/system/console.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;

uint16_t reverse16(uint16_t v) {
    uint16_t r = 0;
    for (int i = 0; i < 16; ++i) r = static_cast<uint16_t>(r | ((v >> i) & 1) << (15 - i));
    return r;
}

class JoypadTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80C0F8, lbl::CODE_80C157});
    }
    // Both pads answer the presence check (their serial bits are used up).
    void pads(uint16_t serial1, uint16_t serial2, bool present1 = true, bool present2 = true) {
        console_init([=](ConsoleState* c) {
            c->pad1 = serial1;
            c->pad2 = serial2;
            c->serial_index1 = present1 ? 16 : 0;
            c->serial_index2 = present2 ? 16 : 0;
        });
    }
    // The joypad read yields at its entry under the scheduler, so its
    // translated body runs outside it (run_direct).
    Outcome differential(const KitLabel& l, RecompVariant v, const Entry& e) {
        Outcome i = run_interpreted(l, e);
        Outcome t = v == CODE_80C157_M0X0 ? run_direct(v, l, e) : run_translated(l, e);
        expect_same_state(i, t, l.name, v != CODE_80C157_M0X0);
        return t;
    }
};

TEST_F(JoypadTest, HeldNewAndTheControllingPad) {
    struct Case {
        uint16_t mode, player, hero;
        bool pad2;
        bool reading = false; // called while the automatic read is still busy: the routine waits for it
    };
    const Case cases[] = {{0, 1, 2, false},       {2, 1, 0, true},  {2, 0, 2, false}, {1, 0, 2, true},
                          {1, 0, 1, false},       {1, 1, 3, true},  {3, 1, 2, false},
                          {2, 1, 0, true, true}};
    const uint16_t serial1 = 0x0A05, serial2 = 0x0801; // twelve buttons, bits 12-15 clear
    const uint16_t joy1 = reverse16(serial1), joy2 = reverse16(serial2);
    bool reading = false;
    // Just after the start of the vertical blank, as the NMI's frame leaves
    // it: the automatic read runs for its whole length from there.
    console_init([&reading](ConsoleState* c) {
        if (!reading) return;
        c->auto_joypad_enable = 1;
        c->vpos = kVblankLine;
        c->hpos = 4;
        c->in_vblank = 1;
        c->auto_joypad_busy = kAutoJoypadClocks - 4;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.player << " " << c.hero << (c.reading ? " reading" : ""));
        reading = c.reading;
        pads(serial1, serial2);
        wram_word(wram::JoypadState, 0x0040 | (joy1 & 0x00F0)); // some of pad 1's buttons already held
        wram_word(wram::PlayerModeFlag, c.mode);
        wram_word(wram::ActivePlayer, c.player);
        wram_word(wram::ActiveHeroSelector, c.hero);
        Outcome o = differential(lbl::CODE_80C157, CODE_80C157_M0X0, Entry{});
        const uint16_t new1 = joy1 & ~(0x0040 | (joy1 & 0x00F0)) & joy1;
        EXPECT_EQ(word(o, 0x0500), joy1);
        EXPECT_EQ(word(o, 0x0502), joy2);
        EXPECT_EQ(word(o, 0x0504), static_cast<uint16_t>((joy1 ^ (0x0040 | (joy1 & 0x00F0))) & joy1));
        EXPECT_EQ(word(o, 0x0506), joy2) << "nothing held before";
        EXPECT_EQ(word(o, wram::ControllingPadHeld), c.pad2 ? joy2 : joy1);
        EXPECT_EQ(word(o, wram::ControllingPadNew), c.pad2 ? joy2 : new1);
        EXPECT_EQ(o.cpu.a, c.pad2 ? joy2 : new1);
        EXPECT_EQ(o.cpu.x, c.pad2 ? 2 : 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (c.reading) {
            EXPECT_EQ(console->auto_joypad_busy, 0) << "returns once the automatic read is done";
        }
    }
}

TEST_F(JoypadTest, AnAbsentPadReadsAsNoButtons) {
    // Pad 2 has no strobe behind it: its serial read gives 0.
    pads(0x0001, 0x0F0F & 0x0FFF, true, false);
    wram_word(wram::PlayerModeFlag, 2);
    wram_word(wram::ActivePlayer, 1);
    Outcome o = differential(lbl::CODE_80C157, CODE_80C157_M0X0, Entry{});
    EXPECT_EQ(word(o, 0x0500), reverse16(0x0001));
    EXPECT_EQ(word(o, 0x0502), 0);
    EXPECT_EQ(word(o, 0x0506), 0);
    EXPECT_EQ(word(o, wram::ControllingPadHeld), 0);
    EXPECT_EQ(word(o, wram::ControllingPadNew), 0);
}

TEST_F(JoypadTest, ANonStandardSignatureTakesSixteenReads) {
    wram_word(wram::JoypadState, 0x8001);     // signature bit 0: not a standard pad
    wram_word(wram::JoypadState + 4, 0x8000);
    wram_word(wram::JoypadState + 2, 0x4000); // pad 2: one read, answered
    wram_word(wram::JoypadState + 6, 0x4000);
    console_init([](ConsoleState* c) { c->serial_index2 = 16; });
    Outcome o = differential(lbl::CODE_80C0F8, CODE_80C0F8_M0X0, Entry{});
    EXPECT_EQ(word(o, 0x0500), 0);
    EXPECT_EQ(word(o, 0x0504), 0);
    EXPECT_EQ(word(o, 0x0502), 0x4000);
    EXPECT_EQ(word(o, 0x0506), 0x4000);
    EXPECT_EQ(console->serial_index1, 16) << "sixteen reads of port 1";
    EXPECT_EQ(o.cpu.y, 0);
}

TEST_F(JoypadTest, UnderTheSchedulerTheReadYieldsToTheInterpreter) {
    pads(0x0234, 0x0321);
    Entry e;
    e.scheduler = true;
    Outcome o = run_direct(CODE_80C157_M0X0, lbl::CODE_80C157, e);
    EXPECT_EQ(o.result, kRecompYield);
    EXPECT_EQ(g_sched.yield_pc, 0x80C157u);
    EXPECT_EQ(word(o, 0x0500), 0) << "nothing written before the yield";
    // The scheduler then runs the routine in the interpreter: the same words
    // as the translated body gives without the scheduler.
    Outcome bridged = run_interpreted(lbl::CODE_80C157, Entry{});
    Outcome direct = run_direct(CODE_80C157_M0X0, lbl::CODE_80C157, Entry{});
    EXPECT_EQ(word(bridged, 0x0500), reverse16(0x0234));
    EXPECT_EQ(word(direct, 0x0500), reverse16(0x0234));
    EXPECT_EQ(word(bridged, wram::ControllingPadNew), word(direct, wram::ControllingPadNew));
}

} // namespace
