// State dispatch of the minigame barrel: Y = CurrentSpriteSlot, X = A = 2 x its state and the jump
// through the table at $B6:D2A4 (site $B6:D2A1) to one of its ten state routines; any other table
// word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the jump site fixes their length.
// free bytes: $B6:D29A-$D29B LDY $82 direct page (shortest)
// stated at: $B6:D2A1 JMP
//
// precision: reconstructed
//
//   $B6:D29A  A4 82        LDY $82
//   $B6:D29C  B9 29 10     LDA $1029,Y
//   $B6:D29F  0A           ASL A
//   $B6:D2A0  AA           TAX
//   $B6:D2A1  7C A4 D2     JMP ($D2A4,X)
//                          // targets CODE_B6D2BC CODE_B6D2E4 CODE_B6D37F CODE_B6D3A9 CODE_B6D3CA
//                          // targets CODE_B6D409 CODE_B6D421 CODE_B6D428 CODE_B6D437 CODE_B6D43F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D29A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D29A_M0X0", 0xB6D29A);

    KIT_BLOCK(0xB6D29A, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D29A, 0x82))); // $B6:D29A  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D29A, 0x1029))); // $B6:D29C  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:D29F  ASL A
    kit_tax16(cpu);                                                      // $B6:D2A0  TAX
    KIT_JMP_TABLE(0xB6D2A1, 0xD2A4, lbl::CODE_B6D2BC, lbl::CODE_B6D2E4, lbl::CODE_B6D37F, lbl::CODE_B6D3A9, lbl::CODE_B6D3CA, lbl::CODE_B6D409, lbl::CODE_B6D421, lbl::CODE_B6D428, lbl::CODE_B6D437, lbl::CODE_B6D43F); // $B6:D2A1  JMP ($D2A4,X)
}
