// Script command "goto" (three bytes: command, address word): stepping
// goes on at the address in this step; the script pointer is not written.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels and the addresses the description gives fix their lengths (here
// the jump back is a JMP where its neighbours' fit a BRA).
//
// precision: effect
//
//   $81:D977  A6 82        LDX $82
//   $81:D979  C8           INY
//   $81:D97A  B9 00 00     LDA $0000,Y
//   $81:D97D  A8           TAY
//   $81:D97E  4C F9 D8     JMP $D8F9
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_81D977_ns {

KIT_EFFECT_BODY(go_to) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0xA8, 0x4C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_iny16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));
    kit_tay16(cpu);
    KIT_JMP(lbl::CODE_81D8F9, kf_.entry_addr);
}

} // namespace CODE_81D977_ns

int CODE_81D977_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D977_M0X0", 0x81D977, CODE_81D977_ns::go_to); }
