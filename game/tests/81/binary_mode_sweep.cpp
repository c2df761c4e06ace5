// Sweep rules of bank $81: routines whose loops step an offset or a count by
// ADC to an end value, run by the frame code in binary mode (the game never
// sets decimal mode). In decimal mode the sums skip the end value and the
// loop runs on through the bank, so the seeded decimal flag is cleared.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_81890E",
     .why = "binary mode, as the tilemap streaming runs it: its loops' ADC steps miss their ends in decimal mode",
     .fix = binary_mode},
    {.label = "CODE_818CEF",
     .why = "binary mode, as the tilemap streaming runs it: its loops' ADC steps miss their ends in decimal mode",
     .fix = binary_mode},
    {.label = "CODE_81927E",
     .why = "binary mode, as the fade state machine runs it: the entry walk's ADC steps miss the end offset in "
            "decimal mode",
     .fix = binary_mode},
    {.label = "Fade_StateMachine",
     .why = "binary mode, as the frame code runs it: the palette tint's entry walk (CODE_81D06A) misses its end "
            "offset in decimal mode",
     .fix = binary_mode},
};

} // namespace
} // namespace routine_sweep
