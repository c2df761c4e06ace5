// Main routine of sprite type $33: one animation tick (its script does the
// rest), then the narrow off-screen check CODE_BDF4DF (its carry unused),
// then RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace QVR1_NorSpr33_UnknownSprite_Main_ns {

KIT_EFFECT_BODY(main_33) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x22, 0x22, 0x6B}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_EFFECT_JSL(lbl::CODE_BDF4DF);
    KIT_RTL(kf_.entry_addr);
}

} // namespace QVR1_NorSpr33_UnknownSprite_Main_ns

int QVR1_NorSpr33_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_NorSpr33_UnknownSprite_Main_M0X0", 0xBFE339,
                          QVR1_NorSpr33_UnknownSprite_Main_ns::main_33);
}
