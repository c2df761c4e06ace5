// Type test of the contact reaction: carry clear when the type word of the
// sprite in OtherSpriteSlot is one of eleven enemy types, carry set
// otherwise; returns X = OtherSpriteSlot and A = the type word.
//
// Bytes reconstructed from the routine's steps (a chain of compare-and-branch
// instructions, as stated); they fill the stated range $B8:808E-$80CD
// exactly.
// free bytes: $B8:8093-$80C9 CMP #type, BEQ to one shared CLC, RTS (shortest)
// extent: $B8:808E-$80CD, the routine's stated addresses, up to the next label CODE_B880CE
// stated at: $B8:80CD RTS
//
// precision: reconstructed
//
//   $B8:808E  A6 88        LDX $88
//   $B8:8090  BD 45 0D     LDA $0D45,X
//   $B8:8093  C9 05 00     CMP #$0005
//   $B8:8096  F0 34        BEQ $80CC
//   $B8:8098  C9 06 00     CMP #$0006
//   $B8:809B  F0 2F        BEQ $80CC
//   $B8:809D  C9 0E 00     CMP #$000E
//   $B8:80A0  F0 2A        BEQ $80CC
//   $B8:80A2  C9 1A 00     CMP #$001A
//   $B8:80A5  F0 25        BEQ $80CC
//   $B8:80A7  C9 29 00     CMP #$0029
//   $B8:80AA  F0 20        BEQ $80CC
//   $B8:80AC  C9 2F 00     CMP #$002F
//   $B8:80AF  F0 1B        BEQ $80CC
//   $B8:80B1  C9 46 00     CMP #$0046
//   $B8:80B4  F0 16        BEQ $80CC
//   $B8:80B6  C9 4B 00     CMP #$004B
//   $B8:80B9  F0 11        BEQ $80CC
//   $B8:80BB  C9 4D 00     CMP #$004D
//   $B8:80BE  F0 0C        BEQ $80CC
//   $B8:80C0  C9 4F 00     CMP #$004F
//   $B8:80C3  F0 07        BEQ $80CC
//   $B8:80C5  C9 50 00     CMP #$0050
//   $B8:80C8  F0 02        BEQ $80CC
//   $B8:80CA  38           SEC
//   $B8:80CB  60           RTS
//   $B8:80CC  18           CLC
//   $B8:80CD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8808E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8808E_M0X0", 0xB8808E);

    KIT_BLOCK(0xB8808E, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8808E, 0x88))); // $B8:808E  LDX $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8808E, 0x0D45))); // $B8:8090  LDA $0D45,X
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0005);                             // $B8:8093  CMP #$0005
    if (kit_branch(cpu, 0xB8808E, cpu->flag_z)) goto block_80CC;         // $B8:8096  BEQ $80CC

    KIT_BLOCK(0xB88098, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0006);                             // $B8:8098  CMP #$0006
    if (kit_branch(cpu, 0xB88098, cpu->flag_z)) goto block_80CC;         // $B8:809B  BEQ $80CC

    KIT_BLOCK(0xB8809D, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x000E);                             // $B8:809D  CMP #$000E
    if (kit_branch(cpu, 0xB8809D, cpu->flag_z)) goto block_80CC;         // $B8:80A0  BEQ $80CC

    KIT_BLOCK(0xB880A2, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x001A);                             // $B8:80A2  CMP #$001A
    if (kit_branch(cpu, 0xB880A2, cpu->flag_z)) goto block_80CC;         // $B8:80A5  BEQ $80CC

    KIT_BLOCK(0xB880A7, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0029);                             // $B8:80A7  CMP #$0029
    if (kit_branch(cpu, 0xB880A7, cpu->flag_z)) goto block_80CC;         // $B8:80AA  BEQ $80CC

    KIT_BLOCK(0xB880AC, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x002F);                             // $B8:80AC  CMP #$002F
    if (kit_branch(cpu, 0xB880AC, cpu->flag_z)) goto block_80CC;         // $B8:80AF  BEQ $80CC

    KIT_BLOCK(0xB880B1, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0046);                             // $B8:80B1  CMP #$0046
    if (kit_branch(cpu, 0xB880B1, cpu->flag_z)) goto block_80CC;         // $B8:80B4  BEQ $80CC

    KIT_BLOCK(0xB880B6, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x004B);                             // $B8:80B6  CMP #$004B
    if (kit_branch(cpu, 0xB880B6, cpu->flag_z)) goto block_80CC;         // $B8:80B9  BEQ $80CC

    KIT_BLOCK(0xB880BB, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x004D);                             // $B8:80BB  CMP #$004D
    if (kit_branch(cpu, 0xB880BB, cpu->flag_z)) goto block_80CC;         // $B8:80BE  BEQ $80CC

    KIT_BLOCK(0xB880C0, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x004F);                             // $B8:80C0  CMP #$004F
    if (kit_branch(cpu, 0xB880C0, cpu->flag_z)) goto block_80CC;         // $B8:80C3  BEQ $80CC

    KIT_BLOCK(0xB880C5, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0050);                             // $B8:80C5  CMP #$0050
    if (kit_branch(cpu, 0xB880C5, cpu->flag_z)) goto block_80CC;         // $B8:80C8  BEQ $80CC

    KIT_BLOCK(0xB880CA, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B8:80CA  SEC
    KIT_RTS(0xB880CB);                                                   // $B8:80CB  RTS

block_80CC:
    KIT_BLOCK(0xB880CC, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B8:80CC  CLC
    KIT_RTS(0xB880CD);                                                   // $B8:80CD  RTS
}
