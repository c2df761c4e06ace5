// Script callback: state 0, $109D,X = 0, $11A1,X AND $0040 (only bit 6
// kept), then A = $0185 and a tail jump to Anim_Start.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E3DC-$E3DF JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:E3CA  9E 29 10     STZ $1029,X
//   $BE:E3CD  9E 9D 10     STZ $109D,X
//   $BE:E3D0  BD A1 11     LDA $11A1,X
//   $BE:E3D3  29 40 00     AND #$0040
//   $BE:E3D6  9D A1 11     STA $11A1,X
//   $BE:E3D9  A9 85 01     LDA #$0185
//   $BE:E3DC  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_E3CA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_E3CA_M0X0", 0xBEE3CA);

    KIT_BLOCK(0xBEE3CA, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xBD, 0x29, 0x9D, 0xA9, 0x5C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BE:E3CA  STZ $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), 0);                            // $BE:E3CD  STZ $109D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE3CA, 0x11A1))); // $BE:E3D0  LDA $11A1,X
    kit_and16<kNoFlags>(cpu, 0x0040);                                    // $BE:E3D3  AND #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BE:E3D6  STA $11A1,X
    kit_lda16(cpu, 0x0185);                                              // $BE:E3D9  LDA #$0185
    KIT_JML(lbl::Anim_Start, 0xBEE3DC);                                  // $BE:E3DC  JML $BE:80AF
}
