// Puts the hero in slot X on the saved position of its hero record (Y = X -
// 2: $16B9/$16BD) and clears both its speeds. X is kept, A ends as the
// saved y.
//
// free bytes: $BF:9B1A-$9B1D Y = X - 2 by TXA, DEC A, DEC A, TAY: the next label fixes four
// bytes, where TXY, DEY, DEY would take three; PHX, PLY, DEY, DEY fits the four bytes as
// well, and no convention tells the two apart (stated)
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; the next label at $9B31
// fixes the four bytes that compute Y.
//
//   $BF:9B1A  8A           TXA
//   $BF:9B1B  3A           DEC A
//   $BF:9B1C  3A           DEC A
//   $BF:9B1D  A8           TAY
//   $BF:9B1E  B9 B9 16     LDA $16B9,Y
//   $BF:9B21  9D 19 0B     STA $0B19,X
//   $BF:9B24  B9 BD 16     LDA $16BD,Y
//   $BF:9B27  9D C1 0B     STA $0BC1,X
//   $BF:9B2A  9E 89 0E     STZ $0E89,X
//   $BF:9B2D  9E F1 0E     STZ $0EF1,X
//   $BF:9B30  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9B1A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9B1A_M0X0", 0xBF9B1A);

    KIT_BLOCK(0xBF9B1A, kit_cycles(kW16, kW16, {0x8A, 0x3A, 0x3A, 0xA8, 0xB9, 0x9D, 0xB9, 0x9D, 0x9E, 0x9E, 0x60}));
    kit_txa16<kNoFlags>(cpu);                                            // $BF:9B1A  TXA
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:9B1B  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:9B1C  DEC A
    kit_tay16<kNoFlags>(cpu);                                            // $BF:9B1D  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9B1A, 0x16B9))); // $BF:9B1E  LDA $16B9,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:9B21  STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9B1A, 0x16BD)));  // $BF:9B24  LDA $16BD,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:9B27  STA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:9B2A  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:9B2D  STZ $0EF1,X
    KIT_RTS(0xBF9B30);                                                   // $BF:9B30  RTS
}
