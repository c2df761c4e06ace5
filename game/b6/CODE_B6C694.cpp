// The breakable wall's second opening state: the active hero's slot (Player_GetIndexOffset_Far,
// its A kept in dp $76) into X; the hero-state and ground test (state $28 skips the ground test;
// $11 and 3 never enter), the direction test CODE_B6C614, then the entry box (hitbox record 7) and
// the contact test with mask $43. Contact with the active hero: the level placement is marked as
// used (CODE_BCBC37) when the wall's state is 8, and the entry start CODE_B6C5D4 takes over.
// Otherwise the window test CODE_BDF7D0, and outside it CODE_BDF6D4 frees the slot; RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C6E8) fixes their length.
// free bytes: $B6:C698-$C699 STA $76 direct page, the store of the hero lookup's A (stated)
// free bytes: $B6:C6B0-$C6B4 AND #$0001 and BEQ for "bit 0 clear" (mnemonic)
// free bytes: $B6:C6BA-$C6BB LDX $82 direct page (shortest)
// free bytes: $B6:C6CC-$C6CD LDX $82 direct page (shortest)
// stated at: $B6:C6E7 RTL
//
// precision: reconstructed
//
//   $B6:C694  22 9C 9B 80  JSL $80:9B9C
//   $B6:C698  85 76        STA $76
//   $B6:C69A  BB           TYX
//   $B6:C69B  BD 29 10     LDA $1029,X
//   $B6:C69E  C9 28 00     CMP #$0028
//   $B6:C6A1  F0 12        BEQ $C6B5
//   $B6:C6A3  C9 11 00     CMP #$0011
//   $B6:C6A6  F0 35        BEQ $C6DD
//   $B6:C6A8  C9 03 00     CMP #$0003
//   $B6:C6AB  F0 30        BEQ $C6DD
//   $B6:C6AD  BD A5 12     LDA $12A5,X
//   $B6:C6B0  29 01 00     AND #$0001
//   $B6:C6B3  F0 28        BEQ $C6DD
//   $B6:C6B5  20 14 C6     JSR $C614
//   $B6:C6B8  B0 23        BCS $C6DD
//   $B6:C6BA  A6 82        LDX $82
//   $B6:C6BC  A9 07 00     LDA #$0007
//   $B6:C6BF  22 C8 A4 BB  JSL $BB:A4C8
//   $B6:C6C3  A9 43 00     LDA #$0043
//   $B6:C6C6  22 74 A5 BB  JSL $BB:A574
//   $B6:C6CA  90 11        BCC $C6DD
//   $B6:C6CC  A6 82        LDX $82
//   $B6:C6CE  BD 29 10     LDA $1029,X
//   $B6:C6D1  C9 08 00     CMP #$0008
//   $B6:C6D4  D0 04        BNE $C6DA
//   $B6:C6D6  22 37 BC BC  JSL $BC:BC37
//   $B6:C6DA  4C D4 C5     JMP $C5D4
//   $B6:C6DD  22 D0 F7 BD  JSL $BD:F7D0
//   $B6:C6E1  90 04        BCC $C6E7
//   $B6:C6E3  22 D4 F6 BD  JSL $BD:F6D4
//   $B6:C6E7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C694_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C694_M0X0", 0xB6C694);

    KIT_BLOCK(0xB6C694, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6C694);                   // $B6:C694  JSL $80:9B9C

    KIT_BLOCK(0xB6C698, kit_cycles(kW16, kW16, {0x85, 0xBB, 0xBD, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C698, 0x76), cpu->a);                // $B6:C698  STA $76
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:C69A  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C698, 0x1029))); // $B6:C69B  LDA $1029,X
    kit_cmp16(cpu, 0x0028);                                              // $B6:C69E  CMP #$0028
    if (kit_branch(cpu, 0xB6C698, cpu->flag_z)) goto block_C6B5;         // $B6:C6A1  BEQ $C6B5

    KIT_BLOCK(0xB6C6A3, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0011);                                              // $B6:C6A3  CMP #$0011
    if (kit_branch(cpu, 0xB6C6A3, cpu->flag_z)) goto block_C6DD;         // $B6:C6A6  BEQ $C6DD

    KIT_BLOCK(0xB6C6A8, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0003);                                              // $B6:C6A8  CMP #$0003
    if (kit_branch(cpu, 0xB6C6A8, cpu->flag_z)) goto block_C6DD;         // $B6:C6AB  BEQ $C6DD

    KIT_BLOCK(0xB6C6AD, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C6AD, 0x12A5))); // $B6:C6AD  LDA $12A5,X
    kit_and16(cpu, 0x0001);                                              // $B6:C6B0  AND #$0001
    if (kit_branch(cpu, 0xB6C6AD, cpu->flag_z)) goto block_C6DD;         // $B6:C6B3  BEQ $C6DD

block_C6B5:
    KIT_BLOCK(0xB6C6B5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C614, 0xB6C6B5);                                 // $B6:C6B5  JSR $C614

    KIT_BLOCK(0xB6C6B8, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6C6B8, cpu->flag_c)) goto block_C6DD;         // $B6:C6B8  BCS $C6DD

    KIT_BLOCK(0xB6C6BA, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C6BA, 0x82))); // $B6:C6BA  LDX $82
    kit_lda16(cpu, 0x0007);                                              // $B6:C6BC  LDA #$0007
    KIT_JSL(lbl::CODE_BBA4C8, 0xB6C6BF);                                 // $B6:C6BF  JSL $BB:A4C8

    KIT_BLOCK(0xB6C6C3, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0043);                                              // $B6:C6C3  LDA #$0043
    KIT_JSL(lbl::CODE_BBA574, 0xB6C6C6);                                 // $B6:C6C6  JSL $BB:A574

    KIT_BLOCK(0xB6C6CA, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6C6CA, !cpu->flag_c)) goto block_C6DD;        // $B6:C6CA  BCC $C6DD

    KIT_BLOCK(0xB6C6CC, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C6CC, 0x82))); // $B6:C6CC  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C6CC, 0x1029))); // $B6:C6CE  LDA $1029,X
    kit_cmp16(cpu, 0x0008);                                              // $B6:C6D1  CMP #$0008
    if (kit_branch(cpu, 0xB6C6CC, !cpu->flag_z)) goto block_C6DA;        // $B6:C6D4  BNE $C6DA

    KIT_BLOCK(0xB6C6D6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBC37, 0xB6C6D6);                                 // $B6:C6D6  JSL $BC:BC37

block_C6DA:
    KIT_BLOCK(0xB6C6DA, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6C5D4, 0xB6C6DA);                                 // $B6:C6DA  JMP $C5D4

block_C6DD:
    KIT_BLOCK(0xB6C6DD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF7D0, 0xB6C6DD);                                 // $B6:C6DD  JSL $BD:F7D0

    KIT_BLOCK(0xB6C6E1, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6C6E1, !cpu->flag_c)) goto block_C6E7;        // $B6:C6E1  BCC $C6E7

    KIT_BLOCK(0xB6C6E3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF6D4, 0xB6C6E3);                                 // $B6:C6E3  JSL $BD:F6D4

block_C6E7:
    KIT_BLOCK(0xB6C6E7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C6E7);                                                   // $B6:C6E7  RTL
}
