// Sweep rules of bank $B9: the register preset writer, entered as the
// graphics set-up handlers call it.
#include "sweep.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// A preset number 0-$16, as the handlers load it (LDA #$00nn), D = 0, and
// that preset's list in the image (cartridge data it leaves zero): its
// offset word in the table at $B9:A50E and one to six seeded entries from
// $B9:A60E on, each a PPU register ($2101-$2133) or a low WRAM byte above
// the stack page ($0200-$1FFE), with one data byte or (bit 15) two, then
// the end word. A seeded A doubles to an index past the table, whose words
// send the stores anywhere in bank $00: the CPU and DMA registers too, which
// start transfers and interrupts.
void preset_list(RoutineSweep& t, Entry& e) {
    const uint16_t number = static_cast<uint16_t>(t.rng_() % 0x17);
    e.a = number;
    e.d = 0;
    constexpr uint16_t kList = 0x0100; // offset from $B9:A50E
    t.fix_rom_word(0xB9A50Eu + 2u * number, kList);
    uint32_t at = 0xB9A50Eu + kList;
    const int entries = 1 + static_cast<int>(t.rng_() % 6);
    for (int k = 0; k < entries; ++k) {
        const uint16_t target = t.rng_() % 2 ? static_cast<uint16_t>(0x2101 + t.rng_() % 0x33)
                                             : static_cast<uint16_t>(0x0200 + t.rng_() % 0x1DFF);
        const bool two = t.rng_() % 2;
        t.fix_rom_word(at, static_cast<uint16_t>(target | (two ? 0x8000 : 0)));
        at += 2;
        t.fix_rom_byte(at++, t.rand8());
        if (two) t.fix_rom_byte(at++, t.rand8());
    }
    t.fix_rom_word(at, 0);
}

const RuleFile kRules{
    {.label = "CODE_B9A4DC",
     .why = "a preset number 0-$16 as the handlers pass it, D = 0, and a seeded list of register and low WRAM "
            "targets for it: a seeded number indexes past the preset table, whose words send the stores over the "
            "CPU and DMA registers",
     .fix = preset_list},
};

} // namespace
} // namespace routine_sweep
