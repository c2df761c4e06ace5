// Active-hero and attribute sprite walks (A = SpritePassFlags AND $1A). Bit 3
// clear: runs the active hero (its offset kept in $1923) and every type-$45
// sprite. Bit 3 set: runs every sprite whose type attribute has bit 7 set
// (bit 15 of the word at $BF:8178 + 4 x type) except the active hero, entering
// the dispatch with X already formed. Both jump to the pass end.
//
// Bytes assembled from the routine's steps; they fit its block and call-site
// addresses.
//
// precision: instruction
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
#include "wram/shared.h"

int CODE_BF8091_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8091_M0X0", 0xBF8091);

    KIT_BLOCK(0xBF8091, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16(cpu, 0x0008);  // AND #$0008
    if (!cpu->flag_z) {  // BNE $80C1
        kit_charge_branch(cpu, 0xBF8091);
        goto block_80C1;
    }

    KIT_BLOCK(0xBF8096, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBF8096);  // JSL $80:9B9C

    KIT_BLOCK(0xBF809A, kit_cycles(kW16, kW16, {0x8C, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x1923), cpu->y);  // STY $1923
    kit_ldx16(cpu, 0x0002);  // LDX #$0002

block_80A0:
    KIT_BLOCK(0xBF80A0, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_charge_page_cross(cpu, 0xBF80A0, 0x0D45, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0D45)));  // LDA $0D45,X
    if (cpu->flag_z) {  // BEQ $80B7
        kit_charge_branch(cpu, 0xBF80A0);
        goto block_80B7;
    }

    KIT_BLOCK(0xBF80A5, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0045);  // CMP #$0045
    if (cpu->flag_z) {  // BEQ $80AF
        kit_charge_branch(cpu, 0xBF80A5);
        goto block_80AF;
    }

    KIT_BLOCK(0xBF80AA, kit_cycles(kW16, kW16, {0xEC, 0xD0}));
    kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1923)));  // CPX $1923
    if (!cpu->flag_z) {  // BNE $80B7
        kit_charge_branch(cpu, 0xBF80AA);
        goto block_80B7;
    }

block_80AF:
    KIT_BLOCK(0xBF80AF, kit_cycles(kW16, kW16, {0x86, 0x22}));
    kit_charge_dp(cpu, 0xBF80AF);
    kit_wr16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot), cpu->x);  // STX $82
    KIT_JSL(lbl::CODE_BF8087, 0xBF80B1);  // JSL $BF:8087

    KIT_BLOCK(0xBF80B5, kit_cycles(kW16, kW16, {0xA6}));
    kit_charge_dp(cpu, 0xBF80B5);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));  // LDX $82

block_80B7:
    KIT_BLOCK(0xBF80B7, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_cpx16(cpu, 0x0034);  // CPX #$0034
    if (!cpu->flag_c) {  // BCC $80A0
        kit_charge_branch(cpu, 0xBF80B7);
        goto block_80A0;
    }

    KIT_BLOCK(0xBF80BE, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BF803C, 0xBF80BE);  // JMP $803C

block_80C1:
    KIT_BLOCK(0xBF80C1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBF80C1);  // JSL $80:9B9C

    KIT_BLOCK(0xBF80C5, kit_cycles(kW16, kW16, {0x8C, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x1923), cpu->y);  // STY $1923
    kit_ldx16(cpu, 0x0002);  // LDX #$0002

block_80CB:
    KIT_BLOCK(0xBF80CB, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_charge_page_cross(cpu, 0xBF80CB, 0x0D45, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0D45)));  // LDA $0D45,X
    if (cpu->flag_z) {  // BEQ $80E6
        kit_charge_branch(cpu, 0xBF80CB);
        goto block_80E6;
    }

    KIT_BLOCK(0xBF80D0, kit_cycles(kW16, kW16, {0xEC, 0xF0}));
    kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1923)));  // CPX $1923
    if (cpu->flag_z) {  // BEQ $80E6
        kit_charge_branch(cpu, 0xBF80D0);
        goto block_80E6;
    }

    KIT_BLOCK(0xBF80D5, kit_cycles(kW16, kW16, {0x86, 0x0A, 0x0A, 0xAA, 0xBF, 0x10}));
    kit_charge_dp(cpu, 0xBF80D5);
    kit_wr16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot), cpu->x);  // STX $82
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_tax16(cpu);  // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBF8178)));  // LDA $BF:8178,X
    if (!cpu->flag_n) {  // BPL $80E4
        kit_charge_branch(cpu, 0xBF80D5);
        goto block_80E4;
    }

    KIT_BLOCK(0xBF80E0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF808A, 0xBF80E0);  // JSL $BF:808A

block_80E4:
    KIT_BLOCK(0xBF80E4, kit_cycles(kW16, kW16, {0xA6}));
    kit_charge_dp(cpu, 0xBF80E4);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));  // LDX $82

block_80E6:
    KIT_BLOCK(0xBF80E6, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_cpx16(cpu, 0x0034);  // CPX #$0034
    if (!cpu->flag_c) {  // BCC $80CB
        kit_charge_branch(cpu, 0xBF80E6);
        goto block_80CB;
    }

    KIT_BLOCK(0xBF80ED, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BF803C, 0xBF80ED);  // JMP $803C
}
