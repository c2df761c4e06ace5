// Small flier movement script, wait: the wait counter = the byte operand, state 2; the step ends
// after the operand.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: $B6:95AA $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:95BC BRA, not JMP (shortest)
// stated at: $B6:95AA block
//
// precision: reconstructed
//
//   $B6:95AA  A6 82        LDX $82
//   $B6:95AC  B9 00 00     LDA $0000,Y
//   $B6:95AF  29 FF 00     AND #$00FF
//   $B6:95B2  9D 2D 15     STA $152D,X
//   $B6:95B5  A9 02 00     LDA #$0002
//   $B6:95B8  9D 29 10     STA $1029,X
//   $B6:95BB  C8           INY
//   $B6:95BC  80 94        BRA $9552
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B695AA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B695AA_M0X0", 0xB695AA);

    KIT_BLOCK(0xB695AA, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x9D, 0xA9, 0x9D, 0xC8, 0x80}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB695AA, 0x82))); // $B6:95AA  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB695AA, 0x0000))); // $B6:95AC  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:95AF  AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:95B2  STA $152D,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:95B5  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:95B8  STA $1029,X
    kit_iny16(cpu);                                                      // $B6:95BB  INY
    KIT_JMP(lbl::CODE_B69552, 0xB695BC);                                 // $B6:95BC  BRA $9552
}
