// The continue ending of script routines: stepping goes on at the script
// position in Y (CODE_BE80F6).
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BE84D7_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE80F6, at);  // JMP $80F6
}

} // namespace CODE_BE84D7_ns

int CODE_BE84D7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE84D7_M0X0", 0xBE84D7, CODE_BE84D7_ns::body);
}
