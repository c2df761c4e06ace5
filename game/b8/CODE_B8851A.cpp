// Records the completion of the level of EntranceNumber for the active hero,
// keeping A, X and Y: the level's map byte gets the hero's number when it is
// still 0 (CODE_BCB999), then the hero's bit in the level's progress byte
// (CODE_BCB912 with A = 0, which may set bit 4 of LevelExitFlags).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B8851A_ns {

KIT_EFFECT_BODY(record_completion) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x48, 0xDA, 0x5A, 0x22}));
    kit_pha16(cpu);                                    // PHA
    kit_phx16(cpu);                                    // PHX
    kit_phy16(cpu);                                    // PHY
    KIT_EFFECT_JSL(lbl::CODE_BCB999);                  // JSL $BC:B999
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);                            // LDA #$0000
    KIT_EFFECT_JSL(lbl::CODE_BCB912);                  // JSL $BC:B912
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x7A, 0xFA, 0x68, 0x60}));
    kit_ply16(cpu);                                    // PLY
    kit_plx16(cpu);                                    // PLX
    kit_pla16(cpu);                                    // PLA
    KIT_RTS(at);                                       // RTS
}

} // namespace CODE_B8851A_ns

int CODE_B8851A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B8851A_M0X0", 0xB8851A, CODE_B8851A_ns::record_completion);
}
