// Minecart: display priority %10 (bits 13-12) for the cart and its two
// links, each through CODE_B69E57; a link word of 0 is not skipped (the bits
// then go into the attribute word at slot offset 0). Returns with X = the
// second link, Y = the cart.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/minecart.h"
#include "wram/shared.h"

namespace CODE_B69E42_ns {

using namespace wram;
using namespace wram::minecart;

KIT_EFFECT_BODY(priorities) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    KIT_JSR(lbl::CODE_B69E57, 0xB69E44);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9B, 0xBE, 0x20}));
    kit_txy16(cpu);                                                        // TXY
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y(cpu, FirstLink)));              // LDX $1375,Y
    KIT_JSR(lbl::CODE_B69E57, 0xB69E4C);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBE, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y(cpu, SecondRider)));            // LDX $13E9,Y
    KIT_JSR(lbl::CODE_B69E57, 0xB69E53);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB69E56);
}

} // namespace CODE_B69E42_ns

int CODE_B69E42_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69E42_M0X0", 0xB69E42, CODE_B69E42_ns::priorities);
}
