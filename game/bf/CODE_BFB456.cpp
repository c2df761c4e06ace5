// Down handler that crouches the hero: it puts the hero into state $22 with
// animation $54 (CODE_BFA9B3) and clears $16E5 when all of these hold, and
// returns without a write otherwise: the animation is none of $67, $17, $16;
// the ground contact bits 0 and 8 of $12A5 are both set (this frame and the
// one before); bit 0 of dp $BA is clear; the Y speed is negative; the hero
// carries nothing ($16F5) and rides nothing ($0512); $16E5 is not 4; and the
// animation is none of $58, $57, $56, $54.
//
// The description gives the routine by its steps without bytes; its
// instructions and cycles are reconstructed.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_BFB456_ns {

// LDA $16AD,Y, then CMP #v; BEQ out for each value: true when one matched.
static inline bool animation_is(RecompCpu* cpu, uint32_t e, std::initializer_list<uint16_t> values) {
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::HeroAnimation)));   // LDA $16AD,Y
    for (uint16_t v : values) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
        kit_cmp16(cpu, v);                                                      // CMP #v
        if (kit_branch(cpu, e, cpu->flag_z)) return true;                       // BEQ out
    }
    return false;
}

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA6, 0xA4}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::CurrentSpriteSlot)));  // LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::HeroIndex)));          // LDY $84
    bool out = animation_is(cpu, e, {0x0067, 0x0017, 0x0016});
    if (!out) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, wram::SpriteCollisionFlags))); // LDA $12A5,X
        kit_and16(cpu, 0x0101);                                                 // AND #$0101
        kit_cmp16(cpu, 0x0101);                                                 // CMP #$0101
        out = kit_branch(cpu, e, !cpu->flag_z);                                 // BNE out
    }
    if (!out) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::HeroPendingWord)));  // LDA $BA
        kit_and16(cpu, 0x0001);                                                 // AND #$0001
        out = kit_branch(cpu, e, !cpu->flag_z);                                 // BNE out
    }
    if (!out) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xBD, 0x10}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, wram::SpriteYSpeed)));  // LDA $0EF1,X
        out = kit_branch(cpu, e, !cpu->flag_n);                                 // BPL out
    }
    if (!out) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
        kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::HeroIndex)));      // LDY $84
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::HeroLinkedSlot))); // LDA $16F5,Y
        out = kit_branch(cpu, e, !cpu->flag_z);                                 // BNE out
    }
    if (!out) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::HeroInputWords))); // LDA $0512,Y
        out = kit_branch(cpu, e, !cpu->flag_z);                                 // BNE out
    }
    if (!out) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::HeroAction)));   // LDA $16E5,Y
        kit_cmp16(cpu, 0x0004);                                                 // CMP #$0004
        out = kit_branch(cpu, e, cpu->flag_z);                                  // BEQ out
    }
    if (!out) out = animation_is(cpu, e, {0x0058, 0x0057, 0x0056, 0x0054});
    if (!out) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x99, 0xA9, 0x20}));
        kit_lda16(cpu, 0x0022);                                                 // LDA #$0022
        kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteState), cpu->a);               // STA $1029,X
        kit_lda16(cpu, 0x0000);                                                 // LDA #$0000
        kit_wr16(cpu, kit_abs_y(cpu, wram::HeroAction), cpu->a);                // STA $16E5,Y
        kit_lda16(cpu, 0x0054);                                                 // LDA #$0054
        KIT_EFFECT_JSR(lbl::CODE_BFA9B3);                                       // JSR $A9B3
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(e);                                                                 // RTS
}

} // namespace CODE_BFB456_ns

int CODE_BFB456_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFB456_M0X0", 0xBFB456, CODE_BFB456_ns::body); }
