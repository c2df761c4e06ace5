// The break-up pieces: spawns the objects of the initialisation scripts
// at $B5:8985, $B5:8A53 and $B5:8A67 (CODE_B5802F, its carry not looked at, so
// every spawn is tried) and runs on into CODE_BFD298 for the last two.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls are the JSLs at their given sites.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D283  A0 85 89     LDY #$8985
//   $BF:D286  22 2F 80 B5  JSL $B5:802F
//   $BF:D28A  A0 53 8A     LDY #$8A53
//   $BF:D28D  22 2F 80 B5  JSL $B5:802F
//   $BF:D291  A0 67 8A     LDY #$8A67
//   $BF:D294  22 2F 80 B5  JSL $B5:802F
#include "recomp_labels.h"

namespace CODE_BFD283_ns {

KIT_EFFECT_BODY(three_pieces) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8985);                  // LDY #$8985
    KIT_JSL(lbl::CODE_B5802F, 0xBFD286);     // JSL $B5:802F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8A53);                  // LDY #$8A53
    KIT_JSL(lbl::CODE_B5802F, 0xBFD28D);     // JSL $B5:802F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8A67);                  // LDY #$8A67
    KIT_JSL(lbl::CODE_B5802F, 0xBFD294);     // JSL $B5:802F
    KIT_JMP(lbl::CODE_BFD298, 0xBFD294);     // runs on into CODE_BFD298
}

} // namespace CODE_BFD283_ns

int CODE_BFD283_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD283_M0X0", 0xBFD283, CODE_BFD283_ns::three_pieces);
}
