// Hero state $15: hit events, input set $0C, the slope offset $123D cleared,
// the hero physics step, the mounted contact attack and the post-step.
// extent: $BF:9151-$916C, the routine's stated addresses
// stated at: $BF:9151 block
// stated at: $BF:9154 block
// stated at: $BF:9156 block
// stated at: $BF:915C block
// stated at: $BF:915C LDX
// stated at: $BF:9161 JSL CODE_BF8584
// stated at: $BF:9165 JSR CODE_BF90B3
// stated at: $BF:9168 JSR CODE_BF876C
// stated at: $BF:916B RTL
// stated at: $BF:916C RTL
//
// precision: instruction
//
//   $BF:9151  20 F7 A0     JSR $A0F7
//   $BF:9154  B0 16        BCS $916C
//   $BF:9156  A9 0C 00     LDA #$000C
//   $BF:9159  20 7C B2     JSR $B27C
//   $BF:915C  A6 82        LDX $82
//   $BF:915E  9E 3D 12     STZ $123D,X
//   $BF:9161  22 84 85 BF  JSL $BF:8584
//   $BF:9165  20 B3 90     JSR $90B3
//   $BF:9168  20 6C 87     JSR $876C
//   $BF:916B  6B           RTL
//   $BF:916C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9151_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9151_M0X0", 0xBF9151);

    KIT_BLOCK(0xBF9151, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9151);               // $BF:9151  JSR $A0F7

    KIT_BLOCK(0xBF9154, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9154, cpu->flag_c)) goto block_916C;  // $BF:9154  BCS $916C

    KIT_BLOCK(0xBF9156, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000C);                                       // $BF:9156  LDA #$000C
    KIT_JSR(lbl::Player_ProcessInput, 0xBF9159);                  // $BF:9159  JSR $B27C

    KIT_BLOCK(0xBF915C, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF915C, 0x82))); // $BF:915C  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), 0);                     // $BF:915E  STZ $123D,X
    KIT_JSL(lbl::CODE_BF8584, 0xBF9161);                          // $BF:9161  JSL $BF:8584

    KIT_BLOCK(0xBF9165, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF90B3, 0xBF9165);                          // $BF:9165  JSR $90B3

    KIT_BLOCK(0xBF9168, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF9168);                          // $BF:9168  JSR $876C

    KIT_BLOCK(0xBF916B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF916B);                                            // $BF:916B  RTL

block_916C:
    KIT_BLOCK(0xBF916C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF916C);                                            // $BF:916C  RTL
}
