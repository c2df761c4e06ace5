// First frame of the hopping state over a fixed base height: the target x
// speed $0F25 is remembered as the hop's horizontal speed $145D, the
// sub-state $1561 goes from 0 to 1 and the current y position becomes the
// base height $14F9. The sprite does not move; its x speed is left alone.
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF798_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(base_hop_start) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE, 0xB9, 0x99, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, TypeParam145D), cpu->a);                  // STA $145D,Y (hop speed)
    kit_tyx16(cpu);                                                        // TYX
    kit_inc16(cpu, kit_abs_x(cpu, SpriteSubState));                        // INC $1561,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteYPos)));      // LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, TypeParam14F9), cpu->a);                  // STA $14F9,Y (base height)
    KIT_RTS(0xBFF7A8);                                                     // RTS
}

} // namespace CODE_BFF798_ns

int CODE_BFF798_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF798_M0X0", 0xBFF798, CODE_BFF798_ns::base_hop_start);
}
