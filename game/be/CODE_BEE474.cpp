// Script callback of the lives counter: $0577 decremented, $0B8D,X = $0760,
// state 0, then A = $0189 and a tail jump to Anim_Start.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E483-$E486 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:E474  CE 77 05     DEC $0577
//   $BE:E477  A9 60 07     LDA #$0760
//   $BE:E47A  9D 8D 0B     STA $0B8D,X
//   $BE:E47D  9E 29 10     STZ $1029,X
//   $BE:E480  A9 89 01     LDA #$0189
//   $BE:E483  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE474_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE474_M0X0", 0xBEE474);

    KIT_BLOCK(0xBEE474, kit_cycles(kW16, kW16, {0xCE, 0xA9, 0x9D, 0x9E, 0xA9, 0x5C}));
    kit_dec16<kNoFlags>(cpu, kit_abs(cpu, 0x0577)); // $BE:E474  DEC $0577
    kit_lda16<kNoFlags>(cpu, 0x0760);               // $BE:E477  LDA #$0760
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);  // $BE:E47A  STA $0B8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);       // $BE:E47D  STZ $1029,X
    kit_lda16(cpu, 0x0189);                         // $BE:E480  LDA #$0189
    KIT_JML(lbl::Anim_Start, 0xBEE483);             // $BE:E483  JML $BE:80AF
}
