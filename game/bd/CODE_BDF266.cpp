// Palette load into the entry $76 with the id in $8C: appends a record to the
// palette upload queue ($1A8F + 4 x write index: source word, source bank, first
// CGRAM colour $81 + 8e), the source being $BC:id, or $7F:(id + $A5AD) while
// bit 4 of LevelFlags is set; advances the write index modulo 16, adds a holder
// and stores the id. Returns A = e << 8, X = e.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F266  AD D1 1A     LDA $1AD1
//   $BD:F269  0A           ASL A
//   $BD:F26A  0A           ASL A
//   $BD:F26B  AA           TAX
//   $BD:F26C  AD 15 1E     LDA $1E15
//   $BD:F26F  29 10 00     AND #$0010
//   $BD:F272  D0 0A        BNE $F27E
//   $BD:F274  A5 8C        LDA $8C
//   $BD:F276  9D 8F 1A     STA $1A8F,X
//   $BD:F279  A9 BC 00     LDA #$00BC
//   $BD:F27C  80 0C        BRA $F28A
//   $BD:F27E  A5 8C        LDA $8C
//   $BD:F280  18           CLC
//   $BD:F281  69 AD A5     ADC #$A5AD
//   $BD:F284  9D 8F 1A     STA $1A8F,X
//   $BD:F287  A9 7F 00     LDA #$007F
//   $BD:F28A  9D 91 1A     STA $1A91,X
//   $BD:F28D  A5 76        LDA $76
//   $BD:F28F  0A           ASL A
//   $BD:F290  0A           ASL A
//   $BD:F291  0A           ASL A
//   $BD:F292  18           CLC
//   $BD:F293  69 81 00     ADC #$0081
//   $BD:F296  EB           XBA
//   $BD:F297  1D 91 1A     ORA $1A91,X
//   $BD:F29A  9D 91 1A     STA $1A91,X
//   $BD:F29D  AD D1 1A     LDA $1AD1
//   $BD:F2A0  1A           INC A
//   $BD:F2A1  29 0F 00     AND #$000F
//   $BD:F2A4  8D D1 1A     STA $1AD1
//   $BD:F2A7  A6 76        LDX $76
//   $BD:F2A9  FE E3 1A     INC $1AE3,X
//   $BD:F2AC  A5 8C        LDA $8C
//   $BD:F2AE  9D D3 1A     STA $1AD3,X
//   $BD:F2B1  8A           TXA
//   $BD:F2B2  EB           XBA
//   $BD:F2B3  60           RTS
#include "recomp_labels.h"

namespace CODE_BDF266_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0x0A, 0xAA, 0xAD, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AD1)));  // LDA $1AD1
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_tax16(cpu);  // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));  // LDA $1E15
    kit_and16(cpu, 0x0010);  // AND #$0010
    if (!cpu->flag_z) {  // BNE $F27E
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F27E;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0xA9, 0x80}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x8C)));  // LDA $8C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A8F), cpu->a);  // STA $1A8F,X
    kit_lda16(cpu, 0x00BC);  // LDA #$00BC
    goto l_F28A;  // BRA $F28A
l_F27E:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x9D, 0xA9}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x8C)));  // LDA $8C
    kit_clc(cpu);  // CLC
    kit_adc16(cpu, 0xA5AD);  // ADC #$A5AD
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A8F), cpu->a);  // STA $1A8F,X
    kit_lda16(cpu, 0x007F);  // LDA #$007F
l_F28A:
    kit_charge(cpu, kf_.entry_addr,
        kit_cycles(kW16, kW16, {0x9D, 0xA5, 0x0A, 0x0A, 0x0A, 0x18, 0x69, 0xEB, 0x1D, 0x9D, 0xAD, 0x1A, 0x29, 0x8D, 0xA6, 0xFE, 0xA5, 0x9D, 0x8A, 0xEB, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A91), cpu->a);  // STA $1A91,X
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x76)));  // LDA $76
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_clc(cpu);  // CLC
    kit_adc16(cpu, 0x0081);  // ADC #$0081
    kit_xba(cpu);  // XBA
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x1A91, cpu->x);
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x1A91)));  // ORA $1A91,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A91), cpu->a);  // STA $1A91,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AD1)));  // LDA $1AD1
    kit_inc_a16(cpu);  // INC A
    kit_and16(cpu, 0x000F);  // AND #$000F
    kit_wr16(cpu, kit_abs(cpu, 0x1AD1), cpu->a);  // STA $1AD1
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x76)));  // LDX $76
    kit_inc16(cpu, kit_abs_x(cpu, 0x1AE3));  // INC $1AE3,X
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x8C)));  // LDA $8C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1AD3), cpu->a);  // STA $1AD3,X
    kit_txa16(cpu);  // TXA
    kit_xba(cpu);  // XBA
    KIT_RTS(kf_.entry_addr);  // RTS
}

} // namespace CODE_BDF266_ns

int CODE_BDF266_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF266_M0X0", 0xBDF266, CODE_BDF266_ns::body);
}
