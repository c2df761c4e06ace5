// Sprite state: travel through a list of hop records. Branches on the
// sub-state word $1561 through its two-word table at $BF:F442 (cartridge
// data): 0 = the first run (CODE_BFF446), 1 = every later frame
// (CODE_BFF463), handing the dispatcher caller's frame on; any other word
// runs in the interpreter from the jump.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix their length.
//
// free bytes: none
// stated at: $BF:F43A block
// stated at: $BF:F43F JMP
//
// precision: reconstructed
//
//   $BF:F43A  B9 61 15     LDA $1561,Y
//   $BF:F43D  0A           ASL A
//   $BF:F43E  AA           TAX
//   $BF:F43F  7C 42 F4     JMP ($F442,X)  // targets CODE_BFF446 CODE_BFF463
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF43A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF43A_M0X0", 0xBFF43A);

    KIT_BLOCK(0xBFF43A, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF43A, 0x1561))); // $BF:F43A  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F43D  ASL A
    kit_tax16(cpu);                                                      // $BF:F43E  TAX
    KIT_JMP_TABLE(0xBFF43F, 0xF442, lbl::CODE_BFF446, lbl::CODE_BFF463); // $BF:F43F  JMP ($F442,X)
}
