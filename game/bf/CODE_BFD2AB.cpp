// Near entry of the keg's hit test with hitbox record 13: LDA #$000D and a
// branch into CODE_BFD2B3, whose RTS returns to this entry's caller.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D2AB  A9 0D 00     LDA #$000D
//   $BF:D2AE  80 03        BRA $D2B3
#include "recomp_labels.h"

namespace CODE_BFD2AB_ns {

KIT_EFFECT_BODY(record_13) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x000D);           // LDA #$000D
    KIT_JMP(lbl::CODE_BFD2B3, at);    // BRA CODE_BFD2B3
}

} // namespace CODE_BFD2AB_ns

int CODE_BFD2AB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD2AB_M0X0", 0xBFD2AB, CODE_BFD2AB_ns::record_13);
}
