// Vertical camera, flag path (bit 3 of GameStateFlags): the approach at the
// rate 1 and 2, then the move CODE_80A0A6, whose RTS ends the entry's call.
// Described by its effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "vertical_approach.h"

namespace CODE_80A004_ns {

KIT_EFFECT_BODY(path) {
    VERTICAL_APPROACH(1, 2);
    KIT_JMP(lbl::CODE_80A0A6, kf_.entry_addr);
}

} // namespace CODE_80A004_ns

int CODE_80A004_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80A004_M0X0", 0x80A004, CODE_80A004_ns::path); }
