// Records a progress mark for the current level in its EntranceFlags byte:
// mark 0 (A = 0) sets bit 0, and bit 7 when the second hero is active, and on
// the level's first finish bit 4 of ProgressEventWord; mark n sets the bit
// that 1 reaches when rotated left n times through the carry (17-bit
// rotation). Entrance 97 writes into the byte of entrance 64. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: $BC:B915 $BC:B93C $3E direct page, not absolute $003E (shortest)
// free bytes: $BC:B932 BRA, not JMP (shortest)
// stated at: $BC:B912 block
// stated at: $BC:B915 block
// stated at: $BC:B917 JSR CODE_BCBAB1
// stated at: $BC:B91A block
// stated at: $BC:B921 block
// stated at: $BC:B927 block
// stated at: $BC:B934 block
// stated at: $BC:B937 block
// stated at: $BC:B93B block
// stated at: $BC:B943 block
// stated at: $BC:B946 block
// stated at: $BC:B946 JSR CODE_BCBAB1
// stated at: $BC:B949 block
// stated at: $BC:B951 RTL
//
// precision: reconstructed
//
//   $BC:B912  AA           TAX
//   $BC:B913  D0 1F        BNE $B934
//   $BC:B915  A5 3E        LDA $3E
//   $BC:B917  20 B1 BA     JSR $BAB1
//   $BC:B91A  AA           TAX
//   $BC:B91B  BD 83 05     LDA $0583,X
//   $BC:B91E  4A           LSR A
//   $BC:B91F  B0 06        BCS $B927
//   $BC:B921  A9 10 00     LDA #$0010
//   $BC:B924  0C 7D 05     TSB $057D
//   $BC:B927  AD 6F 05     LDA $056F
//   $BC:B92A  3A           DEC A
//   $BC:B92B  18           CLC
//   $BC:B92C  6A           ROR A
//   $BC:B92D  6A           ROR A
//   $BC:B92E  EB           XBA
//   $BC:B92F  09 01 00     ORA #$0001
//   $BC:B932  80 07        BRA $B93B
//   $BC:B934  A9 01 00     LDA #$0001
//   $BC:B937  2A           ROL A
//   $BC:B938  CA           DEX
//   $BC:B939  D0 FC        BNE $B937
//   $BC:B93B  48           PHA
//   $BC:B93C  A5 3E        LDA $3E
//   $BC:B93E  C9 61 00     CMP #$0061
//   $BC:B941  D0 03        BNE $B946
//   $BC:B943  A9 40 00     LDA #$0040
//   $BC:B946  20 B1 BA     JSR $BAB1
//   $BC:B949  AA           TAX
//   $BC:B94A  68           PLA
//   $BC:B94B  1D 83 05     ORA $0583,X
//   $BC:B94E  9D 83 05     STA $0583,X
//   $BC:B951  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB912_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB912_M0X0", 0xBCB912);

    KIT_BLOCK(0xBCB912, kit_cycles(kW16, kW16, {0xAA, 0xD0}));
    kit_tax16<kFlagZ>(cpu);                                              // $BC:B912  TAX
    if (kit_branch(cpu, 0xBCB912, !cpu->flag_z)) goto block_B934;        // $BC:B913  BNE $B934

    KIT_BLOCK(0xBCB915, kit_cycles(kW16, kW16, {0xA5, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB915, 0x3E)));        // $BC:B915  LDA $3E
    KIT_JSR(lbl::CODE_BCBAB1, 0xBCB917);                                 // $BC:B917  JSR $BAB1

    KIT_BLOCK(0xBCB91A, kit_cycles(kW16, kW16, {0xAA, 0xBD, 0x4A, 0xB0}));
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B91A  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB91A, 0x0583))); // $BC:B91B  LDA $0583,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $BC:B91E  LSR A
    if (kit_branch(cpu, 0xBCB91A, cpu->flag_c)) goto block_B927;         // $BC:B91F  BCS $B927

    KIT_BLOCK(0xBCB921, kit_cycles(kW16, kW16, {0xA9, 0x0C}));
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $BC:B921  LDA #$0010
    kit_tsb16<kNoFlags>(cpu, kit_abs(cpu, 0x057D));                      // $BC:B924  TSB $057D

block_B927:
    KIT_BLOCK(0xBCB927, kit_cycles(kW16, kW16, {0xAD, 0x3A, 0x18, 0x6A, 0x6A, 0xEB, 0x09, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $BC:B927  LDA $056F
    kit_dec_a16<kNoFlags>(cpu);                                          // $BC:B92A  DEC A
    kit_clc(cpu);                                                        // $BC:B92B  CLC
    kit_ror_a16<kFlagC>(cpu);                                            // $BC:B92C  ROR A
    kit_ror_a16<kFlagC>(cpu);                                            // $BC:B92D  ROR A
    kit_xba<kNoFlags>(cpu);                                              // $BC:B92E  XBA
    kit_ora16(cpu, 0x0001);                                              // $BC:B92F  ORA #$0001
    goto block_B93B;                                                     // $BC:B932  BRA $B93B

block_B934:
    KIT_BLOCK(0xBCB934, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BC:B934  LDA #$0001

block_B937:
    KIT_BLOCK(0xBCB937, kit_cycles(kW16, kW16, {0x2A, 0xCA, 0xD0}));
    kit_rol_a16<kFlagC>(cpu);                                            // $BC:B937  ROL A
    kit_dex16<kFlagZ>(cpu);                                              // $BC:B938  DEX
    if (kit_branch(cpu, 0xBCB937, !cpu->flag_z)) goto block_B937;        // $BC:B939  BNE $B937

block_B93B:
    KIT_BLOCK(0xBCB93B, kit_cycles(kW16, kW16, {0x48, 0xA5, 0xC9, 0xD0}));
    kit_pha16(cpu);                                                      // $BC:B93B  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB93B, 0x3E))); // $BC:B93C  LDA $3E
    kit_cmp16(cpu, 0x0061);                                              // $BC:B93E  CMP #$0061
    if (kit_branch(cpu, 0xBCB93B, !cpu->flag_z)) goto block_B946;        // $BC:B941  BNE $B946

    KIT_BLOCK(0xBCB943, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0040);                                              // $BC:B943  LDA #$0040

block_B946:
    KIT_BLOCK(0xBCB946, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCBAB1, 0xBCB946);                                 // $BC:B946  JSR $BAB1

    KIT_BLOCK(0xBCB949, kit_cycles(kW16, kW16, {0xAA, 0x68, 0x1D, 0x9D, 0x6B}));
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B949  TAX
    kit_pla16<kNoFlags>(cpu);                                            // $BC:B94A  PLA
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB949, 0x0583)));  // $BC:B94B  ORA $0583,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0583), cpu->a);                       // $BC:B94E  STA $0583,X
    KIT_RTL(0xBCB951);                                                   // $BC:B951  RTL
}
