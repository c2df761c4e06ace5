// Tile-shape height routine. Slope 1/4: height = offset / 4 + 8. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:86A8 RTS
//
// precision: instruction
//
//   $81:86A2  4A           LSR A
//   $81:86A3  4A           LSR A
//   $81:86A4  18           CLC
//   $81:86A5  69 08 00     ADC #$0008
//   $81:86A8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8186A2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8186A2_M0X0", 0x8186A2);

    KIT_BLOCK(0x8186A2, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:86A2  LSR A
    kit_lsr_a16<kNoFlags>(cpu); // $81:86A3  LSR A
    kit_clc(cpu);               // $81:86A4  CLC
    kit_adc16(cpu, 0x0008);     // $81:86A5  ADC #$0008
    KIT_RTS(0x8186A8);          // $81:86A8  RTS
}
