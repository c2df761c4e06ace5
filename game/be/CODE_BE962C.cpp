// Hero landing and follow-path check, run as a per-frame routine or a
// 'jump to routine' target (reached only through the dispatch table). A
// player-driven hero (bit 15 of $1271,X clear) falls back to animation 1
// or 2 (CODE_BE9C96) once it touches the ground; in scene mode 3 a ground
// or wall contact goes to bank_BE_968E instead. A follower (bit 15 set)
// goes by the trail point it has reached: nothing while the active hero
// then had animation $17; state $36 with animation $60 when SceneMode - 3
// plus $1E0F (the SBC's carry entering the ADC) comes to $3F; a rebuilt
// follow path and animation 1 when the active hero was on the ground there
// (bit 8 of $16CD,Y).
//
// Bytes reconstructed from the routine's steps; their block, call, jump and
// return addresses fix every instruction length.
//
// free bytes: $BE:9631 $BE:965D $32 direct page, not absolute $0032 (shortest)
// free bytes: $BE:9653 $BE:966B $84 direct page, not absolute $0084 (shortest)
// free bytes: $BE:967F $82 direct page, not absolute $0082 (shortest)
// stated at: $BE:9631 block
// stated at: $BE:9638 block
// stated at: $BE:9640 RTL
// stated at: $BE:9645 RTL
// stated at: $BE:9646 block
// stated at: $BE:964E RTL
// stated at: $BE:964F block
// stated at: $BE:9653 block
// stated at: $BE:965D block
// stated at: $BE:966B block
// stated at: $BE:9675 RTL
// stated at: $BE:967A block
// stated at: $BE:967E RTL
// stated at: $BE:967F block
// stated at: $BE:968A JML Player_SetAnimation
//
// precision: reconstructed
//
//   $BE:962C  BD 71 12     LDA $1271,X
//   $BE:962F  30 22        BMI $9653
//   $BE:9631  A5 32        LDA $32
//   $BE:9633  C9 03 00     CMP #$0003
//   $BE:9636  F0 0E        BEQ $9646
//   $BE:9638  BD A5 12     LDA $12A5,X
//   $BE:963B  29 01 00     AND #$0001
//   $BE:963E  D0 01        BNE $9641
//   $BE:9640  6B           RTL
//   $BE:9641  22 96 9C BE  JSL $BE:9C96
//   $BE:9645  6B           RTL
//   $BE:9646  BD A5 12     LDA $12A5,X
//   $BE:9649  29 03 00     AND #$0003
//   $BE:964C  D0 01        BNE $964F
//   $BE:964E  6B           RTL
//   $BE:964F  5C 8E 96 BE  JML $BE:968E
//   $BE:9653  A4 84        LDY $84
//   $BE:9655  AD 21 19     LDA $1921
//   $BE:9658  C9 17 00     CMP #$0017
//   $BE:965B  F0 18        BEQ $9675
//   $BE:965D  A5 32        LDA $32
//   $BE:965F  38           SEC
//   $BE:9660  E9 03 00     SBC #$0003
//   $BE:9663  6D 0F 1E     ADC $1E0F
//   $BE:9666  C9 3F 00     CMP #$003F
//   $BE:9669  F0 14        BEQ $967F
//   $BE:966B  A4 84        LDY $84
//   $BE:966D  B9 CD 16     LDA $16CD,Y
//   $BE:9670  29 00 01     AND #$0100
//   $BE:9673  D0 01        BNE $9676
//   $BE:9675  6B           RTL
//   $BE:9676  22 72 B8 BC  JSL $BC:B872
//   $BE:967A  22 C7 A8 BE  JSL $BE:A8C7
//   $BE:967E  6B           RTL
//   $BE:967F  A6 82        LDX $82
//   $BE:9681  A9 36 00     LDA #$0036
//   $BE:9684  9D 29 10     STA $1029,X
//   $BE:9687  A9 60 00     LDA #$0060
//   $BE:968A  5C A4 80 BE  JML $BE:80A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE962C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE962C_M0X0", 0xBE962C);

    KIT_BLOCK(0xBE962C, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE962C, 0x1271))); // $BE:962C  LDA $1271,X
    if (kit_branch(cpu, 0xBE962C, cpu->flag_n)) goto block_9653;         // $BE:962F  BMI $9653

    KIT_BLOCK(0xBE9631, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9631, 0x32))); // $BE:9631  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $BE:9633  CMP #$0003
    if (kit_branch(cpu, 0xBE9631, cpu->flag_z)) goto block_9646;         // $BE:9636  BEQ $9646

    KIT_BLOCK(0xBE9638, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9638, 0x12A5))); // $BE:9638  LDA $12A5,X
    kit_and16(cpu, 0x0001);                                              // $BE:963B  AND #$0001
    if (kit_branch(cpu, 0xBE9638, !cpu->flag_z)) goto block_9641;        // $BE:963E  BNE $9641

    KIT_BLOCK(0xBE9640, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9640);                                                   // $BE:9640  RTL

block_9641:
    KIT_BLOCK(0xBE9641, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE9C96, 0xBE9641);                                 // $BE:9641  JSL $BE:9C96

    KIT_BLOCK(0xBE9645, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9645);                                                   // $BE:9645  RTL

block_9646:
    KIT_BLOCK(0xBE9646, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9646, 0x12A5))); // $BE:9646  LDA $12A5,X
    kit_and16(cpu, 0x0003);                                              // $BE:9649  AND #$0003
    if (kit_branch(cpu, 0xBE9646, !cpu->flag_z)) goto block_964F;        // $BE:964C  BNE $964F

    KIT_BLOCK(0xBE964E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE964E);                                                   // $BE:964E  RTL

block_964F:
    KIT_BLOCK(0xBE964F, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::bank_BE_968E, 0xBE964F);                                // $BE:964F  JML $BE:968E

block_9653:
    KIT_BLOCK(0xBE9653, kit_cycles(kW16, kW16, {0xA4, 0xAD, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9653, 0x84))); // $BE:9653  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921)));       // $BE:9655  LDA $1921
    kit_cmp16(cpu, 0x0017);                                              // $BE:9658  CMP #$0017
    if (kit_branch(cpu, 0xBE9653, cpu->flag_z)) goto block_9675;         // $BE:965B  BEQ $9675

    KIT_BLOCK(0xBE965D, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x6D, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE965D, 0x32))); // $BE:965D  LDA $32
    kit_sec(cpu);                                                        // $BE:965F  SEC
    kit_sbc16<kFlagC>(cpu, 0x0003);                                      // $BE:9660  SBC #$0003
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E0F)));         // $BE:9663  ADC $1E0F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x003F);                             // $BE:9666  CMP #$003F
    if (kit_branch(cpu, 0xBE965D, cpu->flag_z)) goto block_967F;         // $BE:9669  BEQ $967F

    KIT_BLOCK(0xBE966B, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE966B, 0x84))); // $BE:966B  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE966B, 0x16CD))); // $BE:966D  LDA $16CD,Y
    kit_and16(cpu, 0x0100);                                              // $BE:9670  AND #$0100
    if (kit_branch(cpu, 0xBE966B, !cpu->flag_z)) goto block_9676;        // $BE:9673  BNE $9676

block_9675:
    KIT_BLOCK(0xBE9675, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9675);                                                   // $BE:9675  RTL

block_9676:
    KIT_BLOCK(0xBE9676, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB872, 0xBE9676);                                 // $BE:9676  JSL $BC:B872

    KIT_BLOCK(0xBE967A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BEA8C7, 0xBE967A);                                 // $BE:967A  JSL $BE:A8C7

    KIT_BLOCK(0xBE967E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE967E);                                                   // $BE:967E  RTL

block_967F:
    KIT_BLOCK(0xBE967F, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE967F, 0x82))); // $BE:967F  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0036);                                    // $BE:9681  LDA #$0036
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:9684  STA $1029,X
    kit_lda16(cpu, 0x0060);                                              // $BE:9687  LDA #$0060
    KIT_JML(lbl::Player_SetAnimation, 0xBE968A);                         // $BE:968A  JML $BE:80A4
}
