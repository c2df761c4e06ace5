// Automatic walk hero state: both heroes face the walking direction (bit 14
// of their attribute words from the sign of the hero's X speed, shifted
// right once and kept on the stack), the hero moves by its speeds
// (Sprite_ApplyVelocity), gets its animation rate (CODE_BFAA82) and
// animates; then, unless its x lies at $FC00 or above, the sign of x minus
// the target $1375 decides the arrival (set when walking toward smaller X,
// clear otherwise), and CODE_BF9D30 ends the walk. Entered by the hero
// state dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls and its extent
// ($BF:9CDA-$9D2F, 86 bytes, as the description states it and as the next
// label gives it) fix the lengths.
// extent: $BF:9CDA-$9D2F, the routine's stated addresses, up to the next label CODE_BF9D30
// free bytes: $BF:9D18-$9D1B the arrival difference of the step toward smaller X by
// SEC and SBC $1375,X, the subtraction the steps spell (shortest)
// free bytes: $BF:9D27 the arrival difference of the step toward larger X by
// CMP $1375,X: the 86 bytes have room for one SEC and SBC, not two (stated)
// free bytes: $BF:9CE0 the shifted speed kept by PHA for the other hero (shortest)
// free bytes: $BF:9CED-$9CF1 the other hero's slot by TXA, EOR #$0006, TAX (shortest)
// free bytes: $BF:9CDA $BF:9D09 LDX $82 direct page (shortest)
// stated at: $BF:9D02 JSR CODE_BFAA82
// stated at: $BF:9D05 JSL Anim_Advance
//
// precision: reconstructed
//
//   $BF:9CDA  A6 82        LDX $82
//   $BF:9CDC  BD 89 0E     LDA $0E89,X
//   $BF:9CDF  4A           LSR A
//   $BF:9CE0  48           PHA
//   $BF:9CE1  5D 69 0C     EOR $0C69,X
//   $BF:9CE4  29 00 40     AND #$4000
//   $BF:9CE7  5D 69 0C     EOR $0C69,X
//   $BF:9CEA  9D 69 0C     STA $0C69,X
//   $BF:9CED  8A           TXA
//   $BF:9CEE  49 06 00     EOR #$0006
//   $BF:9CF1  AA           TAX
//   $BF:9CF2  68           PLA
//   $BF:9CF3  5D 69 0C     EOR $0C69,X
//   $BF:9CF6  29 00 40     AND #$4000
//   $BF:9CF9  5D 69 0C     EOR $0C69,X
//   $BF:9CFC  9D 69 0C     STA $0C69,X
//   $BF:9CFF  20 75 B0     JSR $B075
//   $BF:9D02  20 82 AA     JSR $AA82
//   $BF:9D05  22 E1 80 BE  JSL $BE:80E1
//   $BF:9D09  A6 82        LDX $82
//   $BF:9D0B  BD 89 0E     LDA $0E89,X
//   $BF:9D0E  10 0F        BPL $9D1F
//   $BF:9D10  BD 19 0B     LDA $0B19,X
//   $BF:9D13  C9 00 FC     CMP #$FC00
//   $BF:9D16  B0 06        BCS $9D1E
//   $BF:9D18  38           SEC
//   $BF:9D19  FD 75 13     SBC $1375,X
//   $BF:9D1C  30 0E        BMI $9D2C
//   $BF:9D1E  6B           RTL
//   $BF:9D1F  BD 19 0B     LDA $0B19,X
//   $BF:9D22  C9 00 FC     CMP #$FC00
//   $BF:9D25  B0 F7        BCS $9D1E
//   $BF:9D27  DD 75 13     CMP $1375,X
//   $BF:9D2A  30 F2        BMI $9D1E
//   $BF:9D2C  20 30 9D     JSR $9D30
//   $BF:9D2F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9CDA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9CDA_M0X0", 0xBF9CDA);

    KIT_BLOCK(0xBF9CDA, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x4A, 0x48, 0x5D, 0x29, 0x5D, 0x9D, 0x8A, 0x49, 0xAA, 0x68, 0x5D, 0x29, 0x5D, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9CDA, 0x82))); // $BF:9CDA  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9CDA, 0x0E89))); // $BF:9CDC  LDA $0E89,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:9CDF  LSR A
    kit_pha16(cpu);                                                      // $BF:9CE0  PHA
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9CDA, 0x0C69))); // $BF:9CE1  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BF:9CE4  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9CDA, 0x0C69))); // $BF:9CE7  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:9CEA  STA $0C69,X
    kit_txa16<kNoFlags>(cpu);                                            // $BF:9CED  TXA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:9CEE  EOR #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $BF:9CF1  TAX
    kit_pla16<kNoFlags>(cpu);                                            // $BF:9CF2  PLA
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9CDA, 0x0C69))); // $BF:9CF3  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BF:9CF6  AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9CDA, 0x0C69)));  // $BF:9CF9  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:9CFC  STA $0C69,X
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBF9CFF);                        // $BF:9CFF  JSR $B075

    KIT_BLOCK(0xBF9D02, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAA82, 0xBF9D02);                                 // $BF:9D02  JSR $AA82

    KIT_BLOCK(0xBF9D05, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF9D05);                                // $BF:9D05  JSL $BE:80E1

    KIT_BLOCK(0xBF9D09, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9D09, 0x82))); // $BF:9D09  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9D09, 0x0E89))); // $BF:9D0B  LDA $0E89,X
    if (kit_branch(cpu, 0xBF9D09, !cpu->flag_n)) goto block_9D1F;        // $BF:9D0E  BPL $9D1F

    KIT_BLOCK(0xBF9D10, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9D10, 0x0B19))); // $BF:9D10  LDA $0B19,X
    kit_cmp16(cpu, 0xFC00);                                              // $BF:9D13  CMP #$FC00
    if (kit_branch(cpu, 0xBF9D10, cpu->flag_c)) goto block_9D1E;         // $BF:9D16  BCS $9D1E

    KIT_BLOCK(0xBF9D18, kit_cycles(kW16, kW16, {0x38, 0xFD, 0x30}));
    kit_sec(cpu);                                                        // $BF:9D18  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9D18, 0x1375)));  // $BF:9D19  SBC $1375,X
    if (kit_branch(cpu, 0xBF9D18, cpu->flag_n)) goto block_9D2C;         // $BF:9D1C  BMI $9D2C

block_9D1E:
    KIT_BLOCK(0xBF9D1E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9D1E);                                                   // $BF:9D1E  RTL

block_9D1F:
    KIT_BLOCK(0xBF9D1F, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9D1F, 0x0B19))); // $BF:9D1F  LDA $0B19,X
    kit_cmp16(cpu, 0xFC00);                                              // $BF:9D22  CMP #$FC00
    if (kit_branch(cpu, 0xBF9D1F, cpu->flag_c)) goto block_9D1E;         // $BF:9D25  BCS $9D1E

    KIT_BLOCK(0xBF9D27, kit_cycles(kW16, kW16, {0xDD, 0x30}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9D27, 0x1375)));  // $BF:9D27  CMP $1375,X
    if (kit_branch(cpu, 0xBF9D27, cpu->flag_n)) goto block_9D1E;         // $BF:9D2A  BMI $9D1E

block_9D2C:
    KIT_BLOCK(0xBF9D2C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF9D30, 0xBF9D2C);                                 // $BF:9D2C  JSR $9D30

    KIT_BLOCK(0xBF9D2F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9D2F);                                                   // $BF:9D2F  RTL
}
