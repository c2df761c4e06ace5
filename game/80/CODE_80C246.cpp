// Tracking camera target limits: the x target's pixel word $1A5E raised to
// the lower bound $1B23 (also when it is negative), a negative y target
// pixel word $1A50 set to 0, then the camera-section limits CODE_B8A853,
// which leave the data bank at $B8. Only pixel words are stored; the top
// bytes keep their signs. Described by its effect: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_80C246_ns {

KIT_EFFECT_BODY(limits) {
    kit_charge(cpu, kf_.entry_addr, 40);
    uint16_t bound = kit_rd16(cpu, kit_abs(cpu, 0x1B23));
    uint16_t x = kit_rd16(cpu, kit_abs(cpu, 0x1A5E));
    kit_lda16(cpu, bound);
    if (bound >= x || (x & 0x8000)) kit_wr16(cpu, kit_abs(cpu, 0x1A5E), bound);
    if (kit_rd16(cpu, kit_abs(cpu, 0x1A50)) & 0x8000) kit_wr16(cpu, kit_abs(cpu, 0x1A50), 0);
    KIT_EFFECT_JSL(lbl::CODE_B8A853);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80C246_ns

int CODE_80C246_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C246_M0X0", 0x80C246, CODE_80C246_ns::limits); }
