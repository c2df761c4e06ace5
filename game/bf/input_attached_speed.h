// Shared body of the Up and Down handlers that move the hero along the
// sprite it is attached to (slot in $1B01): LDY $1B01, LDA $14C5,Y; the Up
// handler goes on when that word is 0 or negative, the Down handler unless
// it is negative; then LDX $82 and the Y target speed $0F8D,X becomes `run`
// with the Y button held in dp $7E, `walk` without; RTS. A handler that does
// not go on returns with the target unchanged. Effect form: the instructions
// and cycles are reconstructed from the handlers' steps.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_support.h"

namespace input_attached_speed {

static inline int run(RecompCpu* cpu, KitFrame& kf_, bool up, uint16_t run, uint16_t walk) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAC, 0xB9}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::HeroAttachedSlot)));                // LDY $1B01
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::sprite_slots::GraceReload))); // LDA $14C5,Y
    bool go;
    if (up) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xF0}));
        go = kit_branch(cpu, e, cpu->flag_z);                                           // BEQ go
        if (!go) {
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x30}));
            go = kit_branch(cpu, e, cpu->flag_n);                                       // BMI go
        }
    } else {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x10}));
        go = kit_branch(cpu, e, !cpu->flag_n);                                          // BPL go
    }
    if (go) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x29, 0xF0, 0xA9, 0x9D}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::CurrentSpriteSlot)));      // LDX $82
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::PadHeldButtons)));         // LDA $7E
        kit_and16(cpu, 0x4000);                                                         // AND #$4000
        bool y_held = !kit_branch(cpu, e, cpu->flag_z);                                 // BEQ walk
        kit_lda16(cpu, y_held ? run : walk);                                            // LDA #run / #walk
        kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteYTargetSpeed), cpu->a);               // STA $0F8D,X
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(e);                                                                         // RTS
}

} // namespace input_attached_speed
