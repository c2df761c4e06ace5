// Run of $4C consecutive free sprite VRAM blocks for slot X: walks down from
// block offset 28 to 8 for the first run of that length, writes the run's
// lowest block's base tile into bits 0-8 of the slot's attribute word and the
// slot offset into every block word of the run. Carry clear on success, set
// when no such run exists (nothing written).
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F2EB  A5 4C        LDA $4C
//   $BD:F2ED  85 4E        STA $4E
//   $BD:F2EF  A0 1C 00     LDY #$001C
//   $BD:F2F2  B9 6F 1A     LDA $1A6F,Y
//   $BD:F2F5  F0 09        BEQ $F300
//   $BD:F2F7  88           DEY
//   $BD:F2F8  88           DEY
//   $BD:F2F9  C0 08 00     CPY #$0008
//   $BD:F2FC  B0 F4        BCS $F2F2
//   $BD:F2FE  38           SEC
//   $BD:F2FF  60           RTS
//   $BD:F300  C6 4C        DEC $4C
//   $BD:F302  F0 12        BEQ $F316
//   $BD:F304  88           DEY
//   $BD:F305  88           DEY
//   $BD:F306  C0 08 00     CPY #$0008
//   $BD:F309  90 F3        BCC $F2FE
//   $BD:F30B  B9 6F 1A     LDA $1A6F,Y
//   $BD:F30E  F0 F0        BEQ $F300
//   $BD:F310  A5 4E        LDA $4E
//   $BD:F312  85 4C        STA $4C
//   $BD:F314  80 E1        BRA $F2F7
//   $BD:F316  98           TYA
//   $BD:F317  0A           ASL A
//   $BD:F318  0A           ASL A
//   $BD:F319  0A           ASL A
//   $BD:F31A  0A           ASL A
//   $BD:F31B  5D 69 0C     EOR $0C69,X
//   $BD:F31E  29 FF 01     AND #$01FF
//   $BD:F321  5D 69 0C     EOR $0C69,X
//   $BD:F324  9D 69 0C     STA $0C69,X
//   $BD:F327  8A           TXA
//   $BD:F328  99 6F 1A     STA $1A6F,Y
//   $BD:F32B  C8           INY
//   $BD:F32C  C8           INY
//   $BD:F32D  C6 4E        DEC $4E
//   $BD:F32F  D0 F7        BNE $F328
//   $BD:F331  18           CLC
//   $BD:F332  60           RTS
#include "recomp_labels.h"

namespace CODE_BDF2EB_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xA0}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4C)));  // LDA $4C
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x4E), cpu->a);  // STA $4E
    kit_ldy16(cpu, 0x001C);  // LDY #$001C
l_F2F2:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x1A6F, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x1A6F)));  // LDA $1A6F,Y
    if (cpu->flag_z) {  // BEQ $F300
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F300;
    }
l_F2F7:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0x88, 0x88, 0xC0, 0xB0}));
    kit_dey16(cpu);  // DEY
    kit_dey16(cpu);  // DEY
    kit_cpy16(cpu, 0x0008);  // CPY #$0008
    if (cpu->flag_c) {  // BCS $F2F2
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F2F2;
    }
l_F2FE:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);  // SEC
    KIT_RTS(kf_.entry_addr);  // RTS
l_F300:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xC6, 0xF0}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_dec16(cpu, kit_dp(cpu, 0x4C));  // DEC $4C
    if (cpu->flag_z) {  // BEQ $F316
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F316;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x88, 0x88, 0xC0, 0x90}));
    kit_dey16(cpu);  // DEY
    kit_dey16(cpu);  // DEY
    kit_cpy16(cpu, 0x0008);  // CPY #$0008
    if (!cpu->flag_c) {  // BCC $F2FE
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F2FE;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x1A6F, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x1A6F)));  // LDA $1A6F,Y
    if (cpu->flag_z) {  // BEQ $F300
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F300;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0x85, 0x80}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4E)));  // LDA $4E
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x4C), cpu->a);  // STA $4C
    goto l_F2F7;  // BRA $F2F7
l_F316:
    kit_charge(cpu, kf_.entry_addr,
        kit_cycles(kW16, kW16, {0x98, 0x0A, 0x0A, 0x0A, 0x0A, 0x5D, 0x29, 0x5D, 0x9D, 0x8A}));
    kit_tya16(cpu);  // TYA
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0C69, cpu->x);
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0C69)));  // EOR $0C69,X
    kit_and16(cpu, 0x01FF);  // AND #$01FF
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0C69, cpu->x);
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0C69)));  // EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);  // STA $0C69,X
    kit_txa16(cpu);  // TXA
l_F328:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0x99, 0xC8, 0xC8, 0xC6, 0xD0}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x1A6F), cpu->a);  // STA $1A6F,Y
    kit_iny16(cpu);  // INY
    kit_iny16(cpu);  // INY
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_dec16(cpu, kit_dp(cpu, 0x4E));  // DEC $4E
    if (!cpu->flag_z) {  // BNE $F328
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F328;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);  // CLC
    KIT_RTS(kf_.entry_addr);  // RTS
}

} // namespace CODE_BDF2EB_ns

int CODE_BDF2EB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF2EB_M0X0", 0xBDF2EB, CODE_BDF2EB_ns::body);
}
