// Barrel cannon fire-request test: X = CurrentSpriteSlot; A = $145D,X AND
// $4000 when the fire request is latched (zero flag clear, the buttons not
// read); otherwise A = the carried hero's newly pressed buttons ($16E9 at
// $152D,X - 2) AND $C000, zero flag clear when B or Y was just pressed.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE818_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(fire_request) {
    const uint32_t at = kf_.entry_addr;
    charge<0xA6, 0xBD, 0x29, 0xD0>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // LDA $145D,X
    kit_and16(cpu, kFireRequest);                                             // AND #$4000
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        charge<0x60>(cpu, kf_);
        KIT_RTS(at);                                                          // RTS
    }
    charge<0xBD, 0xA8, 0x88, 0x88, 0xB9, 0x29, 0x60>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kCarried)));                  // LDA $152D,X
    kit_tay16(cpu);                                                           // TAY
    kit_dey16(cpu);                                                           // DEY
    kit_dey16(cpu);                                                           // DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::HeroNewButtons)));      // LDA $16E9,Y
    kit_and16(cpu, 0xC000);                                                   // AND #$C000
    KIT_RTS(at);                                                              // RTS
}

} // namespace CODE_BFE818_ns

int CODE_BFE818_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE818_M0X0", 0xBFE818, CODE_BFE818_ns::fire_request); }
