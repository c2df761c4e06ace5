// Facing from the target speed: when $0F25,X is not 0, bit 14 of $0C69,X
// becomes bit 15 of $0F25,X (LSR A; EOR; AND #$4000; EOR), the other bits
// unchanged.
//
// precision: effect
#include "anim_switch_callback.h"
#include "wram/sprite_tables.h"

namespace CODE_BECD72_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed)));  // LDA $0F25,X
    if (cpu->flag_z) {                                                         // BEQ: no direction
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0x5D, 0x9D}));
    kit_lsr_a16(cpu);                                                          // LSR A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));    // EOR $0C69,X
    kit_and16(cpu, 0x4000);                                                    // AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));    // EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);                   // STA $0C69,X
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BECD72_ns

int CODE_BECD72_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BECD72_M0X0", 0xBECD72, CODE_BECD72_ns::body);
}
