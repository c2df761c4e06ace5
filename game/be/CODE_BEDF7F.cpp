// Turn toggle: bit 14 of $0C69,X inverted (EOR #$4000), then A = $016A and a
// tail jump to Anim_Start.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:DF8B-$DF8E JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:DF7F  BD 69 0C     LDA $0C69,X
//   $BE:DF82  49 00 40     EOR #$4000
//   $BE:DF85  9D 69 0C     STA $0C69,X
//   $BE:DF88  A9 6A 01     LDA #$016A
//   $BE:DF8B  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDF7F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDF7F_M0X0", 0xBEDF7F);

    KIT_BLOCK(0xBEDF7F, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDF7F, 0x0C69))); // $BE:DF7F  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $BE:DF82  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:DF85  STA $0C69,X
    kit_lda16(cpu, 0x016A);                                              // $BE:DF88  LDA #$016A
    KIT_JML(lbl::Anim_Start, 0xBEDF8B);                                  // $BE:DF8B  JML $BE:80AF
}
