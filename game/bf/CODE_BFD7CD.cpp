// Grouped bunch state: waiting. Animation, lifetime tick (over: removed),
// touch test (touched: the group's collection CODE_BFD7E9), then removed
// while the group's collection counter (the slot in $14F9) is negative;
// else RTL.
//
// free bytes: $BF:D7DC $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:D7E6 BRA, not JMP (shortest)
// stated at: $BF:D7CD block
// stated at: $BF:D7CD JSL Anim_Advance
// stated at: $BF:D7D1 block
// stated at: $BF:D7D1 JSL CODE_BFD834
// stated at: $BF:D7D5 block
// stated at: $BF:D7D7 block
// stated at: $BF:D7D7 JSR CODE_BFD814
// stated at: $BF:D7DA block
// stated at: $BF:D7DC block
// stated at: $BF:D7E6 block
// stated at: $BF:D7E6 BRA
// stated at: $BF:D7E8 block
// stated at: $BF:D7E8 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks, call sites
// and return ($D7E8) fix every instruction length.
//
//   $BF:D7CD  22 E1 80 BE  JSL $BE:80E1
//   $BF:D7D1  22 34 D8 BF  JSL $BF:D834
//   $BF:D7D5  30 ED        BMI $D7C4
//   $BF:D7D7  20 14 D8     JSR $D814
//   $BF:D7DA  B0 0D        BCS $D7E9
//   $BF:D7DC  A6 82        LDX $82
//   $BF:D7DE  BC F9 14     LDY $14F9,X
//   $BF:D7E1  B9 F9 14     LDA $14F9,Y
//   $BF:D7E4  10 02        BPL $D7E8
//   $BF:D7E6  80 DC        BRA $D7C4
//   $BF:D7E8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD7CD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD7CD_M0X0", 0xBFD7CD);

    KIT_BLOCK(0xBFD7CD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFD7CD);                                // $BF:D7CD  JSL $BE:80E1

    KIT_BLOCK(0xBFD7D1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFD834, 0xBFD7D1);                                 // $BF:D7D1  JSL $BF:D834

    KIT_BLOCK(0xBFD7D5, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xBFD7D5, cpu->flag_n)) KIT_JMP(lbl::CODE_BFD7C4, 0xBFD7D5); // $BF:D7D5  BMI $D7C4

    KIT_BLOCK(0xBFD7D7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD814, 0xBFD7D7);                                 // $BF:D7D7  JSR $D814

    KIT_BLOCK(0xBFD7DA, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD7DA, cpu->flag_c)) KIT_JMP(lbl::CODE_BFD7E9, 0xBFD7DA); // $BF:D7DA  BCS $D7E9

    KIT_BLOCK(0xBFD7DC, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xB9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD7DC, 0x82))); // $BF:D7DC  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD7DC, 0x14F9))); // $BF:D7DE  LDY $14F9,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD7DC, 0x14F9)));  // $BF:D7E1  LDA $14F9,Y
    if (kit_branch(cpu, 0xBFD7DC, !cpu->flag_n)) goto block_D7E8;        // $BF:D7E4  BPL $D7E8

    KIT_BLOCK(0xBFD7E6, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BFD7C4, 0xBFD7E6);                                 // $BF:D7E6  BRA $D7C4

block_D7E8:
    KIT_BLOCK(0xBFD7E8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD7E8);                                                   // $BF:D7E8  RTL
}
