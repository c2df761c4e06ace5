// Tile-shape height routine. Slope 4: height = offset x 4 + 16. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:8571 RTS
//
// precision: instruction
//
//   $81:856B  0A           ASL A
//   $81:856C  0A           ASL A
//   $81:856D  18           CLC
//   $81:856E  69 10 00     ADC #$0010
//   $81:8571  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81856B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81856B_M0X0", 0x81856B);

    KIT_BLOCK(0x81856B, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x18, 0x69, 0x60}));
    kit_asl_a16<kNoFlags>(cpu); // $81:856B  ASL A
    kit_asl_a16<kNoFlags>(cpu); // $81:856C  ASL A
    kit_clc(cpu);               // $81:856D  CLC
    kit_adc16(cpu, 0x0010);     // $81:856E  ADC #$0010
    KIT_RTS(0x818571);          // $81:8571  RTS
}
