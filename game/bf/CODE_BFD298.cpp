// The last two break-up pieces: spawns the objects of initialisation
// scripts $B5:8A7B and $B5:8A8F (CODE_B5802F, its carry not looked at);
// RTS.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls are the JSLs at their given sites.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D298  A0 7B 8A     LDY #$8A7B
//   $BF:D29B  22 2F 80 B5  JSL $B5:802F
//   $BF:D29F  A0 8F 8A     LDY #$8A8F
//   $BF:D2A2  22 2F 80 B5  JSL $B5:802F
//   $BF:D2A6  60           RTS
#include "recomp_labels.h"

namespace CODE_BFD298_ns {

KIT_EFFECT_BODY(two_pieces) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8A7B);                  // LDY #$8A7B
    KIT_JSL(lbl::CODE_B5802F, 0xBFD29B);     // JSL $B5:802F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22, 0x60}));
    kit_ldy16(cpu, 0x8A8F);                  // LDY #$8A8F
    KIT_JSL(lbl::CODE_B5802F, 0xBFD2A2);     // JSL $B5:802F
    KIT_RTS(0xBFD2A6);                       // RTS
}

} // namespace CODE_BFD298_ns

int CODE_BFD298_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD298_M0X0", 0xBFD298, CODE_BFD298_ns::two_pieces);
}
