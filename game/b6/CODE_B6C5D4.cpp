// Entry start of the breakable wall (Y = OtherSpriteSlot, the hero found by
// the contact test): hero state $1F, wall state 2, the hero's $145D = the
// wall's $145D,X (the whole word), hero y = wall y - 1 + $1491,X. Then,
// unless bit 11 ($0800) of the destination entrance's flag word (the
// table at $81:D102, word 2 x $1375,X) is set or the progress bit $12D9,X is 0,
// CODE_BCB912 records that bit, with the carry that doubling $1375,X left;
// RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry; its call pushes the return address of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/hitbox.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C5D4_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(entry) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, hitbox::OtherSpriteSlot))); // LDY $88
    kit_lda16(cpu, 0x001F);                                                   // LDA #$001F
    kit_wr16(cpu, kit_abs_y(cpu, SpriteState), cpu->a);                       // STA $1029,Y
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x99, 0xBD, 0x3A, 0x18, 0x7D, 0x99}));
    kit_lda16(cpu, 0x0002);                                                   // LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                       // STA $1029,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam145D)));      // LDA $145D,X
    kit_wr16(cpu, kit_abs_y(cpu, TypeParam145D), cpu->a);                     // STA $145D,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));         // LDA $0BC1,X
    kit_dec_a16(cpu);                                                         // DEC A
    kit_clc(cpu);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1491)));      // ADC $1491,X
    kit_wr16(cpu, kit_abs_y(cpu, SpriteYPos), cpu->a);                        // STA $0BC1,Y
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0xAA, 0xBF, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));      // LDA $1375,X
    kit_asl_a16(cpu);                                                         // ASL A
    kit_tax16(cpu);                                                           // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));                 // LDA $81:D102,X
    kit_and16(cpu, 0x0800);                                                   // AND #$0800
    if (!kit_branch(cpu, at, !cpu->flag_z)) {                                 // BNE: no progress record
        small_objects_ii::load_slot(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam12D9)));  // LDA $12D9,X
        if (!kit_branch(cpu, at, cpu->flag_z)) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
            KIT_EFFECT_JSL(lbl::CODE_BCB912);
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);
}

} // namespace CODE_B6C5D4_ns

int CODE_B6C5D4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C5D4_M0X0", 0xB6C5D4, CODE_B6C5D4_ns::entry);
}
