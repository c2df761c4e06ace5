// The breakable wall's second opening state: X = the active hero's slot;
// the hero-state and ground test (state $28 skips the ground test; $11 and
// 3 never enter), the direction test CODE_B6C614, then the entry box
// (hitbox record 7) and the contact test with mask $43. Contact with the
// active hero: the level placement is marked as used (CODE_BCBC37) when the
// wall's state is 8, and the entry start CODE_B6C5D4 takes over. Otherwise
// the window test CODE_BDF7D0, and outside it CODE_BDF6D4 frees the slot;
// RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wall_steps.h"

namespace CODE_B6C694_ns {

using namespace wram;

KIT_EFFECT_BODY(opening) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB}));
    kit_tyx16(cpu);                                                           // TYX
    if (wall_steps::hero_may_enter(cpu, at)) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0xB0}));
        KIT_EFFECT_JSR(lbl::CODE_B6C614);
        if (!kit_branch(cpu, at, cpu->flag_c)) {
            small_objects_ii::load_slot(cpu, at);
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22, 0xA9, 0x22, 0x90}));
            kit_lda16(cpu, 0x0007);                                           // LDA #$0007
            KIT_EFFECT_JSL(lbl::CODE_BBA4C8);
            kit_lda16(cpu, 0x0043);                                           // LDA #$0043
            KIT_EFFECT_JSL(lbl::CODE_BBA574);
            if (!kit_branch(cpu, at, !cpu->flag_c)) {                         // BCC: no contact
                small_objects_ii::load_slot(cpu, at);
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
                kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteState))); // LDA $1029,X
                kit_cmp16(cpu, 0x0008);                                       // CMP #$0008
                if (!kit_branch(cpu, at, !cpu->flag_z)) {
                    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
                    KIT_EFFECT_JSL(lbl::CODE_BCBC37);
                }
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
                KIT_JMP(lbl::CODE_B6C5D4, at);
            }
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x90}));
    KIT_EFFECT_JSL(lbl::CODE_BDF7D0);
    if (!kit_branch(cpu, at, !cpu->flag_c)) {                                 // BCC: inside the window
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
        KIT_EFFECT_JSL(lbl::CODE_BDF6D4);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);
}

} // namespace CODE_B6C694_ns

int CODE_B6C694_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C694_M0X0", 0xB6C694, CODE_B6C694_ns::opening);
}
