// Barrel cannon pause state: a fire button newly pressed by the carried hero
// ($16E9 of its record AND $C000; the fire request bit is not looked at)
// branches into the fire trigger CODE_BFE6B0; otherwise the travel step,
// the display frame and the carried hero, then the frame timer $14F9 goes
// down by one and state 10 is stored in the frame it turns negative (the
// timer is left negative). RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE712_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(pause) {
    const uint32_t at = kf_.entry_addr;
    charge<0xA6, 0xBD, 0xA8, 0x88, 0x88, 0xB9, 0x29, 0xD0>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kCarried)));                  // LDA $152D,X
    kit_tay16(cpu);                                                           // TAY
    kit_dey16(cpu);                                                           // DEY
    kit_dey16(cpu);                                                           // DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::HeroNewButtons)));      // LDA $16E9,Y
    kit_and16(cpu, 0xC000);                                                   // AND #$C000
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BFE6B0, at);                                        // BNE $E6B0
    }
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE8F1);                                         // JSR $E8F1
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE770);                                         // JSR $E770
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE75B);                                         // JSR $E75B
    charge<0xA6, 0xDE, 0x10>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, kTimer));                                   // DEC $14F9,X
    if (cpu->flag_n) {
        charge<0xA9, 0x9D>(cpu, kf_);
        kit_lda16(cpu, 0x000A);                                               // LDA #$000A
        kit_wr16(cpu, kit_abs_x(cpu, kState), cpu->a);                        // STA $1029,X
    } else {
        kit_charge_branch(cpu, at);
    }
    charge<0x6B>(cpu, kf_);
    KIT_RTL(at);                                                              // RTL
}

} // namespace CODE_BFE712_ns

int CODE_BFE712_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE712_M0X0", 0xBFE712, CODE_BFE712_ns::pause); }
