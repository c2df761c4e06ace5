// Sweep rules of bank $BF: the main routines of sprite types $44, $57, $58,
// $59, $71, $73 and $75, entered from the sprite pass's JSL and left by RTL
// (their own or that of the routine they jump to).
#include "sweep.h"

namespace routine_sweep {
namespace {

constexpr const char* kWhy = "a sprite main routine reached from the sprite pass's JSL: it or the routine it jumps to returns by RTL";

const RuleFile kRules{
    {.label = "QVR1_NorSpr44_UnknownSprite_Main", .why = kWhy, .jsl = true},
    {.label = "QVR1_NorSpr57_Eightarm_Main",
     .why = "a sprite main reached from the sprite pass's JSL: the octopus's state dispatcher it jumps to "
            "takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6AA1E, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr58_LineGuidePlatform_Main",
     .why = "a sprite main reached from the sprite pass's JSL: the platform's state dispatcher it jumps to "
            "takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6AC0F, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr59_UnknownSprite_Main", .why = kWhy, .jsl = true},
    {.label = "QVR1_NorSpr71_MillstoneToothrat_Main",
     .why = "a sprite main reached from the sprite pass's JSL: the millstone's state dispatcher it jumps to "
            "takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6F489, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr73_Sign_Main", .why = kWhy, .jsl = true},
    {.label = "QVR1_NorSpr75_UnknownSprite_Main", .why = kWhy, .jsl = true},
};

} // namespace
} // namespace routine_sweep
