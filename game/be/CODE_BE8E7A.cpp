// Hero X target speed toward the facing (reached only by the address
// animation data gives): $0F25,X = $0200, or $FE00 (the complement plus
// one) when bit 14 of the attribute word $0C69,X is set; bit 15 plays no
// part.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_tables.h"

namespace CODE_BE8E7A_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x50}));
    kit_lda16(cpu, 0x0200);                                           // LDA #$0200
    const uint16_t attr = kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteAttributes));
    kit_bit16(cpu, attr);                                             // BIT $0C69,X (V = bit 14)
    if (!cpu->flag_v) {
        kit_charge_branch(cpu, at);                                   // BVC
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);                                       // EOR #$FFFF
        kit_inc_a16(cpu);                                             // INC A
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteXTargetSpeed), cpu->a);  // STA $0F25,X
    return done(cpu, kf_);
}

} // namespace CODE_BE8E7A_ns

int CODE_BE8E7A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8E7A_M0X0", 0xBE8E7A, CODE_BE8E7A_ns::body);
}
