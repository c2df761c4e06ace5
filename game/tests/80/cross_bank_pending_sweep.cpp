// Sweep rules of bank $80: the level start's game-flow steps and the hero
// entry, whose runs reach routines of other banks that read cartridge data
// the sweep's image leaves zero. Each row says why; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"
#include "wram/level_flow.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// The level-start WRAM clear walks its list in the cartridge ($BC:B7A0):
// zero there is an entry of 0 words, which the console's code takes as
// 65,536 (all of bank $00, the stack included) and the translation skips.
// One to three entries of 2-64 words in $0700-$1FFF, then the end mark, as
// the game's list has them.
void clear_list(RoutineSweep& t) {
    const unsigned n = 1 + t.rng_() % 3;
    uint32_t at = 0xBCB7A0;
    for (unsigned i = 0; i < n; ++i, at += 4) {
        t.fix_rom_word(at, static_cast<uint16_t>(0x0700 + 2 * (t.rng_() % 0x600)));
        t.fix_rom_word(at + 2, static_cast<uint16_t>(4 + 2 * (t.rng_() % 62)));
    }
    t.fix_rom_word(at, 0xFFFF);
}

// The per-entrance dispatchers jump through the cartridge's entrance tables,
// the palette request loads palettes from wherever a seeded id points, the
// hero set-up runs the heroes' init scripts from the cartridge and the
// element array is built from the level's list: they answer as stubs, as
// do the end of the level start (its own sweep covers it) and the hero
// entry, which jumps through the cartridge's hero entry table.
//
// The entrance words as every entrance change stores them: ReturnEntranceNumber
// (dp $40, copied into EntranceNumber) and EntranceNumber entrances 0-255,
// whose words of the per-entrance tables (LevelFlagsTable at $81:D102, the
// start positions at $BC:BEF0) lie in the tables' banks; a seeded word reads
// them past the bank's end, over the I/O area of the next. ActiveHeroSelector
// 1 or 2, as the hero switch keeps it: the partner's follow path reads the
// active hero's slot words by it. ScreenLeftFlag by the seed's index one in
// two each: clear (a level start that takes the return entrance) or 1 (the
// first start after a screen exit, which takes the map's entrance byte).
void load_chain(RoutineSweep& t, Entry& e) {
    e.d = 0; // the WRAM clear list's entries are direct-page offsets
    clear_list(t);
    t.fix_wram_word(wram::EntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::ReturnEntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + t.rng_() % 2));
    t.fix_wram_word(wram::ScreenLeftFlag, static_cast<uint16_t>(t.seed_index % 2));
    for (const KitLabel* l : {&lbl::CODE_B98766, &lbl::CODE_B98017, &lbl::CODE_B98000, &lbl::CODE_B98010,
                              &lbl::CODE_BDF1F0, &lbl::CODE_B58052, &lbl::CODE_B8B580})
        t.fix_stub(*l, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_8083BF, StubReturn::kRts);
    t.fix_stub(lbl::CODE_8086B1, StubReturn::kRts);
}

const RuleFile kRules{
    {.label = "CODE_80827B",
     .why = "the load chain's callees read the cartridge's entrance tables, scripts and lists: stubs, and the WRAM "
            "clear list as the game has it; EntranceNumber and ReturnEntranceNumber entrances 0-255 and "
            "ActiveHeroSelector 1 or 2, as the entrance changes and the hero switch store them; ScreenLeftFlag "
            "clear or set by the seed's index, as a start after a screen exit finds it",
     .fix = load_chain},
    {.label = "CODE_8082CF",
     .why = "the shorter load chain's callees read the cartridge's entrance tables, scripts and lists: stubs, and "
            "the WRAM clear list as the game has it (a zero list clears all of bank $00 in the console's code); "
            "EntranceNumber and ReturnEntranceNumber entrances 0-255 and ActiveHeroSelector 1 or 2, as the "
            "entrance changes and the hero switch store them (seeded words read the per-entrance tables past "
            "their banks, over the I/O area)",
     .fix = load_chain},
    {.label = "CODE_808364",
     .why = "the WRAM clear list (cartridge data) as the game has it: a zero list clears all of bank $00 in the "
            "console's code",
     .fix = [](RoutineSweep& t, Entry& e) {
         e.d = 0;
         clear_list(t);
     }},
    {.label = "CODE_8086CF",
     .why = "the heroes' set-ups start animations and spawn sprites, which need the animation engine's and the "
            "sprite spawn's worlds: stubs",
     .fix = [](RoutineSweep& t, Entry&) {
         t.fix_stub(lbl::CODE_8085B7, StubReturn::kRts);
         t.fix_stub(lbl::CODE_80855D, StubReturn::kRts);
     }},
};

} // namespace
} // namespace routine_sweep
