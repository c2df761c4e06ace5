// Turn check (per-frame routine): when the X target speed $0F25,X is not 0
// and points against the facing ((($0F25,X >> 1) EOR $0C69,X) AND $4000 not
// 0), A = $0170 and a tail jump to Anim_Start; otherwise the long return
// with A = 0.
//
// Bytes reconstructed from the routine's steps. The shift, EOR and AND are
// the instructions the steps name.
//
// free bytes: $BE:E065-$E066 BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:E06E-$E06F BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:E073-$E076 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:E062  BD 25 0F     LDA $0F25,X
//   $BE:E065  F0 10        BEQ $E077
//   $BE:E067  4A           LSR A
//   $BE:E068  5D 69 0C     EOR $0C69,X
//   $BE:E06B  29 00 40     AND #$4000
//   $BE:E06E  F0 07        BEQ $E077
//   $BE:E070  A9 70 01     LDA #$0170
//   $BE:E073  5C AF 80 BE  JML $BE:80AF
//   $BE:E077  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE062_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE062_M0X0", 0xBEE062);

    KIT_BLOCK(0xBEE062, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE062, 0x0F25)));  // $BE:E062  LDA $0F25,X
    if (kit_branch(cpu, 0xBEE062, cpu->flag_z)) goto block_E077;         // $BE:E065  BEQ $E077

    KIT_BLOCK(0xBEE067, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0xF0}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:E067  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE067, 0x0C69))); // $BE:E068  EOR $0C69,X
    kit_and16(cpu, 0x4000);                                              // $BE:E06B  AND #$4000
    if (kit_branch(cpu, 0xBEE067, cpu->flag_z)) goto block_E077;         // $BE:E06E  BEQ $E077

    KIT_BLOCK(0xBEE070, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0170);                                              // $BE:E070  LDA #$0170
    KIT_JML(lbl::Anim_Start, 0xBEE073);                                  // $BE:E073  JML $BE:80AF

block_E077:
    KIT_BLOCK(0xBEE077, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEE077);                                                   // $BE:E077  RTL
}
