// Turn check (per-frame routine): when the X target speed $0F25,X is not 0
// and points against the facing ((($0F25,X >> 1) EOR $0C69,X) AND $4000 not
// 0), A = $0173 and a tail jump to Anim_Start; otherwise the long return
// with A = 0.
//
// Bytes reconstructed from the routine's steps. The shift, EOR and AND are
// the instructions the steps name.
//
// free bytes: $BE:E0E4-$E0E5 BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:E0ED-$E0EE BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:E0F2-$E0F5 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:E0E1  BD 25 0F     LDA $0F25,X
//   $BE:E0E4  F0 10        BEQ $E0F6
//   $BE:E0E6  4A           LSR A
//   $BE:E0E7  5D 69 0C     EOR $0C69,X
//   $BE:E0EA  29 00 40     AND #$4000
//   $BE:E0ED  F0 07        BEQ $E0F6
//   $BE:E0EF  A9 73 01     LDA #$0173
//   $BE:E0F2  5C AF 80 BE  JML $BE:80AF
//   $BE:E0F6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE0E1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE0E1_M0X0", 0xBEE0E1);

    KIT_BLOCK(0xBEE0E1, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE0E1, 0x0F25)));  // $BE:E0E1  LDA $0F25,X
    if (kit_branch(cpu, 0xBEE0E1, cpu->flag_z)) goto block_E0F6;         // $BE:E0E4  BEQ $E0F6

    KIT_BLOCK(0xBEE0E6, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0xF0}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:E0E6  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE0E6, 0x0C69))); // $BE:E0E7  EOR $0C69,X
    kit_and16(cpu, 0x4000);                                              // $BE:E0EA  AND #$4000
    if (kit_branch(cpu, 0xBEE0E6, cpu->flag_z)) goto block_E0F6;         // $BE:E0ED  BEQ $E0F6

    KIT_BLOCK(0xBEE0EF, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0173);                                              // $BE:E0EF  LDA #$0173
    KIT_JML(lbl::Anim_Start, 0xBEE0F2);                                  // $BE:E0F2  JML $BE:80AF

block_E0F6:
    KIT_BLOCK(0xBEE0F6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEE0F6);                                                   // $BE:E0F6  RTL
}
