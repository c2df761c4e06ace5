// Turn toggle: bit 14 of $0C69,X inverted (EOR #$4000), then A = $0172 and a
// tail jump to Anim_Start.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E124-$E127 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:E118  BD 69 0C     LDA $0C69,X
//   $BE:E11B  49 00 40     EOR #$4000
//   $BE:E11E  9D 69 0C     STA $0C69,X
//   $BE:E121  A9 72 01     LDA #$0172
//   $BE:E124  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE118_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE118_M0X0", 0xBEE118);

    KIT_BLOCK(0xBEE118, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE118, 0x0C69))); // $BE:E118  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $BE:E11B  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:E11E  STA $0C69,X
    kit_lda16(cpu, 0x0172);                                              // $BE:E121  LDA #$0172
    KIT_JML(lbl::Anim_Start, 0xBEE124);                                  // $BE:E124  JML $BE:80AF
}
