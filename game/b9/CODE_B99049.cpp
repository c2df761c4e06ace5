// Song start unless song A is CurrentSongNumber (16-bit compare); otherwise as
// CODE_B99036 from its own copy of the steps.
//
// Bytes reconstructed from the routine's steps and call sites.
//
// free bytes: none
// stated at: $B9:904F JSR CODE_B99061
// stated at: $B9:9060 RTL
//
// precision: reconstructed
//
//   $B9:9049  CD 23 05     CMP $0523
//   $B9:904C  F0 12        BEQ $9060
//   $B9:904E  48           PHA
//   $B9:904F  20 61 90     JSR $9061
//   $B9:9052  22 E7 90 B9  JSL $B9:90E7
//   $B9:9056  68           PLA
//   $B9:9057  48           PHA
//   $B9:9058  20 27 90     JSR $9027
//   $B9:905B  68           PLA
//   $B9:905C  22 CE 90 B9  JSL $B9:90CE
//   $B9:9060  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B99049_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B99049_M0X0", 0xB99049);

    KIT_BLOCK(0xB99049, kit_cycles(kW16, kW16, {0xCD, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0523)));         // $B9:9049  CMP $0523
    if (kit_branch(cpu, 0xB99049, cpu->flag_z)) goto block_9060; // $B9:904C  BEQ $9060

    KIT_BLOCK(0xB9904E, kit_cycles(kW16, kW16, {0x48, 0x20}));
    kit_pha16(cpu);                                              // $B9:904E  PHA
    KIT_JSR(lbl::CODE_B99061, 0xB9904F);                         // $B9:904F  JSR $9061

    KIT_BLOCK(0xB99052, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B990E7, 0xB99052);                         // $B9:9052  JSL $B9:90E7

    KIT_BLOCK(0xB99056, kit_cycles(kW16, kW16, {0x68, 0x48, 0x20}));
    kit_pla16(cpu);                                              // $B9:9056  PLA
    kit_pha16(cpu);                                              // $B9:9057  PHA
    KIT_JSR(lbl::CODE_B99027, 0xB99058);                         // $B9:9058  JSR $9027

    KIT_BLOCK(0xB9905B, kit_cycles(kW16, kW16, {0x68, 0x22}));
    kit_pla16(cpu);                                              // $B9:905B  PLA
    KIT_JSL(lbl::CODE_B990CE, 0xB9905C);                         // $B9:905C  JSL $B9:90CE

block_9060:
    KIT_BLOCK(0xB99060, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB99060);                                           // $B9:9060  RTL
}
