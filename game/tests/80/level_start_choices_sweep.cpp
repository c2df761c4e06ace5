// Sweep rules of bank $80: the level start's small choices by entrance,
// level flags and mount code, and the new game's reset that the mode menu
// calls.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// The new game's reset as the player-mode menu calls it: D = 0; the
// entrance 0 (the menu stores 0 before the call) one seed in two by the
// seed's index, else another of 1-229 (no reset).
void new_game(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_wram_word(wram::EntranceNumber, t.seed_index % 2 ? static_cast<uint16_t>(1 + t.rng_() % 229) : 0);
}

// The light gimmick and extra sprite at level start: D = 0, DB = $80,
// binary mode; by the seed's index one in seven each: LevelFlags bit 2 clear
// with each of the entrances 54, 61, 132 and 133 or another entrance; bit 2
// set with bit 8 clear or set (the spawned sprite: the spawn entry runs for
// real, so its world stands: a free slot, a free VRAM block and the script's
// closing word).
void light_gimmick(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    const int kind = t.seed_index % 7;
    static constexpr uint16_t kEntrances[4] = {54, 61, 132, 133};
    uint16_t flags = t.rand16();
    if (kind <= 4) {
        flags = static_cast<uint16_t>(flags & ~0x0004);
        t.fix_wram_word(wram::EntranceNumber, kind < 4 ? kEntrances[kind] : static_cast<uint16_t>(t.rng_() % 230));
    } else {
        flags = static_cast<uint16_t>(flags | 0x0004);
        flags = static_cast<uint16_t>(kind == 6 ? (flags | 0x0100) : (flags & ~0x0100));
        t.fix_wram_word(wram::EntranceNumber, static_cast<uint16_t>(t.rng_() % 230));
    }
    t.fix_wram_word(0x1E15, flags);
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + 0x1E + 2 * (t.rng_() % 11)), 0);
    // The spawn (Sprite_SpawnFromTemplate_A) takes the first free main slot
    // of the offsets 2-$1C and a free block of sprite VRAM ($1A6F + 8-28), as
    // the level start's WRAM clear leaves them beside the heroes' slots 2 and
    // 4, then runs the init script at $B5:8817: here its closing word, and the
    // interpreter's command table entry for it the end command CODE_B580B6
    // (cartridge data the image leaves zero).
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + 0x06 + 2 * (t.rng_() % 12)), 0);
    t.fix_wram_word(static_cast<uint16_t>(0x1A6F + 8 + 2 * (t.rng_() % 11)), 0);
    t.fix_rom_word(0xB58817, 0x8000);
    t.fix_rom_word(0xB58080, 0x80B6);
}

// The mount's init script by the mount code in $0516: by the seed's index
// one in five each the codes 9-12 and another word.
void mount_script(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const int kind = t.seed_index % 5;
    t.fix_wram_word(0x0516, kind < 4 ? static_cast<uint16_t>(9 + kind) : t.rand16());
}

// The entrance's extra sprite: by the seed's index one in three each the
// entrances $38 and $3B (the spawn entry runs for real: a free slot) and
// another of 0-229.
void extra_sprite(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    const int kind = t.seed_index % 3;
    t.fix_wram_word(wram::EntranceNumber, kind == 0 ? 0x38 : kind == 1 ? 0x3B : static_cast<uint16_t>(t.rng_() % 230));
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + 0x1E + 2 * (t.rng_() % 11)), 0);
}

const RuleFile kRules{
    {.label = "CODE_8083B1",
     .why = "as the player-mode menu calls it: D = 0; the entrance 0 (the menu stores it before the call) one "
            "seed in two by the seed's index, else another",
     .fix = new_game},
    {.label = "CODE_808447",
     .why = "at level start: D = 0, DB = $80, binary mode; by the seed's index LevelFlags bit 2 clear with each "
            "of the entrances 54, 61, 132, 133 or another, or bit 2 set with bit 8 clear or set; a free main slot "
            "and a free VRAM block for the spawned sprite, as the level start's clear leaves them, and its init "
            "script's closing word with the command table's end command (cartridge data)",
     .fix = light_gimmick},
    {.label = "CODE_808686",
     .why = "the mount code 9-12 or another word, by the seed's index; D = 0",
     .fix = mount_script},
    {.label = "CODE_8088F8",
     .why = "at level start: D = 0, DB = $80, binary mode; the entrance $38, $3B or another by the seed's index; "
            "a free slot for the spawned sprite",
     .fix = extra_sprite},
};

} // namespace
} // namespace routine_sweep
