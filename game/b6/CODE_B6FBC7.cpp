// Giant banana state 1: waits until the active hero's animation ($16AD of
// its record) is $63; then state 2, the entrance's progress recorded
// (CODE_BCB912 with bit number 0) and the place beside the hero
// (CODE_B6FC0A).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: $B6:FBD5 $B6:FBDA $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:FBC7 JSL Player_GetIndexOffset_Far
// stated at: $B6:FBCB block
// stated at: $B6:FBD5 block
// stated at: $B6:FBDF JSL CODE_BCB912
// stated at: $B6:FBE3 block
// stated at: $B6:FBE3 JSR CODE_B6FC0A
// stated at: $B6:FBE6 block
//
// precision: reconstructed
//
//   $B6:FBC7  22 9C 9B 80  JSL $80:9B9C
//   $B6:FBCB  88           DEY
//   $B6:FBCC  88           DEY
//   $B6:FBCD  B9 AD 16     LDA $16AD,Y
//   $B6:FBD0  C9 63 00     CMP #$0063
//   $B6:FBD3  D0 11        BNE $FBE6
//   $B6:FBD5  A6 82        LDX $82
//   $B6:FBD7  FE 29 10     INC $1029,X
//   $B6:FBDA  A6 82        LDX $82
//   $B6:FBDC  A9 00 00     LDA #$0000
//   $B6:FBDF  22 12 B9 BC  JSL $BC:B912
//   $B6:FBE3  20 0A FC     JSR $FC0A
//   $B6:FBE6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FBC7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FBC7_M0X0", 0xB6FBC7);

    KIT_BLOCK(0xB6FBC7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6FBC7);                   // $B6:FBC7  JSL $80:9B9C

    KIT_BLOCK(0xB6FBCB, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB9, 0xC9, 0xD0}));
    kit_dey16<kNoFlags>(cpu);                                            // $B6:FBCB  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B6:FBCC  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FBCB, 0x16AD))); // $B6:FBCD  LDA $16AD,Y
    kit_cmp16(cpu, 0x0063);                                              // $B6:FBD0  CMP #$0063
    if (kit_branch(cpu, 0xB6FBCB, !cpu->flag_z)) goto block_FBE6;        // $B6:FBD3  BNE $FBE6

    KIT_BLOCK(0xB6FBD5, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0xA6, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FBD5, 0x82))); // $B6:FBD5  LDX $82
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:FBD7  INC $1029,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FBD5, 0x82))); // $B6:FBDA  LDX $82
    kit_lda16(cpu, 0x0000);                                              // $B6:FBDC  LDA #$0000
    KIT_JSL(lbl::CODE_BCB912, 0xB6FBDF);                                 // $B6:FBDF  JSL $BC:B912

    KIT_BLOCK(0xB6FBE3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6FC0A, 0xB6FBE3);                                 // $B6:FBE3  JSR $FC0A

block_FBE6:
    KIT_BLOCK(0xB6FBE6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6FBE6);                                                   // $B6:FBE6  RTL
}
