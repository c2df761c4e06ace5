// Sprite state: two-axis patrol about the place where the state began.
// Branches on the sub-state word $1561 through its two-word table at the
// address $BF:F54C (cartridge data): 0 = the first run (CODE_BFF550), 1 = the
// patrol steps (CODE_BFF570), handing the dispatcher caller's frame on; any
// other word runs in the interpreter from the jump.
//
// Bytes reconstructed from the routine's steps; the addresses of its jump,
// its table and the next label fix their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F544  B9 61 15     LDA $1561,Y
//   $BF:F547  0A           ASL A
//   $BF:F548  AA           TAX
//   $BF:F549  7C 4C F5     JMP ($F54C,X)  // targets CODE_BFF550 CODE_BFF570
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF544_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF544_M0X0", 0xBFF544);

    KIT_BLOCK(0xBFF544, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF544, 0x1561))); // $BF:F544  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F547  ASL A
    kit_tax16(cpu);                                                      // $BF:F548  TAX
    KIT_JMP_TABLE(0xBFF549, 0xF54C, lbl::CODE_BFF550, lbl::CODE_BFF570); // $BF:F549  JMP ($F54C,X)
}
