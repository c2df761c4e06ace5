// Turn toggle: bit 14 of $0C69,X inverted (EOR #$4000), then A = $016F and a
// tail jump to Anim_Start.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E096-$E099 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:E08A  BD 69 0C     LDA $0C69,X
//   $BE:E08D  49 00 40     EOR #$4000
//   $BE:E090  9D 69 0C     STA $0C69,X
//   $BE:E093  A9 6F 01     LDA #$016F
//   $BE:E096  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE08A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE08A_M0X0", 0xBEE08A);

    KIT_BLOCK(0xBEE08A, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE08A, 0x0C69))); // $BE:E08A  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $BE:E08D  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:E090  STA $0C69,X
    kit_lda16(cpu, 0x016F);                                              // $BE:E093  LDA #$016F
    KIT_JML(lbl::Anim_Start, 0xBEE096);                                  // $BE:E096  JML $BE:80AF
}
