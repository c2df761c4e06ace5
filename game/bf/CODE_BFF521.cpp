// Sprite state: vertical patrol about the place where the state began.
// Branches on the sub-state word $1561 through its two-word table at the
// address $BF:F529 (cartridge data): 0 = the first run (CODE_BFF52D), 1 = the
// patrol step (CODE_BFF541), handing the dispatcher caller's frame on; any
// other word runs in the interpreter from the jump.
//
// Bytes reconstructed from the routine's steps; the addresses of its jump,
// its table and the next label fix their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F521  B9 61 15     LDA $1561,Y
//   $BF:F524  0A           ASL A
//   $BF:F525  AA           TAX
//   $BF:F526  7C 29 F5     JMP ($F529,X)  // targets CODE_BFF52D CODE_BFF541
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF521_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF521_M0X0", 0xBFF521);

    KIT_BLOCK(0xBFF521, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF521, 0x1561))); // $BF:F521  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F524  ASL A
    kit_tax16(cpu);                                                      // $BF:F525  TAX
    KIT_JMP_TABLE(0xBFF526, 0xF529, lbl::CODE_BFF52D, lbl::CODE_BFF541); // $BF:F526  JMP ($F529,X)
}
