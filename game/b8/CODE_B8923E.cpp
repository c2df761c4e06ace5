// Fills both two-player state records with the live state: the current
// player's record, then, with CurrentPlayer flipped for the copy, the other
// one; CurrentPlayer is flipped back and the map progress step runs.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $B8:9241 $B8:9246 $B8:924B $B8:9250 $44 direct page, not absolute $0044 (shortest)
// stated at: $B8:9241 block
// stated at: $B8:924B block
// stated at: $B8:9255 block
//
// precision: reconstructed
//
//   $B8:923E  20 FE 92     JSR $92FE
//   $B8:9241  A5 44        LDA $44
//   $B8:9243  49 01 00     EOR #$0001
//   $B8:9246  85 44        STA $44
//   $B8:9248  20 FE 92     JSR $92FE
//   $B8:924B  A5 44        LDA $44
//   $B8:924D  49 01 00     EOR #$0001
//   $B8:9250  85 44        STA $44
//   $B8:9252  20 A3 92     JSR $92A3
//   $B8:9255  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8923E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8923E_M0X0", 0xB8923E);

    KIT_BLOCK(0xB8923E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B892FE, 0xB8923E);                                 // $B8:923E  JSR $92FE

    KIT_BLOCK(0xB89241, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89241, 0x44))); // $B8:9241  LDA $44
    kit_eor16(cpu, 0x0001);                                              // $B8:9243  EOR #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89241, 0x44), cpu->a);                // $B8:9246  STA $44
    KIT_JSR(lbl::CODE_B892FE, 0xB89248);                                 // $B8:9248  JSR $92FE

    KIT_BLOCK(0xB8924B, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8924B, 0x44))); // $B8:924B  LDA $44
    kit_eor16(cpu, 0x0001);                                              // $B8:924D  EOR #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8924B, 0x44), cpu->a);                // $B8:9250  STA $44
    KIT_JSR(lbl::CODE_B892A3, 0xB89252);                                 // $B8:9252  JSR $92A3

    KIT_BLOCK(0xB89255, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB89255);                                                   // $B8:9255  RTL
}
