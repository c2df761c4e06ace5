// The breakable wall's first opening state: the active hero's slot (Player_GetIndexOffset_Far,
// its A kept in dp $76) into X; the direction test CODE_B6C614, then the hero-state and ground
// test (state $28 skips the ground test; $11 and 3 never enter), then the entry box (hitbox
// record 7, CODE_BBA4C8) and the contact test with mask 3 (CODE_BBA574). Contact with the active
// hero: a branch (BCS) into the entry start CODE_B6C5D4, which takes over (no off-screen check on
// that frame). Otherwise the narrow off-screen check CODE_BDF4DF; RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C5D4) fixes their length.
// free bytes: $B6:C59D-$C59E STA $76 direct page, the store of the hero lookup's A (stated)
// free bytes: $B6:C5BA-$C5BE AND #$0001 and BEQ for "bit 0 clear" (mnemonic)
//
// precision: reconstructed
//
//   $B6:C599  22 9C 9B 80  JSL $80:9B9C
//   $B6:C59D  85 76        STA $76
//   $B6:C59F  BB           TYX
//   $B6:C5A0  20 14 C6     JSR $C614
//   $B6:C5A3  B0 2A        BCS $C5CF
//   $B6:C5A5  BD 29 10     LDA $1029,X
//   $B6:C5A8  C9 28 00     CMP #$0028
//   $B6:C5AB  F0 12        BEQ $C5BF
//   $B6:C5AD  C9 11 00     CMP #$0011
//   $B6:C5B0  F0 1D        BEQ $C5CF
//   $B6:C5B2  C9 03 00     CMP #$0003
//   $B6:C5B5  F0 18        BEQ $C5CF
//   $B6:C5B7  BD A5 12     LDA $12A5,X
//   $B6:C5BA  29 01 00     AND #$0001
//   $B6:C5BD  F0 10        BEQ $C5CF
//   $B6:C5BF  A9 07 00     LDA #$0007
//   $B6:C5C2  22 C8 A4 BB  JSL $BB:A4C8
//   $B6:C5C6  A9 03 00     LDA #$0003
//   $B6:C5C9  22 74 A5 BB  JSL $BB:A574
//   $B6:C5CD  B0 05        BCS $C5D4
//   $B6:C5CF  22 DF F4 BD  JSL $BD:F4DF
//   $B6:C5D3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C599_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C599_M0X0", 0xB6C599);

    KIT_BLOCK(0xB6C599, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6C599);                   // $B6:C599  JSL $80:9B9C

    KIT_BLOCK(0xB6C59D, kit_cycles(kW16, kW16, {0x85, 0xBB, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C59D, 0x76), cpu->a);                // $B6:C59D  STA $76
    kit_tyx16(cpu);                                                      // $B6:C59F  TYX
    KIT_JSR(lbl::CODE_B6C614, 0xB6C5A0);                                 // $B6:C5A0  JSR $C614

    KIT_BLOCK(0xB6C5A3, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6C5A3, cpu->flag_c)) goto block_C5CF;         // $B6:C5A3  BCS $C5CF

    KIT_BLOCK(0xB6C5A5, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C5A5, 0x1029))); // $B6:C5A5  LDA $1029,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0028);                             // $B6:C5A8  CMP #$0028
    if (kit_branch(cpu, 0xB6C5A5, cpu->flag_z)) goto block_C5BF;         // $B6:C5AB  BEQ $C5BF

    KIT_BLOCK(0xB6C5AD, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0011);                                              // $B6:C5AD  CMP #$0011
    if (kit_branch(cpu, 0xB6C5AD, cpu->flag_z)) goto block_C5CF;         // $B6:C5B0  BEQ $C5CF

    KIT_BLOCK(0xB6C5B2, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0003);                                              // $B6:C5B2  CMP #$0003
    if (kit_branch(cpu, 0xB6C5B2, cpu->flag_z)) goto block_C5CF;         // $B6:C5B5  BEQ $C5CF

    KIT_BLOCK(0xB6C5B7, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C5B7, 0x12A5))); // $B6:C5B7  LDA $12A5,X
    kit_and16(cpu, 0x0001);                                              // $B6:C5BA  AND #$0001
    if (kit_branch(cpu, 0xB6C5B7, cpu->flag_z)) goto block_C5CF;         // $B6:C5BD  BEQ $C5CF

block_C5BF:
    KIT_BLOCK(0xB6C5BF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0007);                                              // $B6:C5BF  LDA #$0007
    KIT_JSL(lbl::CODE_BBA4C8, 0xB6C5C2);                                 // $B6:C5C2  JSL $BB:A4C8

    KIT_BLOCK(0xB6C5C6, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                                              // $B6:C5C6  LDA #$0003
    KIT_JSL(lbl::CODE_BBA574, 0xB6C5C9);                                 // $B6:C5C9  JSL $BB:A574

    KIT_BLOCK(0xB6C5CD, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6C5CD, cpu->flag_c)) KIT_JMP(lbl::CODE_B6C5D4, 0xB6C5CD); // $B6:C5CD  BCS $C5D4

block_C5CF:
    KIT_BLOCK(0xB6C5CF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xB6C5CF);                                 // $B6:C5CF  JSL $BD:F4DF

    KIT_BLOCK(0xB6C5D3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C5D3);                                                   // $B6:C5D3  RTL
}
