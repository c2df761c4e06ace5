// Draws the banana counter into the OAM shadow and counts HudCounterTimer
// down: the animated 16 x 16 icon at (16, 8), its size bit set through
// OamHighBitTable, then the shown count's digits without leading zeros as
// 8 x 16 pairs of entries from x 32 on. HudCounterAttr (palette and
// priority bits) is fetched once through CODE_BDF1F0 while it is 0.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// precision: instruction
//
//   $80:A3BD  CE 2F 05     DEC $052F
//   $80:A3C0  AD 31 05     LDA $0531
//   $80:A3C3  D0 0D        BNE $A3D2
//   $80:A3C5  A9 F2 86     LDA #$86F2
//   $80:A3C8  22 F0 F1 BD  JSL $BD:F1F0
//   $80:A3CC  09 00 30     ORA #$3000
//   $80:A3CF  8D 31 05     STA $0531
//   $80:A3D2  A4 8E        LDY $8E
//   $80:A3D4  A9 10 08     LDA #$0810
//   $80:A3D7  99 00 00     STA $0000,Y
//   $80:A3DA  A5 28        LDA $28
//   $80:A3DC  4A           LSR A
//   $80:A3DD  29 0E 00     AND #$000E
//   $80:A3E0  18           CLC
//   $80:A3E1  69 E0 01     ADC #$01E0
//   $80:A3E4  0D 31 05     ORA $0531
//   $80:A3E7  99 02 00     STA $0002,Y
//   $80:A3EA  5A           PHY
//   $80:A3EB  98           TYA
//   $80:A3EC  38           SEC
//   $80:A3ED  E9 00 02     SBC #$0200
//   $80:A3F0  AA           TAX
//   $80:A3F1  BF 43 A5 80  LDA $80:A543,X
//   $80:A3F5  A8           TAY
//   $80:A3F6  BF 45 A5 80  LDA $80:A545,X
//   $80:A3FA  19 00 00     ORA $0000,Y
//   $80:A3FD  99 00 00     STA $0000,Y
//   $80:A400  7A           PLY
//   $80:A401  C8           INY
//   $80:A402  C8           INY
//   $80:A403  C8           INY
//   $80:A404  C8           INY
//   $80:A405  A2 02 00     LDX #$0002
//   $80:A408  BD 2B 05     LDA $052B,X
//   $80:A40B  29 0F 00     AND #$000F
//   $80:A40E  D0 09        BNE $A419
//   $80:A410  CA           DEX
//   $80:A411  D0 F5        BNE $A408
//   $80:A413  BD 2B 05     LDA $052B,X
//   $80:A416  29 0F 00     AND #$000F
//   $80:A419  18           CLC
//   $80:A41A  69 66 00     ADC #$0066
//   $80:A41D  0D 31 05     ORA $0531
//   $80:A420  99 02 00     STA $0002,Y
//   $80:A423  09 10 00     ORA #$0010
//   $80:A426  99 06 00     STA $0006,Y
//   $80:A429  A9 20 08     LDA #$0820
//   $80:A42C  99 00 00     STA $0000,Y
//   $80:A42F  18           CLC
//   $80:A430  69 00 08     ADC #$0800
//   $80:A433  99 04 00     STA $0004,Y
//   $80:A436  C8           INY
//   $80:A437  C8           INY
//   $80:A438  C8           INY
//   $80:A439  C8           INY
//   $80:A43A  C8           INY
//   $80:A43B  C8           INY
//   $80:A43C  C8           INY
//   $80:A43D  C8           INY
//   $80:A43E  CA           DEX
//   $80:A43F  30 59        BMI $A49A
//   $80:A441  BD 2B 05     LDA $052B,X
//   $80:A444  29 0F 00     AND #$000F
//   $80:A447  18           CLC
//   $80:A448  69 66 00     ADC #$0066
//   $80:A44B  0D 31 05     ORA $0531
//   $80:A44E  99 02 00     STA $0002,Y
//   $80:A451  09 10 00     ORA #$0010
//   $80:A454  99 06 00     STA $0006,Y
//   $80:A457  A9 28 08     LDA #$0828
//   $80:A45A  99 00 00     STA $0000,Y
//   $80:A45D  18           CLC
//   $80:A45E  69 00 08     ADC #$0800
//   $80:A461  99 04 00     STA $0004,Y
//   $80:A464  C8           INY
//   $80:A465  C8           INY
//   $80:A466  C8           INY
//   $80:A467  C8           INY
//   $80:A468  C8           INY
//   $80:A469  C8           INY
//   $80:A46A  C8           INY
//   $80:A46B  C8           INY
//   $80:A46C  CA           DEX
//   $80:A46D  30 2B        BMI $A49A
//   $80:A46F  BD 2B 05     LDA $052B,X
//   $80:A472  29 0F 00     AND #$000F
//   $80:A475  18           CLC
//   $80:A476  69 66 00     ADC #$0066
//   $80:A479  0D 31 05     ORA $0531
//   $80:A47C  99 02 00     STA $0002,Y
//   $80:A47F  09 10 00     ORA #$0010
//   $80:A482  99 06 00     STA $0006,Y
//   $80:A485  A9 30 08     LDA #$0830
//   $80:A488  99 00 00     STA $0000,Y
//   $80:A48B  18           CLC
//   $80:A48C  69 00 08     ADC #$0800
//   $80:A48F  99 04 00     STA $0004,Y
//   $80:A492  C8           INY
//   $80:A493  C8           INY
//   $80:A494  C8           INY
//   $80:A495  C8           INY
//   $80:A496  C8           INY
//   $80:A497  C8           INY
//   $80:A498  C8           INY
//   $80:A499  C8           INY
//   $80:A49A  84 8E        STY $8E
//   $80:A49C  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

int CODE_80A3BD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A3BD_M0X0", 0x80A3BD);

    KIT_BLOCK(0x80A3BD, kit_cycles(kW16, kW16, {0xCE, 0xAD, 0xD0}));
    kit_dec16(cpu, kit_abs(cpu, wram::HudCounterTimer));                // DEC $052F
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::HudCounterAttr)));  // LDA $0531
    if (!cpu->flag_z) {                                                 // BNE $A3D2
        kit_charge_branch(cpu, 0x80A3BD);
        goto block_A3D2;
    }

    KIT_BLOCK(0x80A3C5, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x86F2);              // LDA #$86F2
    KIT_JSL(lbl::CODE_BDF1F0, 0x80A3C8); // JSL $BD:F1F0

    KIT_BLOCK(0x80A3CC, kit_cycles(kW16, kW16, {0x09, 0x8D}));
    kit_ora16(cpu, 0x3000);                                     // ORA #$3000
    kit_wr16(cpu, kit_abs(cpu, wram::HudCounterAttr), cpu->a);  // STA $0531

block_A3D2:
    KIT_BLOCK(0x80A3D2, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xA5, 0x4A, 0x29, 0x18, 0x69, 0x0D, 0x99, 0x5A, 0x98,
                                                0x38, 0xE9, 0xAA, 0xBF, 0xA8, 0xBF, 0x19, 0x99, 0x7A, 0xC8, 0xC8,
                                                0xC8, 0xC8, 0xA2}));
    kit_charge_dp(cpu, 0x80A3D2);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::OamWritePointer)));  // LDY $8E
    kit_lda16(cpu, 0x0810);                                            // LDA #$0810
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                     // STA $0000,Y
    kit_charge_dp(cpu, 0x80A3D2);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::FrameCounter)));     // LDA $28
    kit_lsr_a16(cpu);                                                  // LSR A
    kit_and16(cpu, 0x000E);                                            // AND #$000E
    kit_clc(cpu);                                                      // CLC
    kit_adc16(cpu, 0x01E0);                                            // ADC #$01E0
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::HudCounterAttr)));  // ORA $0531
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                     // STA $0002,Y
    kit_phy16(cpu);                                                    // PHY
    kit_tya16(cpu);                                                    // TYA
    kit_sec(cpu);                                                      // SEC
    kit_sbc16(cpu, 0x0200);                                            // SBC #$0200
    kit_tax16(cpu);                                                    // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80A543)));          // LDA $80:A543,X
    kit_tay16(cpu);                                                    // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80A545)));          // LDA $80:A545,X
    kit_charge_page_cross(cpu, 0x80A3D2, 0x0000, cpu->y);
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));             // ORA $0000,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                     // STA $0000,Y
    kit_ply16(cpu);                                                    // PLY
    for (int i = 0; i < 4; ++i) kit_iny16(cpu);                        // INY x4
    kit_ldx16(cpu, 0x0002);                                            // LDX #$0002

block_A408:
    KIT_BLOCK(0x80A408, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_charge_page_cross(cpu, 0x80A408, wram::HudCounterUnits, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::HudCounterUnits))); // LDA $052B,X
    kit_and16(cpu, 0x000F);                                              // AND #$000F
    if (!cpu->flag_z) { // BNE $A419
        kit_charge_branch(cpu, 0x80A408);
        goto block_A419;
    }

    KIT_BLOCK(0x80A410, kit_cycles(kW16, kW16, {0xCA, 0xD0}));
    kit_dex16(cpu);     // DEX
    if (!cpu->flag_z) { // BNE $A408
        kit_charge_branch(cpu, 0x80A410);
        goto block_A408;
    }

    KIT_BLOCK(0x80A413, kit_cycles(kW16, kW16, {0xBD, 0x29}));
    kit_charge_page_cross(cpu, 0x80A413, wram::HudCounterUnits, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::HudCounterUnits))); // LDA $052B,X
    kit_and16(cpu, 0x000F);                                              // AND #$000F

block_A419:
    KIT_BLOCK(0x80A419, kit_cycles(kW16, kW16, {0x18, 0x69, 0x0D, 0x99, 0x09, 0x99, 0xA9, 0x99, 0x18, 0x69, 0x99}) + 8 * kit_cycles(kW16, kW16, {0xC8}) +
                            kit_cycles(kW16, kW16, {0xCA, 0x30}));
    kit_clc(cpu);                                                      // CLC
    kit_adc16(cpu, 0x0066);                                            // ADC #$0066
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::HudCounterAttr))); // ORA $0531
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                     // STA $0002,Y
    kit_ora16(cpu, 0x0010);                                            // ORA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                     // STA $0006,Y
    kit_lda16(cpu, 0x0820);                                               // LDA #$0820
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                     // STA $0000,Y
    kit_clc(cpu);                                                      // CLC
    kit_adc16(cpu, 0x0800);                                            // ADC #$0800
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                     // STA $0004,Y
    for (int i = 0; i < 8; ++i) kit_iny16(cpu);                        // INY x8
    kit_dex16(cpu);     // DEX
    if (cpu->flag_n) {  // BMI $A49A
        kit_charge_branch(cpu, 0x80A419);
        goto block_A49A;
    }

    KIT_BLOCK(0x80A441, kit_cycles(kW16, kW16, {0xBD, 0x29}) + kit_cycles(kW16, kW16, {0x18, 0x69, 0x0D, 0x99, 0x09, 0x99, 0xA9, 0x99, 0x18, 0x69, 0x99}) + 8 * kit_cycles(kW16, kW16, {0xC8}) +
                            kit_cycles(kW16, kW16, {0xCA, 0x30}));
    kit_charge_page_cross(cpu, 0x80A441, wram::HudCounterUnits, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::HudCounterUnits))); // LDA $052B,X
    kit_and16(cpu, 0x000F);                                              // AND #$000F
    kit_clc(cpu);                                                      // CLC
    kit_adc16(cpu, 0x0066);                                            // ADC #$0066
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::HudCounterAttr))); // ORA $0531
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                     // STA $0002,Y
    kit_ora16(cpu, 0x0010);                                            // ORA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                     // STA $0006,Y
    kit_lda16(cpu, 0x0828);                                               // LDA #$0828
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                     // STA $0000,Y
    kit_clc(cpu);                                                      // CLC
    kit_adc16(cpu, 0x0800);                                            // ADC #$0800
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                     // STA $0004,Y
    for (int i = 0; i < 8; ++i) kit_iny16(cpu);                        // INY x8
    kit_dex16(cpu);     // DEX
    if (cpu->flag_n) {  // BMI $A49A
        kit_charge_branch(cpu, 0x80A441);
        goto block_A49A;
    }

    KIT_BLOCK(0x80A46F, kit_cycles(kW16, kW16, {0xBD, 0x29}) + kit_cycles(kW16, kW16, {0x18, 0x69, 0x0D, 0x99, 0x09, 0x99, 0xA9, 0x99, 0x18, 0x69, 0x99}) + 8 * kit_cycles(kW16, kW16, {0xC8}));
    kit_charge_page_cross(cpu, 0x80A46F, wram::HudCounterUnits, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::HudCounterUnits))); // LDA $052B,X
    kit_and16(cpu, 0x000F);                                              // AND #$000F
    kit_clc(cpu);                                                      // CLC
    kit_adc16(cpu, 0x0066);                                            // ADC #$0066
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::HudCounterAttr))); // ORA $0531
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                     // STA $0002,Y
    kit_ora16(cpu, 0x0010);                                            // ORA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                     // STA $0006,Y
    kit_lda16(cpu, 0x0830);                                               // LDA #$0830
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                     // STA $0000,Y
    kit_clc(cpu);                                                      // CLC
    kit_adc16(cpu, 0x0800);                                            // ADC #$0800
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                     // STA $0004,Y
    for (int i = 0; i < 8; ++i) kit_iny16(cpu);                        // INY x8

block_A49A:
    KIT_BLOCK(0x80A49A, kit_cycles(kW16, kW16, {0x84, 0x60}));
    kit_charge_dp(cpu, 0x80A49A);
    kit_wr16(cpu, kit_dp(cpu, wram::OamWritePointer), cpu->y); // STY $8E
    KIT_RTS(0x80A49C);                                         // RTS
}
