// The sound of the current sprite when it is hit: its type word, compared in
// turn with eight types, picks one effect, requested through Sound_QueueSFX;
// any other type requests nothing and leaves the type word in A. Y ends as
// CurrentSpriteSlot, X is kept. Described by its effect (the compare chain
// has no fixed layout): it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BFFA85_ns {

struct TypeSound {
    uint16_t type, effect;
};

// In the order the chain compares them.
constexpr TypeSound kTypeSounds[] = {{0x05, 0x49}, {0x4D, 0x43}, {0x46, 0x53}, {0x1A, 0x42},
                                     {0x68, 0x28}, {0x29, 0x1D}, {0x19, 0x0F}, {0x50, 0x48}};

KIT_EFFECT_BODY(type_sound) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA4, 0xB9}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));  // LDY $82
    kit_charge_page_cross(cpu, kf_.entry_addr, wram::SpriteType, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteType)));      // LDA $0D45,Y
    for (const TypeSound& t : kTypeSounds) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
        kit_cmp16(cpu, t.type);                                            // CMP #type
        if (cpu->flag_z) {                                                 // BEQ to the row's load
            kit_charge_branch(cpu, kf_.entry_addr);
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x20, 0x6B}));
            kit_lda16(cpu, t.effect);                                      // LDA #effect
            KIT_EFFECT_JSR(lbl::Sound_QueueSFX);                           // JSR $FB0D
            KIT_RTL(kf_.entry_addr);                                       // RTL
        }
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr); // RTL: no sound for this type
}

} // namespace CODE_BFFA85_ns

int CODE_BFFA85_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFFA85_M0X0", 0xBFFA85, CODE_BFFA85_ns::type_sound);
}
