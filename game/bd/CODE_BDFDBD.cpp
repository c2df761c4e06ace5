// Section set-up at level start (JSL from the end of the level start):
// DB = $BD (not restored); state ($1E03) = 0, current ($1E07) = 0, limit
// ($1E0B) = $FFFF. When the entrance's list begins with the exact word 9
// (a section header), the boundaries of its table (the header's operand)
// whose height is at most H = YReference - camera y (kept in dp $76) are
// counted: s of them, the starting section. state = s | (s + 1) << 8;
// current, pending and CurrentCursor get the section's first index and limit
// and pending_limit its last (byte stores after word stores of 0 to the two
// limits), from the below range of boundary s, or for the top section the
// above range of the last boundary. pointer, PendingCursor and the high
// bytes of CurrentCursor and pending are not written: the WRAM clear of the
// level start leaves them 0.
//
// The bytes are reconstructed from the routine's steps (the list address
// saved on the stack over the count, the section's boundary found again
// from the table's address); they fill the stretch up to command 9 exactly.
// The count is at most 255 (a table of fewer than 256 boundaries), so the
// boundary's offset is taken from the count as it stands.
//
// free bytes: $BD:FDCB $3E direct page, not absolute $003E (shortest)
// free bytes: $BD:FDE1 $4A direct page, not absolute $004A (shortest)
// free bytes: $BD:FDE7 $BD:FDEC $BD:FE00 $BD:FE04 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BD:FE2B $A0 direct page, not absolute $00A0 (shortest)
//
// precision: reconstructed
//
//   $BD:FDBD  4B           PHK
//   $BD:FDBE  AB           PLB
//   $BD:FDBF  9C 03 1E     STZ $1E03
//   $BD:FDC2  9C 07 1E     STZ $1E07
//   $BD:FDC5  A9 FF FF     LDA #$FFFF
//   $BD:FDC8  8D 0B 1E     STA $1E0B
//   $BD:FDCB  A5 3E        LDA $3E
//   $BD:FDCD  0A           ASL A
//   $BD:FDCE  AA           TAX
//   $BD:FDCF  BF 00 80 BD  LDA $BD:8000,X
//   $BD:FDD3  AA           TAX
//   $BD:FDD4  BD 00 00     LDA $0000,X
//   $BD:FDD7  C9 09 00     CMP #$0009
//   $BD:FDDA  D0 5A        BNE $FE36
//   $BD:FDDC  DA           PHX
//   $BD:FDDD  BD 06 00     LDA $0006,X
//   $BD:FDE0  AA           TAX
//   $BD:FDE1  A5 4A        LDA $4A
//   $BD:FDE3  38           SEC
//   $BD:FDE4  ED 95 08     SBC $0895
//   $BD:FDE7  85 76        STA $76
//   $BD:FDE9  A0 00 00     LDY #$0000
//   $BD:FDEC  A5 76        LDA $76
//   $BD:FDEE  DD 04 00     CMP $0004,X
//   $BD:FDF1  90 0C        BCC $FDFF
//   $BD:FDF3  C8           INY
//   $BD:FDF4  8A           TXA
//   $BD:FDF5  18           CLC
//   $BD:FDF6  69 08 00     ADC #$0008
//   $BD:FDF9  AA           TAX
//   $BD:FDFA  BD 00 00     LDA $0000,X
//   $BD:FDFD  D0 ED        BNE $FDEC
//   $BD:FDFF  98           TYA
//   $BD:FE00  85 76        STA $76
//   $BD:FE02  1A           INC A
//   $BD:FE03  EB           XBA
//   $BD:FE04  05 76        ORA $76
//   $BD:FE06  8D 03 1E     STA $1E03
//   $BD:FE09  FA           PLX
//   $BD:FE0A  98           TYA
//   $BD:FE0B  0A           ASL A
//   $BD:FE0C  0A           ASL A
//   $BD:FE0D  0A           ASL A
//   $BD:FE0E  18           CLC
//   $BD:FE0F  7D 06 00     ADC $0006,X
//   $BD:FE12  AA           TAX
//   $BD:FE13  BD 00 00     LDA $0000,X
//   $BD:FE16  D0 05        BNE $FE1D
//   $BD:FE18  CA           DEX
//   $BD:FE19  CA           DEX
//   $BD:FE1A  BD 00 00     LDA $0000,X
//   $BD:FE1D  9C 0B 1E     STZ $1E0B
//   $BD:FE20  9C 0D 1E     STZ $1E0D
//   $BD:FE23  E2 20        SEP #$20
//   $BD:FE25  8D 07 1E     STA $1E07
//   $BD:FE28  8D 09 1E     STA $1E09
//   $BD:FE2B  85 A0        STA $A0
//   $BD:FE2D  EB           XBA
//   $BD:FE2E  8D 0B 1E     STA $1E0B
//   $BD:FE31  8D 0D 1E     STA $1E0D
//   $BD:FE34  C2 20        REP #$20
//   $BD:FE36  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFDBD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFDBD_M0X0", 0xBDFDBD);

    KIT_BLOCK(0xBDFDBD, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x9C, 0x9C, 0xA9, 0x8D, 0xA5, 0x0A, 0xAA, 0xBF, 0xAA, 0xBD, 0xC9, 0xD0}));
    kit_phk(cpu);                                                        // $BD:FDBD  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BD:FDBE  PLB
    kit_wr16(cpu, kit_abs(cpu, 0x1E03), 0);                              // $BD:FDBF  STZ $1E03
    kit_wr16(cpu, kit_abs(cpu, 0x1E07), 0);                              // $BD:FDC2  STZ $1E07
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                    // $BD:FDC5  LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x1E0B), cpu->a);                         // $BD:FDC8  STA $1E0B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFDBD, 0x3E))); // $BD:FDCB  LDA $3E
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:FDCD  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BD:FDCE  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBD8000)));  // $BD:FDCF  LDA $BD:8000,X
    kit_tax16<kNoFlags>(cpu);                                            // $BD:FDD3  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFDBD, 0x0000))); // $BD:FDD4  LDA $0000,X
    kit_cmp16(cpu, 0x0009);                                              // $BD:FDD7  CMP #$0009
    if (kit_branch(cpu, 0xBDFDBD, !cpu->flag_z)) goto block_FE36;        // $BD:FDDA  BNE $FE36

    KIT_BLOCK(0xBDFDDC, kit_cycles(kW16, kW16, {0xDA, 0xBD, 0xAA, 0xA5, 0x38, 0xED, 0x85, 0xA0}));
    kit_phx16(cpu);                                                      // $BD:FDDC  PHX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFDDC, 0x0006))); // $BD:FDDD  LDA $0006,X
    kit_tax16<kNoFlags>(cpu);                                            // $BD:FDE0  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFDDC, 0x4A))); // $BD:FDE1  LDA $4A
    kit_sec(cpu);                                                        // $BD:FDE3  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:FDE4  SBC $0895
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFDDC, 0x76), cpu->a);                // $BD:FDE7  STA $76
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $BD:FDE9  LDY #$0000

block_FDEC:
    KIT_BLOCK(0xBDFDEC, kit_cycles(kW16, kW16, {0xA5, 0xDD, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFDEC, 0x76))); // $BD:FDEC  LDA $76
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFDEC, 0x0004))); // $BD:FDEE  CMP $0004,X
    if (kit_branch(cpu, 0xBDFDEC, !cpu->flag_c)) goto block_FDFF;        // $BD:FDF1  BCC $FDFF

    KIT_BLOCK(0xBDFDF3, kit_cycles(kW16, kW16, {0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xBD, 0xD0}));
    kit_iny16<kNoFlags>(cpu);                                            // $BD:FDF3  INY
    kit_txa16<kNoFlags>(cpu);                                            // $BD:FDF4  TXA
    kit_clc(cpu);                                                        // $BD:FDF5  CLC
    kit_adc16<kNoFlags>(cpu, 0x0008);                                    // $BD:FDF6  ADC #$0008
    kit_tax16<kNoFlags>(cpu);                                            // $BD:FDF9  TAX
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFDF3, 0x0000))); // $BD:FDFA  LDA $0000,X
    if (kit_branch(cpu, 0xBDFDF3, !cpu->flag_z)) goto block_FDEC;        // $BD:FDFD  BNE $FDEC

block_FDFF:
    KIT_BLOCK(0xBDFDFF, kit_cycles(kW16, kW16, {0x98, 0x85, 0x1A, 0xEB, 0x05, 0x8D, 0xFA, 0x98, 0x0A, 0x0A, 0x0A, 0x18, 0x7D, 0xAA, 0xBD, 0xD0}));
    kit_tya16<kNoFlags>(cpu);                                            // $BD:FDFF  TYA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFDFF, 0x76), cpu->a);                // $BD:FE00  STA $76
    kit_inc_a16<kNoFlags>(cpu);                                          // $BD:FE02  INC A
    kit_xba<kNoFlags>(cpu);                                              // $BD:FE03  XBA
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFDFF, 0x76))); // $BD:FE04  ORA $76
    kit_wr16(cpu, kit_abs(cpu, 0x1E03), cpu->a);                         // $BD:FE06  STA $1E03
    kit_plx16<kNoFlags>(cpu);                                            // $BD:FE09  PLX
    kit_tya16<kNoFlags>(cpu);                                            // $BD:FE0A  TYA
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:FE0B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:FE0C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:FE0D  ASL A
    kit_clc(cpu);                                                        // $BD:FE0E  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFDFF, 0x0006))); // $BD:FE0F  ADC $0006,X
    kit_tax16<kNoFlags>(cpu);                                            // $BD:FE12  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFDFF, 0x0000)));  // $BD:FE13  LDA $0000,X
    if (kit_branch(cpu, 0xBDFDFF, !cpu->flag_z)) goto block_FE1D;        // $BD:FE16  BNE $FE1D

    KIT_BLOCK(0xBDFE18, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0xBD}));
    kit_dex16<kNoFlags>(cpu);                                            // $BD:FE18  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $BD:FE19  DEX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFE18, 0x0000)));  // $BD:FE1A  LDA $0000,X

block_FE1D:
    KIT_BLOCK(0xBDFE1D, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x8D, 0x85, 0xEB, 0x8D, 0x8D, 0xC2}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E0B), 0);                              // $BD:FE1D  STZ $1E0B
    kit_wr16(cpu, kit_abs(cpu, 0x1E0D), 0);                              // $BD:FE20  STZ $1E0D
    kit_sep(cpu, 0x20);                                                  // $BD:FE23  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x1E07), cpu->a);                          // $BD:FE25  STA $1E07
    kit_wr8(cpu, kit_abs(cpu, 0x1E09), cpu->a);                          // $BD:FE28  STA $1E09
    kit_wr8(cpu, kit_dp_c(cpu, 0xBDFE1D, 0xA0), cpu->a);                 // $BD:FE2B  STA $A0
    kit_xba(cpu);                                                        // $BD:FE2D  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x1E0B), cpu->a);                          // $BD:FE2E  STA $1E0B
    kit_wr8(cpu, kit_abs(cpu, 0x1E0D), cpu->a);                          // $BD:FE31  STA $1E0D
    kit_rep(cpu, 0x20);                                                  // $BD:FE34  REP #$20

block_FE36:
    KIT_BLOCK(0xBDFE36, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDFE36);                                                   // $BD:FE36  RTL
}
