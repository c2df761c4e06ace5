// Standing state of the buddy: event 8 sets state 1 and the frame ends with
// one animation step; a hero 512 pixels away removes the sprite (no
// movement, no animation); otherwise the ground movement step.
//
// stated at: $BF:CB0C JSR CODE_BFC906
// stated at: $BF:CB0F BCS CODE_BFCB07
// stated at: $BF:CB11 JSR CODE_BFCADA
// stated at: $BF:CB14 BCS CODE_BFCB0B
// stated at: $BF:CB16 BRA CODE_BFCAFA
//
// precision: instruction
//
//   $BF:CB0C  20 06 C9     JSR $C906
//   $BF:CB0F  B0 F6        BCS $CB07
//   $BF:CB11  20 DA CA     JSR $CADA
//   $BF:CB14  B0 F5        BCS $CB0B
//   $BF:CB16  80 E2        BRA $CAFA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCB0C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCB0C_M0X0", 0xBFCB0C);

    KIT_BLOCK(0xBFCB0C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC906, 0xBFCB0C);                                 // $BF:CB0C  JSR $C906

    KIT_BLOCK(0xBFCB0F, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFCB0F, cpu->flag_c)) KIT_JMP(lbl::CODE_BFCB07, 0xBFCB0F); // $BF:CB0F  BCS $CB07

    KIT_BLOCK(0xBFCB11, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCADA, 0xBFCB11);                                 // $BF:CB11  JSR $CADA

    KIT_BLOCK(0xBFCB14, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFCB14, cpu->flag_c)) KIT_JMP(lbl::CODE_BFCB0B, 0xBFCB14); // $BF:CB14  BCS $CB0B

    KIT_BLOCK(0xBFCB16, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BFCAFA, 0xBFCB16);                                 // $BF:CB16  BRA $CAFA
}
