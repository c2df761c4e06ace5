// Sweep rules of bank $80: the world-map sprite pass, its dispatch and the
// world-map sprite types that run the sound CPU.
#include "sweep_fixers.h"

#include <iterator>

namespace routine_sweep {
namespace {

// The main routines of OWSpr_MainTable, by type.
constexpr uint16_t kMainTable[15] = {0xD4B8, 0xD4B9, 0xD4B3, 0xD4A1, 0xD473, 0xD48F, 0xD457, 0xD4BA,
                                     0xD199, 0xD3A0, 0xCFE7, 0xD05E, 0xCFBE, 0xCFB6, 0xCF6D};

void main_table(RoutineSweep& t) {
    for (int i = 0; i < 15; ++i) t.fix_rom_word(0x80CF4F + 2 * i, kMainTable[i]);
}

// The types whose routines need nothing but their slot: the others call
// level-sprite steps or run the sound CPU for real, which need their worlds.
constexpr uint16_t kPlainTypes[] = {0x00, 0x02, 0x04, 0x06, 0x0A, 0x0E, 0x18, 0x1A};

uint16_t plain_type(RoutineSweep& t) { return kPlainTypes[t.rng_() % std::size(kPlainTypes)]; }

void dispatch(RoutineSweep& t, Entry& e) {
    const uint16_t type = plain_type(t);
    main_table(t);
    t.fix_wram_word(0x7A, kMainTable[type / 2]);
    e.y = type;
    e.db = 0x80;
}

// The pass as the map screen's frame code runs it: D = 0 (the slot's
// RoutinePointer is dp $7A, which the dispatch's JMP ($007A) reads
// absolute), DB = $80. The types' frame steps run the animation script
// interpreter (CODE_BCEF9A), whose script table at $BC:C388 is cartridge data
// the image leaves zero: a stub, as in the map heroes' rules (its own sweep
// runs it on scripts that end).
void pass(RoutineSweep& t, Entry& e) {
    main_table(t);
    for (uint16_t slot = 0; slot < 0x34; slot += 2)
        t.fix_wram_word(0x0D45 + slot, static_cast<uint16_t>(t.rng_() % 3 == 0 ? plain_type(t) : 0));
    e.d = 0;
    e.db = 0x80;
    t.fix_stub(lbl::CODE_BCEF9A, StubReturn::kRtl);
}

// The leaving hero's speed approach and 8.8 move work on the level sprites'
// rate tables and slot world: stubs here.
void leaving_hero(RoutineSweep& t, Entry& e) {
    t.fix_stub(lbl::CODE_BFB21B, StubReturn::kRtl);
    // The 8.8 move runs for real; the figure as the map screen leaves it:
    // D = 0, DB = $80, binary mode; X its slot offset, 0 (the leaving hero
    // of slot 0, whose move may end the screen) every other seed by the
    // seed's index, else another slot of the map pass (2-$1E); in slot 0 its
    // x 0-15 pixels from the map's left edge with a leftward speed (the walk
    // off the map) one seed in two, else anywhere.
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    const uint16_t slot = t.seed_index % 2 ? static_cast<uint16_t>(2 + 2 * (t.rng_() % 15)) : 0;
    e.x = slot;
    t.fix_wram_word(0x08AB, slot);
    if (slot == 0 && (t.rng_() & 1)) {
        t.fix_wram_word(0x0B19, static_cast<uint16_t>(t.rng_() % 16));
        t.fix_wram_word(0x0E89, static_cast<uint16_t>(0x10000 - 0x100 - t.rng_() % 0x0F00));
    }
}

// The jumping figure's turn of the map pass: the sound CPU stand-in (its
// landing queues a sound); X its slot, one of the pass's slots 6-$1E (slot 0
// is the map hero, and the landing reads slots 2 and 4); slot 2's type word
// ($0D47) $04 one seed in two by the seed's index, else another type.
void jumping_figure(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e); // shared: sweep_fixers.h
    e.x = static_cast<uint16_t>(6 + 2 * (t.rng_() % 13));
    t.fix_wram_word(0x0D47, t.seed_index % 2 ? static_cast<uint16_t>(5 + t.rng_() % 0x20) : 4);
}

const RuleFile kRules{
    {.label = "CODE_80CF4C",
     .why = "RoutinePointer holds the address of a main routine, as the pass leaves it (of the types "
            "that need no further world)",
     .fix = dispatch},
    {.label = "CODE_80CF2D",
     .why = "type words are 0 or types that need no further world, the table at $80:CF4F holds the "
            "main routines' addresses; D = 0 and DB = $80 as the map screen's frame code runs it; the "
            "animation script interpreter a stub (its script table is cartridge data)",
     .fix = pass},
    {.label = "QVR1_OWSpr14_JumpingSimia_Main",
     .why = "its landing queues a sound through the sound CPU stand-in; X a map slot of the pass beside the map "
            "hero (0) and the slots it reads (2, 4): 6-$1E; slot 2's type word $04 (the figure whose script the "
            "landing advances) one seed in two by the seed's index, else another",
     .fix = jumping_figure},
    {.label = "QVR1_OWSpr1C_LeavingSimia_Main",
     .why = "its speed approach needs the level sprites' rate tables: a stub; D = 0, DB = $80, binary mode; X "
            "slot 0 (whose move may end the screen) every other seed, else another map slot; in slot 0 its x near "
            "the map's left edge with a leftward speed one seed in two",
     .fix = leaving_hero},
};

} // namespace
} // namespace routine_sweep
