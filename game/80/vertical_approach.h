// The approach shared by the three rate paths of the vertical camera: the
// distance D = T - P (CODE_80A0F3), W = D - V (CODE_80A118) shifted right
// by k1, V = V + W (CODE_80A12A), then W = V shifted right by k2; the path
// then applies W through CODE_80A0A6. The shifts are arithmetic on the
// 32-bit W in DP $76/$78; a count of 0 stands for 65536 shifts, so 0 and
// every count of 31 or more leave the sign fill.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace vertical_approach {

inline uint32_t rd32(RecompCpu* cpu, uint32_t lo_ea, uint32_t hi_ea) {
    return kit_rd16(cpu, lo_ea) | static_cast<uint32_t>(kit_rd16(cpu, hi_ea)) << 16;
}
inline void wr32(RecompCpu* cpu, uint32_t lo_ea, uint32_t hi_ea, uint32_t v) {
    kit_wr16(cpu, lo_ea, static_cast<uint16_t>(v));
    kit_wr16(cpu, hi_ea, static_cast<uint16_t>(v >> 16));
}

// W (high word in A, low word at DP $76) shifted right arithmetically by
// count bits; both words back in DP $76/$78 and the high word in A.
inline void shift_w(RecompCpu* cpu, uint16_t count) {
    uint32_t w = static_cast<uint32_t>(cpu->a) << 16 | kit_rd16(cpu, kit_dp(cpu, 0x76));
    int32_t s = static_cast<int32_t>(w);
    s = (count == 0 || count >= 31) ? (s >> 31) : (s >> count);
    wr32(cpu, kit_dp(cpu, 0x76), kit_dp(cpu, 0x78), static_cast<uint32_t>(s));
    kit_lda16(cpu, static_cast<uint16_t>(static_cast<uint32_t>(s) >> 16));
}

} // namespace vertical_approach

// The three steps of the approach with the rate (k1, k2), inside an effect
// body; the counts' registers survive the subroutines.
#define VERTICAL_APPROACH(k1, k2)                                                                           \
    do {                                                                                                    \
        KIT_EFFECT_JSR(lbl::CODE_80A0F3);                                                                   \
        KIT_EFFECT_JSR(lbl::CODE_80A118);                                                                   \
        kit_charge(cpu, kf_.entry_addr, 20 * ((k1) < 32 ? (k1) : 32));                                      \
        vertical_approach::shift_w(cpu, (k1));                                                              \
        KIT_EFFECT_JSR(lbl::CODE_80A12A);                                                                   \
        kit_charge(cpu, kf_.entry_addr, 20 * ((k2) < 32 ? (k2) : 32));                                      \
        vertical_approach::shift_w(cpu, (k2));                                                              \
    } while (0)
