// Underwater exit door (sprite type $6B), once per frame. Exit begun (state not 0): with the
// active hero in state 60 or 61 the current level's progress bit is recorded (CODE_BCB912 with A =
// 0, always) and the slot is freed (CODE_BDF488); in any other hero state the door takes the hero
// over again (JSR at $B6:C3DB). Waiting (state 0): a hero left of the door (bit 15 of the x
// difference) only lets the door free itself outside the view window (CODE_BDF7D0, CODE_BDF6D4); a
// hero at or right of it is taken over (JSR at $B6:C404).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C408) fixes their length.
// free bytes: $B6:C3C1-$C3C2 LDX $82 direct page (shortest)
// free bytes: $B6:C3CC-$C3CD LDX $82 direct page (shortest)
// free bytes: $B6:C3EF-$C3F0 LDX $82 direct page (shortest)
// free bytes: $B6:C3F4-$C3F6 CMP $0B19,X for the sign of the x difference: SEC, SBC would run past the stated JSR at $B6:C404 (shortest)
// stated at: $B6:C3DB JSR CODE_B6C408
// stated at: $B6:C404 JSR CODE_B6C408
//
// precision: reconstructed
//
//   $B6:C3C1  A6 82        LDX $82
//   $B6:C3C3  BD 29 10     LDA $1029,X
//   $B6:C3C6  F0 23        BEQ $C3EB
//   $B6:C3C8  22 9C 9B 80  JSL $80:9B9C
//   $B6:C3CC  A6 82        LDX $82
//   $B6:C3CE  B9 29 10     LDA $1029,Y
//   $B6:C3D1  C9 3C 00     CMP #$003C
//   $B6:C3D4  F0 09        BEQ $C3DF
//   $B6:C3D6  C9 3D 00     CMP #$003D
//   $B6:C3D9  F0 04        BEQ $C3DF
//   $B6:C3DB  20 08 C4     JSR $C408
//   $B6:C3DE  6B           RTL
//   $B6:C3DF  A9 00 00     LDA #$0000
//   $B6:C3E2  22 12 B9 BC  JSL $BC:B912
//   $B6:C3E6  22 88 F4 BD  JSL $BD:F488
//   $B6:C3EA  6B           RTL
//   $B6:C3EB  22 9C 9B 80  JSL $80:9B9C
//   $B6:C3EF  A6 82        LDX $82
//   $B6:C3F1  B9 19 0B     LDA $0B19,Y
//   $B6:C3F4  DD 19 0B     CMP $0B19,X
//   $B6:C3F7  10 0B        BPL $C404
//   $B6:C3F9  22 D0 F7 BD  JSL $BD:F7D0
//   $B6:C3FD  90 04        BCC $C403
//   $B6:C3FF  22 D4 F6 BD  JSL $BD:F6D4
//   $B6:C403  6B           RTL
//   $B6:C404  20 08 C4     JSR $C408
//   $B6:C407  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C3C1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C3C1_M0X0", 0xB6C3C1);

    KIT_BLOCK(0xB6C3C1, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C3C1, 0x82))); // $B6:C3C1  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C3C1, 0x1029)));  // $B6:C3C3  LDA $1029,X
    if (kit_branch(cpu, 0xB6C3C1, cpu->flag_z)) goto block_C3EB;         // $B6:C3C6  BEQ $C3EB

    KIT_BLOCK(0xB6C3C8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6C3C8);                   // $B6:C3C8  JSL $80:9B9C

    KIT_BLOCK(0xB6C3CC, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C3CC, 0x82))); // $B6:C3CC  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C3CC, 0x1029))); // $B6:C3CE  LDA $1029,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x003C);                             // $B6:C3D1  CMP #$003C
    if (kit_branch(cpu, 0xB6C3CC, cpu->flag_z)) goto block_C3DF;         // $B6:C3D4  BEQ $C3DF

    KIT_BLOCK(0xB6C3D6, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x003D);                                              // $B6:C3D6  CMP #$003D
    if (kit_branch(cpu, 0xB6C3D6, cpu->flag_z)) goto block_C3DF;         // $B6:C3D9  BEQ $C3DF

    KIT_BLOCK(0xB6C3DB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C408, 0xB6C3DB);                                 // $B6:C3DB  JSR $C408

    KIT_BLOCK(0xB6C3DE, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C3DE);                                                   // $B6:C3DE  RTL

block_C3DF:
    KIT_BLOCK(0xB6C3DF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);                                              // $B6:C3DF  LDA #$0000
    KIT_JSL(lbl::CODE_BCB912, 0xB6C3E2);                                 // $B6:C3E2  JSL $BC:B912

    KIT_BLOCK(0xB6C3E6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF488, 0xB6C3E6);                                 // $B6:C3E6  JSL $BD:F488

    KIT_BLOCK(0xB6C3EA, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C3EA);                                                   // $B6:C3EA  RTL

block_C3EB:
    KIT_BLOCK(0xB6C3EB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6C3EB);                   // $B6:C3EB  JSL $80:9B9C

    KIT_BLOCK(0xB6C3EF, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0xDD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C3EF, 0x82))); // $B6:C3EF  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C3EF, 0x0B19))); // $B6:C3F1  LDA $0B19,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C3EF, 0x0B19)));  // $B6:C3F4  CMP $0B19,X
    if (kit_branch(cpu, 0xB6C3EF, !cpu->flag_n)) goto block_C404;        // $B6:C3F7  BPL $C404

    KIT_BLOCK(0xB6C3F9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF7D0, 0xB6C3F9);                                 // $B6:C3F9  JSL $BD:F7D0

    KIT_BLOCK(0xB6C3FD, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6C3FD, !cpu->flag_c)) goto block_C403;        // $B6:C3FD  BCC $C403

    KIT_BLOCK(0xB6C3FF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF6D4, 0xB6C3FF);                                 // $B6:C3FF  JSL $BD:F6D4

block_C403:
    KIT_BLOCK(0xB6C403, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C403);                                                   // $B6:C403  RTL

block_C404:
    KIT_BLOCK(0xB6C404, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C408, 0xB6C404);                                 // $B6:C404  JSR $C408

    KIT_BLOCK(0xB6C407, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C407);                                                   // $B6:C407  RTL
}
