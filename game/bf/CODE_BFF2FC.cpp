// Sprite state: hop on the spot, turning at every landing. Branches on the
// sub-state word $1561 through its two-word table at $BF:F304 (cartridge
// data): 0 = the first run (CODE_BFF308), 1 = every later frame
// (CODE_BFF313), handing the dispatcher caller's frame on; any other word
// runs in the interpreter from the jump. The jump is a block of its own.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix their length.
//
// free bytes: none
// stated at: $BF:F2FC block
// stated at: $BF:F301 block
//
// precision: reconstructed
//
//   $BF:F2FC  B9 61 15     LDA $1561,Y
//   $BF:F2FF  0A           ASL A
//   $BF:F300  AA           TAX
//   $BF:F301  7C 04 F3     JMP ($F304,X)  // block // targets CODE_BFF308 CODE_BFF313
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF2FC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF2FC_M0X0", 0xBFF2FC);

    KIT_BLOCK(0xBFF2FC, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF2FC, 0x1561))); // $BF:F2FC  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F2FF  ASL A
    kit_tax16(cpu);                                                      // $BF:F300  TAX

    KIT_BLOCK(0xBFF301, kit_cycles(kW16, kW16, {0x7C}));
    KIT_JMP_TABLE(0xBFF301, 0xF304, lbl::CODE_BFF308, lbl::CODE_BFF313); // $BF:F301  JMP ($F304,X)
}
