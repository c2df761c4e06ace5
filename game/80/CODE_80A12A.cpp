// Vertical camera: the smoothed distance V ($1A57/$1A59) gains W (DP
// $76/$78); then DP $76 = the low word of the new V and A = its high word.
// X and Y are kept. Described by its effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "vertical_approach.h"

namespace CODE_80A12A_ns {

KIT_EFFECT_BODY(smooth) {
    kit_charge(cpu, kf_.entry_addr, 40);
    using namespace vertical_approach;
    uint32_t v = rd32(cpu, kit_abs(cpu, 0x1A57), kit_abs(cpu, 0x1A59)) +
                 rd32(cpu, kit_dp(cpu, 0x76), kit_dp(cpu, 0x78));
    wr32(cpu, kit_abs(cpu, 0x1A57), kit_abs(cpu, 0x1A59), v);
    kit_wr16(cpu, kit_dp(cpu, 0x76), static_cast<uint16_t>(v));
    kit_lda16(cpu, static_cast<uint16_t>(v >> 16));
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80A12A_ns

int CODE_80A12A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80A12A_M0X0", 0x80A12A, CODE_80A12A_ns::smooth); }
