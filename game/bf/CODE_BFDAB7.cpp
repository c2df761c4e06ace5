// The nut's event test: carry clear when its event word $1595 is 0;
// otherwise the word is cleared (A keeps the event) and the carry is set.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"

namespace CODE_BFDAB7_ns {

KIT_EFFECT_BODY(event_test) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteEvent)));     // LDA $1595,X
    if (kit_branch(cpu, at, cpu->flag_z)) {                                     // BEQ
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
        kit_clc(cpu);                                                           // CLC
        KIT_RTS(at);                                                            // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x38, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteEvent), 0);                        // STZ $1595,X
    kit_sec(cpu);                                                               // SEC
    KIT_RTS(at);                                                                // RTS
}

} // namespace CODE_BFDAB7_ns

int CODE_BFDAB7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFDAB7_M0X0", 0xBFDAB7, CODE_BFDAB7_ns::event_test);
}
