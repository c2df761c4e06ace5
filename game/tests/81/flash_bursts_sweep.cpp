// Sweep rules of bank $81: the random flash bursts of one level, which its
// frame routine (CODE_80992F) runs once per frame.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// As the level's frame routine calls it: D = 0 and DB = $80, binary mode;
// the burst countdown $1DFD as the routine's own reloads leave it (40-167,
// counting down to 0 and past it): at 0 (the reload) one seed in four, in
// the last 32 frames (1-32) one in two, else 33-167; the layer offsets
// $1DF5 (r AND $60) and $1DF7 ($1DF5 - $40) as the reload draws them; the
// level table FlashBurstLevels ($81:CEA5, 16 signed bytes of cartridge data
// the image leaves zero) seeded.
void flash_bursts(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    const unsigned pick = static_cast<unsigned>(t.rng_() % 4);
    t.fix_wram_word(0x1DFD, pick == 0   ? 0
                            : pick == 3 ? static_cast<uint16_t>(33 + t.rng_() % 135)
                                        : static_cast<uint16_t>(1 + t.rng_() % 32));
    const uint16_t offset = static_cast<uint16_t>(t.rand16() & 0x0060);
    t.fix_wram_word(0x1DF5, offset);
    t.fix_wram_word(0x1DF7, static_cast<uint16_t>(offset - 0x40));
    for (uint32_t i = 0; i < 16; ++i) t.fix_rom_byte(0x81CEA5 + i, t.rand8());
}

// The scripted flash sequencer's second step (CODE_81CFDF, after
// CODE_81CF9F has left $05A0, channel entry 240, in dp $CF): D = 0, the
// flash position $1DFF one unit from its target $1DFD in one seed of three
// (the step that reaches the target and drops the flash's palette
// references), equal in one of three, else seeded, as the sequencer moves
// the position one unit per call towards the target it sets.
void flash_step(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_wram_word(0xCF, 0x05A0);
    const uint16_t target = t.rand16();
    t.fix_wram_word(0x1DFD, target);
    switch (t.seed_index % 3) {
    case 0: t.fix_wram_word(0x1DFF, static_cast<uint16_t>(target + (t.rng_() % 2 ? 1 : -1))); break;
    case 1: t.fix_wram_word(0x1DFF, target); break;
    default: break;
    }
}

const RuleFile kRules{
    {.label = "CODE_81CFE3",
     .why = "as the flash sequencer's step CODE_81CFDF runs it after CODE_81CF9F: D = 0, dp $CF = $05A0 (the "
            "offset CODE_81CF9F leaves), the flash position one unit from its target, at it or seeded by the "
            "seed's index (the sequencer moves it one unit per call towards the target)",
     .fix = flash_step},
    {.label = "CODE_81CDED",
     .why = "as the level's frame routine calls it: D = 0, DB = $80, binary mode; the burst countdown at its "
            "reload (0) one seed in four, in the last 32 frames one in two, else above; the layer offsets as the "
            "reload draws them; the level table (cartridge data the image leaves zero) seeded",
     .jsl = true,
     .fix = flash_bursts},
};

} // namespace
} // namespace routine_sweep
