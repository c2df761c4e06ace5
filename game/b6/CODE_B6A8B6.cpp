// Lives display, state 1 (count): X = Y (the slot). Nothing left to count
// ($1375,X = 0): with the loss mark $13E9,X clear the hold timer $145D,X
// is 120 and the state moves to 2; with it set the display stays. Else,
// unless the letter hold bit (bit 15 of the word at $057E) keeps the last
// life waiting or a sprite is linked ($14F9,X, a balloon flying in), the
// timer counts down and, once negative, one life goes into LivesShown with
// sound effect $2F (the timer is 15 again while more are left). Ends in a
// long jump to Anim_Advance, whose RTL returns to the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

namespace CODE_B6A8B6_ns {

using namespace wram;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam13E9;
using sprite_states::TypeParam145D;
using sprite_states::TypeParam14F9;

KIT_EFFECT_BODY(lives_display_count) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0xD0}));
    kit_tyx16(cpu);                                                       // TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam13E9)));  // LDA $13E9,X
    if (cpu->flag_z) {                                                    // BNE marked
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375))); // LDA $1375,X
        if (cpu->flag_z) {                                                // BNE count
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xFE, 0x80}));
            kit_lda16(cpu, 0x0078);                                       // LDA #$0078
            kit_wr16(cpu, kit_abs_x(cpu, TypeParam145D), cpu->a);         // STA $145D,X
            kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                  // INC $1029,X (state 2)
            kit_charge_branch(cpu, at);                                   // BRA animate
            goto animate;
        }
        kit_charge_branch(cpu, at);
    } else {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375))); // marked: LDA $1375,X
        if (cpu->flag_z) {                                                // BEQ animate (the loss mark holds it)
            kit_charge_branch(cpu, at);
            goto animate;
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LetterHoldWord)));          // LDA $057E
    if (cpu->flag_n) {                                                    // BPL not_held
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375))); // LDA $1375,X
        kit_cmp16(cpu, 0x0001);                                           // CMP #$0001
        if (cpu->flag_z) {                                                // BEQ animate (the last life waits)
            kit_charge_branch(cpu, at);
            goto animate;
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam14F9)));  // LDA $14F9,X
    if (!cpu->flag_z) {                                                   // BNE animate (a sprite is linked)
        kit_charge_branch(cpu, at);
        goto animate;
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16(cpu, kit_abs_x(cpu, TypeParam145D));                        // DEC $145D,X
    if (!cpu->flag_n) {                                                   // BPL animate
        kit_charge_branch(cpu, at);
        goto animate;
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xEE, 0xDE, 0xF0}));
    kit_inc16(cpu, kit_abs(cpu, LivesShown));                             // INC LivesShown
    kit_dec16(cpu, kit_abs_x(cpu, TypeParam1375));                        // DEC $1375,X
    if (!cpu->flag_z) {                                                   // BEQ sound
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
        kit_lda16(cpu, 0x000F);                                           // LDA #$000F
        kit_wr16(cpu, kit_abs_x(cpu, TypeParam145D), cpu->a);             // STA $145D,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x002F);                                               // LDA #$002F
    KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Alt2_Far);                         // JSL Sound_QueueSFX_Alt2_Far
animate:
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, at);                                       // JML Anim_Advance
}

} // namespace CODE_B6A8B6_ns

int CODE_B6A8B6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A8B6_M0X0", 0xB6A8B6, CODE_B6A8B6_ns::lives_display_count);
}
