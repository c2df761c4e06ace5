// Turn check (per-frame routine): when the X target speed $0F25,X is not 0
// and points against the facing ((($0F25,X >> 1) EOR $0C69,X) AND $4000 not
// 0), A = $015D and a tail jump to Anim_Start; otherwise the long return
// with A = 0.
//
// Bytes reconstructed from the routine's steps. The shift, EOR and AND are
// the instructions the steps name.
//
// free bytes: $BE:E57D-$E57E BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:E586-$E587 BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:E58B-$E58E JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:E57A  BD 25 0F     LDA $0F25,X
//   $BE:E57D  F0 10        BEQ $E58F
//   $BE:E57F  4A           LSR A
//   $BE:E580  5D 69 0C     EOR $0C69,X
//   $BE:E583  29 00 40     AND #$4000
//   $BE:E586  F0 07        BEQ $E58F
//   $BE:E588  A9 5D 01     LDA #$015D
//   $BE:E58B  5C AF 80 BE  JML $BE:80AF
//   $BE:E58F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE57A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE57A_M0X0", 0xBEE57A);

    KIT_BLOCK(0xBEE57A, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE57A, 0x0F25)));  // $BE:E57A  LDA $0F25,X
    if (kit_branch(cpu, 0xBEE57A, cpu->flag_z)) goto block_E58F;         // $BE:E57D  BEQ $E58F

    KIT_BLOCK(0xBEE57F, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0xF0}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:E57F  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE57F, 0x0C69))); // $BE:E580  EOR $0C69,X
    kit_and16(cpu, 0x4000);                                              // $BE:E583  AND #$4000
    if (kit_branch(cpu, 0xBEE57F, cpu->flag_z)) goto block_E58F;         // $BE:E586  BEQ $E58F

    KIT_BLOCK(0xBEE588, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x015D);                                              // $BE:E588  LDA #$015D
    KIT_JML(lbl::Anim_Start, 0xBEE58B);                                  // $BE:E58B  JML $BE:80AF

block_E58F:
    KIT_BLOCK(0xBEE58F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEE58F);                                                   // $BE:E58F  RTL
}
