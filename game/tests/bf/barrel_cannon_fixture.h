// Fixture of the barrel cannon: a barrel in slot $30 with the first hero at
// slot 2 inside, the state table at $BF:E34D in the order the stored state
// values imply (0 start-up, 1 entry, 2 hold, 3 turning, 4 firing, 5 wait,
// 6 turn-back, 7 idle, 8 spinning, 9 timed, 10 swinging, 11 pause), word
// helpers for the stubs, and the entries of the sprite pass and of a JSR.
#pragma once

#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>

namespace barrel_test {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

inline constexpr uint16_t kBarrel = 0x30;
inline constexpr uint16_t kHero = 2;

// Barrel slot words.
inline constexpr uint16_t kState = 0x1029, kXPos = 0x0B19, kYPos = 0x0BC1, kXSpeed = 0x0E89, kYSpeed = 0x0EF1,
                          kSpeed = 0x0F25, kYTarget = 0x0F8D, kHome = 0x1375, kExtents = 0x13E9, kBits = 0x145D,
                          kAim = 0x1491, kDirs = 0x14C5, kTimer = 0x14F9, kCarried = 0x152D, kWait = 0x1561,
                          kFrame = 0x0D11, kTurnStep = 0x1139, kHeroBytes = 0x0FC1, kLaunch = 0x0FF5,
                          kProgressBit = 0x12D9, kAttr = 0x0C69, kClass = 0x11A1;

inline uint16_t rd(RecompCpu* cpu, uint32_t addr) { return kit_rd16(cpu, 0x7E0000 + addr); }
inline void wr(RecompCpu* cpu, uint32_t addr, uint16_t v) { kit_wr16(cpu, 0x7E0000 + addr, v); }

inline constexpr uint16_t kStateTargets[12] = {0xE365, 0xE3DA, 0xE48E, 0xE4D1, 0xE541, 0xE667,
                                               0xE67C, 0xE694, 0xE695, 0xE6C5, 0xE6DE, 0xE712};

class BarrelTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        for (int i = 0; i < 12; ++i) rom_word(0xBFE34D + 2 * i, kStateTargets[i]);
        wram_word(wram::CurrentSpriteSlot, kBarrel);
        wram_word(wram::SpriteType + kBarrel, 0x0038);
        wram_word(kCarried + kBarrel, kHero);
        wram_word(wram::ActiveHeroSelector, 1);
        // The rate table of the speed approaches: index 2 is five right shifts.
        const uint16_t rates[] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
        for (int i = 0; i < 9; ++i) rom_word(0xBFB255 + 2 * i, rates[i]);
        rom_listings({lbl::CODE_BFB273, lbl::CODE_BFB21F, lbl::CODE_BFB1E5, lbl::CODE_BFE8F1});
    }
    void barrel(uint16_t w, uint16_t v) { wram_word(static_cast<uint16_t>(w + kBarrel), v); }
    void hero(uint16_t w, uint16_t v) { wram_word(static_cast<uint16_t>(w + kHero), v); }
    static uint16_t b(const Outcome& o, uint16_t w) { return word(o, static_cast<uint16_t>(w + kBarrel)); }
    static uint16_t h(const Outcome& o, uint16_t w) { return word(o, static_cast<uint16_t>(w + kHero)); }

    // A state routine (or the main routine) as the sprite pass reaches it:
    // JSL into the dispatcher, which jumps on; Y = the slot, A = X = 2 x state.
    static Entry from_sprite_pass(uint16_t state = 0) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.db = 0x7E;
        e.y = kBarrel;
        e.a = e.x = static_cast<uint16_t>(2 * state);
        return e;
    }
    static Entry next_frame(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.tail_jump = false;
        e.s = 0x01FF;
        return e;
    }
    // A helper called by JSR with X = Y = the barrel.
    static Entry by_jsr() {
        Entry e;
        e.db = 0x7E;
        e.x = e.y = kBarrel;
        return e;
    }
};

} // namespace barrel_test
