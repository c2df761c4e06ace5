// Sweep rules of bank $BE: the routine-call command. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The routine-call command's entry as the dispatcher leaves it, in the
// animation engine's world (anim_world): DB = $BE, A = X = a seeded command
// table offset, Y at the command byte of a call entry at $BE:F080 that names
// (seeded) the listed routine CODE_BDF488 (clears the slot's type and
// placement words: the script pointer stays, stepping goes on), the RTL at
// $BE:F100 (not listed: run interpreted as the long call), or a small routine
// at $BE:F110 that points the slot's script at another script (the step
// ends). The call entry is followed by a frame entry and the restart command
// $80, like the small scripts of anim_world.
constexpr uint16_t kCallScript = 0xF080;
constexpr uint16_t kScriptChanger = 0xF110;

void routine_call_entry(RoutineSweep& t, Entry& e) {
    const uint16_t slot = anim_world(t, e);
    e.db = 0xBE;
    const uint32_t targets[] = {lbl::CODE_BDF488.addr, 0xBE0000u | kAnimFrameRoutine, 0xBE0000u | kScriptChanger};
    const uint32_t target = targets[t.rng_() % std::size(targets)];
    const uint32_t at = 0xBE0000u | kCallScript;
    t.fix_rom_byte(at, static_cast<uint8_t>(0x80 | t.rng_() % 0x20));
    t.fix_rom_word(at + 1, static_cast<uint16_t>(target));
    t.fix_rom_byte(at + 3, static_cast<uint8_t>(target >> 16));
    t.fix_rom_byte(at + 4, static_cast<uint8_t>(1 + t.rng_() % 0x20));
    t.fix_rom_word(at + 5, t.rand16());
    t.fix_rom_byte(at + 7, 0x80);
    // LDA #script; STA $116D,X; RTL
    const uint32_t changer = 0xBE0000u | kScriptChanger;
    const uint16_t other = anim_script(t);
    t.fix_rom_byte(changer, 0xA9);
    t.fix_rom_word(changer + 1, other);
    t.fix_rom_byte(changer + 3, 0x9D);
    t.fix_rom_word(changer + 4, wram::AnimScriptPointer);
    t.fix_rom_byte(changer + 6, 0x6B);
    t.fix_wram_word(wram::AnimScriptPointer + slot, kCallScript);
    e.a = e.x = static_cast<uint16_t>(2 * (t.rng_() % 0x20));
    e.y = kCallScript;
}

const RuleFile kRules{
    {.label = "CODE_BE815F",
     .why = "Y at a call entry that names a routine (the listed CODE_BDF488, an unlisted RTL, or a small "
            "routine that moves the slot's script pointer) followed by a frame entry and the restart command; "
            "DB = $BE; the step ends in the runner's or the command's RTL, so entered by JSL "
            "(routine_call_entry, anim_world)",
     .jsl = true,
     .fix = routine_call_entry},
};

} // namespace
} // namespace routine_sweep
