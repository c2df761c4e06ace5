// Sets the mark bit 15 of the link word $1375,X (the low 15 bits stay).
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_states.h"

namespace bank_BE_EA9F_ns {

using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));  // LDA $1375,X
    kit_ora16(cpu, 0x8000);                                                // ORA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1375), cpu->a);                  // STA $1375,X
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_EA9F_ns

int bank_BE_EA9F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EA9F_M0X0", 0xBEEA9F, bank_BE_EA9F_ns::body);
}
