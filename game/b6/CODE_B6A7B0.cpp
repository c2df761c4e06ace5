// Life balloon, state 3 (arrival): one animation tick; with a lives display
// ($1E25 not 0) the balloon waits while the display's position word
// $0B8D is below $0AC0, then clears the display's link $14F9 when it names
// this balloon; then (or at once without a display) Sprite_Despawn frees
// the balloon's slot.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

namespace CODE_B6A7B0_ns {

using namespace wram;
using sprite_states::TypeParam14F9;

KIT_EFFECT_BODY(life_balloon_arrival) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAE, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, LivesDisplaySlot)));        // LDX LivesDisplaySlot
    if (cpu->flag_z) {                                                    // BEQ despawn
        kit_charge_branch(cpu, at);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0x90}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteSlideWord))); // LDA $0B8D,X
        kit_cmp16(cpu, 0x0AC0);                                           // CMP #$0AC0
        if (!cpu->flag_c) {                                               // BCC wait
            kit_charge_branch(cpu, at);
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
            KIT_RTL(at);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xDD, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // LDA $82
        kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam14F9))); // CMP $14F9,X
        if (cpu->flag_z) {                                                // BNE despawn
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E}));
            kit_wr16(cpu, kit_abs_x(cpu, TypeParam14F9), 0);              // STZ $14F9,X
        } else {
            kit_charge_branch(cpu, at);
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Sprite_Despawn);                                  // JSL Sprite_Despawn
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6A7B0_ns

int CODE_B6A7B0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A7B0_M0X0", 0xB6A7B0, CODE_B6A7B0_ns::life_balloon_arrival);
}
