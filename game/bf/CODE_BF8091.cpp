// Active-hero and attribute sprite walks (A = SpritePassFlags AND $1A). Bit 3
// clear: runs the active hero (its offset kept in $1923) and every type-$45
// sprite. Bit 3 set: runs every sprite whose type attribute has bit 7 set
// (bit 15 of the word at $BF:8178 + 4 x type) except the active hero, entering
// the dispatch with X already formed. Both jump to the pass end.
//
// Bytes assembled from the routine's steps; they fit its block and call-site
// addresses.
//
// free bytes: $BF:80AF $BF:80B5 $BF:80D5 $BF:80E4 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:8091 block
// stated at: $BF:8091 AND
// stated at: $BF:8096 block
// stated at: $BF:8096 JSL Player_GetIndexOffset_Far
// stated at: $BF:809A block
// stated at: $BF:80A0 block
// stated at: $BF:80A5 block
// stated at: $BF:80AA block
// stated at: $BF:80AF block
// stated at: $BF:80B1 JSL CODE_BF8087
// stated at: $BF:80B5 block
// stated at: $BF:80B7 block
// stated at: $BF:80BE block
// stated at: $BF:80C1 block
// stated at: $BF:80C1 JSL Player_GetIndexOffset_Far
// stated at: $BF:80C5 block
// stated at: $BF:80CB block
// stated at: $BF:80D0 block
// stated at: $BF:80D5 block
// stated at: $BF:80E0 block
// stated at: $BF:80E0 JSL CODE_BF808A
// stated at: $BF:80E4 block
// stated at: $BF:80E6 block
// stated at: $BF:80ED block
//
// precision: reconstructed
//
//   $BF:8091  29 08 00     AND #$0008
//   $BF:8094  D0 2B        BNE $80C1
//   $BF:8096  22 9C 9B 80  JSL $80:9B9C
//   $BF:809A  8C 23 19     STY $1923
//   $BF:809D  A2 02 00     LDX #$0002
//   $BF:80A0  BD 45 0D     LDA $0D45,X
//   $BF:80A3  F0 12        BEQ $80B7
//   $BF:80A5  C9 45 00     CMP #$0045
//   $BF:80A8  F0 05        BEQ $80AF
//   $BF:80AA  EC 23 19     CPX $1923
//   $BF:80AD  D0 08        BNE $80B7
//   $BF:80AF  86 82        STX $82
//   $BF:80B1  22 87 80 BF  JSL $BF:8087
//   $BF:80B5  A6 82        LDX $82
//   $BF:80B7  E8           INX
//   $BF:80B8  E8           INX
//   $BF:80B9  E0 34 00     CPX #$0034
//   $BF:80BC  90 E2        BCC $80A0
//   $BF:80BE  4C 3C 80     JMP $803C
//   $BF:80C1  22 9C 9B 80  JSL $80:9B9C
//   $BF:80C5  8C 23 19     STY $1923
//   $BF:80C8  A2 02 00     LDX #$0002
//   $BF:80CB  BD 45 0D     LDA $0D45,X
//   $BF:80CE  F0 16        BEQ $80E6
//   $BF:80D0  EC 23 19     CPX $1923
//   $BF:80D3  F0 11        BEQ $80E6
//   $BF:80D5  86 82        STX $82
//   $BF:80D7  0A           ASL A
//   $BF:80D8  0A           ASL A
//   $BF:80D9  AA           TAX
//   $BF:80DA  BF 78 81 BF  LDA $BF:8178,X
//   $BF:80DE  10 04        BPL $80E4
//   $BF:80E0  22 8A 80 BF  JSL $BF:808A
//   $BF:80E4  A6 82        LDX $82
//   $BF:80E6  E8           INX
//   $BF:80E7  E8           INX
//   $BF:80E8  E0 34 00     CPX #$0034
//   $BF:80EB  90 DE        BCC $80CB
//   $BF:80ED  4C 3C 80     JMP $803C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8091_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8091_M0X0", 0xBF8091);

    KIT_BLOCK(0xBF8091, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16(cpu, 0x0008);                                              // $BF:8091  AND #$0008
    if (kit_branch(cpu, 0xBF8091, !cpu->flag_z)) goto block_80C1;        // $BF:8094  BNE $80C1

    KIT_BLOCK(0xBF8096, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBF8096);                   // $BF:8096  JSL $80:9B9C

    KIT_BLOCK(0xBF809A, kit_cycles(kW16, kW16, {0x8C, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x1923), cpu->y);                         // $BF:809A  STY $1923
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $BF:809D  LDX #$0002

block_80A0:
    KIT_BLOCK(0xBF80A0, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF80A0, 0x0D45))); // $BF:80A0  LDA $0D45,X
    if (kit_branch(cpu, 0xBF80A0, cpu->flag_z)) goto block_80B7;         // $BF:80A3  BEQ $80B7

    KIT_BLOCK(0xBF80A5, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0045);                                              // $BF:80A5  CMP #$0045
    if (kit_branch(cpu, 0xBF80A5, cpu->flag_z)) goto block_80AF;         // $BF:80A8  BEQ $80AF

    KIT_BLOCK(0xBF80AA, kit_cycles(kW16, kW16, {0xEC, 0xD0}));
    kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1923)));                 // $BF:80AA  CPX $1923
    if (kit_branch(cpu, 0xBF80AA, !cpu->flag_z)) goto block_80B7;        // $BF:80AD  BNE $80B7

block_80AF:
    KIT_BLOCK(0xBF80AF, kit_cycles(kW16, kW16, {0x86, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF80AF, 0x82), cpu->x);                // $BF:80AF  STX $82
    KIT_JSL(lbl::CODE_BF8087, 0xBF80B1);                                 // $BF:80B1  JSL $BF:8087

    KIT_BLOCK(0xBF80B5, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF80B5, 0x82))); // $BF:80B5  LDX $82

block_80B7:
    KIT_BLOCK(0xBF80B7, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                            // $BF:80B7  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:80B8  INX
    kit_cpx16(cpu, 0x0034);                                              // $BF:80B9  CPX #$0034
    if (kit_branch(cpu, 0xBF80B7, !cpu->flag_c)) goto block_80A0;        // $BF:80BC  BCC $80A0

    KIT_BLOCK(0xBF80BE, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BF803C, 0xBF80BE);                                 // $BF:80BE  JMP $803C

block_80C1:
    KIT_BLOCK(0xBF80C1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBF80C1);                   // $BF:80C1  JSL $80:9B9C

    KIT_BLOCK(0xBF80C5, kit_cycles(kW16, kW16, {0x8C, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x1923), cpu->y);                         // $BF:80C5  STY $1923
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $BF:80C8  LDX #$0002

block_80CB:
    KIT_BLOCK(0xBF80CB, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF80CB, 0x0D45))); // $BF:80CB  LDA $0D45,X
    if (kit_branch(cpu, 0xBF80CB, cpu->flag_z)) goto block_80E6;         // $BF:80CE  BEQ $80E6

    KIT_BLOCK(0xBF80D0, kit_cycles(kW16, kW16, {0xEC, 0xF0}));
    kit_cpx16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1923)));         // $BF:80D0  CPX $1923
    if (kit_branch(cpu, 0xBF80D0, cpu->flag_z)) goto block_80E6;         // $BF:80D3  BEQ $80E6

    KIT_BLOCK(0xBF80D5, kit_cycles(kW16, kW16, {0x86, 0x0A, 0x0A, 0xAA, 0xBF, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF80D5, 0x82), cpu->x);                // $BF:80D5  STX $82
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:80D7  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:80D8  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BF:80D9  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBF8178)));            // $BF:80DA  LDA $BF:8178,X
    if (kit_branch(cpu, 0xBF80D5, !cpu->flag_n)) goto block_80E4;        // $BF:80DE  BPL $80E4

    KIT_BLOCK(0xBF80E0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF808A, 0xBF80E0);                                 // $BF:80E0  JSL $BF:808A

block_80E4:
    KIT_BLOCK(0xBF80E4, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF80E4, 0x82))); // $BF:80E4  LDX $82

block_80E6:
    KIT_BLOCK(0xBF80E6, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                            // $BF:80E6  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:80E7  INX
    kit_cpx16(cpu, 0x0034);                                              // $BF:80E8  CPX #$0034
    if (kit_branch(cpu, 0xBF80E6, !cpu->flag_c)) goto block_80CB;        // $BF:80EB  BCC $80CB

    KIT_BLOCK(0xBF80ED, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BF803C, 0xBF80ED);                                 // $BF:80ED  JMP $803C
}
