// Tile-shape height routine. Slope 1/4: height = offset / 4 + 4. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:86AF RTS
//
// precision: instruction
//
//   $81:86A9  4A           LSR A
//   $81:86AA  4A           LSR A
//   $81:86AB  18           CLC
//   $81:86AC  69 04 00     ADC #$0004
//   $81:86AF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8186A9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8186A9_M0X0", 0x8186A9);

    KIT_BLOCK(0x8186A9, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:86A9  LSR A
    kit_lsr_a16<kNoFlags>(cpu); // $81:86AA  LSR A
    kit_clc(cpu);               // $81:86AB  CLC
    kit_adc16(cpu, 0x0004);     // $81:86AC  ADC #$0004
    KIT_RTS(0x8186AF);          // $81:86AF  RTS
}
