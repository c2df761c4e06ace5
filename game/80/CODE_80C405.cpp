// Negative speed limit of the tracking camera for a hero speed s in A:
// $FF00 for s not negative, else (s - $E0) AND $FF80 kept within $FC00 and
// $FF00 (unsigned). Only A changes. Described by its effect: it yields only
// at its entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_80C405_ns {

KIT_EFFECT_BODY(limit) {
    kit_charge(cpu, kf_.entry_addr, 24);
    uint16_t s = cpu->a;
    uint16_t r = 0xFF00;
    if (s & 0x8000) {
        uint16_t t = static_cast<uint16_t>((s - 0x00E0) & 0xFF80);
        r = t >= 0xFF00 ? 0xFF00 : (t < 0xFC00 ? 0xFC00 : t);
    }
    kit_lda16(cpu, r);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80C405_ns

int CODE_80C405_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C405_M0X0", 0x80C405, CODE_80C405_ns::limit); }
