// Contact strike of the hero: its box from hitbox record $10 (CODE_BBA4C8)
// is tested against the sprites with class mask $22 (CODE_BBA58D); the
// first one found, unless it is a hero (slot below 6) or the sprite the
// hero's word $0512 holds, is struck: the hero's Y speed stops, the sprite
// gets event 1 and twice the hero's X speed as its X speed and target, the
// contact effect of template $884B is spawned (CODE_B5802F, whose result is
// not looked at) and sound effect $5F is queued. Returns by RTS.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name (CMP #6 with BMI, CMP
// $0512,X with BEQ, ASL A for the doubled speed).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_BF9E66_ns {

using namespace wram;

KIT_EFFECT_BODY(strike) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0010);                                                  // LDA #$0010
    KIT_EFFECT_JSL(lbl::CODE_BBA4C8);                                        // JSL $BB:A4C8
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0022);                                                  // LDA #$0022
    KIT_EFFECT_JSL(lbl::CODE_BBA58D);                                        // JSL $BB:A58D
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (!cpu->flag_c) {                                                      // BCS not taken: no contact
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                         // RTS
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0xC9, 0x30}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, HeroIndex)));             // LDX $84
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, hitbox::OtherSpriteSlot))); // LDA $88
    kit_cmp16(cpu, 0x0006);                                                  // CMP #$0006
    if (cpu->flag_n) {                                                       // BMI: a hero
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                         // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, HeroInputWords)));    // CMP $0512,X
    if (cpu->flag_z) {                                                       // BEQ: the hero's own mount
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                         // RTS
    }
    kit_charge(cpu, at,
               kit_cycles(kW16, kW16, {0xA4, 0xA6, 0x9E, 0xA9, 0x99, 0xA6, 0xBD, 0x0A, 0x99, 0x99, 0xA0, 0x22}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, hitbox::OtherSpriteSlot))); // LDY $88
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));     // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), 0);                          // STZ $0EF1,X
    kit_lda16(cpu, 0x0001);                                                  // LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, SpriteEvent), cpu->a);                      // STA $1595,Y
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));     // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXSpeed)));      // LDA $0E89,X
    kit_asl_a16(cpu);                                                        // ASL A
    kit_wr16(cpu, kit_abs_y(cpu, SpriteXSpeed), cpu->a);                     // STA $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, SpriteXTargetSpeed), cpu->a);               // STA $0F25,Y
    kit_ldy16(cpu, 0x884B);                                                  // LDY #$884B
    KIT_EFFECT_JSL(lbl::CODE_B5802F);                                        // JSL $B5:802F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x005F);                                                  // LDA #$005F
    KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Far);                                 // JSL $BF:FB09
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                             // RTS
}

} // namespace CODE_BF9E66_ns

int CODE_BF9E66_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9E66_M0X0", 0xBF9E66, CODE_BF9E66_ns::strike);
}
