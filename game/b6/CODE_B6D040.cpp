// Respawn lanes and completion wait (Y = the controller). Lane A (child ChildLink2, script
// ChildLink4, countdown MinigameParam, CODE_B6D24E) and then lane B (child ChildLink3, script
// ChildLink5, countdown MinigameItemList, CODE_B6D261): a lane whose child is gone (CODE_B6D0C9)
// reloads a countdown of 0 from MinigameRespawnDelay, counts it down and at 0 spawns; a new child
// in the other lane's recorded slot clears that link (the comparison keeps the spawn's carry); a
// failed spawn sets the countdown back to 1, a successful one adds the effect and the sound
// (CODE_B6D0D7). Then the completion wait of CODE_B6D023. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D0C9) fixes their length.
// free bytes: $B6:D060-$D061 LDA $86 direct page (shortest)
// free bytes: $B6:D070-$D071 BRA $D075 over JMP (shortest)
// free bytes: $B6:D075-$D076 LDX $82 direct page (shortest)
// free bytes: $B6:D096-$D097 LDA $86 direct page (shortest)
// free bytes: $B6:D0A6-$D0A7 BRA $D0AB over JMP (shortest)
// free bytes: $B6:D0AB-$D0AC LDX $82 direct page (shortest)
// free bytes: $B6:D0BE-$D0BF LDX $82 direct page (shortest)
// free bytes: $B6:D0C0-$D0C1 LDA $86 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D040  BB           TYX
//   $B6:D041  BC E9 13     LDY $13E9,X
//   $B6:D044  20 C9 D0     JSR $D0C9
//   $B6:D047  90 2C        BCC $D075
//   $B6:D049  BD F9 14     LDA $14F9,X
//   $B6:D04C  D0 06        BNE $D054
//   $B6:D04E  BD 31 16     LDA $1631,X
//   $B6:D051  9D F9 14     STA $14F9,X
//   $B6:D054  DE F9 14     DEC $14F9,X
//   $B6:D057  D0 1C        BNE $D075
//   $B6:D059  BC 91 14     LDY $1491,X
//   $B6:D05C  20 4E D2     JSR $D24E
//   $B6:D05F  08           PHP
//   $B6:D060  A5 86        LDA $86
//   $B6:D062  DD 5D 14     CMP $145D,X
//   $B6:D065  D0 03        BNE $D06A
//   $B6:D067  9E 5D 14     STZ $145D,X
//   $B6:D06A  28           PLP
//   $B6:D06B  B0 05        BCS $D072
//   $B6:D06D  20 D7 D0     JSR $D0D7
//   $B6:D070  80 03        BRA $D075
//   $B6:D072  FE F9 14     INC $14F9,X
//   $B6:D075  A6 82        LDX $82
//   $B6:D077  BC 5D 14     LDY $145D,X
//   $B6:D07A  20 C9 D0     JSR $D0C9
//   $B6:D07D  90 2C        BCC $D0AB
//   $B6:D07F  BD D1 10     LDA $10D1,X
//   $B6:D082  D0 06        BNE $D08A
//   $B6:D084  BD 31 16     LDA $1631,X
//   $B6:D087  9D D1 10     STA $10D1,X
//   $B6:D08A  DE D1 10     DEC $10D1,X
//   $B6:D08D  D0 1C        BNE $D0AB
//   $B6:D08F  BC C5 14     LDY $14C5,X
//   $B6:D092  20 61 D2     JSR $D261
//   $B6:D095  08           PHP
//   $B6:D096  A5 86        LDA $86
//   $B6:D098  DD E9 13     CMP $13E9,X
//   $B6:D09B  D0 03        BNE $D0A0
//   $B6:D09D  9E E9 13     STZ $13E9,X
//   $B6:D0A0  28           PLP
//   $B6:D0A1  B0 05        BCS $D0A8
//   $B6:D0A3  20 D7 D0     JSR $D0D7
//   $B6:D0A6  80 03        BRA $D0AB
//   $B6:D0A8  FE D1 10     INC $10D1,X
//   $B6:D0AB  A6 82        LDX $82
//   $B6:D0AD  BC 75 13     LDY $1375,X
//   $B6:D0B0  B9 29 10     LDA $1029,Y
//   $B6:D0B3  C9 04 00     CMP #$0004
//   $B6:D0B6  D0 10        BNE $D0C8
//   $B6:D0B8  FE 29 10     INC $1029,X
//   $B6:D0BB  20 B6 E7     JSR $E7B6
//   $B6:D0BE  A6 82        LDX $82
//   $B6:D0C0  A5 86        LDA $86
//   $B6:D0C2  9D 75 13     STA $1375,X
//   $B6:D0C5  9E E9 13     STZ $13E9,X
//   $B6:D0C8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D040_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D040_M0X0", 0xB6D040);

    KIT_BLOCK(0xB6D040, kit_cycles(kW16, kW16, {0xBB, 0xBC, 0x20}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:D040  TYX
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D040, 0x13E9)));  // $B6:D041  LDY $13E9,X
    KIT_JSR(lbl::CODE_B6D0C9, 0xB6D044);                                 // $B6:D044  JSR $D0C9

    KIT_BLOCK(0xB6D047, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6D047, !cpu->flag_c)) goto block_D075;        // $B6:D047  BCC $D075

    KIT_BLOCK(0xB6D049, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D049, 0x14F9))); // $B6:D049  LDA $14F9,X
    if (kit_branch(cpu, 0xB6D049, !cpu->flag_z)) goto block_D054;        // $B6:D04C  BNE $D054

    KIT_BLOCK(0xB6D04E, kit_cycles(kW16, kW16, {0xBD, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D04E, 0x1631))); // $B6:D04E  LDA $1631,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:D051  STA $14F9,X

block_D054:
    KIT_BLOCK(0xB6D054, kit_cycles(kW16, kW16, {0xDE, 0xD0}));
    kit_dec16<kFlagZ>(cpu, kit_abs_x(cpu, 0x14F9));                      // $B6:D054  DEC $14F9,X
    if (kit_branch(cpu, 0xB6D054, !cpu->flag_z)) goto block_D075;        // $B6:D057  BNE $D075

    KIT_BLOCK(0xB6D059, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D059, 0x1491)));  // $B6:D059  LDY $1491,X
    KIT_JSR(lbl::CODE_B6D24E, 0xB6D05C);                                 // $B6:D05C  JSR $D24E

    KIT_BLOCK(0xB6D05F, kit_cycles(kW16, kW16, {0x08, 0xA5, 0xDD, 0xD0}));
    kit_php(cpu);                                                        // $B6:D05F  PHP
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D05F, 0x86))); // $B6:D060  LDA $86
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D05F, 0x145D)));  // $B6:D062  CMP $145D,X
    if (kit_branch(cpu, 0xB6D05F, !cpu->flag_z)) goto block_D06A;        // $B6:D065  BNE $D06A

    KIT_BLOCK(0xB6D067, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $B6:D067  STZ $145D,X

block_D06A:
    KIT_BLOCK(0xB6D06A, kit_cycles(kW16, kW16, {0x28, 0xB0}));
    kit_plp(cpu);                                                        // $B6:D06A  PLP
    if (kit_branch(cpu, 0xB6D06A, cpu->flag_c)) goto block_D072;         // $B6:D06B  BCS $D072

    KIT_BLOCK(0xB6D06D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D0D7, 0xB6D06D);                                 // $B6:D06D  JSR $D0D7

    KIT_BLOCK(0xB6D070, kit_cycles(kW16, kW16, {0x80}));
    goto block_D075;                                                     // $B6:D070  BRA $D075

block_D072:
    KIT_BLOCK(0xB6D072, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x14F9));                    // $B6:D072  INC $14F9,X

block_D075:
    KIT_BLOCK(0xB6D075, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D075, 0x82))); // $B6:D075  LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D075, 0x145D)));  // $B6:D077  LDY $145D,X
    KIT_JSR(lbl::CODE_B6D0C9, 0xB6D07A);                                 // $B6:D07A  JSR $D0C9

    KIT_BLOCK(0xB6D07D, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6D07D, !cpu->flag_c)) goto block_D0AB;        // $B6:D07D  BCC $D0AB

    KIT_BLOCK(0xB6D07F, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D07F, 0x10D1))); // $B6:D07F  LDA $10D1,X
    if (kit_branch(cpu, 0xB6D07F, !cpu->flag_z)) goto block_D08A;        // $B6:D082  BNE $D08A

    KIT_BLOCK(0xB6D084, kit_cycles(kW16, kW16, {0xBD, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D084, 0x1631))); // $B6:D084  LDA $1631,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), cpu->a);                       // $B6:D087  STA $10D1,X

block_D08A:
    KIT_BLOCK(0xB6D08A, kit_cycles(kW16, kW16, {0xDE, 0xD0}));
    kit_dec16<kFlagZ>(cpu, kit_abs_x(cpu, 0x10D1));                      // $B6:D08A  DEC $10D1,X
    if (kit_branch(cpu, 0xB6D08A, !cpu->flag_z)) goto block_D0AB;        // $B6:D08D  BNE $D0AB

    KIT_BLOCK(0xB6D08F, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D08F, 0x14C5)));  // $B6:D08F  LDY $14C5,X
    KIT_JSR(lbl::CODE_B6D261, 0xB6D092);                                 // $B6:D092  JSR $D261

    KIT_BLOCK(0xB6D095, kit_cycles(kW16, kW16, {0x08, 0xA5, 0xDD, 0xD0}));
    kit_php(cpu);                                                        // $B6:D095  PHP
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D095, 0x86))); // $B6:D096  LDA $86
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D095, 0x13E9)));  // $B6:D098  CMP $13E9,X
    if (kit_branch(cpu, 0xB6D095, !cpu->flag_z)) goto block_D0A0;        // $B6:D09B  BNE $D0A0

    KIT_BLOCK(0xB6D09D, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:D09D  STZ $13E9,X

block_D0A0:
    KIT_BLOCK(0xB6D0A0, kit_cycles(kW16, kW16, {0x28, 0xB0}));
    kit_plp(cpu);                                                        // $B6:D0A0  PLP
    if (kit_branch(cpu, 0xB6D0A0, cpu->flag_c)) goto block_D0A8;         // $B6:D0A1  BCS $D0A8

    KIT_BLOCK(0xB6D0A3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D0D7, 0xB6D0A3);                                 // $B6:D0A3  JSR $D0D7

    KIT_BLOCK(0xB6D0A6, kit_cycles(kW16, kW16, {0x80}));
    goto block_D0AB;                                                     // $B6:D0A6  BRA $D0AB

block_D0A8:
    KIT_BLOCK(0xB6D0A8, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x10D1));                    // $B6:D0A8  INC $10D1,X

block_D0AB:
    KIT_BLOCK(0xB6D0AB, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xB9, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D0AB, 0x82))); // $B6:D0AB  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D0AB, 0x1375))); // $B6:D0AD  LDY $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D0AB, 0x1029))); // $B6:D0B0  LDA $1029,Y
    kit_cmp16(cpu, 0x0004);                                              // $B6:D0B3  CMP #$0004
    if (kit_branch(cpu, 0xB6D0AB, !cpu->flag_z)) goto block_D0C8;        // $B6:D0B6  BNE $D0C8

    KIT_BLOCK(0xB6D0B8, kit_cycles(kW16, kW16, {0xFE, 0x20}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D0B8  INC $1029,X
    KIT_JSR(lbl::CODE_B6E7B6, 0xB6D0BB);                                 // $B6:D0BB  JSR $E7B6

    KIT_BLOCK(0xB6D0BE, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x9D, 0x9E}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D0BE, 0x82))); // $B6:D0BE  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D0BE, 0x86)));        // $B6:D0C0  LDA $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:D0C2  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:D0C5  STZ $13E9,X

block_D0C8:
    KIT_BLOCK(0xB6D0C8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D0C8);                                                   // $B6:D0C8  RTL
}
