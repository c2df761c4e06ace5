// World-map type $1A, the blown kiss: runs the slot's animation script
// (CODE_BCEF9A) and moves horizontally by the X speed it was given
// (CODE_80D02F, 1/2048 pixel per unit); the speed is never changed here.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form; its calls
// push the kit's rule return addresses). The bytes below are reconstructed
// from the steps for the interpreter's runs; they fill the space up to the
// next label exactly.
//
// precision: effect
//
//   $80:CFB6  22 9A EF BC  JSL $BC:EF9A
//   $80:CFBA  20 2F D0     JSR $D02F
//   $80:CFBD  60           RTS
#include "recomp_labels.h"

namespace QVR1_OWSpr1A_BlownKiss_Main_ns {

KIT_EFFECT_BODY(blown_kiss) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BCEF9A);                                 // JSL $BC:EF9A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80D02F);                                 // JSR $D02F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);
}

} // namespace QVR1_OWSpr1A_BlownKiss_Main_ns

int QVR1_OWSpr1A_BlownKiss_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_OWSpr1A_BlownKiss_Main_M0X0", 0x80CFB6, QVR1_OWSpr1A_BlownKiss_Main_ns::blown_kiss);
}
