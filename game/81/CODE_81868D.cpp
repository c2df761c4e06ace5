// Tile-shape height routine. Slope 1/4: height = offset / 4 + 20. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:8693 RTS
//
// precision: instruction
//
//   $81:868D  4A           LSR A
//   $81:868E  4A           LSR A
//   $81:868F  18           CLC
//   $81:8690  69 14 00     ADC #$0014
//   $81:8693  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81868D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81868D_M0X0", 0x81868D);

    KIT_BLOCK(0x81868D, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:868D  LSR A
    kit_lsr_a16<kNoFlags>(cpu); // $81:868E  LSR A
    kit_clc(cpu);               // $81:868F  CLC
    kit_adc16(cpu, 0x0014);     // $81:8690  ADC #$0014
    KIT_RTS(0x818693);          // $81:8693  RTS
}
