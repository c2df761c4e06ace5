// Small flier movement script, fetch and dispatch: the command byte (the low byte of the word
// at $B6:Y), Y + 1, X = 2 x the byte and the jump through the five-word table at $B6:9548; any
// other table word (a command byte of 5 or more reads past it) runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths. The table follows the jump.
//
// free bytes: none
// stated at: $B6:953C block
//
// precision: reconstructed
//
//   $B6:953C  B9 00 00     LDA $0000,Y
//   $B6:953F  C8           INY
//   $B6:9540  29 FF 00     AND #$00FF
//   $B6:9543  0A           ASL A
//   $B6:9544  AA           TAX
//   $B6:9545  7C 48 95     JMP ($9548,X)
//                          // targets CODE_B69559 CODE_B695BE CODE_B69574 CODE_B695AA CODE_B6955F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6953C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6953C_M0X0", 0xB6953C);

    KIT_BLOCK(0xB6953C, kit_cycles(kW16, kW16, {0xB9, 0xC8, 0x29, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6953C, 0x0000))); // $B6:953C  LDA $0000,Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:953F  INY
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:9540  AND #$00FF
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:9543  ASL A
    kit_tax16(cpu);                                                      // $B6:9544  TAX
    KIT_JMP_TABLE(0xB69545, 0x9548, lbl::CODE_B69559, lbl::CODE_B695BE, lbl::CODE_B69574, lbl::CODE_B695AA, lbl::CODE_B6955F); // $B6:9545  JMP ($9548,X)
}
