// At least 16 left on the hero countdown: when the hero's $16D5 minus $0010
// has bit 15 set ($0000-$000F and $8010-$FFFF), it becomes $0010.
//
// precision: effect
#include "anim_motion_callback.h"
#include "wram/hero.h"
#include "wram/sprite_contact.h"

namespace bank_BE_BBFF_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x38, 0xE9, 0x10}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, HeroIndex)));               // LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HeroTimer)));           // LDA $16D5,Y
    kit_sec(cpu);                                                              // SEC
    kit_sbc16(cpu, 0x0010);                                                    // SBC #$0010
    if (!cpu->flag_n) {                                                        // BPL: enough left
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16(cpu, 0x0010);                                                    // LDA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, HeroTimer), cpu->a);                          // STA $16D5,Y
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_BBFF_ns

int bank_BE_BBFF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_BBFF_M0X0", 0xBEBBFF, bank_BE_BBFF_ns::body);
}
