// Flying vulture, defeated state: generic state routine 100
// (Player_CallStateRoutine_Far), Anim_Advance and the off-screen removal
// CODE_BDF421, then RTL. No hit check and no contact test.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B68705 exactly.
//
// precision: effect
//
//   $B6:86F5  A9 64 00     LDA #$0064
//   $B6:86F8  22 75 F1 BF  JSL $BF:F175
//   $B6:86FC  22 E1 80 BE  JSL $BE:80E1
//   $B6:8700  22 21 F4 BD  JSL $BD:F421
//   $B6:8704  6B           RTL
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B686F5_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(defeated) {
    lda_imm(cpu, kf_.entry_addr, 0x0064);
    B3_JSL(lbl::Player_CallStateRoutine_Far);
    B3_JSL(lbl::Anim_Advance);
    B3_JSL(lbl::CODE_BDF421);
    B3_RTL();
}

} // namespace CODE_B686F5_ns

int CODE_B686F5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B686F5_M0X0", 0xB686F5, CODE_B686F5_ns::defeated);
}
