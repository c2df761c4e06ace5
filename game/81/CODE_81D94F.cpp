// Script command "restart" (one byte): the script pointer and Y = the
// script's start address $10D1,X; stepping goes on there in this step.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels and the addresses the description gives fix their lengths.
//
// precision: effect
//
//   $81:D94F  A6 82        LDX $82
//   $81:D951  BD D1 10     LDA $10D1,X
//   $81:D954  9D 6D 11     STA $116D,X
//   $81:D957  A8           TAY
//   $81:D958  80 9F        BRA $D8F9
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace CODE_81D94F_ns {

KIT_EFFECT_BODY(restart) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0xA8, 0x80}) + 1);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimNumber)));
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer), cpu->a);
    kit_tay16(cpu);
    KIT_JMP(lbl::CODE_81D8F9, kf_.entry_addr);
}

} // namespace CODE_81D94F_ns

int CODE_81D94F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D94F_M0X0", 0x81D94F, CODE_81D94F_ns::restart); }
