// Break-up of a type-$27 keg: the slot is freed, the screen shakes with
// amplitude $0500 (CODE_BE96FA), the two pieces of CODE_BFD298 are spawned
// and then the sprites of initialisation scripts $B5:8BF3 and $B5:8BCB
// (CODE_B58000; a failed spawn does not stop the next). No sound here. RTL
// to the sprite pass.
//
// stated at: $BF:D06E JSL Sprite_Despawn
// stated at: $BF:D072 LDA
// stated at: $BF:D075 JSL CODE_BE96FA
// stated at: $BF:D079 JSR CODE_BFD298
// stated at: $BF:D07C LDY
// stated at: $BF:D07F JSL CODE_B58000
// stated at: $BF:D083 LDY
// stated at: $BF:D086 JSL CODE_B58000
// stated at: $BF:D08A RTL
//
// precision: instruction
//
//   $BF:D06E  22 76 F4 BD  JSL $BD:F476
//   $BF:D072  A9 00 05     LDA #$0500
//   $BF:D075  22 FA 96 BE  JSL $BE:96FA
//   $BF:D079  20 98 D2     JSR $D298
//   $BF:D07C  A0 F3 8B     LDY #$8BF3
//   $BF:D07F  22 00 80 B5  JSL $B5:8000
//   $BF:D083  A0 CB 8B     LDY #$8BCB
//   $BF:D086  22 00 80 B5  JSL $B5:8000
//   $BF:D08A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD06E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD06E_M0X0", 0xBFD06E);

    KIT_BLOCK(0xBFD06E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xBFD06E); // $BF:D06E  JSL $BD:F476

    KIT_BLOCK(0xBFD072, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0500);                 // $BF:D072  LDA #$0500
    KIT_JSL(lbl::CODE_BE96FA, 0xBFD075);    // $BF:D075  JSL $BE:96FA

    KIT_BLOCK(0xBFD079, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD298, 0xBFD079);    // $BF:D079  JSR $D298

    KIT_BLOCK(0xBFD07C, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8BF3);                 // $BF:D07C  LDY #$8BF3
    KIT_JSL(lbl::CODE_B58000, 0xBFD07F);    // $BF:D07F  JSL $B5:8000

    KIT_BLOCK(0xBFD083, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8BCB);                 // $BF:D083  LDY #$8BCB
    KIT_JSL(lbl::CODE_B58000, 0xBFD086);    // $BF:D086  JSL $B5:8000

    KIT_BLOCK(0xBFD08A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD08A);                      // $BF:D08A  RTL
}
