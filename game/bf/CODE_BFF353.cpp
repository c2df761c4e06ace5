// Sprite state: walk and hop at fixed intervals. Branches on the sub-state
// word $1561 through its three-word table at $BF:F35B (cartridge data):
// 0 = the first run (CODE_BFF361), 1 = walking (CODE_BFF36B), 2 = airborne
// (CODE_BFF3B2), handing the dispatcher caller's frame on; any other word
// runs in the interpreter from the jump. The jump is a block of its own.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix their length.
//
// free bytes: none
// stated at: $BF:F353 block
// stated at: $BF:F358 block
//
// precision: reconstructed
//
//   $BF:F353  B9 61 15     LDA $1561,Y
//   $BF:F356  0A           ASL A
//   $BF:F357  AA           TAX
//   $BF:F358  7C 5B F3     JMP ($F35B,X)  // block // targets CODE_BFF361 CODE_BFF36B CODE_BFF3B2
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF353_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF353_M0X0", 0xBFF353);

    KIT_BLOCK(0xBFF353, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF353, 0x1561))); // $BF:F353  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F356  ASL A
    kit_tax16(cpu);                                                      // $BF:F357  TAX

    KIT_BLOCK(0xBFF358, kit_cycles(kW16, kW16, {0x7C}));
    KIT_JMP_TABLE(0xBFF358, 0xF35B, lbl::CODE_BFF361, lbl::CODE_BFF36B, lbl::CODE_BFF3B2); // $BF:F358  JMP ($F35B,X)
}
