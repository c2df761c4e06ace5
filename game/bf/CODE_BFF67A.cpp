// Sprite state: two-axis patrol about the place where the state began (a
// second copy of CODE_BFF544 under its own state number). Branches on the
// sub-state word $1561 through its two-word table at $BF:F682 (cartridge
// data): 0 = the first run (CODE_BFF686), 1 = the patrol steps
// (CODE_BFF6A6), handing the dispatcher caller's frame on; any other word
// runs in the interpreter from the jump.
//
// Bytes reconstructed from the routine's steps; the addresses of its jump,
// its table and the next label fix their length.
//
// extent: $BF:F67A-$F681, the routine's stated addresses
// gap: $BF:F682-$F685 the table that JMP ($F682,X) at $BF:F67F reads, after the routine's stated code (cartridge data)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F67A  B9 61 15     LDA $1561,Y
//   $BF:F67D  0A           ASL A
//   $BF:F67E  AA           TAX
//   $BF:F67F  7C 82 F6     JMP ($F682,X)  // targets CODE_BFF686 CODE_BFF6A6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF67A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF67A_M0X0", 0xBFF67A);

    KIT_BLOCK(0xBFF67A, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF67A, 0x1561))); // $BF:F67A  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F67D  ASL A
    kit_tax16(cpu);                                                      // $BF:F67E  TAX
    KIT_JMP_TABLE(0xBFF67F, 0xF682, lbl::CODE_BFF686, lbl::CODE_BFF6A6); // $BF:F67F  JMP ($F682,X)
}
