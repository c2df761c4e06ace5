// Turn check (per-frame routine): when the X target speed $0F25,X is not 0
// and points against the facing ((($0F25,X >> 1) EOR $0C69,X) AND $4000 not
// 0), A = $0120 and a tail jump to Anim_Start; otherwise the long return
// with A = 0.
//
// Bytes reconstructed from the routine's steps. The shift, EOR and AND are
// the instructions the steps name.
//
// free bytes: $BE:D37F-$D380 BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:D388-$D389 BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:D38D-$D390 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:D37C  BD 25 0F     LDA $0F25,X
//   $BE:D37F  F0 10        BEQ $D391
//   $BE:D381  4A           LSR A
//   $BE:D382  5D 69 0C     EOR $0C69,X
//   $BE:D385  29 00 40     AND #$4000
//   $BE:D388  F0 07        BEQ $D391
//   $BE:D38A  A9 20 01     LDA #$0120
//   $BE:D38D  5C AF 80 BE  JML $BE:80AF
//   $BE:D391  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED37C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED37C_M0X0", 0xBED37C);

    KIT_BLOCK(0xBED37C, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED37C, 0x0F25)));  // $BE:D37C  LDA $0F25,X
    if (kit_branch(cpu, 0xBED37C, cpu->flag_z)) goto block_D391;         // $BE:D37F  BEQ $D391

    KIT_BLOCK(0xBED381, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0xF0}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:D381  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED381, 0x0C69))); // $BE:D382  EOR $0C69,X
    kit_and16(cpu, 0x4000);                                              // $BE:D385  AND #$4000
    if (kit_branch(cpu, 0xBED381, cpu->flag_z)) goto block_D391;         // $BE:D388  BEQ $D391

    KIT_BLOCK(0xBED38A, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0120);                                              // $BE:D38A  LDA #$0120
    KIT_JML(lbl::Anim_Start, 0xBED38D);                                  // $BE:D38D  JML $BE:80AF

block_D391:
    KIT_BLOCK(0xBED391, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED391);                                                   // $BE:D391  RTL
}
