// Continues the script (CODE_BE84D7) while the vertical speed $0EF1,X is
// negative; holds it for this tick (CODE_BE811B) otherwise.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_physics.h"

namespace bank_BE_8513_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x30, 0x4C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteYSpeed)));  // LDA $0EF1,X
    if (cpu->flag_n) {                                                         // BMI: continue
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BE84D7, at);
    }
    KIT_JMP(lbl::CODE_BE811B, at);                                             // JMP $811B: hold
}

} // namespace bank_BE_8513_ns

int bank_BE_8513_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_8513_M0X0", 0xBE8513, bank_BE_8513_ns::body);
}
