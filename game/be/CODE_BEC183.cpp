// Script callback: a camera shake of amplitude $0200 (A = $0200, a near call
// of CODE_BE96FE), then two sprites spawned from the init scripts $B5:86B3
// and $B5:86CB (CODE_B5801C); a failed spawn is not looked at.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:C183  A9 00 02     LDA #$0200
//   $BE:C186  20 FE 96     JSR $96FE
//   $BE:C189  A0 B3 86     LDY #$86B3
//   $BE:C18C  22 1C 80 B5  JSL $B5:801C
//   $BE:C190  A0 CB 86     LDY #$86CB
//   $BE:C193  22 1C 80 B5  JSL $B5:801C
//   $BE:C197  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEC183_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEC183_M0X0", 0xBEC183);

    KIT_BLOCK(0xBEC183, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0200);              // $BE:C183  LDA #$0200
    KIT_JSR(lbl::CODE_BE96FE, 0xBEC186); // $BE:C186  JSR $96FE

    KIT_BLOCK(0xBEC189, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x86B3);              // $BE:C189  LDY #$86B3
    KIT_JSL(lbl::CODE_B5801C, 0xBEC18C); // $BE:C18C  JSL $B5:801C

    KIT_BLOCK(0xBEC190, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x86CB);              // $BE:C190  LDY #$86CB
    KIT_JSL(lbl::CODE_B5801C, 0xBEC193); // $BE:C193  JSL $B5:801C

    KIT_BLOCK(0xBEC197, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEC197);                   // $BE:C197  RTL
}
