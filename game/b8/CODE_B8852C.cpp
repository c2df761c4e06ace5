// Bubble update, once per frame from the frame routine: with
// BubbleTileBase ($1E23) 0 nothing (DB kept); otherwise DB = $B8 (PHK, PLB;
// not restored), the ambient spawner CODE_B88692, then CODE_B88545 for
// every element, X = 0 to $22 in steps of 2 (X = $24 on return).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/level_flow.h"

namespace CODE_B8852C_ns {

using namespace wram;

KIT_EFFECT_BODY(bubble_update) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, BubbleTileBase)));   // LDA $1E23
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                               // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x20}));
    kit_phk(cpu);                                                  // PHK
    kit_plb(cpu);                                                  // PLB
    KIT_EFFECT_JSR(lbl::CODE_B88692);                              // JSR $8692
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0000);                                        // LDX #$0000
    do {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0x20, 0xE8, 0xE8, 0xE0, 0x90}));
        KIT_EFFECT_JSR(lbl::CODE_B88545);                          // JSR $8545
        kit_inx16(cpu);                                            // INX
        kit_inx16(cpu);                                            // INX
        kit_cpx16(cpu, 0x0024);                                    // CPX #$0024
    } while (!cpu->flag_c);                                        // BCC back
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                   // RTL
}

} // namespace CODE_B8852C_ns

int CODE_B8852C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B8852C_M0X0", 0xB8852C, CODE_B8852C_ns::bubble_update);
}
