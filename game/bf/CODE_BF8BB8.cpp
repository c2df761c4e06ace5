// One hero (slot in X) onto its target: Y = X - 2, x and y from $16B9,Y and
// $16BD,Y, horizontal speed 0. Leaves Y = X - 2 and A = the target y.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:8BCC)
// fixes the length, which these forms fill exactly.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:8BB8  8A           TXA
//   $BF:8BB9  3A           DEC A
//   $BF:8BBA  3A           DEC A
//   $BF:8BBB  A8           TAY
//   $BF:8BBC  B9 B9 16     LDA $16B9,Y
//   $BF:8BBF  9D 19 0B     STA $0B19,X
//   $BF:8BC2  B9 BD 16     LDA $16BD,Y
//   $BF:8BC5  9D C1 0B     STA $0BC1,X
//   $BF:8BC8  9E 89 0E     STZ $0E89,X
//   $BF:8BCB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8BB8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8BB8_M0X0", 0xBF8BB8);

    KIT_BLOCK(0xBF8BB8, kit_cycles(kW16, kW16, {0x8A, 0x3A, 0x3A, 0xA8, 0xB9, 0x9D, 0xB9, 0x9D, 0x9E, 0x60}));
    kit_txa16<kNoFlags>(cpu);                                            // $BF:8BB8  TXA
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:8BB9  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:8BBA  DEC A
    kit_tay16<kNoFlags>(cpu);                                            // $BF:8BBB  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8BB8, 0x16B9))); // $BF:8BBC  LDA $16B9,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:8BBF  STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8BB8, 0x16BD)));  // $BF:8BC2  LDA $16BD,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:8BC5  STA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:8BC8  STZ $0E89,X
    KIT_RTS(0xBF8BCB);                                                   // $BF:8BCB  RTS
}
