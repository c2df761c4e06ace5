// Small flier state 3, the hold on the diagonal line: the hit test; y = anchor x - x + target y;
// the movement step.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B6:94C0 block
// stated at: $B6:94C4 block
// stated at: $B6:94C6 block
//
// precision: reconstructed
//
//   $B6:94C0  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:94C4  B0 DB        BCS $94A1
//   $B6:94C6  BD 5D 14     LDA $145D,X
//   $B6:94C9  38           SEC
//   $B6:94CA  FD 19 0B     SBC $0B19,X
//   $B6:94CD  18           CLC
//   $B6:94CE  7D C5 14     ADC $14C5,X
//   $B6:94D1  9D C1 0B     STA $0BC1,X
//   $B6:94D4  4C 03 94     JMP $9403
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B694C0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B694C0_M0X0", 0xB694C0);

    KIT_BLOCK(0xB694C0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB694C0);                                 // $B6:94C0  JSL $BF:C6C9

    KIT_BLOCK(0xB694C4, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB694C4, cpu->flag_c)) KIT_JMP(lbl::CODE_B694A1, 0xB694C4); // $B6:94C4  BCS $94A1

    KIT_BLOCK(0xB694C6, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x18, 0x7D, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB694C6, 0x145D))); // $B6:94C6  LDA $145D,X
    kit_sec(cpu);                                                        // $B6:94C9  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB694C6, 0x0B19))); // $B6:94CA  SBC $0B19,X
    kit_clc(cpu);                                                        // $B6:94CD  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB694C6, 0x14C5)));  // $B6:94CE  ADC $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:94D1  STA $0BC1,X
    KIT_JMP(lbl::CODE_B69403, 0xB694D4);                                 // $B6:94D4  JMP $9403
}
