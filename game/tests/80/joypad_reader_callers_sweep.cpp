// Sweep rules of bank $80: the frame routines that read the pads through the
// joypad read CODE_80C157, which yields at its entry under the scheduler (the
// interpreter runs it from the cartridge): their code after its call runs
// interpreted in the translated runs too, as in the game.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The player-mode menu's state as its set-up and its frames leave it: D = 0
// and DB = $80 as the NMI enters it, binary mode; PlayerModeFlag one of the
// three modes 0-2; the idle count below, at or past the time-out's 1200; the
// brightness word full ($000F) one seed in two, dark (0, a fade-out ended)
// one in four, else fading; pad 1's new presses none, one button or several,
// with Select or Down, Up and a confirm button each one seed in three. The
// joypad read and the fade step are stubs (their own sweeps cover them: the
// read waits for the console's automatic read), and so are the time-out's
// song start (it waits for the sound CPU) and the shared initialiser it
// leaves for (CODE_80C9B4, a whole screen set-up of its own).
void mode_menu(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    e.s = 0x0201; // the routine resets S to $01FF: the caller's frame just above it
    for (const KitLabel* l : {&lbl::CODE_80C157, &lbl::CODE_80AF77, &lbl::CODE_80C9B4})
        t.fix_stub(*l, StubReturn::kRts);
    t.fix_stub(lbl::CODE_B99036, StubReturn::kRtl);
    t.fix_wram_word(0x42, static_cast<uint16_t>(t.rng_() % 3));
    static constexpr uint16_t kIdle[4] = {0x04AE, 0x04AF, 0x04B0, 0x04B1};
    const unsigned pick = static_cast<unsigned>(t.rng_() % 6);
    t.fix_wram_word(0x056D, pick < 4 ? kIdle[pick] : static_cast<uint16_t>(t.rng_() % 0x04AE));
    static constexpr uint16_t kBright[4] = {0x000F, 0x000F, 0x0000, 0x8207};
    t.fix_wram_word(0x051A, kBright[t.rng_() % 4]);
    uint16_t pad = 0;
    switch (t.rng_() % 3) {
    case 0: break;
    case 1: pad = static_cast<uint16_t>(1u << (4 + t.rng_() % 12)); break;
    default: pad = static_cast<uint16_t>(t.rand16() & 0xFFF0); break;
    }
    if (t.rng_() % 3 == 0) pad |= (t.rng_() & 1) ? 0x2000 : 0x0400;
    if (t.rng_() % 3 == 0) pad |= 0x0800;
    if (t.rng_() % 3 == 0) pad |= 0x1000;
    t.fix_wram_word(0x0504, pad);
}

// The level frames' joypad read: D = 0 and DB = $80 as the level frame
// routines call it; PlayerModeFlag (DP $42) by the seed's index 0, 1 or 2,
// the active player (DP $44) 0 or 1 and ActiveHeroSelector ($056F) 1 or 2.
void level_pads(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    t.fix_wram_word(0x42, static_cast<uint16_t>(t.seed_index % 3));
    t.fix_wram_word(0x44, static_cast<uint16_t>(t.rng_() & 1));
    t.fix_wram_word(0x056F, static_cast<uint16_t>(1 + (t.rng_() & 1)));
}

const RuleFile kRules{
    {.label = "CODE_80A257",
     .why = "as the level frame routines call it: D = 0, DB = $80; the player mode 0, 1 or 2 by the seed's "
            "index, the active player 0 or 1, ActiveHeroSelector 1 or 2",
     .fix = level_pads},
    {.label = "CODE_80E094",
     .why = "resets S to $01FF: the caller's frame just above it; D = 0, DB = $80, binary mode as the NMI "
            "enters it; PlayerModeFlag 0-2, the idle count near and "
            "past its time-out, the brightness full, dark or fading, pad 1's new presses with Select or Down, "
            "Up and a confirm button often; the joypad read, the fade step, the time-out's song start and the "
            "screen it leaves for stubbed",
     .fix = mode_menu,
     .interpreted = "the joypad read CODE_80C157 (JSR at $80:E0DD) yields at its entry under the scheduler, so the "
                    "interpreter runs it and the rest of the frame from the cartridge, as in the game",
     .interpreted_blocks = {{0x80E0E0, 0x80E162}}},
};

} // namespace
} // namespace routine_sweep
