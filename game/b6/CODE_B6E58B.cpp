// Placement boss, pacing movement: eases the x speed $0E89 an eighth of the
// way toward the pacing target speed $0F25 (CODE_BFB21B with index 0), then
// runs on into the movement step CODE_B6E592, handing over its entry frame.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6E592 exactly.
//
// precision: effect
//
//   $B6:E58B  A9 00 00     LDA #$0000
//   $B6:E58E  22 1B B2 BF  JSL $BF:B21B
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E58B_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(pace) {
    lda_imm(cpu, kf_.entry_addr, 0x0000);
    B3_JSL(lbl::CODE_BFB21B);
    B3_FALL_INTO(lbl::CODE_B6E592);
}

} // namespace CODE_B6E58B_ns

int CODE_B6E58B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E58B_M0X0", 0xB6E58B, CODE_B6E58B_ns::pace);
}
