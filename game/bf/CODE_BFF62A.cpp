// Sprite state: circle about the place where the state began. Branches on
// the sub-state word $1561 through its two-word table at $BF:F632
// (cartridge data): 0 = the first run (CODE_BFF636), 1 = the circling step
// (CODE_BFF64D), handing the dispatcher caller's frame on; any other word
// runs in the interpreter from the jump.
//
// Bytes reconstructed from the routine's steps; the addresses of its jump,
// its table and the next label fix their length.
//
// extent: $BF:F62A-$F631, the routine's stated addresses
// gap: $BF:F632-$F635 the table that JMP ($F632,X) at $BF:F62F reads, after the routine's stated code (cartridge data)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F62A  B9 61 15     LDA $1561,Y
//   $BF:F62D  0A           ASL A
//   $BF:F62E  AA           TAX
//   $BF:F62F  7C 32 F6     JMP ($F632,X)  // targets CODE_BFF636 CODE_BFF64D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF62A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF62A_M0X0", 0xBFF62A);

    KIT_BLOCK(0xBFF62A, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF62A, 0x1561))); // $BF:F62A  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F62D  ASL A
    kit_tax16(cpu);                                                      // $BF:F62E  TAX
    KIT_JMP_TABLE(0xBFF62F, 0xF632, lbl::CODE_BFF636, lbl::CODE_BFF64D); // $BF:F62F  JMP ($F632,X)
}
