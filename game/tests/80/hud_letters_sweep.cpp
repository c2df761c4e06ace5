// Sweep rules of bank $80: the HUD letter display step and the spawn of one
// letter's display sprite. The spawn entry (CODE_B58037) runs for real: it
// takes the first free extra slot and runs the letter's init script, which
// the sweep's image leaves zero (a zero word sets a field and the interpreter
// goes on through the whole bank), so the rows give the scripts' closing word.
#include "sweep_fixers.h"
#include "wram/vblank_hud.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The four letters' init scripts ($B5:872F, $B5:8745, $B5:875B, $B5:8771)
// each its closing command word ($8000, opcode $80), and the interpreter's
// command table entry for that opcode ($B5:8080, cartridge data) the end
// command CODE_B580B6; the extra slots ($34-$72) all taken, or one of them
// free one seed in two by the seed's index, as the level's sprites leave
// them. D = 0 as the level frame code runs.
void letter_spawn_world(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_rom_word(0xB58080, 0x80B6);
    for (uint32_t script : {0xB5872Fu, 0xB58745u, 0xB5875Bu, 0xB58771u}) t.fix_rom_word(script, 0x8000);
    for (uint16_t slot = 0x34; slot < 0x74; slot += 2)
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), static_cast<uint16_t>(1 + t.rng_() % 0xFF));
    if (t.seed_index % 2 == 0)
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + 0x34 + 2 * (t.rng_() % 32)), 0);
}

// The display step: the world above; LetterDisplayTimer by the seed's index
// one in four each idle (0), a request ($FFFF, as a collected letter stores
// it), a display in its last frame (1) or counting (2-120); LetterFlags
// seeded (letters collected, display bits set).
void letter_display(RoutineSweep& t, Entry& e) {
    letter_spawn_world(t, e);
    const int kind = t.seed_index % 4;
    t.fix_wram_word(wram::LetterDisplayTimer, kind == 0   ? 0
                                              : kind == 1 ? 0xFFFF
                                              : kind == 2 ? 1
                                                          : static_cast<uint16_t>(2 + t.rng_() % 119));
}

// One letter's spawn as the display step makes it: the world above; A the
// letter's bit (1, 2, 4 or 8) and Y its script.
void letter_spawn(RoutineSweep& t, Entry& e) {
    letter_spawn_world(t, e);
    static constexpr uint16_t kScripts[4] = {0x8771, 0x875B, 0x8745, 0x872F};
    const unsigned letter = static_cast<unsigned>(t.rng_() % 4);
    e.a = static_cast<uint16_t>(1u << letter);
    e.y = kScripts[letter];
}

const RuleFile kRules{
    {.label = "CODE_80A743",
     .why = "D = 0 as the level frame code runs; LetterDisplayTimer idle, a request ($FFFF), in its last frame or "
            "counting by the seed's index; the spawns' world: the letters' init scripts their closing word and "
            "the command table's end command (cartridge data the image leaves zero), the extra slots taken or "
            "one free",
     .fix = letter_display},
    {.label = "CODE_80A7A8",
     .why = "as the display step calls it: A a letter's bit and Y its init script; D = 0; the scripts their "
            "closing word and the command table's end command (cartridge data the image leaves zero), the extra "
            "slots taken or one free by the seed's index",
     .fix = letter_spawn},
};

} // namespace
} // namespace routine_sweep
