// Script callback, speed copy: the sprite takes the X and Y speeds of the
// sprite in its SpritePartnerSlot word ($0DED,X, used without a range
// test). A Y speed of 0 returns through the RTL at $BE:EEF5, the byte before
// the entry; any other (negative ones too) queues sound effect 1 by a long
// jump into Sound_QueueSFX_Alt2_Far, whose RTL returns.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace bank_BE_EEF6_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x9D, 0xB9, 0x9D, 0xF0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpritePartnerSlot)));  // LDY $0DED,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::SpriteXSpeed)));       // LDA $0E89,Y
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteXSpeed), cpu->a);                      // STA $0E89,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::SpriteYSpeed)));       // LDA $0EF1,Y
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed), cpu->a);                      // STA $0EF1,X
    if (cpu->flag_z) {                                                              // BEQ $EEF5
        kit_charge_branch(cpu, at);
        return callbacks_iv::done(cpu, kf_);
    }
    return callbacks_iv::jump<lbl::Sound_QueueSFX_Alt2_Far>(cpu, kf_, 0x0001);  // LDA #$0001; JML
}

} // namespace bank_BE_EEF6_ns

int bank_BE_EEF6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EEF6_M0X0", 0xBEEEF6, bank_BE_EEF6_ns::body);
}
