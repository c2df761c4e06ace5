// Life balloon collected at once: X = CurrentSpriteSlot; the balloon's
// lives $145D = A, then on to the collection CODE_B6A73D in the same frame
// (no hitbox, contact test or animation tick).
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"

namespace CODE_B6A7FC_ns {

using namespace wram;
using sprite_states::TypeParam145D;

KIT_EFFECT_BODY(life_balloon_at_once) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9D, 0x82}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam145D), cpu->a);                 // STA $145D,X
    KIT_JMP(lbl::CODE_B6A73D, at);                                        // BRL CODE_B6A73D
}

} // namespace CODE_B6A7FC_ns

int CODE_B6A7FC_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A7FC_M0X0", 0xB6A7FC, CODE_B6A7FC_ns::life_balloon_at_once);
}
