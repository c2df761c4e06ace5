// Search for a free bubble element from offset X: an element whose
// BubbleTile ($7F:36B5 + X, a long read, so DB does not matter) is 0 ends
// the search with Z set (A = 0); otherwise X += 2 while X < $23; the search
// ends at X = $24 with Z clear when none is free. The element at the start
// is tested before the bound. Y is not touched.
//
// Described by its steps without block addresses: it yields only at its
// entry, and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/level_flow.h"

namespace CODE_B886FA_ns {

using namespace wram;

KIT_EFFECT_BODY(free_bubble) {
    const uint32_t at = kf_.entry_addr;
    for (;;) {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xBF, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, BubbleTile)));   // LDA $7F:36B5,X
        if (cpu->flag_z) {                                             // BEQ to the RTS
            kit_charge_branch(cpu, at);
            break;
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
        kit_inx16(cpu);                                                // INX
        kit_inx16(cpu);                                                // INX
        kit_cpx16(cpu, 0x0023);                                        // CPX #$0023
        if (cpu->flag_c) break;                                        // BCC back
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                       // RTS
}

} // namespace CODE_B886FA_ns

int CODE_B886FA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B886FA_M0X0", 0xB886FA, CODE_B886FA_ns::free_bubble);
}
