// Minecart: the collision test (CODE_B6A695) and the off-screen check with grace; a negative first
// link $1375,X gives state 0, otherwise the cart's grace counter $14F9,X is copied into the linked
// sprite's (slot offset 0 when the link is 0) and the riders' frames follow (CODE_B6A0CB). Far
// return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9D59) fixes their length.
// free bytes: none
// stated at: $B6:9D3F JSR CODE_B6A695
// stated at: $B6:9D42 JSL CODE_BDF4BA
// stated at: $B6:9D51 JSR CODE_B6A0CB
// stated at: $B6:9D54 RTL
// stated at: $B6:9D58 RTL
//
// precision: reconstructed
//
//   $B6:9D3F  20 95 A6     JSR $A695
//   $B6:9D42  22 BA F4 BD  JSL $BD:F4BA
//   $B6:9D46  BC 75 13     LDY $1375,X
//   $B6:9D49  30 0A        BMI $9D55
//   $B6:9D4B  BD F9 14     LDA $14F9,X
//   $B6:9D4E  99 F9 14     STA $14F9,Y
//   $B6:9D51  20 CB A0     JSR $A0CB
//   $B6:9D54  6B           RTL
//   $B6:9D55  9E 29 10     STZ $1029,X
//   $B6:9D58  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69D3F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69D3F_M0X0", 0xB69D3F);

    KIT_BLOCK(0xB69D3F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A695, 0xB69D3F);                                // $B6:9D3F  JSR $A695

    KIT_BLOCK(0xB69D42, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69D42);                                // $B6:9D42  JSL $BD:F4BA

    KIT_BLOCK(0xB69D46, kit_cycles(kW16, kW16, {0xBC, 0x30}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69D46, 0x1375))); // $B6:9D46  LDY $1375,X
    if (kit_branch(cpu, 0xB69D46, cpu->flag_n)) goto block_9D55;        // $B6:9D49  BMI $9D55

    KIT_BLOCK(0xB69D4B, kit_cycles(kW16, kW16, {0xBD, 0x99, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69D4B, 0x14F9))); // $B6:9D4B  LDA $14F9,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x14F9), cpu->a);                      // $B6:9D4E  STA $14F9,Y
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69D51);                                // $B6:9D51  JSR $A0CB

    KIT_BLOCK(0xB69D54, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69D54);                                                  // $B6:9D54  RTL

block_9D55:
    KIT_BLOCK(0xB69D55, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                           // $B6:9D55  STZ $1029,X
    KIT_RTL(0xB69D58);                                                  // $B6:9D58  RTL
}
