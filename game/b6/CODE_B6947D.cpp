// Small flier state 2, the wait on the diagonal line: the hit test; y = anchor x - x + target y;
// the wait counter down by one, a script step when it turns negative; the turn toward the hero;
// the movement step.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: $B6:9491 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:947D block
// stated at: $B6:9481 block
// stated at: $B6:9483 block
// stated at: $B6:9498 block
// stated at: $B6:949B block
// stated at: $B6:949B JSR CODE_B694F2
// stated at: $B6:949E block
//
// precision: reconstructed
//
//   $B6:947D  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:9481  B0 1E        BCS $94A1
//   $B6:9483  BD 5D 14     LDA $145D,X
//   $B6:9486  38           SEC
//   $B6:9487  FD 19 0B     SBC $0B19,X
//   $B6:948A  18           CLC
//   $B6:948B  7D C5 14     ADC $14C5,X
//   $B6:948E  9D C1 0B     STA $0BC1,X
//   $B6:9491  A6 82        LDX $82
//   $B6:9493  DE 2D 15     DEC $152D,X
//   $B6:9496  10 03        BPL $949B
//   $B6:9498  20 34 95     JSR $9534
//   $B6:949B  20 F2 94     JSR $94F2
//   $B6:949E  4C 03 94     JMP $9403
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6947D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6947D_M0X0", 0xB6947D);

    KIT_BLOCK(0xB6947D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB6947D);                                 // $B6:947D  JSL $BF:C6C9

    KIT_BLOCK(0xB69481, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69481, cpu->flag_c)) KIT_JMP(lbl::CODE_B694A1, 0xB69481); // $B6:9481  BCS $94A1

    KIT_BLOCK(0xB69483, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x18, 0x7D, 0x9D, 0xA6, 0xDE, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69483, 0x145D))); // $B6:9483  LDA $145D,X
    kit_sec(cpu);                                                        // $B6:9486  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69483, 0x0B19))); // $B6:9487  SBC $0B19,X
    kit_clc(cpu);                                                        // $B6:948A  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69483, 0x14C5))); // $B6:948B  ADC $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:948E  STA $0BC1,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69483, 0x82))); // $B6:9491  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:9493  DEC $152D,X
    if (kit_branch(cpu, 0xB69483, !cpu->flag_n)) goto block_949B;        // $B6:9496  BPL $949B

    KIT_BLOCK(0xB69498, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69534, 0xB69498);                                 // $B6:9498  JSR $9534

block_949B:
    KIT_BLOCK(0xB6949B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B694F2, 0xB6949B);                                 // $B6:949B  JSR $94F2

    KIT_BLOCK(0xB6949E, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B69403, 0xB6949E);                                 // $B6:949E  JMP $9403
}
