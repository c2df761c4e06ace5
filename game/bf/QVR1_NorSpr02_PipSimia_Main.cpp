// Main routine of sprite type $02, the second hero: HeroIndex = 2, then the
// hero state dispatcher, skipping the first hero's store of 0.
//
// precision: instruction
//
//   $BF:849F  A9 02 00     LDA #$0002
//   $BF:84A2  85 84        STA $84
//   $BF:84A4  80 02        BRA $84A8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr02_PipSimia_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr02_PipSimia_Main_M0X0", 0xBF849F);

    KIT_BLOCK(0xBF849F, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x80}));
    kit_lda16(cpu, 0x0002);                               // $BF:849F  LDA #$0002
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF849F, 0x84), cpu->a); // $BF:84A2  STA $84
    KIT_JMP(lbl::CODE_BF84A8, 0xBF84A4);                  // $BF:84A4  BRA $84A8
}
