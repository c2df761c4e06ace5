// Hero-dependent sound: silent while bit 0 of GameStateFlags is set;
// otherwise effect $5D for the hero in slot offset 2, $5E for the other,
// through Sound_QueueSFX_Alt2_Far.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/shared.h"

namespace CODE_BED455_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));  // LDA $0579
    kit_and16(cpu, 0x0001);                                        // AND #$0001; BEQ
    if (!cpu->flag_z) return anim_switch::done(cpu, kf_);
    kit_charge_branch(cpu, at);
    ANIM_FAMILY_JSL(lbl::Player_GetIndexOffset_Far);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC0, 0xD0}));
    kit_cpy16(cpu, 0x0002);                                        // CPY #$0002; BNE
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x80}));
        kit_lda16(cpu, 0x005D);                                    // LDA #$005D; BRA
        kit_charge_branch(cpu, at);
    } else {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
        kit_lda16(cpu, 0x005E);                                    // LDA #$005E
    }
    ANIM_FAMILY_JSL(lbl::Sound_QueueSFX_Alt2_Far);
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BED455_ns

int CODE_BED455_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BED455_M0X0", 0xBED455, CODE_BED455_ns::body);
}
