// Life balloon, state 2 (flight): X = Y (the slot), Y = 2; each axis of the
// screen-form position ($0B19, $0B8D) steps toward its target ($1375,
// $14C5) by CODE_B68599 (which counts Y down for an axis already on
// target); when Y turns negative (both axes were on target before the
// move) the state moves to 3. One animation tick.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6A77F_ns {

using namespace wram;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam14C5;

KIT_EFFECT_BODY(life_balloon_flight) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xA0, 0xBD, 0x38, 0xFD, 0x20}));
    kit_tyx16(cpu);                                                       // TYX
    kit_ldy16(cpu, 0x0002);                                               // LDY #$0002
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));  // LDA $1375,X
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));     // SBC $0B19,X
    KIT_EFFECT_JSR(lbl::CODE_B68599);                                     // JSR CODE_B68599
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xBD, 0x38, 0xFD, 0x20}));
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));     // ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXPos), cpu->a);                    // STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam14C5)));  // LDA $14C5,X
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteSlideWord))); // SBC $0B8D,X
    KIT_EFFECT_JSR(lbl::CODE_B68599);                                     // JSR CODE_B68599
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0x88, 0x10}));
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteSlideWord))); // ADC $0B8D,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteSlideWord), cpu->a);               // STA $0B8D,X
    kit_dey16(cpu);                                                       // DEY
    if (cpu->flag_n) {                                                    // BPL animate
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE}));
        kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                      // INC $1029,X (state 3)
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6A77F_ns

int CODE_B6A77F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A77F_M0X0", 0xB6A77F, CODE_B6A77F_ns::life_balloon_flight);
}
