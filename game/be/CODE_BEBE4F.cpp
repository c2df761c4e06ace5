// Mounted hero callback: the hero's state word $1029,X becomes $30 when the
// mount (slot word $0512 + HeroIndex, no test for 0) has type 12, else $14;
// then the hero plays $1E + mount type - 9 (CODE_BE8092), whose first step
// runs with the new state. Also entered by the long jumps of bank_BE_968E
// and CODE_BECAA9.
//
// precision: effect
#include "anim_switch_callback.h"
#include "wram/hero.h"
#include "wram/sprite_tables.h"

namespace CODE_BEBE4F_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xA8, 0xB9, 0xC9, 0xD0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::HeroIndex)));              // LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::HeroInputWords)));     // LDA $0512,Y
    kit_tay16(cpu);                                                                 // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::SpriteType)));         // LDA $0D45,Y
    kit_cmp16(cpu, 0x000C);                                                         // CMP #$000C
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x80}));
        kit_lda16(cpu, 0x0030);                                                     // LDA #$0030
        kit_charge_branch(cpu, at);                                                 // BRA
    } else {
        kit_charge_branch(cpu, at);                                                 // BNE
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
        kit_lda16(cpu, 0x0014);                                                     // LDA #$0014
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteState), cpu->a);                       // STA $1029,X
    return anim_switch::call_and_return<lbl::CODE_BE8092>(cpu, kf_, 0x001E);
}

} // namespace CODE_BEBE4F_ns

int CODE_BEBE4F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBE4F_M0X0", 0xBEBE4F, CODE_BEBE4F_ns::body);
}
