// Barrel cannon entry test: carry set when the active hero touches the
// cannon (collision mask $0041, the cannon's box from its display frame) and
// may be taken in, with OtherSpriteSlot (dp $88) = the hero's slot. A hero
// in state $53, $56, $0A or $0E is refused; bit 12 of the cannon's flag word
// $145D bars the hero at slot offset 2, bit 13 (looked at only while bit 12
// is clear) the hero at slot offset 4.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:E9ED AND #$1000 for the bit test: A is loaded again before it is read (mnemonic)
// free bytes: $BF:E9CA $BF:E9F2 $BF:E9FB $88 direct page, not absolute $0088 (shortest)
// free bytes: $BF:E9E3 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:E9BC block
// stated at: $BF:E9BC JSL Sprite_ComputeHitbox
// stated at: $BF:E9C0 block
// stated at: $BF:E9C7 block
// stated at: $BF:E9C9 block
// stated at: $BF:E9C9 RTS
// stated at: $BF:E9CA block
// stated at: $BF:E9D4 block
// stated at: $BF:E9D9 block
// stated at: $BF:E9DE block
// stated at: $BF:E9E3 block
// stated at: $BF:E9ED block
// stated at: $BF:E9F2 block
// stated at: $BF:E9F9 block
// stated at: $BF:E9F9 SEC
// stated at: $BF:E9FA RTS
// stated at: $BF:E9FB block
// stated at: $BF:EA02 block
// stated at: $BF:EA02 CLC
// stated at: $BF:EA03 RTS
//
// precision: reconstructed
//
//   $BF:E9BC  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:E9C0  A9 41 00     LDA #$0041
//   $BF:E9C3  22 74 A5 BB  JSL $BB:A574
//   $BF:E9C7  B0 01        BCS $E9CA
//   $BF:E9C9  60           RTS
//   $BF:E9CA  A6 88        LDX $88
//   $BF:E9CC  BD 29 10     LDA $1029,X
//   $BF:E9CF  C9 53 00     CMP #$0053
//   $BF:E9D2  F0 2E        BEQ $EA02
//   $BF:E9D4  C9 56 00     CMP #$0056
//   $BF:E9D7  F0 29        BEQ $EA02
//   $BF:E9D9  C9 0A 00     CMP #$000A
//   $BF:E9DC  F0 24        BEQ $EA02
//   $BF:E9DE  C9 0E 00     CMP #$000E
//   $BF:E9E1  F0 1F        BEQ $EA02
//   $BF:E9E3  A6 82        LDX $82
//   $BF:E9E5  BD 5D 14     LDA $145D,X
//   $BF:E9E8  29 00 30     AND #$3000
//   $BF:E9EB  F0 0C        BEQ $E9F9
//   $BF:E9ED  29 00 10     AND #$1000
//   $BF:E9F0  D0 09        BNE $E9FB
//   $BF:E9F2  A5 88        LDA $88
//   $BF:E9F4  C9 04 00     CMP #$0004
//   $BF:E9F7  F0 09        BEQ $EA02
//   $BF:E9F9  38           SEC
//   $BF:E9FA  60           RTS
//   $BF:E9FB  A5 88        LDA $88
//   $BF:E9FD  C9 02 00     CMP #$0002
//   $BF:EA00  D0 F7        BNE $E9F9
//   $BF:EA02  18           CLC
//   $BF:EA03  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE9BC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE9BC_M0X0", 0xBFE9BC);

    KIT_BLOCK(0xBFE9BC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBFE9BC);                        // $BF:E9BC  JSL $BB:A4D5

    KIT_BLOCK(0xBFE9C0, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                              // $BF:E9C0  LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xBFE9C3);                                 // $BF:E9C3  JSL $BB:A574

    KIT_BLOCK(0xBFE9C7, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFE9C7, cpu->flag_c)) goto block_E9CA;         // $BF:E9C7  BCS $E9CA

    KIT_BLOCK(0xBFE9C9, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFE9C9);                                                   // $BF:E9C9  RTS

block_E9CA:
    KIT_BLOCK(0xBFE9CA, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE9CA, 0x88))); // $BF:E9CA  LDX $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE9CA, 0x1029))); // $BF:E9CC  LDA $1029,X
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0053);                             // $BF:E9CF  CMP #$0053
    if (kit_branch(cpu, 0xBFE9CA, cpu->flag_z)) goto block_EA02;         // $BF:E9D2  BEQ $EA02

    KIT_BLOCK(0xBFE9D4, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0056);                             // $BF:E9D4  CMP #$0056
    if (kit_branch(cpu, 0xBFE9D4, cpu->flag_z)) goto block_EA02;         // $BF:E9D7  BEQ $EA02

    KIT_BLOCK(0xBFE9D9, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x000A);                             // $BF:E9D9  CMP #$000A
    if (kit_branch(cpu, 0xBFE9D9, cpu->flag_z)) goto block_EA02;         // $BF:E9DC  BEQ $EA02

    KIT_BLOCK(0xBFE9DE, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x000E);                             // $BF:E9DE  CMP #$000E
    if (kit_branch(cpu, 0xBFE9DE, cpu->flag_z)) goto block_EA02;         // $BF:E9E1  BEQ $EA02

    KIT_BLOCK(0xBFE9E3, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE9E3, 0x82))); // $BF:E9E3  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE9E3, 0x145D))); // $BF:E9E5  LDA $145D,X
    kit_and16(cpu, 0x3000);                                              // $BF:E9E8  AND #$3000
    if (kit_branch(cpu, 0xBFE9E3, cpu->flag_z)) goto block_E9F9;         // $BF:E9EB  BEQ $E9F9

    KIT_BLOCK(0xBFE9ED, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x1000);                                      // $BF:E9ED  AND #$1000
    if (kit_branch(cpu, 0xBFE9ED, !cpu->flag_z)) goto block_E9FB;        // $BF:E9F0  BNE $E9FB

    KIT_BLOCK(0xBFE9F2, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE9F2, 0x88))); // $BF:E9F2  LDA $88
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0004);                             // $BF:E9F4  CMP #$0004
    if (kit_branch(cpu, 0xBFE9F2, cpu->flag_z)) goto block_EA02;         // $BF:E9F7  BEQ $EA02

block_E9F9:
    KIT_BLOCK(0xBFE9F9, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:E9F9  SEC
    KIT_RTS(0xBFE9FA);                                                   // $BF:E9FA  RTS

block_E9FB:
    KIT_BLOCK(0xBFE9FB, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE9FB, 0x88))); // $BF:E9FB  LDA $88
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0002);                             // $BF:E9FD  CMP #$0002
    if (kit_branch(cpu, 0xBFE9FB, !cpu->flag_z)) goto block_E9F9;        // $BF:EA00  BNE $E9F9

block_EA02:
    KIT_BLOCK(0xBFEA02, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:EA02  CLC
    KIT_RTS(0xBFEA03);                                                   // $BF:EA03  RTS
}
