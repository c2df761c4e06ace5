// Level-exit save: saves the game into the selected save file; in mode 2
// saves both players (save, switch, save, switch).
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:963A $42 direct page, not absolute $0042 (shortest)
//
// precision: reconstructed
//
//   $B8:9633  AD 81 05     LDA $0581
//   $B8:9636  22 3C 95 B8  JSL $B8:953C
//   $B8:963A  A5 42        LDA $42
//   $B8:963C  C9 02 00     CMP #$0002
//   $B8:963F  D0 0F        BNE $9650
//   $B8:9641  22 83 92 B8  JSL $B8:9283
//   $B8:9645  AD 81 05     LDA $0581
//   $B8:9648  22 3C 95 B8  JSL $B8:953C
//   $B8:964C  22 83 92 B8  JSL $B8:9283
//   $B8:9650  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89633_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89633_M0X0", 0xB89633);

    KIT_BLOCK(0xB89633, kit_cycles(kW16, kW16, {0xAD, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));                 // $B8:9633  LDA $0581
    KIT_JSL(lbl::CODE_B8953C, 0xB89636);                                 // $B8:9636  JSL $B8:953C

    KIT_BLOCK(0xB8963A, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8963A, 0x42))); // $B8:963A  LDA $42
    kit_cmp16(cpu, 0x0002);                                              // $B8:963C  CMP #$0002
    if (kit_branch(cpu, 0xB8963A, !cpu->flag_z)) goto block_9650;        // $B8:963F  BNE $9650

    KIT_BLOCK(0xB89641, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B89283, 0xB89641);                                 // $B8:9641  JSL $B8:9283

    KIT_BLOCK(0xB89645, kit_cycles(kW16, kW16, {0xAD, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));                 // $B8:9645  LDA $0581
    KIT_JSL(lbl::CODE_B8953C, 0xB89648);                                 // $B8:9648  JSL $B8:953C

    KIT_BLOCK(0xB8964C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B89283, 0xB8964C);                                 // $B8:964C  JSL $B8:9283

block_9650:
    KIT_BLOCK(0xB89650, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB89650);                                                   // $B8:9650  RTL
}
