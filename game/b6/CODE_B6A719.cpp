// Life balloon, state 1 (float): X = Y (the slot); the vertical speed
// $0EF1,X takes the acceleration $13E9,X, the balloon moves by its speeds
// (Sprite_ApplyVelocity_Map), whose return lands on $B6:A727, so the frame
// goes on in the contact and upkeep step CODE_B6A727.
//
// Described by its steps; the call's return address $B6:A727 is given, so
// the JSR sits at $B6:A724. It yields only at its entry and its cycles are
// those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"

namespace CODE_B6A719_ns {

using namespace wram;
using sprite_states::TypeParam13E9;

KIT_EFFECT_BODY(life_balloon_float) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x18, 0x7D, 0x9D, 0x20}));
    kit_tyx16(cpu);                                                       // TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam13E9)));  // LDA $13E9,X
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYSpeed)));   // ADC $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                  // STA $0EF1,X
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6A724);                     // JSR Sprite_ApplyVelocity_Map
    KIT_JMP(lbl::CODE_B6A727, at);                                        // on into CODE_B6A727
}

} // namespace CODE_B6A719_ns

int CODE_B6A719_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A719_M0X0", 0xB6A719, CODE_B6A719_ns::life_balloon_float);
}
