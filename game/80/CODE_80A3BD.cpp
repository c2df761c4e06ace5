// Draws the banana counter into the OAM shadow and counts HudCounterTimer
// down: the animated 16 x 16 icon at (16, 8), its size bit set through
// OamHighBitTable, then the shown count's digits without leading zeros as
// 8 x 16 pairs of entries from x 32 on. HudCounterAttr (palette and
// priority bits) is fetched once through CODE_BDF1F0 while it is 0.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: $80:A3D2 $80:A49A $8E direct page, not absolute $008E (shortest)
// free bytes: $80:A3DA $28 direct page, not absolute $0028 (shortest)
// stated at: $80:A3BD block
// stated at: $80:A3C5 block
// stated at: $80:A3CC block
// stated at: $80:A3D2 block
// stated at: $80:A408 block
// stated at: $80:A410 block
// stated at: $80:A413 block
// stated at: $80:A419 block
// stated at: $80:A441 block
// stated at: $80:A46F block
// stated at: $80:A49A block
//
// precision: reconstructed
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

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A3BD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A3BD_M0X0", 0x80A3BD);

    KIT_BLOCK(0x80A3BD, kit_cycles(kW16, kW16, {0xCE, 0xAD, 0xD0}));
    kit_dec16<kNoFlags>(cpu, kit_abs(cpu, 0x052F));                      // $80:A3BD  DEC $052F
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0531)));         // $80:A3C0  LDA $0531
    if (kit_branch(cpu, 0x80A3BD, !cpu->flag_z)) goto block_A3D2;        // $80:A3C3  BNE $A3D2

    KIT_BLOCK(0x80A3C5, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x86F2);                                              // $80:A3C5  LDA #$86F2
    KIT_JSL(lbl::CODE_BDF1F0, 0x80A3C8);                                 // $80:A3C8  JSL $BD:F1F0

    KIT_BLOCK(0x80A3CC, kit_cycles(kW16, kW16, {0x09, 0x8D}));
    kit_ora16<kNoFlags>(cpu, 0x3000);                                    // $80:A3CC  ORA #$3000
    kit_wr16(cpu, kit_abs(cpu, 0x0531), cpu->a);                         // $80:A3CF  STA $0531

block_A3D2:
    KIT_BLOCK(0x80A3D2, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xA5, 0x4A, 0x29, 0x18, 0x69, 0x0D, 0x99, 0x5A, 0x98, 0x38, 0xE9, 0xAA, 0xBF, 0xA8, 0xBF, 0x19, 0x99, 0x7A, 0xC8, 0xC8, 0xC8, 0xC8, 0xA2}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A3D2, 0x8E))); // $80:A3D2  LDY $8E
    kit_lda16<kNoFlags>(cpu, 0x0810);                                    // $80:A3D4  LDA #$0810
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $80:A3D7  STA $0000,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A3D2, 0x28))); // $80:A3DA  LDA $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A3DC  LSR A
    kit_and16<kNoFlags>(cpu, 0x000E);                                    // $80:A3DD  AND #$000E
    kit_clc(cpu);                                                        // $80:A3E0  CLC
    kit_adc16<kNoFlags>(cpu, 0x01E0);                                    // $80:A3E1  ADC #$01E0
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0531)));       // $80:A3E4  ORA $0531
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $80:A3E7  STA $0002,Y
    kit_phy16(cpu);                                                      // $80:A3EA  PHY
    kit_tya16<kNoFlags>(cpu);                                            // $80:A3EB  TYA
    kit_sec(cpu);                                                        // $80:A3EC  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0200);                                    // $80:A3ED  SBC #$0200
    kit_tax16<kNoFlags>(cpu);                                            // $80:A3F0  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80A543)));  // $80:A3F1  LDA $80:A543,X
    kit_tay16<kNoFlags>(cpu);                                            // $80:A3F5  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80A545)));  // $80:A3F6  LDA $80:A545,X
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80A3D2, 0x0000))); // $80:A3FA  ORA $0000,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $80:A3FD  STA $0000,Y
    kit_ply16<kNoFlags>(cpu);                                            // $80:A400  PLY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A401  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A402  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A403  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A404  INY
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $80:A405  LDX #$0002

block_A408:
    KIT_BLOCK(0x80A408, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A408, 0x052B))); // $80:A408  LDA $052B,X
    kit_and16<kFlagZ>(cpu, 0x000F);                                      // $80:A40B  AND #$000F
    if (kit_branch(cpu, 0x80A408, !cpu->flag_z)) goto block_A419;        // $80:A40E  BNE $A419

    KIT_BLOCK(0x80A410, kit_cycles(kW16, kW16, {0xCA, 0xD0}));
    kit_dex16<kFlagZ>(cpu);                                              // $80:A410  DEX
    if (kit_branch(cpu, 0x80A410, !cpu->flag_z)) goto block_A408;        // $80:A411  BNE $A408

    KIT_BLOCK(0x80A413, kit_cycles(kW16, kW16, {0xBD, 0x29}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A413, 0x052B))); // $80:A413  LDA $052B,X
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $80:A416  AND #$000F

block_A419:
    KIT_BLOCK(0x80A419, kit_cycles(kW16, kW16, {0x18, 0x69, 0x0D, 0x99, 0x09, 0x99, 0xA9, 0x99, 0x18, 0x69, 0x99, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xCA, 0x30}));
    kit_clc(cpu);                                                        // $80:A419  CLC
    kit_adc16<kNoFlags>(cpu, 0x0066);                                    // $80:A41A  ADC #$0066
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0531)));       // $80:A41D  ORA $0531
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $80:A420  STA $0002,Y
    kit_ora16<kNoFlags>(cpu, 0x0010);                                    // $80:A423  ORA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                       // $80:A426  STA $0006,Y
    kit_lda16<kNoFlags>(cpu, 0x0820);                                    // $80:A429  LDA #$0820
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $80:A42C  STA $0000,Y
    kit_clc(cpu);                                                        // $80:A42F  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0800);                             // $80:A430  ADC #$0800
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                       // $80:A433  STA $0004,Y
    kit_iny16<kNoFlags>(cpu);                                            // $80:A436  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A437  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A438  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A439  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A43A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A43B  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A43C  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A43D  INY
    kit_dex16(cpu);                                                      // $80:A43E  DEX
    if (kit_branch(cpu, 0x80A419, cpu->flag_n)) goto block_A49A;         // $80:A43F  BMI $A49A

    KIT_BLOCK(0x80A441, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x18, 0x69, 0x0D, 0x99, 0x09, 0x99, 0xA9, 0x99, 0x18, 0x69, 0x99, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xCA, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A441, 0x052B))); // $80:A441  LDA $052B,X
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $80:A444  AND #$000F
    kit_clc(cpu);                                                        // $80:A447  CLC
    kit_adc16<kNoFlags>(cpu, 0x0066);                                    // $80:A448  ADC #$0066
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0531)));       // $80:A44B  ORA $0531
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $80:A44E  STA $0002,Y
    kit_ora16<kNoFlags>(cpu, 0x0010);                                    // $80:A451  ORA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                       // $80:A454  STA $0006,Y
    kit_lda16<kNoFlags>(cpu, 0x0828);                                    // $80:A457  LDA #$0828
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $80:A45A  STA $0000,Y
    kit_clc(cpu);                                                        // $80:A45D  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0800);                             // $80:A45E  ADC #$0800
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                       // $80:A461  STA $0004,Y
    kit_iny16<kNoFlags>(cpu);                                            // $80:A464  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A465  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A466  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A467  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A468  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A469  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A46A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A46B  INY
    kit_dex16(cpu);                                                      // $80:A46C  DEX
    if (kit_branch(cpu, 0x80A441, cpu->flag_n)) goto block_A49A;         // $80:A46D  BMI $A49A

    KIT_BLOCK(0x80A46F, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x18, 0x69, 0x0D, 0x99, 0x09, 0x99, 0xA9, 0x99, 0x18, 0x69, 0x99, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A46F, 0x052B))); // $80:A46F  LDA $052B,X
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $80:A472  AND #$000F
    kit_clc(cpu);                                                        // $80:A475  CLC
    kit_adc16<kNoFlags>(cpu, 0x0066);                                    // $80:A476  ADC #$0066
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0531)));       // $80:A479  ORA $0531
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $80:A47C  STA $0002,Y
    kit_ora16<kNoFlags>(cpu, 0x0010);                                    // $80:A47F  ORA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                       // $80:A482  STA $0006,Y
    kit_lda16<kNoFlags>(cpu, 0x0830);                                    // $80:A485  LDA #$0830
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $80:A488  STA $0000,Y
    kit_clc(cpu);                                                        // $80:A48B  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0800);                             // $80:A48C  ADC #$0800
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                       // $80:A48F  STA $0004,Y
    kit_iny16<kNoFlags>(cpu);                                            // $80:A492  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A493  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A494  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A495  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A496  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A497  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A498  INY
    kit_iny16(cpu);                                                      // $80:A499  INY

block_A49A:
    KIT_BLOCK(0x80A49A, kit_cycles(kW16, kW16, {0x84, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A49A, 0x8E), cpu->y);                // $80:A49A  STY $8E
    KIT_RTS(0x80A49C);                                                   // $80:A49C  RTS
}
