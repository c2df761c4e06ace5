// Tile-shape height routine. Slope 2: height = offset x 2 + 16. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:85B3 RTS
//
// precision: instruction
//
//   $81:85AE  0A           ASL A
//   $81:85AF  18           CLC
//   $81:85B0  69 10 00     ADC #$0010
//   $81:85B3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185AE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185AE_M0X0", 0x8185AE);

    KIT_BLOCK(0x8185AE, kit_cycles(kW16, kW16, {0x0A, 0x18, 0x69, 0x60}));
    kit_asl_a16<kNoFlags>(cpu); // $81:85AE  ASL A
    kit_clc(cpu);               // $81:85AF  CLC
    kit_adc16(cpu, 0x0010);     // $81:85B0  ADC #$0010
    KIT_RTS(0x8185B3);          // $81:85B3  RTS
}
