// Millstone Toothrat, path: moves by its speeds (Sprite_ApplyVelocity_Map),
// the animation advances, one step of the path follower CODE_B6AAB7; the
// animation rate $1139 is half the path speed ($13E9 without its offset
// bit), never below $0100; once the path pointer $1375 is 0 the state word
// rises. The frame ends in CODE_B6F4AC, which has no window check.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6F4F2_ns {

using namespace wram;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam13E9;

KIT_EFFECT_BODY(millstone_path) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity_Map);                        // JSR Sprite_ApplyVelocity_Map
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B6AAB7);                                     // JSL CODE_B6AAB7
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x4A, 0xC9, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam13E9)));  // LDA $13E9,X
    kit_and16(cpu, 0x7FFF);                                               // AND #$7FFF
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_cmp16(cpu, 0x0100);                                               // CMP #$0100
    if (!cpu->flag_c) {                                                   // BCS store
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
        kit_lda16(cpu, 0x0100);                                           // LDA #$0100
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0xBD, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, AnimRate), cpu->a);                      // STA $1139,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));  // LDA $1375,X
    if (cpu->flag_z) {                                                    // BNE end
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE}));
        kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                      // INC $1029,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6F4AC, at);                                        // JMP CODE_B6F4AC
}

} // namespace CODE_B6F4F2_ns

int CODE_B6F4F2_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F4F2_M0X0", 0xB6F4F2, CODE_B6F4F2_ns::millstone_path);
}
