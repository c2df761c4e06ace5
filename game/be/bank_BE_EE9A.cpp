// Script callback, the spawner's animation timer from its child (the slot
// in the spawner's $14F9,X): $1105,X = $4000 when the child's own $14F9 is
// 0 (the three instructions at $BE:EE93-$BE:EE99, before the entry, which
// the routine branches back to); otherwise, with v = the child's $14C5, a =
// v - $0028 for v >= $0030 and v + 8 below (modulo $10000: the carry is set,
// then 7 added), and $1105,X = a with its bytes swapped. RTL.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/animation.h"
#include "wram/sprite_states.h"

namespace bank_BE_EE9A_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xF0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::sprite_states::TypeParam14F9)));  // LDY $14F9,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::sprite_states::TypeParam14F9)));  // LDA $14F9,Y
    if (cpu->flag_z) {                                                                         // BEQ $EE93
        kit_charge_branch(cpu, at);
        store_x(cpu, at, wram::AnimTimer, 0x4000);                                             // LDA #$4000; STA $1105,X
        return done(cpu, kf_);                                                                 // RTL at $BE:EE99
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0x90}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::sprite_states::TypeParam14C5)));  // LDA $14C5,Y
    kit_cmp16(cpu, 0x0030);                                                                    // CMP #$0030
    if (!cpu->flag_c) {
        kit_charge_branch(cpu, at);                                                            // BCC: keep v
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xE9}));
        kit_sbc16(cpu, 0x0030);                                                                // SBC #$0030 (carry set)
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0x69, 0xEB, 0x9D}));
    kit_sec(cpu);                                                                              // SEC
    kit_adc16(cpu, 0x0007);                                                                    // ADC #$0007
    kit_xba(cpu);                                                                              // XBA
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimTimer), cpu->a);                                    // STA $1105,X
    return done(cpu, kf_);
}

} // namespace bank_BE_EE9A_ns

int bank_BE_EE9A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EE9A_M0X0", 0xBEEE9A, bank_BE_EE9A_ns::body);
}
