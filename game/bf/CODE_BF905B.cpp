// Hero state $14, movement of a hero riding a mount: hit events, input set
// 0, the gravity step, then the horizontal speed update with a rate index
// chosen by the mount's type word (type $0A: 6, a quarter of the difference
// per frame; $0B: 0, an eighth; any other: 2, a thirty-second), the body of
// the physics step, the mounted contact attack, the ground-contact animation
// check, the slope offset update and the post-step.
// extent: $BF:905B-$90B2, the routine's stated addresses
// stated at: $BF:905B JSR Player_HandleHitEvents
// stated at: $BF:905E BCS $BF:90B2
// stated at: $BF:9060 LDA
// stated at: $BF:9063 JSR Player_ProcessInput
// stated at: $BF:9066 JSR CODE_BFAF38
// stated at: $BF:9069 LDY
// stated at: $BF:9079 CMP
// stated at: $BF:907E LDA
// stated at: $BF:9083 LDA
// stated at: $BF:9086 JSL CODE_BFB191
// stated at: $BF:908A JSL CODE_BF858B
// stated at: $BF:908E JSR CODE_BF90B3
// stated at: $BF:9091 JSR CODE_BFA0D5
// stated at: $BF:9094 JSR CODE_BFA575
// stated at: $BF:9097 JSR CODE_BF876C
// stated at: $BF:909A RTL
// stated at: $BF:909B LDA
// stated at: $BF:909E JSL CODE_BFB191
// stated at: $BF:90A2 JSL CODE_BF858B
// stated at: $BF:90A6 JSR CODE_BF90B3
// stated at: $BF:90A9 JSR CODE_BFA0D5
// stated at: $BF:90AC JSR CODE_BFA575
// stated at: $BF:90AF JSR CODE_BF876C
// stated at: $BF:90B2 RTL
//
// precision: instruction
//
//   $BF:905B  20 F7 A0     JSR $A0F7
//   $BF:905E  B0 52        BCS $90B2
//   $BF:9060  A9 00 00     LDA #$0000
//   $BF:9063  20 7C B2     JSR $B27C
//   $BF:9066  20 38 AF     JSR $AF38
//   $BF:9069  A4 82        LDY $82
//   $BF:906B  A6 84        LDX $84
//   $BF:906D  BD 12 05     LDA $0512,X
//   $BF:9070  AA           TAX
//   $BF:9071  BD 45 0D     LDA $0D45,X
//   $BF:9074  C9 0A 00     CMP #$000A
//   $BF:9077  F0 0A        BEQ $9083
//   $BF:9079  C9 0B 00     CMP #$000B
//   $BF:907C  F0 1D        BEQ $909B
//   $BF:907E  A9 02 00     LDA #$0002
//   $BF:9081  80 1B        BRA $909E
//   $BF:9083  A9 06 00     LDA #$0006
//   $BF:9086  22 91 B1 BF  JSL $BF:B191
//   $BF:908A  22 8B 85 BF  JSL $BF:858B
//   $BF:908E  20 B3 90     JSR $90B3
//   $BF:9091  20 D5 A0     JSR $A0D5
//   $BF:9094  20 75 A5     JSR $A575
//   $BF:9097  20 6C 87     JSR $876C
//   $BF:909A  6B           RTL
//   $BF:909B  A9 00 00     LDA #$0000
//   $BF:909E  22 91 B1 BF  JSL $BF:B191
//   $BF:90A2  22 8B 85 BF  JSL $BF:858B
//   $BF:90A6  20 B3 90     JSR $90B3
//   $BF:90A9  20 D5 A0     JSR $A0D5
//   $BF:90AC  20 75 A5     JSR $A575
//   $BF:90AF  20 6C 87     JSR $876C
//   $BF:90B2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF905B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF905B_M0X0", 0xBF905B);

    KIT_BLOCK(0xBF905B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF905B);                      // $BF:905B  JSR $A0F7

    KIT_BLOCK(0xBF905E, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF905E, cpu->flag_c)) goto block_90B2;         // $BF:905E  BCS $90B2

    KIT_BLOCK(0xBF9060, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0000);                                              // $BF:9060  LDA #$0000
    KIT_JSR(lbl::Player_ProcessInput, 0xBF9063);                         // $BF:9063  JSR $B27C

    KIT_BLOCK(0xBF9066, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF38, 0xBF9066);                                 // $BF:9066  JSR $AF38

    KIT_BLOCK(0xBF9069, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0xBD, 0xAA, 0xBD, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9069, 0x82))); // $BF:9069  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9069, 0x84))); // $BF:906B  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9069, 0x0512))); // $BF:906D  LDA $0512,X
    kit_tax16<kNoFlags>(cpu);                                            // $BF:9070  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9069, 0x0D45))); // $BF:9071  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000A);                             // $BF:9074  CMP #$000A
    if (kit_branch(cpu, 0xBF9069, cpu->flag_z)) goto block_9083;         // $BF:9077  BEQ $9083

    KIT_BLOCK(0xBF9079, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000B);                             // $BF:9079  CMP #$000B
    if (kit_branch(cpu, 0xBF9079, cpu->flag_z)) goto block_909B;         // $BF:907C  BEQ $909B

    KIT_BLOCK(0xBF907E, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0002);                                              // $BF:907E  LDA #$0002
    goto block_909E;                                                     // $BF:9081  BRA $909E

block_9083:
    KIT_BLOCK(0xBF9083, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0006);                                              // $BF:9083  LDA #$0006
    KIT_JSL(lbl::CODE_BFB191, 0xBF9086);                                 // $BF:9086  JSL $BF:B191

    KIT_BLOCK(0xBF908A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF858B, 0xBF908A);                                 // $BF:908A  JSL $BF:858B

    KIT_BLOCK(0xBF908E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF90B3, 0xBF908E);                                 // $BF:908E  JSR $90B3

    KIT_BLOCK(0xBF9091, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA0D5, 0xBF9091);                                 // $BF:9091  JSR $A0D5

    KIT_BLOCK(0xBF9094, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA575, 0xBF9094);                                 // $BF:9094  JSR $A575

    KIT_BLOCK(0xBF9097, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF9097);                                 // $BF:9097  JSR $876C

    KIT_BLOCK(0xBF909A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF909A);                                                   // $BF:909A  RTL

block_909B:
    KIT_BLOCK(0xBF909B, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0000);                                              // $BF:909B  LDA #$0000

block_909E:
    KIT_BLOCK(0xBF909E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB191, 0xBF909E);                                 // $BF:909E  JSL $BF:B191

    KIT_BLOCK(0xBF90A2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF858B, 0xBF90A2);                                 // $BF:90A2  JSL $BF:858B

    KIT_BLOCK(0xBF90A6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF90B3, 0xBF90A6);                                 // $BF:90A6  JSR $90B3

    KIT_BLOCK(0xBF90A9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA0D5, 0xBF90A9);                                 // $BF:90A9  JSR $A0D5

    KIT_BLOCK(0xBF90AC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA575, 0xBF90AC);                                 // $BF:90AC  JSR $A575

    KIT_BLOCK(0xBF90AF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF90AF);                                 // $BF:90AF  JSR $876C

block_90B2:
    KIT_BLOCK(0xBF90B2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF90B2);                                                   // $BF:90B2  RTL
}
