// Sweep rules of bank $81: the two indirect jumps whose target the caller
// leaves in the direct page: the tile-shape dispatch (DP $9A one of the 61
// shape routines, as the cell lookups leave it) and the credits script's
// long-call command (its routine address read from the script, the routine's
// RTL resuming at $81:D911, cartridge code no listing gives).
#include "sweep.h"
#include "recomp_labels.h"
#include "tests/81/shape_routines.h"

namespace routine_sweep {
namespace {

using shape_routines::kShapeRoutineCount;
using shape_routines::kShapeRoutines;

// As the cell lookup calls the dispatch: D = 0, DP $9A a shape routine's address, X = 2 x its
// shape number, A the pixel column 0-15, DP $9C an attribute byte.
void shape_call(RoutineSweep& t, Entry& e) {
    const uint32_t n = static_cast<uint32_t>(t.rng_() % kShapeRoutineCount);
    e.d = 0;
    e.x = static_cast<uint16_t>(2 * n);
    e.a = static_cast<uint16_t>(t.rng_() % 16);
    t.fix_wram_word(0x9A, static_cast<uint16_t>(kShapeRoutines[n]->addr));
    t.fix_wram_word(0x9C, t.rand8());
}

// A long-call command in free ROM of bank $81 naming an RTL there; at $81:D911, where the
// routine's RTL resumes the step, an RTL ends the step on its long frame (the cartridge's code
// there is not listed: the stepper's listing leaves $81:D911-$D922 as a gap).
constexpr uint32_t kCommand = 0x81FDF0;
constexpr uint32_t kRoutine = 0x81FDF8;

void long_call_command(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x81;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = static_cast<uint16_t>(2 * (t.rng_() % 26));
    t.fix_wram_word(0x82, e.x);
    t.fix_rom_byte(kCommand, 0x83);
    t.fix_rom_word(kCommand + 1, static_cast<uint16_t>(kRoutine));
    t.fix_rom_byte(kCommand + 3, 0x81);
    t.fix_rom_byte(kRoutine, 0x6B);
    t.fix_rom_byte(0x81D911, 0x6B);
    e.y = static_cast<uint16_t>(kCommand);
}

const RuleFile kRules{
    {.label = "CODE_818448",
     .why = "the tile-shape dispatch as the cell lookups call it: DP $9A one of the 61 shape routines (a seeded "
            "word jumps anywhere in bank $81), X twice its shape number, A the column 0-15, D = 0",
     .fix = shape_call},
    {.label = "CODE_81D95A",
     .why = "the script's long-call command as the stepper dispatches it: X and DP $82 a slot, DB = $81, Y at a "
            "command placed in free ROM whose routine is an RTL there; the step's code at $81:D911, where the "
            "routine's RTL resumes, is cartridge code no listing gives: an RTL ends the step (entered by JSL, as "
            "the tick is)",
     .jsl = true,
     .fix = long_call_command},
};

} // namespace
} // namespace routine_sweep
