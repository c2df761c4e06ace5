// Tile-shape height routine. Slope 2: height = offset x 2 + 24. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:85AD RTS
//
// precision: instruction
//
//   $81:85A8  0A           ASL A
//   $81:85A9  18           CLC
//   $81:85AA  69 18 00     ADC #$0018
//   $81:85AD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185A8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185A8_M0X0", 0x8185A8);

    KIT_BLOCK(0x8185A8, kit_cycles(kW16, kW16, {0x0A, 0x18, 0x69, 0x60}));
    kit_asl_a16<kNoFlags>(cpu); // $81:85A8  ASL A
    kit_clc(cpu);               // $81:85A9  CLC
    kit_adc16(cpu, 0x0018);     // $81:85AA  ADC #$0018
    KIT_RTS(0x8185AD);          // $81:85AD  RTS
}
