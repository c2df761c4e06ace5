// Sweep rules of bank $B9: the BG3 wave of the two wave display handlers,
// entered as those handlers call it during a level load.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_B98AF4",
     .why = "binary mode, as the level load runs its handlers: in decimal mode the palette fade's set-up "
            "(CODE_80AA42) steps its entry index by a decimal ADC #$0006, which never meets the loop's end",
     .fix = binary_mode},
};

} // namespace
} // namespace routine_sweep
