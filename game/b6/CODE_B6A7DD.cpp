// Life balloon at rest: X = CurrentSpriteSlot; the balloon's lives $145D
// = A, its vertical speed $0EF1 and acceleration $13E9 cleared, state 1
// (the float) from the next frame on, moving only by its horizontal speed.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6A7DD_ns {

using namespace wram;
using sprite_states::TypeParam13E9;
using sprite_states::TypeParam145D;

KIT_EFFECT_BODY(life_balloon_at_rest) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9D, 0x9E, 0x9E, 0xA9, 0x9D, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam145D), cpu->a);                 // STA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), 0);                       // STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam13E9), 0);                      // STZ $13E9,X
    kit_lda16(cpu, 0x0001);                                               // LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                   // STA $1029,X
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6A7DD_ns

int CODE_B6A7DD_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A7DD_M0X0", 0xB6A7DD, CODE_B6A7DD_ns::life_balloon_at_rest);
}
