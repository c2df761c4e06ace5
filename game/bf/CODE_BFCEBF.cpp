// The free keg: a pending event taken by CODE_BFCD16 ends the frame in
// CODE_BFCF42 (animation and removal test only); otherwise the full
// movement step CODE_BFCF32.
//
// stated at: $BF:CEBF JSR CODE_BFCD16
// stated at: $BF:CEC2 BCS CODE_BFCF42
// stated at: $BF:CEC4 BRA CODE_BFCF32
//
// precision: instruction
//
//   $BF:CEBF  20 16 CD     JSR $CD16
//   $BF:CEC2  B0 7E        BCS $CF42
//   $BF:CEC4  80 6C        BRA $CF32
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCEBF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCEBF_M0X0", 0xBFCEBF);

    KIT_BLOCK(0xBFCEBF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCD16, 0xBFCEBF);                                 // $BF:CEBF  JSR $CD16

    KIT_BLOCK(0xBFCEC2, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFCEC2, cpu->flag_c)) KIT_JMP(lbl::CODE_BFCF42, 0xBFCEC2); // $BF:CEC2  BCS $CF42

    KIT_BLOCK(0xBFCEC4, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BFCF32, 0xBFCEC4);                                 // $BF:CEC4  BRA $CF32
}
