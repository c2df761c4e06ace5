// Hit reaction of the walking enemy with knock-back, result in carry. The
// hit-event word $1595 of the slot in CurrentSpriteSlot: 0 -> carry clear,
// nothing changes. Otherwise the word is cleared; event 4 knocks the enemy
// back (Y speed $0400, the target X speed saved in $1491 and cleared,
// state 4, bits 0-1 of $109D cleared, X speed $0400 or, when the hitter in
// $15C9 is flipped (bit 14 of its $0C69), $FC00; animation $013C and the
// type's hit sound), any other code defeats it (the common defeat stores
// with animation $013A, sound effect $47 and the type's hit sound). Both
// end with carry set; RTS.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// gap: the steps need 128 bytes (the knock-back path with its own slot
// reload), two more than $BF:F03C-$F0B9 holds: an overlap no bytes fill
//
// precision: effect
#include "recomp_labels.h"
#include "small_enemy_steps.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_states.h"

namespace CODE_BFF03C_ns {

using namespace wram;

KIT_EFFECT_BODY(hit_reaction) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteEvent)));           // LDA $1595,X
    if (!kit_branch(cpu, at, !cpu->flag_z)) {                                    // BNE: an event
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
        kit_clc(cpu);                                                            // CLC
        KIT_RTS(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteEvent), 0);                               // STZ $1595,X
    kit_cmp16(cpu, 0x0004);                                                      // CMP #$0004
    if (!kit_branch(cpu, at, cpu->flag_z)) {                                     // BEQ: knock-back
        small_enemy::defeat_stores(cpu, at, 0x013A);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0xA9, 0x22, 0x22, 0x38, 0x60}));
        KIT_EFFECT_JSL(lbl::Anim_Start);
        kit_lda16(cpu, 0x0047);                                                  // LDA #$0047
        KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Far);
        KIT_EFFECT_JSL(lbl::CODE_BFFA85);
        kit_sec(cpu);                                                            // SEC
        KIT_RTS(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0x9D, 0xA9, 0x9D, 0xBD, 0x29, 0x9D,
                                                0xBC, 0xB9, 0x29, 0xA9, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    kit_lda16(cpu, 0x0400);                                                      // LDA #$0400
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                         // STA $0EF1,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed)));    // LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, sprite_states::TypeParam1491), cpu->a);         // STA $1491,X
    kit_lda16(cpu, 0x0004);                                                      // LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                          // STA $1029,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteFlagWord)));        // LDA $109D,X
    kit_and16(cpu, 0xFFFC);                                                      // AND #$FFFC
    kit_wr16(cpu, kit_abs_x(cpu, SpriteFlagWord), cpu->a);                       // STA $109D,X
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteEventSource)));     // LDY $15C9,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteAttributes)));      // LDA $0C69,Y
    kit_and16(cpu, 0x4000);                                                      // AND #$4000
    const bool flipped = !cpu->flag_z;
    kit_lda16(cpu, 0x0400);                                                      // LDA #$0400
    if (!kit_branch(cpu, at, !flipped)) {                                        // BEQ: not flipped
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
        kit_lda16(cpu, 0xFC00);                                                  // LDA #$FC00
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9D, 0x9E, 0xA9, 0x22, 0x22, 0x38, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                         // STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXTargetSpeed), 0);                        // STZ $0F25,X
    kit_lda16(cpu, 0x013C);                                                      // LDA #$013C
    KIT_EFFECT_JSL(lbl::Anim_Start);
    KIT_EFFECT_JSL(lbl::CODE_BFFA85);
    kit_sec(cpu);                                                                // SEC
    KIT_RTS(at);
}

} // namespace CODE_BFF03C_ns

int CODE_BFF03C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF03C_M0X0", 0xBFF03C, CODE_BFF03C_ns::hit_reaction);
}
