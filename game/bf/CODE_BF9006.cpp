// Hero state $12: a state without gravity. Hit events first (a handled event
// leaves by the RTL at the routine's end), then input set 6; the Y velocity
// is pinned at $FFFF every frame, the ledge stop runs, then the physics step
// without the gravity step, the ground-contact animation check, the slope
// offset update and the wall push-out.
//
// stated at: $BF:9006 JSR Player_HandleHitEvents
// stated at: $BF:9009 BCS $BF:902A
// stated at: $BF:900B LDA
// stated at: $BF:900E JSR Player_ProcessInput
// stated at: $BF:9011 LDX
// stated at: $BF:9019 JSR CODE_BF902B
// stated at: $BF:901C JSL CODE_BF8587
// stated at: $BF:9020 JSR CODE_BFA0D5
// stated at: $BF:9023 JSR CODE_BFA575
// stated at: $BF:9026 JSR CODE_BFA4DA
// stated at: $BF:9029 RTL
// stated at: $BF:902A RTL
//
// precision: instruction
//
//   $BF:9006  20 F7 A0     JSR $A0F7
//   $BF:9009  B0 1F        BCS $902A
//   $BF:900B  A9 06 00     LDA #$0006
//   $BF:900E  20 7C B2     JSR $B27C
//   $BF:9011  A6 82        LDX $82
//   $BF:9013  A9 FF FF     LDA #$FFFF
//   $BF:9016  9D F1 0E     STA $0EF1,X
//   $BF:9019  20 2B 90     JSR $902B
//   $BF:901C  22 87 85 BF  JSL $BF:8587
//   $BF:9020  20 D5 A0     JSR $A0D5
//   $BF:9023  20 75 A5     JSR $A575
//   $BF:9026  20 DA A4     JSR $A4DA
//   $BF:9029  6B           RTL
//   $BF:902A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9006_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9006_M0X0", 0xBF9006);

    KIT_BLOCK(0xBF9006, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9006);                      // $BF:9006  JSR $A0F7

    KIT_BLOCK(0xBF9009, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9009, cpu->flag_c)) goto block_902A;         // $BF:9009  BCS $902A

    KIT_BLOCK(0xBF900B, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0006);                                              // $BF:900B  LDA #$0006
    KIT_JSR(lbl::Player_ProcessInput, 0xBF900E);                         // $BF:900E  JSR $B27C

    KIT_BLOCK(0xBF9011, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9011, 0x82))); // $BF:9011  LDX $82
    kit_lda16(cpu, 0xFFFF);                                              // $BF:9013  LDA #$FFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:9016  STA $0EF1,X
    KIT_JSR(lbl::CODE_BF902B, 0xBF9019);                                 // $BF:9019  JSR $902B

    KIT_BLOCK(0xBF901C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8587, 0xBF901C);                                 // $BF:901C  JSL $BF:8587

    KIT_BLOCK(0xBF9020, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA0D5, 0xBF9020);                                 // $BF:9020  JSR $A0D5

    KIT_BLOCK(0xBF9023, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA575, 0xBF9023);                                 // $BF:9023  JSR $A575

    KIT_BLOCK(0xBF9026, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA4DA, 0xBF9026);                                 // $BF:9026  JSR $A4DA

    KIT_BLOCK(0xBF9029, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9029);                                                   // $BF:9029  RTL

block_902A:
    KIT_BLOCK(0xBF902A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF902A);                                                   // $BF:902A  RTL
}
