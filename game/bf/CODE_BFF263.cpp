// Sprite state: patrol about a home x. Branches on the slot's sub-state
// word $1561 through its two-word table at $BF:F26B (cartridge data):
// 0 = the first run (CODE_BFF26F), 1 = every later frame (CODE_BFF280).
// The jump hands the dispatcher caller's frame on; any other table word
// runs in the interpreter from the jump.
//
// Bytes reconstructed from the routine's steps; the jump's address and the
// table behind it fix their length.
//
// free bytes: none
//
// stated at: $BF:F268 JMP
//
// precision: reconstructed
//
//   $BF:F263  B9 61 15     LDA $1561,Y
//   $BF:F266  0A           ASL A
//   $BF:F267  AA           TAX
//   $BF:F268  7C 6B F2     JMP ($F26B,X)  // targets CODE_BFF26F CODE_BFF280
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF263_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF263_M0X0", 0xBFF263);

    KIT_BLOCK(0xBFF263, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF263, 0x1561))); // $BF:F263  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F266  ASL A
    kit_tax16(cpu);                                                      // $BF:F267  TAX
    KIT_JMP_TABLE(0xBFF268, 0xF26B, lbl::CODE_BFF26F, lbl::CODE_BFF280); // $BF:F268  JMP ($F26B,X)
}
