// Barrel cannon, carried sprite: when $152D of the barrel names a slot, that
// slot's position words $0B19 and $0BC1 take the barrel's (fractions and
// velocities untouched). X = the barrel's slot; Y = the carried slot when
// there is one.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE75B_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(carry_along) {
    const uint32_t at = kf_.entry_addr;
    charge<0xA6, 0xBD, 0xF0>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kCarried)));                  // LDA $152D,X
    if (cpu->flag_z) {
        charge<0x60>(cpu, kf_);
        KIT_RTS(at);                                                          // RTS
    }
    charge<0xA8, 0xBD, 0x99, 0xBD, 0x99, 0x60>(cpu, kf_);
    kit_tay16(cpu);                                                           // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kXPos)));                     // LDA $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, kXPos), cpu->a);                             // STA $0B19,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kYPos)));                     // LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, kYPos), cpu->a);                             // STA $0BC1,Y
    KIT_RTS(at);                                                              // RTS
}

} // namespace CODE_BFE75B_ns

int CODE_BFE75B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE75B_M0X0", 0xBFE75B, CODE_BFE75B_ns::carry_along); }
