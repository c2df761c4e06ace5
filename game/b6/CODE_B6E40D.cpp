// Placement boss, sub-state 5 (return travel): the hit and contact check
// CODE_B6E49D first; when it dealt with something (carry set) only the
// animation advances. Otherwise the movement step CODE_B6E592 runs, and once
// the x speed and the pacing target speed have opposite signs (the pacing
// turn reversed the target at the start x) the wait $13E9 is loaded from the
// controller's $1105 and the sub-state moves on by one. Ends by the long jump
// to Anim_Advance.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths (the block at $B6:E410 is the one
// that starts after every call).
//
// free bytes: none
// stated at: $B6:E40D JSR CODE_B6E49D
// stated at: $B6:E412 JSR CODE_B6E592
// stated at: $B6:E415 block
// stated at: $B6:E41D block
// stated at: $B6:E429 JML Anim_Advance
//
// precision: reconstructed
//
//   $B6:E40D  20 9D E4     JSR $E49D
//   $B6:E410  B0 17        BCS $E429
//   $B6:E412  20 92 E5     JSR $E592
//   $B6:E415  BD 89 0E     LDA $0E89,X
//   $B6:E418  5D 25 0F     EOR $0F25,X
//   $B6:E41B  10 0C        BPL $E429
//   $B6:E41D  BC ED 0D     LDY $0DED,X
//   $B6:E420  B9 05 11     LDA $1105,Y
//   $B6:E423  9D E9 13     STA $13E9,X
//   $B6:E426  FE 2D 15     INC $152D,X
//   $B6:E429  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E40D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E40D_M0X0", 0xB6E40D);

    KIT_BLOCK(0xB6E40D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E49D, 0xB6E40D);                                 // $B6:E40D  JSR $E49D

    KIT_BLOCK(0xB6E410, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6E410, cpu->flag_c)) goto block_E429;         // $B6:E410  BCS $E429

    KIT_BLOCK(0xB6E412, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E592, 0xB6E412);                                 // $B6:E412  JSR $E592

    KIT_BLOCK(0xB6E415, kit_cycles(kW16, kW16, {0xBD, 0x5D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E415, 0x0E89))); // $B6:E415  LDA $0E89,X
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E415, 0x0F25)));  // $B6:E418  EOR $0F25,X
    if (kit_branch(cpu, 0xB6E415, !cpu->flag_n)) goto block_E429;        // $B6:E41B  BPL $E429

    KIT_BLOCK(0xB6E41D, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x9D, 0xFE}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E41D, 0x0DED))); // $B6:E41D  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E41D, 0x1105))); // $B6:E420  LDA $1105,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:E423  STA $13E9,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:E426  INC $152D,X

block_E429:
    KIT_BLOCK(0xB6E429, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6E429);                                // $B6:E429  JML $BE:80E1
}
