// Main routine of sprite type $68, Boulderback: X = twice the state word $1029 of the slot in
// CurrentSpriteSlot, Y = the slot, then a jump through the two-word state table at $B6:C23E to the
// normal state (CODE_B6C242) or the lights-on state (CODE_B6C27E), which takes over the sprite
// pass's long-call frame. Any other table word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the two-word state table $B6:C23E-$C241 follows
// the JMP up to the next label ($B6:C242).
// free bytes: $B6:C233-$C234 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C233  A6 82        LDX $82
//   $B6:C235  9B           TXY
//   $B6:C236  BD 29 10     LDA $1029,X
//   $B6:C239  0A           ASL A
//   $B6:C23A  AA           TAX
//   $B6:C23B  7C 3E C2     JMP ($C23E,X)
//                          // targets CODE_B6C242 CODE_B6C27E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C233_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C233_M0X0", 0xB6C233);

    KIT_BLOCK(0xB6C233, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C233, 0x82))); // $B6:C233  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $B6:C235  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C233, 0x1029))); // $B6:C236  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:C239  ASL A
    kit_tax16(cpu);                                                      // $B6:C23A  TAX
    KIT_JMP_TABLE(0xB6C23B, 0xC23E, lbl::CODE_B6C242, lbl::CODE_B6C27E); // $B6:C23B  JMP ($C23E,X)
}
