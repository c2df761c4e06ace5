// Vertical camera: W (DP $76/$78) = the distance D ($1A53/$1A55) minus the
// smoothed distance V ($1A57/$1A59); A = the high word of W. X and Y are
// kept. Described by its effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "vertical_approach.h"

namespace CODE_80A118_ns {

KIT_EFFECT_BODY(gap) {
    kit_charge(cpu, kf_.entry_addr, 36);
    using namespace vertical_approach;
    uint32_t w = rd32(cpu, kit_abs(cpu, 0x1A53), kit_abs(cpu, 0x1A55)) -
                 rd32(cpu, kit_abs(cpu, 0x1A57), kit_abs(cpu, 0x1A59));
    wr32(cpu, kit_dp(cpu, 0x76), kit_dp(cpu, 0x78), w);
    kit_lda16(cpu, static_cast<uint16_t>(w >> 16));
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80A118_ns

int CODE_80A118_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80A118_M0X0", 0x80A118, CODE_80A118_ns::gap); }
