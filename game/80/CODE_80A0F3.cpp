// Vertical camera distance: D ($1A53/$1A55) = the target T ($1A4F/$1A51)
// minus the position P ($1A4B/$1A4D), cleared when it lies in 0..31 (the
// one-sided dead zone). X and Y are kept. Described by its effect: it
// yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "vertical_approach.h"

namespace CODE_80A0F3_ns {

KIT_EFFECT_BODY(distance) {
    kit_charge(cpu, kf_.entry_addr, 60);
    using namespace vertical_approach;
    uint32_t d = rd32(cpu, kit_abs(cpu, 0x1A4F), kit_abs(cpu, 0x1A51)) -
                 rd32(cpu, kit_abs(cpu, 0x1A4B), kit_abs(cpu, 0x1A4D));
    if ((d & 0xFFFFFFE0u) == 0) d = 0;
    wr32(cpu, kit_abs(cpu, 0x1A53), kit_abs(cpu, 0x1A55), d);
    kit_lda16(cpu, static_cast<uint16_t>(d >> 16));
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80A0F3_ns

int CODE_80A0F3_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80A0F3_M0X0", 0x80A0F3, CODE_80A0F3_ns::distance); }
