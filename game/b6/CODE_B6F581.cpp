// State dispatcher of the parrot buddy (type $0D), reached by the JML of its
// main stub inside the sprite pass's JSL: Y = the slot in CurrentSpriteSlot,
// X = twice its state word $1029, then the jump through the three-word table
// at $B6:F58B (cartridge data) to follow (CODE_B6F591), hold (CODE_B6F5B1) or
// re-enter (CODE_B6F5B2), which takes over the pass's frame. Any other table
// word runs in the interpreter at $B6:word.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// free bytes: $B6:F581 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:F588 JMP
//
// precision: reconstructed
//
//   $B6:F581  A4 82        LDY $82
//   $B6:F583  B9 29 10     LDA $1029,Y
//   $B6:F586  0A           ASL A
//   $B6:F587  AA           TAX
//   $B6:F588  7C 8B F5     JMP ($F58B,X)
//                          // targets CODE_B6F591 CODE_B6F5B1 CODE_B6F5B2
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F581_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F581_M0X0", 0xB6F581);

    KIT_BLOCK(0xB6F581, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F581, 0x82))); // $B6:F581  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F581, 0x1029))); // $B6:F583  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:F586  ASL A
    kit_tax16(cpu);                                                      // $B6:F587  TAX
    KIT_JMP_TABLE(0xB6F588, 0xF58B, lbl::CODE_B6F591, lbl::CODE_B6F5B1, lbl::CODE_B6F5B2); // $B6:F588  JMP ($F58B,X)
}
