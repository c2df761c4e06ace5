// Boss move and target test (X from CurrentSpriteSlot): the side of x
// against BossTargetX $0FC1 (x >= target) is rotated into bit 15 of dp $4C,
// the movement step CODE_B6E15F moves the boss within the arena (and writes
// $4C when it clamps), then x equal to the target gives carry set, else the
// carry is the new side XOR bit 15 of $4C. RTS with X = CurrentSpriteSlot.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6F02C exactly.
//
// precision: effect
//
//   $B6:F012  A6 82        LDX $82
//   $B6:F014  BD 19 0B     LDA $0B19,X
//   $B6:F017  DD C1 0F     CMP $0FC1,X
//   $B6:F01A  66 4C        ROR $4C
//   $B6:F01C  20 5F E1     JSR $E15F
//   $B6:F01F  BD 19 0B     LDA $0B19,X
//   $B6:F022  DD C1 0F     CMP $0FC1,X
//   $B6:F025  F0 04        BEQ $F02B
//   $B6:F027  6A           ROR A
//   $B6:F028  45 4C        EOR $4C
//   $B6:F02A  0A           ASL A
//   $B6:F02B  60           RTS
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6F012_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(move_and_test) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, kCur);
    lda_x(cpu, e, kX);
    cmp_x(cpu, e, kTargetX);
    ror_dp(cpu, e, kPtr);
    B3_JSR(lbl::CODE_B6E15F);
    lda_x(cpu, e, kX);
    cmp_x(cpu, e, kTargetX);
    if (!branch(cpu, e, cpu->flag_z)) {
        ror_a(cpu, e);
        eor_dp(cpu, e, kPtr);
        asl_a(cpu, e);
    }
    B3_RTS();
}

} // namespace CODE_B6F012_ns

int CODE_B6F012_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F012_M0X0", 0xB6F012, CODE_B6F012_ns::move_and_test);
}
