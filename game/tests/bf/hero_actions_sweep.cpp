// Sweep rules of bank $BF: the hero input actions. The action tables of the
// input step's dispatchers come with the cartridge, so the sweep's image has
// none: the fixer fills the 19 entries of each with its known actions and
// keeps the input set in range; the sound requests get the sound CPU's
// stand-in. Each row says why; the sweep prints it with the test.
#include "sweep_fixers.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>

namespace routine_sweep {
namespace {

constexpr uint16_t kHeroInputSet = 0x180F;

// Table `table` with each of its 19 entries one of the two actions, an input
// set 0 to 18, and the hero in slot 2 or 4.
void action_table(RoutineSweep& t, uint32_t table, uint16_t a, uint16_t b) {
    for (uint32_t i = 0; i < 19; ++i) t.fix_rom_word(table + 2 * i, t.rng_() % 2 ? a : b);
    t.fix_wram_word(kHeroInputSet, static_cast<uint16_t>(t.rng_() % 19));
    const uint16_t slot = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::HeroIndex, static_cast<uint16_t>(slot - 2));
}

void select_table(RoutineSweep& t, Entry& e) {
    e.d = 0;
    action_table(t, 0xBFC2CF, 0xBA39, 0xBF8E);
    // The switch is described by its effect: no listed bytes for the
    // interpreted side, so both sides meet its stub.
    t.fix_stub(lbl::CODE_BFBF8E, StubReturn::kRts);
}
void horizontal_table(RoutineSweep& t, Entry& e) {
    e.d = 0;
    action_table(t, 0xBFC2F5, 0xBA39, 0xC192);
}
void vertical_table(RoutineSweep& t, Entry& e) {
    e.d = 0;
    action_table(t, 0xBFC31B, 0xBA39, 0xC1B3);
}

// The swap: the sound request's stand-in and the hero in slot 2 or 4.
void swap(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    t.fix_wram_word(wram::CurrentSpriteSlot, static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)));
}

// The pause request with its conditions met about half the time each.
void pause(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    const uint16_t slot = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::SpriteState + slot, t.rng_() % 4 ? 0x0003 : 0x0053);
    t.fix_wram_word(0x80, t.rng_() % 4 ? 0x1000 : 0x0000);
    t.fix_wram_word(wram::InidispShadow, t.rng_() % 4 ? 0x000F : 0x010F);
    t.fix_wram_word(wram::GameStateFlags, t.rng_() % 4 ? 0x0001 : 0x0041);
}

const RuleFile kRules{
    {.label = "CODE_BFBF86",
     .why = "jumps through the Select action table of the cartridge (filled here with the empty action and the "
            "hero switch, a stub: it has no listed bytes) by the input set 0 to 18",
     .fix = select_table},
    {.label = "CODE_BFC18A",
     .why = "jumps through the no-horizontal-direction action table of the cartridge (filled here with its two "
            "actions) by the input set 0 to 18",
     .fix = horizontal_table},
    {.label = "CODE_BFC1A1",
     .why = "jumps through the no-vertical-direction action table of the cartridge (filled here with its two "
            "actions) by the input set 0 to 18",
     .fix = vertical_table},
    sound_request("CODE_BFC0FB"),
    {.label = "CODE_BFC102",
     .why = "requests a sound (the sound CPU's stand-in, D = 0, DB $80) for the hero in slot 2 or 4",
     .fix = swap},
    {.label = "CODE_BFBEEC",
     .why = "requests a sound when the pause conditions hold (met here about half the time each): the sound "
            "CPU's stand-in, D = 0, DB $80",
     .fix = pause},
};

} // namespace
} // namespace routine_sweep
