// Entrance-triggered hero launcher, waiting: while the launcher's entrance
// number $1375,Y differs from EntranceNumber only the narrow off-screen
// check with placement handling runs (long tail jump to CODE_BDF4DF); on
// its entrance the countdown $13E9 starts at 48 and the state word rises,
// with no off-screen check in that frame.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6F358_ns {

using namespace wram;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam13E9;

KIT_EFFECT_BODY(launcher_waiting) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xC5, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, TypeParam1375)));  // LDA $1375,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));     // CMP $3E
    if (!cpu->flag_z) {                                                   // BEQ activate
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
        KIT_JML(lbl::CODE_BDF4DF, at);                                    // JML CODE_BDF4DF
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0x9D, 0xFE, 0x6B}));
    kit_tyx16(cpu);                                                       // TYX
    kit_lda16(cpu, 0x0030);                                               // LDA #$0030
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam13E9), cpu->a);                 // STA $13E9,X
    kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                          // INC $1029,X
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6F358_ns

int CODE_B6F358_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F358_M0X0", 0xB6F358, CODE_B6F358_ns::launcher_waiting);
}
