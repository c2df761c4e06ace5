// Sweep rule of bank $B8: the status readouts, whose listing leaves readout
// A's further numbers ($B8:9DE7-$9E16) to the cartridge. The fixture's
// cartridge holds no bytes there: the rule puts an RTS at $B8:9DE7, so that
// both runs end there.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The readouts' words as the game keeps them: SpritePassCountdown ($0535) 0-3 (0: readout A),
// the palette-request count ($1E3D) 0 or still counting, the scanner delay ($1E13) 0 or running,
// the selected sprite ($1E45) a main slot of type 3 (readout B's position and terrain numbers) in
// half the seeds; D = 0, the terrain handler the level set-up stores, OamWritePointer an entry of
// the buffer.
void readouts(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_rom_byte(0xB89DE7, 0x60);
    t.fix_wram_word(0x0535, static_cast<uint16_t>(t.rng_() % 4));
    t.fix_wram_word(0x1E3D, t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 120));
    t.fix_wram_word(0x1E13, t.rng_() % 2 ? uint16_t{0} : t.rand16());
    const uint16_t selected = static_cast<uint16_t>(2 + 2 * (t.rng_() % 25));
    t.fix_wram_word(0x1E45, selected);
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + selected), 3);
    t.fix_wram_word(0x8E, static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 128)));
    terrain_handler(t, e);
}

const RuleFile kRules{
    {.label = "CODE_B89DC6",
     .why = "an RTS at the unknown $B8:9DE7, where readout A goes on in the cartridge's bytes; the readouts' "
            "words (the pass countdown 0-3, the request count, the scanner delay, the selected sprite of type 3 "
            "or not) as the game keeps them, the terrain handler the level set-up stores (readouts)",
     .fix = readouts},
};

} // namespace
} // namespace routine_sweep
