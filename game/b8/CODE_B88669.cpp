// One bubble of a burst: kind A, drift word Y, at the point DP $4E (x) and
// DP $4C (y), in quarter pixels. The first free element from 0
// (CODE_B886FA) gets BubbleX and BubbleY and is made live by a continuation
// into CODE_B886E3 with the carry clear; with none free the kind is pulled
// back and nothing is placed (X = $24).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/level_flow.h"

namespace CODE_B88669_ns {

using namespace wram;

constexpr uint16_t kPointX = 0x4E;

KIT_EFFECT_BODY(burst_bubble) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2, 0x48, 0x20}));
    kit_ldx16(cpu, 0x0000);                                               // LDX #$0000
    kit_pha16(cpu);                                                       // PHA
    KIT_EFFECT_JSR(lbl::CODE_B886FA);                                     // JSR $86FA
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xF0}));
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x68, 0x60}));
        kit_pla16(cpu);                                                   // PLA
        KIT_RTS(at);                                                      // RTS
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x9F, 0xA5, 0x9F, 0x18, 0x68, 0x4C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, kPointX)));            // LDA $4E
    kit_wr16(cpu, kit_long_x(cpu, BubbleX), cpu->a);                      // STA $7F:36FD,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPointer)));     // LDA $4C
    kit_wr16(cpu, kit_long_x(cpu, BubbleY), cpu->a);                      // STA $7F:3745,X
    kit_clc(cpu);                                                         // CLC
    kit_pla16(cpu);                                                       // PLA
    KIT_JMP(lbl::CODE_B886E3, at);                                        // JMP $86E3
}

} // namespace CODE_B88669_ns

int CODE_B88669_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B88669_M0X0", 0xB88669, CODE_B88669_ns::burst_bubble);
}
