// New-game reset of the one/two-player menu: when EntranceNumber is 0 the
// game state is reset for a new game (CODE_B88288) and a screen set-up step
// runs (CODE_B8923E); any other entrance changes nothing. The end of the
// level start CODE_8083BF begins right after its RTS.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_8083B1_ns {

using namespace wram;

KIT_EFFECT_BODY(new_game_reset) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));   // LDA $3E
    if (!cpu->flag_z) {                                                 // BNE to the RTS
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                    // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B88288);                                   // JSL $B8:8288
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B8923E);                                   // JSL $B8:923E
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                        // RTS
}

} // namespace CODE_8083B1_ns

int CODE_8083B1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_8083B1_M0X0", 0x8083B1, CODE_8083B1_ns::new_game_reset);
}
