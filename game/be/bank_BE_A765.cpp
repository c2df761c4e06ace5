// Script callback starting animation $15 when the surface code under the
// hero ($1209,X AND 7) minus the level's threshold (direct page $F3) is not
// negative; otherwise nothing.
//
// Bytes reconstructed from the routine's steps; the two RTLs (at the
// addresses $BE:A76F and $BE:A777) fix the instruction lengths.
//
// free bytes: $BE:A76B $F3 direct page, not absolute $00F3 (shortest)
// stated at: $BE:A76F RTL
// stated at: $BE:A773 JSL Player_SetAnimation
// stated at: $BE:A777 RTL
//
// precision: reconstructed
//
//   $BE:A765  BD 09 12     LDA $1209,X
//   $BE:A768  29 07 00     AND #$0007
//   $BE:A76B  C5 F3        CMP $F3
//   $BE:A76D  10 01        BPL $A770
//   $BE:A76F  6B           RTL
//   $BE:A770  A9 15 00     LDA #$0015
//   $BE:A773  22 A4 80 BE  JSL $BE:80A4
//   $BE:A777  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_A765_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_A765_M0X0", 0xBEA765);

    KIT_BLOCK(0xBEA765, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA765, 0x1209))); // $BE:A765  LDA $1209,X
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BE:A768  AND #$0007
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEA765, 0xF3)));        // $BE:A76B  CMP $F3
    if (kit_branch(cpu, 0xBEA765, !cpu->flag_n)) goto block_A770;        // $BE:A76D  BPL $A770

    KIT_BLOCK(0xBEA76F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA76F);                                                   // $BE:A76F  RTL

block_A770:
    KIT_BLOCK(0xBEA770, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0015);                                              // $BE:A770  LDA #$0015
    KIT_JSL(lbl::Player_SetAnimation, 0xBEA773);                         // $BE:A773  JSL $BE:80A4

    KIT_BLOCK(0xBEA777, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA777);                                                   // $BE:A777  RTL
}
