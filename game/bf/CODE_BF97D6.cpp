// Hero state with eased horizontal speed: handles the hero's pending hit
// event (a handled event ends the frame), reads the pad with input set 0,
// runs the slow-fall vertical-speed step, eases the X speed toward its
// target by a quarter of the difference (rate index 6 of the far speed
// approach) and runs the physics step past its own X-speed update.
// Entered by the hero state dispatcher's tail jump; its RTL returns into
// the sprite pass.
// extent: $BF:97D6-$97F1, the routine's stated addresses
// stated at: $BF:97D6 block
// stated at: $BF:97D6 JSR Player_HandleHitEvents
// stated at: $BF:97D9 block
// stated at: $BF:97D9 BCS
// stated at: $BF:97DB block
// stated at: $BF:97DE JSR Player_ProcessInput
// stated at: $BF:97E1 block
// stated at: $BF:97E1 JSR CODE_BF9799
// stated at: $BF:97E4 block
// stated at: $BF:97E4 LDY
// stated at: $BF:97E9 JSL CODE_BFB191
// stated at: $BF:97ED block
// stated at: $BF:97ED JSL CODE_BF858B
// stated at: $BF:97F1 block
// stated at: $BF:97F1 RTL
//
// precision: instruction
//
//   $BF:97D6  20 F7 A0     JSR $A0F7
//   $BF:97D9  B0 16        BCS $97F1
//   $BF:97DB  A9 00 00     LDA #$0000
//   $BF:97DE  20 7C B2     JSR $B27C
//   $BF:97E1  20 99 97     JSR $9799
//   $BF:97E4  A4 82        LDY $82
//   $BF:97E6  A9 06 00     LDA #$0006
//   $BF:97E9  22 91 B1 BF  JSL $BF:B191
//   $BF:97ED  22 8B 85 BF  JSL $BF:858B
//   $BF:97F1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF97D6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF97D6_M0X0", 0xBF97D6);

    KIT_BLOCK(0xBF97D6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF97D6);                      // $BF:97D6  JSR $A0F7

    KIT_BLOCK(0xBF97D9, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF97D9, cpu->flag_c)) goto block_97F1;         // $BF:97D9  BCS $97F1

    KIT_BLOCK(0xBF97DB, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0000);                                              // $BF:97DB  LDA #$0000
    KIT_JSR(lbl::Player_ProcessInput, 0xBF97DE);                         // $BF:97DE  JSR $B27C

    KIT_BLOCK(0xBF97E1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF9799, 0xBF97E1);                                 // $BF:97E1  JSR $9799

    KIT_BLOCK(0xBF97E4, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF97E4, 0x82))); // $BF:97E4  LDY $82
    kit_lda16(cpu, 0x0006);                                              // $BF:97E6  LDA #$0006
    KIT_JSL(lbl::CODE_BFB191, 0xBF97E9);                                 // $BF:97E9  JSL $BF:B191

    KIT_BLOCK(0xBF97ED, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF858B, 0xBF97ED);                                 // $BF:97ED  JSL $BF:858B

block_97F1:
    KIT_BLOCK(0xBF97F1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF97F1);                                                   // $BF:97F1  RTL
}
