// Shows a frame entry (Y = the entry's address - 1): its frame word goes to
// $0D11,X, the script pointer to the next entry, and the tick ends in the
// per-frame routine runner.
//
// Bytes reconstructed from the routine's steps; the known routine addresses
// fix the instruction lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:8120  C8           INY
//   $BE:8121  C8           INY
//   $BE:8122  B9 00 00     LDA $0000,Y
//   $BE:8125  9D 11 0D     STA $0D11,X
//   $BE:8128  C8           INY
//   $BE:8129  C8           INY
//   $BE:812A  98           TYA
//   $BE:812B  9D 6D 11     STA $116D,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8120_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8120_M0X0", 0xBE8120);

    KIT_BLOCK(0xBE8120, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB9, 0x9D, 0xC8, 0xC8, 0x98, 0x9D}));
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8120  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8121  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8120, 0x0000))); // $BE:8122  LDA $0000,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:8125  STA $0D11,X
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8128  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8129  INY
    kit_tya16(cpu);                                                      // $BE:812A  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:812B  STA $116D,X
    KIT_JMP(lbl::CODE_BE812E, 0xBE812B);                                 // falls into $BE:812E
}
