// Minecart, ready for a rider (first kind): state 1 and the field reset
// (CODE_B69FA9, JSR from $B6:9C3F), button action 0, collision class 8 (other
// carts can find it) and rolling-sound id 0; then on into CODE_B69C4E in the
// same frame.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hitbox.h"
#include "wram/minecart.h"

namespace CODE_B69C3C_ns {

using namespace wram;
using namespace wram::minecart;
using hitbox::CollisionClass;

KIT_EFFECT_BODY(ready_first_kind) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                                // LDA #1
    KIT_JSR(lbl::CODE_B69FA9, 0xB69C3F);                                   // JSR CODE_B69FA9
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x9D, 0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, ButtonAction), 0);                        // STZ $152D,X
    kit_lda16(cpu, 0x0008);                                                // LDA #8
    kit_wr16(cpu, kit_abs_x(cpu, CollisionClass), cpu->a);                 // STA $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, RollingSoundId), 0);                      // STZ $0DED,X
    KIT_JMP(lbl::CODE_B69C4E, 0xB69C4B);                                   // runs on into CODE_B69C4E
}

} // namespace CODE_B69C3C_ns

int CODE_B69C3C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69C3C_M0X0", 0xB69C3C, CODE_B69C3C_ns::ready_first_kind);
}
