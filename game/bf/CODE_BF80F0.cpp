// Slot eviction: among the occupied main slots 6..$32 finds the one whose
// type has the smallest despawn priority (bits 0-5 of the type's attribute
// word; the lowest offset wins a tie) and despawns it, unless that priority
// is exactly $30. CurrentSpriteSlot, HeroIndex and SpawnedSpriteSlot are kept
// across the despawn. DP $4C, $4E and $50 hold the search's scratch values.
// Carry clear, DB = $BF on return.
//
// Bytes assembled from the routine's steps; they fit its block and call-site
// addresses.
//
// precision: instruction
//
//   $BF:80F0  4B           PHK
//   $BF:80F1  AB           PLB
//   $BF:80F2  A9 7F 00     LDA #$007F
//   $BF:80F5  85 4C        STA $4C
//   $BF:80F7  64 4E        STZ $4E
//   $BF:80F9  A2 06 00     LDX #$0006
//   $BF:80FC  BD 45 0D     LDA $0D45,X
//   $BF:80FF  F0 18        BEQ $8119
//   $BF:8101  86 50        STX $50
//   $BF:8103  0A           ASL A
//   $BF:8104  0A           ASL A
//   $BF:8105  AA           TAX
//   $BF:8106  BF 79 81 BF  LDA $BF:8179,X
//   $BF:810A  29 3F 00     AND #$003F
//   $BF:810D  C5 4C        CMP $4C
//   $BF:810F  10 06        BPL $8117
//   $BF:8111  85 4C        STA $4C
//   $BF:8113  A5 50        LDA $50
//   $BF:8115  85 4E        STA $4E
//   $BF:8117  A6 50        LDX $50
//   $BF:8119  E8           INX
//   $BF:811A  E8           INX
//   $BF:811B  E0 34 00     CPX #$0034
//   $BF:811E  90 DC        BCC $80FC
//   $BF:8120  A5 4E        LDA $4E
//   $BF:8122  F0 22        BEQ $8146
//   $BF:8124  AA           TAX
//   $BF:8125  A5 4C        LDA $4C
//   $BF:8127  C9 30 00     CMP #$0030
//   $BF:812A  F0 1A        BEQ $8146
//   $BF:812C  A5 82        LDA $82
//   $BF:812E  48           PHA
//   $BF:812F  A5 84        LDA $84
//   $BF:8131  48           PHA
//   $BF:8132  A5 86        LDA $86
//   $BF:8134  48           PHA
//   $BF:8135  86 82        STX $82
//   $BF:8137  22 76 F4 BD  JSL $BD:F476
//   $BF:813B  68           PLA
//   $BF:813C  85 86        STA $86
//   $BF:813E  68           PLA
//   $BF:813F  85 84        STA $84
//   $BF:8141  68           PLA
//   $BF:8142  85 82        STA $82
//   $BF:8144  18           CLC
//   $BF:8145  60           RTS
//   $BF:8146  18           CLC
//   $BF:8147  60           RTS
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"

int CODE_BF80F0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF80F0_M0X0", 0xBF80F0);

    KIT_BLOCK(0xBF80F0, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA9, 0x85, 0x64, 0xA2}));
    kit_phk(cpu);  // PHK
    kit_plb(cpu);  // PLB
    kit_lda16(cpu, 0x007F);  // LDA #$007F
    kit_charge_dp(cpu, 0xBF80F0);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);  // STA $4C
    kit_charge_dp(cpu, 0xBF80F0);
    kit_wr16(cpu, kit_dp(cpu, 0x4E), 0);  // STZ $4E
    kit_ldx16(cpu, 0x0006);  // LDX #$0006

block_80FC:
    KIT_BLOCK(0xBF80FC, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_charge_page_cross(cpu, 0xBF80FC, 0x0D45, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0D45)));  // LDA $0D45,X
    if (cpu->flag_z) {  // BEQ $8119
        kit_charge_branch(cpu, 0xBF80FC);
        goto block_8119;
    }

    KIT_BLOCK(0xBF8101, kit_cycles(kW16, kW16, {0x86, 0x0A, 0x0A, 0xAA, 0xBF, 0x29, 0xC5, 0x10}));
    kit_charge_dp(cpu, 0xBF8101);
    kit_wr16(cpu, kit_dp(cpu, 0x50), cpu->x);  // STX $50
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_tax16(cpu);  // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBF8179)));  // LDA $BF:8179,X
    kit_and16(cpu, 0x003F);  // AND #$003F
    kit_charge_dp(cpu, 0xBF8101);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPointer)));  // CMP $4C
    if (!cpu->flag_n) {  // BPL $8117
        kit_charge_branch(cpu, 0xBF8101);
        goto block_8117;
    }

    KIT_BLOCK(0xBF8111, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x85}));
    kit_charge_dp(cpu, 0xBF8111);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);  // STA $4C
    kit_charge_dp(cpu, 0xBF8111);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x50)));  // LDA $50
    kit_charge_dp(cpu, 0xBF8111);
    kit_wr16(cpu, kit_dp(cpu, 0x4E), cpu->a);  // STA $4E

block_8117:
    KIT_BLOCK(0xBF8117, kit_cycles(kW16, kW16, {0xA6}));
    kit_charge_dp(cpu, 0xBF8117);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x50)));  // LDX $50

block_8119:
    KIT_BLOCK(0xBF8119, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_cpx16(cpu, 0x0034);  // CPX #$0034
    if (!cpu->flag_c) {  // BCC $80FC
        kit_charge_branch(cpu, 0xBF8119);
        goto block_80FC;
    }

    KIT_BLOCK(0xBF8120, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_charge_dp(cpu, 0xBF8120);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4E)));  // LDA $4E
    if (cpu->flag_z) {  // BEQ $8146
        kit_charge_branch(cpu, 0xBF8120);
        goto block_8146;
    }

    KIT_BLOCK(0xBF8124, kit_cycles(kW16, kW16, {0xAA, 0xA5, 0xC9, 0xF0}));
    kit_tax16(cpu);  // TAX
    kit_charge_dp(cpu, 0xBF8124);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPointer)));  // LDA $4C
    kit_cmp16(cpu, 0x0030);  // CMP #$0030
    if (cpu->flag_z) {  // BEQ $8146
        kit_charge_branch(cpu, 0xBF8124);
        goto block_8146;
    }

    KIT_BLOCK(0xBF812C, kit_cycles(kW16, kW16, {0xA5, 0x48, 0xA5, 0x48, 0xA5, 0x48, 0x86, 0x22}));
    kit_charge_dp(cpu, 0xBF812C);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));  // LDA $82
    kit_pha16(cpu);  // PHA
    kit_charge_dp(cpu, 0xBF812C);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::HeroIndex)));  // LDA $84
    kit_pha16(cpu);  // PHA
    kit_charge_dp(cpu, 0xBF812C);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::SpawnedSpriteSlot)));  // LDA $86
    kit_pha16(cpu);  // PHA
    kit_charge_dp(cpu, 0xBF812C);
    kit_wr16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot), cpu->x);  // STX $82
    KIT_JSL(lbl::Sprite_Despawn, 0xBF8137);  // JSL $BD:F476

    KIT_BLOCK(0xBF813B, kit_cycles(kW16, kW16, {0x68, 0x85, 0x68, 0x85, 0x68, 0x85, 0x18, 0x60}));
    kit_pla16(cpu);  // PLA
    kit_charge_dp(cpu, 0xBF813B);
    kit_wr16(cpu, kit_dp(cpu, wram::SpawnedSpriteSlot), cpu->a);  // STA $86
    kit_pla16(cpu);  // PLA
    kit_charge_dp(cpu, 0xBF813B);
    kit_wr16(cpu, kit_dp(cpu, wram::HeroIndex), cpu->a);  // STA $84
    kit_pla16(cpu);  // PLA
    kit_charge_dp(cpu, 0xBF813B);
    kit_wr16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot), cpu->a);  // STA $82
    kit_clc(cpu);  // CLC
    KIT_RTS(0xBF8145);  // RTS

block_8146:
    KIT_BLOCK(0xBF8146, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);  // CLC
    KIT_RTS(0xBF8147);  // RTS
}
