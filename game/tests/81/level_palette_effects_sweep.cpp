// Sweep rules of bank $81: the wedge window of the level frame routines and
// the level palette effects, which read the cartridge's colour table.
#include "sweep.h"

namespace routine_sweep {
namespace {

// As the level frame routines (CODE_809756, CODE_80986C, CODE_8098CC) call
// it through CODE_819370: D = 0; the wedge's sprite slot in dp $DD none (0)
// in one seed of four, where nothing is written. A seeded word is 0 but for
// one seed in 65,536.
void wedge_sprite(RoutineSweep& t, Entry& e) {
    e.d = 0;
    if (t.seed_index % 4 == 0) t.fix_wram_word(0xDD, 0);
}

// The colour table at $BC:81CC (cartridge data, 3,468 bytes of BGR555
// words the effect reads) that the image leaves zero: seeded colours, so
// that each transform meets its clamps (a blue of 25 or more).
void colour_table(RoutineSweep& t, Entry&) {
    for (uint32_t i = 0; i < 0x0D8C; i += 2) t.fix_rom_word(0xBC81CC + i, static_cast<uint16_t>(t.rand16() & 0x7FFF));
}

const RuleFile kRules{
    {.label = "CODE_819374",
     .why = "D = 0, as the level frame routines call it; the wedge's slot in dp $DD none (0) in one seed of four, "
            "a seeded word otherwise",
     .fix = wedge_sprite},
    {.label = "CODE_8198D8",
     .why = "the colour table at $BC:81CC is cartridge data the image leaves zero: seeded BGR555 colours, so that "
            "the blue clamp is met",
     .fix = colour_table},
};

} // namespace
} // namespace routine_sweep
