// Break effects of the breakable wall (and of its hidden sections): five
// objects spawned among the slots 30 to 50 from the init scripts $B5:8985,
// $8B01, $8B17, $8B2D and $8B43 (CODE_B5802F; a failed spawn is ignored),
// the screen shake with amplitude $0500 (CODE_BE96FA), the level placement
// marked as used (CODE_BCBC37) and the sound effects 10 and 11
// (CODE_BFFAE7); RTS.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B6C661_ns {

KIT_EFFECT_BODY(effects) {
    const uint32_t at = kf_.entry_addr;
    for (uint16_t script : {0x8985, 0x8B01, 0x8B17, 0x8B2D, 0x8B43}) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
        kit_ldy16(cpu, script);                                               // LDY #script
        KIT_EFFECT_JSL(lbl::CODE_B5802F);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22, 0x22, 0x22, 0x60}));
    kit_lda16(cpu, 0x0500);                                                   // LDA #$0500
    KIT_EFFECT_JSL(lbl::CODE_BE96FA);
    KIT_EFFECT_JSL(lbl::CODE_BCBC37);
    KIT_EFFECT_JSL(lbl::CODE_BFFAE7);
    KIT_RTS(at);
}

} // namespace CODE_B6C661_ns

int CODE_B6C661_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C661_M0X0", 0xB6C661, CODE_B6C661_ns::effects);
}
