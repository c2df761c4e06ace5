// Minecart: places the riders: the second rider ($13E9,X) first, through
// CODE_B6A03B, then the first rider ($1375,X) at the cart's x and y. Returns
// with X = the cart and Y = the first rider word.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// site fix the instruction lengths.
//
// free bytes: $B6:A01F $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:A01F block
// stated at: $B6:A026 block
// stated at: $B6:A026 JSR CODE_B6A03B
// stated at: $B6:A029 block
// stated at: $B6:A02E block
// stated at: $B6:A03A block
// stated at: $B6:A03A RTS
//
// precision: reconstructed
//
//   $B6:A01F  A6 82        LDX $82
//   $B6:A021  BC E9 13     LDY $13E9,X
//   $B6:A024  F0 03        BEQ $A029
//   $B6:A026  20 3B A0     JSR $A03B
//   $B6:A029  BC 75 13     LDY $1375,X
//   $B6:A02C  F0 0C        BEQ $A03A
//   $B6:A02E  BD 19 0B     LDA $0B19,X
//   $B6:A031  99 19 0B     STA $0B19,Y
//   $B6:A034  BD C1 0B     LDA $0BC1,X
//   $B6:A037  99 C1 0B     STA $0BC1,Y
//   $B6:A03A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A01F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A01F_M0X0", 0xB6A01F);

    KIT_BLOCK(0xB6A01F, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A01F, 0x82))); // $B6:A01F  LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A01F, 0x13E9)));  // $B6:A021  LDY $13E9,X
    if (kit_branch(cpu, 0xB6A01F, cpu->flag_z)) goto block_A029;         // $B6:A024  BEQ $A029

    KIT_BLOCK(0xB6A026, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A03B, 0xB6A026);                                 // $B6:A026  JSR $A03B

block_A029:
    KIT_BLOCK(0xB6A029, kit_cycles(kW16, kW16, {0xBC, 0xF0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A029, 0x1375)));  // $B6:A029  LDY $1375,X
    if (kit_branch(cpu, 0xB6A029, cpu->flag_z)) goto block_A03A;         // $B6:A02C  BEQ $A03A

    KIT_BLOCK(0xB6A02E, kit_cycles(kW16, kW16, {0xBD, 0x99, 0xBD, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A02E, 0x0B19))); // $B6:A02E  LDA $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:A031  STA $0B19,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A02E, 0x0BC1)));  // $B6:A034  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:A037  STA $0BC1,Y

block_A03A:
    KIT_BLOCK(0xB6A03A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A03A);                                                   // $B6:A03A  RTS
}
