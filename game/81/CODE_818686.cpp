// Tile-shape height routine. Slope 1/4: height = offset / 4 + 24. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:868C RTS
//
// precision: instruction
//
//   $81:8686  4A           LSR A
//   $81:8687  4A           LSR A
//   $81:8688  18           CLC
//   $81:8689  69 18 00     ADC #$0018
//   $81:868C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818686_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818686_M0X0", 0x818686);

    KIT_BLOCK(0x818686, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:8686  LSR A
    kit_lsr_a16<kNoFlags>(cpu); // $81:8687  LSR A
    kit_clc(cpu);               // $81:8688  CLC
    kit_adc16(cpu, 0x0018);     // $81:8689  ADC #$0018
    KIT_RTS(0x81868C);          // $81:868C  RTS
}
