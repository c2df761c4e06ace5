// State dispatcher of the checkpoint barrel (type $4A), reached by the JML of
// its main stub inside the sprite pass's JSL: Y = the slot in
// CurrentSpriteSlot, X = twice its state word $1029, then the jump through
// the three-word table at $B6:F6A0 (cartridge data) to the first run
// (CODE_B6F6A6), the intact barrel (CODE_B6F6C3) or the countdown
// (CODE_B6F717), which takes over the pass's frame. Any other table word runs
// in the interpreter at $B6:word.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// free bytes: $B6:F696 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:F69D JMP
//
// precision: reconstructed
//
//   $B6:F696  A4 82        LDY $82
//   $B6:F698  B9 29 10     LDA $1029,Y
//   $B6:F69B  0A           ASL A
//   $B6:F69C  AA           TAX
//   $B6:F69D  7C A0 F6     JMP ($F6A0,X)
//                          // targets CODE_B6F6A6 CODE_B6F6C3 CODE_B6F717
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F696_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F696_M0X0", 0xB6F696);

    KIT_BLOCK(0xB6F696, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F696, 0x82))); // $B6:F696  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F696, 0x1029))); // $B6:F698  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:F69B  ASL A
    kit_tax16(cpu);                                                      // $B6:F69C  TAX
    KIT_JMP_TABLE(0xB6F69D, 0xF6A0, lbl::CODE_B6F6A6, lbl::CODE_B6F6C3, lbl::CODE_B6F717); // $B6:F69D  JMP ($F6A0,X)
}
