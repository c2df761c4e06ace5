// Turn check (per-frame routine): when the X target speed $0F25,X is not 0
// and points against the facing ((($0F25,X >> 1) EOR $0C69,X) AND $4000 not
// 0), A = $016B and a tail jump to Anim_Start; otherwise the long return
// with A = 0.
//
// Bytes reconstructed from the routine's steps. The shift, EOR and AND are
// the instructions the steps name.
//
// free bytes: $BE:DF4B-$DF4C BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:DF54-$DF55 BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:DF59-$DF5C JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:DF48  BD 25 0F     LDA $0F25,X
//   $BE:DF4B  F0 10        BEQ $DF5D
//   $BE:DF4D  4A           LSR A
//   $BE:DF4E  5D 69 0C     EOR $0C69,X
//   $BE:DF51  29 00 40     AND #$4000
//   $BE:DF54  F0 07        BEQ $DF5D
//   $BE:DF56  A9 6B 01     LDA #$016B
//   $BE:DF59  5C AF 80 BE  JML $BE:80AF
//   $BE:DF5D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDF48_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDF48_M0X0", 0xBEDF48);

    KIT_BLOCK(0xBEDF48, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDF48, 0x0F25)));  // $BE:DF48  LDA $0F25,X
    if (kit_branch(cpu, 0xBEDF48, cpu->flag_z)) goto block_DF5D;         // $BE:DF4B  BEQ $DF5D

    KIT_BLOCK(0xBEDF4D, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0xF0}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:DF4D  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDF4D, 0x0C69))); // $BE:DF4E  EOR $0C69,X
    kit_and16(cpu, 0x4000);                                              // $BE:DF51  AND #$4000
    if (kit_branch(cpu, 0xBEDF4D, cpu->flag_z)) goto block_DF5D;         // $BE:DF54  BEQ $DF5D

    KIT_BLOCK(0xBEDF56, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x016B);                                              // $BE:DF56  LDA #$016B
    KIT_JML(lbl::Anim_Start, 0xBEDF59);                                  // $BE:DF59  JML $BE:80AF

block_DF5D:
    KIT_BLOCK(0xBEDF5D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEDF5D);                                                   // $BE:DF5D  RTL
}
