// Rolling tyre, state 2 (rest after the hero's launch): the countdown $1375
// is decremented (0 wraps to $FFFF) and state 3 is set when it reaches 0;
// no contact test; the motion step runs in every frame.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $BF:DF1A $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:DF1A block
// stated at: $BF:DF21 block
// stated at: $BF:DF24 block
//
// precision: reconstructed
//
//   $BF:DF1A  A6 82        LDX $82
//   $BF:DF1C  DE 75 13     DEC $1375,X
//   $BF:DF1F  F0 03        BEQ $DF24
//   $BF:DF21  4C 63 DE     JMP $DE63
//   $BF:DF24  A9 03 00     LDA #$0003
//   $BF:DF27  9D 29 10     STA $1029,X
//   $BF:DF2A  4C 63 DE     JMP $DE63
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDF1A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDF1A_M0X0", 0xBFDF1A);

    KIT_BLOCK(0xBFDF1A, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDF1A, 0x82))); // $BF:DF1A  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $BF:DF1C  DEC $1375,X
    if (kit_branch(cpu, 0xBFDF1A, cpu->flag_z)) goto block_DF24;         // $BF:DF1F  BEQ $DF24

    KIT_BLOCK(0xBFDF21, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFDE63, 0xBFDF21);                                 // $BF:DF21  JMP $DE63

block_DF24:
    KIT_BLOCK(0xBFDF24, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x4C}));
    kit_lda16(cpu, 0x0003);                                              // $BF:DF24  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:DF27  STA $1029,X
    KIT_JMP(lbl::CODE_BFDE63, 0xBFDF2A);                                 // $BF:DF2A  JMP $DE63
}
