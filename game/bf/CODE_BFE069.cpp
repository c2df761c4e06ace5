// Active state of the small crocodile (sprite type $1A; Y = the slot): the
// generic movement routine named by $152D,Y, one animation tick, then the
// hit test CODE_BFC6CD. A hit (1 or $20) gives the common defeat with
// animation $010A. Otherwise the contact test CODE_BFC76A (it exempts a
// hero showing animation $17 unless touched from 10 pixels above): no
// contact ends in the wide off-screen check CODE_BDF4EE; a contact turns
// the crocodile towards the hero in OtherSpriteSlot (bit 14 of $0C69 takes
// bit 15 of hero x minus own x, by LSR, EOR, AND #$4000, EOR) and restarts
// animation $0109, without an off-screen check in that frame.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_enemy_steps.h"

namespace CODE_BFE069_ns {

using namespace wram;

KIT_EFFECT_BODY(active) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x20, 0x22, 0x20, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteSubStateWord)));         // LDA $152D,Y
    KIT_EFFECT_JSR(lbl::Player_CallStateRoutine);
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_EFFECT_JSR(lbl::CODE_BFC6CD);
    if (kit_branch(cpu, at, cpu->flag_c)) {                                      // BCS: the defeat
        small_enemy::defeat_stores(cpu, at, 0x010A);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
        KIT_JML(lbl::Anim_Start, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x90}));
    KIT_EFFECT_JSR(lbl::CODE_BFC76A);
    if (kit_branch(cpu, at, !cpu->flag_c)) {                                     // BCC: no contact
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
        KIT_JML(lbl::CODE_BDF4EE, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xBD, 0x38, 0xF9, 0x4A, 0x59, 0x29, 0x59, 0x99,
                                                0xA9, 0x5C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, hitbox::OtherSpriteSlot)));   // LDX $88
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));            // LDA $0B19,X
    kit_sec(cpu);                                                                // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));            // SBC $0B19,Y
    kit_lsr_a16(cpu);                                                            // LSR A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteAttributes)));      // EOR $0C69,Y
    kit_and16(cpu, 0x4000);                                                      // AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteAttributes)));      // EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, SpriteAttributes), cpu->a);                     // STA $0C69,Y
    kit_lda16(cpu, 0x0109);                                                      // LDA #$0109
    KIT_JML(lbl::Anim_Start, at);
}

} // namespace CODE_BFE069_ns

int CODE_BFE069_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE069_M0X0", 0xBFE069, CODE_BFE069_ns::active);
}
