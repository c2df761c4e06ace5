// Sweep rule of bank $B8: the status readouts, whose listing leaves readout
// A's further numbers ($B8:9DE7-$9E16) to the cartridge. The fixture's
// cartridge holds no bytes there: the rule puts an RTS at $B8:9DE7, so that
// both runs end there.
#include "sweep.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_B89DC6",
     .why = "an RTS at the unknown $B8:9DE7, where readout A goes on in the cartridge's bytes",
     .fix = [](RoutineSweep& t, Entry&) { t.fix_rom_byte(0xB89DE7, 0x60); }},
};

} // namespace
} // namespace routine_sweep
