// X speeds from the leap speed (near call): BIT $0C69,X puts the facing in
// V; A = $145D,X, and with 0 nothing is stored; otherwise A becomes the
// magnitude of $145D,X when V is clear and minus it when V is set, stored in
// $0F25,X and $0E89,X. Near return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E6CC-$E6D3 BMI / BVS / BRA / BVS for the four sign and facing cases (shortest)
// free bytes: $BE:E6CA-$E6CB BEQ to the RTS for "0: return" (shortest)
//
// precision: reconstructed
//
//   $BE:E6C4  3C 69 0C     BIT $0C69,X
//   $BE:E6C7  BD 5D 14     LDA $145D,X
//   $BE:E6CA  F0 12        BEQ $E6DE
//   $BE:E6CC  30 04        BMI $E6D2
//   $BE:E6CE  70 04        BVS $E6D4
//   $BE:E6D0  80 06        BRA $E6D8
//   $BE:E6D2  70 04        BVS $E6D8
//   $BE:E6D4  49 FF FF     EOR #$FFFF
//   $BE:E6D7  1A           INC A
//   $BE:E6D8  9D 25 0F     STA $0F25,X
//   $BE:E6DB  9D 89 0E     STA $0E89,X
//   $BE:E6DE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE6C4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE6C4_M0X0", 0xBEE6C4);

    KIT_BLOCK(0xBEE6C4, kit_cycles(kW16, kW16, {0x3C, 0xBD, 0xF0}));
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE6C4, 0x0C69))); // $BE:E6C4  BIT $0C69,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE6C4, 0x145D)));  // $BE:E6C7  LDA $145D,X
    if (kit_branch(cpu, 0xBEE6C4, cpu->flag_z)) goto block_E6DE;         // $BE:E6CA  BEQ $E6DE

    KIT_BLOCK(0xBEE6CC, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xBEE6CC, cpu->flag_n)) goto block_E6D2;         // $BE:E6CC  BMI $E6D2

    KIT_BLOCK(0xBEE6CE, kit_cycles(kW16, kW16, {0x70}));
    if (kit_branch(cpu, 0xBEE6CE, cpu->flag_v)) goto block_E6D4;         // $BE:E6CE  BVS $E6D4

    KIT_BLOCK(0xBEE6D0, kit_cycles(kW16, kW16, {0x80}));
    goto block_E6D8;                                                     // $BE:E6D0  BRA $E6D8

block_E6D2:
    KIT_BLOCK(0xBEE6D2, kit_cycles(kW16, kW16, {0x70}));
    if (kit_branch(cpu, 0xBEE6D2, cpu->flag_v)) goto block_E6D8;         // $BE:E6D2  BVS $E6D8

block_E6D4:
    KIT_BLOCK(0xBEE6D4, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:E6D4  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BE:E6D7  INC A

block_E6D8:
    KIT_BLOCK(0xBEE6D8, kit_cycles(kW16, kW16, {0x9D, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BE:E6D8  STA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BE:E6DB  STA $0E89,X

block_E6DE:
    KIT_BLOCK(0xBEE6DE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBEE6DE);                                                   // $BE:E6DE  RTS
}
