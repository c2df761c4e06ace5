// Graphics decompressor: unpacks one compressed block (a 128-byte dictionary
// of 64 words, then a command stream from block offset $80 ended by a $00
// byte) into the staging buffer $7E:79FC + X. Commands: $01-$3F literal bytes,
// $40-$7F a run of one byte (count 0 gives 65,536), $80-$BF a copy from an
// absolute buffer index (count 0 gives 256), $C0-$FF one dictionary word.
// Returns X = the output length. Nothing is checked: the block alone decides
// how far the output reaches.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// free bytes: $B8:970A $B8:972F $B8:9736 $F7 direct page, not absolute $00F7 (shortest)
// free bytes: $B8:970C $B8:9784 $FA direct page, not absolute $00FA (shortest)
// free bytes: $B8:9757 $B8:9764 $F9 direct page, not absolute $00F9 (shortest)
// free bytes: $B8:9741 $B8:9752 $B8:9779 BRA, not JMP (shortest)
// stated at: $B8:9700 block
// stated at: $B8:970E block
// stated at: $B8:9713 block
// stated at: $B8:9713 XBA
// stated at: $B8:971C block
// stated at: $B8:9720 block
// stated at: $B8:9724 block
// stated at: $B8:9728 block
// stated at: $B8:972B RTS
// stated at: $B8:972C block
// stated at: $B8:9738 block
// stated at: $B8:9740 block
// stated at: $B8:9743 block
// stated at: $B8:9744 block
// stated at: $B8:9752 block
// stated at: $B8:9754 block
// stated at: $B8:9766 block
// stated at: $B8:9778 block
// stated at: $B8:977B block
//
// precision: reconstructed
//
//   $B8:9700  C2 30        REP #$30  // cycles 27
//   $B8:9702  8B           PHB
//   $B8:9703  E2 20        SEP #$20
//   $B8:9705  48           PHA
//   $B8:9706  AB           PLB
//   $B8:9707  A2 00 00     LDX #$0000
//   $B8:970A  86 F7        STX $F7
//   $B8:970C  84 FA        STY $FA
//   $B8:970E  B9 80 00     LDA $0080,Y  // cycles 6
//   $B8:9711  F0 15        BEQ $9728
//   $B8:9713  EB           XBA  // cycles 13
//   $B8:9714  B9 80 00     LDA $0080,Y
//   $B8:9717  C8           INY
//   $B8:9718  29 C0        AND #$C0
//   $B8:971A  F0 27        BEQ $9743
//   $B8:971C  C9 80        CMP #$80  // cycles 4
//   $B8:971E  F0 34        BEQ $9754
//   $B8:9720  C9 C0        CMP #$C0  // cycles 4
//   $B8:9722  F0 57        BEQ $977B
//   $B8:9724  C9 40        CMP #$40  // cycles 4
//   $B8:9726  F0 04        BEQ $972C
//   $B8:9728  AB           PLB  // cycles 13
//   $B8:9729  C2 20        REP #$20
//   $B8:972B  60           RTS
//   $B8:972C  EB           XBA  // cycles 22
//   $B8:972D  29 3F        AND #$3F
//   $B8:972F  85 F7        STA $F7
//   $B8:9731  B9 80 00     LDA $0080,Y
//   $B8:9734  C8           INY
//   $B8:9735  5A           PHY
//   $B8:9736  A4 F7        LDY $F7
//   $B8:9738  9F FC 79 7E  STA $7E:79FC,X  // cycles 11
//   $B8:973C  E8           INX
//   $B8:973D  88           DEY
//   $B8:973E  D0 F8        BNE $9738
//   $B8:9740  7A           PLY  // cycles 8
//   $B8:9741  80 CB        BRA $970E
//   $B8:9743  EB           XBA  // cycles 3
//   $B8:9744  EB           XBA  // cycles 23
//   $B8:9745  B9 80 00     LDA $0080,Y
//   $B8:9748  9F FC 79 7E  STA $7E:79FC,X
//   $B8:974C  E8           INX
//   $B8:974D  C8           INY
//   $B8:974E  EB           XBA
//   $B8:974F  3A           DEC A
//   $B8:9750  D0 F2        BNE $9744
//   $B8:9752  80 BA        BRA $970E  // cycles 3
//   $B8:9754  EB           XBA  // cycles 32
//   $B8:9755  29 3F        AND #$3F
//   $B8:9757  85 F9        STA $F9
//   $B8:9759  C2 20        REP #$20
//   $B8:975B  B9 80 00     LDA $0080,Y
//   $B8:975E  C8           INY
//   $B8:975F  C8           INY
//   $B8:9760  5A           PHY
//   $B8:9761  A8           TAY
//   $B8:9762  E2 20        SEP #$20
//   $B8:9764  A5 F9        LDA $F9
//   $B8:9766  EB           XBA  // cycles 35
//   $B8:9767  DA           PHX
//   $B8:9768  BB           TYX
//   $B8:9769  BF FC 79 7E  LDA $7E:79FC,X
//   $B8:976D  FA           PLX
//   $B8:976E  9F FC 79 7E  STA $7E:79FC,X
//   $B8:9772  C8           INY
//   $B8:9773  E8           INX
//   $B8:9774  EB           XBA
//   $B8:9775  3A           DEC A
//   $B8:9776  D0 EE        BNE $9766
//   $B8:9778  7A           PLY  // cycles 8
//   $B8:9779  80 93        BRA $970E
//   $B8:977B  A9 00        LDA #$00  // cycles 49
//   $B8:977D  EB           XBA
//   $B8:977E  C2 20        REP #$20
//   $B8:9780  29 3F 00     AND #$003F
//   $B8:9783  0A           ASL A
//   $B8:9784  65 FA        ADC $FA
//   $B8:9786  5A           PHY
//   $B8:9787  A8           TAY
//   $B8:9788  B9 00 00     LDA $0000,Y
//   $B8:978B  9F FC 79 7E  STA $7E:79FC,X
//   $B8:978F  E8           INX
//   $B8:9790  E8           INX
//   $B8:9791  E2 20        SEP #$20
//   $B8:9793  7A           PLY
//   $B8:9794  4C 0E 97     JMP $970E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89700_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89700_M0X0", 0xB89700);

    KIT_BLOCK(0xB89700, kit_cycles(kW16, kW16, {0xC2, 0x8B, 0xE2}) + kit_cycles(kW8, kW16, {0x48, 0xAB, 0xA2, 0x86, 0x84}));
    kit_rep(cpu, 0x30);                                                  // $B8:9700  REP #$30
    kit_phb(cpu);                                                        // $B8:9702  PHB
    kit_sep(cpu, 0x20);                                                  // $B8:9703  SEP #$20
    kit_pha8(cpu);                                                       // $B8:9705  PHA
    kit_plb<kNoFlags>(cpu);                                              // $B8:9706  PLB
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B8:9707  LDX #$0000
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89700, 0xF7), cpu->x);                // $B8:970A  STX $F7
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89700, 0xFA), cpu->y);                // $B8:970C  STY $FA

block_970E:
    KIT_BLOCK(0xB8970E, kit_cycles(kW8, kW16, {0xB9, 0xF0}));
    kit_lda8<kFlagZ>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB8970E, 0x0080))); // $B8:970E  LDA $0080,Y
    if (kit_branch(cpu, 0xB8970E, cpu->flag_z)) goto block_9728;         // $B8:9711  BEQ $9728

    KIT_BLOCK(0xB89713, kit_cycles(kW8, kW16, {0xEB, 0xB9, 0xC8, 0x29, 0xF0}));
    kit_xba<kNoFlags>(cpu);                                              // $B8:9713  XBA
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB89713, 0x0080))); // $B8:9714  LDA $0080,Y
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9717  INY
    kit_and8<kFlagZ>(cpu, 0xC0);                                         // $B8:9718  AND #$C0
    if (kit_branch(cpu, 0xB89713, cpu->flag_z)) goto block_9743;         // $B8:971A  BEQ $9743

    KIT_BLOCK(0xB8971C, kit_cycles(kW8, kW16, {0xC9, 0xF0}));
    kit_cmp8<kFlagZ | kFlagC>(cpu, 0x80);                                // $B8:971C  CMP #$80
    if (kit_branch(cpu, 0xB8971C, cpu->flag_z)) goto block_9754;         // $B8:971E  BEQ $9754

    KIT_BLOCK(0xB89720, kit_cycles(kW8, kW16, {0xC9, 0xF0}));
    kit_cmp8<kFlagZ | kFlagC>(cpu, 0xC0);                                // $B8:9720  CMP #$C0
    if (kit_branch(cpu, 0xB89720, cpu->flag_z)) goto block_977B;         // $B8:9722  BEQ $977B

    KIT_BLOCK(0xB89724, kit_cycles(kW8, kW16, {0xC9, 0xF0}));
    kit_cmp8<kFlagZ | kFlagC>(cpu, 0x40);                                // $B8:9724  CMP #$40
    if (kit_branch(cpu, 0xB89724, cpu->flag_z)) goto block_972C;         // $B8:9726  BEQ $972C

block_9728:
    KIT_BLOCK(0xB89728, kit_cycles(kW8, kW16, {0xAB, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_plb(cpu);                                                        // $B8:9728  PLB
    kit_rep(cpu, 0x20);                                                  // $B8:9729  REP #$20
    KIT_RTS(0xB8972B);                                                   // $B8:972B  RTS

block_972C:
    KIT_BLOCK(0xB8972C, kit_cycles(kW8, kW16, {0xEB, 0x29, 0x85, 0xB9, 0xC8, 0x5A, 0xA4}));
    kit_xba<kNoFlags>(cpu);                                              // $B8:972C  XBA
    kit_and8<kNoFlags>(cpu, 0x3F);                                       // $B8:972D  AND #$3F
    kit_wr8(cpu, kit_dp_c(cpu, 0xB8972C, 0xF7), cpu->a);                 // $B8:972F  STA $F7
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB8972C, 0x0080))); // $B8:9731  LDA $0080,Y
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9734  INY
    kit_phy16(cpu);                                                      // $B8:9735  PHY
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8972C, 0xF7))); // $B8:9736  LDY $F7

block_9738:
    KIT_BLOCK(0xB89738, kit_cycles(kW8, kW16, {0x9F, 0xE8, 0x88, 0xD0}));
    kit_wr8(cpu, kit_long_x(cpu, 0x7E79FC), cpu->a);                     // $B8:9738  STA $7E:79FC,X
    kit_inx16<kNoFlags>(cpu);                                            // $B8:973C  INX
    kit_dey16<kFlagZ>(cpu);                                              // $B8:973D  DEY
    if (kit_branch(cpu, 0xB89738, !cpu->flag_z)) goto block_9738;        // $B8:973E  BNE $9738

    KIT_BLOCK(0xB89740, kit_cycles(kW8, kW16, {0x7A, 0x80}));
    kit_ply16(cpu);                                                      // $B8:9740  PLY
    goto block_970E;                                                     // $B8:9741  BRA $970E

block_9743:
    KIT_BLOCK(0xB89743, kit_cycles(kW8, kW16, {0xEB}));
    kit_xba<kNoFlags>(cpu);                                              // $B8:9743  XBA

block_9744:
    KIT_BLOCK(0xB89744, kit_cycles(kW8, kW16, {0xEB, 0xB9, 0x9F, 0xE8, 0xC8, 0xEB, 0x3A, 0xD0}));
    kit_xba<kNoFlags>(cpu);                                              // $B8:9744  XBA
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB89744, 0x0080))); // $B8:9745  LDA $0080,Y
    kit_wr8(cpu, kit_long_x(cpu, 0x7E79FC), cpu->a);                     // $B8:9748  STA $7E:79FC,X
    kit_inx16<kNoFlags>(cpu);                                            // $B8:974C  INX
    kit_iny16<kNoFlags>(cpu);                                            // $B8:974D  INY
    kit_xba<kNoFlags>(cpu);                                              // $B8:974E  XBA
    kit_dec_a8(cpu);                                                     // $B8:974F  DEC A
    if (kit_branch(cpu, 0xB89744, !cpu->flag_z)) goto block_9744;        // $B8:9750  BNE $9744

    KIT_BLOCK(0xB89752, kit_cycles(kW8, kW16, {0x80}));
    goto block_970E;                                                     // $B8:9752  BRA $970E

block_9754:
    KIT_BLOCK(0xB89754, kit_cycles(kW8, kW16, {0xEB, 0x29, 0x85, 0xC2}) + kit_cycles(kW16, kW16, {0xB9, 0xC8, 0xC8, 0x5A, 0xA8, 0xE2}) + kit_cycles(kW8, kW16, {0xA5}));
    kit_xba<kNoFlags>(cpu);                                              // $B8:9754  XBA
    kit_and8(cpu, 0x3F);                                                 // $B8:9755  AND #$3F
    kit_wr8(cpu, kit_dp_c(cpu, 0xB89754, 0xF9), cpu->a);                 // $B8:9757  STA $F9
    kit_rep(cpu, 0x20);                                                  // $B8:9759  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB89754, 0x0080))); // $B8:975B  LDA $0080,Y
    kit_iny16<kNoFlags>(cpu);                                            // $B8:975E  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:975F  INY
    kit_phy16(cpu);                                                      // $B8:9760  PHY
    kit_tay16(cpu);                                                      // $B8:9761  TAY
    kit_sep(cpu, 0x20);                                                  // $B8:9762  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB89754, 0xF9))); // $B8:9764  LDA $F9

block_9766:
    KIT_BLOCK(0xB89766, kit_cycles(kW8, kW16, {0xEB, 0xDA, 0xBB, 0xBF, 0xFA, 0x9F, 0xC8, 0xE8, 0xEB, 0x3A, 0xD0}));
    kit_xba<kNoFlags>(cpu);                                              // $B8:9766  XBA
    kit_phx16(cpu);                                                      // $B8:9767  PHX
    kit_tyx16<kNoFlags>(cpu);                                            // $B8:9768  TYX
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7E79FC)));    // $B8:9769  LDA $7E:79FC,X
    kit_plx16<kNoFlags>(cpu);                                            // $B8:976D  PLX
    kit_wr8(cpu, kit_long_x(cpu, 0x7E79FC), cpu->a);                     // $B8:976E  STA $7E:79FC,X
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9772  INY
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9773  INX
    kit_xba<kNoFlags>(cpu);                                              // $B8:9774  XBA
    kit_dec_a8<kFlagZ>(cpu);                                             // $B8:9775  DEC A
    if (kit_branch(cpu, 0xB89766, !cpu->flag_z)) goto block_9766;        // $B8:9776  BNE $9766

    KIT_BLOCK(0xB89778, kit_cycles(kW8, kW16, {0x7A, 0x80}));
    kit_ply16(cpu);                                                      // $B8:9778  PLY
    goto block_970E;                                                     // $B8:9779  BRA $970E

block_977B:
    KIT_BLOCK(0xB8977B, kit_cycles(kW8, kW16, {0xA9, 0xEB, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x0A, 0x65, 0x5A, 0xA8, 0xB9, 0x9F, 0xE8, 0xE8, 0xE2}) + kit_cycles(kW8, kW16, {0x7A, 0x4C}));
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $B8:977B  LDA #$00
    kit_xba(cpu);                                                        // $B8:977D  XBA
    kit_rep(cpu, 0x20);                                                  // $B8:977E  REP #$20
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $B8:9780  AND #$003F
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:9783  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8977B, 0xFA))); // $B8:9784  ADC $FA
    kit_phy16(cpu);                                                      // $B8:9786  PHY
    kit_tay16<kNoFlags>(cpu);                                            // $B8:9787  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8977B, 0x0000))); // $B8:9788  LDA $0000,Y
    kit_wr16(cpu, kit_long_x(cpu, 0x7E79FC), cpu->a);                    // $B8:978B  STA $7E:79FC,X
    kit_inx16<kNoFlags>(cpu);                                            // $B8:978F  INX
    kit_inx16(cpu);                                                      // $B8:9790  INX
    kit_sep(cpu, 0x20);                                                  // $B8:9791  SEP #$20
    kit_ply16(cpu);                                                      // $B8:9793  PLY
    goto block_970E;                                                     // $B8:9794  JMP $970E
}
