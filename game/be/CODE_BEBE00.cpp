// Spawns the trail object of the init script $B5:8677 (CODE_B5801C), then
// a near return; the spawn's outcome is not looked at.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BEBE00_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8677);                 // LDY #$8677
    KIT_EFFECT_JSL(lbl::CODE_B5801C);       // JSL $B5:801C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);
}

} // namespace CODE_BEBE00_ns

int CODE_BEBE00_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBE00_M0X0", 0xBEBE00, CODE_BEBE00_ns::body);
}
