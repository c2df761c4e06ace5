// Turn check (per-frame routine): when the X target speed $0F25,X is not 0
// and points against the facing ((($0F25,X >> 1) EOR $0C69,X) AND $4000 not
// 0), A = $015B and a tail jump to Anim_Start; otherwise the long return
// with A = 0.
//
// Bytes reconstructed from the routine's steps. The shift, EOR and AND are
// the instructions the steps name.
//
// free bytes: $BE:DC6E-$DC6F BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:DC77-$DC78 BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:DC7C-$DC7F JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:DC6B  BD 25 0F     LDA $0F25,X
//   $BE:DC6E  F0 10        BEQ $DC80
//   $BE:DC70  4A           LSR A
//   $BE:DC71  5D 69 0C     EOR $0C69,X
//   $BE:DC74  29 00 40     AND #$4000
//   $BE:DC77  F0 07        BEQ $DC80
//   $BE:DC79  A9 5B 01     LDA #$015B
//   $BE:DC7C  5C AF 80 BE  JML $BE:80AF
//   $BE:DC80  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDC6B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDC6B_M0X0", 0xBEDC6B);

    KIT_BLOCK(0xBEDC6B, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDC6B, 0x0F25)));  // $BE:DC6B  LDA $0F25,X
    if (kit_branch(cpu, 0xBEDC6B, cpu->flag_z)) goto block_DC80;         // $BE:DC6E  BEQ $DC80

    KIT_BLOCK(0xBEDC70, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0xF0}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:DC70  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDC70, 0x0C69))); // $BE:DC71  EOR $0C69,X
    kit_and16(cpu, 0x4000);                                              // $BE:DC74  AND #$4000
    if (kit_branch(cpu, 0xBEDC70, cpu->flag_z)) goto block_DC80;         // $BE:DC77  BEQ $DC80

    KIT_BLOCK(0xBEDC79, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x015B);                                              // $BE:DC79  LDA #$015B
    KIT_JML(lbl::Anim_Start, 0xBEDC7C);                                  // $BE:DC7C  JML $BE:80AF

block_DC80:
    KIT_BLOCK(0xBEDC80, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEDC80);                                                   // $BE:DC80  RTL
}
