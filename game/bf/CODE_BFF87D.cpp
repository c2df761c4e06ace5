// The leg mover's speed start: the x and y speeds take the target speeds
// ($0E89 := $0F25, $0EF1 := $0F8D) and the sub-state $1561 goes one higher.
// Leaves X = Y = slot offset, A = the target y speed.
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF87D_ns {

using namespace wram;

KIT_EFFECT_BODY(start_speeds) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x9D, 0xBD, 0x9D, 0xFE, 0x60}));
    kit_tyx16(cpu);                                                        // TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                   // STA $0E89,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYTargetSpeed))); // LDA $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                   // STA $0EF1,X
    kit_inc16(cpu, kit_abs_x(cpu, SpriteSubState));                        // INC $1561,X
    KIT_RTS(0xBFF88D);                                                     // RTS
}

} // namespace CODE_BFF87D_ns

int CODE_BFF87D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF87D_M0X0", 0xBFF87D, CODE_BFF87D_ns::start_speeds);
}
