// Lives display, state 0 (slide in): X = Y (the slot); the position word
// $0B8D,X rises by $40, capped at $0AC0, and the frame that reaches the cap
// moves to state 1; the frame timer $145D,X is 10; one animation tick.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6A895_ns {

using namespace wram;
using sprite_states::TypeParam145D;

KIT_EFFECT_BODY(lives_display_slide_in) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x18, 0x69, 0xC9, 0x90}));
    kit_tyx16(cpu);                                                       // TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteSlideWord))); // LDA $0B8D,X
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, 0x0040);                                               // ADC #$0040
    kit_cmp16(cpu, 0x0AC0);                                               // CMP #$0AC0
    if (cpu->flag_c) {                                                    // BCC store
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0xFE}));
        kit_lda16(cpu, 0x0AC0);                                           // LDA #$0AC0
        kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                      // INC $1029,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x9D, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteSlideWord), cpu->a);               // STA $0B8D,X
    kit_lda16(cpu, 0x000A);                                               // LDA #$000A
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam145D), cpu->a);                 // STA $145D,X
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6A895_ns

int CODE_B6A895_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A895_M0X0", 0xB6A895, CODE_B6A895_ns::lives_display_slide_in);
}
