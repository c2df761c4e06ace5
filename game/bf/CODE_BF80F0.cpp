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
// extent: $BF:80F0-$8147, the routine's stated addresses
// free bytes: $BF:80F5 $BF:810D $BF:8111 $BF:8125 $4C direct page, not absolute $004C (shortest)
// free bytes: $BF:80F7 $BF:8115 $BF:8120 $4E direct page, not absolute $004E (shortest)
// free bytes: $BF:8101 $BF:8113 $BF:8117 $50 direct page, not absolute $0050 (shortest)
// free bytes: $BF:812C $BF:8135 $BF:8142 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:812F $BF:813F $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:8132 $BF:813C $86 direct page, not absolute $0086 (shortest)
// stated at: $BF:80F0 block
// stated at: $BF:80FC block
// stated at: $BF:8101 block
// stated at: $BF:8111 block
// stated at: $BF:8117 block
// stated at: $BF:8119 block
// stated at: $BF:8120 block
// stated at: $BF:8124 block
// stated at: $BF:812C block
// stated at: $BF:8137 JSL Sprite_Despawn
// stated at: $BF:813B block
// stated at: $BF:8145 RTS
// stated at: $BF:8146 block
// stated at: $BF:8147 RTS
//
// precision: reconstructed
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

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF80F0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF80F0_M0X0", 0xBF80F0);

    KIT_BLOCK(0xBF80F0, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA9, 0x85, 0x64, 0xA2}));
    kit_phk(cpu);                                                        // $BF:80F0  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BF:80F1  PLB
    kit_lda16<kNoFlags>(cpu, 0x007F);                                    // $BF:80F2  LDA #$007F
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF80F0, 0x4C), cpu->a);                // $BF:80F5  STA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF80F0, 0x4E), 0);                     // $BF:80F7  STZ $4E
    kit_ldx16<kNoFlags>(cpu, 0x0006);                                    // $BF:80F9  LDX #$0006

block_80FC:
    KIT_BLOCK(0xBF80FC, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF80FC, 0x0D45))); // $BF:80FC  LDA $0D45,X
    if (kit_branch(cpu, 0xBF80FC, cpu->flag_z)) goto block_8119;         // $BF:80FF  BEQ $8119

    KIT_BLOCK(0xBF8101, kit_cycles(kW16, kW16, {0x86, 0x0A, 0x0A, 0xAA, 0xBF, 0x29, 0xC5, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8101, 0x50), cpu->x);                // $BF:8101  STX $50
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:8103  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:8104  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BF:8105  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBF8179)));  // $BF:8106  LDA $BF:8179,X
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BF:810A  AND #$003F
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8101, 0x4C))); // $BF:810D  CMP $4C
    if (kit_branch(cpu, 0xBF8101, !cpu->flag_n)) goto block_8117;        // $BF:810F  BPL $8117

    KIT_BLOCK(0xBF8111, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8111, 0x4C), cpu->a);                // $BF:8111  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8111, 0x50))); // $BF:8113  LDA $50
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8111, 0x4E), cpu->a);                // $BF:8115  STA $4E

block_8117:
    KIT_BLOCK(0xBF8117, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8117, 0x50))); // $BF:8117  LDX $50

block_8119:
    KIT_BLOCK(0xBF8119, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                            // $BF:8119  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:811A  INX
    kit_cpx16<kFlagC>(cpu, 0x0034);                                      // $BF:811B  CPX #$0034
    if (kit_branch(cpu, 0xBF8119, !cpu->flag_c)) goto block_80FC;        // $BF:811E  BCC $80FC

    KIT_BLOCK(0xBF8120, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8120, 0x4E)));        // $BF:8120  LDA $4E
    if (kit_branch(cpu, 0xBF8120, cpu->flag_z)) goto block_8146;         // $BF:8122  BEQ $8146

    KIT_BLOCK(0xBF8124, kit_cycles(kW16, kW16, {0xAA, 0xA5, 0xC9, 0xF0}));
    kit_tax16<kNoFlags>(cpu);                                            // $BF:8124  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8124, 0x4C))); // $BF:8125  LDA $4C
    kit_cmp16(cpu, 0x0030);                                              // $BF:8127  CMP #$0030
    if (kit_branch(cpu, 0xBF8124, cpu->flag_z)) goto block_8146;         // $BF:812A  BEQ $8146

    KIT_BLOCK(0xBF812C, kit_cycles(kW16, kW16, {0xA5, 0x48, 0xA5, 0x48, 0xA5, 0x48, 0x86, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF812C, 0x82))); // $BF:812C  LDA $82
    kit_pha16(cpu);                                                      // $BF:812E  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF812C, 0x84))); // $BF:812F  LDA $84
    kit_pha16(cpu);                                                      // $BF:8131  PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF812C, 0x86)));        // $BF:8132  LDA $86
    kit_pha16(cpu);                                                      // $BF:8134  PHA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF812C, 0x82), cpu->x);                // $BF:8135  STX $82
    KIT_JSL(lbl::Sprite_Despawn, 0xBF8137);                              // $BF:8137  JSL $BD:F476

    KIT_BLOCK(0xBF813B, kit_cycles(kW16, kW16, {0x68, 0x85, 0x68, 0x85, 0x68, 0x85, 0x18, 0x60}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:813B  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF813B, 0x86), cpu->a);                // $BF:813C  STA $86
    kit_pla16<kNoFlags>(cpu);                                            // $BF:813E  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF813B, 0x84), cpu->a);                // $BF:813F  STA $84
    kit_pla16(cpu);                                                      // $BF:8141  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF813B, 0x82), cpu->a);                // $BF:8142  STA $82
    kit_clc(cpu);                                                        // $BF:8144  CLC
    KIT_RTS(0xBF8145);                                                   // $BF:8145  RTS

block_8146:
    KIT_BLOCK(0xBF8146, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:8146  CLC
    KIT_RTS(0xBF8147);                                                   // $BF:8147  RTS
}
