// Type test of the contact reaction: carry clear when the type word of the
// sprite in OtherSpriteSlot is one of eleven enemy types, carry set
// otherwise; returns X = OtherSpriteSlot and A = the type word. Described by
// its effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hitbox.h"
#include "wram/sprite_tables.h"

namespace CODE_B8808E_ns {

// In the order the chain compares them.
constexpr uint16_t kListedTypes[] = {0x05, 0x06, 0x0E, 0x1A, 0x29, 0x2F, 0x46, 0x4B, 0x4D, 0x4F, 0x50};

KIT_EFFECT_BODY(type_test) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xBD}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::hitbox::OtherSpriteSlot))); // LDX $88
    kit_charge_page_cross(cpu, kf_.entry_addr, wram::SpriteType, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteType)));          // LDA $0D45,X
    for (uint16_t type : kListedTypes) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
        kit_cmp16(cpu, type);                                                  // CMP #type
        if (cpu->flag_z) {                                                     // BEQ listed
            kit_charge_branch(cpu, kf_.entry_addr);
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x18, 0x60}));
            kit_clc(cpu);                                                      // CLC
            KIT_RTS(kf_.entry_addr);                                           // RTS
        }
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);            // SEC
    KIT_RTS(kf_.entry_addr); // RTS
}

} // namespace CODE_B8808E_ns

int CODE_B8808E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B8808E_M0X0", 0xB8808E, CODE_B8808E_ns::type_test);
}
