// Boss rise-and-exit, timed stand: $1375 counts down (16-bit); in the frame
// it goes negative the sub-state moves on by one and sound 4 is requested;
// every frame the contact test CODE_BFC6EE, then the long jump to
// Anim_Advance.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6F06C exactly.
//
// precision: effect
//
//   $B6:F054  BB           TYX
//   $B6:F055  DE 75 13     DEC $1375,X
//   $B6:F058  10 0A        BPL $F064
//   $B6:F05A  FE 2D 15     INC $152D,X
//   $B6:F05D  A9 04 00     LDA #$0004
//   $B6:F060  22 09 FB BF  JSL $BF:FB09
//   $B6:F064  22 EE C6 BF  JSL $BF:C6EE
//   $B6:F068  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6F054_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(timed_stand) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    dec_x(cpu, e, kW1375);
    if (!branch(cpu, e, !cpu->flag_n)) {
        inc_x(cpu, e, kSubState);
        lda_imm(cpu, e, 0x0004);
        B3_JSL(lbl::Sound_QueueSFX_Far);
    }
    B3_JSL(lbl::CODE_BFC6EE);
    B3_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6F054_ns

int CODE_B6F054_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F054_M0X0", 0xB6F054, CODE_B6F054_ns::timed_stand);
}
