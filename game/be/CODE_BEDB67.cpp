// Script callback, walk at the walking speed: $1029,X = 0, $0F25,X = $1491,X
// unchanged, then A = $014E and a tail jump to Anim_Start.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:DB73-$DB76 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:DB67  9E 29 10     STZ $1029,X
//   $BE:DB6A  BD 91 14     LDA $1491,X
//   $BE:DB6D  9D 25 0F     STA $0F25,X
//   $BE:DB70  A9 4E 01     LDA #$014E
//   $BE:DB73  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDB67_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDB67_M0X0", 0xBEDB67);

    KIT_BLOCK(0xBEDB67, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x9D, 0xA9, 0x5C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BE:DB67  STZ $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDB67, 0x1491))); // $BE:DB6A  LDA $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BE:DB6D  STA $0F25,X
    kit_lda16(cpu, 0x014E);                                              // $BE:DB70  LDA #$014E
    KIT_JML(lbl::Anim_Start, 0xBEDB73);                                  // $BE:DB73  JML $BE:80AF
}
