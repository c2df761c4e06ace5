// Slow-fall hero state: handles the hero's pending hit event (a handled
// event ends the frame), reads the pad with input set $0C, sets bit 9 of
// the hero's flag word, clears the extra term of its X-speed target, runs
// the slow-fall vertical-speed step and the physics step with its X-speed
// update. Entered by the hero state dispatcher's tail jump; its RTL returns
// into the sprite pass.
//
// free bytes: $BF:9781 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:978C $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9776 block
// stated at: $BF:9776 JSR Player_HandleHitEvents
// stated at: $BF:9779 block
// stated at: $BF:977B block
// stated at: $BF:977E JSR Player_ProcessInput
// stated at: $BF:9781 block
// stated at: $BF:9791 JSR CODE_BF9799
// stated at: $BF:9794 block
// stated at: $BF:9794 JSL CODE_BF8587
// stated at: $BF:9798 block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9776,
// $977E, $9791, $9794) and resume points ($9779, $977B, $9781, $9798) fix
// every instruction length: HeroIndex and CurrentSpriteSlot are read
// through dp $84 and dp $82.
//
//   $BF:9776  20 F7 A0     JSR $A0F7
//   $BF:9779  B0 1D        BCS $9798
//   $BF:977B  A9 0C 00     LDA #$000C
//   $BF:977E  20 7C B2     JSR $B27C
//   $BF:9781  A4 84        LDY $84
//   $BF:9783  B9 99 16     LDA $1699,Y
//   $BF:9786  09 00 02     ORA #$0200
//   $BF:9789  99 99 16     STA $1699,Y
//   $BF:978C  A6 82        LDX $82
//   $BF:978E  9E 3D 12     STZ $123D,X
//   $BF:9791  20 99 97     JSR $9799
//   $BF:9794  22 87 85 BF  JSL $BF:8587
//   $BF:9798  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9776_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9776_M0X0", 0xBF9776);

    KIT_BLOCK(0xBF9776, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9776);                      // $BF:9776  JSR $A0F7

    KIT_BLOCK(0xBF9779, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9779, cpu->flag_c)) goto block_9798;         // $BF:9779  BCS $9798

    KIT_BLOCK(0xBF977B, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000C);                                              // $BF:977B  LDA #$000C
    KIT_JSR(lbl::Player_ProcessInput, 0xBF977E);                         // $BF:977E  JSR $B27C

    KIT_BLOCK(0xBF9781, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x09, 0x99, 0xA6, 0x9E, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9781, 0x84))); // $BF:9781  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9781, 0x1699))); // $BF:9783  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0200);                                    // $BF:9786  ORA #$0200
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:9789  STA $1699,Y
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9781, 0x82)));        // $BF:978C  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), 0);                            // $BF:978E  STZ $123D,X
    KIT_JSR(lbl::CODE_BF9799, 0xBF9791);                                 // $BF:9791  JSR $9799

    KIT_BLOCK(0xBF9794, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8587, 0xBF9794);                                 // $BF:9794  JSL $BF:8587

block_9798:
    KIT_BLOCK(0xBF9798, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9798);                                                   // $BF:9798  RTL
}
