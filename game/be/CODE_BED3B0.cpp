// Turn toggle: bit 14 of $0C69,X inverted (EOR #$4000), then A = $011F and a
// tail jump to Anim_Start.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:D3BC-$D3BF JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:D3B0  BD 69 0C     LDA $0C69,X
//   $BE:D3B3  49 00 40     EOR #$4000
//   $BE:D3B6  9D 69 0C     STA $0C69,X
//   $BE:D3B9  A9 1F 01     LDA #$011F
//   $BE:D3BC  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED3B0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED3B0_M0X0", 0xBED3B0);

    KIT_BLOCK(0xBED3B0, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED3B0, 0x0C69))); // $BE:D3B0  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $BE:D3B3  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:D3B6  STA $0C69,X
    kit_lda16(cpu, 0x011F);                                              // $BE:D3B9  LDA #$011F
    KIT_JML(lbl::Anim_Start, 0xBED3BC);                                  // $BE:D3BC  JML $BE:80AF
}
