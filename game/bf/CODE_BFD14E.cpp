// Keg state: falling away. Gravity (CODE_BFB12B), the X speed toward its
// target (CODE_BFB18C), the move by the speeds without terrain collision
// (Sprite_ApplyVelocity), the animation tick and the removal outside the
// normal window (CODE_BDF421); RTL. It never tests the terrain.
//
// Described by its steps without block addresses: it yields
// only at its entry, and its calls push the kit's rule return address.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D14E  20 2B B1     JSR $B12B
//   $BF:D151  22 8C B1 BF  JSL $BF:B18C
//   $BF:D155  20 75 B0     JSR $B075
//   $BF:D158  22 E1 80 BE  JSL $BE:80E1
//   $BF:D15C  22 21 F4 BD  JSL $BD:F421
//   $BF:D160  6B           RTL
#include "recomp_labels.h"

namespace CODE_BFD14E_ns {

KIT_EFFECT_BODY(falling) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x22, 0x20, 0x22, 0x22, 0x6B}));
    KIT_EFFECT_JSR(lbl::CODE_BFB12B);          // JSR $B12B
    KIT_EFFECT_JSL(lbl::CODE_BFB18C);          // JSL $BF:B18C
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity); // JSR $B075
    KIT_EFFECT_JSL(lbl::Anim_Advance);         // JSL $BE:80E1
    KIT_EFFECT_JSL(lbl::CODE_BDF421);          // JSL $BD:F421
    KIT_RTL(at);                               // RTL
}

} // namespace CODE_BFD14E_ns

int CODE_BFD14E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD14E_M0X0", 0xBFD14E, CODE_BFD14E_ns::falling);
}
