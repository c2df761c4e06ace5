// Save file loader: loads record 2A; when the loaded game is in mode 2 also
// record 2A + 1, so that each player's game lies in that player's state
// block, and the first record's game is live again at the end.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:94BD $42 direct page, not absolute $0042 (shortest)
// free bytes: $B8:94CC $B8:94DF $44 direct page, not absolute $0044 (shortest)
//
// precision: reconstructed
//
//   $B8:94B5  0A           ASL A
//   $B8:94B6  8D F9 14     STA $14F9
//   $B8:94B9  22 E6 94 B8  JSL $B8:94E6
//   $B8:94BD  A5 42        LDA $42
//   $B8:94BF  C9 02 00     CMP #$0002
//   $B8:94C2  F0 05        BEQ $94C9
//   $B8:94C4  22 DE 97 B8  JSL $B8:97DE
//   $B8:94C8  6B           RTL
//   $B8:94C9  20 FE 92     JSR $92FE
//   $B8:94CC  A5 44        LDA $44
//   $B8:94CE  48           PHA
//   $B8:94CF  AD F9 14     LDA $14F9
//   $B8:94D2  1A           INC A
//   $B8:94D3  22 E6 94 B8  JSL $B8:94E6
//   $B8:94D7  22 DE 97 B8  JSL $B8:97DE
//   $B8:94DB  68           PLA
//   $B8:94DC  49 01 00     EOR #$0001
//   $B8:94DF  85 44        STA $44
//   $B8:94E1  22 83 92 B8  JSL $B8:9283
//   $B8:94E5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B894B5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B894B5_M0X0", 0xB894B5);

    KIT_BLOCK(0xB894B5, kit_cycles(kW16, kW16, {0x0A, 0x8D, 0x22}));
    kit_asl_a16(cpu);                                                    // $B8:94B5  ASL A
    kit_wr16(cpu, kit_abs(cpu, 0x14F9), cpu->a);                         // $B8:94B6  STA $14F9
    KIT_JSL(lbl::CODE_B894E6, 0xB894B9);                                 // $B8:94B9  JSL $B8:94E6

    KIT_BLOCK(0xB894BD, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB894BD, 0x42))); // $B8:94BD  LDA $42
    kit_cmp16(cpu, 0x0002);                                              // $B8:94BF  CMP #$0002
    if (kit_branch(cpu, 0xB894BD, cpu->flag_z)) goto block_94C9;         // $B8:94C2  BEQ $94C9

    KIT_BLOCK(0xB894C4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B897DE, 0xB894C4);                                 // $B8:94C4  JSL $B8:97DE

    KIT_BLOCK(0xB894C8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB894C8);                                                   // $B8:94C8  RTL

block_94C9:
    KIT_BLOCK(0xB894C9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B892FE, 0xB894C9);                                 // $B8:94C9  JSR $92FE

    KIT_BLOCK(0xB894CC, kit_cycles(kW16, kW16, {0xA5, 0x48, 0xAD, 0x1A, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB894CC, 0x44))); // $B8:94CC  LDA $44
    kit_pha16(cpu);                                                      // $B8:94CE  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14F9)));       // $B8:94CF  LDA $14F9
    kit_inc_a16(cpu);                                                    // $B8:94D2  INC A
    KIT_JSL(lbl::CODE_B894E6, 0xB894D3);                                 // $B8:94D3  JSL $B8:94E6

    KIT_BLOCK(0xB894D7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B897DE, 0xB894D7);                                 // $B8:94D7  JSL $B8:97DE

    KIT_BLOCK(0xB894DB, kit_cycles(kW16, kW16, {0x68, 0x49, 0x85, 0x22}));
    kit_pla16<kNoFlags>(cpu);                                            // $B8:94DB  PLA
    kit_eor16(cpu, 0x0001);                                              // $B8:94DC  EOR #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0xB894DB, 0x44), cpu->a);                // $B8:94DF  STA $44
    KIT_JSL(lbl::CODE_B89283, 0xB894E1);                                 // $B8:94E1  JSL $B8:9283

    KIT_BLOCK(0xB894E5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB894E5);                                                   // $B8:94E5  RTL
}
