// Sweep rules of bank $80: the frame routines that read the pads through the
// joypad read CODE_80C157, which yields at its entry under the scheduler (the
// interpreter runs it from the cartridge): their code after its call runs
// interpreted in the translated runs too, as in the game.
#include "sweep.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_80E094",
     .why = "the player-mode menu's frame runs from any seeded state",
     .interpreted = "the joypad read CODE_80C157 (JSR at $80:E0DD) yields at its entry under the scheduler, so the "
                    "interpreter runs it and the rest of the frame from the cartridge, as in the game",
     .interpreted_blocks = {{0x80E0E0, 0x80E162}}},
};

} // namespace
} // namespace routine_sweep
