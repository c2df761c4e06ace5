// Grouped bunch collection: the bunch takes the group's count $14C5 (G =
// its $14F9), the count rises by 1 and the group's collection counter
// drops by 1; then the release start CODE_BFD760 (BRL) in this frame.
//
// free bytes: $BF:D7E9 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D7E9 block
// stated at: $BF:D7FA BRL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; the BRL at $D7FA fixes
// the instruction lengths.
//
//   $BF:D7E9  A4 82        LDY $82
//   $BF:D7EB  BE F9 14     LDX $14F9,Y
//   $BF:D7EE  BD C5 14     LDA $14C5,X
//   $BF:D7F1  99 75 13     STA $1375,Y
//   $BF:D7F4  FE C5 14     INC $14C5,X
//   $BF:D7F7  DE F9 14     DEC $14F9,X
//   $BF:D7FA  82 63 FF     BRL $D760
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD7E9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD7E9_M0X0", 0xBFD7E9);

    KIT_BLOCK(0xBFD7E9, kit_cycles(kW16, kW16, {0xA4, 0xBE, 0xBD, 0x99, 0xFE, 0xDE, 0x82}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD7E9, 0x82))); // $BF:D7E9  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD7E9, 0x14F9))); // $BF:D7EB  LDX $14F9,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD7E9, 0x14C5))); // $BF:D7EE  LDA $14C5,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:D7F1  STA $1375,Y
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x14C5));                    // $BF:D7F4  INC $14C5,X
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                              // $BF:D7F7  DEC $14F9,X
    KIT_JMP(lbl::CODE_BFD760, 0xBFD7FA);                                 // $BF:D7FA  BRL $D760
}
