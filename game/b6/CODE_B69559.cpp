// Small flier movement script, jump: Y = the word operand and the next command in the same call.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: $B6:955D BRA, not JMP (shortest)
// stated at: $B6:9559 block
//
// precision: reconstructed
//
//   $B6:9559  B9 00 00     LDA $0000,Y
//   $B6:955C  A8           TAY
//   $B6:955D  80 DD        BRA $953C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69559_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69559_M0X0", 0xB69559);

    KIT_BLOCK(0xB69559, kit_cycles(kW16, kW16, {0xB9, 0xA8, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB69559, 0x0000))); // $B6:9559  LDA $0000,Y
    kit_tay16(cpu);                                                      // $B6:955C  TAY
    KIT_JMP(lbl::CODE_B6953C, 0xB6955D);                                 // $B6:955D  BRA $953C
}
