// Script callback, stop and wait: $1029,X = 3, $0E89,X = 0, $14C5,X =
// $14F9,X, then A = $0137 and a jump to Anim_Start, whose long return ends
// it.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:D6FB-$D6FE JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:D6E9  A9 03 00     LDA #$0003
//   $BE:D6EC  9D 29 10     STA $1029,X
//   $BE:D6EF  9E 89 0E     STZ $0E89,X
//   $BE:D6F2  BD F9 14     LDA $14F9,X
//   $BE:D6F5  9D C5 14     STA $14C5,X
//   $BE:D6F8  A9 37 01     LDA #$0137
//   $BE:D6FB  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED6E9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED6E9_M0X0", 0xBED6E9);

    KIT_BLOCK(0xBED6E9, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0xBD, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BE:D6E9  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:D6EC  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BE:D6EF  STZ $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED6E9, 0x14F9))); // $BE:D6F2  LDA $14F9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $BE:D6F5  STA $14C5,X
    kit_lda16(cpu, 0x0137);                                              // $BE:D6F8  LDA #$0137
    KIT_JML(lbl::Anim_Start, 0xBED6FB);                                  // $BE:D6FB  JML $BE:80AF
}
