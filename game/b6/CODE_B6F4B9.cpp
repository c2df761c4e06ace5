// Millstone Toothrat, no-position marker: dp $DD = $FE00 once the slot was
// freed (dp $DF keeps the y written just before); RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/fades.h"

namespace CODE_B6F4B9_ns {

using namespace wram;

KIT_EFFECT_BODY(millstone_no_position) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x6B}));
    kit_lda16(cpu, 0xFE00);                                               // LDA #$FE00
    kit_wr16(cpu, kit_dp_c(cpu, at, RasterAnchorX), cpu->a);              // STA $DD
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6F4B9_ns

int CODE_B6F4B9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F4B9_M0X0", 0xB6F4B9, CODE_B6F4B9_ns::millstone_no_position);
}
