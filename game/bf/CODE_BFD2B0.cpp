// Near entry of the keg's hit test with hitbox record 3: LDA #$0003, then
// runs on into CODE_BFD2B3, whose RTS returns to this entry's caller.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D2B0  A9 03 00     LDA #$0003
#include "recomp_labels.h"

namespace CODE_BFD2B0_ns {

KIT_EFFECT_BODY(record_3) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0003);           // LDA #$0003
    KIT_JMP(lbl::CODE_BFD2B3, at);    // falls into CODE_BFD2B3
}

} // namespace CODE_BFD2B0_ns

int CODE_BFD2B0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD2B0_M0X0", 0xBFD2B0, CODE_BFD2B0_ns::record_3);
}
