// Register preset list A (low byte): RegisterPresetNumber = the number; each
// entry is a target word (bits 0-14 a bank-$00 address, bit 15: two data bytes)
// and its data bytes, written in order; a zero target ends the list. Returns
// with DB = $B9.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// precision: instruction
//
//   $B9:A4DC  4B           PHK
//   $B9:A4DD  4B           PHK
//   $B9:A4DE  AB           PLB
//   $B9:A4DF  E2 20        SEP #$20
//   $B9:A4E1  8D 15 1B     STA $1B15
//   $B9:A4E4  0A           ASL A
//   $B9:A4E5  A8           TAY
//   $B9:A4E6  BE 0E A5     LDX $A50E,Y
//   $B9:A4E9  9B           TXY
//   $B9:A4EA  BE 0E A5     LDX $A50E,Y
//   $B9:A4ED  F0 1B        BEQ $A50A
//   $B9:A4EF  C8           INY
//   $B9:A4F0  C8           INY
//   $B9:A4F1  86 BC        STX $BC
//   $B9:A4F3  06 BD        ASL $BD
//   $B9:A4F5  90 0B        BCC $A502
//   $B9:A4F7  46 BD        LSR $BD
//   $B9:A4F9  A6 BC        LDX $BC
//   $B9:A4FB  B9 0E A5     LDA $A50E,Y
//   $B9:A4FE  95 00        STA $00,X
//   $B9:A500  E8           INX
//   $B9:A501  C8           INY
//   $B9:A502  B9 0E A5     LDA $A50E,Y
//   $B9:A505  95 00        STA $00,X
//   $B9:A507  C8           INY
//   $B9:A508  80 E0        BRA $A4EA
//   $B9:A50A  C2 20        REP #$20
//   $B9:A50C  AB           PLB
//   $B9:A50D  60           RTS
#include "recomp_labels.h"
#include "wram/level_setup.h"

int CODE_B9A4DC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9A4DC_M0X0", 0xB9A4DC);

    KIT_BLOCK(0xB9A4DC, kit_cycles(kW16, kW16, {0x4B, 0x4B, 0xAB, 0xE2}) +
              kit_cycles(kW8, kW16, {0x8D, 0x0A, 0xA8, 0xBE, 0x9B}));
    kit_phk(cpu);  // PHK
    kit_phk(cpu);  // PHK
    kit_plb(cpu);  // PLB
    kit_sep(cpu, 0x20);  // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, wram::RegisterPresetNumber), cpu->a);  // STA $1B15
    kit_asl_a8(cpu);  // ASL A
    kit_tay16(cpu);  // TAY
    kit_charge_page_cross(cpu, 0xB9A4DC, 0xA50E, cpu->y);
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0xA50E)));  // LDX $A50E,Y
    kit_txy16(cpu);  // TXY

block_A4EA:
    KIT_BLOCK(0xB9A4EA, kit_cycles(kW8, kW16, {0xBE, 0xF0}));
    kit_charge_page_cross(cpu, 0xB9A4EA, 0xA50E, cpu->y);
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0xA50E)));  // LDX $A50E,Y
    if (cpu->flag_z) {  // BEQ $A50A
        kit_charge_branch(cpu, 0xB9A4EA);
        goto block_A50A;
    }

    KIT_BLOCK(0xB9A4EF, kit_cycles(kW8, kW16, {0xC8, 0xC8, 0x86, 0x06, 0x90}));
    kit_iny16(cpu);  // INY
    kit_iny16(cpu);  // INY
    kit_charge_dp(cpu, 0xB9A4EF);
    kit_wr16(cpu, kit_dp(cpu, wram::PresetTargetWord), cpu->x);  // STX $BC
    kit_charge_dp(cpu, 0xB9A4EF);
    kit_asl8(cpu, kit_dp(cpu, 0xBD));  // ASL $BD
    if (!cpu->flag_c) {  // BCC $A502
        kit_charge_branch(cpu, 0xB9A4EF);
        goto block_A502;
    }

    KIT_BLOCK(0xB9A4F7, kit_cycles(kW8, kW16, {0x46, 0xA6, 0xB9, 0x95, 0xE8, 0xC8}));
    kit_charge_dp(cpu, 0xB9A4F7);
    kit_lsr8(cpu, kit_dp(cpu, 0xBD));  // LSR $BD
    kit_charge_dp(cpu, 0xB9A4F7);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::PresetTargetWord)));  // LDX $BC
    kit_charge_page_cross(cpu, 0xB9A4F7, 0xA50E, cpu->y);
    kit_lda8(cpu, kit_rd8(cpu, kit_abs_y(cpu, 0xA50E)));  // LDA $A50E,Y
    kit_charge_dp(cpu, 0xB9A4F7);
    kit_wr8(cpu, kit_dp_x(cpu, 0x00), cpu->a);  // STA $00,X
    kit_inx16(cpu);  // INX
    kit_iny16(cpu);  // INY

block_A502:
    KIT_BLOCK(0xB9A502, kit_cycles(kW8, kW16, {0xB9, 0x95, 0xC8, 0x80}));
    kit_charge_page_cross(cpu, 0xB9A502, 0xA50E, cpu->y);
    kit_lda8(cpu, kit_rd8(cpu, kit_abs_y(cpu, 0xA50E)));  // LDA $A50E,Y
    kit_charge_dp(cpu, 0xB9A502);
    kit_wr8(cpu, kit_dp_x(cpu, 0x00), cpu->a);  // STA $00,X
    kit_iny16(cpu);  // INY
    goto block_A4EA;  // BRA $A4EA

block_A50A:
    KIT_BLOCK(0xB9A50A, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xAB, 0x60}));
    kit_rep(cpu, 0x20);  // REP #$20
    kit_plb(cpu);  // PLB
    KIT_RTS(0xB9A50D);  // RTS
}
