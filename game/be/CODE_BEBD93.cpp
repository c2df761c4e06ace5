// Per-frame routine of a mounted hero (reached only by the address a script
// gives). With a target speed $0F25,X equal to the speed $0E89,X, its
// magnitude goes to dp $76 and the mount's type picks the trail spawn test
// (9: CODE_BEBDE3, $0A: CODE_BEBE08, $0B and others: none). Then, with X
// reloaded, a target speed against the facing switches the hero to $2A +
// mount type - 9 (CODE_BE8092).
//
// precision: effect
#include "anim_switch_callback.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_BEBD93_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed)));   // LDA $0F25,X
    if (cpu->flag_z) {                                                          // BEQ: RTL
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDD, 0xD0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXSpeed)));         // CMP $0E89,X
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x10}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,X
        if (cpu->flag_n) {                                                      // EOR #$FFFF; INC A
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
            kit_eor16(cpu, 0xFFFF);
            kit_inc_a16(cpu);
        } else {
            kit_charge_branch(cpu, at);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0xA4, 0xB9, 0xA8, 0xB9, 0xC9, 0xF0}));
        kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPosition), cpu->a);              // STA $76
        kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, HeroIndex)));            // LDY $84
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HeroInputWords)));   // LDA $0512,Y
        kit_tay16(cpu);                                                         // TAY
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteType)));       // LDA $0D45,Y
        kit_cmp16(cpu, 0x000B);                                                 // CMP #$000B
        if (cpu->flag_z) {                                                      // BEQ: no trail
            kit_charge_branch(cpu, at);
        } else {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
            kit_cmp16(cpu, 0x0009);                                             // CMP #$0009
            if (cpu->flag_z) {
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x80}));
                KIT_EFFECT_JSR(lbl::CODE_BEBDE3);                               // JSR $BDE3
                kit_charge_branch(cpu, at);                                     // BRA
            } else {
                kit_charge_branch(cpu, at);
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
                kit_cmp16(cpu, 0x000A);                                         // CMP #$000A
                if (cpu->flag_z) {
                    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
                    KIT_EFFECT_JSR(lbl::CODE_BEBE08);                           // JSR $BE08
                } else {
                    kit_charge_branch(cpu, at);
                }
            }
        }
    } else {
        kit_charge_branch(cpu, at);                                             // BNE: to the facing check
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));        // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed)));   // LDA $0F25,X
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x5D, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));     // LDA $0C69,X
    kit_asl_a16(cpu);                                                           // ASL A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed)));   // EOR $0F25,X
    if (!cpu->flag_n) {                                                         // BPL: with the facing
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    return anim_switch::call_and_return<lbl::CODE_BE8092>(cpu, kf_, 0x002A);
}

} // namespace CODE_BEBD93_ns

int CODE_BEBD93_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBD93_M0X0", 0xBEBD93, CODE_BEBD93_ns::body);
}
