// Vertical camera move: W (DP $76/$78) gains the one-shot offset $1AF5
// (sign-extended; X = $0000 or $FFFF), which is then cleared; the low word
// of W alone is limited to $F800..$0800 (signed); the position P
// ($1A4B/$1A4D) gains W, the camera y $0895 becomes its pixel word and the
// direction word $1A5B the move in whole pixels (DP $77), also left in A.
// Described by its effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "vertical_approach.h"

namespace CODE_80A0A6_ns {

KIT_EFFECT_BODY(move) {
    kit_charge(cpu, kf_.entry_addr, 90);
    using namespace vertical_approach;
    uint16_t offset = kit_rd16(cpu, kit_abs(cpu, 0x1AF5));
    kit_ldx16(cpu, (offset & 0x8000) ? 0xFFFF : 0x0000);
    uint32_t w = rd32(cpu, kit_dp(cpu, 0x76), kit_dp(cpu, 0x78));
    w += static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(offset)));
    kit_wr16(cpu, kit_abs(cpu, 0x1AF5), 0);
    uint16_t lo = static_cast<uint16_t>(w);
    if (!(lo & 0x8000) && lo >= 0x0801) lo = 0x0800;
    else if ((lo & 0x8000) && lo < 0xF800) lo = 0xF800;
    w = (w & 0xFFFF0000u) | lo;
    wr32(cpu, kit_dp(cpu, 0x76), kit_dp(cpu, 0x78), w);
    uint32_t p = rd32(cpu, kit_abs(cpu, 0x1A4B), kit_abs(cpu, 0x1A4D)) + w;
    wr32(cpu, kit_abs(cpu, 0x1A4B), kit_abs(cpu, 0x1A4D), p);
    kit_wr16(cpu, kit_abs(cpu, 0x0895), kit_rd16(cpu, kit_abs(cpu, 0x1A4C)));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x77)));
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), cpu->a);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80A0A6_ns

int CODE_80A0A6_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80A0A6_M0X0", 0x80A0A6, CODE_80A0A6_ns::move); }
