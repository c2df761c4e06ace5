// Tile-shape height routine. Slope 1/4: height = offset / 4 + 28. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:8685 RTS
//
// precision: instruction
//
//   $81:867F  4A           LSR A
//   $81:8680  4A           LSR A
//   $81:8681  18           CLC
//   $81:8682  69 1C 00     ADC #$001C
//   $81:8685  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81867F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81867F_M0X0", 0x81867F);

    KIT_BLOCK(0x81867F, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:867F  LSR A
    kit_lsr_a16<kNoFlags>(cpu); // $81:8680  LSR A
    kit_clc(cpu);               // $81:8681  CLC
    kit_adc16(cpu, 0x001C);     // $81:8682  ADC #$001C
    KIT_RTS(0x818685);          // $81:8685  RTS
}
