// Barrel cannon wait state: the travel step, then the frame timer $14F9
// goes down by one; in the frame it turns negative the state goes up by one
// with a timer of 3. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE667_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(wait) {
    const uint32_t at = kf_.entry_addr;
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE8F1);                                         // JSR $E8F1
    charge<0xA6, 0xDE, 0x30>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, kTimer));                                   // DEC $14F9,X
    if (!cpu->flag_n) {
        charge<0x6B>(cpu, kf_);
        KIT_RTL(at);                                                          // RTL
    }
    kit_charge_branch(cpu, at);
    charge<0xFE, 0xA9, 0x9D, 0x6B>(cpu, kf_);
    kit_inc16(cpu, kit_abs_x(cpu, kState));                                   // INC $1029,X
    kit_lda16(cpu, 0x0003);                                                   // LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                            // STA $14F9,X
    KIT_RTL(at);                                                              // RTL
}

} // namespace CODE_BFE667_ns

int CODE_BFE667_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE667_M0X0", 0xBFE667, CODE_BFE667_ns::wait); }
