// Next screen after a level: settles ReturnEntranceNumber (the current
// entrance when none is set; 235 becomes 236) and goes on to the screen
// set-up through CODE_80E165 for the entrances 104 and 230-237 except 234,
// otherwise through CODE_80E1F8. All compares are 16-bit.
//
//   $80:817B  LDA $40          A5 40        $80:8197  CMP #$00E9       C9 E9 00
//   $80:817D  BNE $8183        D0 04        $80:819A  BEQ $81B3        F0 17
//   $80:817F  LDA $3E          A5 3E        $80:819C  CMP #$00EC       C9 EC 00
//   $80:8181  STA $40          85 40        $80:819F  BEQ $81B3        F0 12
//   $80:8183  CMP #$00EB       C9 EB 00     $80:81A1  CMP #$00ED       C9 ED 00
//   $80:8186  BEQ $81AE        F0 26        $80:81A4  BEQ $81B3        F0 0D
//   $80:8188  CMP #$00E6       C9 E6 00     $80:81A6  CMP #$0068       C9 68 00
//   $80:818B  BEQ $81B3        F0 26        $80:81A9  BEQ $81B3        F0 08
//   $80:818D  CMP #$00E7       C9 E7 00     $80:81AB  JMP $E1F8        4C F8 E1
//   $80:8190  BEQ $81B3        F0 21        $80:81AE  LDA #$00EC       A9 EC 00
//   $80:8192  CMP #$00E8       C9 E8 00     $80:81B1  STA $40          85 40
//   $80:8195  BEQ $81B3        F0 1C        $80:81B3  JMP $E165        4C 65 E1
#include "recomp_labels.h"
#include "wram_names.h"

int CODE_80817B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80817B_M0X0", 0x80817B);

    KIT_BLOCK(0x80817B, kit_cycles(kW16, kW16, {0xA5, 0xD0}));
    kit_charge_dp(cpu, 0x80817B);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ReturnEntranceNumber))); // LDA $40
    if (!cpu->flag_z) {                                                      // BNE $8183
        kit_charge_branch(cpu, 0x80817B);
        goto block_8183;
    }

    KIT_BLOCK(0x80817F, kit_cycles(kW16, kW16, {0xA5, 0x85}));
    kit_charge_dp(cpu, 0x80817F);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber)));  // LDA $3E
    kit_charge_dp(cpu, 0x80817F);
    kit_wr16(cpu, kit_dp(cpu, wram::ReturnEntranceNumber), cpu->a);    // STA $40

block_8183:
    KIT_BLOCK(0x808183, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x00EB); // CMP #$00EB
    if (cpu->flag_z) {      // BEQ $81AE
        kit_charge_branch(cpu, 0x808183);
        goto block_81AE;
    }

    // CMP #imm; BEQ $81B3 for the entrances that go straight to the set-up.
#define NEXT_SCREEN_TEST(block, value)                                                                      \
    KIT_BLOCK(block, kit_cycles(kW16, kW16, {0xC9, 0xF0}));                                                 \
    kit_cmp16(cpu, value);                                                                                  \
    if (cpu->flag_z) {                                                                                      \
        kit_charge_branch(cpu, block);                                                                      \
        goto block_81B3;                                                                                    \
    }
    NEXT_SCREEN_TEST(0x808188, 0x00E6)
    NEXT_SCREEN_TEST(0x80818D, 0x00E7)
    NEXT_SCREEN_TEST(0x808192, 0x00E8)
    NEXT_SCREEN_TEST(0x808197, 0x00E9)
    NEXT_SCREEN_TEST(0x80819C, 0x00EC)
    NEXT_SCREEN_TEST(0x8081A1, 0x00ED)
    NEXT_SCREEN_TEST(0x8081A6, 0x0068)
#undef NEXT_SCREEN_TEST

    KIT_BLOCK(0x8081AB, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80E1F8, 0x8081AB); // JMP $E1F8

block_81AE:
    KIT_BLOCK(0x8081AE, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16(cpu, 0x00EC);                                         // LDA #$00EC
    kit_charge_dp(cpu, 0x8081AE);
    kit_wr16(cpu, kit_dp(cpu, wram::ReturnEntranceNumber), cpu->a); // STA $40

block_81B3:
    KIT_BLOCK(0x8081B3, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80E165, 0x8081B3); // JMP $E165
}
