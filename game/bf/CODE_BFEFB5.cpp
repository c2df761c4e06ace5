// Ground state of the second hero's hat (Y = the slot): the terrain step
// Sprite_TerrainCollisionB (it adds no gravity), one animation tick, RTL.
// It never frees the slot itself.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFEFB5_ns {

KIT_EFFECT_BODY(ground) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBB, 0x20, 0x22, 0x6B}));
    kit_tyx16(cpu); // TYX
    KIT_EFFECT_JSR(lbl::Sprite_TerrainCollisionB);
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_BFEFB5_ns

int CODE_BFEFB5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFEFB5_M0X0", 0xBFEFB5, CODE_BFEFB5_ns::ground);
}
