// Vertical camera approach, the entry: the rate by GameStateFlags bit 3 (the
// flag path CODE_80A004), the hero's screen row rel = $1AF3 - $0895 (64 to
// 207 with a fall faster than 6 pixels a frame, or 208 and more: the
// bottom-band path CODE_80A026), else the configured rate $1B1D/$1B1F run
// here; every path ends in the move CODE_80A0A6. Described by its effect:
// it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "vertical_approach.h"

namespace CODE_80A05E_ns {

KIT_EFFECT_BODY(entry) {
    kit_charge(cpu, kf_.entry_addr, 30);
    if (kit_rd16(cpu, kit_abs(cpu, 0x0579)) & 0x0008) KIT_JMP(lbl::CODE_80A004, kf_.entry_addr);
    uint16_t rel = static_cast<uint16_t>(kit_rd16(cpu, kit_abs(cpu, 0x1AF3)) - kit_rd16(cpu, kit_abs(cpu, 0x0895)));
    if (!(static_cast<uint16_t>(rel - 0x0040) & 0x8000)) {
        if (!(static_cast<uint16_t>(rel - 0x00D0) & 0x8000)) KIT_JMP(lbl::CODE_80A026, kf_.entry_addr);
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));
        if (static_cast<uint16_t>(kit_rd16(cpu, kit_abs_x(cpu, 0x0EF1)) - 0xFA00) & 0x8000)
            KIT_JMP(lbl::CODE_80A026, kf_.entry_addr);
    }
    uint16_t k1 = kit_rd16(cpu, kit_abs(cpu, 0x1B1D));
    uint16_t k2 = kit_rd16(cpu, kit_abs(cpu, 0x1B1F));
    VERTICAL_APPROACH(k1, k2);
    kit_ldx16(cpu, 0);
    KIT_JMP(lbl::CODE_80A0A6, kf_.entry_addr); // falls into the move
}

} // namespace CODE_80A05E_ns

int CODE_80A05E_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80A05E_M0X0", 0x80A05E, CODE_80A05E_ns::entry); }
