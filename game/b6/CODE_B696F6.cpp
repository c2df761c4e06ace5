// Enemy spawn barrel, state 0 (waiting): the touch reaction against the
// active hero and the hit check (a knock-out ends the frame), then the
// countdown $13E9; while it has not fired, the wide off-screen check. When it
// fires: an attempt only while the active hero is at least 48 pixels away
// horizontally and fewer than three code-spawned sprites ($15FD = $8000)
// occupy slots 6 to 28. An attempt clears the skip flag (bit 15 of $1491),
// enters state 1 and spawns the release effect (script $B5:89ED), placed by
// the offset table at $B6:985B (read long: the spawn leaves DB = $B5) for the
// direction code and turned by CODE_B697EE, with sound effect $26; a
// refused attempt or a failed spawn sets the skip flag. Every path that got
// that far reloads the timer with $0010.
//
// Bytes assembled from the routine's instructions; their block addresses fix
// the encodings. Not fixed by them: the negation's +1 is INC A (the only
// one-byte form that fits $9719-$971D), and the refused path returns to the
// shared timer reload by JMP $978F, the three bytes left before $97A6.
//
// free bytes: $B6:97A3 JMP $978F, not BRA: the stated addresses fix its length (stated)
// free bytes: $B6:96FE $B6:970E $B6:9742 $B6:975C $B6:978F $B6:9798 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:975E $B6:977B $86 direct page, not absolute $0086 (shortest)
// free bytes: $B6:9771 $B6:9780 $4C direct page, not absolute $004C (shortest)
// stated at: $B6:96F6 JSR CODE_B696D2
// stated at: $B6:96F9 JSR CODE_B6981A
// stated at: $B6:96FC block
// stated at: $B6:96FE block
// stated at: $B6:9705 block
// stated at: $B6:9709 RTL
// stated at: $B6:970A JSL Player_GetIndexOffset_Far
// stated at: $B6:970E block
// stated at: $B6:9719 block
// stated at: $B6:971D block
// stated at: $B6:9722 block
// stated at: $B6:9728 block
// stated at: $B6:972D block
// stated at: $B6:9735 block
// stated at: $B6:9736 block
// stated at: $B6:973D block
// stated at: $B6:9742 block
// stated at: $B6:975A block
// stated at: $B6:975C block
// stated at: $B6:9788 block
// stated at: $B6:978F block
// stated at: $B6:9797 RTL
// stated at: $B6:9798 block
//
// precision: reconstructed
//
//   $B6:96F6  20 D2 96     JSR $96D2
//   $B6:96F9  20 1A 98     JSR $981A
//   $B6:96FC  B0 0B        BCS $9709
//   $B6:96FE  A6 82        LDX $82
//   $B6:9700  DE E9 13     DEC $13E9,X
//   $B6:9703  30 05        BMI $970A
//   $B6:9705  22 EE F4 BD  JSL $BD:F4EE
//   $B6:9709  6B           RTL
//   $B6:970A  22 9C 9B 80  JSL $80:9B9C
//   $B6:970E  A6 82        LDX $82
//   $B6:9710  B9 19 0B     LDA $0B19,Y
//   $B6:9713  38           SEC
//   $B6:9714  FD 19 0B     SBC $0B19,X
//   $B6:9717  10 04        BPL $971D
//   $B6:9719  49 FF FF     EOR #$FFFF
//   $B6:971C  1A           INC A
//   $B6:971D  C9 30 00     CMP #$0030
//   $B6:9720  30 76        BMI $9798
//   $B6:9722  A0 00 00     LDY #$0000
//   $B6:9725  A2 06 00     LDX #$0006
//   $B6:9728  BD 45 0D     LDA $0D45,X
//   $B6:972B  F0 09        BEQ $9736
//   $B6:972D  BD FD 15     LDA $15FD,X
//   $B6:9730  C9 00 80     CMP #$8000
//   $B6:9733  D0 01        BNE $9736
//   $B6:9735  C8           INY
//   $B6:9736  E8           INX
//   $B6:9737  E8           INX
//   $B6:9738  E0 1E 00     CPX #$001E
//   $B6:973B  D0 EB        BNE $9728
//   $B6:973D  C0 03 00     CPY #$0003
//   $B6:9740  10 56        BPL $9798
//   $B6:9742  A6 82        LDX $82
//   $B6:9744  BD 91 14     LDA $1491,X
//   $B6:9747  29 FF 7F     AND #$7FFF
//   $B6:974A  9D 91 14     STA $1491,X
//   $B6:974D  A9 01 00     LDA #$0001
//   $B6:9750  9D 29 10     STA $1029,X
//   $B6:9753  A0 ED 89     LDY #$89ED
//   $B6:9756  22 2F 80 B5  JSL $B5:802F
//   $B6:975A  B0 3C        BCS $9798
//   $B6:975C  A4 82        LDY $82
//   $B6:975E  A6 86        LDX $86
//   $B6:9760  B9 91 14     LDA $1491,Y
//   $B6:9763  29 03 00     AND #$0003
//   $B6:9766  0A           ASL A
//   $B6:9767  0A           ASL A
//   $B6:9768  AA           TAX
//   $B6:9769  BF 5B 98 B6  LDA $B6:985B,X
//   $B6:976D  18           CLC
//   $B6:976E  79 19 0B     ADC $0B19,Y
//   $B6:9771  85 4C        STA $4C
//   $B6:9773  BF 5D 98 B6  LDA $B6:985D,X
//   $B6:9777  18           CLC
//   $B6:9778  79 C1 0B     ADC $0BC1,Y
//   $B6:977B  A6 86        LDX $86
//   $B6:977D  9D C1 0B     STA $0BC1,X
//   $B6:9780  A5 4C        LDA $4C
//   $B6:9782  9D 19 0B     STA $0B19,X
//   $B6:9785  20 EE 97     JSR $97EE
//   $B6:9788  A9 26 00     LDA #$0026
//   $B6:978B  22 09 FB BF  JSL $BF:FB09
//   $B6:978F  A6 82        LDX $82
//   $B6:9791  A9 10 00     LDA #$0010
//   $B6:9794  9D E9 13     STA $13E9,X
//   $B6:9797  6B           RTL
//   $B6:9798  A6 82        LDX $82
//   $B6:979A  BD 91 14     LDA $1491,X
//   $B6:979D  09 00 80     ORA #$8000
//   $B6:97A0  9D 91 14     STA $1491,X
//   $B6:97A3  4C 8F 97     JMP $978F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B696F6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B696F6_M0X0", 0xB696F6);

    KIT_BLOCK(0xB696F6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B696D2, 0xB696F6);                                 // $B6:96F6  JSR $96D2

    KIT_BLOCK(0xB696F9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6981A, 0xB696F9);                                 // $B6:96F9  JSR $981A

    KIT_BLOCK(0xB696FC, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB696FC, cpu->flag_c)) goto block_9709;         // $B6:96FC  BCS $9709

    KIT_BLOCK(0xB696FE, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB696FE, 0x82))); // $B6:96FE  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                              // $B6:9700  DEC $13E9,X
    if (kit_branch(cpu, 0xB696FE, cpu->flag_n)) goto block_970A;         // $B6:9703  BMI $970A

    KIT_BLOCK(0xB69705, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB69705);                                 // $B6:9705  JSL $BD:F4EE

block_9709:
    KIT_BLOCK(0xB69709, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69709);                                                   // $B6:9709  RTL

block_970A:
    KIT_BLOCK(0xB6970A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6970A);                   // $B6:970A  JSL $80:9B9C

    KIT_BLOCK(0xB6970E, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x38, 0xFD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6970E, 0x82))); // $B6:970E  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6970E, 0x0B19))); // $B6:9710  LDA $0B19,Y
    kit_sec(cpu);                                                        // $B6:9713  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6970E, 0x0B19))); // $B6:9714  SBC $0B19,X
    if (kit_branch(cpu, 0xB6970E, !cpu->flag_n)) goto block_971D;        // $B6:9717  BPL $971D

    KIT_BLOCK(0xB69719, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:9719  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:971C  INC A

block_971D:
    KIT_BLOCK(0xB6971D, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0030);                             // $B6:971D  CMP #$0030
    if (kit_branch(cpu, 0xB6971D, cpu->flag_n)) goto block_9798;         // $B6:9720  BMI $9798

    KIT_BLOCK(0xB69722, kit_cycles(kW16, kW16, {0xA0, 0xA2}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $B6:9722  LDY #$0000
    kit_ldx16<kNoFlags>(cpu, 0x0006);                                    // $B6:9725  LDX #$0006

block_9728:
    KIT_BLOCK(0xB69728, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69728, 0x0D45))); // $B6:9728  LDA $0D45,X
    if (kit_branch(cpu, 0xB69728, cpu->flag_z)) goto block_9736;         // $B6:972B  BEQ $9736

    KIT_BLOCK(0xB6972D, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6972D, 0x15FD))); // $B6:972D  LDA $15FD,X
    kit_cmp16<kFlagZ>(cpu, 0x8000);                                      // $B6:9730  CMP #$8000
    if (kit_branch(cpu, 0xB6972D, !cpu->flag_z)) goto block_9736;        // $B6:9733  BNE $9736

    KIT_BLOCK(0xB69735, kit_cycles(kW16, kW16, {0xC8}));
    kit_iny16<kNoFlags>(cpu);                                            // $B6:9735  INY

block_9736:
    KIT_BLOCK(0xB69736, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $B6:9736  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B6:9737  INX
    kit_cpx16<kFlagZ>(cpu, 0x001E);                                      // $B6:9738  CPX #$001E
    if (kit_branch(cpu, 0xB69736, !cpu->flag_z)) goto block_9728;        // $B6:973B  BNE $9728

    KIT_BLOCK(0xB6973D, kit_cycles(kW16, kW16, {0xC0, 0x10}));
    kit_cpy16<kFlagN | kFlagC>(cpu, 0x0003);                             // $B6:973D  CPY #$0003
    if (kit_branch(cpu, 0xB6973D, !cpu->flag_n)) goto block_9798;        // $B6:9740  BPL $9798

    KIT_BLOCK(0xB69742, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0x9D, 0xA9, 0x9D, 0xA0, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69742, 0x82))); // $B6:9742  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69742, 0x1491))); // $B6:9744  LDA $1491,X
    kit_and16<kNoFlags>(cpu, 0x7FFF);                                    // $B6:9747  AND #$7FFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:974A  STA $1491,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:974D  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:9750  STA $1029,X
    kit_ldy16(cpu, 0x89ED);                                              // $B6:9753  LDY #$89ED
    KIT_JSL(lbl::CODE_B5802F, 0xB69756);                                 // $B6:9756  JSL $B5:802F

    KIT_BLOCK(0xB6975A, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6975A, cpu->flag_c)) goto block_9798;         // $B6:975A  BCS $9798

    KIT_BLOCK(0xB6975C, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0xB9, 0x29, 0x0A, 0x0A, 0xAA, 0xBF, 0x18, 0x79, 0x85, 0xBF, 0x18, 0x79, 0xA6, 0x9D, 0xA5, 0x9D, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6975C, 0x82))); // $B6:975C  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6975C, 0x86))); // $B6:975E  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6975C, 0x1491))); // $B6:9760  LDA $1491,Y
    kit_and16<kNoFlags>(cpu, 0x0003);                                    // $B6:9763  AND #$0003
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:9766  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:9767  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B6:9768  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB6985B)));  // $B6:9769  LDA $B6:985B,X
    kit_clc(cpu);                                                        // $B6:976D  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6975C, 0x0B19))); // $B6:976E  ADC $0B19,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6975C, 0x4C), cpu->a);                // $B6:9771  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB6985D)));  // $B6:9773  LDA $B6:985D,X
    kit_clc(cpu);                                                        // $B6:9777  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6975C, 0x0BC1))); // $B6:9778  ADC $0BC1,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6975C, 0x86))); // $B6:977B  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:977D  STA $0BC1,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6975C, 0x4C)));        // $B6:9780  LDA $4C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:9782  STA $0B19,X
    KIT_JSR(lbl::CODE_B697EE, 0xB69785);                                 // $B6:9785  JSR $97EE

    KIT_BLOCK(0xB69788, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0026);                                              // $B6:9788  LDA #$0026
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6978B);                          // $B6:978B  JSL $BF:FB09

block_978F:
    KIT_BLOCK(0xB6978F, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6978F, 0x82))); // $B6:978F  LDX $82
    kit_lda16(cpu, 0x0010);                                              // $B6:9791  LDA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:9794  STA $13E9,X
    KIT_RTL(0xB69797);                                                   // $B6:9797  RTL

block_9798:
    KIT_BLOCK(0xB69798, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x09, 0x9D, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69798, 0x82))); // $B6:9798  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69798, 0x1491))); // $B6:979A  LDA $1491,X
    kit_ora16(cpu, 0x8000);                                              // $B6:979D  ORA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:97A0  STA $1491,X
    goto block_978F;                                                     // $B6:97A3  JMP $978F
}
