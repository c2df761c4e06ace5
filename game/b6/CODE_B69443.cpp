// Small flier state 1, the vertical move: the hit test; d = target y - y; with a negative target y
// speed the move has arrived when bit 15 of d is clear, otherwise when it is set. Arrived: rate
// $0100, target y speed and y speed 0, the turn toward the hero and one script step. Then the
// movement step.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: $B6:9449 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:9463-$9467 BMI $9468 over JMP $9403, not one branch: the stated addresses fix the length (stated)
// stated at: $B6:9443 block
// stated at: $B6:9447 block
// stated at: $B6:9449 block
// stated at: $B6:9450 block
// stated at: $B6:9459 block
// stated at: $B6:945C block
// stated at: $B6:9465 block
// stated at: $B6:9468 block
// stated at: $B6:9474 JSR CODE_B694F2
// stated at: $B6:9477 block
// stated at: $B6:947A block
//
// precision: reconstructed
//
//   $B6:9443  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:9447  B0 58        BCS $94A1
//   $B6:9449  A6 82        LDX $82
//   $B6:944B  BD 8D 0F     LDA $0F8D,X
//   $B6:944E  10 0C        BPL $945C
//   $B6:9450  BD C5 14     LDA $14C5,X
//   $B6:9453  38           SEC
//   $B6:9454  FD C1 0B     SBC $0BC1,X
//   $B6:9457  10 0F        BPL $9468
//   $B6:9459  4C 03 94     JMP $9403
//   $B6:945C  BD C5 14     LDA $14C5,X
//   $B6:945F  38           SEC
//   $B6:9460  FD C1 0B     SBC $0BC1,X
//   $B6:9463  30 03        BMI $9468
//   $B6:9465  4C 03 94     JMP $9403
//   $B6:9468  A9 00 01     LDA #$0100
//   $B6:946B  9D 39 11     STA $1139,X
//   $B6:946E  9E 8D 0F     STZ $0F8D,X
//   $B6:9471  9E F1 0E     STZ $0EF1,X
//   $B6:9474  20 F2 94     JSR $94F2
//   $B6:9477  20 34 95     JSR $9534
//   $B6:947A  4C 03 94     JMP $9403
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69443_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69443_M0X0", 0xB69443);

    KIT_BLOCK(0xB69443, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB69443);                                 // $B6:9443  JSL $BF:C6C9

    KIT_BLOCK(0xB69447, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69447, cpu->flag_c)) KIT_JMP(lbl::CODE_B694A1, 0xB69447); // $B6:9447  BCS $94A1

    KIT_BLOCK(0xB69449, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69449, 0x82))); // $B6:9449  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69449, 0x0F8D))); // $B6:944B  LDA $0F8D,X
    if (kit_branch(cpu, 0xB69449, !cpu->flag_n)) goto block_945C;        // $B6:944E  BPL $945C

    KIT_BLOCK(0xB69450, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69450, 0x14C5))); // $B6:9450  LDA $14C5,X
    kit_sec(cpu);                                                        // $B6:9453  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69450, 0x0BC1)));  // $B6:9454  SBC $0BC1,X
    if (kit_branch(cpu, 0xB69450, !cpu->flag_n)) goto block_9468;        // $B6:9457  BPL $9468

    KIT_BLOCK(0xB69459, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B69403, 0xB69459);                                 // $B6:9459  JMP $9403

block_945C:
    KIT_BLOCK(0xB6945C, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6945C, 0x14C5))); // $B6:945C  LDA $14C5,X
    kit_sec(cpu);                                                        // $B6:945F  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6945C, 0x0BC1)));  // $B6:9460  SBC $0BC1,X
    if (kit_branch(cpu, 0xB6945C, cpu->flag_n)) goto block_9468;         // $B6:9463  BMI $9468

    KIT_BLOCK(0xB69465, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B69403, 0xB69465);                                 // $B6:9465  JMP $9403

block_9468:
    KIT_BLOCK(0xB69468, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x9E, 0x20}));
    kit_lda16(cpu, 0x0100);                                              // $B6:9468  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:946B  STA $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $B6:946E  STZ $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:9471  STZ $0EF1,X
    KIT_JSR(lbl::CODE_B694F2, 0xB69474);                                 // $B6:9474  JSR $94F2

    KIT_BLOCK(0xB69477, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69534, 0xB69477);                                 // $B6:9477  JSR $9534

    KIT_BLOCK(0xB6947A, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B69403, 0xB6947A);                                 // $B6:947A  JMP $9403
}
