// Sweep rules of bank $BE: the animation-script callbacks whose listings
// hold only their first stretch, where the interpreter runs on through the
// cartridge's bytes. The fixture's cartridge holds no bytes there: the
// rules put an RTL there, so that both runs end where the listing does.
#include "sweep.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "bank_BE_DFD9",
     .why = "an RTL at the unknown $BE:DFDC after the listed state store; entered as the call command enters it",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_rom_byte(0xBEDFDC, 0x6B); }},
    {.label = "bank_BE_D1D2",
     .why = "an RTL at the unknown $BE:D1D8 after the listed type test; entered as the call command enters it",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_rom_byte(0xBED1D8, 0x6B); }},
};

} // namespace
} // namespace routine_sweep
