// Return to standing: a long call of CODE_BE9C96, X = CurrentSpriteSlot
// again; with bit 15 of $1271,X set the state word $1029,X = 2. Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:8CB3-$8CB4 BPL on the load's sign for "bit 15 clear: nothing" (shortest)
// free bytes: $BE:8CAE-$8CAF LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:8CAA  22 96 9C BE  JSL $BE:9C96
//   $BE:8CAE  A6 82        LDX $82
//   $BE:8CB0  BD 71 12     LDA $1271,X
//   $BE:8CB3  10 06        BPL $8CBB
//   $BE:8CB5  A9 02 00     LDA #$0002
//   $BE:8CB8  9D 29 10     STA $1029,X
//   $BE:8CBB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8CAA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8CAA_M0X0", 0xBE8CAA);

    KIT_BLOCK(0xBE8CAA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE9C96, 0xBE8CAA);                                 // $BE:8CAA  JSL $BE:9C96

    KIT_BLOCK(0xBE8CAE, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8CAE, 0x82))); // $BE:8CAE  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8CAE, 0x1271)));  // $BE:8CB0  LDA $1271,X
    if (kit_branch(cpu, 0xBE8CAE, !cpu->flag_n)) goto block_8CBB;        // $BE:8CB3  BPL $8CBB

    KIT_BLOCK(0xBE8CB5, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0002);                                              // $BE:8CB5  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:8CB8  STA $1029,X

block_8CBB:
    KIT_BLOCK(0xBE8CBB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8CBB);                                                   // $BE:8CBB  RTL
}
