// Tile-shape height routine. Slope 1/4: height = offset / 4 + 12. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:86A1 RTS
//
// precision: instruction
//
//   $81:869B  4A           LSR A
//   $81:869C  4A           LSR A
//   $81:869D  18           CLC
//   $81:869E  69 0C 00     ADC #$000C
//   $81:86A1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81869B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81869B_M0X0", 0x81869B);

    KIT_BLOCK(0x81869B, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:869B  LSR A
    kit_lsr_a16<kNoFlags>(cpu); // $81:869C  LSR A
    kit_clc(cpu);               // $81:869D  CLC
    kit_adc16(cpu, 0x000C);     // $81:869E  ADC #$000C
    KIT_RTS(0x8186A1);          // $81:86A1  RTS
}
