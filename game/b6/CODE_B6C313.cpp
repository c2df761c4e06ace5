// The oil fire burning: the knock check CODE_B6C361 first (carry set: the
// fire has knocked its drum and freed itself; RTL). Then, while a frame is
// shown, the contact test with the active hero (mask $0001): a touching
// hero whose terrain-contact word has all of $1101 set and whose vertical
// speed is negative is struck (CODE_BFC756) and the frame ends there.
// Otherwise one animation tick and the narrow off-screen check; when that
// freed the fire, the slot named by its link is freed too (CurrentSpriteSlot
// pointed at it for Sprite_Despawn and restored), without a look at its
// type or link; RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C313_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(burn) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x90}));
    KIT_EFFECT_JSR(lbl::CODE_B6C361);
    if (!kit_branch(cpu, at, !cpu->flag_c)) {                                 // BCC: the fire burns on
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteFrame)));        // LDA $0D11,X
    if (!kit_branch(cpu, at, cpu->flag_z)) {                                  // BEQ: no frame, no contact
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0xA9, 0x22, 0x90}));
        KIT_EFFECT_JSL(lbl::Sprite_ComputeHitbox);
        kit_lda16(cpu, 0x0001);                                               // LDA #$0001
        KIT_EFFECT_JSL(lbl::CODE_BBA574);
        if (!kit_branch(cpu, at, !cpu->flag_c)) {                             // BCC: no contact
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xD0}));
            kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, hitbox::OtherSpriteSlot))); // LDX $88
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteCollisionFlags))); // LDA $12A5,X
            kit_and16(cpu, 0x1101);                                           // AND #$1101
            kit_cmp16(cpu, 0x1101);                                           // CMP #$1101
            if (!kit_branch(cpu, at, !cpu->flag_z)) {
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x10}));
                kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYSpeed))); // LDA $0EF1,X
                if (!kit_branch(cpu, at, !cpu->flag_n)) {                     // BPL: not falling
                    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x6B}));
                    KIT_EFFECT_JSL(lbl::CODE_BFC756);
                    KIT_RTL(at);
                }
            }
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x22, 0xA6, 0xBD, 0xF0}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_EFFECT_JSL(lbl::CODE_BDF4DF);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));      // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteType)));         // LDA $0D45,X
    if (kit_branch(cpu, at, !cpu->flag_z)) {                                  // BNE: the fire lives
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDA, 0xBD, 0x85, 0x22, 0xFA, 0x86, 0x6B}));
    kit_phx16(cpu);                                                           // PHX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));      // LDA $1375,X
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->a);              // STA $82
    KIT_EFFECT_JSL(lbl::Sprite_Despawn);
    kit_plx16(cpu);                                                           // PLX
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->x);              // STX $82
    KIT_RTL(at);
}

} // namespace CODE_B6C313_ns

int CODE_B6C313_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C313_M0X0", 0xB6C313, CODE_B6C313_ns::burn);
}
