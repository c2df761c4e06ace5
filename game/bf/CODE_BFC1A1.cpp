// No-vertical-direction action of the hero input step (neither Up nor Down
// held): while SpritePassCountdown ($0535) is non-zero it clears the y
// speed of the sprite in DP $82, then it doubles the input set $180F and
// jumps through the action table at $BF:C31B (the empty action CODE_BFBA39
// or CODE_BFC1B3; any other word runs in the interpreter).
//
// Bytes reconstructed from the routine's steps; the block addresses
// at $BF:C1A6 and $BF:C1AB and the jump at $BF:C1B0 fix their lengths.
//
// extent: $BF:C1A1-$C1B2, the routine's stated addresses
// free bytes: $BF:C1A6 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:C1A6 block
// stated at: $BF:C1AB block
// stated at: $BF:C1B0 JMP
//
// precision: reconstructed
//
//   $BF:C1A1  AD 35 05     LDA $0535
//   $BF:C1A4  F0 05        BEQ $C1AB
//   $BF:C1A6  A6 82        LDX $82
//   $BF:C1A8  9E F1 0E     STZ $0EF1,X
//   $BF:C1AB  AD 0F 18     LDA $180F
//   $BF:C1AE  0A           ASL A
//   $BF:C1AF  AA           TAX
//   $BF:C1B0  7C 1B C3     JMP ($C31B,X)
//                          // targets CODE_BFBA39 CODE_BFC1B3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC1A1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC1A1_M0X0", 0xBFC1A1);

    KIT_BLOCK(0xBFC1A1, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));         // $BF:C1A1  LDA $0535
    if (kit_branch(cpu, 0xBFC1A1, cpu->flag_z)) goto block_C1AB;         // $BF:C1A4  BEQ $C1AB

    KIT_BLOCK(0xBFC1A6, kit_cycles(kW16, kW16, {0xA6, 0x9E}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC1A6, 0x82))); // $BF:C1A6  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:C1A8  STZ $0EF1,X

block_C1AB:
    KIT_BLOCK(0xBFC1AB, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:C1AB  LDA $180F
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:C1AE  ASL A
    kit_tax16(cpu);                                                      // $BF:C1AF  TAX
    KIT_JMP_TABLE(0xBFC1B0, 0xC31B, lbl::CODE_BFBA39, lbl::CODE_BFC1B3); // $BF:C1B0  JMP ($C31B,X)
}
