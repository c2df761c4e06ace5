// Collected token flight (X = Y = the slot; Y counts four conditions): the
// first image moves toward ($1375, $14C5) by the approach step
// (CODE_B68599, called from $B6:8477 and $B6:8488), which counts an axis
// already at its target; the second and third images' y words $0EBD and
// $0F59 slide by $40 up to $14C5, counting when they reach it. When all
// four held at once: $1375 = 60 and the state + 1; from count 3 on the
// state + 1 again, $152D = 0, $1375 = 15 and $0B19 exchanged with $0F25.
// RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name; the
// two calls of the approach step push their documented sites' addresses.
//
// precision: effect
#include "buddy_token.h"

namespace CODE_B6846C_ns {

using namespace buddy_token;

KIT_EFFECT_BODY(flight) {
    const uint32_t at = kf_.entry_addr;
    charge<0xBB, 0xA0, 0xBD, 0x38, 0xFD, 0x20>(cpu, kf_);
    kit_tyx16(cpu);                                                         // TYX
    kit_ldy16(cpu, 0x0004);                                                 // LDY #$0004
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kTimer)));                  // LDA $1375,X
    kit_sec(cpu);                                                           // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kX1)));                     // SBC $0B19,X
    KIT_JSR(lbl::CODE_B68599, 0xB68477);                                    // JSR $8599
    charge<0x18, 0x7D, 0x9D, 0xBD, 0x38, 0xFD, 0x20>(cpu, kf_);
    kit_clc(cpu);                                                           // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kX1)));                     // ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, kX1), cpu->a);                             // STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kTargetY)));                // LDA $14C5,X
    kit_sec(cpu);                                                           // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kY1)));                     // SBC $0B8D,X
    KIT_JSR(lbl::CODE_B68599, 0xB68488);                                    // JSR $8599
    charge<0x18, 0x7D, 0x9D>(cpu, kf_);
    kit_clc(cpu);                                                           // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kY1)));                     // ADC $0B8D,X
    kit_wr16(cpu, kit_abs_x(cpu, kY1), cpu->a);                             // STA $0B8D,X
    for (uint16_t w : {kY2, kY3}) {
        charge<0xBD, 0x18, 0x69, 0xDD, 0x90, 0x9D>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, w)));                   // LDA w,X
        kit_clc(cpu);                                                       // CLC
        kit_adc16(cpu, 0x0040);                                             // ADC #$0040
        kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kTargetY)));            // CMP $14C5,X
        if (cpu->flag_c) {
            charge<0x88, 0xBD>(cpu, kf_);
            kit_dey16(cpu);                                                 // DEY
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kTargetY)));        // LDA $14C5,X
        } else {
            kit_charge_branch(cpu, at);
        }
        kit_wr16(cpu, kit_abs_x(cpu, w), cpu->a);                           // STA w,X
    }
    charge<0x88, 0x10>(cpu, kf_);
    kit_dey16(cpu);                                                         // DEY
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, at);
        charge<0x6B>(cpu, kf_);
        KIT_RTL(at);                                                        // RTL
    }
    charge<0xA9, 0x9D, 0xFE, 0xBD, 0xC9, 0x90>(cpu, kf_);
    kit_lda16(cpu, 60);                                                     // LDA #$003C
    kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                          // STA $1375,X
    kit_inc16(cpu, kit_abs_x(cpu, kState));                                 // INC $1029,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kCount)));                  // LDA $14F9,X
    kit_cmp16(cpu, 0x0003);                                                 // CMP #$0003
    if (!cpu->flag_c) {
        kit_charge_branch(cpu, at);
        charge<0x6B>(cpu, kf_);
        KIT_RTL(at);                                                        // RTL
    }
    charge<0xFE, 0x9E, 0xA9, 0x9D, 0xBD, 0xBC, 0x9D, 0x98, 0x9D, 0x6B>(cpu, kf_);
    kit_inc16(cpu, kit_abs_x(cpu, kState));                                 // INC $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, kStep), 0);                                // STZ $152D,X
    kit_lda16(cpu, 15);                                                     // LDA #$000F
    kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                          // STA $1375,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kX1)));                     // LDA $0B19,X
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kX3)));                     // LDY $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, kX3), cpu->a);                             // STA $0F25,X
    kit_tya16(cpu);                                                         // TYA
    kit_wr16(cpu, kit_abs_x(cpu, kX1), cpu->a);                             // STA $0B19,X
    KIT_RTL(at);                                                            // RTL
}

} // namespace CODE_B6846C_ns

int CODE_B6846C_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6846C_M0X0", 0xB6846C, CODE_B6846C_ns::flight); }
