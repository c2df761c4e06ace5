// The breakable wall's exit state: while the brightness nibble of the word
// at $051A is not 0, RTL; once it is 0, the hand-over CODE_B6C573 and
// Level_HandleExit; RTL. The state does not change, so a further run at
// brightness 0 hands over and leaves again.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_B6C562_ns {

using namespace wram;

KIT_EFFECT_BODY(exit) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, InidispShadow)));               // LDA $051A
    kit_and16(cpu, 0x000F);                                                   // AND #$000F
    if (!kit_branch(cpu, at, !cpu->flag_z)) {                                 // BNE: still fading
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x22}));
        KIT_EFFECT_JSR(lbl::CODE_B6C573);
        KIT_EFFECT_JSL(lbl::Level_HandleExit);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);
}

} // namespace CODE_B6C562_ns

int CODE_B6C562_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C562_M0X0", 0xB6C562, CODE_B6C562_ns::exit);
}
