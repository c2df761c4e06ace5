// State dispatch of the item-order sub-controller (Y = the controller): the message word
// MinigameMessage is withdrawn (0), then X = A = 2 x MinigamePhase and the jump through the table
// at $B6:CEA6 (site $B6:CEA3): CODE_B6CEAE, CODE_B6CF5B, CODE_B6CF7B and CODE_B6CFC1 are the known
// targets; any other table word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the table address fixes their length.
// free bytes: none
// stated at: $B6:CEA3 JMP
//
// precision: reconstructed
//
//   $B6:CE9A  BB           TYX
//   $B6:CE9B  9E C5 14     STZ $14C5,X
//   $B6:CE9E  B9 61 15     LDA $1561,Y
//   $B6:CEA1  0A           ASL A
//   $B6:CEA2  AA           TAX
//   $B6:CEA3  7C A6 CE     JMP ($CEA6,X)
//                          // targets CODE_B6CEAE CODE_B6CF5B CODE_B6CF7B CODE_B6CFC1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CE9A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CE9A_M0X0", 0xB6CE9A);

    KIT_BLOCK(0xB6CE9A, kit_cycles(kW16, kW16, {0xBB, 0x9E, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:CE9A  TYX
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $B6:CE9B  STZ $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CE9A, 0x1561))); // $B6:CE9E  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:CEA1  ASL A
    kit_tax16(cpu);                                                      // $B6:CEA2  TAX
    KIT_JMP_TABLE(0xB6CEA3, 0xCEA6, lbl::CODE_B6CEAE, lbl::CODE_B6CF5B, lbl::CODE_B6CF7B, lbl::CODE_B6CFC1); // $B6:CEA3  JMP ($CEA6,X)
}
