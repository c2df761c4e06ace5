// Flying vulture, flying state (Y = its slot): the generic state routine
// numbered by $152D moves it (Player_CallStateRoutine_Far), Anim_Advance,
// then the hit check CODE_B68705; after a hit RTL at once, else the contact
// test CODE_BFC703 and the wide off-screen check CODE_BDF4EE (carries not
// used), then RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B686F5 exactly.
//
// precision: effect
//
//   $B6:86DC  B9 2D 15     LDA $152D,Y
//   $B6:86DF  22 75 F1 BF  JSL $BF:F175
//   $B6:86E3  22 E1 80 BE  JSL $BE:80E1
//   $B6:86E7  20 05 87     JSR $8705
//   $B6:86EA  B0 08        BCS $86F4
//   $B6:86EC  22 03 C7 BF  JSL $BF:C703
//   $B6:86F0  22 EE F4 BD  JSL $BD:F4EE
//   $B6:86F4  6B           RTL
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B686DC_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(flying) {
    const uint32_t e = kf_.entry_addr;
    lda_y(cpu, e, kSubState);
    B3_JSL(lbl::Player_CallStateRoutine_Far);
    B3_JSL(lbl::Anim_Advance);
    B3_JSR(lbl::CODE_B68705);
    if (!branch(cpu, e, cpu->flag_c)) {
        B3_JSL(lbl::CODE_BFC703);
        B3_JSL(lbl::CODE_BDF4EE);
    }
    B3_RTL();
}

} // namespace CODE_B686DC_ns

int CODE_B686DC_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B686DC_M0X0", 0xB686DC, CODE_B686DC_ns::flying);
}
