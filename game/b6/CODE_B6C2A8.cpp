// The oil drum standing: a solid block for the active hero (CODE_B696D2,
// its outcome unused), then the pairing test: while the slot named by the
// drum's link $1375,X links back to the drum and holds an oil fire (type
// $0028) the drum returns (RTL at $B6:C2BF) without any off-screen test;
// otherwise the long tail jump at $B6:C2C0 to CODE_BDF421 frees it outside
// the narrow window.
//
// Described by its steps; only its exits carry addresses, so it yields only
// at its entry and its JSR pushes the return address of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C2A8_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(standing) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_B696D2);
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xC5, 0xD0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));       // LDY $1375,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, TypeParam1375)));       // LDA $1375,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));       // CMP $82
    if (!kit_branch(cpu, at, !cpu->flag_z)) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteType)));      // LDA $0D45,Y
        kit_cmp16(cpu, 0x0028);                                                // CMP #$0028
        if (!kit_branch(cpu, at, !cpu->flag_z)) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
            KIT_RTL(0xB6C2BF);
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB6C2C0);
}

} // namespace CODE_B6C2A8_ns

int CODE_B6C2A8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C2A8_M0X0", 0xB6C2A8, CODE_B6C2A8_ns::standing);
}
