// Sweep rules of bank $81: the wedge window of the level frame routines and
// the level palette effects, which read the cartridge's colour table.
#include "sweep.h"

namespace routine_sweep {
namespace {

// As the level frame routines (CODE_809756, CODE_80986C, CODE_8098CC) call
// it through CODE_819370: D = 0; the wedge's sprite slot in dp $DD none (0)
// in one seed of four, where nothing is written. In half the others it is a
// main slot ($02-$72) showing a frame (DisplayFrame $0D11, a multiple of 4
// below $3000) whose entry of the frame table ($BB:CC9C, cartridge data the
// image leaves zero) names a definition in free ROM of bank $BB: the six
// bytes before it, the upper and the lower step (each negative in half the
// seeds, as a wedge leans either way), the apex row and column, seeded; else
// a seeded word (0 but for one seed in 65,536), whose frame entry reads zero
// bytes.
void wedge_sprite(RoutineSweep& t, Entry& e) {
    e.d = 0;
    if (t.seed_index % 4 == 0) {
        t.fix_wram_word(0xDD, 0);
        return;
    }
    if (t.rng_() % 2) return;
    const uint16_t slot = static_cast<uint16_t>(2 + 2 * (t.rng_() % 0x39));
    const uint16_t frame = static_cast<uint16_t>(4 * (1 + t.rng_() % 0xBFF));
    constexpr uint32_t kDefinition = 0xBBFE06;
    t.fix_wram_word(0xDD, slot);
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + slot), frame);
    t.fix_rom_word(0xBBCC9C + frame, static_cast<uint16_t>(kDefinition));
    t.fix_rom_byte(0xBBCC9E + frame, 0xBB);
    for (uint32_t k = 0; k < 4; k += 2) {
        const uint16_t step = static_cast<uint16_t>(t.rng_() % 0x400);
        t.fix_rom_word(kDefinition - 6 + k, t.rng_() % 2 ? static_cast<uint16_t>(-1 - step) : step);
    }
    t.fix_rom_byte(kDefinition - 2, t.rand8());
    t.fix_rom_byte(kDefinition - 1, t.rand8());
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
            "else a main slot showing a frame whose definition (in the frame table, cartridge data) gives its steps "
            "either way, or a seeded word (wedge_sprite)",
     .fix = wedge_sprite},
    {.label = "CODE_8198D8",
     .why = "the colour table at $BC:81CC is cartridge data the image leaves zero: seeded BGR555 colours, so that "
            "the blue clamp is met",
     .fix = colour_table},
};

} // namespace
} // namespace routine_sweep
