// The breakable wall's second opening state: X = the active hero's slot; the hero-state and ground
// test (state $28 skips the ground test; $11 and 3 never enter), the direction test CODE_B6C614,
// then the entry box (hitbox record 7) and the contact test with mask $43. Contact with the active
// hero: the level placement is marked as used (CODE_BCBC37) when the wall's state is 8, and the
// entry start CODE_B6C5D4 takes over. Otherwise the window test CODE_BDF7D0, and outside it
// CODE_BDF6D4 frees the slot; RTL.
//
// Bytes reconstructed from the routine's steps; they end 4 bytes before the next label ($B6:C6E8),
// which stay unlisted.
// free bytes: $B6:C6B6-$C6B7 LDX $82 direct page (shortest)
// free bytes: $B6:C6C8-$C6C9 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C694  22 9C 9B 80  JSL $80:9B9C
//   $B6:C698  BB           TYX
//   $B6:C699  BD 29 10     LDA $1029,X
//   $B6:C69C  C9 28 00     CMP #$0028
//   $B6:C69F  F0 10        BEQ $C6B1
//   $B6:C6A1  C9 11 00     CMP #$0011
//   $B6:C6A4  F0 33        BEQ $C6D9
//   $B6:C6A6  C9 03 00     CMP #$0003
//   $B6:C6A9  F0 2E        BEQ $C6D9
//   $B6:C6AB  BD A5 12     LDA $12A5,X
//   $B6:C6AE  4A           LSR A
//   $B6:C6AF  90 28        BCC $C6D9
//   $B6:C6B1  20 14 C6     JSR $C614
//   $B6:C6B4  B0 23        BCS $C6D9
//   $B6:C6B6  A6 82        LDX $82
//   $B6:C6B8  A9 07 00     LDA #$0007
//   $B6:C6BB  22 C8 A4 BB  JSL $BB:A4C8
//   $B6:C6BF  A9 43 00     LDA #$0043
//   $B6:C6C2  22 74 A5 BB  JSL $BB:A574
//   $B6:C6C6  90 11        BCC $C6D9
//   $B6:C6C8  A6 82        LDX $82
//   $B6:C6CA  BD 29 10     LDA $1029,X
//   $B6:C6CD  C9 08 00     CMP #$0008
//   $B6:C6D0  D0 04        BNE $C6D6
//   $B6:C6D2  22 37 BC BC  JSL $BC:BC37
//   $B6:C6D6  4C D4 C5     JMP $C5D4
//   $B6:C6D9  22 D0 F7 BD  JSL $BD:F7D0
//   $B6:C6DD  90 04        BCC $C6E3
//   $B6:C6DF  22 D4 F6 BD  JSL $BD:F6D4
//   $B6:C6E3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C694_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C694_M0X0", 0xB6C694);

    KIT_BLOCK(0xB6C694, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6C694);                   // $B6:C694  JSL $80:9B9C

    KIT_BLOCK(0xB6C698, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0xC9, 0xF0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:C698  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C698, 0x1029))); // $B6:C699  LDA $1029,X
    kit_cmp16(cpu, 0x0028);                                              // $B6:C69C  CMP #$0028
    if (kit_branch(cpu, 0xB6C698, cpu->flag_z)) goto block_C6B1;         // $B6:C69F  BEQ $C6B1

    KIT_BLOCK(0xB6C6A1, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0011);                                              // $B6:C6A1  CMP #$0011
    if (kit_branch(cpu, 0xB6C6A1, cpu->flag_z)) goto block_C6D9;         // $B6:C6A4  BEQ $C6D9

    KIT_BLOCK(0xB6C6A6, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0003);                                              // $B6:C6A6  CMP #$0003
    if (kit_branch(cpu, 0xB6C6A6, cpu->flag_z)) goto block_C6D9;         // $B6:C6A9  BEQ $C6D9

    KIT_BLOCK(0xB6C6AB, kit_cycles(kW16, kW16, {0xBD, 0x4A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C6AB, 0x12A5))); // $B6:C6AB  LDA $12A5,X
    kit_lsr_a16(cpu);                                                    // $B6:C6AE  LSR A
    if (kit_branch(cpu, 0xB6C6AB, !cpu->flag_c)) goto block_C6D9;        // $B6:C6AF  BCC $C6D9

block_C6B1:
    KIT_BLOCK(0xB6C6B1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C614, 0xB6C6B1);                                 // $B6:C6B1  JSR $C614

    KIT_BLOCK(0xB6C6B4, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6C6B4, cpu->flag_c)) goto block_C6D9;         // $B6:C6B4  BCS $C6D9

    KIT_BLOCK(0xB6C6B6, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C6B6, 0x82))); // $B6:C6B6  LDX $82
    kit_lda16(cpu, 0x0007);                                              // $B6:C6B8  LDA #$0007
    KIT_JSL(lbl::CODE_BBA4C8, 0xB6C6BB);                                 // $B6:C6BB  JSL $BB:A4C8

    KIT_BLOCK(0xB6C6BF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0043);                                              // $B6:C6BF  LDA #$0043
    KIT_JSL(lbl::CODE_BBA574, 0xB6C6C2);                                 // $B6:C6C2  JSL $BB:A574

    KIT_BLOCK(0xB6C6C6, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6C6C6, !cpu->flag_c)) goto block_C6D9;        // $B6:C6C6  BCC $C6D9

    KIT_BLOCK(0xB6C6C8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C6C8, 0x82))); // $B6:C6C8  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C6C8, 0x1029))); // $B6:C6CA  LDA $1029,X
    kit_cmp16(cpu, 0x0008);                                              // $B6:C6CD  CMP #$0008
    if (kit_branch(cpu, 0xB6C6C8, !cpu->flag_z)) goto block_C6D6;        // $B6:C6D0  BNE $C6D6

    KIT_BLOCK(0xB6C6D2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBC37, 0xB6C6D2);                                 // $B6:C6D2  JSL $BC:BC37

block_C6D6:
    KIT_BLOCK(0xB6C6D6, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6C5D4, 0xB6C6D6);                                 // $B6:C6D6  JMP $C5D4

block_C6D9:
    KIT_BLOCK(0xB6C6D9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF7D0, 0xB6C6D9);                                 // $B6:C6D9  JSL $BD:F7D0

    KIT_BLOCK(0xB6C6DD, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6C6DD, !cpu->flag_c)) goto block_C6E3;        // $B6:C6DD  BCC $C6E3

    KIT_BLOCK(0xB6C6DF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF6D4, 0xB6C6DF);                                 // $B6:C6DF  JSL $BD:F6D4

block_C6E3:
    KIT_BLOCK(0xB6C6E3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C6E3);                                                   // $B6:C6E3  RTL
}
