// Makes element X a live bubble of kind A with drift word Y: BubbleTile = A
// + BubbleTileBase ($1E23, through DB) + carry, BubbleRise = A + 6,
// BubbleDrift = Y; returns A = Y. The position is the caller's to write.
//
// Described by its steps without block addresses: it yields only at its
// entry, and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/level_flow.h"

namespace CODE_B886E3_ns {

using namespace wram;

KIT_EFFECT_BODY(bubble_init) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x48, 0x6D, 0x9F, 0x68, 0x18, 0x69, 0x9F, 0x98, 0x9F, 0x60}));
    kit_pha16(cpu);                                                    // PHA
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, BubbleTileBase)));       // ADC $1E23
    kit_wr16(cpu, kit_long_x(cpu, BubbleTile), cpu->a);                // STA $7F:36B5,X
    kit_pla16(cpu);                                                    // PLA
    kit_clc(cpu);                                                      // CLC
    kit_adc16(cpu, 0x0006);                                            // ADC #$0006
    kit_wr16(cpu, kit_long_x(cpu, BubbleRise), cpu->a);                // STA $7F:37D5,X
    kit_tya16(cpu);                                                    // TYA
    kit_wr16(cpu, kit_long_x(cpu, BubbleDrift), cpu->a);               // STA $7F:378D,X
    KIT_RTS(at);                                                       // RTS
}

} // namespace CODE_B886E3_ns

int CODE_B886E3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B886E3_M0X0", 0xB886E3, CODE_B886E3_ns::bubble_init);
}
